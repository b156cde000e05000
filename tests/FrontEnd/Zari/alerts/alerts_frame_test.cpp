// The alerts window over a cache with a scripted shell: the list built once per alert, its armed
// box, the log pane and the log dialogs (where rows go, grey rows, saving renumbered and restoring),
// the settings dialog's scheme, colour and columns, and the scanner names for the add dialog.
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogView.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/alerts/ui/AlertsSettingsDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tvl::alerts;

namespace {

// The alert starts active, and its message is "note " plus the id, so alert 1 on S1 matches the
// "S1, note 1" lines that the log test seeds. The openLog flag marks the alerts that are to have a
// log dialog.
std::shared_ptr<CAlert> FrameAlert(int id, const std::string& sym, bool openLog = false) {
    auto a = std::make_shared<CAlert>();
    a->AlertId = id;
    a->Active = true;
    a->Symbol = sym;
    a->Message = "note " + std::to_string(id);
    a->Value1 = 10;
    a->OpenLog = openLog;
    return a;
}

// Each test gets its own work directory, cache and settings file. The members are built in this
// order and destroyed in reverse: ini needs dir, and the cache is built on host, so neither may
// move above what it uses.
struct AlertsFrameFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    std::string ini = (dir.path() / "win.ini").string();
    std::vector<std::string> sent;  // "type object" of each request to the quote servers

    // A second call on the same fixture stands for a restart of the window: the new frame gets the
    // same cache and the same settings file, so it finds what the earlier frame saved.
    CAlertsFrame* Open() {
        CAlertsFrame::Services s;
        s.SettingsFile = ini;
        // The request is noted down instead of sent, so no server is needed. The entry joins type
        // and object with a space, as in "105 -SCANNER-".
        s.SendToQuoteServer = [this](CBaseMsg& m) { sent.push_back(std::to_string(m.MsgType) + " " + m.Object); };
        auto* frame = new CAlertsFrame(cache, s);
        frame->show();
        frame->StartUp();
        return frame;
    }
    // The default is empty, so a key that is missing and a key with no value both read as "".
    std::string Key(const std::string& section, const char* key) {
        return GetPrivateProfileString(section.c_str(), key, "", ini.c_str());
    }
};

using AlertsWindow = AlertsFrameFixture;

