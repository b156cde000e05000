// Layouts in Zari started against the test server program on 127.0.0.1: the starting layout's
// windows and settings after login, a layouts-bar button loads another layout (and places the main
// window), and the save command writes the open windows back into the current layout.
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "msg/control/GeneralMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "utility/enums/MsgTypes.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMenu>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <algorithm>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

// This and the next number are the ids ClickMenuCommand picks a menu entry by. They are written
// out here, so they have to stay equal to the ids in the main window's menu.
constexpr unsigned kSaveLayoutCommand = 32827;
constexpr unsigned kShowLayoutsBarCommand = 33444;

// Fixture with two layouts that differ in how many windows of kind 101 they open: Start.lyt two,
// One.lyt one. The number of open windows therefore tells which layout is in force.
struct LayoutsLive : tvltest::LiveZariTest {
    // The base SetUp is called last, so the log path, the layout files and the settings are in
    // place before it runs. An ASSERT that fails here leaves the function early and GoogleTest
    // skips the test body.
    void SetUp() override
    {
        server.requestLog = (dir.path() / "requests.log").string();
        dir.write("Layouts/Start.lyt", "[Zari]\nOpenApps=101 101\n");
        dir.write("Layouts/One.lyt", "[Zari]\nOpenApps=101\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", ".\\Layouts\\Start.lyt", ".\\$TvlValues.ini"));
        // The order of this comma-separated list is the order of the buttons, counted from 0:
        // Button(0) stands for Start.lyt and Button(1) for One.lyt. The tests rely on these
        // positions.
        ASSERT_TRUE(WritePrivateProfileString("", "LayoutButtons", ".\\Layouts\\Start.lyt,.\\Layouts\\One.lyt",
                                              ".\\$TvlGlobal.ini"));
        LiveZariTest::SetUp();
    }
    // Counts the frames of one kind at the moment of the call, so a PumpLive condition can ask
    // again and again. Null entries in the frame list count as 0.
    int OpenOfKind(int kind)
    {
        int n = 0;
        for (CBaseFrame* f : global.m_FrameList)
            n += f && f->GetWindowKind() == kind;
        return n;
    }
    // Gives the whole file as text, with the path relative to the test directory. A file that
    // can't be opened gives an empty string, so a search in it fails the expectation instead of
    // stopping the test.
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(dir.path() / relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The general messages that reached the server, as the request log holds them.
    std::vector<std::string> GeneralRequests() const
    {
        std::vector<std::string> lines;
        // The space after the number is part of the match: a type 12 would look for "12 " at the
        // start of a line and so pass over a line of type 123.
        const std::string head = std::to_string(static_cast<int>(MsgTypes::GeneralMsg)) + " ";
        std::ifstream in(server.requestLog);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(head, 0) == 0)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(LayoutsLive, StartingLayoutOpensItsWindowsTheBarLoadsAnotherAndSaveWritesIt)
{
    // The starting layout became the current settings and was converted to this version's form.
    EXPECT_NE(Read("$TvlLast.ini").find("OpenApps=101 101"), std::string::npos);
    EXPECT_EQ(GetPrivateProfileInt("SpecialValues", "MajorVersion", 0, ".\\$TvlValues.ini"), 10);
    // Later steps count windows from this state, so the test stops here if the two windows never
    // come.
    ASSERT_TRUE(PumpLive([&] { return OpenOfKind(101) == 2; })) << "the starting layout's windows did not open";

    auto* bar = frame->findChild<tvl::windows::CLayoutsBar*>();
    ASSERT_NE(bar, nullptr);
    // isVisibleTo asks about the bar's own state relative to the main window, so the answer
    // doesn't depend on whether the main window itself is on screen.
    EXPECT_FALSE(bar->isVisibleTo(frame)); // hidden until the trader asks for it
    ASSERT_TRUE(ClickMenuCommand(frame, kShowLayoutsBarCommand));
    ASSERT_TRUE(PumpLive([&] { return bar->Button(1) != nullptr; })) << "the layouts bar has no second button";
    EXPECT_TRUE(bar->Button(1)->isVisible());
    QTest::mouseClick(bar->Button(1), Qt::LeftButton);
    // The count has to fall from 2 to 1, which happens only if the old windows close as well as
    // the new one opening. Windows merely added would give 3.
    ASSERT_TRUE(PumpLive([&] { return OpenOfKind(101) == 1; })) << "the bar's layout did not replace the windows";
    EXPECT_NE(frame->windowTitle().toStdString().find("[One.lyt]"), std::string::npos)
        << frame->windowTitle().toStdString();
    frame->resize(900, 260);
    EXPECT_FALSE(tvltest::SaveScreenshot(frame, "layouts_bar_live").empty());

    // Saving the current layout numbers the open window and reports the layout saved.
    const std::size_t boxes = answers.Count();
    ASSERT_TRUE(ClickMenuCommand(frame, kSaveLayoutCommand));
    // Answers may have been counted before the save, so the wait is for a number above the one
    // noted, not for any answer at all.
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > boxes; })) << "no report of the saved layout";
    EXPECT_NE(answers.LastText().find("One.lyt"), std::string::npos) << answers.LastText();
    EXPECT_NE(answers.LastText().find("has been saved"), std::string::npos) << "a save reported as a load: " << answers.LastText();
    const std::string saved = Read("Layouts/One.lyt");
    // The line end belongs to the match: without it a file that still said "OpenApps=101 101"
    // would pass too.
    EXPECT_NE(saved.find("OpenApps=101\n"), std::string::npos) << saved;
    // Each window the layouts opened was reported to the server: general code 80 with its kind.
    const auto general = GeneralRequests();
    // The log keeps the reports of windows closed since, so both layouts add up: 2 + 1 = 3. The
    // tildes around the fields keep a longer value, such as 1012, from matching 101.
    const auto levelOneReports = std::count_if(general.begin(), general.end(), [](const std::string& l) {
        return l.find("~146=80~147=101~") != std::string::npos;
    });
    EXPECT_EQ(levelOneReports, 3) << "two from the starting layout, one from the bar's layout";
}

