// The news window as a trader meets it: Zari's own start-up against the test server program on
// 127.0.0.1, the window opened from the main menu (32836), a symbol typed, the day's headlines and
// the pushed ones listed, and a chosen headline's story shown with its bold headline.
#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsDialogs.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/EditCombos.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using tvl::news::CNewsFrame;
using tvltest::PumpLive;

// Plays a trader's session in the running program: the tests open a news window from the menu,
// wait for the server's headlines and then work with mouse and keys. Answers and window changes
// arrive later, so PumpLive keeps events running until a condition holds or its time is up, and an
// ASSERT on it ends the test before a missing window or an empty list is used. A modal dialog
// holds up the click that opened it, so RunWindowDialog starts a timer first and drives the dialog
// from there.
struct NewsLive : tvltest::LiveZariTest {
    // Clicks a command of the news window's own menu bar; the dialog it opens is driven by drive.
    template <class Dialog>
    void RunWindowDialog(CNewsFrame* news, unsigned id, const std::function<void(Dialog&)>& drive)
    {
        // The poll outlives this call when the command never opens the dialog: it owns what it uses.
        auto driven = std::make_shared<bool>(false);
        // Set when no command was found to click, so the next poll ends the chain instead of
        // waiting for a dialog that will not come.
        auto stop = std::make_shared<bool>(false);
        // The function keeps only a weak pointer to itself; a strong one would be a cycle that is
        // never freed. Each waiting timer holds a strong one, which keeps it alive until the timer
        // has fired.
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [driven, stop, drive, weak = std::weak_ptr<std::function<void()>>(poll)] {
            if (*stop)
                return;
            // Null both while no dialog is up and while the active one is of another type; in
            // either case it looks again 20 ms later.
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (auto again = weak.lock())
                    QTimer::singleShot(20, [again] { (*again)(); });
                return;
            }
            *driven = true;
            // Waits until the dialog is on screen, so that clicks and screenshots in drive have
            // something to work on.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            drive(*dialog);
            // A drive that leaves the dialog open is finished here. Without the reject the
            // dialog's loop would go on and the click that opened it would not return.
            if (dialog->isVisible())
                dialog->reject();
        };
        // Started before the click, because once the dialog is up only timers and events still
        // run.
        QTimer::singleShot(0, [poll] { (*poll)(); });
        bool clicked = false;
        QMenuBar* bar = news->menuBar();
        // Opens the menus one after another with real clicks until one of them holds the command.
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu || clicked)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            PumpLive([&] { return menu->isVisible(); }, 3000);
            // A disabled command is passed over and so counts as not found, which fails the test
            // further down.
            for (QAction* a : menu->actions())
                if (!clicked && a->data().toUInt() == id && a->isEnabled()) {
                    // For a modal dialog this returns only after the dialog has closed, so drive
                    // has already run by then.
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    clicked = true;
                }
            // An open menu would take the next click on the menu bar, so it is closed before the
            // next one is tried.
            if (!clicked)
                menu->close();
        }
        if (!clicked)
            *stop = true;
        ASSERT_TRUE(clicked) << "no enabled command " << id << " in the news window's menus";
        // Both parts matter: the dialog was driven, and it has gone again before the test
        // continues.
        ASSERT_TRUE(PumpLive([&] { return *driven && !QApplication::activeModalWidget(); }, 20000));
    }
};

} // namespace

