// A new trader's first moves with layouts, the hotkey editor, the subscription windows and the
// log-in and password dialogs, from Zari's own start-up against the test server program on 127.0.0.1.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "tests/FrontEnd/Zari/shell/live/RefusalAnswers.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/Timers.h"
#include "FrontEnd/Zari/dialogs/RegTableDlg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "msg/orders/OrderUpdateItem.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QCheckBox>
#include <QPointer>
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QHeaderView>
#include <QFormLayout>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct ShellTrialLive : tvltest::LiveZariTest {
    ShellTrialLive() { needsCache = true; }

    template <class Frame>
    Frame* OpenFromMenu(unsigned command)
    {
        return tvltest::OpenFromMenu<Frame>(frame, global, command);
    }

    // Types the name into the next file dialog that comes up as a trader does, ending with
    // Return, after a picture of it; `seen` is set once it came.
    void AnswerNextFileDialog(const std::string& name, const std::string& shot, bool& seen)
    {
        const int generation = ++filePolls;
        filePoll = [this, generation, name, shot, &seen] {
            if (generation != filePolls)
                return; // given up or taken over by a later answer
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(20, filePoll);
                return;
            }
            seen = true;
            (void)QTest::qWaitForWindowExposed(dialog);
            tvltest::SaveScreenshot(dialog, shot);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) {
                ADD_FAILURE() << "the file dialog has no name box";
                dialog->reject();
                return;
            }
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(name));
            QTest::keyClick(edit, Qt::Key_Return);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the file dialog did not take \"" << name << "\"";
                tvltest::SaveScreenshot(dialog, shot + "_still_open");
                dialog->reject();
            }
        };
        QTimer::singleShot(0, filePoll);
    }
    // Stops the answer that is still waiting for its dialog.
    void StopAnsweringFileDialogs() { ++filePolls; }
    std::function<void()> filePoll;
    int filePolls = 0;

    // Clicks the menu command that runs a file dialog and answers it with the name.
    bool AnswerFileDialog(unsigned command, const std::string& name, const std::string& shot)
    {
        bool seen = false;
        AnswerNextFileDialog(name, shot, seen);
        if (!ClickMenuCommand(frame, command))
            return false;
        PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 10000);
        return seen;
    }

    int OpenWindows() const
    {
        int n = 0;
        for (CBaseFrame* f : global.m_FrameList)
            n += f != frame && f->isVisible();
        return n;
    }
};

} // namespace