// A right click on the layouts bar, as the window system delivers it (a press, then a release),
// opens the bar's own menu once: on a button with the change and removal of that button, beside
// the buttons without them.
TEST_F(LayoutsLive, ARightClickOnTheBarOpensItsOwnMenu)
{
    auto* bar = frame->findChild<tvl::windows::CLayoutsBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, kShowLayoutsBarCommand));
    // Waits for the bar to be visible as well as filled, because the positions of the clicks are
    // taken from its geometry below.
    ASSERT_TRUE(PumpLive([&] { return bar->Button(1) != nullptr && bar->isVisible(); }));
    frame->resize(900, 260);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    // What a menu showed, copied out while it is open, since the menu is closed before the checks
    // run.
    struct Seen {
        std::vector<std::string> texts;
        bool changeEnabled = false;
    };
    // The positions are worked out after the resize, in the bar's coordinates. The second point
    // lies 4 pixels in from the right edge at half height, for example x = 896 in a bar 900 wide,
    // and needs that end to be free of buttons.
    const struct {
        const char* where;
        QPoint at; // in the bar
        bool onButton;
    } clicks[] = {
        {"on the second button", bar->Button(1)->geometry().center(), true},
        {"beside the buttons", QPoint(bar->width() - 4, bar->height() / 2), false},
    };
    for (const auto& click : clicks) {
        std::vector<Seen> menus;
        QTimer closer;
        // The timer reads and closes the menu from inside event processing, so the test goes on
        // even if the menu runs an event loop of its own and holds up the click. Each menu is
        // closed in the tick that records it, so one entry stands for one menu shown.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            Seen seen;
            for (QAction* a : menu->actions()) {
                seen.texts.push_back(a->text().toStdString());
                // The item is found by the command id in its data, not by its text. If no item has
                // the id, changeEnabled stays false.
                if (a->data().toInt() == tvl::windows::CLayoutsBar::ID_CHANGE)
                    seen.changeEnabled = a->isEnabled();
            }
            menus.push_back(seen);
            if (menus.size() == 1)
                tvltest::SaveScreenshot(menu, "layouts_bar_menu");
            menu->close();
        });
        closer.start(50);
        QWindow* window = frame->windowHandle();
        // The click goes to the native window, not to the bar widget, so Qt itself finds the
        // widget and makes the context menu event as it does for a real mouse. This is why the
        // point is mapped from the bar to the screen and then into the window.
        QTest::mouseClick(window, Qt::RightButton, {}, window->mapFromGlobal(bar->mapToGlobal(click.at)));
        PumpLive([&] { return !menus.empty() && !QApplication::activePopupWidget(); }, 3000);
        // The condition is never true, so this runs its full time. With a tick every 50 ms, a
        // second menu opened by the same click would be recorded too and make the count 2.
        PumpLive([] { return false; }, 300);
        closer.stop();
        ASSERT_EQ(menus.size(), 1u) << click.where << ": menus shown " << menus.size()
                                    << (menus.empty() ? std::string() : ", the first with " +
                                        std::to_string(menus[0].texts.size()) + " items, first '" +
                                        (menus[0].texts.empty() ? std::string() : menus[0].texts[0]) + "'");
        // The vectors are compared whole, so a missing, extra or reordered item fails. The same
        // four items are expected at both places; only the enabled state of the change differs.
        const std::vector<std::string> expected = {"Add Layout Button...", "Change Layout Button...",
                                                   "Remove Layout Button", "Order Layout Buttons..."};
        EXPECT_EQ(menus[0].texts, expected) << click.where;
        EXPECT_EQ(menus[0].changeEnabled, click.onButton) << click.where;
    }
}

