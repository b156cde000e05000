// The alerts as a trader meets them: Zari's own start-up against the test server program on
// 127.0.0.1, the alerts window opened from the main window's menu, an alert written in the add
// dialog on a symbol the server's feed moves, and its pop-up coming up with the live values; a
// saved scanner alert with a pop-up opens one pop-up per market alert of the server that meets it.
#include "FrontEnd/Zari/shell/windowhosts/AlertsHost.h"
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertPopups.h"
#include "FrontEnd/Zari/alerts/ui/AlertTriggeredDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogView.h"
#include "FrontEnd/Zari/alerts/ui/AlertsView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTableWidget>

#include <algorithm>
#include <fstream>
#include <iterator>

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

    // The add dialog: the server's scanner names come into the symbol list in brackets. First IBM,
    // bid at or above 1, with a pop-up, repeating, no log window; then a scanner alert on the first
    // listed scanner's new highs.
    bool driven = false;
    std::string scannerName;
    std::function<void()> poll = [&] {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, poll);
            return;
        }
        driven = true;
        auto* symbol = FindCtrlAs<QComboBox>(dlg, 1635);
        if (!PumpLive([&] { return symbol->count() > 0 && symbol->itemText(0).startsWith('['); }, 10000)) {
            std::ifstream in(server.requestLog);
            std::string all, line;
            while (std::getline(in, line))
                if (line.rfind("105", 0) == 0)
                    all += line + "\n";
            ADD_FAILURE() << "no scanner names from the server; requests: " << all;
            QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 2), Qt::LeftButton);
            return;
        }
        scannerName = symbol->itemText(0).mid(1, symbol->itemText(0).size() - 2).toStdString();
        symbol->lineEdit()->setFocus();
        QTest::keyClicks(symbol->lineEdit(), "IBM");
        QTest::keyClicks(FindCtrl(dlg, 1023), "live test");
        auto* field = FindCtrlAs<QComboBox>(dlg, 1079);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Down);  // "Bid"
        auto* op = FindCtrlAs<QComboBox>(dlg, 1015);
        op->setFocus();
        QTest::keyClick(op, Qt::Key_Home);  // ">="
        auto* value = FindCtrlAs<QComboBox>(dlg, 1016);
        value->lineEdit()->setFocus();
        QTest::keyClicks(value->lineEdit(), "1");
        ClickCheck(dlg, 1063);  // pop-up
        ClickCheck(dlg, 2165);  // not once
        ClickCheck(dlg, 1032);  // no log window
        tvltest::SaveScreenshot(dlg, "live_add_alert_dialog");
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 1), Qt::LeftButton);  // Add
        // the scanner alert: the listed name as typed, event "New High"
        symbol->lineEdit()->setFocus();
        QTest::keyClicks(symbol->lineEdit(), QString::fromStdString("[" + scannerName + "]"));
        op->setFocus();
        QTest::keyClick(op, Qt::Key_End);  // "Event"
        value->setFocus();
        QTest::keyClick(value, Qt::Key_Down);  // the first event of the list, "New High"
        EXPECT_EQ(value->currentText().toStdString(), tvl::alerts::AlertText(2643));
        ClickCheck(dlg, 1032);
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 1), Qt::LeftButton);  // Add
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 2), Qt::LeftButton);  // Close
    };
    QTimer::singleShot(0, poll);
    ClickWindowCommand(alerts, CAlertsFrame::ID_ADD);
    ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 30000));

    // filed with the cache, saved, and listed
    ASSERT_EQ(cache->AllAlerts().size(), 2u);
    std::shared_ptr<CAlert> alert = cache->FindAlertById(1);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Symbol, "IBM");
    EXPECT_EQ(alert->Message, "live test");
    EXPECT_EQ(alert->PriceField1, 1);
    EXPECT_FALSE(alert->TriggerOnce);
    EXPECT_FALSE(alert->OpenLog);
    std::shared_ptr<CAlert> scanner = cache->FindAlertById(2);
    ASSERT_NE(scanner, nullptr);
    EXPECT_TRUE(scanner->ScannerAlert);
    EXPECT_EQ(scanner->Symbol, scannerName) << "the scanner alert names a listed scanner";
    EXPECT_EQ(scanner->Operator1, 4);
    ASSERT_EQ(alerts->List()->rowCount(), 2);
    const int ibmRow = alerts->List()->FindRowById(1);
    ASSERT_GE(ibmRow, 0);
    EXPECT_EQ(alerts->List()->item(ibmRow, 1)->text(), "IBM");
    EXPECT_EQ(alerts->List()->item(ibmRow, 2)->text().toStdString(), alert->ConditionText);
    EXPECT_EQ(alerts->List()->item(alerts->List()->FindRowById(2), 1)->text().toStdString(), "[" + scannerName + "]");
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::cache::ReadTextLines((dir.path() / "$TvlAlerts.dat").string(), lines));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], alert->Encode());

    // the cache asked the quote server for the alert's symbol
    ASSERT_TRUE(PumpLive([&] { return QuoteRequestsFor("IBM") > 0; }, 10000)) << "no quote request for IBM";

    // The feed moves IBM: the alert fires, its one pop-up shows the live bid, its rows enter the pane.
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
    // The scanner alert's triggers may come first: IBM's are found by its alert's id.
    const auto ibmTrigger = std::find_if(cache->m_lstTriggers.begin(), cache->m_lstTriggers.end(), [&](const std::string& t) {
        return t.rfind(std::to_string(alert->AlertId) + ",", 0) == 0;
    });
    ASSERT_NE(ibmTrigger, cache->m_lstTriggers.end()) << "no trigger of the IBM alert";
    EXPECT_NE(ibmTrigger->find(",IBM, live test, B "), std::string::npos) << *ibmTrigger;
    CAlertLogRows* pane = alerts->Log()->Rows();
    // The scanner alert fires on the feed too, so its lines may stand among IBM's: IBM's newest is looked up.
    auto ibmLines = [&] {
        int n = 0;
        for (int i = 0; i < pane->rowCount(); ++i)
            n += pane->Row(i).Symbol == "IBM" ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(PumpLive([&] { return ibmLines() >= 2; }, 5000));
    int ibm = 0;
    while (pane->Row(ibm).Symbol != "IBM")
        ++ibm;
    EXPECT_EQ(pane->Row(ibm).Message, "live test");
    EXPECT_EQ(pane->Row(ibm).Values.rfind("B ", 0), 0u) << pane->Row(ibm).Values;
    EXPECT_EQ(pane->Row(ibm).Time.size(), 8u);
    tvltest::SaveScreenshot(popup, "live_alert_popup");
    tvltest::SaveScreenshot(alerts, "live_alerts_window");

    // The trader edits the alert and asks for its log window: it opens with the alert's lines, and
    // the next firings go to it instead of the pane.
    bool edited = false;
    std::function<void()> edit = [&] {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, edit);
            return;
        }
        edited = true;
        ClickCheck(dlg, 1032);
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 1), Qt::LeftButton);  // OK
    };
    alerts->List()->selectRow(alerts->List()->FindRowById(1));
    alerts->List()->setFocus();
    QTimer::singleShot(0, edit);
    QTest::keyClick(alerts->List(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return edited && !QApplication::activeModalWidget(); }, 20000));
    CAlertLogDlg* logDlg = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (logDlg = alerts->FindLogDialog(1)) != nullptr; }, 5000)) << "no log window";
    ASSERT_TRUE(PumpLive([&] { return logDlg->Rows()->rowCount() >= 2; }, 5000));
    EXPECT_EQ(logDlg->Rows()->Row(0).Symbol, "IBM");
    EXPECT_EQ(logDlg->windowTitle(), "live test [IBM]");
    // The scanner alert has no log window and keeps writing into the pane: only the edited alert's
    // own lines stop there.
    auto paneLinesOfAlert = [&] {
        int n = 0;
        for (int i = 0; i < pane->rowCount(); ++i)
            n += pane->Row(i).Message == "live test" ? 1 : 0;
        return n;
    };
    const int inPane = paneLinesOfAlert(), inDialog = logDlg->Rows()->rowCount();
    ASSERT_TRUE(PumpLive([&] { return logDlg->Rows()->rowCount() > inDialog; }, 20000)) << "no live row in the dialog";
    EXPECT_EQ(paneLinesOfAlert(), inPane);
    tvltest::SaveScreenshot(logDlg, "live_alert_log_dialog");

    // The trader switches it off from the pop-up: no more triggers.
    popup = popups->FindPopup(*alert);
    ASSERT_NE(popup, nullptr);
    ClickCheck(popup, 1002);
    ClickCheck(popup, 1001);
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(popup, 1), Qt::LeftButton);
    EXPECT_FALSE(alert->Active);
    PumpLive([] { return false; }, 300);
    const std::size_t fired = std::count_if(cache->m_lstTriggers.begin(), cache->m_lstTriggers.end(),
                                            [](const std::string& l) { return l.rfind("1,", 0) == 0; });
    PumpLive([] { return false; }, 1000);
    EXPECT_EQ(std::count_if(cache->m_lstTriggers.begin(), cache->m_lstTriggers.end(),
                            [](const std::string& l) { return l.rfind("1,", 0) == 0; }),
              static_cast<std::ptrdiff_t>(fired));
    EXPECT_EQ(popups->FindPopup(*alert), nullptr);

    // Closing saves the window into the window settings file, its log window numbered 1.
    const std::string settings = global.Windows().Layouts().m_strSettingsFile;
    alerts->close();
    EXPECT_EQ(GetPrivateProfileString("Alerts-0", "LogDlgs", "", settings.c_str()), "1") << settings;
    EXPECT_EQ(GetPrivateProfileString("AlertLog-1", "AlertID", "", settings.c_str()), "1");
    EXPECT_EQ(GetPrivateProfileString("Alerts-0", "LogDlgs", "", ".\\$TvlDef.ini"), "");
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


