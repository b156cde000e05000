// Every call waits with the event loop running, so the workstation's events arrive meanwhile; the
// order objects live for one order or report call and are released right after its last call.
#include "addons/Notionix/link/BusNtxZari.h"

#include "addons/Spandler/link/BusZariObjects.h"
#include "platform/automation/CallerKey.h"
#include "platform/automation/Names.h"
#include "platform/automation/OrderProxy.h"
#include "platform/automation/Proxies.h"
#include "platform/core/Profile.h"

namespace tvl::notionix {

using automation::IsNoReply;
using automation::ReleasedOrder;
using automation::TVLOrder;

// Carries the window's requests to the workstation over D-Bus and hands the workstation's events
// back. Events and quotes go through the one objects_ member, which lives as long as this link,
// while each order or report builds its own ReleasedOrder, fills it with PutAll and then makes a
// single call. Those three functions return the workstation's own result, kCallFailed when the
// object, a property or the call failed, or kNoReply when no answer came and the outcome is
// unknown.
QString MaintCallerKey() {
    return QString::fromStdString(automation::ReadCallerKey(".\\$TvlGlobal.ini"));
}

BusNtxZari::BusNtxZari(QDBusConnection bus, QObject* parent)
    : NtxZari(parent), bus_(bus), objects_(std::make_unique<spandler::BusZariObjects>(bus, this)) {
    // Signals are joined directly to signals, so arguments pass through unchanged. Joining them
    // here, before CreateEvents or CreateQuote can be called, means no early event is lost.
    auto* o = objects_.get();
    connect(o, &spandler::ZariObjects::OnTVLOrderUpdate, this, &NtxZari::OnTVLOrderUpdate);
    connect(o, &spandler::ZariObjects::OnTVLOrderConfirm, this, &NtxZari::OnTVLOrderConfirm);
    connect(o, &spandler::ZariObjects::OnTVLTradeUpdate, this, &NtxZari::OnTVLTradeUpdate);
    connect(o, &spandler::ZariObjects::OnTVLQuoteSnap, this, &NtxZari::OnTVLQuoteSnap);
    connect(o, &spandler::ZariObjects::OnTVLQuoteUpdate, this, &NtxZari::OnTVLQuoteUpdate);
    connect(o, &spandler::ZariObjects::OnTVLShutdown, this, &NtxZari::OnTVLShutdown);
}

// Defined here because unique_ptr needs the complete BusZariObjects type to delete it.
BusNtxZari::~BusNtxZari() = default;

// Only Made::Yes counts as success; every other outcome becomes false.
bool BusNtxZari::CreateEvents(QString* error) { return objects_->CreateEvents(error) == spandler::ZariObjects::Made::Yes; }
bool BusNtxZari::CreateQuote(QString* error) { return objects_->CreateQuote(error) == spandler::ZariObjects::Made::Yes; }
int BusNtxZari::put_UseStructs(bool structs) { return objects_->put_UseStructs(structs); }
bool BusNtxZari::RegisterQuote(const QString& s, const QString& e) { return objects_->RegisterQuote(s, e); }

namespace {
// Puts each property in turn; false at the first the workstation does not take, named in error.
bool PutAll(TVLOrder& order, std::initializer_list<std::pair<const char*, QVariant>> props, QString* error) {
    // Properties go out in list order. Those put before a failure stay on the order object, but
    // the callers then return without submitting it.
    for (const auto& [name, value] : props)
        if (order.Put(QLatin1String(name), value) < 0) {
            if (error)
                *error = QLatin1String(name) + QStringLiteral(": ") + order.LastError();
            return false;
        }
    return true;
}

QString Text(const std::string& t) { return QString::fromStdString(t); }
} // namespace

int BusNtxZari::SubmitOrder(const LimitOrder& o, QString* clOrdId, QString* error) {
    // Since events are delivered during these waits, handlers can run before SubmitOrder returns,
    // when the caller does not yet have its result or *clOrdId.
    ReleasedOrder order(bus_, QDBus::BlockWithGui);
    if (!order.IsValid()) {
        if (error)
            *error = order.LastError();
        return kCallFailed;
    }
    if (!PutAll(order, {{"Acct", Text(o.acct)}, {"Sym", Text(o.sym)}, {"Qty", o.qty}, {"Side", Text(o.side)},
                        {"Dest", Text(o.dest)}, {"CommName", Text(o.commName)}, {"Tif", Text(o.tif)},
                        {"PriceType", o.priceType}},
                error))
        return kCallFailed;
    // ExecInst is put only when there is one, so an order without it leaves the property untouched
    // instead of sending an empty text.
    if (!o.execInst.empty() && !PutAll(order, {{"ExecInst", Text(o.execInst)}}, error))
        return kCallFailed;
    if (!PutAll(order, {{"LmtPrice", o.lmtPrice}, {"ClOrdId", Text(o.clOrdId)}}, error))
        return kCallFailed;
    int result = -1;
    if (order.SubmitOrder(result) < 0) {
        if (error)
            *error = order.LastError();
        // Without a reply the order may still have been placed, so sending it again could double
        // it; kNoReply lets the caller tell this from a failed call.
        return IsNoReply(order.LastError()) ? kNoReply : kCallFailed;
    }
    // The id is read back from the order object, not copied from o. If that read fails, *clOrdId
    // keeps its old value and the submit result is still returned.
    QVariant id;
    if (clOrdId && order.Get("ClOrdId", id) == 0)
        *clOrdId = id.toString();
    return result;
}

namespace {
// The workstation's result, or which way the call itself failed: unanswered (the report may have
// been taken) or not made.
int MaintResult(TVLOrder& order, int called, int result, QString* error) {
    // A called value below 0 means the call itself failed, so result holds only its starting -1
    // and must not be passed on.
    if (called >= 0)
        return result;
    if (error)
        *error = order.LastError();
    return IsNoReply(order.LastError()) ? NtxZari::kNoReply : NtxZari::kCallFailed;
}
} // namespace

int BusNtxZari::SendOrderMaint(const QString& key, int recordId, const QString& clOrdId, int qty, QString* error) {
    ReleasedOrder order(bus_, QDBus::BlockWithGui);
    if (!order.IsValid()) {
        if (error)
            *error = order.LastError();
        return kCallFailed;
    }
    // The same quantity goes into both properties; record, key and client order id travel as
    // arguments of the call.
    if (!PutAll(order, {{"Qty", qty}, {"LvsQty", qty}}, error))
        return kCallFailed;
    int result = -1;
    const int called = order.SendOrderMaint(key, recordId, clOrdId, result);
    return MaintResult(order, called, result, error);
}

int BusNtxZari::SendTradeMaint(const QString& key, int recordId, const QString& clOrdId, int qty, double price,
                               const QString& dest, QString* error) {
    ReleasedOrder order(bus_, QDBus::BlockWithGui);
    if (!order.IsValid()) {
        if (error)
            *error = order.LastError();
        return kCallFailed;
    }
    // Quantity, price and destination are read from the order object, not from the call's
    // arguments, so they have to be put before SendTradeMaint.
    if (!PutAll(order, {{"Qty", qty}, {"LmtPrice", price}, {"Dest", dest}}, error))
        return kCallFailed;
    int result = -1;
    const int called = order.SendTradeMaint(key, recordId, clOrdId, 0, QStringLiteral("A"), result);
    return MaintResult(order, called, result, error);
}

} // namespace tvl::notionix
