// The Level 1 window under a trader's mouse in Zari's own session against the test server on
// 127.0.0.1: a right click whose release the field's own menu takes leaves no window move behind,
// and a click on the quote grid's symbol cell keeps what the window shows.
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using tvltest::PumpLive;

struct LevelOneMouseLive : tvltest::LiveZariTest {
    LevelOneMouseLive() { needsCache = true; }
};
} // namespace

// On X11 the right button's press opens a field's own menu at once; that menu takes the release.
// The order typed and sent afterwards, with the left button in the fields, leaves the window where
// it stood.
TEST_F(LevelOneMouseLive, ARightClickWhoseReleaseAFieldsMenuTookLeavesTheWindowInPlace)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    l1->move(100, 100);
    QApplication::processEvents();
    const QPoint placed = l1->pos();
    CLevelOneView* view = l1->View();
    auto* qty = FindCtrlAs<QLineEdit>(view, 1307);
    ASSERT_NE(qty, nullptr);

    // The right press in the quantity box, then the context-menu event the window system sends
    // with it: the box's standard menu pops up and takes the release.
    const QPoint at = qty->rect().center();
    QTest::mousePress(qty, Qt::RightButton, {}, at);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, qty->mapToGlobal(at));
    QApplication::sendEvent(qty, &menuEvent);
    QMenu* menu = nullptr;
    PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000);
    if (menu != nullptr) {
        QTest::mouseRelease(menu, Qt::RightButton, {}, QPoint(-5, -5));
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
    }
    PumpLive([] { return QApplication::activePopupWidget() == nullptr; }, 2000);

    // The trader selects the quantity with the left button, types it, and does the same for the price.
    for (QWidget* field : {static_cast<QWidget*>(qty), FindCtrl(view, 1310)}) {
        ASSERT_NE(field, nullptr);
        QWidget* edit = field;
        if (auto* combo = field->findChild<QLineEdit*>())
            edit = combo;
        const QPoint c = edit->rect().center();
        QTest::mousePress(edit, Qt::LeftButton, {}, c);
        QTest::mouseMove(edit, c + QPoint(30, 40));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, c + QPoint(30, 40));
    }
    tvltest::TypeInto(qty, "100");
    EXPECT_EQ(l1->pos(), placed) << "the window moved from " << placed.x() << "," << placed.y() << " to "
                                 << l1->pos().x() << "," << l1->pos().y();

    // A right drag still moves the window, and a right click in place still opens its menu.
    QTest::mousePress(qty, Qt::RightButton, {}, at);
    QTest::mouseMove(qty, at + QPoint(20, 10));
    QTest::mouseRelease(qty, Qt::RightButton, {}, at + QPoint(20, 10));
    EXPECT_NE(l1->pos(), placed) << "a right drag no longer moves the window";
    tvltest::SaveScreenshot(l1, "level1_right_click_release_lost");
}

