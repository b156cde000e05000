// The Windows menu as a trader uses it, from Zari's own start-up against the test server program:
// taller than the screen it scrolls and stays on it, its last entry reached with the keys opens
// its window; Prepared Orders with the desk open brings the list forward, visibly, and without the
// list's start switch is greyed and opens nothing.
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr unsigned kDesk = 32941, kPreparedOrders = 33103;

struct WindowsMenuLive : tvltest::LiveZariTest {
    // The prepared-order list needs the program's start switch.
    bool listSwitch = true;
    void SetUp() override
    {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndesk=desk-pw\n"
                                                              "[User.desk]\nAccounts=DESK-1\nDesk=1\n")
                                           .string()};
        password = "desk-pw";
        extraArgs = {"/Pid:desk"};
        if (listSwitch)
            extraArgs.push_back("/ListOE");
        LiveZariTest::SetUp();
    }

    QMenu* OpenWindowsMenu()
    {
        QMenuBar* bar = frame->menuBar();
        QAction* windows = nullptr;
        for (QAction* a : bar->actions())
            if (a->menu() && a->menu()->property("menuPosition").toInt() == 2)
                windows = a;
        if (!windows)
            return nullptr;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(windows).center());
        QMenu* menu = windows->menu();
        return PumpLive([&] { return menu->isVisible(); }, 3000) ? menu : nullptr;
    }

    int OpenFrames() const { return static_cast<int>(global.m_FrameList.size()); }
};

struct WithoutListSwitch : WindowsMenuLive {
    WithoutListSwitch() { listSwitch = false; }
};

} // namespace

TEST_F(WindowsMenuLive, TheMenuStaysOnTheScreenAndItsLastEntryIsReachedWithTheKeys)
{
    QMenu* menu = OpenWindowsMenu();
    ASSERT_NE(menu, nullptr) << "the Windows menu did not open";
    // A menu taller than its screen scrolls there instead of running off it.
    EXPECT_TRUE(menu->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, menu)) << "the menu cannot scroll";
    const QRect screen = menu->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(menu->geometry())) << "the menu runs off the screen: " << menu->geometry().height()
                                                   << " px on a screen of " << screen.height();
    std::vector<QAction*> entries;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            entries.push_back(a);
    ASSERT_GT(entries.size(), 20u);
    // End goes to the last entry and shows it.
    QTest::keyClick(menu, Qt::Key_End);
    QAction* last = entries.back();
    ASSERT_TRUE(PumpLive([&] { return menu->activeAction() == last; }, 2000))
        << "End did not reach the last entry " << last->text().toStdString();
    EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(last))) << "the last entry is not in view";
    tvltest::SaveScreenshot(menu, "windows_menu_scrolled_to_the_end");
    // Every entry can be brought into view the same way.
    for (QAction* a : entries) {
        menu->setActiveAction(a);
        EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(a))) << a->text().toStdString() << " out of reach";
    }
    menu->setActiveAction(last);
    const int before = OpenFrames();
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(PumpLive([&] { return OpenFrames() > before; }, 5000))
        << last->text().toStdString() << " opened no window";
}

TEST_F(WindowsMenuLive, PreparedOrdersWithTheDeskOpenBringsTheListForward)
{
    ASSERT_TRUE(ClickMenuCommand(frame, kDesk));
    CDeskFrame* desk = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (desk = OpenFrameOf<CDeskFrame>(global)) != nullptr; })) << "no desk";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first" : "again, with the desk in front");
        desk->activateWindow();
        desk->raise();
        PumpLive([&] { return QApplication::activeWindow() == desk; }, 2000);
        int triggered = 0;
        QMetaObject::Connection c =
            QObject::connect(frame->CommandAction(kPreparedOrders), &QAction::triggered, [&] { ++triggered; });
        ASSERT_TRUE(ClickMenuCommand(frame, kPreparedOrders));
        PumpLive([&] { return triggered > 0; }, 2000);
        QObject::disconnect(c);
        ASSERT_EQ(triggered, 1) << "the click did not reach Prepared Orders";
        CLoeFrame* loe = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (loe = OpenFrameOf<CLoeFrame>(global)) != nullptr && loe->isVisible(); }))
            << "Prepared Orders showed no list; last box: " << answers.LastText();
        CLoeFrame* front = nullptr;
        EXPECT_TRUE(PumpLive([&] { return (front = dynamic_cast<CLoeFrame*>(QApplication::activeWindow())) != nullptr; },
                             3000))
            << "the list did not come forward";
        tvltest::SaveScreenshot(front ? front : loe, "prepared_orders_forward");
    }
}

TEST_F(WithoutListSwitch, PreparedOrdersIsGreyedAndOpensNothing)
{
    ASSERT_TRUE(ClickMenuCommand(frame, kDesk));
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CDeskFrame>(global) != nullptr; })) << "no desk";
    QMenu* menu = OpenWindowsMenu();
    ASSERT_NE(menu, nullptr) << "the Windows menu did not open";
    QAction* entry = frame->CommandAction(kPreparedOrders);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_FALSE(entry->isEnabled()) << "Prepared Orders is offered without the list's start switch";
    menu->setActiveAction(entry);
    tvltest::SaveScreenshot(menu, "windows_menu_prepared_orders_greyed");
    // A click on the grey entry, as a trader may still give it, opens nothing and no box.
    const std::size_t before = answers.Count();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    PumpLive([] { return false; }, 500);
    menu->hide();
    EXPECT_EQ(answers.Count(), before) << "a box: " << answers.LastText();
    EXPECT_EQ(OpenFrameOf<CLoeFrame>(global), nullptr);
}
