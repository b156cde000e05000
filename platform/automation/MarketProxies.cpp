// The quote and position proxies: calls by name, properties through the bus's property interface,
// and their events turned into signals.
#include "platform/automation/MarketProxies.h"

#include "platform/automation/Proxies.h"

#include <QDBusArgument>
#include <QDBusVariant>

namespace tvl::automation {

namespace {
// Names the quote proxy listens for; TVLQuote::Dispatch decides which signal each one becomes. The
// names ending in XML share its last branch, so a further XML event needs only an entry here.
const char* const kQuoteSignals[] = {
    "OnTVLQuoteUpdate",     "OnTVLQuoteSnap",     "OnTVLShutdown",        "OnTVLQuoteRqst",     "OnTVLGreeksUpdate",
    "OnTVLNewsUpdate",      "OnTVLQuoteUpdateXML", "OnTVLQuoteSnapXML",   "OnTVLQuoteRqstXML",  "OnTVLGreeksUpdateXML",
    "OnTVLNewsUpdateXML",   "OnTVLL2Update",      "OnTVLL2UpdateXML",     "OnTVLL2Reply",       "OnTVLL2ReplyXML",
    "OnTVLScannerUpdate",   "OnTVLScannerUpdateXML",
};
const char* const kPositionSignals[] = {"OnTVLPositionUpdate", "OnTVLShutdown", "OnTVLPositionUpdateXML"};
const char* const kBookSignals[] = {"OnTVLBookUpdate", "OnTVLShutdown", "OnTVLBookUpdateXML"};

// Unpacks an event's or reply's struct. A value that is not a packed argument, such as the invalid
// QVariant of an event without arguments, gives a default-constructed record.
template <class R>
R RecordFrom(const QVariant& v) {
    R rec;
    if (v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> rec;
    return rec;
}

// As RecordFrom, for an array of records; anything else gives an empty list.
template <class R>
QList<R> ListFrom(const QVariant& v) {
    QList<R> out;
    if (v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> out;
    return out;
}

// A template because the name lists are arrays of different lengths, and the reference to S keeps
// the length for the loop. Disconnecting must repeat the service, path, interface, name and target
// of the connect, which is why both are done in one place. The target needs a slot
// OnSignal(QDBusMessage).
template <class S>
void ConnectAll(QDBusConnection& bus, const QString& path, const QString& iface, const S& names, QObject* target,
                bool connect) {
    for (const char* name : names) {
        if (connect)
            bus.connect(QLatin1String(kServiceName), path, iface, QLatin1String(name), target, SLOT(OnSignal(QDBusMessage)));
        else
            bus.disconnect(QLatin1String(kServiceName), path, iface, QLatin1String(name), target,
                           SLOT(OnSignal(QDBusMessage)));
    }
}
} // namespace

// Makes the object, then listens for its events, so a proxy without an object has no connections.
// The types are registered first because later calls and events carry records.
MarketProxyBase::MarketProxyBase(QDBusConnection bus, QDBus::CallMode mode, const char* coclass, const char* iface,
                                 const char* events, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), mode_(mode), iface_(QLatin1String(kInterfacePrefix) + QLatin1String(iface)),
      events_(QLatin1String(kInterfacePrefix) + QLatin1String(events)) {
    RegisterRecordTypes();
    path_ = CreateObject(bus_, QLatin1String(coclass), &error_, mode_);
    if (path_.isEmpty())
        return;
    // The class name picks the list of events. Whatever is neither TVLQuote nor TVLBook gets the
    // position list, so another kind of proxy with events of its own needs a branch here and its
    // list in the destructor.
    if (QLatin1String(coclass) == QLatin1String("TVLQuote"))
        ConnectAll(bus_, path_, events_, kQuoteSignals, this, true);
    else if (QLatin1String(coclass) == QLatin1String("TVLBook"))
        ConnectAll(bus_, path_, events_, kBookSignals, this, true);
    else
        ConnectAll(bus_, path_, events_, kPositionSignals, this, true);
}

// The kind of proxy is not remembered, so all three lists are disconnected. Names that were not
// connected on this path match nothing, and OnTVLShutdown, which stands in every list, is gone
// after the first pass.
MarketProxyBase::~MarketProxyBase() {
    if (path_.isEmpty())
        return;
    ConnectAll(bus_, path_, events_, kQuoteSignals, this, false);
    ConnectAll(bus_, path_, events_, kPositionSignals, this, false);
    ConnectAll(bus_, path_, events_, kBookSignals, this, false);
}

// Splits the reply into the hr, which is returned, and the remaining values, which go to outs. A
// reply of (0, "250") returns 0 with outs holding just "250", so the first output is at index 0
// here. On a failed call, or a reply without values, outs is left as it was.
int MarketProxyBase::Call(const QString& method, const QVariantList& args, QVariantList* outs) {
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kServiceName), path_, iface_, method);
    call.setArguments(args);
    const QDBusMessage reply = CallZari(bus_, call, mode_);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        error_ = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return -1;
    }
    error_.clear();
    QVariantList a = reply.arguments();
    // A reply without values counts as done, unlike in ProxyBase::Call, where it is a failure.
    if (a.isEmpty())
        return 0;
    const int hr = a.takeFirst().toInt();
    if (outs)
        *outs = a;
    return hr;
}

