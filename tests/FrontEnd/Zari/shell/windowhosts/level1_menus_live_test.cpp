// The Level 1 window's menus as a trader meets them in Zari's own session against the test server
// program on 127.0.0.1: the window's menu bar holds its "Commands" and "Settings" popups, whose
// entries open the order settings and the column chooser and hide the quote bar; the right-click
// menu starts with the same popups, and its "Exit Application" reaches the main window's exit.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/OeSettingsDlg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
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
    if (!a || !a->menu())
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
    PumpLive([&] { return a->menu()->isVisible(); }, 3000);
    return a->menu()->isVisible() ? a->menu() : nullptr;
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