// A layout saved with two windows open, the windows closed and the layout opened again brings
// each window back at its place and size, on its symbol, once. Close All left the Level 1 window
// open (and a layout opened over it added a second one); the save went to a bare "Morning" in the
// working folder, where the layouts bar's dialog (the Layouts folder, *.lyt) never found it, and
// the next plain save asked for a name again.
TEST_F(ShellTrialLive, ALayoutSavedAndOpenedAgainBringsItsWindowsBack)
{
    auto* l1 = OpenFromMenu<CLevelOneFrame>(32775);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    l1->move(40, 60);
    l1->resize(620, 330);
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "IBM");
    ASSERT_NE(l2, nullptr);
    l2->move(700, 80);
    l2->resize(480, 520);
    PumpLive([] { return false; }, 300);
    const QRect l1Place = l1->geometry(), l2Place = l2->geometry();

    ASSERT_TRUE(AnswerFileDialog(32828, "Morning", "trial_layout_save_as"));
    const std::string saved = QDir::current().absoluteFilePath("Layouts/Morning.lyt").toStdString();
    ASSERT_TRUE(PumpLive([&] { return std::filesystem::exists(saved); }, 5000)) << "no " << saved;
    EXPECT_EQ(global.m_Settings.CurrentLayoutFile, saved);
    EXPECT_EQ(frame->windowTitle().toStdString().rfind("DEMO - [Morning.lyt]", 0), 0u)
        << frame->windowTitle().toStdString();

    // The plain save writes the layout saved as, without asking for a name again.
    answers.Clear();
    bool asked = false;
    AnswerNextFileDialog("Other", "trial_layout_save_asked", asked);
    ASSERT_TRUE(ClickMenuCommand(frame, 32827));
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 5000));
    EXPECT_FALSE(asked) << "Save Layout asked for a name";
    EXPECT_EQ(answers.LastText(), "The layout " + saved + " has been saved.");
    StopAnsweringFileDialogs();

    ASSERT_TRUE(ClickMenuCommand(frame, 32830));
    EXPECT_TRUE(PumpLive([&] { return OpenWindows() == 0; }, 5000)) << OpenWindows() << " windows left by Close All";

    ASSERT_TRUE(AnswerFileDialog(32826, "Morning", "trial_layout_open"));
    ASSERT_TRUE(PumpLive([&] {
        return OpenFrameOf<CLevelOneFrame>(global) && OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    }, 10000));
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(OpenWindows(), 2);
    l1 = OpenFrameOf<CLevelOneFrame>(global);
    l2 = OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    tvltest::SaveScreenshot(l1, "trial_layout_l1_back");
    tvltest::SaveScreenshot(l2, "trial_layout_l2_back");
    EXPECT_EQ(l1->geometry(), l1Place);
    EXPECT_EQ(l2->geometry(), l2Place);
    EXPECT_EQ(l1->LinkSymbol(), "MSFT");
    EXPECT_EQ(l2->Symbol(), "IBM");

    // The layouts bar's add finds the layout in its own folder, and its button is named after it.
    auto* bar = frame->LayoutsBar();
    ASSERT_NE(bar, nullptr);
    if (!bar->isVisible()) {
        ASSERT_TRUE(ClickMenuCommand(frame, 33444));
    }
    ASSERT_TRUE(PumpLive([&] { return bar->isVisible(); }, 3000));
    bool seen = false;
    AnswerNextFileDialog("Morning", "trial_layout_bar_add", seen);
    tvltest::WhenUp([] { return QApplication::activePopupWidget(); }, [](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        for (QAction* a : menu->actions())
            if (a->data().toInt() == 44002)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    });
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    ASSERT_TRUE(PumpLive([&] { return seen && !QApplication::activeModalWidget() && bar->Button(0); }, 10000));
    tvltest::SaveScreenshot(frame, "trial_layout_bar_button");
    EXPECT_EQ(bar->Button(0)->text().toStdString(), "Morning");
    EXPECT_EQ(bar->Model().Path(0), saved);

    // Its button brings the layout's windows back after Close All.
    ASSERT_TRUE(ClickMenuCommand(frame, 32830));
    ASSERT_TRUE(PumpLive([&] { return OpenWindows() == 0; }, 5000));
    QTest::mouseClick(bar->Button(0), Qt::LeftButton);
    EXPECT_TRUE(PumpLive([&] { return OpenWindows() == 2; }, 10000)) << OpenWindows() << " windows after the button";
    if (auto* back = OpenFrameOf<CLevelOneFrame>(global))
        EXPECT_EQ(back->geometry(), l1Place);
}

