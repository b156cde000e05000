// The three order add-ons' order objects over the scripted workstation: a property it does not take
// stops the order and is named, an unanswered submission is not a refusal, and every object made
// for an order is released once its last call has returned.
#include "addons/Bundlex/core/BasketSend.h"
#include "addons/Bundlex/core/StockRows.h"
#include "addons/Bundlex/link/BusZariLink.h"
#include "addons/Notionix/link/BusNtxZari.h"
#include "addons/Spandler/link/BusZariObjects.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <QDBusConnection>

#include <algorithm>

using namespace tvltest;

namespace {

// One market line of each add-on; what each reports comes back as text.
struct Sent {
    int bundlexSent = 0;
    std::string bundlexReport, notionixWhy, spandlerWhy;
    int notionix = 0, spandler = 0;
};

Sent SendOneOfEach(const QDBusConnection& bus) {
    Sent out;
    tvl::bundlex::BusZariLink basket(bus);
    tvl::bundlex::StockRow row;
    row.cells[tvl::bundlex::kColSymbol] = "IBM";
    row.cells[tvl::bundlex::kColTotQty] = "100";
    row.cells[tvl::bundlex::kColDest] = "NYSE";
    row.cells[tvl::bundlex::kColTif] = "DAY";
    row.cells[tvl::bundlex::kColMod] = "0";
    tvl::bundlex::SendInput in;
    in.account = "ACC1";
    in.multiplier = "1";
    in.basketName = "T1";
    in.todayYmd = "20261230";
    std::int32_t basketSeq = 1;
    std::int16_t tradeSeq = 1;
    const auto outcome = tvl::bundlex::SendBasket(3, {row}, in, basketSeq, tradeSeq, basket, {}); // BUY MKT
    out.bundlexSent = int(outcome.sent.size());
    out.bundlexReport = outcome.report;

    tvl::notionix::BusNtxZari notionix(bus);
    tvl::notionix::LimitOrder o;
    o.acct = "ACC1";
    o.sym = "IBM";
    o.side = "B";
    o.dest = "NYSE";
    o.tif = "D";
    o.qty = 100;
    o.lmtPrice = 10;
    o.clOrdId = "NTX-1";
    QString id, why;
    out.notionix = notionix.SubmitOrder(o, &id, &why);
    out.notionixWhy = why.toStdString();

    tvl::spandler::BusZariObjects spandler(bus);
    tvl::spandler::OrderTicket t;
    t.acct = "ACC1";
    t.sym = "IBM";
    t.dest = "NYSE";
    t.side = "B";
    t.qty = 100;
    t.clOrdId = "S-1";
    QString error;
    out.spandler = spandler.SubmitOrder(t, &error);
    out.spandlerWhy = error.toStdString();
    return out;
}

} // namespace

TEST(OrderObjects, APropertyNotTakenStopsEachAddOnsOrderAndIsNamed) {
    for (const char* property : {"Sym", "Qty", "Side", "ClOrdId"}) {
        SCOPED_TRACE(property);
        ScriptedZari zari;
        zari.order.refusedProperty = property;
        ASSERT_TRUE(zari.Start());
        const Sent s = SendOneOfEach(QDBusConnection::sessionBus());
        EXPECT_FALSE(zari.Called("TVLOrder.SubmitOrder")) << "nothing is submitted with a field unset";
        EXPECT_EQ(s.bundlexSent, 0);
        EXPECT_NE(s.bundlexReport.find(std::string("IBM 100 NYSE: ") + property + ": "), std::string::npos)
            << s.bundlexReport;
        EXPECT_EQ(s.notionix, tvl::notionix::NtxZari::kCallFailed);
        EXPECT_EQ(s.notionixWhy.rfind(std::string(property) + ": ", 0), 0u) << s.notionixWhy;
        EXPECT_EQ(s.spandler, tvl::spandler::SliceHost::kCallFailed);
        EXPECT_EQ(s.spandlerWhy.rfind(std::string(property) + ": ", 0), 0u) << s.spandlerWhy;
        EXPECT_TRUE(PumpUntil([&] { return zari.Objects("TVLOrder").empty(); }));
    }
}

