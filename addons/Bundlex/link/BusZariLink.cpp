// Objects made in the workstation end when this program leaves the bus; a service that leaves the
// bus ends this program as its shutdown event would.
#include "addons/Bundlex/link/BusZariLink.h"

#include "platform/automation/DBusRecords.h"
#include "platform/automation/MaintProxies.h"
#include "platform/automation/MarketProxies.h"
#include "platform/automation/Names.h"
#include "platform/automation/OrderProxy.h"
#include "platform/automation/Proxies.h"

#include <QDBusServiceWatcher>

namespace tvl::bundlex {

using namespace tvl::automation;

namespace {

// The proxy into member, or the reason for the caller and whether the class is not offered.
template <class Proxy>
ZariLink::Made Make(std::unique_ptr<Proxy>& member, const QDBusConnection& bus, QString* error) {
    QString why;
    bool notOffered = false;
    member = MakeProxy<Proxy>(bus, QDBus::BlockWithGui, why, &notOffered);
    if (member)
        return ZariLink::Made::Yes;
    if (error)
        *error = why;
    return notOffered ? ZariLink::Made::NotOffered : ZariLink::Made::Failed;
}

// One order object of the workstation, its properties put by name; released when it goes, right
// after the line's last call.
class BusBasketOrder : public BasketOrder {
public:
    explicit BusBasketOrder(QDBusConnection bus) : order_(std::move(bus), QDBus::BlockWithGui) {}
    bool IsValid() const { return order_.IsValid(); }
    void put_BatchId(const std::string& v) override { Text("BatchId", v); }
    void put_Acct(const std::string& v) override { Text("Acct", v); }
    void put_Sym(const std::string& v) override { Text("Sym", v); }
    void put_Qty(std::int32_t v) override { Put("Qty", v); }
    void put_Dest(const std::string& v) override { Text("Dest", v); }
    std::string get_Dest() override { return GetText("Dest"); }
    std::int32_t get_Qty() override {
        QVariant v;
        return order_.Get(QStringLiteral("Qty"), v) == 0 ? v.toInt() : 0;
    }
    void put_Display(std::int32_t v) override { Put("Display", v); }
    void put_Tif(const std::string& v) override { Text("Tif", v); }
    void put_PriceType(int v) override { Put("PriceType", v); }
    void put_Side(const std::string& v) override { Text("Side", v.substr(0, 1)); }
    void put_LmtPrice(double v) override { Put("LmtPrice", v); }
    std::string get_Acct() override { return GetText("Acct"); }
    void put_ClOrdId(const std::string& v) override { Text("ClOrdId", v); }
    std::string FailedPut() const override { return failedPut_; }
    int SubmitOrder() override {
        int result = 0;
        if (order_.SubmitOrder(result) >= 0)
            return result;
        // Unanswered is not gone: the order may stand. A call that did not get through is.
        return IsNoReply(order_.LastError()) ? kNoReply : -16;
    }

private:
    void Put(const char* name, const QVariant& v) {
        if (order_.Put(QLatin1String(name), v) < 0 && failedPut_.empty())
            failedPut_ = std::string(name) + ": " + order_.LastError().toStdString();
    }
    void Text(const char* name, const std::string& v) { Put(name, QString::fromStdString(v)); }
    std::string GetText(const char* name) {
        QVariant v;
        return order_.Get(QLatin1String(name), v) == 0 ? v.toString().toStdString() : std::string();
    }
    ReleasedOrder order_;
    std::string failedPut_;
};

} // namespace

BusZariLink::BusZariLink(QDBusConnection bus, QObject* parent) : ZariLink(parent), bus_(std::move(bus)) {
    RegisterRecordTypes();
    watcher_ = new QDBusServiceWatcher(QLatin1String(kServiceName), bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (!EventsPath().isEmpty())
            emit OnTVLShutdown();
    });
}

BusZariLink::~BusZariLink() = default;

ZariLink::Made BusZariLink::CreateEvents(QString* error) {
    if (const Made made = Make(events_, bus_, error); made != Made::Yes)
        return made;
    connect(events_.get(), &TVLEvents::OnTVLOrderUpdate, this, &ZariLink::OnTVLOrderUpdate);
    connect(events_.get(), &TVLEvents::OnTVLOrderReject, this, &ZariLink::OnTVLOrderReject);
    connect(events_.get(), &TVLEvents::OnTVLShutdown, this, &ZariLink::OnTVLShutdown);
    return Made::Yes;
}

QString BusZariLink::EventsPath() const { return events_ ? events_->Path() : QString(); }

ZariLink::Made BusZariLink::CreateOrderMaint(QString* error) {
    return Make(maint_, bus_, error);
}

ZariLink::Made BusZariLink::CreateQuote(QString* error) {
    if (const Made made = Make(quote_, bus_, error); made != Made::Yes)
        return made;
    connect(quote_.get(), &TVLQuote::OnTVLQuoteSnap, this, &ZariLink::OnTVLQuoteSnap);
    connect(quote_.get(), &TVLQuote::OnTVLQuoteUpdate, this, &ZariLink::OnTVLQuoteUpdate);
    connect(quote_.get(), &TVLQuote::OnTVLShutdown, this, &ZariLink::OnTVLShutdown);
    return Made::Yes;
}

QString BusZariLink::QuotePath() const { return quote_ ? quote_->Path() : QString(); }

int BusZariLink::put_UseStructs(bool structs) { return events_ ? events_->put_UseStructs(structs) : -1; }

// Registration only posts the request; the snapshot comes as the quote object's event.
void BusZariLink::RegisterQuote(const std::string& symbol) {
    if (quote_)
        quote_->RegisterQuote(QString::fromStdString(symbol), QStringLiteral("*"));
}

void BusZariLink::DeregisterAllQuotes() {
    if (quote_)
        quote_->DeregisterAllQuotes();
}

std::unique_ptr<BasketOrder> BusZariLink::NewOrder() {
    auto order = std::make_unique<BusBasketOrder>(bus_);
    if (!order->IsValid())
        return nullptr;
    return order;
}

// The cancel's result is not looked at: an account the workstation does not know cancels nothing.
void BusZariLink::CancelOrder(const std::string& acct, std::int32_t recordId, const std::string& clOrdId) {
    if (maint_)
        maint_->CancelOrder(QString::fromStdString(acct), recordId, QString::fromStdString(clOrdId), QString());
}

} // namespace tvl::bundlex