// A new trader's first hotkey: added in the editor with hotkeys switched on, it is listed again
// when the editor is reopened, and pressed in a Level 1 window it sends its order. The editor's
// actions read whole: three read "Cancel Most Aggressiv..." alike.
TEST_F(ShellTrialLive, AHotkeyAddedInTheEditorComesBackAndSends)
{
    auto runSheet = [&](const std::function<void(COeSettingsSheet&, CHotkeysPage&)>& drive) {
        tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
            CHotkeysPage* page = tvltest::ShowSheetPage<CHotkeysPage>(sheet, "Hotkey");
            ASSERT_NE(page, nullptr) << "no hotkeys page in the sheet's tree";
            QApplication::processEvents();
            drive(sheet, *page);
        });
    };
    runSheet([&](COeSettingsSheet& sheet, CHotkeysPage& page) {
        tvltest::SaveScreenshot(&sheet, "trial_hotkeys_first");
        // Each action reads whole: "Cancel Most Aggressive ..." and its two kin read alike, cut.
        const QFontMetrics metrics(page.ListCtrl()->font());
        std::string cut;
        for (int i = 0; i < page.ListCtrl()->topLevelItemCount(); ++i) {
            const QString action = page.ListCtrl()->topLevelItem(i)->text(2);
            if (metrics.horizontalAdvance(action) + 8 > page.ListCtrl()->header()->sectionSize(2))
                cut += "\"" + action.toStdString() + "\" ";
        }
        EXPECT_EQ(cut, "") << "cut in a column " << page.ListCtrl()->header()->sectionSize(2) << " wide";
        auto* enable = FindCtrlAs<QCheckBox>(&page, 1303);
        ASSERT_NE(enable, nullptr);
        if (!enable->isChecked())
            QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(8, enable->height() / 2));
        ASSERT_TRUE(enable->isChecked());
        auto* mode = FindCtrlAs<QComboBox>(&page, 1418);
        auto* modifier = FindCtrlAs<QComboBox>(&page, 1420);
        ASSERT_TRUE(mode && modifier);
        mode->setCurrentIndex(mode->findText("Send"));
        modifier->setCurrentIndex(modifier->findText("Shift"));
        bool added = false;
        tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
            auto* dlg = qobject_cast<CAddEditHotkeyDlg*>(w);
            ASSERT_NE(dlg, nullptr) << w->metaObject()->className();
            tvltest::SaveScreenshot(dlg, "trial_hotkeys_add_dialog");
            tvltest::TypeInto(FindCtrl(dlg, 1529), "100");
            QWidget* key = FindCtrl(dlg, 1377);
            key->setFocus();
            QTest::keyClick(key, Qt::Key_F6);
            tvltest::SaveScreenshot(dlg, "trial_hotkeys_add_filled");
            const int before = page.ListCtrl()->topLevelItemCount();
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
            added = page.ListCtrl()->topLevelItemCount() == before + 1;
            dlg->reject();
        });
        QTest::mouseClick(FindCtrlAs<QPushButton>(&page, 1090), Qt::LeftButton);
        EXPECT_TRUE(added) << "the add dialog added no row";
        tvltest::SaveScreenshot(&sheet, "trial_hotkeys_added");
        page.ListCtrl()->header()->resizeSection(2, 231);
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    const CHotKeyRow* row = nullptr;
    for (int id = 11000; id < 11100 && !row; ++id)
        if (const CHotKeyRow* r = global.HotKeyTable().FindByCommand(id); r && r->Kind == 4 && r->VirtualKey == 117)
            row = r;
    ASSERT_NE(row, nullptr) << "the table has no F6 row after OK";

    runSheet([&](COeSettingsSheet& sheet, CHotkeysPage& page) {
        tvltest::SaveScreenshot(&sheet, "trial_hotkeys_reopened");
        EXPECT_TRUE(FindCtrlAs<QCheckBox>(&page, 1303)->isChecked()) << "hotkeys came back switched off";
        EXPECT_EQ(FindCtrlAs<QComboBox>(&page, 1418)->currentText().toStdString(), "Send");
        EXPECT_EQ(FindCtrlAs<QComboBox>(&page, 1420)->currentText().toStdString(), "Shift");
        bool listed = false;
        for (int i = 0; i < page.ListCtrl()->topLevelItemCount(); ++i)
            listed = listed || page.ListCtrl()->topLevelItem(i)->text(0) == "F6";
        EXPECT_TRUE(listed) << "F6 is not listed again";
        EXPECT_EQ(page.ListCtrl()->header()->sectionSize(2), 231) << "the action column's width is lost";
        sheet.reject();
    });

    auto* l1 = OpenFromMenu<CLevelOneFrame>(32775);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    tvltest::FillLevelOneTicket(l1);
    answers.SetDefault(IDYES);
    QWidget* qty = l1->FieldControl(L1Field::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F6);
    PumpLive([] { return false; }, 500);
    tvltest::SaveScreenshot(l1, "trial_hotkeys_l1_after_f6");
    QTest::keyClick(qty, Qt::Key_F6, Qt::ControlModifier);
    const COrderUpdateItem* sent = nullptr;
    PumpLive([&] {
        for (const auto& [key, item] : *global.ClientCache()->GetOrderMap('E'))
            if (item && item->Sym == "MSFT" && item->RecordId > 0)
                sent = item.get();
        return sent != nullptr;
    });
    tvltest::SaveScreenshot(l1, "trial_hotkeys_l1_after_ctrl_f6");
    ASSERT_NE(sent, nullptr) << "F6 sent nothing; last box: " << answers.LastText();
}

