// Objects made in the workstation are ended by it when this program leaves the bus; a service that
// leaves the bus ends this program as its shutdown event would.
#include "addons/Spandler/link/BusZariObjects.h"

#include "platform/automation/DBusRecords.h"
#include "platform/automation/MaintProxies.h"
#include "platform/automation/MarketProxies.h"
#include "platform/automation/Names.h"
#include "platform/automation/OrderProxy.h"
#include "platform/automation/Proxies.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>

namespace tvl::spandler {

using namespace tvl::automation;

// Carries the add-on's requests to the workstation over D-Bus and passes its signals on as the
// base class's own. Three long-lived proxies, for events, order maintenance and quotes, are made
// by their Create methods and dropped together by ReleaseAll; until made and once released, their
// calls report failure and their paths are empty. Orders, accounts and destinations use a proxy
// made for the one call. Calls block with the event loop running, so signals can arrive while one
// waits.
BusZariObjects::BusZariObjects(QDBusConnection bus, QObject* parent) : ZariObjects(parent), bus_(std::move(bus)) {
    RegisterRecordTypes();
    watcher_ = new QDBusServiceWatcher(QLatin1String(kServiceName), bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // The service's end is passed on only while an events object exists; before CreateEvents
        // or after ReleaseAll it is ignored.
        if (!EventsPath().isEmpty())
            emit OnTVLShutdown();
    });
}

BusZariObjects::~BusZariObjects() = default;

namespace {
// The proxy into member, or the reason for the caller and whether the class is not offered.
template <class Proxy>
ZariObjects::Made Make(std::unique_ptr<Proxy>& member, const QDBusConnection& bus, QString* error) {
    // A null member means failure, and only then is the reason written to error. NotOffered is
    // told apart from Failed so the caller can treat a missing class differently from a call that
    // went wrong.
    QString why;
    bool notOffered = false;
    member = MakeProxy<Proxy>(bus, QDBus::BlockWithGui, why, &notOffered);
    if (member)
        return ZariObjects::Made::Yes;
    if (error)
        *error = why;
    return notOffered ? ZariObjects::Made::NotOffered : ZariObjects::Made::Failed;
}
} // namespace

ZariObjects::Made BusZariObjects::CreateEvents(QString* error) {
    // The signals are connected only after success, as the member is null otherwise. Each new
    // proxy needs its own connections.
    if (const Made made = Make(events_, bus_, error); made != Made::Yes)
        return made;
    connect(events_.get(), &TVLEvents::OnTVLOrderUpdate, this, &ZariObjects::OnTVLOrderUpdate);
    connect(events_.get(), &TVLEvents::OnTVLOrderConfirm, this, &ZariObjects::OnTVLOrderConfirm);
    connect(events_.get(), &TVLEvents::OnTVLOrderReject, this, &ZariObjects::OnTVLOrderReject);
    connect(events_.get(), &TVLEvents::OnTVLTradeUpdate, this, &ZariObjects::OnTVLTradeUpdate);
    connect(events_.get(), &TVLEvents::OnTVLShutdown, this, &ZariObjects::OnTVLShutdown);
    return Made::Yes;
}

QString BusZariObjects::EventsPath() const { return events_ ? events_->Path() : QString(); }

ZariObjects::Made BusZariObjects::CreateOrderMaint(QString* error) {
    return Make(maint_, bus_, error);
}

QString BusZariObjects::OrderMaintPath() const { return maint_ ? maint_->Path() : QString(); }

ZariObjects::Made BusZariObjects::CreateQuote(QString* error) {
    if (const Made made = Make(quote_, bus_, error); made != Made::Yes)
        return made;
    connect(quote_.get(), &TVLQuote::OnTVLQuoteSnap, this, &ZariObjects::OnTVLQuoteSnap);
    connect(quote_.get(), &TVLQuote::OnTVLQuoteUpdate, this, &ZariObjects::OnTVLQuoteUpdate);
    // The events proxy and the service watcher raise this same signal, so a receiver can hear of a
    // shutdown more than once.
    connect(quote_.get(), &TVLQuote::OnTVLShutdown, this, &ZariObjects::OnTVLShutdown);
    return Made::Yes;
}

