// The basket window's lower panes and dialogs against the test server program on 127.0.0.1: a
// sent basket's progress and orders, its cancel and its cancel-reverse on the wire, the panes'
// colours and sorts, the settings, basket and line dialogs as a trader uses them.
#include "FrontEnd/Zari/basket/BasketFile.h"
#include "FrontEnd/Zari/basket/ui/BasketFrame.h"
#include "FrontEnd/Zari/basket/ui/BasketPaneView.h"
#include "FrontEnd/Zari/basket/ui/BasketSettingsDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketLineDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketTemplatesDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketTopView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/basket/BasketMenu.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using tvl::basket::CBasketFrame;
using tvl::basket::CBasketPaneView;
using tvl::basket::CBasketTopView;
using tvltest::PumpLive;

// Fixture for the tests below. A test opens the window through the real menu, acts on it with
// mouse events, and checks the result in up to three places: the panes' cells, the orders in the
// client's cache and the server's request log. What the server answers arrives later, so such
// checks sit inside PumpLive, while what a click does at once is checked directly.
struct BasketServerLive : tvltest::LiveZariTest {
    BasketServerLive()
    {
        // Set in the constructor because GoogleTest runs it before SetUp and before the test body.
        needsCache = true;
        // Logged() and the alternate-station test read this same path back, so the three have to
        // agree.
        server.requestLog = (dir.path() / "requests.log").string();
    }

    // Clicks the menu command, then looks for the new window in the global frame list, since the
    // click itself returns no window. The result is null when none came up in time, so callers
    // assert on it before they use it.
    CBasketFrame* OpenBasketWindow()
    {
        EXPECT_TRUE(tvltest::ClickMenuCommand(frame, 33239));
        CBasketFrame* w = nullptr;
        PumpLive([&] {
            // A frame counts when it is a basket window, is not m_pFirst and is still open. The
            // loop does not stop at a match, so with several candidates the last in the list wins.
            // A test that keeps its first window open must therefore store it in m_pFirst before
            // it opens a second one; otherwise the old window satisfies the wait at once.
            for (CBaseFrame* f : global.m_FrameList)
                if (auto* b = dynamic_cast<CBasketFrame*>(f); b && b != m_pFirst && global.IsOpenFrame(f))
                    w = b;
            return w != nullptr;
        });
        if (w) {
            w->resize(1100, 560);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << "the basket window was not shown";
        }
        return w;
    }