TEST_F(NewsLive, HeadlinesOfATypedSymbolArriveAndAChosenStoryShows)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32836)) << "no news command in the menus";
    CNewsFrame* news = nullptr;
    // The condition itself stores the window it finds, so the pointer is valid once the wait
    // succeeds.
    ASSERT_TRUE(PumpLive([&] { return (news = tvltest::OpenFrameOf<CNewsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(news));
    // All news first: the server pushes a headline a second for the symbols of its feed.
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000)) << "no headline arrived";
    // Taken from a headline that has arrived, so the server is known to have news for this symbol.
    const std::string symbol = news->List().Rows().front().Symbols.front();
    // Counted before the symbol is typed. Other windows may watch it already, so the checks below
    // compare with this number plus one or two, not with fixed counts.
    const int watching = global.RegTable().CountWindows(symbol + "@*", MsgTypes::QuoteMsg);
    // Focus and keys go to the active window only, so the typing waits for that.
    news->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return news->isActiveWindow(); }));
    tvltest::TypeSymbol(news->SymbolBox(), symbol.c_str());
    EXPECT_EQ(news->List().CurrentSymbol, symbol);
    // The rows of all news do not count for the typed symbol, as the loop below shows: each row
    // must name it.
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000));
    // With its headlines in, the symbol stands selected: the next one typed replaces it.
    EXPECT_EQ(news->SymbolBox()->lineEdit()->selectedText().toStdString(), symbol);
    for (const auto& row : news->List().Rows())
        EXPECT_NE(std::find(row.Symbols.begin(), row.Symbols.end(), symbol), row.Symbols.end()) << row.Headline;
    // The name is not part of the headlines; it comes with a quote reply and may take longer.
    ASSERT_TRUE(PumpLive([&] { return !news->Description().empty(); })) << "no company name";
    EXPECT_NE(news->windowTitle().toStdString().find(symbol), std::string::npos);
    EXPECT_EQ(global.RegTable().CountWindows(symbol + "@*", MsgTypes::QuoteMsg), watching + 1)
        << "the company name comes with the symbol's quotes, to which the window subscribes";

    // A click chooses the first row; Enter asks for its story, which takes the focus with the
    // headline in bold above "---".
    QTableView* list = news->Headlines();
    // Clicks the middle of the first row's headline cell, column 1. This also gives the list the
    // focus that Return needs.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
    EXPECT_TRUE(news->AwaitedStory().empty()) << "a click asked for the story of " << news->AwaitedStory();
    QTest::keyClick(list, Qt::Key_Return);
    // Set as soon as Enter is pressed, before the server has answered.
    ASSERT_FALSE(news->AwaitedStory().empty()) << "Enter asked for no story";
    ASSERT_TRUE(PumpLive([&] { return news->Story()->toPlainText().contains("---"); })) << "no story shown";
    EXPECT_EQ(QApplication::focusWidget(), news->Story());
    const QString story = news->Story()->toPlainText();
    // The row is looked up by its story number, since headlines pushed meanwhile may have moved it
    // away from row 0.
    for (const auto& row : news->List().Rows())
        if (row.StoryNo == news->AwaitedStory())
            EXPECT_TRUE(story.contains(QString::fromStdString(row.Headline))) << story.toStdString();
    EXPECT_TRUE(story.contains("synthetic session")) << story.toStdString();
    // Two header lines: "date time service (number) News", then "Keys (symbols)".
    const QStringList lines = story.split('\n');
    // At least three lines must be there before the first two are read by index.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(") News")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Keys (") && lines[1].contains(QString::fromStdString(symbol)))
        << lines[1].toStdString();
    QTextCursor c(news->Story()->document());
    // charFormat() describes the character before the cursor. A line break stands directly before
    // "---", so three places back lies among the last letters of the headline.
    c.setPosition(story.indexOf("---") - 3);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    // Near the end of the text, well inside the body, where the bold must have stopped.
    c.setPosition(story.size() - 2);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    news->resize(650, 420);
    tvltest::SaveScreenshot(news, "news_live_story");

    // The window's Print Preview shows the story on its pages.
    RunWindowDialog<QPrintPreviewDialog>(news, CNewsFrame::ID_PRINT_PREVIEW, [&](QPrintPreviewDialog& dlg) {
        dlg.resize(700, 600);
        // The condition is never true, so this simply runs events for 300 ms and lets the preview
        // draw its pages before the picture is taken.
        PumpLive([] { return false; }, 300);
        tvltest::SaveScreenshot(&dlg, "news_live_print_preview");
    });
    // A document of its own for the paper, apart from the one on screen. It is held here for as
    // long as the cursor below uses it.
    auto paper = news->StoryForPrinting();
    QTextCursor onPaper(paper.get());
    // The same place in the headline as on screen: it must still be bold, but in black.
    onPaper.setPosition(paper->toPlainText().indexOf("---") - 3);
    EXPECT_EQ(onPaper.charFormat().foreground().color(), QColor(Qt::black)) << "light screen text on paper";
    EXPECT_EQ(onPaper.charFormat().fontWeight(), QFont::Bold);

    // A second news window on the same symbol is answered from the quotes already flowing, and
    // closing the first lets only its own subscription go.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32836));
    CNewsFrame* second = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        // Looks through the open frames for a news window other than the first, as the type alone
        // cannot tell the two apart.
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<CNewsFrame*>(f); w && w != news)
                second = w;
        return second != nullptr;
    }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    tvltest::TypeSymbol(second->SymbolBox(), symbol.c_str());
    ASSERT_TRUE(PumpLive([&] { return second->Description() == news->Description(); })) << "no company name";
    // Each window counts for itself, even on the same symbol.
    EXPECT_EQ(global.RegTable().CountWindows(symbol + "@*", MsgTypes::QuoteMsg), watching + 2);
    news->close();
    // Exactly one less, not zero: the second window still watches. The first window's pointer is
    // not used again after its close.
    ASSERT_TRUE(PumpLive([&] { return global.RegTable().CountWindows(symbol + "@*", MsgTypes::QuoteMsg) == watching + 1; }));
}