QString BusZariObjects::QuotePath() const { return quote_ ? quote_->Path() : QString(); }

// Without an events object the answer is -1.
int BusZariObjects::put_UseStructs(bool structs) { return events_ ? events_->put_UseStructs(structs) : -1; }

bool BusZariObjects::RegisterQuote(const QString& symbol, const QString& exchange) {
    // The workstation answers 0 for success; a missing quote object and any other answer both come
    // back as false.
    return quote_ && quote_->RegisterQuote(symbol, exchange) == 0;
}

bool BusZariObjects::DeregisterAllQuotes() { return quote_ && quote_->DeregisterAllQuotes() == 0; }

bool BusZariObjects::CancelOrder(const QString& account, int recordId) {
    return maint_ && maint_->CancelOrder(account, recordId, QString(), QString()) == 0;
}

// Fills a new order object property by property and submits it. The return is the workstation's
// own result code, or one of SliceHost's two special values when the call gave none.
int BusZariObjects::SubmitOrder(const OrderTicket& t, QString* error) {
    ReleasedOrder order(bus_, QDBus::BlockWithGui);
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return SliceHost::kCallFailed;
    };
    if (!order.IsValid())
        return failed(order.LastError());
    auto s = [](const std::string& v) { return QVariant(QString::fromStdString(v)); };
    // A list of pairs, not a map, because the properties are put in this order and OrderFlags can
    // occur several times, once for each flag.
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
    // Side and LmtPrice are left untouched when the ticket has none, so a ticket without a limit
    // price does not send a price of 0.
    if (!t.side.empty())
        props.push_back({"Side", s(t.side)});
    if (t.lmtPrice)
        props.push_back({"LmtPrice", QVariant(*t.lmtPrice)});
    props.push_back({"ClOrdId", s(t.clOrdId)});
    // The first property refused ends the attempt before SubmitOrder, so nothing was sent; the
    // error names it, as in "Qty: " and the reason.
    for (const auto& [name, value] : props)
        if (order.Put(QLatin1String(name), value) < 0)
            return failed(QLatin1String(name) + QStringLiteral(": ") + order.LastError());
    int result = 0;
    if (order.SubmitOrder(result) < 0) {
        // A missing reply is kept apart from a failed call because the order may have been
        // accepted all the same. The helper below is called just to fill in the error text, and
        // its return value is dropped.
        const int code = IsNoReply(order.LastError()) ? SliceHost::kNoReply : SliceHost::kCallFailed;
        failed(order.LastError());
        return code;
    }
    return result;
}

void BusZariObjects::ReleaseAll() {
    // Taken first: each release waits with the event loop running, and whatever runs meanwhile
    // finds the object gone.
    auto quote = std::move(quote_);
    // With this member empty EventsPath is empty too, so the watcher stays silent if the service
    // goes away during the releases.
    auto events = std::move(events_);
    auto maint = std::move(maint_);
    if (quote)
        quote->Destroy();
    if (events)
        events->Destroy();
    if (maint)
        maint->Destroy();
}

QStringList BusZariObjects::ZariAccounts() {
    TVLAcctMaint acct(bus_, QDBus::BlockWithGui);
    QStringList accounts;
    // A failed call clears whatever was filled in, so the caller gets an empty list both on
    // failure and when there are no accounts.
    if (acct.IsValid() && acct.GetAccounts(accounts) < 0)
        accounts.clear();
    acct.Destroy();
    return accounts;
}

QStringList BusZariObjects::ZariDestinations() {
    // Works as ZariAccounts does, with a proxy for this call alone and an empty list on failure.
    TVLApp app(bus_, QDBus::BlockWithGui);
    QStringList names;
    if (app.IsValid() && app.GetDestinations(names) < 0)
        names.clear();
    app.Destroy();
    return names;
}

} // namespace tvl::spandler