    // Collects the cached orders that belong to a basket, told by a BasketRecordId above zero. The
    // pointers are borrowed from the cache, which owns the orders, so the waits below call this
    // anew on every pass instead of holding on to a list while updates come in.
    std::vector<const COrderUpdateItem*> BasketOrders()
    {
        std::vector<const COrderUpdateItem*> out;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->BasketRecordId > 0)
                out.push_back(o.get());
        return out;
    }

    // Looks a cell up by the kind of its column, not by its position. A missing column, row or
    // item gives an empty string, the same as an empty cell, so a wait can call this before the
    // pane has any rows.
    static QString Cell(CBasketPaneView* pane, int row, int kind)
    {
        QTableWidget* g = pane->Grid();
        for (int c = 0; c < g->columnCount(); ++c)
            if (pane->KindAt(c) == kind && g->item(row, c))
                return g->item(row, c)->text();
        return {};
    }

    // Gives the table position of a kind's column, or -1 when the pane has none. Hidden columns
    // are found too, which the settings test needs.
    static int ColumnOf(CBasketPaneView* pane, int kind)
    {
        for (int c = 0; c < pane->Grid()->columnCount(); ++c)
            if (pane->KindAt(c) == kind)
                return c;
        return -1;
    }

    // Counts the requests of one type by reading the log from its start on each call. The blank
    // added to the type makes the match exact: "152" counts a line starting "152 " but not one
    // starting "1520 ". A log that cannot be opened counts as 0.
    int Logged(const std::string& type)
    {
        std::ifstream in(server.requestLog);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.rfind(type + " ", 0) == 0;
        return n;
    }

    // The two-line basket sent from the strip: MSFT fills at once, IBM rests.
    void SendPairBasket(CBasketFrame* w)
    {
        // Both lines of the file name BLUE, so the destination has to be known before the basket
        // is opened and sent.
        ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
        std::filesystem::create_directories(dir.path() / "Baskets");
        const auto file = dir.path() / "Baskets" / "Pair.txt";
        {
            // The inner block closes the stream, which flushes the file before OpenBasketFile
            // reads it. Binary mode keeps the encoded text and its line ends as they are.
            std::ofstream out(file, std::ios::binary);
            // Field 8 holds the shares, 100 for MSFT and 200 for IBM, which is where the 300, 200
            // and 100 in the tests' expectations come from. Field 6 is 1000 for the line that
            // fills and 1 for the one that rests.
            out << tvl::basket::EncodeFileText("12=1.00~13=100~\n"
                                               "1=MSFT~2=BUY~3=DEMO-CASH~4=BLUE~5=DAY~6=1000~8=100~21=0~20=0~19=0~\n"
                                               "1=IBM~2=BUY~3=DEMO-CASH~4=BLUE~5=DAY~6=1~8=200~21=0~20=0~19=0~\n");
        }
        tvltest::OpenBasketFile(w, file);
        CBasketTopView* top = w->TopView();
        // The row must exist before its rectangle is asked for: an index outside the model is
        // invalid and has an empty rectangle, so the click would miss.
        ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; }));
        const QRect cell = top->Grid()->visualRect(top->Grid()->model()->index(0, 0));
        // The click goes to the viewport, not to the grid, because visualRect gives viewport
        // coordinates.
        QTest::mouseClick(top->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        // The answer has to be in place before the button is pressed, since a question put by the
        // send comes up while the click is still being handled.
        answers.SetDefault(IDYES);
        QTest::mouseClick(top->SendButton(), Qt::LeftButton);
        ASSERT_TRUE(PumpLive([&] { return BasketOrders().size() == 2; })) << "the server holds no basket orders";
    }

    // Gives the item itself where Cell gives only its text, so that colours can be checked. It is
    // null when the column or the cell is missing, and the callers use it unchecked, so they first
    // wait until the rows are filled.
    static QTableWidgetItem* ItemOf(CBasketPaneView* pane, int row, int kind)
    {
        const int c = ColumnOf(pane, kind);
        return c >= 0 ? pane->Grid()->item(row, c) : nullptr;
    }

    // The pane's right-click menu on a row, as the trader opens it; the action of that text is
    // taken when asked (its enable state is returned either way).
    bool RunPaneMenu(CBasketFrame* w, CBasketPaneView* pane, int row, const QString& text, bool take)
    {
        QTableWidget* g = pane->Grid();
        // This 1 is a position in the table, not a kind as in Cell and ColumnOf.
        const QPoint at = g->visualItemRect(g->item(row, 1)).center();
        bool enabled = false, seen = false;
        // The menu runs its own event loop inside the sendEvent below, which returns only once the
        // menu is closed. A timer still fires in that loop, so the menu is read and closed from
        // here. The lambda may capture the locals by reference because the timer dies with them.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QMenu* m = w->ShownMenu();
            if (!m || seen)
                return;
            // Once a menu has been handled, later ticks leave it alone, so the action cannot be
            // taken twice.
            seen = true;
            // The text must match exactly. When no action carries it, the result is false, just as
            // for a disabled action.
            for (QAction* a : m->actions())
                if (a->text() == text) {
                    // Read before the trigger, because taking the action may change its state.
                    enabled = a->isEnabled();
                    if (take && enabled)
                        a->trigger();
                }
            // Closing the menu ends its loop and lets sendEvent return, also when the action was
            // not found or not taken.
            m->close();
        });
        poll.start();
        // The event carries the same point twice, in viewport and in screen coordinates, and is
        // sent to the viewport, where a table receives its mouse and menu events.
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, g->viewport()->mapToGlobal(at));
        QApplication::sendEvent(g->viewport(), &ev);
        EXPECT_TRUE(seen) << "no menu came up";
        return enabled;
    }

    // Reads one kind from the top row to the bottom one, so that a sort can be compared with a
    // whole list. A missing cell yields an empty string, which keeps the result as long as the
    // table has rows.
    static std::vector<QString> Column(CBasketPaneView* pane, int kind)
    {
        std::vector<QString> out;
        for (int r = 0; r < pane->Grid()->rowCount(); ++r)
            out.push_back(Cell(pane, r, kind));
        return out;
    }

    // The window OpenBasketWindow passes over. It stays null, and so excludes nothing, until a
    // test sets it.
    CBasketFrame* m_pFirst = nullptr;
};

} // namespace

