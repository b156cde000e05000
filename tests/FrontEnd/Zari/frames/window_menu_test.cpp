// The window menu of the base's commands: which commands each kind offers, and the menu a trader
// opens with Alt+Space, its texts, ticks and enabled states, and what its picks do.
#include "FrameFixture.h"

#include "FrontEnd/Zari/frames/WindowMenu.h"
#include "FrontEnd/Zari/frames/WindowMenuRules.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <algorithm>

using namespace tvltest;
using tvl::frames::BaseWindowMenu;

namespace {

struct WindowMenuTest : FrameFixture {
    // Finds an action by the command number kept in its "ctrlId" property, so the tests don't
    // depend on menu texts. It returns null when the menu lacks the command and doesn't look into
    // submenus. An action without the property reads as 0, so 0 is no use as an id.
    QAction* Action(QMenu* menu, unsigned id)
    {
        for (QAction* a : menu->actions())
            if (a->property("ctrlId").toUInt() == id)
                return a;
        return nullptr;
    }
};

bool Offers(int kind, unsigned command)
{
    // The list is kept in a local so that begin and end come from the same one.
    const auto items = BaseWindowMenu(kind);
    return std::any_of(items.begin(), items.end(), [&](const auto& e) { return e.Command == command; });
}

} // namespace

TEST(WindowMenuRules, EachKindOffersItsCommands)
{
    const struct {
        int kind;
        bool linking, focus;
    } cases[] = {{101, true, true}, {102, true, true}, {124, true, true},  {105, true, false},
                 {162, true, false}, {107, false, false}, {108, false, false}, {116, false, false}};
    for (const auto& c : cases) {
        // Compared with the flag in both directions: a kind without linking fails if it offers
        // even one of these. Kinds 105 and 162 show that linking does not bring command 32932 with
        // it.
        for (unsigned id : {32886u, 32887u, 32888u, 32889u, 59157u})
            EXPECT_EQ(Offers(c.kind, id), c.linking) << c.kind << " " << id;
        EXPECT_EQ(Offers(c.kind, 32932), c.focus) << c.kind;
        for (unsigned id : {32877u, 32921u, 33118u, 59158u, 32815u, 32816u, 32893u})
            EXPECT_TRUE(Offers(c.kind, id)) << c.kind << " " << id;
        const auto items = BaseWindowMenu(c.kind);
        EXPECT_NE(items.front().Command, 0u);
        EXPECT_EQ(items.back().Command, 32893u); // close comes last
    }
    EXPECT_TRUE(BaseWindowMenu(130).empty()); // the main window has its own menus
}

TEST_F(WindowMenuTest, AltSpaceOpensTheKindsMenuWithTicksStatesAndWorkingPicks)
{
    TestFrame& w = Open("w", 101);
    w.resize(300, 120);
    w.show();
    // The window must be on the screen before it is activated and sent a key.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    // Run before the menu opens, so the tick checked below has to come from the window's own
    // state.
    w.OnFrameCommand(CBaseFrame::ID_TAB_STOP);
    QTest::keyClick(&w, Qt::Key_Space, Qt::AltModifier);
    // The test goes on while the menu is open, so showing it must not block until a pick, as
    // QMenu::exec does.
    QMenu* menu = w.ShownWindowMenu();
    ASSERT_NE(menu, nullptr) << "Alt+Space opened no menu";
    EXPECT_TRUE(menu->isVisible());

    QAction* topmost = Action(menu, CBaseFrame::ID_TOPMOST);
    ASSERT_NE(topmost, nullptr);
    EXPECT_EQ(topmost->text().toStdString(), LoadResString(32921));
    // Needed beside the comparison above, which two empty texts would also pass.
    EXPECT_FALSE(topmost->text().isEmpty());
    EXPECT_FALSE(topmost->isChecked());
    EXPECT_TRUE(Action(menu, CBaseFrame::ID_TAB_STOP)->isChecked());
    EXPECT_TRUE(Action(menu, CBaseFrame::ID_TITLE_BAR)->isChecked());
    // No linking is under way and the window is in no group, so cancel and leave are present but
    // greyed.
    EXPECT_TRUE(Action(menu, CBaseFrame::ID_START_LINKING)->isEnabled());
    EXPECT_FALSE(Action(menu, CBaseFrame::ID_CANCEL_LINKING)->isEnabled());
    EXPECT_FALSE(Action(menu, CBaseFrame::ID_LEAVE_GROUP)->isEnabled());
    // The menu's picture is copied into a label, and the label is what gets saved.
    QLabel shot;
    shot.setPixmap(menu->grab());
    shot.resize(menu->size());
    EXPECT_FALSE(SaveScreenshot(&shot, "base_window_menu").empty());

    topmost->trigger();
    EXPECT_TRUE(w.m_bTopmost);
    // One pick sets two flags: the mode shared by the frames and the pending mark of this window.
    Action(menu, CBaseFrame::ID_START_LINKING)->trigger();
    EXPECT_TRUE(frames.m_bLinkingMode);
    EXPECT_TRUE(w.m_bLinkPending);

    // Opened again, the menu follows the flags: ticked topmost, linking under way, a group to leave.
    w.SetLinkGroup(4);
    w.ShowWindowMenu(w.mapToGlobal(QPoint(0, 0)));
    // Fetched again, with its actions looked up anew, because the second opening may have built
    // another menu. The topmost pointer from the first is not used past this point.
    menu = w.ShownWindowMenu();
    EXPECT_TRUE(Action(menu, CBaseFrame::ID_TOPMOST)->isChecked());
    EXPECT_FALSE(Action(menu, CBaseFrame::ID_START_LINKING)->isEnabled());
    EXPECT_TRUE(Action(menu, CBaseFrame::ID_CANCEL_LINKING)->isEnabled());
    Action(menu, CBaseFrame::ID_LEAVE_GROUP)->trigger();
    // Group 0 means no group.
    EXPECT_EQ(w.GetLinkGroup(), 0);
    Action(menu, CBaseFrame::ID_CANCEL_LINKING)->trigger();
    EXPECT_FALSE(frames.m_bLinkingMode);
    menu->close();
}

TEST_F(WindowMenuTest, KindsWithoutSymbolsShowNoLinkCommandsAndTheMainWindowNoMenu)
{
    TestFrame& log = Open("log", 107);
    log.ShowWindowMenu(QPoint(0, 0));
    ASSERT_NE(log.ShownWindowMenu(), nullptr);
    // Null means the command is left out, not merely greyed. Finding the snap command next proves
    // that the menu was filled and the lookup works.
    EXPECT_EQ(Action(log.ShownWindowMenu(), CBaseFrame::ID_START_LINKING), nullptr);
    EXPECT_NE(Action(log.ShownWindowMenu(), CBaseFrame::ID_SNAP_PARENT), nullptr);
    log.ShownWindowMenu()->close();
    main->ShowWindowMenu(QPoint(0, 0));
    // The main window's kind has an empty command list, so nothing is opened and the pointer stays
    // null.
    EXPECT_EQ(main->ShownWindowMenu(), nullptr);
}