TEST_F(AlertsWindow, ListsASpreadAlertOnceAndTheArmedBoxWritesNothing) {
    // The ids and symbols are filed out of order on purpose. AAA comes third yet must stand in row
    // 0, and the highest id, 9, is neither the first nor the last one filed.
    for (auto [id, sym] : {std::pair{3, "ABC"}, std::pair{9, "DEF"}, std::pair{4, "AAA"}})
        cache.AlertCommand('A', FrameAlert(id, sym), false);
    auto spread = FrameAlert(5, "SPR");
    spread->SpreadAlert = true;
    spread->SpreadLeg1 = "IBM";
    spread->SpreadLeg2 = "MSFT";
    cache.AlertCommand('A', spread, false);
    // This makes sure that the cache filed the spread under its second leg too; otherwise the row
    // count below would prove nothing about duplicates.
    ASSERT_NE(cache.m_mapPriceAlerts.Find("MSFT"), nullptr);
    CAlertsFrame* frame = Open();
    CAlertsView* list = frame->List();
    EXPECT_EQ(list->rowCount(), 4) << "the spread alert filed under both legs is one row";
    // The next id is one above the highest in use: the ids 3, 9, 4 and 5 give 10, not the 6 that
    // would follow the last one filed.
    EXPECT_EQ(frame->NextAlertId(), 10);
    EXPECT_EQ(list->item(0, 1)->text(), "AAA");
    EXPECT_EQ(sent, (std::vector<std::string>{"105 -SCANNER-"})) << "the window asks for the scanner names";

    const std::string before = dir.read("$TvlAlerts.dat");
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list widget itself.
    const QPoint box = list->visualItemRect(list->item(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_FALSE(cache.FindAlertById(4)->Active);
    tvltest::SaveScreenshot(frame, "alerts_window_disarmed");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(cache.FindAlertById(4)->Active);
    EXPECT_EQ(dir.read("$TvlAlerts.dat"), before) << "two clicks on the armed box write nothing";
    frame->close();
}

TEST_F(AlertsWindow, LogDialogsTakeTheirAlertsRowsAndSaveRenumbered) {
    for (int id : {1, 2, 3})
        cache.AlertCommand('A', FrameAlert(id, "S" + std::to_string(id), true), false);
    // A line holds the alert id, the time as year to second, the symbol, the message and the
    // values. Alert 1 has two lines, alert 2 has one and alert 3 none. They are set before the
    // window opens so that its load finds them.
    cache.m_lstTriggers = {"1,20261228093000,S1, note 1, L 10, C 1", "2,20261228093100,S2, note 2, L 11, C 2",
                           "1,20261228093200,S1, note 1, L 12, C 3"};
    CAlertsFrame* frame = Open();
    std::vector<CAlertLogDlg*> dlgs;
    for (int id : {1, 2, 3})
        dlgs.push_back(frame->OpenLogDialog(cache.FindAlertById(id).get(), 0, true));
    // The logs load while events are pumped, so the row counts mean something only once both the
    // dialog and the pane have finished.
    ASSERT_TRUE(tvltest::PumpUntil([&] { return !dlgs[0]->Loading() && !frame->Log()->Loading(); }, 3000));
    EXPECT_EQ(dlgs[0]->Rows()->rowCount(), 2) << "a dialog loads only its alert's lines";
    EXPECT_EQ(dlgs[0]->Rows()->Row(0).Values, "L 12, C 3") << "newest first";
    EXPECT_EQ(dlgs[0]->windowTitle(), "note 1 [S1]");

    // a live firing of an alert with a dialog goes to the dialog, not the pane
    CAlert& third = *cache.FindAlertById(3);
    // The firing is made by hand: the time and values are set on the cache's own alert before it
    // is passed to the frame. Alert 3 had no lines, so its dialog goes from 0 rows to 1.
    third.TriggerTime = "20261228100000";
    third.TriggerValues = "L 9, C -1";
    const int paneRows = frame->Log()->Rows()->rowCount();
    frame->OnPriceAlert(&third);
    EXPECT_EQ(dlgs[2]->Rows()->rowCount(), 1);
    EXPECT_EQ(frame->Log()->Rows()->rowCount(), paneRows);
    // a one-shot alert that fired shows off, its rows grey
    third.TriggerOnce = true;
    third.Active = false;
    frame->OnPriceAlert(&third);
    EXPECT_EQ(dlgs[2]->Rows()->data(dlgs[2]->Rows()->index(0, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(45, 45, 45));
    EXPECT_EQ(dlgs[2]->Rows()->data(dlgs[2]->Rows()->index(0, 0), Qt::ForegroundRole).value<QColor>(),
              QColor(128, 128, 128));
    tvltest::SaveScreenshot(dlgs[2], "alert_log_dialog_inactive");

    // Enter and Esc leave a dialog open
    QTest::keyClick(dlgs[1], Qt::Key_Escape);
    QTest::keyClick(dlgs[1], Qt::Key_Return);
    EXPECT_TRUE(dlgs[1]->isVisible());

    // The dialogs were opened in the order 1, 2, 3, so section n holds alert n at this first save.
    frame->SaveWindowSettings();
    EXPECT_EQ(Key("Alerts-0", "LogDlgs"), "3");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Key(LogDialogSection(n), "AlertID"), std::to_string(n));
    // Closing the middle dialog is what shows the renumbering: AlertLog-2 held alert 2 and must
    // hold alert 3 after the next save.
    dlgs[1]->close();  // the close box
    // The closed dialog leaves the frame's list while events run, so the save has to wait for
    // that. The pointer dlgs[1] is not used again.
    ASSERT_TRUE(tvltest::PumpUntil([&] { return frame->LogDialogs().size() == 2; }, 2000));
    frame->SaveWindowSettings();
    EXPECT_EQ(Key("Alerts-0", "LogDlgs"), "2");
    EXPECT_EQ(Key("AlertLog-1", "AlertID"), "1");
    EXPECT_EQ(Key("AlertLog-2", "AlertID"), "3") << "the remaining dialogs are numbered 1 and 2";
    frame->close();

    // the next start opens them again, and their rows come from the pane's load
    CAlertsFrame* again = Open();
    ASSERT_EQ(again->LogDialogs().size(), 2u);
    EXPECT_EQ(again->LogDialogs()[1]->AlertId(), 3);
    ASSERT_TRUE(tvltest::PumpUntil([&] { return !again->Log()->Loading(); }, 3000));
    EXPECT_EQ(again->LogDialogs()[0]->Rows()->rowCount(), 2);
    // Of the three seeded lines, alert 1's two go to its restored dialog and alert 3 has none,
    // which leaves one.
    EXPECT_EQ(again->Log()->Rows()->rowCount(), 1) << "only alert 2's line stays in the pane";
    again->close();
}

TEST_F(AlertsWindow, SettingsDialogSchemeColourAndHiddenColumn) {
    cache.AlertCommand('A', FrameAlert(1, "IBM"), false);
    cache.AlertCommand('A', FrameAlert(2, "MSFT"), false);
    CAlertsFrame* frame = Open();
    bool driven = false;
    // The settings dialog is modal and holds up OnCommand until it closes, so the steps that work
    // it run from a timer. If the dialog is not up yet, the function queues itself again after 20
    // ms.
    std::function<void()> drive = [&] {
        auto* dlg = qobject_cast<CAlertsSettingsDlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            QTimer::singleShot(20, drive);
            return;
        }
        driven = true;
        auto* scheme = FindCtrlAs<QComboBox>(dlg, CAlertsSettingsDlg::kCtlScheme);
        EXPECT_EQ(scheme->currentText().toStdString(), AlertText(3490));
        dlg->ApplyScheme(SchemePosOfIndex(5));  // the green set
        EXPECT_EQ(FindCtrlAs<CColourButton>(dlg, CAlertsSettingsDlg::kCtlOdd)->GetColour(), Rgb(58, 112, 58));
        FindCtrlAs<CColourButton>(dlg, CAlertsSettingsDlg::kCtlText)->ChooseColour(Rgb(255, 255, 0));
        EXPECT_EQ(scheme->currentText().toStdString(), AlertText(2692)) << "a colour by hand is the custom scheme";
        FindCtrlAs<CCheckListBox>(dlg, CAlertsSettingsDlg::kCtlListColumns)->SetCheck(3, false);
        tvltest::SaveScreenshot(dlg, "alerts_settings_dialog");
        // This click ends the dialog, and only then does OnCommand return to the test.
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 1), Qt::LeftButton);
    };
    QTimer::singleShot(0, drive);
    ASSERT_TRUE(frame->OnCommand(CAlertsFrame::ID_SETTINGS));
    // Without this check the test could pass over the expectations in the timer function without
    // having run them.
    ASSERT_TRUE(driven);
    CAlertsView* list = frame->List();
    EXPECT_EQ(list->Look.Theme, kCustomScheme);
    EXPECT_EQ(list->Look.Text, Rgb(255, 255, 0));
    EXPECT_EQ(list->columnWidth(3), 0) << "the unticked column is hidden";
    // Only the text colour was changed by hand, so the row colours of the green set stay although
    // the scheme is now the custom one.
    EXPECT_EQ(list->item(1, 1)->background().color(), QColor(58, 112, 58)) << "odd rows take the first colour";
    tvltest::SaveScreenshot(frame, "alerts_window_green");
    frame->SaveWindowSettings();
    EXPECT_EQ(Key("Alerts-0", "SkinTheme"), "10");
    EXPECT_EQ(Key("Alerts-0", "SkinAlertsText"), "255 255 0");
    frame->close();
}

