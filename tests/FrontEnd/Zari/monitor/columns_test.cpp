// Column catalogues, cell texts, sort codes and the building and collecting of a list's columns.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

using namespace tvl::monitor;

// One order is read through two contexts, one with Features bit 0x1000000 and one with default
// gates. In this table they differ at ids 22 and 26 alone, which turn blank when the bit is off.
// FakeTexts gives a text as # and its number.
TEST(MonitorColumns, OrderCellTexts) {
    tvltest::FakeTexts texts;
    COrderUpdateItem o;
    o.Qty = 500;
    o.Display = -200;
    // Exactly -1 is shown as the word OPG in column 10, while the -1.5 set further down is printed
    // as a number.
    o.UrStpdPrice = -1.0;
    o.ExecInst = "GE";
    o.OrderTime = "20261221093015";
    o.Maturity = "20270115";
    o.Premium = 0.0;
    o.Duration = 0;
    o.ExecBroker = "BRK";
    o.OrderFlags2 = 0x4;
    o.CrossLmtPrice = 'M';
    o.Moc = true;
    CTmOrderRow row;
    row.Item = &o;
    row.GroupId = "GRP";
    MonitorGates open;
    open.Features = 0x1000000;
    const CellContext on{texts, open};
    const CellContext off{texts, MonitorGates{}};
    struct Case {
        int id;
        const char* gateOn;
        const char* gateOff;
    } cases[] = {
        {6, "500", "500"},   {29, "200", "200"},     {10, "OPG", "OPG"},       {12, "Yes", "Yes"},
        {13, "", ""},        {14, "Yes", "Yes"},     {1, "09:30:15", "09:30:15"}, {27, "12/21/26", "12/21/26"},
        {44, "0", "0"},      {36, "", ""},               {204, "Jan 15, 27", "Jan 15, 27"},
        {22, "BRK", ""},     {26, "GRP", ""},        {226, "Y", "Y"},          {237, "MID", "MID"},
        {229, "Y", "Y"},     {223, "#3806", "#3806"}, {28, "", ""},            {50, "", ""},
        {999, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrderCellText(row, c.id, on), c.gateOn) << c.id;
        EXPECT_EQ(OrderCellText(row, c.id, off), c.gateOff) << c.id;
    }
    o.UrStpdPrice = -1.5;
    EXPECT_EQ(OrderCellText(row, 10, on), "-1.5");
    row.Item = nullptr;
    EXPECT_EQ(OrderCellText(row, 6, on), "");
}

// The minimum-quantity column: the minimum where the order has one, else the all-or-none word.
TEST(MonitorColumns, MinimumQuantityColumnShowsTheMinimumOrAllOrNone) {
    tvltest::FakeTexts texts;
    COrderUpdateItem o;
    CTmOrderRow row;
    row.Item = &o;
    const CellContext ctx{texts, MonitorGates{}};
    // The minimum wins over the instruction: 500 with G still shows 500. With no minimum, a G
    // gives the word even when it is not first, as in "E G", and E alone leaves the cell blank.
    const struct {
        int minQty;
        const char* execInst;
        const char* text;
    } cases[] = {{500, "", "500"}, {500, "G", "500"}, {0, "E G", "#3806"}, {0, "E", ""}};
    for (const auto& c : cases) {
        o.MinQty = c.minQty, o.ExecInst = c.execInst;
        EXPECT_EQ(OrderCellText(row, 223, ctx), c.text) << c.minQty << " " << c.execInst;
    }
}

TEST(MonitorColumns, StatusShowsTheWindowsWordsNotTheEnumerationNames) {
    tvltest::FakeTexts texts;
    COrderUpdateItem o;
    CTmOrderRow row;
    row.Item = &o;
    const CellContext ctx{texts, MonitorGates{}};
    // The word does not hang on Status alone: status 1 gives #6585 with OrderFlags2 at 0 and #6584
    // with its lowest bit set.
    const struct {
        int status, flags, flags2;
        const char* text;
    } cases[] = {{1, 0, 0, "#6585"}, {1, 0, 1, "#6584"}, {2, 0, 0, "#6586"}, {5, 0, 0, "#6587"},
                 {13, 4, 0, "#6580"}, {0, 0, 0, "#6535"}};
    for (const auto& c : cases) {
        o.Status = c.status;
        o.OrderFlags = c.flags;
        o.OrderFlags2 = c.flags2;
        EXPECT_EQ(OrderCellText(row, 17, ctx), c.text) << c.status;
    }
}

