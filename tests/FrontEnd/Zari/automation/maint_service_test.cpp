// The order maintenance, application and account-maintenance objects on a private session bus,
// called through the client library's proxies: null and empty filter texts across the bus, the
// record outputs, the refusals, and the account update as a signal to the object's owner.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/automation/maint/AcctMaint.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/mail/MailMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/automation/MaintProxies.h"
#include "platform/automation/Names.h"
#include "platform/automation/OrderProxy.h"
#include "platform/automation/Proxies.h"
#include "FrontEnd/Zari/automation/order/OrderHost.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace tvl::automation;
using tvltest::PumpUntil;

struct BusMaintSession : IAxSession {
    bool IsApiEnabled() const override { return true; }
    bool CounterPartyVisible() const override { return false; }
    std::string ShortDate(const std::string& d) const override { return d; }
};

// Puts a real CBaseCache behind the service, so lists and lookups run against the orders and
// accounts that SetUp stores. The cache is built from cacheHost and must be declared after it.
class BusMaintHost final : public IAxMaintHost {
public:
    tvltest::FakeCacheHost cacheHost;
    CBaseCache cache{cacheHost};
    // Tests change this and word2 between calls on a live object, and the next call must answer by
    // the new value.
    bool api = true;
    std::uint32_t word2 = 0;
    CBaseCache* Cache() override { return &cache; }
    bool IsApiEnabled() const override { return api; }
    bool HasOrderConnection() const override { return true; }
    char StationType() const override { return 'M'; }
    // Only word 2 can be set; other words read as 0, so a check of the wrong word finds no
    // entitlement.
    std::uint32_t Entitlement(int w) const override { return w == 2 ? word2 : 0; }
    bool AllowAcctMaint() const override { return true; }
    std::string TraderId() const override { return "TRADER9"; }
    bool CounterPartyVisible() const override { return false; }
    std::string ShortDate(const std::string& d) const override { return d; }
    std::string JoinSymbol(const std::string& root, char) const override { return root; }
    bool PostLinkedSymbol(int, const std::string&) override { return true; }
    std::int64_t NowSeconds() const override { return 0; }
    std::int64_t ServerTimeOffset() const override { return 0; }
    // The "*" and the second ARCA are there on purpose: GetDestinations must return just ARCA and
    // NSDQ.
    std::vector<std::string> DestinationNames() const override { return {"*", "ARCA", "ARCA", "NSDQ"}; }
    std::vector<std::pair<std::string, std::vector<std::string>>> StationLists() const override { return {}; }
    void FillAcctMaint(CAcctMaintRqstMsg&, const CAcctItem&) const override {}
    int maints = 0;
    // Counts the requests that get as far as being sent and reports success, so a test can tell a
    // refusal made earlier from a send.
    bool SendAcctMaint(CAcctMaintRqstMsg&) override { return ++maints > 0; }
    bool SendMail(CNewMailMsg&) override { return true; }
};

// An order host that finds no open order and sends no maintenance. It is enough for the throttle
// test, which looks at when a cancel is answered and not at its outcome.
class BusOrderHost final : public IAxOrderHost {
public:
    tvltest::FakeGateHost gate;
    // Built from gate, so it must stay declared after it.
    COrderSender sender{gate};
    tvl::ordersend::IGateHost& Gate() override { return gate; }
    COrderSender& Sender() override { return sender; }
    bool IsApiEnabled() const override { return true; }
    bool FindOpenOrder(int, const std::string&, char, COrderMsg&) override { return false; }
    void EnsureCancelRecord(const std::string&) override {}
    bool ReplaceGoesNow(COrderMsg&) override { return true; }
    bool FillOrderMaint(COrderMaintRqstMsg&, int, const std::string&) override { return false; }
    bool FillTradeMaint(CTradeMaintRqstMsg&, int, const std::string&, int) override { return false; }
    bool SendMaint(COrderMaintRqstMsg&) override { return false; }
    bool SendMaint(CTradeMaintRqstMsg&) override { return false; }
    std::string DestExchangeType(const std::string&, char) const override { return {}; }
    std::string DestCurrency(const std::string&, char) const override { return {}; }
    std::string CallerKey() const override { return {}; }
    int MoneyRefusal() const override { return -20; }
};