// A password changed from the File menu is the one the next log-in takes: logged off and in again
// from the File menu, the trader is asked for the password (a logged-off station keeps none) and gets
// in with the new one. The dialog names the box of the password in use as the old one.
TEST_F(ShellTrialLive, AChangedPasswordLogsInAfterLogOff)
{
    answers.Clear();
    tvltest::RunModalCommand<QDialog>(frame, 33393, [&](QDialog& dlg) {
        // The box of the password in use read "Password" beside "New password:" and "Confirm:".
        auto* form = dlg.findChild<QFormLayout*>();
        ASSERT_NE(form, nullptr);
        auto* label = qobject_cast<QLabel*>(form->labelForField(FindCtrl(&dlg, 2316)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), "Old password:");
        tvltest::TypeInto(FindCtrl(&dlg, 2316), "demo");
        tvltest::TypeInto(FindCtrl(&dlg, 1001), "Newer7pass");
        tvltest::TypeInto(FindCtrl(&dlg, 1002), "Newer7pass");
        tvltest::SaveScreenshot(&dlg, "trial_password_change");
        QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, IDOK), Qt::LeftButton);
    });
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 5000)) << "the server did not answer the change";
    EXPECT_EQ(answers.LastText(), "Password changed successfully.");

    ASSERT_TRUE(ClickMenuCommand(frame, 33360));
    ASSERT_TRUE(PumpLive([&] { return !global.IsLoggedIn(); }, 5000)) << "the log-off did not log off";
    EXPECT_TRUE(frame->m_strPassword.empty()) << "the logged-off station kept the password";
    std::string otherModal;
    tvltest::RefusalAnswers watch;
    watch.password = "Newer7pass";
    watch.onLogin = [](CLoginDlg& login) { tvltest::SaveScreenshot(&login, "trial_password_relogin_modal"); };
    watch.onOther = [&](QWidget& m) {
        otherModal = m.metaObject()->className();
        if (auto* d = qobject_cast<QDialog*>(&m))
            d->reject();
    };
    ASSERT_TRUE(ClickMenuCommand(frame, 32771));
    EXPECT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }, 15000)) << "not logged in again";
    EXPECT_EQ(watch.logins, 1);
    EXPECT_EQ(watch.refusals, 0);
    EXPECT_EQ(otherModal, "");
    EXPECT_EQ(frame->m_strPassword, "Newer7pass");
}

namespace {

// Zari started with the trader's id alone: the log-in dialog asks for the password.
struct ShellTrialLogin : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;

    void TearDown() override
    {
        if (frame)
            app.ExitInstance(0);
    }
};

} // namespace

// A wrong password typed in the log-in dialog is refused with its reason, the dialog comes back
// with the trader id still in it, and the right password gets in.
TEST_F(ShellTrialLogin, AWrongPasswordInTheDialogIsRefusedAndTheRightOneGetsIn)
{
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    std::vector<std::string> args = tvltest::ZariArgs(server);
    args.erase(std::remove_if(args.begin(), args.end(), [](const std::string& a) { return a.rfind("/Password:", 0) == 0; }),
               args.end());
    std::string refusal, traderShown;
    tvltest::RefusalAnswers driver;
    driver.passwordFor = [](int login) { return std::string(login == 1 ? "wrong" : "demo"); };
    driver.onRefusal = [&](CLoginRejectDlg& reject) {
        refusal = FindCtrlAs<QLabel>(&reject, 1117)->text().toStdString();
        tvltest::SaveScreenshot(&reject, "trial_login_refused");
    };
    driver.onLogin = [&](CLoginDlg& login) {
        if (auto* id = FindCtrlAs<QLineEdit>(&login, CLoginDlg::kIdcTraderId))
            traderShown = id->text().toStdString();
        tvltest::SaveScreenshot(&login, "trial_login_dialog_" + std::to_string(driver.logins));
    };
    driver.onOther = [](QWidget& modal) { ADD_FAILURE() << "unexpected " << modal.metaObject()->className(); };
    ASSERT_TRUE(app.InitInstance(args));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    EXPECT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }, 20000))
        << "not logged in; refusals " << driver.refusals << ", logins asked " << driver.logins;
    EXPECT_EQ(driver.logins, 2);
    EXPECT_EQ(driver.refusals, 1);
    EXPECT_EQ(refusal, "Invalid user name or password.");
    EXPECT_EQ(traderShown, "DEMO");
    tvltest::SaveScreenshot(frame, "trial_login_in");
}

namespace {

// Every text of a branch of the tree, depth first.
QStringList TrialBranchTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0) << TrialBranchTexts(item->child(i));
    return texts;
}

// The administration menu is there for a station started with /Admin.
struct ShellTrialAdminLive : ShellTrialLive {
    ShellTrialAdminLive() { extraArgs = {"/Admin"}; }
};

} // namespace