TEST_F(BasketServerLive, ASentBasketShowsItsProgressAndOrdersAndIsCancelledFromTheMiddlePane)
{
    // Here the file is written before the window is opened, whereas SendPairBasket writes it with
    // the window already up.
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
    std::filesystem::create_directories(dir.path() / "Baskets");
    const auto file = dir.path() / "Baskets" / "Pair.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << tvl::basket::EncodeFileText("12=1.00~13=100~\n"
                                           "1=MSFT~2=BUY~3=DEMO-CASH~4=BLUE~5=DAY~6=1000~8=100~21=0~20=0~19=0~\n"
                                           "1=IBM~2=BUY~3=DEMO-CASH~4=BLUE~5=DAY~6=1~8=200~21=0~20=0~19=0~\n");
    }
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    tvltest::OpenBasketFile(w, file);
    CBasketTopView* top = w->TopView();
    ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; }));
    const QRect cell = top->Grid()->visualRect(top->Grid()->model()->index(0, 0));
    QTest::mouseClick(top->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    answers.SetDefault(IDYES);
    QTest::mouseClick(top->SendButton(), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return BasketOrders().size() == 2; })) << "the server holds no basket orders";

    // The middle pane lists the basket with its progress as the server reports it.
    CBasketPaneView* mid = w->MidView();
    CBasketPaneView* bot = w->BotView();
    // Waiting for the "2" as well as for the row makes sure the server's figures have arrived, so
    // the name and the total can be read below without another wait.
    ASSERT_TRUE(PumpLive([&] { return mid->Grid()->rowCount() == 1 && Cell(mid, 0, 4) == "2"; }))
        << "no server basket in the middle pane";
    EXPECT_EQ(Cell(mid, 0, 1), "Pair");
    // 100 shares of MSFT and 200 of IBM. Once the fill is in, the 300 split into 100 done and 200
    // left.
    EXPECT_EQ(Cell(mid, 0, 6), "300");
    EXPECT_TRUE(PumpLive([&] { return Cell(mid, 0, 8) == "100"; })) << "the filled line's shares: " << Cell(mid, 0, 8).toStdString();
    EXPECT_EQ(Cell(mid, 0, 7), "200") << "the resting line's shares are left";
    ASSERT_TRUE(PumpLive([&] { return bot->Grid()->rowCount() == 2; })) << "the bottom pane shows the basket's orders";
    tvltest::SaveScreenshot(w, "basket_server_panes");

    // The cancel cell of the middle pane cancels what is open of the basket on the wire.
    const int col = ColumnOf(mid, 0);
    ASSERT_GE(col, 0);
    QTableWidget* g = mid->Grid();
    // The item is looked up again for the release, so the position still holds if the press caused
    // the rows to be rebuilt.
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, col)).center());
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, col)).center());
    // MSFT has nothing left since its fill, so in effect this waits for IBM's 200 shares to be
    // cancelled.
    ASSERT_TRUE(PumpLive([&] {
        for (const COrderUpdateItem* o : BasketOrders())
            if (o->LvsQty > 0)
                return false;
        return true;
    })) << "an order of the basket is still open";
    // Sending the basket logged the first 152 and the cancel the second. Were both the press and
    // the release to send a cancel, there would be three.
    EXPECT_EQ(Logged("152"), 2) << "the announcement and one cancel of the basket";
    EXPECT_TRUE(PumpLive([&] { return Cell(mid, 0, 7) == "0" && Cell(mid, 0, 0).isEmpty(); }))
        << "the basket shows nothing left and no cancel cell";
    tvltest::SaveScreenshot(w, "basket_server_cancelled");

    // A second window asks the server for the list and shows the same basket.
    m_pFirst = w;
    CBasketFrame* second = OpenBasketWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(PumpLive([&] { return second->MidView()->Grid()->rowCount() == 1; }));
    EXPECT_EQ(Cell(second->MidView(), 0, 1), "Pair");
    EXPECT_TRUE(PumpLive([&] { return second->BotView()->Grid()->rowCount() == 2; }));
    // Counted after the second window's panes have filled, when its own request must already be in
    // the log: one from each window makes 2.
    EXPECT_EQ(Logged("154"), 2) << "each window asked for the list once";
    tvltest::SaveScreenshot(second, "basket_server_second_window");
}

TEST_F(BasketServerLive, TheSettingsDialogFromTheWindowMenuHidesAColumnOfTheMiddlePane)
{
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    CBasketPaneView* mid = w->MidView();
    const int nameCol = ColumnOf(mid, 1);
    ASSERT_GE(nameCol, 0);
    // Without this check a column that was hidden from the start would let the test pass with the
    // dialog doing nothing.
    ASSERT_FALSE(mid->Grid()->isColumnHidden(nameCol));
    bool seen = false;
    // The dialog is handled while TriggerBasketCommand is still running, so the timer has to be
    // started before the command. By the time the command returns, the dialog is gone and seen
    // tells whether it ever came up.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<tvl::basket::CBasketSettingsDlg*>(t); d && d->isVisible() && !seen) {
                seen = true;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(d)) << "the settings dialog was not shown";
                tvltest::SaveScreenshot(d, "basket_settings_dialog");
                QListWidget* list = d->ColumnList(1);
                for (int i = 0; i < list->count(); ++i)
                    if (list->item(i)->data(Qt::UserRole).toInt() == 1)
                        list->item(i)->setCheckState(Qt::Unchecked);
                // Control 1 is the OK button (IDOK). It applies the change and closes the dialog,
                // which lets the command return.
                QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1), Qt::LeftButton);
            }
    });
    poll.start();
    ASSERT_GT(tvltest::TriggerBasketCommand(w, CBasketFrame::ID_SETTINGS), 0) << "no settings command in the window's menu";
    EXPECT_TRUE(seen);
    // The position is looked up again instead of reusing nameCol. A hidden column stays in the
    // table, so its kind is still found.
    EXPECT_TRUE(mid->Grid()->isColumnHidden(ColumnOf(mid, 1))) << "the unticked column still shows";
}

