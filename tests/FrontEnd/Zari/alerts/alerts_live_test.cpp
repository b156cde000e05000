// The alerts as a trader meets them: Zari's own start-up against the test server program on
// 127.0.0.1, the alerts window opened from the main window's menu, an alert written in the add
// dialog on a symbol the server's feed moves, and its pop-up coming up with the live values; a
// saved scanner alert with a pop-up opens one pop-up per market alert of the server that meets it.
#include "FrontEnd/Zari/shell/windowhosts/AlertsHost.h"
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertPopups.h"
#include "FrontEnd/Zari/alerts/ui/AlertTriggeredDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogView.h"
#include "FrontEnd/Zari/alerts/ui/AlertsView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTableWidget>

#include <fstream>

namespace {

// Clicks a check box on its box (the widget may be wider than its box and label).
void ClickCheck(QWidget* parent, int id) {
    auto* box = FindCtrlAs<QAbstractButton>(parent, id);
    ASSERT_NE(box, nullptr) << id;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

using tvltest::PumpLive;

// Opens the window's menu with a click and clicks the command in it.
void ClickWindowCommand(QMainWindow* window, unsigned id) {
    QMenuBar* bar = window->menuBar();
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (menu == nullptr)
            continue;
        for (QAction* a : menu->actions()) {
            if (a->property("ctrlId").toUInt() != id)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            ASSERT_TRUE(PumpLive([&] { return menu->isVisible(); }, 3000));
            ASSERT_TRUE(a->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
    }
    FAIL() << "no command " << id;
}

struct AlertsLive : tvltest::LiveZariTest {
    AlertsLive() {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
    }
    // The logged quote requests that name the symbol.
    int QuoteRequestsFor(const std::string& sym) const {
        std::ifstream in(server.requestLog);
        const std::string head = std::to_string(static_cast<int>(MsgTypes::QuoteRqstMsg)) + " ";
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.rfind(head, 0) == 0 && line.find(sym) != std::string::npos;
        return n;
    }
};

TEST_F(AlertsLive, AnAlertWrittenInTheWindowFiresOnTheFeedAndShowsItsPopup) {
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32842));
    CAlertsFrame* alerts = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (alerts = tvltest::OpenFrameOf<CAlertsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alerts));
    // a second open brings the same window forward
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32842));
    PumpLive([] { return false; }, 200);
    EXPECT_EQ(global.CountOpenWindows(CAlertsFrame::kWindowKind), 1);

    // The add dialog: IBM, last at or above 1, with a pop-up, repeating.
    bool driven = false;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, poll);
            return;
        }
        driven = true;
        auto* symbol = FindCtrlAs<QComboBox>(dlg, 1635);
        symbol->lineEdit()->setFocus();
        QTest::keyClicks(symbol->lineEdit(), "IBM");
        QTest::keyClicks(FindCtrl(dlg, 1023), "live test");
        auto* op = FindCtrlAs<QComboBox>(dlg, 1015);
        op->setFocus();
        QTest::keyClick(op, Qt::Key_Home);  // ">="
        auto* value = FindCtrlAs<QComboBox>(dlg, 1016);
        value->lineEdit()->setFocus();
        QTest::keyClicks(value->lineEdit(), "1");
        ClickCheck(dlg, 1063);  // pop-up
        ClickCheck(dlg, 2165);  // not once
        tvltest::SaveScreenshot(dlg, "live_add_alert_dialog");
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 1), Qt::LeftButton);     // Add
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 2), Qt::LeftButton);     // Close
    };
    QTimer::singleShot(0, poll);
    ClickWindowCommand(alerts, CAlertsFrame::ID_ADD);
    ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 20000));

    // filed with the cache, saved, and listed
    ASSERT_EQ(cache->AllAlerts().size(), 1u);
    std::shared_ptr<CAlert> alert = cache->AllAlerts()[0];
    EXPECT_EQ(alert->Symbol, "IBM");
    EXPECT_EQ(alert->Message, "live test");
    EXPECT_FALSE(alert->TriggerOnce);
    ASSERT_EQ(alerts->List()->rowCount(), 1);
    EXPECT_EQ(alerts->List()->item(0, 1)->text(), "IBM");
    EXPECT_EQ(alerts->List()->item(0, 2)->text().toStdString(), alert->ConditionText);
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::cache::ReadTextLines((dir.path() / "$TvlAlerts.dat").string(), lines));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], alert->Encode());

    // the cache asked the quote server for the alert's symbol
    ASSERT_TRUE(PumpLive([&] { return QuoteRequestsFor("IBM") > 0; }, 10000)) << "no quote request for IBM";

    // The feed moves IBM: the alert fires and its one pop-up shows the live last price.
    tvl::alerts::CAlertPopups* popups = tvl::alerts::ProgramPopups();
    ASSERT_NE(popups, nullptr);
    ASSERT_TRUE(PumpLive([&] { return popups->FindPopup(*alert) != nullptr; }, 20000)) << "the alert did not fire";
    CAlertTriggeredDlg* popup = popups->FindPopup(*alert);
    ASSERT_TRUE(PumpLive([&] { return popup->Rows().Rows[0].History.size() >= 2; }, 20000));
    EXPECT_EQ(popups->OpenPopups(), 1);  // the same pop-up took the second trigger
    EXPECT_EQ(popup->windowTitle(), "IBM - live test");
    const std::string shown = FindCtrlAs<QLabel>(popup, 1097)->text().toStdString();
    EXPECT_FALSE(shown.empty());
    EXPECT_GT(std::stod(shown), 1.0);
    EXPECT_EQ(FindCtrlAs<QLabel>(popup, 1094)->text(), "Last");
    ASSERT_FALSE(cache->m_lstTriggers.empty());
    EXPECT_EQ(cache->m_lstTriggers[0].rfind(std::to_string(alert->AlertId) + ",", 0), 0u);
    EXPECT_NE(cache->m_lstTriggers[0].find(",IBM, live test, L "), std::string::npos);
    ASSERT_TRUE(PumpLive([&] { return alerts->Log()->Rows()->rowCount() >= 2; }, 5000));
    tvltest::SaveScreenshot(popup, "live_alert_popup");
    tvltest::SaveScreenshot(alerts, "live_alerts_window");

    // The trader switches it off from the pop-up: no more triggers.
    ClickCheck(popup, 1002);
    ClickCheck(popup, 1001);
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(popup, 1), Qt::LeftButton);
    EXPECT_FALSE(alert->Active);
    const std::size_t fired = cache->m_lstTriggers.size();
    PumpLive([] { return false; }, 1000);
    EXPECT_EQ(cache->m_lstTriggers.size(), fired);
    EXPECT_EQ(popups->FindPopup(*alert), nullptr);
    alerts->close();
}