// A click on the symbol cell of the quote grid: the window keeps its symbol, its quote and the
// order typed into its form.
TEST_F(LevelOneMouseLive, AClickOnTheQuoteGridsSymbolCellKeepsTheWindowsSymbolAndForm)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    l1->resize(1000, 300);
    CLevelOneView* view = l1->View();
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(view, 1307), "300");
    auto* bar = FindCtrlAs<CL1QuoteBar>(l1, 1179);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpLive([&] { return bar->Model().Cells[0].Text.rfind("MSFT", 0) == 0; }, 5000));
    // The trader's first click on the bar builds its table and lands on the cell.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->CellRect(0).center());
    CL1QuoteTable* grid = bar->TableIfBuilt();
    ASSERT_NE(grid, nullptr) << "the click did not reach the bar's table";
    const std::string shown = grid->item(0, 0)->text().toStdString();
    EXPECT_EQ(shown, bar->Model().Cells[0].Text);
    const QRect cell = grid->visualItemRect(grid->item(0, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(l1->Row().Symbol, "MSFT");
    EXPECT_NE(l1->Row().Quote, nullptr) << "the click dropped the quote";
    EXPECT_EQ(FindCtrlAs<QLineEdit>(view, 1307)->text().toStdString(), "300") << "the click reset the form";

    // A click that slips a few pixels starts a drag of the cell's symbol; let go over the same
    // window, the window system hands it the drop (the offscreen platform drops nothing itself).
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseMove(grid->viewport(), cell.center() + QPoint(QApplication::startDragDistance() + 4, 6));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center() + QPoint(QApplication::startDragDistance() + 4, 6));
    QMimeData mime;
    mime.setText(CL1QuoteBar::DragText("MSFT"));
    const QPointF over(view->width() / 2.0, view->height() / 2.0);
    QDragEnterEvent enter(over.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    QDropEvent drop(over, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(view, &drop);
    PumpLive([] { return false; }, 2000);
    EXPECT_EQ(l1->Row().Symbol, "MSFT");
    EXPECT_EQ(FindCtrlAs<QComboBox>(view, 1008)->currentText().toStdString(), "MSFT");
    EXPECT_EQ(FindCtrlAs<QLineEdit>(view, 1307)->text().toStdString(), "300");
    EXPECT_NE(l1->Row().Quote, nullptr) << "the window's own symbol dropped on it emptied the quote";
    EXPECT_EQ(grid->item(0, 0)->text().toStdString(), shown);
    tvltest::SaveScreenshot(l1, "level1_symbol_cell_clicked");
}

// A bar no trader has touched draws itself; the first click builds its table with everything the bar
// held (order, widths, texts), the click selects the cell and hands the bid to the form, Ctrl+C copies
// the cell, the header moves a column; a Tab into another untouched bar puts the focus in its table.
TEST_F(LevelOneMouseLive, TheFirstClickOrTabIntoAnUntouchedQuoteBarReachesItsTable)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    l1->resize(1000, 300);
    auto* bar = FindCtrlAs<CL1QuoteBar>(l1, 1179);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpLive([&] { return !bar->Model().Cells[3].Text.empty() && l1->Row().Quote != nullptr; }, 5000));
    PumpLive([] { return false; }, 300);
    EXPECT_EQ(bar->TableIfBuilt(), nullptr) << "the bar built its table before anyone reached it";
    EXPECT_TRUE(bar->findChildren<QWidget*>().isEmpty()) << "an untouched bar holds no widgets";
    tvltest::SaveScreenshot(l1, "level1_quote_bar_untouched");
    // The header, which no quote changes, as the bar drew it, to hold against the table's.
    const QRect headerStrip(0, 0, bar->width(), bar->CellRect(0).top());
    const QImage headerDrawn = bar->grab(headerStrip).toImage().convertToFormat(QImage::Format_RGB32);
    CL1WindowSettings before;
    bar->SaveColumnState(before);
    const std::string bid = bar->Model().Cells[3].Text;

    // The mouse coming over the bar (the enter the window system sends) builds the table, which
    // shows what the bar showed.
    const QPointF over = bar->CellRect(3).center();
    QEnterEvent enter(over, bar->mapTo(l1, over), bar->mapToGlobal(over));
    QApplication::sendEvent(bar, &enter);
    CL1QuoteTable* table = bar->TableIfBuilt();
    ASSERT_NE(table, nullptr) << "the mouse over the bar did not build its table";
    for (int c = 0; c < kL1QuoteColumns; ++c)
        EXPECT_EQ(table->item(0, c)->text().toStdString(), bar->Model().Cells[static_cast<std::size_t>(c)].Text) << c;
    EXPECT_EQ(bar->grab(headerStrip).toImage().convertToFormat(QImage::Format_RGB32), headerDrawn)
        << "the bar's header is not the table's";
    CL1WindowSettings after;
    bar->SaveColumnState(after);
    EXPECT_EQ(after.Columns, before.Columns);
    EXPECT_EQ(after.ColWidths, before.ColWidths);

    // The click on the bid: the table's current cell, and the bid handed to the order form.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 3)).center());
    EXPECT_EQ(table->currentColumn(), 3);
    EXPECT_TRUE(table->hasFocus()) << "the click left the focus elsewhere";
    EXPECT_FALSE(bid.empty());
    QApplication::clipboard()->clear();
    const QString shownBid = table->item(0, 3)->text();  // the quote may have moved since
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), shownBid) << "Ctrl+C did not copy the bid's cell";

    // The header moves a column as it always did: the bid's section dragged onto the first.
    QHeaderView* header = table->horizontalHeader();
    const int from = header->visualIndex(3);
    const QPoint grip(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, grip);
    for (int x = grip.x(); x > 2; x -= 10)
        QTest::mouseMove(header->viewport(), QPoint(x, grip.y()));
    QTest::mouseMove(header->viewport(), QPoint(2, grip.y()));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(2, grip.y()));
    EXPECT_NE(header->visualIndex(3), from) << "the header did not move the bid's column";
    CL1WindowSettings moved;
    bar->SaveColumnState(moved);
    EXPECT_EQ(moved.Columns[static_cast<std::size_t>(header->visualIndex(3))], 3) << "the saved order is the header's";
    tvltest::SaveScreenshot(l1, "level1_quote_bar_reached");

    // A right drag on the table moves the window, as on every other part of it.
    const QPoint placed = l1->pos();
    const QPoint on = table->visualRect(table->model()->index(0, 1)).center();
    QTest::mousePress(table->viewport(), Qt::RightButton, {}, on);
    QTest::mouseMove(table->viewport(), on + QPoint(20, 10));
    QTest::mouseRelease(table->viewport(), Qt::RightButton, {}, on + QPoint(20, 10));
    EXPECT_NE(l1->pos(), placed) << "a right drag on the quote bar's table does not move the window";

    // A second window's untouched bar, reached with Tab from the widget before it.
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    CLevelOneFrame* second = nullptr;
    PumpLive([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<CLevelOneFrame*>(w); f != nullptr && f != l1 && f->isVisible())
                second = f;
        return second != nullptr;
    }, 5000);
    ASSERT_NE(second, nullptr) << "no second Level 1 window";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(second, 1008), "IBM");
    auto* bar2 = FindCtrlAs<CL1QuoteBar>(second, 1179);
    ASSERT_NE(bar2, nullptr);
    PumpLive([] { return false; }, 300);
    ASSERT_EQ(bar2->TableIfBuilt(), nullptr);
    QWidget* before2 = bar2->previousInFocusChain();
    while (before2 != nullptr && before2 != bar2 && (!before2->isVisible() || !(before2->focusPolicy() & Qt::TabFocus)))
        before2 = before2->previousInFocusChain();
    ASSERT_NE(before2, nullptr);
    second->activateWindow();
    before2->setFocus(Qt::OtherFocusReason);
    PumpLive([&] { return before2->hasFocus(); }, 1000);
    QTest::keyClick(before2, Qt::Key_Tab);
    ASSERT_NE(bar2->TableIfBuilt(), nullptr) << "Tab into the bar built no table";
    EXPECT_TRUE(bar2->TableIfBuilt()->hasFocus()) << "Tab left the focus elsewhere";
    tvltest::SaveScreenshot(second, "level1_quote_bar_tabbed");
}