TEST_F(BasketServerLive, ABasketBuiltInTheBasketAndLineDialogsIsKeptAndSaved)
{
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    // The trader: New from the menu; a name with '~' is refused and the dialog stays; two lines
    // added in one run of the line dialog; then OK.
    int step = 0;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* line = qobject_cast<tvl::basket::CBasketAddEditDlg*>(t); line && line->isVisible() && step == 1) {
                step = 2;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(line)) << "the line dialog was not shown";
                // OK adds the line and leaves the line dialog open, so one run enters both
                // symbols.
                for (const char* sym : {"MSFT", "IBM"}) {
                    line->Symbol()->setText(sym);
                    line->Field(3)->setCurrentText("100");
                    QTest::mouseClick(FindCtrlAs<QPushButton>(line, 1), Qt::LeftButton);
                }
                tvltest::SaveScreenshot(line, "basket_line_dialog");
                // Cancelling only ends the run; the two lines already confirmed stay in the
                // basket, as the count of 2 in step 2 shows.
                line->reject();
                // The widget list was taken before the dialog closed, so the rest of it is left
                // for the next tick.
                return;
            }
            if (auto* d = qobject_cast<tvl::basket::CBasketTemplatesDlg*>(t); d && d->isVisible()) {
                if (step == 0) {
                    step = 1;
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(d)) << "the templates dialog was not shown";
                    // Outside this timer's call: the line dialog runs a loop of its own.
                    QTimer::singleShot(0, d, [d] {
                        QTest::mouseClick(FindCtrlAs<QPushButton>(d, tvl::basket::CBasketTemplatesDlg::IDC_ADD),
                                          Qt::LeftButton);
                    });
                } else if (step == 2) {
                    step = 3;
                    EXPECT_EQ(d->List()->rowCount(), 2) << "each confirmed line joins the list at once";
                    // Empties the record of message boxes, so that a box found after accept() can
                    // only come from the refused name.
                    answers.Clear();
                    d->NameEdit()->setText("Bad~Name");
                    d->accept();
                    EXPECT_TRUE(d->isVisible()) << "a refused name keeps the dialog open";
                    EXPECT_FALSE(answers.Boxes().empty()) << "the refusal is shown";
                    d->NameEdit()->setText("Built");
                    tvltest::SaveScreenshot(d, "basket_dialog");
                    // This time the name is taken, the dialog closes and TriggerBasketCommand
                    // returns.
                    d->accept();
                }
            }
        }
    });
    poll.start();
    // Set before the command, because the box refusing the name comes up while the dialog is
    // running and has to be answered there.
    answers.SetDefault(IDOK);
    tvltest::TriggerBasketCommand(w, CBasketFrame::ID_NEW);
    EXPECT_EQ(step, 3);
    CBasketTopView* top = w->TopView();
    ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; })) << "the basket is not open";
    EXPECT_EQ(top->Grid()->model()->index(0, 0).data().toString(), "Built");
    // A reference into the window's own book, so it is good only while the basket stays there. The
    // row count awaited above ensures that there is a front element.
    const CTemplate& b = *w->Book().Baskets().front();
    ASSERT_EQ(b.Lines.size(), 2u);
    EXPECT_EQ(b.Lines[1]->Symbol, "IBM");
    EXPECT_EQ(b.Lines[1]->Qty, "100");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Baskets" / "Built.txt")) << "saved to its file";
    tvltest::SaveScreenshot(w, "basket_built_in_dialogs");
}

