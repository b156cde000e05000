// Fills and desk orders as the trader hears of them, in Zari's own session against the test server
// program on 127.0.0.1: with the trade popup chosen in the settings a fill's report pops up with the
// information icon and the bought side's colour, OK closes it, and with the popup off a fill shows
// none; an order the venue refuses after accepting it pops up the reject report, and the next such
// refusal joins that report instead of opening another; a desk station's order to its desk venue pops up the desk notice, one to a street venue none.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QTreeWidget>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

tvl::dialogs::CExeReportDlg* Report()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

struct TradeNoticesLive : tvltest::LiveZariTest {
    TradeNoticesLive() { needsCache = true; }

    // A buy of the margin account limited well above the market (it fills at once), entered from
    // the main window.
    std::string Buy(const std::string& sym, int qty)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-MARGIN";
        o.Sym = sym;
        o.Side = 'B';
        o.Qty = qty;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 500.0;
        o.Tif = 'D';
        return global.SendOrder(o, frame, nullptr, 0);
    }

    // A buy limited at 10.00 of the margin account.
    std::string LimitBuy(const std::string& sym)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-MARGIN";
        o.Sym = sym;
        o.Side = 'B';
        o.Qty = 100;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 10.0;
        o.Tif = 'D';
        return global.SendOrder(o, frame, nullptr, 0);
    }

    // The cached equity orders in that status.
    int OrdersInStatus(int status) const
    {
        int n = 0;
        for (const auto& [key, o] : global.ClientCache()->m_mapOrdersE)
            n += o && o->Status == status;
        return n;
    }

    // The cached trades of the equity class.
    std::size_t Trades() const { return global.ClientCache()->m_mapTradesE.size(); }

    // The trade popup switched in the settings sheet as the trader does it: its Notifications
    // page, the popup box clicked to the wanted state, OK.
    void SetTradePopup(bool on)
    {
        bool driven = false;
        tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
            QTreeWidget* tree = sheet.Tree();
            QTreeWidgetItem* node = nullptr;
            for (int i = 0; i < tree->topLevelItemCount() && !node; ++i)
                if (tree->topLevelItem(i)->text(0) == "Notifications")
                    node = tree->topLevelItem(i);
            ASSERT_NE(node, nullptr) << "no Notifications page";
            tree->scrollToItem(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            auto* box = FindCtrlAs<QCheckBox>(sheet.GetActivePage(), 1066);
            ASSERT_NE(box, nullptr) << "no trade popup box on the active page";
            if (box->isChecked() != on)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            ASSERT_EQ(box->isChecked(), on);
            driven = true;
            QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
        });
        ASSERT_TRUE(driven);
    }
};

// A desk station: its destination list holds the desk's venue, and the desk notice is chosen.
struct DeskNoticesLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndesk=desk-pw\n"
                                                              "[User.desk]\nAccounts=DESK-1\nDesk=1\n")
                                           .string()};
        password = "desk-pw";
        extraArgs = {"/Pid:desk"};
        WritePrivateProfileString("General", "DeskBox", "1", ".\\$TvlLast.ini");
        LiveZariTest::SetUp();
    }

    // A buy of 100 MSFT at 1.00 that rests at the venue.
    std::string RestingBuy(const std::string& dest)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DESK-1";
        o.Sym = "MSFT";
        o.Side = 'B';
        o.Qty = 100;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 1.0;
        o.Tif = 'D';
        o.Dest = dest;
        return global.SendOrder(o, frame, nullptr, 0);
    }

    // The cached equity orders.
    std::size_t Orders() const { return global.ClientCache()->m_mapOrdersE.size(); }
};

} // namespace

TEST_F(DeskNoticesLive, AnOrderToTheDeskVenuePopsUpTheDeskNoticeAndAStreetOrderNone)
{
    answers.SetDefault(IDYES);
    ASSERT_NE(global.m_StationCfg.Features[4] & 0x1u, 0u) << "the station may not use the desk";
    // A street venue first: its order rests and nothing pops up.
    ASSERT_FALSE(RestingBuy("BLUE").empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return Orders() == 1; })) << "the street order did not come back";
    QTest::qWait(200);
    EXPECT_EQ(Report(), nullptr) << "a street order showed the desk notice";

    ASSERT_FALSE(RestingBuy("HARBOR").empty()) << answers.LastText();
    tvl::dialogs::CExeReportDlg* report = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (report = Report()) != nullptr; })) << "no desk notice";
    EXPECT_TRUE(report->windowTitle().startsWith(QString::fromStdString(LoadResString(7433))))
        << report->windowTitle().toStdString();
    EXPECT_EQ(FindCtrlAs<QLabel>(report, 1137)->text().toStdString(), LoadResString(7432));
    tvltest::SaveScreenshot(report, "notices_live_desk_popup");
    QTest::mouseClick(FindCtrlAs<QPushButton>(report, IDOK), Qt::LeftButton);
    EXPECT_TRUE(tvltest::PumpLive([&] { return Report() == nullptr; }, 3000));
}

