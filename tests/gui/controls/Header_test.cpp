// Header: filler column width, relays with the system's codes, tracking and drop rules, formats.
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/Notify.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The tests drive a three-column header placed directly in a plain host widget, without a table.
// Sections 0 and 1 are 100 pixels wide and section 2 is the filler, which gets its width when a
// test calls ResizeLastColumn. The fixture shows the host and processes events first, so the
// positions used for clicks, drops and hit tests refer to a header already laid out.
struct HeaderFixture {
    explicit HeaderFixture(int width)
    {
        model.setColumnCount(3);
        header = new CTvlHeaderCtrl(&host);
        header->setModel(&model);
        header->resizeSection(0, 100);
        header->resizeSection(1, 100);
        header->setGeometry(0, 0, width, 24);
        host.resize(width, 100);
        host.show();
        QApplication::processEvents();
    }
    QWidget host;
    QStandardItemModel model;
    CTvlHeaderCtrl* header;
};
} // namespace

TEST(HeaderCtrl, ResizeLastColumn)
{
    HeaderFixture wide(400);
    // The filler takes what the other two leave: 400 - 100 - 100 = 200.
    EXPECT_TRUE(wide.header->ResizeLastColumn());
    EXPECT_EQ(wide.header->sectionSize(2), 200);
    wide.header->moveSection(0, 1); // display order, not index, decides the rightmost real column
    EXPECT_TRUE(wide.header->ResizeLastColumn());
    EXPECT_EQ(wide.header->sectionSize(2), 200);

    HeaderFixture narrow(150);
    // The two real columns need 200 of only 150 pixels, so nothing is left: the filler goes to 0
    // and the call returns false.
    EXPECT_FALSE(narrow.header->ResizeLastColumn());
    EXPECT_EQ(narrow.header->sectionSize(2), 0);
}

TEST(HeaderCtrl, RightButtonRelays)
{
    HeaderFixture f(400);
    SetCtrlId(f.header, 5);
    QSignalSpy spy(f.header, &CTvlHeaderCtrl::command);
    // A header view gets its mouse events through its viewport, so the clicks are sent there and
    // not to the header itself.
    QTest::mousePress(f.header->viewport(), Qt::RightButton, {}, QPoint(35, 7));
    QTest::mouseRelease(f.header->viewport(), Qt::RightButton, {}, QPoint(35, 7));
    // Other relays may come between press and release, so only the first and the last are pinned
    // down.
    ASSERT_GE(spy.count(), 2);
    EXPECT_EQ(spy.first().at(0).toInt(), 5);
    EXPECT_EQ(spy.first().at(1).toInt(), TvlNotify::HdrRButtonDown);
    EXPECT_EQ(spy.first().at(2).toPoint(), QPoint(35, 7));
    EXPECT_EQ(spy.last().at(1).toInt(), TvlNotify::HdrRButtonUp);
}

TEST(HeaderCtrl, TrackingAndDropRules)
{
    HeaderFixture f(400); // sections 0-100, 100-200, filler 200-400
    f.header->ResizeLastColumn();
    EXPECT_EQ(f.header->sectionResizeMode(2), QHeaderView::Fixed);
    EXPECT_EQ(f.header->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_TRUE(f.header->AcceptsDropAt(1, 299));
    // The filler spans 200 to 400, and its midpoint 300 still counts as the left half.
    EXPECT_TRUE(f.header->AcceptsDropAt(1, 300));
    EXPECT_FALSE(f.header->AcceptsDropAt(1, 301)); // right half of the filler
    EXPECT_FALSE(f.header->AcceptsDropAt(2, 50));  // the filler never moves
    // Tree mode pins the first column: it cannot be resized or moved, and nothing can be dropped
    // before it. Section 0 has its midpoint at 50, so 40 is refused and 60 is accepted.
    f.header->SetTree(true);
    EXPECT_EQ(f.header->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_FALSE(f.header->AcceptsDropAt(0, 150));
    EXPECT_FALSE(f.header->AcceptsDropAt(1, 40));
    EXPECT_TRUE(f.header->AcceptsDropAt(1, 60));
}

TEST(HeaderCtrl, FormatsMarksAndHeight)
{
    HeaderFixture f(400);
    // The format follows the horizontal alignment in the model: 1 for centred, 2 for right, and 0
    // for section 2, which has none set.
    f.model.setHeaderData(0, Qt::Horizontal, int(Qt::AlignHCenter | Qt::AlignVCenter), Qt::TextAlignmentRole);
    f.model.setHeaderData(1, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    EXPECT_EQ(f.header->GetItemFormat(0), 1);
    EXPECT_EQ(f.header->GetItemFormat(1), 2);
    EXPECT_EQ(f.header->GetItemFormat(2), 0);
    f.header->SetItemText(1, "Qty");
    EXPECT_EQ(f.header->GetItemText(1), "Qty");
    f.header->SetFiltered(3, true);
    f.header->SetFiltered(150, true); // no mark beyond 99; nothing outside the marks is touched
    EXPECT_TRUE(f.header->GetFiltered(3));
    EXPECT_FALSE(f.header->GetFiltered(150));
    f.header->ClearFiltered();
    EXPECT_FALSE(f.header->GetFiltered(3));
    f.header->SetAdjustHeight(true);
    const QFontMetrics fm(f.header->font());
    EXPECT_EQ(f.header->sizeHint().height(), fm.height() + fm.leading() + 4);
    // x = 150 lies in section 1 both times, but y = 50 is below the header, so the second lookup
    // finds no item.
    EXPECT_EQ(f.header->GetItemFromPt(f.header->mapToGlobal(QPoint(150, 5))), 1);
    EXPECT_EQ(f.header->GetItemFromPt(f.header->mapToGlobal(QPoint(150, 50))), -1);
}
