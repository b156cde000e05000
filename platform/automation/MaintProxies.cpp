// The order maintenance, account-maintenance and application proxies' calls and their replies.
#include "platform/automation/MaintProxies.h"

#include "platform/automation/Names.h"
#include "platform/automation/Proxies.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace tvl::automation {

namespace {
// Bits of the mask that travels beside a filter record: a set bit says the text was given, even if
// it is empty. The same values serve both ways, in FilterArgs and FilterFrom, and the other side
// of the bus reads them too, so they cannot be renumbered here alone.
constexpr int kGivenInstrument = 1;
constexpr int kGivenSymbol = 2;
constexpr int kGivenAccount = 4;
// The constructor connects these names and the destructor disconnects them. A name added here also
// needs its branch in OnSignal, which drops names it does not know.
const char* const kAcctSignals[] = {"OnTVLAcctUpdate", "OnTVLAcctUpdateXML", "OnTVLShutdown"};

// Reads value i of a reply, where 0 is the hr and the outputs start at 1. An index past the end
// gives a default T, so a short reply yields 0 or an empty list, not an out-of-range access.
template <class T>
T Out(const QDBusMessage& reply, int i) {
    if (i >= reply.arguments().size())
        return T();
    const QVariant v = reply.arguments().at(i);
    // Qt hands over structs and arrays of structs still packed in a QDBusArgument, which
    // qdbus_cast unpacks with the record operators. Plain values such as int, QString and
    // QStringList arrive ready and take the last line.
    if (v.canConvert<QDBusArgument>())
        return qdbus_cast<T>(v.value<QDBusArgument>());
    return v.value<T>();
}

QString AcctEventsIface() { return QLatin1String(kInterfacePrefix) + QStringLiteral("_ITVLAcctMaintEvents"); }
} // namespace

// The bus parameter is moved into bus_, so the body must use bus_. The proxy counts as valid only
// if CreateObject gives a path.
ProxyBase::ProxyBase(QDBusConnection bus, QDBus::CallMode mode, const QString& coclass, const QString& iface)
    : bus_(std::move(bus)), mode_(mode), iface_(QLatin1String(kInterfacePrefix) + iface) {
    // Must come before the first call that carries a record: Qt can marshal a custom type inside a
    // QVariant only once it is registered.
    RegisterRecordTypes();
    path_ = CreateObject(bus_, coclass, &error_, mode_);
}

QDBusMessage ProxyBase::Call(const QString& method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kServiceName), path_, iface_, method);
    call.setArguments(args);
    QDBusMessage reply = CallZari(bus_, call, mode_);
    // A reply without values counts as failed too, because its first value has to be the hr. The
    // message returned then is an invalid one, which Hr turns into -1.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error_ = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return QDBusMessage();
    }
    // LastError tells of the latest call only, so a success wipes the text of an earlier failure.
    error_.clear();
    return reply;
}

// The path is dropped only on 0. After a refusal or a failed call it stays, so the proxy is still
// valid and Destroy can be tried again; after a success a second Destroy returns 0 without using
// the bus.
int ProxyBase::Destroy() {
    if (path_.isEmpty())
        return 0;
    const int hr = Hr(Call(QStringLiteral("Destroy")));
    if (hr == 0)
        path_.clear();
    return hr;
}

int ProxyBase::Hr(const QDBusMessage& reply) const {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return -1;
    return reply.arguments().at(0).toInt();
}

TVLOrderMaint::TVLOrderMaint(QDBusConnection bus, QDBus::CallMode mode)
    : ProxyBase(std::move(bus), mode, QStringLiteral("TVLOrderMaint"), QStringLiteral("ITVLOrderMaint")) {}

// Arguments go by position, so their order and types are part of the bus interface. As in the
// other methods here, the output is copied for any hr of 0 or more, which includes 1 (refused); on
// -1 the caller's variable keeps its old value.
int TVLOrderMaint::CancelOrderEx(const QString& account, int recordId, const QString& oldClOrdId,
                                 const QString& clOrdId, const QString& instrument, int& result) {
    const QDBusMessage r =
        Call(QStringLiteral("CancelOrderEx"), {account, recordId, oldClOrdId, clOrdId, instrument});
    const int hr = Hr(r);
    if (hr >= 0)
        result = Out<int>(r, 1);
    return hr;
}

