// The sort arrow as drawn: up over the smallest value first, down over the largest, on Qt's own
// header (plain and under a heading style sheet) and on the skin's header, and read back as shown.
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/SortArrow.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include <string>

namespace {
struct Case {
    const char* name;
    bool skin;       // the skin's own header in place of Qt's
    const char* css; // the list's own style sheet
};

struct ArrowList {
    explicit ArrowList(const Case& c)
    {
        model.setColumnCount(3);
        model.setRowCount(2);
        for (int i = 0; i < 3; ++i)
            model.setHeaderData(i, Qt::Horizontal, QString("Col %1").arg(i));
        if (c.skin)
            view.setHorizontalHeader(new CTvlHeaderCtrl(&view));
        view.setModel(&model);
        view.setStyleSheet(c.css);
        view.horizontalHeader()->setSortIndicatorShown(true);
        for (int i = 0; i < 3; ++i)
            view.setColumnWidth(i, 90);
        view.resize(320, 120);
        view.show();
        QApplication::processEvents();
    }
    QStandardItemModel model;
    QTableView view;
};

const Case kCases[] = {
    {"qt_header", false, ""},
    {"qt_header_styled", false,
     "QTableView { background: rgb(24,24,24); color: rgb(230,230,230); }"
     "QHeaderView::section { background: rgb(24,24,24); color: rgb(230,230,230); }"},
    {"skin_header", true, ""},
};
} // namespace

TEST(SortArrow, PointsUpWhileAscendingAndDownWhileDescending)
{
    for (const Case& c : kCases) {
        ArrowList list(c);
        QHeaderView* header = list.view.horizontalHeader();
        for (const bool ascending : {true, false}) {
            tvlgui::ShowSortArrow(header, 1, ascending);
            QApplication::processEvents();
            tvltest::SaveScreenshot(&list.view, std::string("sort_arrow_") + c.name + (ascending ? "_up" : "_down"));
            EXPECT_EQ(tvltest::DrawnSortArrow(header, 1), ascending ? 1 : -1) << c.name << " ascending " << ascending;
            EXPECT_EQ(tvltest::DrawnSortArrow(header, 0), 0) << c.name << ": an arrow over another heading";
            EXPECT_EQ(tvlgui::SortArrowAscending(header), ascending) << c.name;
            EXPECT_EQ(header->sortIndicatorSection(), 1) << c.name;
        }
    }
}