TEST_F(BasketServerLive, TheLowerPanesColourAndSortTheirRowsAndABasketIsCancelledAndReversed)
{
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    // A failed ASSERT inside the helper leaves only the helper, not this test; the wait below then
    // fails in its turn and stops it.
    SendPairBasket(w);
    CBasketPaneView* mid = w->MidView();
    CBasketPaneView* bot = w->BotView();
    // This also fixes which row is which for the checks below: row 0 is IBM with 200 shares left,
    // row 1 is MSFT with 0.
    ASSERT_TRUE(PumpLive([&] { return bot->Grid()->rowCount() == 2 && Cell(bot, 0, 6) == "200" && Cell(bot, 1, 6) == "0"; }))
        << "IBM rests and MSFT is filled";

    // Status, side and cancel cells in their colours.
    EXPECT_EQ(ItemOf(bot, 1, 2)->foreground().color(), QColor(64, 255, 64)) << "filled";
    EXPECT_EQ(ItemOf(bot, 0, 2)->foreground().color(), QColor(230, 230, 230)) << "working";
    EXPECT_EQ(ItemOf(bot, 0, 4)->foreground().color(), QColor(88, 184, 254)) << "a buy";
    EXPECT_EQ(ItemOf(bot, 0, 0)->text(), "x");
    EXPECT_EQ(ItemOf(bot, 0, 0)->background().color(), QColor(255, 0, 0)) << "the open order's cancel button";
    EXPECT_TRUE(ItemOf(bot, 1, 0)->text().isEmpty()) << "no button for the filled order";
    // Both lines buy, so the basket can show a single side. After the reversal the same cell
    // changes to the text for both sides.
    ASSERT_TRUE(PumpLive([&] { return mid->Grid()->rowCount() == 1 && Cell(mid, 0, 17) == "BUY"; }));
    EXPECT_EQ(ItemOf(mid, 0, 17)->foreground().color(), QColor(88, 184, 254)) << "the basket's one side";

    // A click on the quantity header sorts by it, a second the other way; the arrow matches.
    QHeaderView* header = bot->Grid()->horizontalHeader();
    const int qtyCol = ColumnOf(bot, 5);
    // The position is worked out anew on every click, at the middle of the section.
    auto clickHeader = [&] {
        const QPoint at(header->sectionViewportPosition(qtyCol) + header->sectionSize(qtyCol) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    // The arrow points up over the smaller first and down over the larger first; it pointed the
    // other way.
    clickHeader();
    // The rows stood as IBM, MSFT before the click, so this order can only come from the sort.
    EXPECT_EQ(Column(bot, 3), (std::vector<QString>{"MSFT", "IBM"})) << "100 before 200";
    tvltest::SaveScreenshot(w, "basket_panes_sorted_up");
    EXPECT_EQ(tvltest::DrawnSortArrow(header, qtyCol), 1) << "smallest first, the arrow points up";
    clickHeader();
    EXPECT_EQ(Column(bot, 3), (std::vector<QString>{"IBM", "MSFT"}));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), qtyCol);
    EXPECT_EQ(tvltest::DrawnSortArrow(header, qtyCol), -1) << "largest first, the arrow points down";
    tvltest::SaveScreenshot(w, "basket_panes_sorted");

    // Cancel and reverse from the middle pane's menu: the resting order is cancelled and the
    // executed shares go back on the other side, in the same basket.
    ASSERT_TRUE(RunPaneMenu(w, mid, 0, QString::fromStdString(LoadResString(2818)), true));
    // The two orders sent plus one for the executed shares. IBM had executed nothing, so nothing
    // of it is reversed.
    ASSERT_TRUE(PumpLive([&] { return BasketOrders().size() == 3; })) << "no reversing order";
    const COrderUpdateItem* reversal = nullptr;
    // Both lines of the basket buy, so side 'S' picks out the reversing order without relying on
    // the cache's order.
    for (const COrderUpdateItem* o : BasketOrders())
        if (o->Side == 'S')
            reversal = o;
    ASSERT_NE(reversal, nullptr);
    EXPECT_EQ(reversal->Sym, "MSFT");
    EXPECT_EQ(reversal->Qty, 100) << "the executed shares";
    // Waited for separately, since the cancel of IBM may be reported after the reversing order.
    EXPECT_TRUE(PumpLive([&] {
        for (const COrderUpdateItem* o : BasketOrders())
            if (o->Sym == "IBM" && o->LvsQty > 0)
                return false;
        return true;
    })) << "the resting order is still open";
    // One request does both jobs, so cancel and reverse add a single 152 to the one from the send.
    EXPECT_EQ(Logged("152"), 2) << "the announcement and one cancel-reverse";
    ASSERT_TRUE(PumpLive([&] { return bot->Grid()->rowCount() == 3; }));
    // Only the first row is certain: the quantities are now 200, 100 and 100, and the two MSFT
    // orders tie.
    EXPECT_EQ(Column(bot, 3).front(), "IBM") << "the sort is kept by the rebuilds: 200 first";
    EXPECT_EQ(header->sortIndicatorSection(), qtyCol);
    EXPECT_TRUE(PumpLive([&] { return Cell(mid, 0, 17) == QString::fromStdString(LoadResString(3438)); }))
        << "both sides now: " << Cell(mid, 0, 17).toStdString();
    // The menu is opened again on each pass until the action is disabled. With take false nothing
    // is triggered, so the repeats cannot send another reversal.
    EXPECT_TRUE(PumpLive([&] { return !RunPaneMenu(w, mid, 0, QString::fromStdString(LoadResString(2818)), false); }))
        << "a reversed basket is not reversed again";
    tvltest::SaveScreenshot(w, "basket_cancel_reversed");

    // The middle pane's basket picks the bottom pane's rows in its third mode; a press below the
    // rows lets it go.
    QComboBox* botMode = FindCtrlAs<QComboBox>(bot, CBasketPaneView::IDC_MODE);
    ASSERT_NE(botMode, nullptr);
    botMode->setCurrentIndex(2);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit botMode->activated(2);
    QTableWidget* mg = mid->Grid();
    QTest::mouseClick(mg->viewport(), Qt::LeftButton, {}, mg->visualItemRect(mg->item(0, 1)).center());
    EXPECT_EQ(bot->Grid()->rowCount(), 3) << "the picked basket's orders";
    // Five pixels above the viewport's bottom edge lies well below the single row, so the press
    // hits no item.
    QTest::mouseClick(mg->viewport(), Qt::LeftButton, {}, QPoint(20, mg->viewport()->height() - 5));
    EXPECT_EQ(bot->Grid()->rowCount(), 0) << "no basket picked, no orders";
    EXPECT_TRUE(mg->selectionModel()->selectedRows().isEmpty());

    // A right click on the header row brings the window's own menu.
    const QPoint onHeader(header->sectionViewportPosition(qtyCol) + 5, header->height() / 2);
    QContextMenuEvent ev(QContextMenuEvent::Mouse, onHeader, header->viewport()->mapToGlobal(onHeader));
    QApplication::sendEvent(header->viewport(), &ev);
    // Unlike the pane's menu in RunPaneMenu, this one is still up when sendEvent returns, so it is
    // read without a timer and closed by hand at the end.
    QMenu* windowMenu = w->ShownMenu();
    ASSERT_NE(windowMenu, nullptr) << "no menu on the header";
    bool closeWindow = false;
    for (QAction* a : windowMenu->actions())
        closeWindow = closeWindow || a->data().toUInt() == CBasketFrame::ID_CLOSE_WINDOW;
    EXPECT_TRUE(closeWindow) << "the header's menu is the window menu";
    windowMenu->close();
}