int TVLOrderMaint::CancelOrder(const QString& account, int recordId, const QString& oldClOrdId,
                               const QString& clOrdId) {
    return Hr(Call(QStringLiteral("CancelOrder"), {account, recordId, oldClOrdId, clOrdId}));
}

// The record goes out as well as in: the caller's copy is sent along, then replaced as a whole by
// the one in the reply.
int TVLOrderMaint::GetOrderInfo(const QString& clOrdId, structTVLOrderUpdate& record) {
    const QDBusMessage r = Call(QStringLiteral("GetOrderInfo"), {clOrdId, QVariant::fromValue(record)});
    const int hr = Hr(r);
    if (hr >= 0)
        record = Out<structTVLOrderUpdate>(r, 1);
    return hr;
}

int TVLOrderMaint::GetOrderList(bool openOnly, QList<structTVLOrderUpdate>& orders) {
    // The flag travels as a 16-bit number, -1 for true and 0 for false. The cast to short matters,
    // since a bool in a QVariant would go as the bus's own boolean type and change the call's
    // signature.
    const QDBusMessage r = Call(QStringLiteral("GetOrderList"), {QVariant::fromValue(short(openOnly ? -1 : 0))});
    const int hr = Hr(r);
    if (hr >= 0)
        orders = Out<QList<structTVLOrderUpdate>>(r, 1);
    return hr;
}

int TVLOrderMaint::GetTradeList(QList<structTVLTradeUpdate>& trades) {
    const QDBusMessage r = Call(QStringLiteral("GetTradeList"));
    const int hr = Hr(r);
    if (hr >= 0)
        trades = Out<QList<structTVLTradeUpdate>>(r, 1);
    return hr;
}

// A bus string cannot be null, so the record alone could not tell a text left out from an empty
// one; the mask does. With Symbol "ABC", Account "" and no Instrument, given is 2 | 4 = 6: the
// account is sent as a real empty text, while the equally empty instrument counts as left out.
QVariantList TVLOrderMaint::FilterArgs(const ProxyListFilter& f) const {
    structTVLListFilter rec;
    int given = 0;
    if (f.Instrument) {
        rec.bstrInstrument = f.Instrument->toStdString();
        given |= kGivenInstrument;
    }
    if (f.Symbol) {
        rec.bstrSymbol = f.Symbol->toStdString();
        given |= kGivenSymbol;
    }
    if (f.Account) {
        rec.bstrAccount = f.Account->toStdString();
        given |= kGivenAccount;
    }
    rec.bFlag = f.Flag ? -1 : 0;
    return {QVariant::fromValue(rec), given};
}

// Undoes FilterArgs on the reply, where the record is value 1 and the mask value 2. Flag is not
// read back and keeps the caller's value. A reply without a mask reads as 0, which makes all three
// texts nullopt.
void TVLOrderMaint::FilterFrom(const QDBusMessage& r, ProxyListFilter& f) {
    const auto rec = Out<structTVLListFilter>(r, 1);
    const int given = Out<int>(r, 2);
    auto take = [&](std::optional<QString>& to, const std::string& text, int bit) {
        to = (given & bit) ? std::optional<QString>(QString::fromStdString(text)) : std::nullopt;
    };
    take(f.Instrument, rec.bstrInstrument, kGivenInstrument);
    take(f.Symbol, rec.bstrSymbol, kGivenSymbol);
    take(f.Account, rec.bstrAccount, kGivenAccount);
}

// The caller's filter is overwritten before the list is taken from value 3. Whoever reuses the
// filter for another call therefore sends what came back, for instance Instrument "E" where it was
// left out at first.
int TVLOrderMaint::GetOrderListByFilter(ProxyListFilter& filter, QList<structTVLOrderUpdate>& orders) {
    const QDBusMessage r = Call(QStringLiteral("GetOrderListByFilter"), FilterArgs(filter));
    const int hr = Hr(r);
    if (hr >= 0) {
        FilterFrom(r, filter);
        orders = Out<QList<structTVLOrderUpdate>>(r, 3);
    }
    return hr;
}

