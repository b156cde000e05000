// The Level 1 window's menus as a trader meets them in Zari's own session against the test server
// program on 127.0.0.1: the window's menu bar holds its "Commands" and "Settings" popups, whose
// entries open the order settings and the column chooser and hide the quote bar; the right-click
// menu starts with the same popups, and its "Exit Application" reaches the main window's exit.
// Linking: a symbol typed into a linked Level 1 window reaches the linked Level 2 window, a window
// activated while linking loads the linking symbol, and the link-cycling timer runs once. The status
// bar's mail icon blinks in the application's phase and opens the mail window by a double click.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/OeSettingsDlg.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using tvltest::PumpLive;

struct LevelOneMenusLive : tvltest::LiveZariTest {
    LevelOneMenusLive() { needsCache = true; }
};

// The action of a menu whose text is the resource text.
QAction* ActionOf(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

// Clicks an entry of an open popup, then waits for the modal dialog of the class it opens and
// rejects it; true when that dialog came.
template <class Dialog>
bool ClickForDialog(QMenu* popup, QAction* entry, const std::string& shot)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget()); d && !seen) {
            seen = true;
            tvltest::SaveScreenshot(d, shot);
            d->reject();
        }
    });
    poll.start();
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entry).center());
    PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 5000);
    return seen;
}

// Opens a popup of the window's menu bar with a click on its title.
QMenu* OpenBarMenu(CLevelOneFrame* l1, const QString& title)
{
    QMenuBar* bar = l1->menuBar();
    QAction* a = ActionOf(bar->actions(), title);
    if (!a)
        return nullptr;
    // The trader's click on the title: the bar's popups are made at its first press.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
    PumpLive([&] { return a->menu() != nullptr && a->menu()->isVisible(); }, 3000);
    return a->menu() != nullptr && a->menu()->isVisible() ? a->menu() : nullptr;
}

} // namespace

TEST_F(LevelOneMenusLive, MenuBarAndContextMenuHoldTheWindowsCommands)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    l1->resize(900, 300);
    const QString commandsTitle = QString::fromStdString(LoadResString(2613));
    const QString settingsTitle = QString::fromStdString(LoadResString(2614));
    ASSERT_TRUE(l1->menuBar()->isVisible()) << "the window shows no menu bar";

    QMenu* commands = OpenBarMenu(l1, commandsTitle);
    ASSERT_NE(commands, nullptr) << "no Commands popup in the menu bar";
    tvltest::SaveScreenshot(l1, "level1_menu_bar_live");
    QAction* oeSettings = nullptr;
    for (QAction* a : commands->actions())
        if (a->property("command").toUInt() == 32920)
            oeSettings = a;
    ASSERT_NE(oeSettings, nullptr);
    EXPECT_TRUE(ClickForDialog<COeSettingsDlg>(commands, oeSettings, "level1_menu_oesettings_live"))
        << "32920 opened no order settings dialog";

    commands = OpenBarMenu(l1, commandsTitle);
    ASSERT_NE(commands, nullptr);
    QAction* columns = nullptr;
    for (QAction* a : commands->actions())
        if (a->property("command").toUInt() == 32776)
            columns = a;
    ASSERT_NE(columns, nullptr);
    EXPECT_TRUE(ClickForDialog<CL1Settings>(commands, columns, "level1_menu_columns_live"))
        << "32776 opened no column chooser";

    // Settings: the quote bar goes and comes back.
    for (bool shownAfter : {false, true}) {
        QMenu* settings = OpenBarMenu(l1, settingsTitle);
        ASSERT_NE(settings, nullptr);
        QAction* quoteBar = nullptr;
        for (QAction* a : settings->actions())
            if (a->property("command").toUInt() == 33101)
                quoteBar = a;
        ASSERT_NE(quoteBar, nullptr);
        EXPECT_EQ(quoteBar->isChecked(), !shownAfter);
        QTest::mouseClick(settings, Qt::LeftButton, {}, settings->actionGeometry(quoteBar).center());
        EXPECT_TRUE(PumpLive([&] { return l1->QuoteBar()->isVisible() == shownAfter; }, 3000));
    }

    // The right-click menu: the two popups first, the window commands, then Exit Application,
    // which asks the main window's exit question (answered No: Zari stays).
    QWidget* view = l1->View();
    const QPoint at = view->rect().center();
    QTest::mousePress(view, Qt::RightButton, {}, at);
    QTest::mouseRelease(view, Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no context menu";
    ASSERT_GE(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), commandsTitle);
    EXPECT_EQ(menu->actions()[1]->text(), settingsTitle);
    tvltest::SaveScreenshot(menu, "level1_context_menu_live");
    QAction* exit = ActionOf(menu->actions(), QString::fromStdString(LoadResString(2617)));
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(ClickForDialog<tvl::dialogs::CExitConfirmDlg>(menu, exit, "level1_exit_question_live"))
        << "Exit Application did not reach the main window's exit";
    EXPECT_TRUE(l1->isVisible());
}

