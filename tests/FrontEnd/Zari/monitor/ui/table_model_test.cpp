// The Qt table model over the monitor's list: counts, cell texts on demand, alignment, headings
// and sorting by a heading click.
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTableModel.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace tvl::monitor;

TEST(MonitorTableModel, ShowsTheListAndSortsOnClick) {
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CMonitorTextSource texts;
    tvltest::FakeMonitorData data;
    data.AddAccount("ACC1", "G1", "", "");
    const char* syms[] = {"MSFT", "AAPL", "IBM"};
    for (int i = 0; i < 3; ++i) {
        // The three rows go in unsorted, so a sorted top row differs from the unsorted one. The
        // times are built by digit: with i = 1 the text is "20261221093" + "1" + "00", which gives
        // 20261221093100.
        COrderUpdateItem& o = data.AddOrder('E', 100 + i, "ACC1", 100 * (i + 1));
        o.Sym = syms[i];
        o.Qty = 100 * (i + 1);
        o.Side = 'B';
        o.PriceType = 5;
        o.LmtPrice = 10.25 + i;
        o.OrderTime = "20261221093" + std::to_string(i) + "00";
        o.Dest = "ARCA";
    }
    data.ordersComplete['E'] = true;
    CSingleMonitorModel model(data, texts);
    model.BuildColumns();
    model.RefreshOrdersFromCache();
    CMonitorTableModel table(model);
    table.Refresh();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), static_cast<int>(model.Columns().size()));
    // Positions are looked up by column id once the columns are built, so the checks below don't
    // depend on where a column stands.
    const int sym = model.ColumnPosition(8);
    const int qty = model.ColumnPosition(6);
    EXPECT_EQ(table.headerData(sym, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), LoadResString(2619));
    EXPECT_EQ(table.data(table.index(0, sym), Qt::DisplayRole).toString(), "MSFT");
    // The mask drops the vertical bits, so a value that also carries a vertical flag still
    // compares equal to AlignRight.
    EXPECT_EQ(table.data(table.index(0, qty), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    // Ascending order is AAPL, IBM, MSFT, so row 0 changes from MSFT to AAPL.
    table.sort(sym, Qt::AscendingOrder);
    EXPECT_EQ(table.data(table.index(0, sym), Qt::DisplayRole).toString(), "AAPL");
    // The argument is Ascending both times, so the reversal has to come from the model remembering
    // the last sorted column, not from the order passed in.
    table.sort(sym, Qt::AscendingOrder);  // the same heading again reverses
    EXPECT_EQ(table.data(table.index(0, sym), Qt::DisplayRole).toString(), "MSFT");

    QTableView view;
    view.setModel(&table);
    view.resize(760, 160);
    for (int c = 0; c < table.columnCount(); ++c)
        view.setColumnWidth(c, model.Columns()[static_cast<std::size_t>(c)].width);
    view.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&view, "monitor_table").empty());
}

} // namespace
