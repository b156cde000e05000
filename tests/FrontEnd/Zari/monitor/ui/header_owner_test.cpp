// The monitor filter working through a real heading: a right-clicked column is edited with the
// dialog, its heading shows the condition and the filter mark, the list keeps only matching rows,
// and removing the condition puts everything back.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"
#include "FrontEnd/Zari/colfilter/ui/HeaderFilterOwner.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTableModel.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "gui/controls/HeaderCtrl.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace tvl::monitor;

// Three orders of 100, 200 and 300 go through the model, the table and a real heading. The filter
// reaches the list through the owner's callbacks, so they must be set before the first edit.
TEST(HeaderFilterOwner, EditAndRemoveThroughTheHeading) {
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CMonitorTextSource texts;
    tvltest::FakeMonitorData data;
    tvltest::FakeCacheHost host;
    data.AddAccount("ACC1", "", "", "");
    for (int i = 1; i <= 3; ++i) {
        COrderUpdateItem& o = data.AddOrder('E', i, "ACC1", 100);
        o.Qty = 100 * i;
        o.Sym = "S" + std::to_string(i);
    }
    data.ordersComplete['E'] = true;
    CSingleMonitorModel model(data, texts);
    CMonitorTableModel table(model);
    QTableView view;
    auto* header = new CTvlHeaderCtrl(&view);
    view.setHorizontalHeader(header);
    view.setModel(&table);
    view.resize(700, 160);
    view.show();

    CHeaderFilterOwner owner(&view, header, host);
    CTmFilter filter(owner, texts, &data);
    model.SetRowRules(&filter);
    owner.IdAt = [&](int item) { return model.ColumnIdAt(item); };
    owner.PositionOf = [&](int id) { return model.ColumnPosition(id); };
    // The rows are filled first, then the table is told about them, and last the headings take
    // their condition text and mark.
    owner.Rebuild = [&] {
        model.FillList();
        table.Refresh();
        filter.ShowConditions();
    };
    model.BuildColumns();
    model.RefreshOrdersFromCache();
    table.Refresh();
    ASSERT_EQ(table.rowCount(), 3);

    // Positions exist once BuildColumns has run. The click point is in global coordinates, at the
    // middle of the section, and HeadingItemAtClick has to turn it back into the same column.
    const int qty = model.ColumnPosition(6);
    const int x = header->sectionViewportPosition(qty) + header->sectionSize(qty) / 2;
    owner.ClickPoint = header->mapToGlobal(QPoint(x, header->height() / 2));
    ASSERT_EQ(owner.HeadingItemAtClick(), qty);
    const std::string heading = owner.HeadingText(qty);

    // Armed before EditColumn, because that call stays in the dialog's own event loop and the
    // timer can fire only there. A failed ASSERT in here leaves the lambda, not the test.
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        FindCtrlAs<QComboBox>(dlg, 1333)->setCurrentIndex(2);  // ">"
        FindCtrlAs<QLineEdit>(dlg, 1334)->setText("150");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
    });
    filter.EditColumn();
    EXPECT_EQ(owner.HeadingText(qty), heading + " (> 150)");
    EXPECT_TRUE(header->GetFiltered(qty));
    // With "> 150" the order of 100 drops out, while 200 and 300 stay.
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_TRUE(filter.Modified);
    EXPECT_FALSE(tvltest::SaveScreenshot(&view, "monitor_filtered_heading").empty());

    // ClickPoint has not changed since the edit, so the removal works on the same column.
    filter.RemoveColumn();
    EXPECT_EQ(owner.HeadingText(qty), heading);
    EXPECT_FALSE(header->GetFiltered(qty));
    EXPECT_EQ(table.rowCount(), 3);
}

} // namespace