TEST_F(AlertsWindow, ControlBarsLinkingAndHotkeyActions) {
    // The two keys contradict each other: the second place of ControlBars hides the menu while
    // ShowMenu=1 would show it. The file must be written before the window opens and reads it.
    dir.write("win.ini", "[Alerts-0]\nControlBars=1,0,0,1\nShowMenu=1\n");
    cache.AlertCommand('A', FrameAlert(1, "IBM"), false);
    auto scanner = FrameAlert(2, "HIGHS");
    scanner->ScannerAlert = true;
    cache.AlertCommand('A', scanner, false);
    CAlertsFrame* frame = Open();
    std::vector<std::string> linked;
    std::vector<int> actions;
    frame->Shell.NotifyLinkGroup = [&](const std::string& s) { linked.push_back(s); };
    frame->Shell.GlobalAction = [&](int a) { actions.push_back(a); };
    EXPECT_FALSE(frame->menuBar()->isVisible()) << "ControlBars wins over the old keys";
    EXPECT_TRUE(frame->statusBar()->isVisible());
    ASSERT_TRUE(frame->OnCommand(CAlertsFrame::ID_SHOW_MENU));
    EXPECT_TRUE(frame->menuBar()->isVisible());

    // Rows are looked up by alert id, as the list's order need not be that of filing.
    frame->List()->selectRow(frame->List()->FindRowById(1));
    frame->OnHotkeyAction(30);
    frame->List()->selectRow(frame->List()->FindRowById(2));
    ASSERT_TRUE(frame->OnCommand(CAlertsFrame::ID_SEND_LINKED));
    frame->OnHotkeyAction(12);
    EXPECT_EQ(linked, (std::vector<std::string>{"IBM", ""})) << "a scanner alert sends no symbol";
    // Action 30 is dealt with by the window and does not reach GlobalAction, while 12 is handed on
    // to it.
    EXPECT_EQ(actions, (std::vector<int>{12}));

    frame->move(40, 50);
    frame->resize(600, 300);
    const tvl::frames::WindowPlace place = frame->WindowPlaceNow();
    frame->SaveWindowSettings();
    // Showing the menu turned the second place from 0 to 1; the other three are saved as they were
    // read.
    EXPECT_EQ(Key("Alerts-0", "ControlBars"), "1,1,0,1");
    EXPECT_EQ(Key("Alerts-0", "ShowMenu"), "") << "the old keys go on save";
    EXPECT_FALSE(Key("Alerts-0", "AlertsWidths").empty());
    frame->close();
    CAlertsFrame* again = Open();
    EXPECT_EQ(again->WindowPlaceNow(), place) << "the window comes back where it was";
    again->close();
}