// Two saved alerts, one whose message holds a comma, as the alerts window saves them. Their levels
// lie far above the feed's prices, so that no live quote fires one while a test looks at them.
struct ExportAlertsLive : AlertsLive {
    ExportAlertsLive() {
        dir.write("$TvlAlerts.dat", tvl::cache::EncodeTextLines({
                                        "* res2991",
                                        "~20261221,101200",
                                        "1=1~2=1~3=IBM~4=above 100000~6=0~7=0~8=100000~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=1~"
                                        "16=0~17=1~18=0~19=0~22=1~",
                                        "1=2~2=1~3=MSFT~4=above 200000, sell~6=0~7=0~8=200000~9=-1~10=-1~11=0~12=0~13=0~14=-1~"
                                        "15=1~16=0~17=1~18=0~19=0~22=1~",
                                    }));
    }
};

// The exchange file has no quoting, so an alert whose message holds a comma cannot go into it: the
// export writes the others and says how many it left out, instead of a file that looks whole and
// loses the alert when it is imported again.
TEST_F(ExportAlertsLive, AnExportThatLeavesAnAlertOutSaysSo) {
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32842));
    CAlertsFrame* alerts = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (alerts = tvltest::OpenFrameOf<CAlertsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alerts));
    ASSERT_EQ(alerts->List()->rowCount(), 2);
    const std::string out = (dir.path() / "exported.csv").string();
    bool chosen = false;
    tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr) << "no file dialog came up";
        chosen = tvltest::ChooseFile(*dialog, out);
    });
    answers.Clear();
    ClickWindowCommand(alerts, CAlertsFrame::ID_EXPORT);
    ASSERT_TRUE(PumpLive([&] { return chosen && !QApplication::activeModalWidget(); }, 20000));
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "1,1,IBM,above 100000,0,0,100000,-1,-1,0,0,0,-1,1,0,0,,0\n");
    EXPECT_EQ(answers.LastText(), "Alerts left out of the export, as their symbol, message or sound file holds a comma: 1");
    tvltest::SaveScreenshot(alerts, "live_alerts_export");
}

