// Notionix from its own start-up against Zari and TvlTestServer started as programs: a desk order
// given as money is worked in limit orders that reach the server and fill, the fills move the money
// to Completed, and the report goes to the desk order as an order and a trade correction.
#include "addons/Notionix/ui/NotionixStart.h"

#include "addons/Notionix/ui/frmFillDetails.h"
#include "addons/Notionix/ui/frmSettings.h"
#include "addons/shared/ui/frmAbout.h"
#include "platform/automation/MaintProxies.h"
#include "platform/automation/OrderProxy.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/BoxAtZariExit.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

using namespace tvl::notionix;
using tvltest::PumpUntil;

namespace {

// The desk order the window reports to: one share at a price that never trades, resting on the
// server; its record id, or the workstation's refusal (negative).
int PlaceDeskOrder() {
    tvl::automation::TVLOrder order(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    if (!order.IsValid())
        return 0;
    order.Put("Acct", QStringLiteral("DEMO-MARGIN"));
    order.Put("Sym", QStringLiteral("XYZ"));
    order.Put("Side", QStringLiteral("B"));
    order.Put("Qty", 1);
    order.Put("PriceType", 5);
    order.Put("LmtPrice", 0.01);
    order.Put("Tif", QStringLiteral("D"));
    order.Put("Dest", QStringLiteral("NSDQ"));
    order.Put("ClOrdId", QStringLiteral("DESK-1"));
    int result = -1;
    order.SubmitOrder(result);
    order.Destroy(); // the desk's own, so that Zari holds only Notionix's below
    if (result < 0)
        return result;
    tvl::automation::TVLOrderMaint maint(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    int rid = 0;
    PumpUntil([&] {
        tvl::automation::structTVLOrderUpdate rec;
        if (maint.GetOrderInfo(QStringLiteral("DESK-1"), rec) == 0)
            rid = rec.nOrderRecordId;
        return rid > 0;
    }, 10000);
    return rid;
}

// Opens a menu of the bar with a click and clicks its item, as a trader would.
void ClickNtxMenu(QMainWindow& w, const QString& top, const QString& item) {
    QMenuBar* bar = w.menuBar();
    QAction* menu = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == top)
            menu = a;
    ASSERT_TRUE(menu && menu->menu()) << top.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
    ASSERT_TRUE(PumpUntil([&] { return menu->menu()->isVisible(); }));
    QAction* target = nullptr;
    for (QAction* a : menu->menu()->actions())
        if (a->text() == item)
            target = a;
    ASSERT_NE(target, nullptr) << item.toStdString();
    QTest::mouseClick(menu->menu(), Qt::LeftButton, {}, menu->menu()->actionGeometry(target).center());
}

int CountFrames(const std::vector<std::string>& lines, const std::string& needle) {
    int n = 0;
    for (const auto& l : lines)
        n += l.find(needle) != std::string::npos;
    return n;
}

} // namespace

TEST(NotionixLive, WorksTheMoneyInLimitOrdersAndReportsTheFill) {
    tvltest::LiveWorkstation live;
    std::string why;
    live.server.requestLog = (live.dir.path() / "requests.log").string();
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};
    live.dir.write("ntx.ini", "[Quantity]\nCalcMethod=1\n[ExecAcct]\nDefault=DEMO-MARGIN\n");
    live.dir.write("ntx_accounts.txt", "C1,0.01,1\r\n");
    live.dir.write("ntx_exec_accounts.txt", "DEMO-MARGIN\r\n");
    const int desk = PlaceDeskOrder();
    ASSERT_GT(desk, 0) << "the desk order did not reach the cache: " << desk;

    const std::string recId = "/RecID:" + std::to_string(desk);
    auto w = StartNotionix({"/Side:B", "/Symbol:XYZ", "/Amount:2500.0000", "/Acct:C1", recId.c_str()});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    EXPECT_EQ(w->windowTitle().toStdString(), "Notionix - BUY $2500 XYZ Acct=C1 Ord ID =" + std::to_string(desk));
    EXPECT_EQ(w->txtComm->text(), "0.01");
    EXPECT_EQ(w->cboAcct->currentText(), "DEMO-MARGIN");
    EXPECT_EQ(w->cboPrice->currentText(), "(Ask)");

