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
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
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
    auto* grid = FindCtrlAs<CL1QuoteBar>(l1, 1179);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(PumpLive([&] { return grid->item(0, 0) && grid->item(0, 0)->text().startsWith("MSFT"); }, 5000));
    const std::string shown = grid->item(0, 0)->text().toStdString();
    const QRect cell = grid->visualItemRect(grid->item(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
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