TEST(MonitorColumns, TradeCellTextsAndFeatureGates) {
    tvltest::FakeTexts texts;
    CTradeUpdateItem t;
    t.Qty = 300;
    t.ExecPrice = 12.5;
    t.Contra = "CTR";
    t.EcnFlag = "F1";
    t.EcnFeeAmt = 0.3;
    t.Liquidity = 'A';
    CTmTradeRow row;
    row.Item = &t;
    row.Amount = CTmTradeRow::TradeAmount(t);
    MonitorGates gates;
    gates.Features = 0x1000000;
    gates.Features4 = 0x10000;  // B1 only
    const CellContext ctx{texts, gates};
    EXPECT_EQ(TradeCellText(row, 53, ctx), "300");
    EXPECT_EQ(TradeCellText(row, 103, ctx), "3750.00");
    EXPECT_EQ(TradeCellText(row, 68, ctx), "CTR");
    EXPECT_EQ(TradeCellText(row, 88, ctx), "A");
    EXPECT_EQ(TradeCellText(row, 113, ctx), "F1");
    EXPECT_EQ(TradeCellText(row, 114, ctx), "");  // B2 closed
    EXPECT_EQ(TradeCellText(row, 15, ctx), "");   // an order id on a trade row
}

// Codes run in pairs from 1 to 206: the odd one sorts a column ascending, the next even one
// descending. In the order list codes 3 and 4 both name column 8. The loop checks each pair in
// both directions, for the order list and the trade list.
TEST(MonitorColumns, SortCodesMapBothWays) {
    for (int list : {0, 2}) {
        for (int code = 1; code <= 206; code += 2) {
            const int id = ColumnForSortCode(list, code);
            EXPECT_EQ(ColumnForSortCode(list, code + 1), id) << code;
            if (id == -1)
                continue;
            EXPECT_NE(FindColumn(list, id), nullptr) << code;
            EXPECT_EQ(SortCodeForColumn(list, id, true), code);
            EXPECT_EQ(SortCodeForColumn(list, id, false), code + 1);
        }
    }
    EXPECT_EQ(ColumnForSortCode(0, 0), -1);
    EXPECT_EQ(ColumnForSortCode(0, 207), -1);
    EXPECT_EQ(ColumnForSortCode(0, 9), -1);   // a pair the order catalogue lacks
    EXPECT_EQ(ColumnForSortCode(2, 9), 54);
    EXPECT_EQ(ColumnForSortCode(0, 4), 8);
    // Columns without a pair of their own come back as the first column.
    EXPECT_EQ(SortCodeForColumn(0, 201, true), 1);
    EXPECT_EQ(SortCodeForColumn(2, 84, false), 2);
}

class ColumnsModel : public ::testing::Test {
protected:
    // The model is built from texts and data and reads rows that tests add later, so both have to
    // be declared before it: members are constructed in this order and destroyed in reverse.
    tvltest::FakeTexts texts;
    tvltest::FakeMonitorData data;
    CSingleMonitorModel model{data, texts};
};

TEST_F(ColumnsModel, BuildSkipsForeignUnknownGatedAndRepeatedIds) {
    // Widths pair with ids by place in the saved layout, and a skipped id still uses up its width.
    // The fifth id, 6, therefore gets the fifth width, 0, and not one of the 10s before it.
    CSingleMonitorModel::SetLayout(model.AllOrderCols, {8, 51, 999, 22, 6, 8, 7}, {90, 10, 10, 10, 0});
    model.BuildColumns();
    const auto& cols = model.Columns();
    ASSERT_EQ(cols.size(), 5u);  // column 0, 8, 6, 7, trailing
    EXPECT_EQ(cols[1].id, 8);
    EXPECT_EQ(cols[1].width, 90);
    EXPECT_EQ(cols[2].id, 6);
    EXPECT_EQ(cols[2].width, 70);  // width 0 shows as 70
    EXPECT_EQ(cols[3].id, 7);
    EXPECT_EQ(model.TrailingColumn(), 4);
    EXPECT_EQ(model.ColumnPosition(8), 1);
    EXPECT_EQ(model.ColumnPosition(22), -1);
    EXPECT_EQ(model.ColumnIdAt(2), 6);
    EXPECT_EQ(model.ColumnIdAt(4), -1);

    // The stored layout still holds 22, so opening the gate and rebuilding puts it between 8 and
    // 6, at position 2.
    model.Options().Gates.Features = 0x1000000;
    model.BuildColumns();
    EXPECT_EQ(model.ColumnPosition(22), 2);

    model.CurrentList = kTrades;
    EXPECT_EQ(model.ColumnIdAt(2), -1);  // an order id recorded there does not count on a trade list
}