// An import runs the file dialog and then replaces the alerts with the file's: a file with no alert
// in the export form keeps the alerts and says that nothing was imported; the exported file brings
// back the alert it holds.
TEST_F(ExportAlertsLive, AnImportOfAFileWithoutAlertsKeepsThemAndSaysSo) {
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32842));
    CAlertsFrame* alerts = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (alerts = tvltest::OpenFrameOf<CAlertsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alerts));
    auto import = [&](const std::string& path) {
        bool chosen = false;
        tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr) << "no file dialog came up";
            chosen = tvltest::ChooseFile(*dialog, path);
        });
        answers.Clear();
        ClickWindowCommand(alerts, CAlertsFrame::ID_IMPORT);
        ASSERT_TRUE(PumpLive([&] { return chosen && !QApplication::activeModalWidget(); }, 20000));
    };
    const std::string empty = dir.write("empty.csv", "").string();
    import(empty);
    EXPECT_EQ(answers.LastText(), "Nothing was imported from " + empty +
                                      ": the file cannot be read or holds no alert in the export form. The alerts are kept.");
    EXPECT_EQ(alerts->List()->rowCount(), 2);
    EXPECT_EQ(global.ClientCache()->AllAlerts().size(), 2u);

    const std::string one = dir.write("one.csv", "1,1,IBM,above 100000,0,0,100000,-1,-1,0,0,0,-1,1,0,0,x.wav,0\n").string();
    import(one);
    EXPECT_TRUE(answers.Boxes().empty()) << answers.LastText();
    ASSERT_EQ(alerts->List()->rowCount(), 1);
    EXPECT_EQ(alerts->List()->item(0, 1)->text(), "IBM");
    tvltest::SaveScreenshot(alerts, "live_alerts_import");
}

} // namespace