TEST_F(BasketServerLive, TheSettingsDialogsFontChooserSetsTheGridsFont)
{
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    // The steps: 0 waits for the settings dialog, 1 for the font chooser it opens, 2 for the
    // return to the settings, 3 is done.
    int step = 0;
    QString before, after;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<QFontDialog*>(t); f && f->isVisible() && step == 1) {
                step = 2;
                // Starts from the font already set and changes its size alone, so a difference
                // between before and after comes from the 14.
                QFont chosen = f->currentFont();
                chosen.setPointSize(14);
                f->setCurrentFont(chosen);
                f->accept();
                return;
            }
            auto* d = qobject_cast<tvl::basket::CBasketSettingsDlg*>(t);
            if (!d || !d->isVisible())
                continue;
            if (step == 0) {
                step = 1;
                before = d->FontText()->text();
                // The click is put off until this timeout is over. Qt does not fire a timer again
                // while its own timeout is being handled, so a click made here would open the
                // chooser with nothing left to drive it. With d as the context, the call is
                // dropped should the dialog be gone.
                QTimer::singleShot(0, d, [d] {
                    QTest::mouseClick(FindCtrlAs<QPushButton>(d, tvl::basket::CBasketSettingsDlg::IDC_FONT),
                                      Qt::LeftButton);
                });
            } else if (step == 2) {
                step = 3;
                after = d->FontText()->text();
                tvltest::SaveScreenshot(d, "basket_settings_font");
                QTest::mouseClick(FindCtrlAs<QPushButton>(d, 1), Qt::LeftButton);
            }
        }
    });
    poll.start();
    tvltest::TriggerBasketCommand(w, CBasketFrame::ID_SETTINGS);
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(before.isEmpty()) << "the grids' font is described when the dialog opens";
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.contains("14")) << after.toStdString();
    EXPECT_EQ(w->MidView()->Grid()->font().pointSize(), 14) << "the grids take the chosen font";
    EXPECT_EQ(w->BotView()->Grid()->font().pointSize(), 14);
    EXPECT_EQ(w->TopView()->Grid()->font().pointSize(), 14);
    // A window the trader opens keeps its settings in the defaults' section until it is saved.
    std::ifstream in(dir.path() / "$TvlDef.ini");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto key = text.find("FontSkinFont=");
    ASSERT_NE(key, std::string::npos) << "the font is not kept";
    // Looks only at the rest of the key's own line; if no line end follows, the length is so large
    // that substr stops at the end of the text. The commas on both sides make 14 a whole field, so
    // ",114," does not match.
    EXPECT_NE(text.substr(key, text.find('\n', key) - key).find(",14,"), std::string::npos) << text.substr(key, 60);
}