TEST_F(TradeNoticesLive, AFillPopsUpItsReportByTheTradePopupSetting)
{
    answers.SetDefault(IDYES);
    SetTradePopup(true);
    ASSERT_FALSE(Buy("IBM", 100).empty()) << answers.LastText();
    tvl::dialogs::CExeReportDlg* report = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (report = Report()) != nullptr; })) << "no trade popup";
    EXPECT_TRUE(report->windowTitle().startsWith(QString::fromStdString(LoadResString(3384))))
        << report->windowTitle().toStdString();
    EXPECT_EQ(FindCtrlAs<QLabel>(report, 1137)->text().toStdString(), LoadResString(3383));
    auto* message = FindCtrlAs<QLabel>(report, 1076);
    EXPECT_TRUE(message->text().startsWith("Bought 100 IBM @ ")) << message->text().toStdString();
    // A new trade shows its side: a buy's colour.
    EXPECT_EQ(report->TextColour(), QColor(88, 184, 254));
    bool drawnInSideColour = false;
    const QImage text = message->grab().toImage();
    for (int y = 0; y < text.height() && !drawnInSideColour; ++y)
        for (int x = 0; x < text.width() && !drawnInSideColour; ++x)
            drawnInSideColour = text.pixelColor(x, y) == QColor(88, 184, 254);
    EXPECT_TRUE(drawnInSideColour) << "the fill's text is not drawn in the buy colour";
    // The information icon, not the warning one of the rejects.
    const QLabel* icon = FindCtrlAs<QLabel>(report, 1088);
    const int size = report->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, report);
    const QImage info =
        report->style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, report).pixmap(size, size).toImage();
    EXPECT_EQ(icon->pixmap().toImage(), info);
    tvltest::SaveScreenshot(report, "notices_live_trade_popup");
    QTest::mouseClick(FindCtrlAs<QPushButton>(report, IDOK), Qt::LeftButton);
    EXPECT_TRUE(tvltest::PumpLive([&] { return Report() == nullptr; }, 3000));

    // With the popup switched off the next fill reaches the cache and shows nothing.
    SetTradePopup(false);
    const std::size_t before = Trades();
    ASSERT_FALSE(Buy("IBM", 200).empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return Trades() > before; })) << "the second fill did not arrive";
    QTest::qWait(200);
    EXPECT_EQ(Report(), nullptr) << "a fill showed the trade popup with the popup switched off";
}

TEST_F(TradeNoticesLive, AVenuesRefusalOfAnAcceptedOrderShowsTheRejectReportOnce)
{
    answers.SetDefault(IDYES);
    constexpr int kRejected = 12;
    ASSERT_FALSE(LimitBuy("VREJ").empty()) << answers.LastText();
    tvl::dialogs::CExeReportDlg* report = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (report = Report()) != nullptr; })) << "no reject report";
    EXPECT_EQ(OrdersInStatus(kRejected), 1);
    EXPECT_TRUE(report->windowTitle().startsWith(QString::fromStdString(LoadResString(3373))))
        << report->windowTitle().toStdString();
    EXPECT_EQ(FindCtrlAs<QLabel>(report, 1137)->text().toStdString(), LoadResString(3381));
    EXPECT_EQ(FindCtrlAs<QLabel>(report, 1076)->text(), "Refused by the venue: market closed for the symbol.");
    // The olive background of a reject, as drawn.
    const QImage shot = report->grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, shot.height() / 2), QColor(96, 96, 0));
    tvltest::SaveScreenshot(report, "notices_live_venue_reject");

    // A second refusal joins the open report.
    ASSERT_FALSE(LimitBuy("VREJ").empty()) << answers.LastText();
    ASSERT_TRUE(tvltest::PumpLive([&] { return OrdersInStatus(kRejected) == 2; })) << "the second refusal did not come";
    QTest::qWait(200);
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += qobject_cast<tvl::dialogs::CExeReportDlg*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(shown, 1) << "the second refusal opened a report of its own";
    QTest::mouseClick(FindCtrlAs<QPushButton>(report, IDOK), Qt::LeftButton);
}