TEST_F(NewsLive, SettingsTurnOnSeveralSymbolsAndTheSymbolListAddsOne)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32836));
    CNewsFrame* news = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (news = tvltest::OpenFrameOf<CNewsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(news));
    news->resize(700, 420);
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000)) << "no headline arrived";
    // Typed next, so it should turn up as the first entry of the list when several symbols are
    // switched on.
    const std::string first = news->List().Rows().front().Symbols.front();
    tvltest::TypeSymbol(news->SymbolBox(), first.c_str());
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000));

    // Settings: the story number column shown, the symbols column hidden, several symbols on.
    RunWindowDialog<tvl::news::CNewsSettingsDlg>(news, CNewsFrame::ID_SETTINGS, [&](tvl::news::CNewsSettingsDlg& dlg) {
        auto* columns = FindCtrlAs<CCheckListBox>(&dlg, tvl::news::CNewsSettingsDlg::kColumns);
        // Column numbers are those of the table: 2 is the symbols, 4 the story number, and the
        // same numbers are checked on the headlines afterwards.
        columns->SetCheck(2, false);
        columns->SetCheck(4, true);
        auto* multi = FindCtrlAs<QCheckBox>(&dlg, tvl::news::CNewsSettingsDlg::kMultiSym);
        multi->setFocus();
        // Space toggles the box that has the focus, so this works only after setFocus.
        QTest::keyClick(multi, Qt::Key_Space);
        EXPECT_TRUE(multi->isChecked());
        tvltest::SaveScreenshot(&dlg, "news_live_settings");
        // The real OK button, so the dialog closes with its values; the helper then finds nothing
        // left to reject.
        QPushButton* ok = dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_TRUE(news->List().MultiSym);
    EXPECT_EQ(news->List().SymbolMap, std::vector<std::string>{first});
    EXPECT_TRUE(news->Headlines()->isColumnHidden(2));
    EXPECT_FALSE(news->Headlines()->isColumnHidden(4));
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000)) << "no headlines asked again";

    // The symbol list dialog adds a second symbol; its headlines join the list.
    std::string second;
    // Prefers a symbol that shares a headline with the first one, because the server is then known
    // to have news for it.
    for (const auto& row : news->List().Rows())
        for (const auto& s : row.Symbols)
            if (second.empty() && s != first && !s.empty())
                second = s;
    if (second.empty())
        second = first == "IBM" ? "MSFT" : "IBM";
    RunWindowDialog<tvl::news::CNewsSymbolListDlg>(news, CNewsFrame::ID_SYMBOL_LIST, [&](tvl::news::CNewsSymbolListDlg& dlg) {
        EXPECT_EQ(dlg.List()->count(), 1);
        // Typed key by key into the entry, which keeps the focus for the next symbol.
        QTest::keyClicks(dlg.Entry(), QString::fromStdString(second));
        QTest::keyClick(dlg.Entry(), Qt::Key_Return);
        EXPECT_EQ(dlg.List()->count(), 2);
        EXPECT_TRUE(dlg.isVisible()) << "Enter adds and the dialog stays";
        tvltest::SaveScreenshot(&dlg, "news_live_symbol_list");
    });
    // In the order they were added. The helper ends this dialog with a reject, so the new symbol
    // was taken on Enter and not on closing.
    EXPECT_EQ(news->List().SymbolMap, (std::vector<std::string>{first, second}));
    EXPECT_EQ(news->SymbolBox()->count(), 2);
    // Any row naming the second symbol will do; the rows of the first stay in the list beside it.
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& row : news->List().Rows())
            if (std::find(row.Symbols.begin(), row.Symbols.end(), second) != row.Symbols.end())
                return true;
        return false;
    }, 60000)) << "no headline of " << second;  // the server's headlines go round its symbols, one a second
    tvltest::SaveScreenshot(news, "news_live_several_symbols");

    // With the list's buttons shown, Tab still leaves the symbol for the headlines and Shift+Tab
    // for the story.
    news->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return news->isActiveWindow(); }));
    // Keys are sent to the box's line edit, the part that takes the typing.
    QLineEdit* edit = news->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), news->Headlines());
    edit->setFocus();
    // Shift+Tab reaches a widget as the key Backtab together with the Shift modifier, so both are
    // given.
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), news->Story());
    // Round the window: the headlines, the story and the symbol again, and back.
    news->Headlines()->setFocus();
    // A QTableView by default uses Tab to step from cell to cell, so leaving it with one press is
    // something the window has to see to.
    QTest::keyClick(news->Headlines(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), news->Story()) << "Tab stayed in the headlines' cells";
    QTest::keyClick(news->Story(), Qt::Key_Tab);
    EXPECT_TRUE(news->SymbolBox()->hasFocus()) << "Tab from the story went elsewhere";
    // Now the same round backwards, from the story over the headlines to the symbol.
    news->Story()->setFocus();
    QTest::keyClick(news->Story(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), news->Headlines());
    QTest::keyClick(news->Headlines(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(news->SymbolBox()->hasFocus()) << "Shift+Tab from the headlines went elsewhere";
}

// With one pane at a time (the settings' both-panes box off), Enter on a headline shows its story
// alone, and Enter or a double click in the story brings the headlines back.
TEST_F(NewsLive, OnePaneAtATimeGoesFromHeadlinesToStoryAndBack)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32836));
    CNewsFrame* news = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (news = tvltest::OpenFrameOf<CNewsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(news));
    news->resize(650, 420);
    RunWindowDialog<tvl::news::CNewsSettingsDlg>(news, CNewsFrame::ID_SETTINGS, [&](tvl::news::CNewsSettingsDlg& dlg) {
        auto* both = FindCtrlAs<QCheckBox>(&dlg, tvl::news::CNewsSettingsDlg::kBothPanes);
        // A failed ASSERT leaves only this lambda, not the test. The helper then rejects the
        // dialog that is still open.
        ASSERT_NE(both, nullptr);
        both->setFocus();
        QTest::keyClick(both, Qt::Key_Space);
        EXPECT_FALSE(both->isChecked());
        // The panes change only through this OK; a dialog that is merely closed would leave both
        // showing.
        QTest::mouseClick(dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    news->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return news->isActiveWindow(); }));
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000)) << "no headline arrived";
    QTableView* list = news->Headlines();
    // The pane that is put away keeps its place in the window with height 0, so the test asks for
    // heights and not for visibility.
    EXPECT_EQ(news->Story()->height(), 0) << "the story shows beside the headlines";
    // Each of the two conditions looks at both panes, so a window showing both at once satisfies
    // neither.
    auto headlinesOnly = [&] { return list->height() > 0 && news->Story()->height() == 0; };
    auto storyOnly = [&] { return list->height() == 0 && news->Story()->height() > 0; };
    // Two rounds, one for each way back. The second starts from the headlines that the first
    // brought back.
    for (const char* back : {"Enter", "double click"}) {
        // Names the way back in the message of a failure inside the loop.
        SCOPED_TRACE(back);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
        QTest::keyClick(list, Qt::Key_Return);
        // The pane changes before the text is there; the story itself comes from the server and is
        // awaited separately.
        ASSERT_TRUE(PumpLive(storyOnly)) << "Enter did not show the story alone";
        ASSERT_TRUE(PumpLive([&] { return news->Story()->toPlainText().contains("---"); })) << "no story shown";
        tvltest::SaveScreenshot(news, "news_live_story_alone");
        // Compared as a std::string, since two character pointers would be compared by address.
        if (std::string(back) == "Enter")
            QTest::keyClick(news->Story(), Qt::Key_Return);
        else
            QTest::mouseDClick(news->Story()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_TRUE(PumpLive(headlinesOnly)) << "the headlines did not come back";
        // The focus goes back too, so the next Enter works without another click.
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
}

TEST_F(NewsLive, WithoutItsMenuBarTheWindowIsMovedAndCommandedFromTheHeadings)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32836));
    CNewsFrame* news = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (news = tvltest::OpenFrameOf<CNewsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(news));
    news->resize(650, 400);
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000)) << "no headline arrived";

    // The trader hides the menu bar from its own menu.
    QMenuBar* bar = news->menuBar();
    QAction* hide = nullptr;
    // A top entry without a menu gives an empty list, so the inner loop passes over it.
    for (QAction* top : bar->actions())
        for (QAction* a : top->menu() ? top->menu()->actions() : QList<QAction*>{})
            if (a->data().toUInt() == CNewsFrame::ID_MENU_BAR) {
                // The menu has to be open before its entry can be clicked, because the entry's
                // place is taken from the menu on screen.
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
                ASSERT_TRUE(PumpLive([&] { return top->menu()->isVisible(); }, 3000));
                QTest::mouseClick(top->menu(), Qt::LeftButton, {}, top->menu()->actionGeometry(a).center());
                // Kept for later: the same action object is used below to find the submenu that
                // holds it.
                hide = a;
            }
    ASSERT_NE(hide, nullptr) << "no menu bar command";
    ASSERT_TRUE(PumpLive([&] { return !bar->isVisible(); }, 3000)) << "the menu bar stayed";

    // A right-button drag on the headings moves the window.
    QWidget* heads = news->Headlines()->horizontalHeader()->viewport();
    // A point on the headings 60 pixels in and halfway down; the drag and the click both start
    // from it.
    const QPoint at(60, heads->height() / 2);
    const QPoint placed = news->pos();
    QTest::mousePress(heads, Qt::RightButton, {}, at);
    // A move in the middle of a drag: the event names no button as its cause but has the right one
    // held down.
    QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(30, 20)), QPointF(heads->mapToGlobal(at + QPoint(30, 20))),
                     Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(heads, &drag);
    QTest::mouseRelease(heads, Qt::RightButton, {}, at + QPoint(30, 20));
    // The window moves by exactly the way of the mouse, 30 across and 20 down, whatever place the
    // desktop gave it.
    EXPECT_EQ(news->pos() - placed, QPoint(30, 20)) << "the window did not follow the drag";

    // A right click there opens the window menu; its view menu brings the menu bar back.
    QTest::mousePress(heads, Qt::RightButton, {}, at);
    // Released where it was pressed; without travel the same button opens the menu instead of
    // moving the window.
    QTest::mouseRelease(heads, Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no window menu";
    EXPECT_EQ(menu->actions().back()->property("cmdId").toUInt(), tvl::news::CHeaderCaption::kAppExit);
    QAction* settings = nullptr;
    // The heading menu offers the window's own actions and not copies, so the submenu is found by
    // looking for the very action clicked before.
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu()->actions().contains(hide))
            settings = a;
    ASSERT_NE(settings, nullptr) << "the window's settings menu is not offered";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(settings).center());
    ASSERT_TRUE(PumpLive([&] { return settings->menu()->isVisible(); }, 3000)) << "the submenu did not open";
    // Only a pause of 200 ms, so the submenu is drawn before its picture is taken.
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(settings->menu(), "news_live_heading_menu");
    // The command is a switch: the action that hid the menu bar now shows it again.
    QTest::mouseClick(settings->menu(), Qt::LeftButton, {}, settings->menu()->actionGeometry(hide).center());
    ASSERT_TRUE(PumpLive([&] { return bar->isVisible(); }, 3000)) << "the menu bar did not come back";
    tvltest::SaveScreenshot(news, "news_live_heading_moved");
}