// The session and host are handed to the service by reference and pointer, so they are declared
// before it and outlive it.
struct MaintBus : ::testing::Test {
    tvltest::TempWorkDir dir;
    BusMaintSession session;
    BusMaintHost host;
    std::unique_ptr<CAutomationService> service;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("maint-client"));

    void SetUp() override {
        // This throttle is switched off, so ordinary requests are not held back although its clock
        // stands at 0.
        service = std::make_unique<CAutomationService>(
            session, CRequestThrottle::Host{[] { return std::int64_t{0}; }, [] { return true; }, {}},
            QDBusConnection::sessionBus());
        // Only the maintenance host is set. With no order host, submits and cancels answer offline
        // (-16), which two tests rely on; the last test sets one itself.
        service->SetMaintHost(&host);
        std::string why;
        ASSERT_TRUE(service->Start(&why)) << why;
        // Order 1 has the symbol IBM and order 2 an empty one, so a null symbol filter (both
        // orders) and an empty one (order 2) give different results.
        for (int id : {1, 2}) {
            COrderUpdateMsg u;
            u.RecordId = id;
            u.Sym = id == 1 ? "IBM" : "";
            u.Acct = "ACC1";
            u.Qty = u.LvsQty = 100;
            u.Status = 13;
            host.cache.UpdateOrder(u, 'E');
        }
        auto acct = std::make_unique<CAcctItem>();
        acct->Acct = "ACC1";
        acct->DayBuyPower = 4000;
        // The cache's map takes ownership of the account.
        host.cache.m_mapAccounts.Set("ACC1", std::move(acct));
    }
    void TearDown() override {
        // The service goes first, while its hosts still exist. Giving up the connection name then
        // lets the next test open a new connection under it.
        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("maint-client"));
    }
};

TEST_F(MaintBus, FilterTextsKeepNullApartFromEmptyAcrossTheBus) {
    TVLOrderMaint maint(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(maint.IsValid()) << maint.LastError().toStdString();
    QList<structTVLOrderUpdate> orders;
    EXPECT_EQ(maint.GetOrderList(false, orders), 0);
    EXPECT_EQ(orders.size(), 2);

    ProxyListFilter f;  // every text null: instrument E, all symbols and accounts
    EXPECT_EQ(maint.GetOrderListByFilter(f, orders), 0);
    EXPECT_EQ(orders.size(), 2);
    // The filter is an output as well: the instrument chosen for null is written back into f,
    // while the null symbol stays null.
    ASSERT_TRUE(f.Instrument.has_value()) << "the null instrument comes back as E";
    EXPECT_EQ(*f.Instrument, "E");
    EXPECT_FALSE(f.Symbol.has_value());
    // The optional now holds a value, a null QString, and that counts as an empty text. Only an
    // optional without a value means no filter.
    f.Symbol = QString();
    EXPECT_EQ(maint.GetOrderListByFilter(f, orders), 0);
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders[0].nOrderRecordId, 2) << "an empty symbol selects the order without one";
    f.Symbol = QStringLiteral("IBM");
    maint.GetOrderListByFilter(f, orders);
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders[0].nOrderRecordId, 1);
    // The symbol is still IBM from the step above; the instrument alone causes the refusal.
    f.Instrument = QStringLiteral("B");
    QList<structTVLTradeUpdate> trades;
    EXPECT_EQ(maint.GetTradeListByFilter(f, trades), 1) << "instrument B has no trade list";

    // The two slots that take a pointer into the workstation answer 1 and do nothing.
    for (const char* slot : {"FillOrderStructs", "FillTradeStructs"}) {
        QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(kServiceName), maint.Path(),
                                                        QStringLiteral("org.tarvelle.TarvelleLib.ITVLOrderMaint"),
                                                        QLatin1String(slot));
        // The service answers from this thread's event loop, so the call is made without blocking
        // and the loop is pumped. The pump's 6000 ms is longer than the call's own 5000 ms, so a
        // call that times out still finishes and is reported as an error.
        QDBusPendingCall pending = bus.asyncCall(m, 5000);
        PumpUntil([&] { return pending.isFinished(); }, 6000);
        ASSERT_FALSE(pending.isError()) << slot;
        EXPECT_EQ(pending.reply().arguments().at(0).toInt(), 1) << slot;
    }
    // Filled beforehand to show that an unknown order answers 0 and leaves the caller's record as
    // it was.
    structTVLOrderUpdate record;
    record.bstrSymbol = "KEEP";
    EXPECT_EQ(maint.GetOrderInfo(QStringLiteral("NONE"), record), 0);
    EXPECT_EQ(record.bstrSymbol, "KEEP");

    // Without the order objects' host the cancels report offline; without permission -15.
    int result = 0;
    // A refusal is 1 as the return value, with the reason in result.
    EXPECT_EQ(maint.CancelOrderEx("ACC1", 1, "A", "B", "E", result), 1);
    EXPECT_EQ(result, -16);
    // There is still no order host, yet the answer changes from -16 to -15: permission is checked
    // before the connection.
    host.api = false;
    EXPECT_EQ(maint.CancelOrderEx("ACC1", 1, "A", "B", "E", result), 1);
    EXPECT_EQ(result, -15);
    EXPECT_EQ(maint.CancelOrdersByFilter({}, result), 1);
    EXPECT_EQ(result, -15);
}