// The subscription tables list the symbols of the open windows; after a window is closed, a
// refresh no longer lists its symbol.
TEST_F(ShellTrialAdminLive, TheSubscriptionTablesFollowTheWindowsOnRefresh)
{
    auto* l1 = OpenFromMenu<CLevelOneFrame>(32775);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "IBM");
    ASSERT_NE(l2, nullptr);
    PumpLive([] { return false; }, 1500);

    ASSERT_TRUE(ClickMenuCommand(frame, 32810));
    ASSERT_TRUE(PumpLive([&] { return frame->RegistrationTable() && frame->RegistrationTable()->isVisible(); }, 3000));
    QPointer<QDialog> table = frame->RegistrationTable();
    auto* tree = FindCtrlAs<QTreeWidget>(table, 1000);
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    tvltest::SaveScreenshot(table, "trial_subscriptions_open");
    const QStringList frames = TrialBranchTexts(tree->topLevelItem(1));
    EXPECT_FALSE(frames.filter("MSFT").isEmpty());
    EXPECT_FALSE(frames.filter("IBM").isEmpty());

    l1->close();
    PumpLive([&] { return OpenFrameOf<CLevelOneFrame>(global) == nullptr; }, 3000);
    PumpLive([] { return false; }, 500);
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(table, 1017), Qt::LeftButton);
    tree->expandAll();
    tvltest::SaveScreenshot(table, "trial_subscriptions_refreshed");
    const QStringList after = TrialBranchTexts(tree->topLevelItem(1));
    EXPECT_TRUE(after.filter("MSFT").isEmpty()) << after.join(", ").toStdString();
    EXPECT_FALSE(after.filter("IBM").isEmpty());
}

// The trader's profile, changed from the Settings menu and confirmed, shows the change when the
// profile is opened again.
TEST_F(ShellTrialLive, AChangedProfileShowsItsChangeWhenReopened)
{
    std::string city, name;
    tvltest::RunModalCommand<QDialog>(frame, 33443, [&](QDialog& dlg) {
        tvltest::SaveScreenshot(&dlg, "trial_profile_first");
        tvltest::TypeInto(FindCtrl(&dlg, 1670), "Dana Trader");
        tvltest::TypeInto(FindCtrl(&dlg, 1005), "Springfield");
        tvltest::SaveScreenshot(&dlg, "trial_profile_changed");
        QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, IDOK), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    });
    PumpLive([] { return false; }, 1500);
    tvltest::RunModalCommand<QDialog>(frame, 33443, [&](QDialog& dlg) {
        tvltest::SaveScreenshot(&dlg, "trial_profile_reopened");
        name = FindCtrlAs<QLineEdit>(&dlg, 1670)->text().toStdString();
        city = FindCtrlAs<QLineEdit>(&dlg, 1005)->text().toStdString();
    });
    EXPECT_EQ(name, "Dana Trader");
    EXPECT_EQ(city, "Springfield");
}