    // The server's snapshot reaches the quote row through Zari's quote object and ticks Update Qty.
    ASSERT_EQ(w->lvQuotes->topLevelItemCount(), 1);
    QTreeWidgetItem* quote = w->lvQuotes->topLevelItem(0);
    EXPECT_EQ(quote->text(0), "XYZ");
    ASSERT_TRUE(PumpUntil([&] { return quote->text(1).toDouble() > 0; }, 20000)) << "no snapshot in the quote row";
    EXPECT_GT(quote->text(4).toDouble(), 0);                           // Bid
    EXPECT_GE(quote->text(5).toDouble(), quote->text(4).toDouble());   // Ask
    EXPECT_TRUE(w->chkQty->isChecked());
    // The trader types a limit above the market (10 to 200).
    w->cboPrice->lineEdit()->selectAll();
    QTest::keyClicks(w->cboPrice->lineEdit(), "250");
    EXPECT_EQ(w->txtQty->text(), "9");  // (2500 - 1) / 250 and 2500 / 250.01, no more than
    tvltest::SaveScreenshot(w.get(), "notionix_live_start");

    // Send until the money is used: each order fills at the market; then the limit follows the fills.
    for (int round = 0; round < 12 && !w->fillDetails; ++round) {
        if (w->txtQty->text().toInt() < 1)
            break;
        const int shares = w->Progress().Shares();
        QTest::mouseClick(w->cmdSend, Qt::LeftButton);
        ASSERT_EQ(answers.Count(), 0u) << answers.LastText();
        // Send stays off until the order ends; at the market it may have filled before the click returns.
        ASSERT_TRUE(PumpUntil([&] { return w->cmdSend->isEnabled() && w->Progress().Shares() > shares; }, 40000))
            << "order " << w->CurrentClOrdId().toStdString() << " did not fill; the server's orders:\n"
            << [&] { std::string t; for (const auto& l : live.ServerOrders()) t += l + "\n"; return t; }()
            << "quote row ask " << w->lvQuotes->topLevelItem(0)->text(5).toStdString() << ", limit "
            << w->cboPrice->currentText().toStdString();
        if (round == 0) {
            // The trader follows the market: a limit a little over both the fills and the ask now
            // (the feed walks on while the orders go, further on a loaded machine).
            const double ask = w->lvQuotes->topLevelItem(0)->text(5).toDouble();
            const double avg = w->Progress().AvgPrice();
            w->cboPrice->lineEdit()->selectAll();
            QTest::keyClicks(w->cboPrice->lineEdit(), QString::number(std::max(avg, ask) + 2.0, 'f', 2));
        }
    }
    EXPECT_TRUE(w->CurrentClOrdId().startsWith("NTX-DEMO-MARGIN-"));
    const auto orders = live.ServerOrders();
    EXPECT_GE(CountFrames(orders, "~56=NTX-DEMO-MARGIN-"), 2) << "no limit orders in the server's log";
    for (const auto& l : orders) {
        if (l.find("~56=NTX-") != std::string::npos) {
            EXPECT_NE(l.find("~64=5~"), std::string::npos) << "not a limit order: " << l;
        }
    }
    ASSERT_TRUE(PumpUntil([&] { return !w->fillDetails.isNull(); }, 15000)) << "no Fill Details at quantity 0";
    EXPECT_LT(w->Progress().Remaining(), 250.0);
    EXPECT_EQ(w->fillDetails->txtQty->text().toInt(), w->Progress().Shares());
    tvltest::SaveScreenshot(w.get(), "notionix_live_filled");
    tvltest::SaveScreenshot(w->fillDetails, "notionix_live_fill_details");

