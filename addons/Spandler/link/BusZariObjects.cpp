// Objects made in the workstation are ended by it when this program leaves the bus; a service that
// leaves the bus ends this program as its shutdown event would.
#include "addons/Spandler/link/BusZariObjects.h"

#include "platform/automation/DBusRecords.h"
#include "platform/automation/Names.h"
#include "platform/automation/OrderProxy.h"
#include "platform/automation/Proxies.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>

namespace tvl::spandler {

using namespace tvl::automation;

BusZariObjects::BusZariObjects(QDBusConnection bus, QObject* parent) : ZariObjects(parent), bus_(std::move(bus)) {
    RegisterRecordTypes();
    watcher_ = new QDBusServiceWatcher(QLatin1String(kServiceName), bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (!EventsPath().isEmpty())
            emit OnTVLShutdown();
    });
}

BusZariObjects::~BusZariObjects() = default;

namespace {
ZariObjects::Made Failure(const QString& why) {
    return why.startsWith(QLatin1String(kErrorUnknownCoclass)) ? ZariObjects::Made::NotOffered : ZariObjects::Made::Failed;
}
} // namespace

ZariObjects::Made BusZariObjects::CreateEvents(QString* error) {
    events_ = std::make_unique<TVLEvents>(bus_, QDBus::BlockWithGui);
    if (!events_->IsValid()) {
        const QString why = events_->LastError();
        if (error)
            *error = why;
        events_.reset();
        return Failure(why);
    }
    connect(events_.get(), &TVLEvents::OnTVLOrderUpdate, this, &ZariObjects::OnTVLOrderUpdate);
    connect(events_.get(), &TVLEvents::OnTVLOrderConfirm, this, &ZariObjects::OnTVLOrderConfirm);
    connect(events_.get(), &TVLEvents::OnTVLTradeUpdate, this, &ZariObjects::OnTVLTradeUpdate);
    connect(events_.get(), &TVLEvents::OnTVLShutdown, this, &ZariObjects::OnTVLShutdown);
    return Made::Yes;
}

QString BusZariObjects::EventsPath() const { return events_ ? events_->Path() : QString(); }

ZariObjects::Made BusZariObjects::CreateOrderMaint(QString* error) {
    QString why;
    maintPath_ = CreateObject(bus_, QStringLiteral("TVLOrderMaint"), &why, QDBus::BlockWithGui);
    if (error)
        *error = why;
    return maintPath_.isEmpty() ? Failure(why) : Made::Yes;
}

ZariObjects::Made BusZariObjects::CreateQuote(QString* error) {
    QString why;
    quotePath_ = CreateObject(bus_, QStringLiteral("TVLQuote"), &why, QDBus::BlockWithGui);
    if (error)
        *error = why;
    if (quotePath_.isEmpty())
        return Failure(why);
    const QString iface = QLatin1String(kInterfacePrefix) + QStringLiteral("_ITVLQuoteEvents");
    for (const char* name : {"OnTVLQuoteSnap", "OnTVLQuoteUpdate", "OnTVLShutdown"})
        bus_.connect(QLatin1String(kServiceName), quotePath_, iface, QLatin1String(name), this,
                     SLOT(OnQuoteSignal(QDBusMessage)));
    return Made::Yes;
}

void BusZariObjects::OnQuoteSignal(const QDBusMessage& msg) {
    const QVariant a = msg.arguments().isEmpty() ? QVariant() : msg.arguments().at(0);
    if (msg.member() == QLatin1String("OnTVLShutdown")) {
        emit OnTVLShutdown();
    } else if (msg.member() == QLatin1String("OnTVLQuoteSnap")) {
        structTVLQuoteSnap rec;
        if (a.canConvert<QDBusArgument>())
            a.value<QDBusArgument>() >> rec;
        emit OnTVLQuoteSnap(rec);
    } else if (msg.member() == QLatin1String("OnTVLQuoteUpdate")) {
        structTVLQuoteUpdate rec;
        if (a.canConvert<QDBusArgument>())
            a.value<QDBusArgument>() >> rec;
        emit OnTVLQuoteUpdate(rec);
    }
}

int BusZariObjects::put_UseStructs(bool structs) { return events_ ? events_->put_UseStructs(structs) : -1; }

bool BusZariObjects::Call(const QString& path, const char* iface, const char* method, const QVariantList& args) {
    if (path.isEmpty())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kServiceName), path,
                                                       QLatin1String(kInterfacePrefix) + QLatin1String(iface),
                                                       QLatin1String(method));
    call.setArguments(args);
    return bus_.call(call, QDBus::BlockWithGui).type() == QDBusMessage::ReplyMessage;
}

bool BusZariObjects::RegisterQuote(const QString& symbol, const QString& exchange) {
    return Call(quotePath_, "ITVLQuote", "RegisterQuote", {symbol, exchange});
}

bool BusZariObjects::DeregisterAllQuotes() { return Call(quotePath_, "ITVLQuote", "DeregisterAllQuotes", {}); }

bool BusZariObjects::CancelOrder(const QString& account, int recordId) {
    return Call(maintPath_, "ITVLOrderMaint", "CancelOrder", {account, recordId, QString(), QString()});
}

int BusZariObjects::SubmitOrder(const OrderTicket& t, QString* error) {
    TVLOrder order(bus_, QDBus::BlockWithGui);
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return SliceHost::kCallFailed;
    };
    if (!order.IsValid())
        return failed(order.LastError());
    auto s = [](const std::string& v) { return QVariant(QString::fromStdString(v)); };
    std::vector<std::pair<const char*, QVariant>> props;
    props.push_back({"Sym", s(t.sym)});
    props.push_back({"Instrument", s(t.instrument)});
    if (t.option) {
        props.push_back({"CoverUncover", s(t.coverUncover)});
        props.push_back({"OpenClose", s(t.openClose)});
        props.push_back({"StrikePrice", QVariant(t.strike)});
        props.push_back({"Maturity", s(t.maturity)});
        props.push_back({"PutCall", s(t.putCall)});
        props.push_back({"Underlying", s(t.underlying)});
    }
    props.push_back({"Acct", s(t.acct)});
    props.push_back({"Qty", QVariant(t.qty)});
    props.push_back({"Dest", s(t.dest)});
    props.push_back({"Tif", s(t.tif)});
    props.push_back({"PriceType", QVariant(t.priceType)});
    props.push_back({"ParentRecordId", QVariant(t.parentRecordId)});
    for (int flag : t.flags)
        props.push_back({"OrderFlags", QVariant(flag)});
    if (!t.side.empty())
        props.push_back({"Side", s(t.side)});
    if (t.lmtPrice)
        props.push_back({"LmtPrice", QVariant(*t.lmtPrice)});
    props.push_back({"ClOrdId", s(t.clOrdId)});
    for (const auto& [name, value] : props)
        if (order.Put(QLatin1String(name), value) < 0)
            return failed(QLatin1String(name) + QStringLiteral(": ") + order.LastError());
    int result = 0;
    if (order.SubmitOrder(result) < 0)
        return failed(order.LastError());
    return result;
}

} // namespace tvl::spandler