// Every kind of window of the Windows menu comes back from a saved layout at its place and size
// (the advanced order entry, which a layout does not reopen, aside). The compact order entry came
// back at the toolkit's 640 by 480 in the corner: it wrote its unplaced rectangle over the place it
// had read before placing itself. The trade summary, top ten, both feeds, clock, mail and options
// order entry windows crept by their frame or grew by it at each reopening: each saved one of its
// frame or inner rectangles and placed the other.
TEST_F(ShellTrialLive, EveryWindowKindComesBackFromALayout)
{
    const unsigned commands[] = {32775, 32797, 32808, 32781, 32779, 33394, 32839, 32845, 32784, 32859, 32857,
                                 32786, 33222, 32782, 32842, 32812, 32836, 32844, 32854, 33475, 33471, 33369,
                                 33395, 32941, 33239, 32931, 33167, 33169, 33259};
    struct Seen { std::string cls; QRect place; };
    std::vector<Seen> before;
    int x = 0;
    for (unsigned c : commands) {
        const auto n = global.m_FrameList.size();
        ASSERT_TRUE(ClickMenuCommand(frame, c));
        PumpLive([&] { return global.m_FrameList.size() > n; }, 4000);
        PumpLive([] { return false; }, 150);
        ASSERT_GT(global.m_FrameList.size(), n) << "command " << c << " opened no window";
        CBaseFrame* w = global.m_FrameList.back();
        w->move(20 + (x % 7) * 37, 30 + (x % 5) * 29);
        ++x;
        PumpLive([] { return false; }, 50);
        before.push_back({w->metaObject()->className(), w->geometry()});
    }
    ASSERT_TRUE(AnswerFileDialog(32828, "Everything", "trial_layout_everything"));
    PumpLive([] { return false; }, 500);
    ASSERT_TRUE(ClickMenuCommand(frame, 32830));
    EXPECT_TRUE(PumpLive([&] { return OpenWindows() == 0; }, 5000)) << OpenWindows() << " windows left by Close All";
    ASSERT_TRUE(AnswerFileDialog(32826, "Everything", "trial_layout_everything_open"));
    PumpLive([&] { return OpenWindows() >= static_cast<int>(before.size()); }, 20000);
    PumpLive([] { return false; }, 1000);
    std::vector<Seen> after;
    for (CBaseFrame* f : global.m_FrameList)
        if (f != frame && f->isVisible()) {
            after.push_back({f->metaObject()->className(), f->geometry()});
            if (after.back().cls == "CMiniOeFrame")
                tvltest::SaveScreenshot(f, "trial_layout_compact_oe_back");
        }
    for (const Seen& b : before) {
        auto it = std::find_if(after.begin(), after.end(), [&](const Seen& a) { return a.cls == b.cls && a.place == b.place; });
        if (it == after.end()) {
            std::string others;
            for (const Seen& a : after)
                if (a.cls == b.cls)
                    others += " " + std::to_string(a.place.x()) + "," + std::to_string(a.place.y()) + " " +
                              std::to_string(a.place.width()) + "x" + std::to_string(a.place.height());
            ADD_FAILURE() << b.cls << " at " << b.place.x() << "," << b.place.y() << " " << b.place.width() << "x"
                          << b.place.height() << " not back; same kind:" << others;
        } else {
            after.erase(it);
        }
    }
    for (const Seen& a : after)
        ADD_FAILURE() << "extra " << a.cls;
}

// Each window of a symbol comes back from a layout on the symbol it was left on: the compact
// order entry came back empty, as its first write of its defaults took its still empty symbol over
// the one its section held.
TEST_F(ShellTrialLive, EachSymbolWindowComesBackOnItsSymbol)
{
    const std::string future = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(future.empty()) << "no ES contract listed";
    const std::pair<unsigned, std::string> windows[] = {{32808, "MSFT"}, {32931, future},  {33394, "IBM"},
                                                        {32845, "MSFT"}, {33167, "MSFT"}, {32797, "IBM"},
                                                        {32775, "MSFT"}};
    std::vector<std::pair<std::string, std::string>> before;
    for (const auto& [command, symbol] : windows) {
        const auto n = global.m_FrameList.size();
        ASSERT_TRUE(ClickMenuCommand(frame, command));
        ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() > n; }, 4000)) << command;
        CBaseFrame* w = global.m_FrameList.back();
        (void)QTest::qWaitForWindowExposed(w);
        // The symbol box: the window's combo, the compact order entry's field, the chart's edit.
        QWidget* box = FindCtrlAs<QComboBox>(w, 1008);
        if (!box)
            box = command == 32845 ? FindCtrl(w, 1308) : w->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr) << w->metaObject()->className() << " has no symbol box";
        box->setFocus();
        QTest::keyClicks(box, QString::fromStdString(symbol));
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(PumpLive([&] { return w->LinkSymbol() == symbol; }, 4000)) << w->metaObject()->className();
        before.emplace_back(w->metaObject()->className(), symbol);
    }
    ASSERT_TRUE(AnswerFileDialog(32828, "Symbols", "trial_layout_symbols"));
    ASSERT_TRUE(AnswerFileDialog(32826, "Symbols", "trial_layout_symbols_open"));
    PumpLive([&] { return OpenWindows() >= static_cast<int>(before.size()); }, 20000);
    std::vector<std::pair<std::string, std::string>> after;
    PumpLive([&] {
        after.clear();
        for (CBaseFrame* f : global.m_FrameList)
            if (f != frame && f->isVisible())
                after.emplace_back(f->metaObject()->className(), f->LinkSymbol());
        std::sort(after.begin(), after.end());
        auto wanted = before;
        std::sort(wanted.begin(), wanted.end());
        return after == wanted;
    }, 5000);
    std::sort(before.begin(), before.end());
    EXPECT_EQ(after, before);
    for (CBaseFrame* f : global.m_FrameList)
        if (f != frame && std::string(f->metaObject()->className()) == "CMiniOeFrame")
            tvltest::SaveScreenshot(f, "trial_layout_compact_oe_symbol_back");
}