// A button added on the bar stays through hiding and showing the bar again: the list reaches the
// settings file only when the main window's settings are saved, and showing the bar builds the
// buttons from the list it holds.
TEST_F(LayoutsLive, HidingAndShowingTheBarKeepsAButtonAddedSinceTheLastSave)
{
    auto* bar = frame->findChild<tvl::windows::CLayoutsBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, kShowLayoutsBarCommand));
    ASSERT_TRUE(PumpLive([&] { return bar->Button(1) != nullptr && bar->isVisible(); }));
    // Written after the program has started and not named in LayoutButtons, so a third button can
    // only come from the add command.
    dir.write("Layouts/Two.lyt", "[Zari]\nOpenApps=101\n");
    // Answers the request for a file with a fixed path, so the add command finishes without anyone
    // choosing one. The button is checked right after OnCommand returns, with no pumping between.
    bar->ChooseFile = [](const std::string&) { return std::string(".\\Layouts\\Two.lyt"); };
    ASSERT_TRUE(bar->OnCommand(tvl::windows::CLayoutsBar::ID_ADD));
    ASSERT_NE(bar->Button(2), nullptr);

    // The same command switches the bar off and on, so it is sent twice.
    ASSERT_TRUE(ClickMenuCommand(frame, kShowLayoutsBarCommand)); // hidden
    ASSERT_TRUE(ClickMenuCommand(frame, kShowLayoutsBarCommand)); // shown again
    ASSERT_TRUE(PumpLive([&] { return bar->isVisible(); }));
    ASSERT_NE(bar->Button(2), nullptr) << "the added button went with the bar's hiding";
    // The button's text is the file name without folder and extension, while the model keeps the
    // path as it was chosen.
    EXPECT_EQ(bar->Button(2)->text(), QStringLiteral("Two"));
    EXPECT_EQ(bar->Model().Path(2), ".\\Layouts\\Two.lyt");
}