TEST_F(MaintBus, TheApplicationAndAccountObjectsAnswerAndTheOwnerHearsTheUpdate) {
    TVLApp app(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(app.IsValid()) << app.LastError().toStdString();
    QStringList dests;
    EXPECT_EQ(app.GetDestinations(dests), 0);
    EXPECT_EQ(dests, (QStringList{"ARCA", "NSDQ"}));
    QString trader;
    app.GetTraderId(trader);
    EXPECT_EQ(trader, "TRADER9");
    bool api = false;
    app.get_ApiEnabled(api);
    EXPECT_TRUE(api);

    TVLAcctMaint acct(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(acct.IsValid()) << acct.LastError().toStdString();
    QStringList accounts;
    EXPECT_EQ(acct.GetAccounts(accounts), 0);
    EXPECT_EQ(accounts, QStringList{"ACC1"});
    structTVLAcctUpdate r;
    EXPECT_EQ(acct.GetAcctInfo("ACC1", r), 0);
    EXPECT_DOUBLE_EQ(r.fDayBp, 4000);
    // The record still holds the 4000 read above, so comparing it with a fresh one shows that the
    // clearing came back over the bus.
    EXPECT_EQ(acct.ClearAcctRecord(r), 0);
    EXPECT_EQ(r, structTVLAcctUpdate{});
    int result = 0;
    // word2 is 0 here, so the request is refused with -4. The same request passes once 0x20 is
    // set.
    EXPECT_EQ(acct.SendMarginAdj({"*", "EQ", 3, -1}, result), 1);
    EXPECT_EQ(result, -4);
    host.word2 = 0x20;
    EXPECT_EQ(acct.SendMarginAdj({"*", "EQ", 3, -1}, result), 0);
    // One send after two calls: the refused request never reached the host.
    EXPECT_EQ(host.maints, 1);

    std::vector<double> heard;
    QObject::connect(&acct, &TVLAcctMaint::OnTVLAcctUpdate, [&](const structTVLAcctUpdate& u) { heard.push_back(u.fDayBp); });
    // The count belongs to the service's side: the one proxy made above stands for one object
    // there.
    EXPECT_EQ(service->Server().AcctMaint().ObjectCount(), 1u);
    CAcctMaintRqstMsg update;
    update.Acct = "ACC1";
    update.DayBuyPower = 9000;
    // Queued directly on the server and not through the proxy. It reaches the client as a signal,
    // which needs the event loop, hence the pump.
    QueueAcctUpdate(service->Server().AcctMaint(), update, true, false);
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_DOUBLE_EQ(heard[0], 9000);
    EXPECT_EQ(acct.Destroy(), 0);
    // The object is already gone on the service's side when Destroy returns; nothing is pumped in
    // between.
    EXPECT_EQ(service->Server().AcctMaint().ObjectCount(), 0u);
}

TEST_F(MaintBus, TheOrderProxySetsReadsAndSubmits) {
    TVLOrder order(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(order.IsValid()) << order.LastError().toStdString();
    EXPECT_EQ(order.Put("Sym", QStringLiteral("IBM")), 0) << order.LastError().toStdString();
    QVariant v;
    EXPECT_EQ(order.Get("Sym", v), 0);
    EXPECT_EQ(v.toString(), "IBM");
    // An unknown property gives -1, unlike a refusal by the workstation, which gives 1 and a
    // reason.
    EXPECT_EQ(order.Put("NoSuchProperty", 1), -1);
    int result = 0;
    EXPECT_EQ(order.SubmitOrder(result), 1) << "no order host: offline";
    EXPECT_EQ(result, -16);
    structTVLOrder rec;
    rec.Sym = "MSFT";
    rec.Qty = 5;
    // The record goes out with a symbol and a quantity and must come back equal to a new one.
    EXPECT_EQ(order.ClearOrderStruct(rec), 0);
    EXPECT_EQ(rec, structTVLOrder{});
}

TEST_F(MaintBus, TheTwentySixthCancelOfASecondWaitsUnderTheCancelText) {
    BusOrderHost orders;
    std::int64_t now = 100;
    std::vector<std::string> shown;
    CRequestThrottle::Host throttle;
    throttle.NowSeconds = [&] { return now; };
    throttle.Off = [] { return false; };
    // Asks the service which kind of request is waiting at the moment the text would be shown, so
    // the list also proves that the answer is already right at that time.
    throttle.ShowWaiting = [&](bool on) {
        shown.push_back(on ? (service->OrderWaitIsCancel() ? "cancel" : "order") : "clear");
    };
    // Orders and cancels get this throttle of their own, switched on, while the one given in SetUp
    // stays off.
    service->SetOrderHost(&orders, throttle);
    TVLOrderMaint maint(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(maint.IsValid());
    int result = 0;
    // Cancels for records 100 to 124 use up the 25 of clock second 100. No such orders exist, so
    // the test asks only that the call itself did not fail with -1.
    for (int i = 0; i < 25; ++i)
        EXPECT_NE(maint.CancelOrderEx("ACC1", 100 + i, "", "", "E", result), -1);
    EXPECT_TRUE(shown.empty());
    // The 26th is answered once the clock second has moved on.
    QTimer::singleShot(300, [&] { now = 101; });
    EXPECT_GE(maint.CancelOrderEx("ACC1", 200, "", "", "E", result), 0) << maint.LastError().toStdString();
    // Shows that the answer came after the timer had moved the clock, so the cancel did wait.
    EXPECT_EQ(now, 101);
    EXPECT_EQ(shown, (std::vector<std::string>{"cancel", "clear"}));
}

} // namespace