TEST_F(NewsLive, ARightClickOnAHeadlineOffersTheWindowsCommands)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32836));
    CNewsFrame* news = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (news = tvltest::OpenFrameOf<CNewsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(news));
    news->resize(650, 420);
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000)) << "no headline arrived";

    // A right click on a headline picks it and opens the list's menu at the click.
    QTableView* list = news->Headlines();
    // Worked out once and used for both right clicks. The click lands on whatever headline is in
    // the first row at that moment.
    const QPoint row = list->visualRect(list->model()->index(0, 1)).center();
    // Returns the open menu, or null when none came in time; the callers check for that.
    const auto rightClick = [&] {
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row);
        QMenu* menu = nullptr;
        // Where the platform turns no right click into a menu request, the request comes as the
        // desktop sends it.
        if (!PumpLive([&] { return QApplication::activePopupWidget() != nullptr; }, 300)) {
            // Carries the place both within the list and on the screen, the first to find the row,
            // the second to place the menu.
            QContextMenuEvent ask(QContextMenuEvent::Mouse, row, list->viewport()->mapToGlobal(row));
            QApplication::sendEvent(list->viewport(), &ask);
        }
        PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000);
        return menu;
    };
    QMenu* menu = rightClick();
    ASSERT_NE(menu, nullptr) << "no menu on the headline list";
    // Finds an entry by its command number among the menu's own entries, without going into
    // submenus; null when there is none.
    const auto command = [&](QMenu* m, unsigned id) -> QAction* {
        for (QAction* a : m->actions())
            if (a->data().toUInt() == id)
                return a;
        return nullptr;
    };
    ASSERT_NE(command(menu, CNewsFrame::ID_OPEN_STORY), nullptr);
    EXPECT_TRUE(command(menu, CNewsFrame::ID_OPEN_STORY)->isEnabled()) << "one headline is selected";
    ASSERT_NE(command(menu, CNewsFrame::ID_SYMBOL_LIST), nullptr);
    EXPECT_FALSE(command(menu, CNewsFrame::ID_SYMBOL_LIST)->isEnabled()) << "single-symbol mode has no list";
    QAction* bar = command(menu, CNewsFrame::ID_SYMBOL_BAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isChecked());
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(menu, "news_live_list_menu");

    // Its Symbol Bar command hides the bar; the next menu shows it off.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(bar).center());
    // The box may be hidden itself or only through the bar around it, and either one counts as
    // gone.
    ASSERT_TRUE(PumpLive([&] { return news->SymbolBox()->isHidden() || !news->SymbolBox()->isVisible(); }, 3000))
        << "the symbol bar stayed";
    // Asked for anew, so its tick shows the state after the command and not that of the first
    // menu.
    menu = rightClick();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(command(menu, CNewsFrame::ID_SYMBOL_BAR)->isChecked());
    // An open popup keeps taking the mouse and keys, so it is closed before the test ends.
    menu->close();
}