// With a program connected, a save has two stages: the program is sent code 28 with value 0, and
// the layout is reported saved only after it answers with the same code. The test stands in for
// that program and checks the state between the stages.
TEST_F(LayoutsLive, SavingWaitsForTheConnectedProgramsAnswer)
{
    ASSERT_TRUE(PumpLive([&] { return OpenOfKind(101) == 2; })) << "the starting layout's windows did not open";
    // Locals are destroyed in reverse order, so the socket goes before the owner it was given.
    QObject owner;
    CDataSocket satellite(&owner);
    std::vector<std::string> told; // "code value" as the program got them
    // The callback owns the message it gets and deletes it whatever its type, after the decoded
    // copy has been used. General messages that decode are noted as text, such as "28 0".
    satellite.OnMsgCallback = [&told](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr))
                told.push_back(std::to_string(g.Action) + " " + g.Value);
        }
        delete m;
    };
    // The callback is set before connecting, so messages that arrive as soon as the connection
    // stands are noted too.
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT28", 2828));

    const std::size_t boxes = answers.Count();
    ASSERT_TRUE(ClickMenuCommand(frame, kSaveLayoutCommand)); // the starting layout is the current one
    ASSERT_TRUE(PumpLive([&] { return std::find(told.begin(), told.end(), "28 0") != told.end(); }))
        << "the program was not asked for its layout";
    // The program has been asked but has not answered, so the change must still be open, with no
    // report given and the progress window present.
    EXPECT_TRUE(global.Windows().Layouts().IsChanging());
    EXPECT_EQ(answers.Count(), boxes) << "reported saved before the program answered";
    ASSERT_NE(global.Windows().Progress(), nullptr);
    EXPECT_FALSE(tvltest::SaveScreenshot(global.Windows().Progress(), "layout_save_waits_progress").empty());

    CGeneralMsg answer;
    answer.Action = 28;
    answer.Value = "0";
    ASSERT_TRUE(satellite.Send(answer));
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > boxes; })) << "the answer did not complete the save";
    EXPECT_FALSE(global.Windows().Layouts().IsChanging());
    EXPECT_NE(answers.LastText().find("Start.lyt"), std::string::npos) << answers.LastText();
    // The file started with "OpenApps=101 101", so the 9 in front shows that the save rewrote the
    // line and kept both windows.
    EXPECT_NE(Read("Layouts/Start.lyt").find("OpenApps=9 101 101\n"), std::string::npos) << Read("Layouts/Start.lyt");
}

TEST_F(LayoutsLive, AltSpaceOnALevelOneWindowOpensItsWindowMenuAndLinkWindowsTellsThePrograms)
{
    ASSERT_TRUE(PumpLive([&] { return OpenOfKind(101) == 2; })) << "the starting layout's windows did not open";
    CBaseFrame* w = nullptr;
    // Leaves the last of the two matching frames in w. The wait above ensures there is at least
    // one.
    for (CBaseFrame* f : global.m_FrameList)
        if (f && f->GetWindowKind() == 101)
            w = f;
    QObject owner;
    CDataSocket satellite(&owner);
    std::vector<std::string> told;
    satellite.OnMsgCallback = [&told](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr))
                told.push_back(std::to_string(g.Action) + " " + g.Value);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT19", 1919));

    w->activateWindow();
    QTest::keyClick(w, Qt::Key_Space, Qt::AltModifier);
    // Checked without pumping, so the menu has to be up when keyClick returns, and showing it must
    // not block the key press.
    QMenu* menu = w->ShownWindowMenu();
    ASSERT_NE(menu, nullptr) << "Alt+Space opened no window menu";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_FALSE(tvltest::SaveScreenshot(menu, "level_one_window_menu_live").empty());
    QAction *link = nullptr, *cancel = nullptr;
    for (QAction* a : menu->actions()) {
        // The actions are found by their ctrlId property, so a change of wording doesn't break the
        // search. An action without the property gives 0.
        if (a->property("ctrlId").toUInt() == CBaseFrame::ID_START_LINKING)
            link = a;
        if (a->property("ctrlId").toUInt() == CBaseFrame::ID_CANCEL_LINKING)
            cancel = a;
    }
    ASSERT_NE(link, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(link->isEnabled());
    EXPECT_FALSE(cancel->isEnabled()) << "linking is not under way yet";
    EXPECT_EQ(link->text().toStdString(), "Link Windows");
    // Clicks the item's rectangle in the menu, so the choice passes through the menu's own mouse
    // handling instead of triggering the action directly.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(link).center());
    ASSERT_TRUE(PumpLive([&] {
        // Takes code 19 with any value; the space keeps a code such as 190 out.
        return std::any_of(told.begin(), told.end(), [](const std::string& t) { return t.rfind("19 ", 0) == 0; });
    })) << "the programs were not told that linking started";
    // Starting to link sets the mode for all frames and also marks the window whose menu was used.
    EXPECT_TRUE(global.Frames().m_bLinkingMode);
    EXPECT_TRUE(w->m_bLinkPending);
}

} // namespace