TEST_F(AlertsWindow, TheAddDialogListsTheScannerNamesOfTheReply) {
    CAlertsFrame* frame = Open();
    bool driven = false;
    std::function<void()> drive = [&] {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            QTimer::singleShot(20, drive);
            return;
        }
        driven = true;
        EXPECT_EQ(frame->OpenDialog(), dlg);
        auto* symbol = FindCtrlAs<QComboBox>(dlg, kCtlSymbol);
        symbol->lineEdit()->setFocus();
        QTest::keyClicks(symbol->lineEdit(), "HI~");
        EXPECT_EQ(symbol->currentText(), "HI") << "'~' is dropped as typed";
        // The reply is fed in while the dialog is open, with an empty name between two real ones,
        // so the entries must close up to places 0 and 1.
        CScannerListRplyMsg reply;
        reply.Sym = {"HIGHS", "", "LOWS"};
        frame->OnReply(&reply);
        EXPECT_EQ(symbol->findText("[HIGHS]"), 0);
        EXPECT_EQ(symbol->findText("[LOWS]"), 1);
        EXPECT_EQ(symbol->count(), 2) << "an empty name is left out";
        // Filling the list must leave alone what the user has already typed.
        EXPECT_EQ(symbol->currentText(), "HI");
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 2), Qt::LeftButton);
    };
    QTimer::singleShot(0, drive);
    frame->OnCommand(CAlertsFrame::ID_ADD);
    ASSERT_TRUE(driven);
    // One request came from the window's start and one from the dialog.
    EXPECT_EQ(sent.size(), 2u) << "the dialog asks again when it opens";
    EXPECT_EQ(frame->OpenDialog(), nullptr);
    frame->close();
}

} // namespace