TEST(OrderObjects, EachOrderObjectIsReleasedAndAnUnansweredOrderIsNotARefusal) {
    for (const char* error : {"", "org.freedesktop.DBus.Error.NoReply"}) {
        SCOPED_TRACE(error);
        ScriptedZari zari;
        zari.order.submitError = error;
        ASSERT_TRUE(zari.Start());
        const Sent s = SendOneOfEach(QDBusConnection::sessionBus());
        const bool unanswered = *error != 0;
        // An unanswered order may stand: the basket keeps it so its updates find it.
        EXPECT_EQ(s.bundlexSent, 1);
        EXPECT_EQ(s.bundlexReport.find("Submit Order Error"), std::string::npos) << s.bundlexReport;
        EXPECT_EQ(s.bundlexReport.find("No Answer In Time") != std::string::npos, unanswered) << s.bundlexReport;
        EXPECT_EQ(s.notionix, unanswered ? tvl::notionix::NtxZari::kNoReply : 0);
        EXPECT_EQ(s.spandler, unanswered ? tvl::spandler::SliceHost::kNoReply : 0);
        EXPECT_EQ(std::count(zari.calls.begin(), zari.calls.end(), "TVLOrder.SubmitOrder"), 3);
        EXPECT_EQ(std::count(zari.calls.begin(), zari.calls.end(), "TVLOrder.Destroy"), 3);
        EXPECT_TRUE(PumpUntil([&] { return zari.Objects("TVLOrder").empty(); }));
    }
    // The fill report's two calls each release their object too, and say whether they went
    // unanswered (the report may stand) or failed: neither is one of the workstation's refusals.
    const struct {
        const char* error;
        int result;
    } reports[] = {{"", 0},
                   {"org.freedesktop.DBus.Error.NoReply", tvl::notionix::NtxZari::kNoReply},
                   {"org.freedesktop.DBus.Error.Timeout", tvl::notionix::NtxZari::kNoReply},
                   {"org.freedesktop.DBus.Error.UnknownMethod", tvl::notionix::NtxZari::kCallFailed}};
    for (const auto& r : reports) {
        SCOPED_TRACE(r.error);
        ScriptedZari zari;
        zari.order.maintError = r.error;
        ASSERT_TRUE(zari.Start());
        tvl::notionix::BusNtxZari notionix(QDBusConnection::sessionBus());
        QString why;
        EXPECT_EQ(notionix.SendOrderMaint(QStringLiteral("K"), 7, QStringLiteral("A"), 100, &why), r.result);
        EXPECT_EQ(notionix.SendTradeMaint(QStringLiteral("K"), 7, QStringLiteral("B"), 100, 10.5, QStringLiteral("NYSE"),
                                          &why),
                  r.result);
        if (*r.error != 0)
            EXPECT_TRUE(why.startsWith(QLatin1String(r.error))) << why.toStdString();
        EXPECT_EQ(std::count(zari.calls.begin(), zari.calls.end(), "TVLOrder.Destroy"), 2);
        EXPECT_TRUE(PumpUntil([&] { return zari.Objects("TVLOrder").empty(); }));
    }
}

// Qt's own wait is 25 s; a workstation busy for longer still answers, and the answer is taken.
TEST(OrderObjects, AnAnswerAfterTwentySixSecondsIsWaitedFor) {
    ScriptedZari zari;
    zari.order.submitDelayMs = 26000;
    ASSERT_TRUE(zari.Start());
    tvl::spandler::BusZariObjects spandler(QDBusConnection::sessionBus());
    tvl::spandler::OrderTicket t;
    t.acct = "ACC1";
    t.sym = "IBM";
    t.dest = "NYSE";
    t.side = "B";
    t.qty = 100;
    t.clOrdId = "S-26";
    QString error;
    EXPECT_EQ(spandler.SubmitOrder(t, &error), 0) << error.toStdString();
    EXPECT_TRUE(zari.Called("TVLOrder.Destroy"));
}