TEST_F(LevelOneMenusLive, LinkedWindowsFollowTheTypedSymbolAndTheCyclingTimerRunsOnce)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32797));
    auto* l2 = tvltest::OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    ASSERT_NE(l2, nullptr);
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);

    // "Link Windows" from the window's menu bar, then the Level 2 window activated: both are in
    // the new group.
    QMenu* commands = OpenBarMenu(l1, QString::fromStdString(LoadResString(2613)));
    ASSERT_NE(commands, nullptr);
    QAction* link = nullptr;
    for (QAction* a : commands->actions())
        if (a->property("command").toUInt() == CBaseFrame::ID_START_LINKING)
            link = a;
    ASSERT_NE(link, nullptr);
    QTest::mouseClick(commands, Qt::LeftButton, {}, commands->actionGeometry(link).center());
    ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode; }, 3000)) << "linking did not start";
    const int group = l1->GetLinkGroup();
    ASSERT_GT(group, 0);
    l2->raise();
    l2->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return l2->GetLinkGroup() == group; }, 3000)) << "Level 2 did not join the group";

    // A second Level 1 window activated while linking takes the linking symbol.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    CLevelOneFrame* second = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<CLevelOneFrame*>(f); w && w != l1)
            second = w;
    ASSERT_NE(second, nullptr);
    second->raise();
    second->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return second->GetLinkGroup() == group; }, 3000));
    EXPECT_TRUE(PumpLive([&] { return second->Row().Symbol == "MSFT"; }, 3000))
        << "the window activated while linking loaded " << second->Row().Symbol;
    global.Frames().StopLinking();

    // A symbol the trader types into the first window reaches the linked Level 2 window.
    l1->raise();
    l1->activateWindow();
    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    tvltest::TypeInto(symbol, "IBM");
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(PumpLive([&] { return l2->Symbol() == "IBM"; }, 5000))
        << "Level 2 shows " << l2->Symbol() << "; Level 1 " << l1->Row().Symbol << " in group " << l1->GetLinkGroup()
        << ", Level 2 in " << l2->GetLinkGroup();

    // Link cycling brings the next window of the group up with its one-shot timer: it fires once
    // and stops.
    global.Frames().FlashNextLinkedWindow(group, nullptr, l1);
    CBaseFrame* flashed = nullptr;
    for (CBaseFrame* f : {static_cast<CBaseFrame*>(l2), static_cast<CBaseFrame*>(second)})
        if (HasTimer(f, CBaseFrame::kFlashTimer))
            flashed = f;
    ASSERT_NE(flashed, nullptr) << "no window of the group got the cycling timer";
    EXPECT_TRUE(PumpLive([&] { return !HasTimer(flashed, CBaseFrame::kFlashTimer); }, 3000))
        << "the cycling timer is still running";
    tvltest::SaveScreenshot(l1, "level1_linked_live");
}

TEST_F(LevelOneMenusLive, MailIconFollowsTheApplicationsBlinkPhase)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    CL1StatusBar* bar = l1->StatusBarL1();
    ASSERT_NE(bar, nullptr);
    const auto mail = [bar] { return bar->Text(1265); }; // the mail mark's field
    // Mail waiting: the icon shows in the phase of the application's blink, on every tick of it.
    global.Frames().m_bBlinkPhase = true;
    global.Frames().BroadcastBlink();
    global.Frames().BroadcastBlink();
    EXPECT_EQ(mail(), "M") << "the icon does not follow the blink phase";
    tvltest::SaveScreenshot(l1, "level1_mail_icon_live");
    global.Frames().StopBlink();
    EXPECT_TRUE(mail().isEmpty()) << "the icon stays on after the blink stopped";

}