int MarketProxyBase::SetProperty(const QString& name, const QVariant& value) {
    return SetBusProperty(bus_, mode_, path_, iface_, name, value, error_);
}

// Starts from an invalid QVariant, which is what the caller gets if GetBusProperty does not fill
// it.
QVariant MarketProxyBase::GetProperty(const QString& name) {
    QVariant value;
    GetBusProperty(bus_, mode_, path_, iface_, name, value, error_);
    return value;
}

// The one slot for all events. Only the first argument is passed on, and the proxy's own Dispatch
// turns name and value into a typed signal.
void MarketProxyBase::OnSignal(const QDBusMessage& msg) {
    Dispatch(msg.member(), msg.arguments().isEmpty() ? QVariant() : msg.arguments().at(0));
}

// The class name does double duty: it says which object to make and which event list the base
// class connects.
TVLQuote::TVLQuote(QDBusConnection bus, QDBus::CallMode mode, QObject* parent)
    : MarketProxyBase(std::move(bus), mode, "TVLQuote", "ITVLQuote", "_ITVLQuoteEvents", parent) {}

int TVLQuote::RegisterQuote(const QString& sym, const QString& exch) { return Call(QStringLiteral("RegisterQuote"), {sym, exch}); }
int TVLQuote::DeregisterQuote(const QString& sym, const QString& exch) {
    return Call(QStringLiteral("DeregisterQuote"), {sym, exch});
}
int TVLQuote::DeregisterAllQuotes() { return Call(QStringLiteral("DeregisterAllQuotes")); }

// outs stays empty when the call fails, so result then keeps the caller's value. Otherwise it is
// set whatever the hr, which has to be checked separately.
int TVLQuote::SendQuote(const QString& key, int& result) {
    QVariantList outs;
    const int hr = Call(QStringLiteral("SendQuote"), {key}, &outs);
    if (!outs.isEmpty())
        result = outs.at(0).toInt();
    return hr;
}

int TVLQuote::SendQuoteRecord(const QString& key, const structTVLQuoteUpdate& quote, int& result) {
    QVariantList outs;
    const int hr = Call(QStringLiteral("SendQuoteRecord"), {key, QVariant::fromValue(quote)}, &outs);
    if (!outs.isEmpty())
        result = outs.at(0).toInt();
    return hr;
}

// The request is packed by hand as one struct: the symbol, then eight 16-bit flags. Position alone
// gives a flag its meaning, so Unused is sent too, to keep the later ones in place. With only
// Register set, the flags go as -1, 0, 0, 0, 0, 0, 0, 0.
int TVLQuote::RequestDepth(const DepthRequest& d) {
    QDBusArgument arg;
    auto b = [](bool v) { return static_cast<short>(v ? -1 : 0); };
    arg.beginStructure();
    arg << d.Sym << b(d.Register) << b(d.FullDepth) << b(d.Unused) << b(d.Bats) << b(d.Attn) << b(d.Noci) << b(d.Nyse)
        << b(d.Amex);
    arg.endStructure();
    return Call(QStringLiteral("RequestDepth"), {QVariant::fromValue(arg)});
}

// registered is written in every case and is false when the call fails. Only the returned hr tells
// "not registered" from "could not ask".
int TVLQuote::IsQuoteRegistered(const QString& sym, const QString& exch, bool& registered) {
    QVariantList outs;
    const int hr = Call(QStringLiteral("IsQuoteRegistered"), {sym, exch}, &outs);
    registered = !outs.isEmpty() && outs.at(0).value<short>() != 0;
    return hr;
}

// Whole names are compared, so OnTVLQuoteUpdateXML does not match OnTVLQuoteUpdate and reaches the
// last branch. There one signal, OnXml, serves all XML events and carries the name so that
// receivers can tell them apart. OnTVLL2Reply is the one event unpacked as a list.
void TVLQuote::Dispatch(const QString& name, const QVariant& a) {
    if (name == QLatin1String("OnTVLQuoteUpdate"))
        emit OnTVLQuoteUpdate(RecordFrom<structTVLQuoteUpdate>(a));
    else if (name == QLatin1String("OnTVLQuoteSnap"))
        emit OnTVLQuoteSnap(RecordFrom<structTVLQuoteSnap>(a));
    else if (name == QLatin1String("OnTVLGreeksUpdate"))
        emit OnTVLGreeksUpdate(RecordFrom<structTVLGreeksUpdate>(a));
    else if (name == QLatin1String("OnTVLNewsUpdate"))
        emit OnTVLNewsUpdate(RecordFrom<structTVLNewsUpdate>(a));
    else if (name == QLatin1String("OnTVLL2Update"))
        emit OnTVLL2Update(RecordFrom<structTVLL2Update>(a));
    else if (name == QLatin1String("OnTVLL2Reply"))
        emit OnTVLL2Reply(ListFrom<structTVLL2Update>(a));
    else if (name == QLatin1String("OnTVLScannerUpdate"))
        emit OnTVLScannerUpdate(RecordFrom<structTVLScannerUpdate>(a));
    else if (name == QLatin1String("OnTVLShutdown"))
        emit OnTVLShutdown();
    else if (name.endsWith(QLatin1String("XML")))
        emit OnXml(name, a.toString());
}