TEST_F(BasketServerLive, TheBasketDialogSpinsSortsAndLaysOutItsLinesAndTheLineDialogColoursItsSide)
{
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    int step = 0;
    // The colour, the two orders and the arrows are collected while the dialogs are up and
    // compared after the command returns, when the dialogs are closed.
    QColor sideBack;
    std::vector<QString> ascending, descending;
    std::vector<int> arrows; // as drawn after each click: 1 up, -1 down
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (auto* line = qobject_cast<tvl::basket::CBasketAddEditDlg*>(t); line && line->isVisible() && step == 1) {
                step = 2;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(line)) << "the line dialog was not shown";
                QComboBox* side = line->Field(1);
                // The side is chosen once, before the first line. The dialog keeps it between
                // lines: CCC, entered last, is checked below to be a sell.
                side->setCurrentIndex(side->findText(QString::fromStdString(LoadResString(2710))));
                sideBack = side->palette().color(QPalette::Button);
                tvltest::SaveScreenshot(line, "basket_line_dialog_sell");
                // As text these quantities would sort 10, 100, 9; as numbers they sort 9, 10, 100.
                // The entry order fits neither, so the first click has to move rows.
                for (auto [sym, qty] : {std::pair{"AAA", "10"}, std::pair{"BBB", "9"}, std::pair{"CCC", "100"}}) {
                    line->Symbol()->setText(sym);
                    line->Field(3)->setEditText(qty);
                    QTest::mouseClick(FindCtrlAs<QPushButton>(line, 1), Qt::LeftButton);
                }
                line->reject();
                return;
            }
            auto* d = qobject_cast<tvl::basket::CBasketTemplatesDlg*>(t);
            if (!d || !d->isVisible())
                continue;
            if (step == 0) {
                step = 1;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(d)) << "the templates dialog was not shown";
                QWidget* multSpin = FindCtrl(d, tvl::basket::CBasketTemplatesDlg::IDC_MULT_SPIN);
                QWidget* pctSpin = FindCtrl(d, tvl::basket::CBasketTemplatesDlg::IDC_PERCENT_SPIN);
                QTest::mouseClick(multSpin->findChild<QToolButton*>("up"), Qt::LeftButton);
                QTest::mouseClick(multSpin->findChild<QToolButton*>("up"), Qt::LeftButton);
                // A step past the upper bound: the multiplier follows its two clicks, while the
                // percentage stays where it was.
                QTest::mouseClick(pctSpin->findChild<QToolButton*>("up"), Qt::LeftButton);
                EXPECT_EQ(FindCtrlAs<QLineEdit>(d, tvl::basket::CBasketTemplatesDlg::IDC_MULT)->text(), "1.02");
                EXPECT_EQ(FindCtrlAs<QLineEdit>(d, tvl::basket::CBasketTemplatesDlg::IDC_PERCENT)->text(), "100")
                    << "the percentage stops at 100";
                // Posted for after this timeout, so that the timer is free to fire again and drive
                // the line dialog while that one runs.
                QTimer::singleShot(0, d, [d] {
                    QTest::mouseClick(FindCtrlAs<QPushButton>(d, tvl::basket::CBasketTemplatesDlg::IDC_ADD),
                                      Qt::LeftButton);
                });
            } else if (step == 2) {
                step = 3;
                QTableWidget* list = d->List();
                QHeaderView* h = list->horizontalHeader();
                auto click = [&] {
                    // Section 3 is the quantity column. The point is taken from the section's
                    // current position on every click.
                    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                                      QPoint(h->sectionViewportPosition(3) + 5, h->height() / 2));
                };
                auto symbols = [&] {
                    std::vector<QString> out;
                    for (int r = 0; r < list->rowCount(); ++r)
                        out.push_back(list->item(r, 0)->text());
                    return out;
                };
                click();
                ascending = symbols();
                arrows.push_back(tvltest::DrawnSortArrow(h, 3));
                click();
                descending = symbols();
                arrows.push_back(tvltest::DrawnSortArrow(h, 3));
                d->resize(900, 500);
                // Lets the resize take effect before the geometry is read.
                QApplication::processEvents();
                // The list keeps fixed margins and the buttons keep their distance from the right
                // and bottom edges. At 900 by 500 the list measures 795 by 450, OK sits at 815,
                // 439 and Cancel at 815, 465.
                EXPECT_EQ(list->width(), d->width() - 105);
                EXPECT_EQ(list->height(), d->height() - 50);
                EXPECT_EQ(FindCtrl(d, 1)->geometry().topLeft(), QPoint(d->width() - 85, d->height() - 61));
                EXPECT_EQ(FindCtrl(d, 2)->geometry().topLeft(), QPoint(d->width() - 85, d->height() - 35));
                EXPECT_EQ(FindCtrl(d, tvl::basket::CBasketTemplatesDlg::IDC_ADD)->x(), d->width() - 85);
                d->NameEdit()->setText("Sorted");
                tvltest::SaveScreenshot(d, "basket_dialog_sorted");
                // Accepted while the list is sorted largest first, which is the order the basket's
                // lines are checked for below.
                d->accept();
            }
        }
    });
    poll.start();
    answers.SetDefault(IDOK);
    tvltest::TriggerBasketCommand(w, CBasketFrame::ID_NEW);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(sideBack, QColor(255, 0, 0)) << "a sell side shows white on red";
    EXPECT_EQ(ascending, (std::vector<QString>{"BBB", "AAA", "CCC"})) << "quantities 9, 10, 100 as numbers";
    EXPECT_EQ(descending, (std::vector<QString>{"CCC", "AAA", "BBB"}));
    EXPECT_EQ(arrows, (std::vector<int>{1, -1})) << "the arrow points up over the smallest first, down over the largest";
    ASSERT_EQ(w->Book().Baskets().size(), 1u);
    const CTemplate& b = *w->Book().Baskets().front();
    ASSERT_EQ(b.Lines.size(), 3u);
    // CCC was entered last but stands first in the sorted list, so the saved order follows the
    // rows and not the order of entry.
    EXPECT_EQ(b.Lines[0]->Symbol, "CCC") << "the lines are kept in the list's order";
    EXPECT_EQ(b.Lines[0]->Side, LoadResString(2710));
    EXPECT_EQ(b.Multiplier, "1.02");
}

