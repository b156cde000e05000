// A fill report to an order resting at the trading desk, from Notionix's own start-up against Zari
// and TvlTestServer: the report's correction and trade fill the desk order, and a trade is booked.
#include "addons/Notionix/ui/NotionixStart.h"

#include "addons/Notionix/ui/frmFillDetails.h"
#include "platform/automation/MaintProxies.h"
#include "platform/automation/OrderProxy.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tvl::notionix;
using tvltest::PumpUntil;

namespace {

// The bundled user, given the desk: its destinations hold the desk venue.
constexpr const char* kDeskDemo = "[Users]\ndemo=demo\n[User.demo]\nDesk=1\n";

// The order found by its client order id in Zari's cache, through the automation service.
bool FindOrder(tvl::automation::TVLOrderMaint& maint, const QString& clOrdId, tvl::automation::structTVLOrderUpdate& rec) {
    return maint.IsValid() && maint.GetOrderInfo(clOrdId, rec) == 0 && rec.nOrderRecordId > 0;
}

} // namespace

TEST(NotionixFillReportLive, AReportFillsTheOrderRestingAtTheDeskAndBooksItsTrade) {
    tvltest::LiveWorkstation live;
    live.server.extraArgs = {"--users", live.dir.write("users.ini", kDeskDemo).string()};
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};
    live.dir.write("ntx.ini", "[Quantity]\nCalcMethod=1\n[ExecAcct]\nDefault=DEMO-MARGIN\n");
    live.dir.write("ntx_accounts.txt", "C1,0.01,1\r\n");
    live.dir.write("ntx_exec_accounts.txt", "DEMO-MARGIN\r\n");

    // The desk order: one share routed to the desk venue, where it rests until the desk fills it.
    {
        tvl::automation::TVLOrder order(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
        ASSERT_TRUE(order.IsValid());
        order.Put("Acct", QStringLiteral("DEMO-MARGIN"));
        order.Put("Sym", QStringLiteral("XYZ"));
        order.Put("Side", QStringLiteral("B"));
        order.Put("Qty", 1);
        order.Put("PriceType", 5);
        order.Put("LmtPrice", 25.0);
        order.Put("Tif", QStringLiteral("D"));
        order.Put("Dest", QStringLiteral("HARBOR"));
        order.Put("ClOrdId", QStringLiteral("DESK-1"));
        int result = -1;
        order.SubmitOrder(result);
        order.Destroy();
        ASSERT_GE(result, 0) << "the desk order was refused: " << result;
    }
    tvl::automation::TVLOrderMaint maint(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    tvl::automation::structTVLOrderUpdate desk;
    ASSERT_TRUE(PumpUntil([&] { return FindOrder(maint, "DESK-1", desk) && desk.nLvsQuantity == 1; }, 10000))
        << "the desk order did not come to rest";

    // A window for less money than one share: its first quantity is 0, so Fill Details opens.
    const std::string recId = "/RecID:" + std::to_string(desk.nOrderRecordId);
    auto w = StartNotionix({"/Side:B", "/Symbol:XYZ", "/Amount:5.0000", "/Acct:C1", recId.c_str()});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_TRUE(PumpUntil([&] { return !w->fillDetails.isNull(); }, 20000)) << "no Fill Details at quantity 0";
    // The desk worked the money elsewhere: the trader types what was filled and reports it.
    w->fillDetails->txtQty->setText(QStringLiteral("129"));
    w->fillDetails->txtPrice->setText(QStringLiteral("193.9"));
    QTest::mouseClick(w->fillDetails->cmdReport, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return w->fillDetails.isNull(); }));
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();

    // The desk order is filled by the report: 129 shares, none left, at the reported price.
    EXPECT_TRUE(PumpUntil([&] { return FindOrder(maint, "DESK-1", desk) && desk.nCumExecQuantity == 129; }, 10000))
        << "the desk order: qty " << desk.nQuantity << ", leaves " << desk.nLvsQuantity << ", executed "
        << desk.nCumExecQuantity << ", status " << desk.nOrderStatus;
    EXPECT_EQ(desk.nQuantity, 129);
    EXPECT_EQ(desk.nLvsQuantity, 0);
    EXPECT_EQ(desk.nOrderStatus, 5) << "not filled";
    EXPECT_NEAR(desk.fAvgExecPrice, 193.9, 1e-9);
    // The trade stands in Zari's trade list on the desk order's record.
    QList<tvl::automation::structTVLTradeUpdate> trades;
    bool booked = false;
    PumpUntil([&] {
        trades.clear();
        maint.GetTradeList(trades);
        for (const auto& t : trades)
            booked = booked || (t.nOrderRecordId == desk.nOrderRecordId && t.nQuantity == 129);
        return booked;
    }, 10000);
    EXPECT_TRUE(booked) << "no trade of 129 on the desk order among " << trades.size() << " trades";
    tvltest::SaveScreenshot(w.get(), "notionix_desk_fill_reported");

    ASSERT_TRUE(live.StopZari());
}