TVLPosition::TVLPosition(QDBusConnection bus, QDBus::CallMode mode, QObject* parent)
    : MarketProxyBase(std::move(bus), mode, "TVLPosition", "ITVLPosition", "_ITVLPositionEvents", parent) {}

// The quantity is handed on as text, without conversion to a number; qty is unchanged if no value
// came back.
int TVLPosition::GetPositionQty(const QString& sym, const QString& instrument, const QString& acct, QString& qty) {
    QVariantList outs;
    const int hr = Call(QStringLiteral("GetPositionQty"), {sym, instrument, acct}, &outs);
    if (!outs.isEmpty())
        qty = outs.at(0).toString();
    return hr;
}

// Shared by the four list methods, which differ in name and arguments only. The list is replaced
// every time, so nothing of an earlier result remains. An empty list can mean no positions or a
// failed call, and only the hr tells which.
int TVLPosition::List(const QString& method, const QVariantList& args, QList<structTVLPositionUpdate>& list) {
    QVariantList outs;
    const int hr = Call(method, args, &outs);
    list = outs.isEmpty() ? QList<structTVLPositionUpdate>{} : ListFrom<structTVLPositionUpdate>(outs.at(0));
    return hr;
}

int TVLPosition::GetPositionList(QList<structTVLPositionUpdate>& list) {
    return List(QStringLiteral("GetPositionList"), {}, list);
}
int TVLPosition::GetPositionListBySymbol(const QString& sym, QList<structTVLPositionUpdate>& list) {
    return List(QStringLiteral("GetPositionListBySymbol"), {sym}, list);
}
int TVLPosition::GetPositionListByAccount(const QString& acct, QList<structTVLPositionUpdate>& list) {
    return List(QStringLiteral("GetPositionListByAccount"), {acct}, list);
}
int TVLPosition::GetOptionPositionList(const QString& underlying, QList<structTVLPositionUpdate>& list) {
    return List(QStringLiteral("GetOptionPositionList"), {underlying}, list);
}

// Position XML has a signal of its own, so no event name is passed along as TVLQuote does with
// OnXml. Other names are ignored.
void TVLPosition::Dispatch(const QString& name, const QVariant& a) {
    if (name == QLatin1String("OnTVLPositionUpdate"))
        emit OnTVLPositionUpdate(RecordFrom<structTVLPositionUpdate>(a));
    else if (name == QLatin1String("OnTVLPositionUpdateXML"))
        emit OnTVLPositionUpdateXML(a.toString());
    else if (name == QLatin1String("OnTVLShutdown"))
        emit OnTVLShutdown();
}

TVLBook::TVLBook(QDBusConnection bus, QDBus::CallMode mode, QObject* parent)
    : MarketProxyBase(std::move(bus), mode, "TVLBook", "ITVLBook", "_ITVLBookEvents", parent) {}

// text is input and output: its present content is sent as the third argument, so it should hold a
// meaningful value before the call.
int TVLBook::GetBookText(const QString& sym, const QString& origin, QString& text) {
    QVariantList outs;
    const int hr = Call(QStringLiteral("GetBookText"), {sym, origin, text}, &outs);
    if (!outs.isEmpty())
        text = outs.at(0).toString();
    return hr;
}

// The caller's record is sent along and then replaced as a whole by the first output. Without an
// output it stays as it was.
int TVLBook::GetBookRecord(bool bid, const QString& sym, const QString& origin, structTVLBookUpdate& record) {
    QVariantList outs;
    const int hr = Call(QStringLiteral("GetBookRecord"), {bid, sym, origin, QVariant::fromValue(record)}, &outs);
    if (!outs.isEmpty())
        record = RecordFrom<structTVLBookUpdate>(outs.at(0));
    return hr;
}

int TVLBook::GetQueueCount(int& count) {
    QVariantList outs;
    const int hr = Call(QStringLiteral("GetQueueCount"), {}, &outs);
    if (!outs.isEmpty())
        count = outs.at(0).toInt();
    return hr;
}

// Exact names again, so the order of the branches does not matter here; a name that matches none
// raises no signal.
void TVLBook::Dispatch(const QString& name, const QVariant& a) {
    if (name == QLatin1String("OnTVLBookUpdate"))
        emit OnTVLBookUpdate(RecordFrom<structTVLBookUpdate>(a));
    else if (name == QLatin1String("OnTVLBookUpdateXML"))
        emit OnTVLBookUpdateXML(a.toString());
    else if (name == QLatin1String("OnTVLShutdown"))
        emit OnTVLShutdown();
}

} // namespace tvl::automation