int TVLOrderMaint::GetTradeListByFilter(ProxyListFilter& filter, QList<structTVLTradeUpdate>& trades) {
    const QDBusMessage r = Call(QStringLiteral("GetTradeListByFilter"), FilterArgs(filter));
    const int hr = Hr(r);
    if (hr >= 0) {
        FilterFrom(r, filter);
        trades = Out<QList<structTVLTradeUpdate>>(r, 3);
    }
    return hr;
}

// The filter is only sent, not read back, so the cancel's code is value 1 here and not value 3 as
// in the lists.
int TVLOrderMaint::CancelOrdersByFilter(const ProxyListFilter& filter, int& result) {
    const QDBusMessage r = Call(QStringLiteral("CancelOrdersByFilter"), FilterArgs(filter));
    const int hr = Hr(r);
    if (hr >= 0)
        result = Out<int>(r, 1);
    return hr;
}

// Events are heard only from this object's path, and only if the object was made. They are
// connected by name to one slot that takes the whole message, so OnSignal must sort them and
// unpack the values itself.
TVLAcctMaint::TVLAcctMaint(QDBusConnection bus, QDBus::CallMode mode, QObject* parent)
    : QObject(parent), ProxyBase(std::move(bus), mode, QStringLiteral("TVLAcctMaint"), QStringLiteral("ITVLAcctMaint")) {
    if (path_.isEmpty())
        return;
    // Destroy clears path_, so the destructor needs this copy to name the same connections again.
    signalsPath_ = path_;
    for (const char* name : kAcctSignals)
        bus_.connect(QLatin1String(kServiceName), path_, AcctEventsIface(), QLatin1String(name), this,
                     SLOT(OnSignal(QDBusMessage)));
}

// Disconnects with the same service, path, interface and names as the constructor used, also after
// a successful Destroy. It does not release the object in the workstation; that takes a call of
// Destroy.
TVLAcctMaint::~TVLAcctMaint() {
    if (signalsPath_.isEmpty())
        return;
    for (const char* name : kAcctSignals)
        bus_.disconnect(QLatin1String(kServiceName), signalsPath_, AcctEventsIface(), QLatin1String(name), this,
                        SLOT(OnSignal(QDBusMessage)));
}

int TVLAcctMaint::SendAcctMaint(const structTVLAcctUpdate& request, int& result) {
    const QDBusMessage r = Call(QStringLiteral("SendAcctMaint"), {QVariant::fromValue(request)});
    const int hr = Hr(r);
    if (hr >= 0)
        result = Out<int>(r, 1);
    return hr;
}

// The record makes a round trip: the reply's version replaces the caller's whole record, so fields
// set before the call survive only if the reply carries them.
int TVLAcctMaint::ClearAcctRecord(structTVLAcctUpdate& record) {
    const QDBusMessage r = Call(QStringLiteral("ClearAcctRecord"), {QVariant::fromValue(record)});
    const int hr = Hr(r);
    if (hr >= 0)
        record = Out<structTVLAcctUpdate>(r, 1);
    return hr;
}

int TVLAcctMaint::GetQueueCount(int& count) {
    const QDBusMessage r = Call(QStringLiteral("GetQueueCount"));
    const int hr = Hr(r);
    if (hr >= 0)
        count = Out<int>(r, 1);
    return hr;
}

int TVLAcctMaint::GetAccounts(QStringList& accounts) {
    const QDBusMessage r = Call(QStringLiteral("GetAccounts"));
    const int hr = Hr(r);
    if (hr >= 0)
        accounts = Out<QStringList>(r, 1);
    return hr;
}

int TVLAcctMaint::GetAcctInfo(const QString& account, structTVLAcctUpdate& record) {
    const QDBusMessage r = Call(QStringLiteral("GetAcctInfo"), {account, QVariant::fromValue(record)});
    const int hr = Hr(r);
    if (hr >= 0)
        record = Out<structTVLAcctUpdate>(r, 1);
    return hr;
}

int TVLAcctMaint::SendMarginAdj(const structTVLMarginAdj& request, int& result) {
    const QDBusMessage r = Call(QStringLiteral("SendMarginAdj"), {QVariant::fromValue(request)});
    const int hr = Hr(r);
    if (hr >= 0)
        result = Out<int>(r, 1);
    return hr;
}