namespace {

// A starting layout whose order-entry quantity differs from the last run's file, and a layout that
// places the main window.
struct LayoutSettingsLive : tvltest::LiveZariTest {
    // The last run's file says 1000 and both layouts say 2500, so the number read later shows
    // which file it came from. As in the other fixture, the base SetUp comes after all the files
    // are written.
    void SetUp() override
    {
        dir.write("$TvlLast.ini", "[OES-General]\nQtyToOpen=1000\n");
        dir.write("Layouts/Start.lyt", "[OES-General]\nQtyToOpen=2500\n");
        dir.write("Layouts/Placed.lyt", "[Zari]\nWindowPos=10 20 810 620\n[OES-General]\nQtyToOpen=2500\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", ".\\Layouts\\Start.lyt", ".\\$TvlValues.ini"));
        ASSERT_TRUE(WritePrivateProfileString("", "LayoutButtons", ".\\Layouts\\Start.lyt,.\\Layouts\\Placed.lyt",
                                              ".\\$TvlGlobal.ini"));
        LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(LayoutSettingsLive, TheStartingLayoutsValuesReachTheStoreAndTheSheetKeepsThem)
{
    ASSERT_NE(global.GlobalSettings(), nullptr);
    EXPECT_EQ(global.GlobalSettings()->QtyToOpen, 2500) << "the store read the last run's file";

    // The settings sheet opened and closed with OK writes what the store holds: the layout's value.
    tvltest::RunModalCommand<QDialog>(frame, 32807, [&](QDialog& sheet) {
        tvltest::SaveScreenshot(&sheet, "layouts_live_settings_sheet");
        // Looks for a standard OK button first and falls back to a control with the id IDOK. It
        // returns right after the click, so the sheet isn't touched again once OK has been
        // pressed.
        for (QDialogButtonBox* box : sheet.findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
        if (auto* ok = FindCtrlAs<QPushButton>(&sheet, IDOK))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    // The file held 1000 before the start and a missing key would give 0, so 2500 can only be the
    // layout's value.
    EXPECT_EQ(GetPrivateProfileInt("OES-General", "QtyToOpen", 0, ".\\$TvlLast.ini"), 2500);

    // A layout loaded from the bar places the main window where the layout says.
    auto* bar = frame->findChild<tvl::windows::CLayoutsBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, kShowLayoutsBarCommand));
    ASSERT_TRUE(PumpLive([&] { return bar->Button(1) != nullptr; }));
    QTest::mouseClick(bar->Button(1), Qt::LeftButton);
    // The new title shows that the layout was loaded; the window may reach its place later, so the
    // position has a wait of its own.
    ASSERT_TRUE(PumpLive([&] { return frame->windowTitle().contains("Placed.lyt"); }))
        << frame->windowTitle().toStdString();
    // The position is the window's own area (the frame around it is the platform's).
    EXPECT_TRUE(PumpLive([&] { return frame->geometry().topLeft() == QPoint(10, 20); }, 3000))
        << frame->geometry().x() << "," << frame->geometry().y();
    // WindowPos holds left, top, right and bottom, not a size: from 10 20 810 620 the width is 810
    // - 10 = 800 and the height 620 - 20 = 600.
    EXPECT_EQ(frame->width(), 800);
    EXPECT_EQ(frame->height(), 600);
}