TEST_F(ColumnsModel, LongLayoutsStayInsideTheirEntries) {
    // Ids 1 to 49 and 200 to 238 make 49 + 39 = 88 different columns. Adding them twice gives 176
    // entries, so the repeats must fall away to leave 88 plus column 0 and the trailing one.
    std::vector<int> ids;
    for (int id = 1; id <= 49; ++id)
        ids.push_back(id);
    for (int id = 200; id <= 238; ++id)
        ids.push_back(id);
    for (int id = 1; id <= 49; ++id)
        ids.push_back(id);  // repeats
    for (int id = 200; id <= 238; ++id)
        ids.push_back(id);
    CSingleMonitorModel::SetLayout(model.AllOrderCols, ids);
    // Without this bit BuildColumns would drop the gated id 22 and the count would fall below 88.
    model.Options().Gates.Features = 0x1000000;
    model.BuildColumns();
    EXPECT_EQ(model.Columns().size(), 88u + 2u);
    // The header read back in reverse keeps ids and widths per display position.
    std::vector<int> order, widths;
    // Position 0 now holds the last column, index 89, and position 89 holds column 0. Id 238 sits
    // at index 88 and so lands in entry 1, while id 1 lands in entry 88.
    for (int i = static_cast<int>(model.Columns().size()) - 1; i >= 0; --i)
        order.push_back(i);
    widths.assign(model.Columns().size(), 55);
    model.CollectColumns(order, widths);
    EXPECT_EQ(model.AllOrderCols[0].Id, -1);  // the trailing column has no id
    EXPECT_EQ(model.AllOrderCols[1].Id, 238);
    EXPECT_EQ(model.AllOrderCols[1].Width, 55);
    EXPECT_EQ(model.AllOrderCols[88].Id, 1);
    EXPECT_EQ(model.AllOrderCols[89].Id, -1);  // column 0 has no id either
}

TEST_F(ColumnsModel, RestoreSortAppliesTheSavedCode) {
    for (int i = 0; i < 3; ++i)
        data.AddAccount("A" + std::to_string(i), "", "", "");
    data.AddOrder('E', 3, "A0").Sym = "MSFT";
    data.AddOrder('E', 1, "A0").Sym = "AAPL";
    data.AddOrder('E', 2, "A0").Sym = "IBM";
    data.ordersComplete['E'] = true;
    // The columns come before the sort because SortColumn is a display position: it is compared
    // with ColumnPosition(8), not with the id 8.
    model.BuildColumns();
    model.SortCodes[0] = 4;  // symbol, descending
    model.RefreshOrdersFromCache();
    EXPECT_EQ(model.SortColumn, model.ColumnPosition(8));
    EXPECT_FALSE(model.SortAscending);
    ASSERT_EQ(model.Items().size(), 3u);
    EXPECT_EQ(model.CellText(0, model.ColumnPosition(8)), "MSFT");
    EXPECT_EQ(model.CellText(2, model.ColumnPosition(8)), "AAPL");
    EXPECT_EQ(model.SelectionMark, 0);
    // A click on the column already sorted turns its direction: the code goes from 4 to 3 and the
    // rows are in the new order at once.
    model.OnColumnClick(model.ColumnPosition(8));
    EXPECT_EQ(model.SortCodes[0], 3);
    EXPECT_EQ(model.CellText(0, model.ColumnPosition(8)), "AAPL");

    // Code 0 belongs to no column, so FillList sets the sort position to -1 instead of keeping the
    // one from the click.
    model.SortCodes[0] = 0;
    model.FillList();
    EXPECT_EQ(model.SortColumn, -1);
}

TEST_F(ColumnsModel, ExpandsAbbreviatedTradeSides) {
    // The input is matched as displayed text, not as a side code: the text of 3753 becomes that of
    // 3792.
    EXPECT_EQ(model.ExpandTradeSideText("#3753"), "#3792");
    EXPECT_EQ(model.ExpandTradeSideText("#3801"), "#3797");
    EXPECT_EQ(model.ExpandTradeSideText("BOT"), "#3535");
}

} // namespace
