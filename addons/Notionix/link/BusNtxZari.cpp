// Every call waits with the event loop running, so the workstation's events arrive meanwhile; the
// order objects live for one call and go when this program lets them go.
#include "addons/Notionix/link/BusNtxZari.h"

#include "addons/Spandler/link/BusZariObjects.h"
#include "platform/automation/CallerKey.h"
#include "platform/automation/Names.h"
#include "platform/automation/OrderProxy.h"
#include "platform/core/Profile.h"

namespace tvl::notionix {

using automation::TVLOrder;

QString MaintCallerKey() {
    return QString::fromStdString(automation::ReadCallerKey(".\\$TvlGlobal.ini"));
}

BusNtxZari::BusNtxZari(QDBusConnection bus, QObject* parent)
    : NtxZari(parent), bus_(bus), objects_(std::make_unique<spandler::BusZariObjects>(bus, this)) {
    auto* o = objects_.get();
    connect(o, &spandler::ZariObjects::OnTVLOrderUpdate, this, &NtxZari::OnTVLOrderUpdate);
    connect(o, &spandler::ZariObjects::OnTVLOrderConfirm, this, &NtxZari::OnTVLOrderConfirm);
    connect(o, &spandler::ZariObjects::OnTVLTradeUpdate, this, &NtxZari::OnTVLTradeUpdate);
    connect(o, &spandler::ZariObjects::OnTVLQuoteSnap, this, &NtxZari::OnTVLQuoteSnap);
    connect(o, &spandler::ZariObjects::OnTVLQuoteUpdate, this, &NtxZari::OnTVLQuoteUpdate);
    connect(o, &spandler::ZariObjects::OnTVLShutdown, this, &NtxZari::OnTVLShutdown);
}

BusNtxZari::~BusNtxZari() = default;

bool BusNtxZari::CreateEvents(QString* error) { return objects_->CreateEvents(error) == spandler::ZariObjects::Made::Yes; }
bool BusNtxZari::CreateQuote(QString* error) { return objects_->CreateQuote(error) == spandler::ZariObjects::Made::Yes; }
int BusNtxZari::put_UseStructs(bool structs) { return objects_->put_UseStructs(structs); }
bool BusNtxZari::RegisterQuote(const QString& s, const QString& e) { return objects_->RegisterQuote(s, e); }

int BusNtxZari::SubmitOrder(const LimitOrder& o, QString* clOrdId) {
    TVLOrder order(bus_, QDBus::BlockWithGui);
    if (!order.IsValid())
        return -1;
    auto s = [](const std::string& t) { return QString::fromStdString(t); };
    order.Put("Acct", s(o.acct));
    order.Put("Sym", s(o.sym));
    order.Put("Qty", o.qty);
    order.Put("Side", s(o.side));
    order.Put("Dest", s(o.dest));
    order.Put("CommName", s(o.commName));
    order.Put("Tif", s(o.tif));
    order.Put("PriceType", o.priceType);
    if (!o.execInst.empty())
        order.Put("ExecInst", s(o.execInst));
    order.Put("LmtPrice", o.lmtPrice);
    order.Put("ClOrdId", s(o.clOrdId));
    int result = -1;
    if (order.SubmitOrder(result) < 0)
        return -1;
    QVariant id;
    if (clOrdId && order.Get("ClOrdId", id) == 0)
        *clOrdId = id.toString();
    return result;
}

int BusNtxZari::SendOrderMaint(const QString& key, int recordId, const QString& clOrdId, int qty, QString* error) {
    TVLOrder order(bus_, QDBus::BlockWithGui);
    if (!order.IsValid()) {
        if (error)
            *error = order.LastError();
        return -1;
    }
    order.Put("Qty", qty);
    order.Put("LvsQty", qty);
    int result = -1;
    if (order.SendOrderMaint(key, recordId, clOrdId, result) < 0 && error)
        *error = order.LastError();
    return result;
}

int BusNtxZari::SendTradeMaint(const QString& key, int recordId, const QString& clOrdId, int qty, double price,
                               const QString& dest, QString* error) {
    TVLOrder order(bus_, QDBus::BlockWithGui);
    if (!order.IsValid()) {
        if (error)
            *error = order.LastError();
        return -1;
    }
    order.Put("Qty", qty);
    order.Put("LmtPrice", price);
    order.Put("Dest", dest);
    int result = -1;
    if (order.SendTradeMaint(key, recordId, clOrdId, 0, QStringLiteral("A"), result) < 0 && error)
        *error = order.LastError();
    return result;
}

} // namespace tvl::notionix