TEST_F(BasketServerLive, TheListsAreAskedForTheAlternateStationWhileOneIsSet)
{
    // Both values are set before the window opens, because the window asks for its list as it
    // opens.
    global.m_bAltStation = true;
    global.m_strAltStation = "ALTSTN7";
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(PumpLive([&] { return Logged("154") == 1; }));
    std::ifstream in(server.requestLog);
    std::string asked;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("154 ", 0) == 0)
            asked = line;
    EXPECT_NE(asked.find("ALTSTN7"), std::string::npos) << asked;
    global.m_bAltStation = false;
}

// The window keeps its open baskets as a comma-separated list of their files and names a basket
// by its file name up to the first dot: a new basket's name with a comma or a dot could not come
// back under that name after a restart, so the basket dialog refuses it; the name it takes is
// open again in the next basket window.
TEST_F(BasketServerLive, ANewBasketsNameWithACommaOrADotIsRefusedAndTheNameTakenComesBack)
{
    CBasketFrame* w = OpenBasketWindow();
    ASSERT_NE(w, nullptr);
    // The acceptable name stands last, since the run ends with the first name that is taken.
    const std::vector<std::string> names = {"Tech, Growth", "Tech.Growth", "Tech Growth"};
    std::vector<std::string> refusals;
    std::string accepted;
    bool driven = false;
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<tvl::basket::CBasketTemplatesDlg*>(t);
            if (!d || !d->isVisible() || driven)
                continue;
            // A single tick tries all the names, and the flag keeps a later tick from starting
            // over.
            driven = true;
            for (const std::string& name : names) {
                answers.Clear();
                tvltest::TypeInto(d->NameEdit(), name.c_str());
                QTest::mouseClick(FindCtrlAs<QPushButton>(d, IDOK), Qt::LeftButton);
                // A refusal leaves the dialog visible and its box already answered, so visibility
                // alone tells whether the name was taken.
                if (!d->isVisible()) {
                    accepted = name;
                    return;
                }
                refusals.push_back(answers.LastText());
                tvltest::SaveScreenshot(d, "basket_name_refused");
            }
            // Reached only when all three names were refused. It closes the dialog so that the
            // command returns and the test fails on the empty accepted name instead of hanging.
            d->reject();
        }
    });
    poll.start();
    answers.SetDefault(IDOK);
    tvltest::TriggerBasketCommand(w, CBasketFrame::ID_NEW);
    poll.stop();
    ASSERT_TRUE(driven) << "the basket dialog did not come up";
    const std::string form = LoadResString(61902);
    // The refusal has to quote the name as it was typed, so the expected texts are built from the
    // same resource with each name filled in.
    EXPECT_EQ(refusals, (std::vector<std::string>{tvl::FormatResText(form, {names[0]}), tvl::FormatResText(form, {names[1]})}));
    ASSERT_FALSE(accepted.empty()) << "no name was taken";
    CBasketTopView* top = w->TopView();
    ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; })) << "the basket is not open";

    // The trader closes the window, which leaves its baskets to the next one, and opens another.
    QPointer<CBasketFrame> closing(w);
    w->close();
    ASSERT_TRUE(PumpLive([&] { return closing.isNull(); }, 5000)) << "the basket window stayed";
    CBasketFrame* next = OpenBasketWindow();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(PumpLive([&] { return next->TopView()->Grid()->model()->rowCount() == 1; }, 5000))
        << "the basket " << accepted << " did not come back";
    // The wait above does not stop the test when it fails, so the name is read only if there is a
    // row to read.
    if (next->TopView()->Grid()->model()->rowCount() > 0)
        EXPECT_EQ(next->TopView()->Grid()->model()->index(0, 0).data().toString().toStdString(), accepted);
    tvltest::SaveScreenshot(next, "basket_name_kept");
}