// An event without arguments leaves an invalid QVariant. The XML signal then carries an empty
// text, and the record signal a record as its default constructor leaves it.
void TVLAcctMaint::OnSignal(const QDBusMessage& msg) {
    const QString name = msg.member();
    const QVariant a = msg.arguments().isEmpty() ? QVariant() : msg.arguments().at(0);
    if (name == QLatin1String("OnTVLAcctUpdate")) {
        structTVLAcctUpdate rec;
        if (a.canConvert<QDBusArgument>())
            a.value<QDBusArgument>() >> rec;
        emit OnTVLAcctUpdate(rec);
    } else if (name == QLatin1String("OnTVLAcctUpdateXML")) {
        emit OnTVLAcctUpdateXML(a.toString());
    } else if (name == QLatin1String("OnTVLShutdown")) {
        emit OnTVLShutdown();
    }
}

// ---- the application object's methods ----

namespace {
// The counterpart of ProxyBase::Call for TVLApp, whose methods pass in their own bus, mode, path
// and error text. It keeps the same rule: a failed or empty reply sets the error and becomes an
// invalid message, and a good one clears the error.
QDBusMessage AppCall(const QDBusConnection& bus, QDBus::CallMode mode, const QString& path, const QString& method,
                     const QVariantList& args, QString& error) {
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kServiceName), path,
                                                       QLatin1String(kInterfacePrefix) + QStringLiteral("ITVLApp"),
                                                       method);
    call.setArguments(args);
    QDBusMessage reply = CallZari(bus, call, mode);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return QDBusMessage();
    }
    error.clear();
    return reply;
}
// Testing for missing values is enough only because AppCall has already swapped an error reply for
// an empty message. An error reply passed in directly could carry its text as value 0.
int AppHr(const QDBusMessage& r) { return r.arguments().isEmpty() ? -1 : r.arguments().at(0).toInt(); }
} // namespace

int TVLApp::SetLinkedSymbol(int group, const QString& root, const QString& symbolClass) {
    return AppHr(AppCall(bus_, mode_, path_, QStringLiteral("SetLinkedSymbol"), {group, root, symbolClass}, error_));
}

int TVLApp::GetTraderId(QString& id) {
    const QDBusMessage r = AppCall(bus_, mode_, path_, QStringLiteral("GetTraderId"), {}, error_);
    const int hr = AppHr(r);
    if (hr >= 0)
        id = Out<QString>(r, 1);
    return hr;
}

int TVLApp::GetDestinations(QStringList& names) {
    const QDBusMessage r = AppCall(bus_, mode_, path_, QStringLiteral("GetDestinations"), {}, error_);
    const int hr = AppHr(r);
    if (hr >= 0)
        names = Out<QStringList>(r, 1);
    return hr;
}

int TVLApp::GetServerTime(QString& time) {
    const QDBusMessage r = AppCall(bus_, mode_, path_, QStringLiteral("GetServerTime"), {}, error_);
    const int hr = AppHr(r);
    if (hr >= 0)
        time = Out<QString>(r, 1);
    return hr;
}

int TVLApp::SendMail(const QString& station, const QString& text, int& result) {
    const QDBusMessage r = AppCall(bus_, mode_, path_, QStringLiteral("SendMail"), {station, text}, error_);
    const int hr = AppHr(r);
    if (hr >= 0)
        result = Out<int>(r, 1);
    return hr;
}

// Follows ProxyBase::Destroy: nothing to do without a path, and the path is given up only when the
// hr is 0.
int TVLApp::Destroy() {
    if (path_.isEmpty())
        return 0;
    const int hr = AppHr(AppCall(bus_, mode_, path_, QStringLiteral("Destroy"), {}, error_));
    if (hr == 0)
        path_.clear();
    return hr;
}

int TVLApp::GetStationList(const QString& name, QStringList& stations) {
    const QDBusMessage r = AppCall(bus_, mode_, path_, QStringLiteral("GetStationList"), {name}, error_);
    const int hr = AppHr(r);
    if (hr >= 0)
        stations = Out<QStringList>(r, 1);
    return hr;
}

} // namespace tvl::automation