    // The trader reports to NYSE at a corrected cent price; the workstation sends the order and the
    // trade correction. In single precision 172.93 is 172.9299927, which went out as 172.92999.
    w->fillDetails->cboFillDest->setCurrentText("NYSE");
    w->fillDetails->txtPrice->setText("172.93");
    const std::string price = "~62=172.93~";
    QTest::mouseClick(w->fillDetails->cmdReport, Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return w->fillDetails.isNull(); }));
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    // The report reaches the server as an order correction (58) and a trade correction (56).
    auto requests = [&] {
        std::vector<std::string> lines;
        std::istringstream in(live.dir.read("requests.log"));
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    };
    EXPECT_TRUE(PumpUntil([&] { return CountFrames(requests(), "2=0056") >= 1; }, 8000));
    EXPECT_EQ(CountFrames(requests(), "2=0058"), 1);
    // Every order object of the orders and of the report's two calls was released.
    EXPECT_EQ(live.OrderObjectsKept(), 0);
    const std::string qty = "~60=" + std::to_string(w->Progress().Shares()) + "~";
    for (const auto& l : requests()) {
        if (l.find("2=0058") != std::string::npos) {
            EXPECT_NE(l.find(qty), std::string::npos) << l;
        }
        if (l.find("2=0056") != std::string::npos) {
            EXPECT_NE(l.find(qty), std::string::npos) << l;
            EXPECT_NE(l.find("~68=NYSE~"), std::string::npos) << l;
            EXPECT_NE(l.find(price), std::string::npos) << l;
            EXPECT_NE(l.find("~146=A~"), std::string::npos) << l;
        }
    }

    // The settings from the View menu, looked at.
    ASSERT_NO_FATAL_FAILURE(ClickNtxMenu(*w, "&View", "&Settings"));
    ASSERT_TRUE(PumpUntil([&] { return w->settings && w->settings->isVisible(); }));
    EXPECT_TRUE(w->settings->optNoMore->isChecked());
    EXPECT_EQ(w->settings->lvComm->topLevelItemCount(), 1);
    tvltest::SaveScreenshot(w->settings, "notionix_live_settings");
    w->settings->close();

    ASSERT_NO_FATAL_FAILURE(ClickNtxMenu(*w, "&Help", "&About"));
    ASSERT_TRUE(PumpUntil([&] { return w->about && w->about->isVisible(); }));
    EXPECT_EQ(w->about->windowTitle(), "About Notionix");
    tvltest::SaveScreenshot(w->about, "notionix_live_about");
    QTest::keyClick(w->about, Qt::Key_Escape);

    ASSERT_TRUE(live.StopZari());
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 8000)) << "Notionix outlived Zari";
}

// Zari's exit ends Notionix also while a refusal waits for the trader's OK: the box closes with
// the window.
TEST(NotionixLive, ZarisExitClosesABoxLeftOpen) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    live.dir.write("ntx.ini", "[ExecAcct]\nDefault=NO-SUCH-ACCT\n[Fees]\nSEC=41.80\n");
    live.dir.write("ntx_exec_accounts.txt", "NO-SUCH-ACCT\r\n");
    live.dir.write("ntx_accounts.txt", "C1,0.01,1\r\n");
    std::unique_ptr<frmMain> w;
    {
        MessageBoxAnswerer startAnswers{IDOK};
        w = StartNotionix({"/Side:B", "/Symbol:XYZ", "/Amount:2500.0000", "/Acct:C1"});
        ASSERT_EQ(startAnswers.Count(), 0u) << startAnswers.LastText();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->txtQty->setText(QStringLiteral("10"));
    w->cboPrice->setEditText(QStringLiteral("10.00"));
    tvltest::BoxAtZariExit box;
    box.Arm(live);
    QTest::mouseClick(w->cmdSend, Qt::LeftButton); // the workstation refuses the account: a box
    ASSERT_TRUE(box.seen) << "no refusal shown";
    ASSERT_TRUE(box.zariStopped) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(box.closedByAddon) << "the refusal stayed open after Zari ended";
    EXPECT_FALSE(w->isVisible());
}