// A repeating scanner alert on the symbol's new highs, with a pop-up, as the alerts window saves it.
struct ScannerAlertsLive : AlertsLive {
    ScannerAlertsLive() {
        dir.write("$TvlAlerts.dat", tvl::cache::EncodeTextLines({
                                        "* res2991",
                                        "~20261221,101200",
                                        "1=9~2=1~3=MSFT~4=new high~6=0~7=4~8=0~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=1~"
                                        "16=0~17=0~18=1~19=0~22=0~",
                                    }));
    }
};

TEST_F(ScannerAlertsLive, TheServersMarketAlertOpensAScannerPopupEachTime) {
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    auto scannerPopups = [] {
        std::vector<CScannerTriggeredDlg*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CScannerTriggeredDlg*>(w); d && d->isVisible())
                out.push_back(d);
        return out;
    };
    // The market alerts come to the windows that registered for them: a Level 1 window on the
    // alert's symbol does.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    QMainWindow* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMainWindow*>(w); m && m != frame && m->isVisible() && FindCtrl(m, 1008))
                l1 = m;
        return l1 != nullptr;
    })) << "the Level 1 window did not open";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return !scannerPopups().empty(); }, 20000)) << "no scanner pop-up";
    CScannerTriggeredDlg* first = scannerPopups().front();
    EXPECT_NE(first->windowTitle().toStdString().find("MSFT"), std::string::npos) << first->windowTitle().toStdString();
    EXPECT_FALSE(FindCtrlAs<QLabel>(first, 1097)->text().isEmpty()) << "the alert's price is not shown";
    tvltest::SaveScreenshot(first, "live_scanner_popup");
    // A later alert opens a pop-up of its own.
    ASSERT_TRUE(PumpLive([&] { return scannerPopups().size() >= 2; }, 20000)) << "the second alert opened none";
    EXPECT_GE(cache->m_lstTriggers.size(), 2u);
    for (CScannerTriggeredDlg* d : scannerPopups())
        d->close();
}

} // namespace
