// Row tests of the three filters: kinds, operators and case, gate-A columns, legs, short stamps,
// the price column, incoming trades, position and option rows.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/colfilter/PsFilter.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/FrontEnd/Zari/colfilter/FakeFilterOwner.h"

namespace {

using namespace tvl::monitor;

// Builds conditions, puts them into a filter and asks whether a row passes, changing one value at
// a time to turn the answer. In the conditions used here kind 1 compares a number, 2 a text
// pattern, 3 a set of values, 5 a time and 6 a flag. Orders and trades are tested through their
// own row types, while position and option risk rows go through FakeRow. When a filter holds
// several conditions, a row has to meet all of them unless it is exempt.
std::unique_ptr<CFilterItem> Cond(int kind, int op = 1) {
    auto c = std::make_unique<CFilterItem>();
    c->m_nKind = kind;
    c->m_nOperator = op;
    return c;
}
std::unique_ptr<CFilterItem> Pattern(const std::string& p) {
    auto c = Cond(2);
    c->m_strPattern = p;
    return c;
}

class OrderMatching : public ::testing::Test {
protected:
    tvltest::FakeTexts texts;
    tvltest::FakeFilterOwner owner;
    CTmFilter filter{owner, texts};
    COrderUpdateItem order;
    CTmOrderRow row;
    void SetUp() override {
        order.Sym = "IBM";
        order.Acct = "Acc1";
        order.ExecInst = "G";
        order.OrderTime = "20261221093000";
        order.LmtPrice = 10.5;
        order.PriceType = 5;
        // The row only points at the order, so a test can edit the order and the next Passes()
        // sees the change.
        row.Item = &order;
    }
    // The call also stores its answer in row.Shown, which the pattern test checks.
    bool Passes() { return filter.MatchesOrder(row); }
};

TEST_F(OrderMatching, TextPatternsAndCase) {
    // An asterisk ends the comparison: "I*XYZ" takes IBM because nothing after the asterisk is
    // looked at, and "IBX*Z" fails at the X before it. Without an asterisk the whole text must
    // agree, so "Acc" does not take Acc1. Column 8 minds the case and column 15 does not.
    struct Case {
        int id;
        const char* pattern;
        bool passes;
    } cases[] = {
        {8, "IBM", true},  {8, "ibm", false}, {8, "IB*", true},  {8, "IBM*", true},  {8, "*", true},
        {8, "IBX*Z", false}, {8, "I*XYZ", true}, {15, "acc1", true}, {15, "ACC*", true}, {15, "Acc", false},
        {28, "nothing", true},   // the cancel cell never restricts
        {201, "nothing", true},
    };
    for (const Case& c : cases) {
        // Without this the conditions of earlier cases would still be in force, and the first one
        // that refuses the order would spoil the cases after it.
        filter.RemoveAll();
        filter.AddCondition(c.id, Pattern(c.pattern));
        EXPECT_EQ(Passes(), c.passes) << c.id << " " << c.pattern;
        EXPECT_EQ(row.Shown, c.passes);
    }
    filter.RemoveAll();
    order.Sym.clear();
    filter.AddCondition(8, Pattern("*"));
    EXPECT_TRUE(Passes());  // an asterisk alone takes an empty text too
}

TEST_F(OrderMatching, ValueSetsAreCaseSensitive) {
    auto set = Cond(3);
    set->AddValue("ACC1");
    filter.AddCondition(15, std::move(set));
    // Acc1 is not ACC1 in a value set, although the pattern "acc1" takes it on this same column.
    EXPECT_FALSE(Passes());
    order.Acct = "ACC1";
    EXPECT_TRUE(Passes());
}

TEST_F(OrderMatching, NumbersFlagsTimesAndPrice) {
    // Operator 6 means at least: 99 fails and 100 passes. The conditions in this test pile up, so
    // the order is put back to a passing state before each new one.
    auto qty = Cond(1, 6);
    qty->m_dNumber = 100;
    filter.AddCondition(6, std::move(qty));
    order.Qty = 99;
    EXPECT_FALSE(Passes());
    order.Qty = 100;
    EXPECT_TRUE(Passes());

    // A flag value of 1 on column 12 asks for the G in ExecInst, so F is refused.
    auto g = Cond(6);
    g->m_nFlagValue = 1;
    filter.AddCondition(12, std::move(g));
    EXPECT_TRUE(Passes());
    order.ExecInst = "F";
    EXPECT_FALSE(Passes());
    order.ExecInst = "G";

    // The time is taken from the stamp after its eight date digits, so 20261221093000 is compared
    // as 093000 with 090000.
    auto after = Cond(5, 3);
    after->m_strTime = "090000";
    filter.AddCondition(1, std::move(after));
    EXPECT_TRUE(Passes());
    order.OrderTime = "20261221";  // no time part: below any time
    EXPECT_FALSE(Passes());
    // SetCondition replaces what the column holds. The lone asterisk takes any text, so the time
    // no longer restricts the checks that follow.
    filter.SetCondition(1, *Pattern("*"));
    order.OrderTime = "20261221093000";

    // The price column follows the kind of its condition: as a number 10.5 is above 10, and as a
    // text it fits "10.*" but not "11*".
    auto price = Cond(1, 3);
    price->m_dNumber = 10;
    filter.AddCondition(9, std::move(price));
    EXPECT_TRUE(Passes());
    filter.SetCondition(9, *Pattern("10.*"));
    EXPECT_TRUE(Passes());
    filter.SetCondition(9, *Pattern("11*"));
    EXPECT_FALSE(Passes());
}

TEST_F(OrderMatching, GateAColumnsAndLegs) {
    filter.AddCondition(22, Pattern("*"));  // ExecBroker, gate A
    // While gate A is shut, a condition on such a column refuses the order even with a pattern
    // that takes everything.
    EXPECT_FALSE(Passes());
    owner.gateA = true;
    EXPECT_TRUE(Passes());
    owner.gateA = false;
    order.OrderFlags2 = 0x10;  // a leg passes whatever the conditions
    EXPECT_TRUE(Passes());
    // The leg rule needs a record to look at, so a row without one fails before it.
    row.Item = nullptr;
    EXPECT_FALSE(Passes());
    filter.RemoveAll();
    EXPECT_FALSE(Passes());  // no record, no row
}

TEST(TradeMatching, RowsAndIncomingUpdates) {
    tvltest::FakeTexts texts;
    tvltest::FakeMonitorData data;
    // This ties ACC1 to the group GRP, which is how an incoming update, having no group of its
    // own, can meet the group condition.
    data.AddAccount("ACC1", "GRP", "BOG", "");
    tvltest::FakeFilterOwner owner;
    owner.gateA = true;
    CTmFilter filter(owner, texts, &data);
    auto group = Cond(3);
    group->AddValue("GRP");
    filter.AddCondition(79, std::move(group));
    auto amount = Cond(1, 3);
    amount->m_dNumber = 1000;
    filter.AddCondition(103, std::move(amount));

    CTradeUpdateItem trade;
    trade.Qty = 100;
    trade.ExecPrice = 20;
    CTmTradeRow row;
    row.Item = &trade;
    // A trade row brings its group and amount ready-made, so changing Amount alone turns the
    // answer.
    row.GroupId = "GRP";
    row.Amount = 2000;
    EXPECT_TRUE(filter.MatchesTrade(row));
    row.Amount = 500;
    EXPECT_FALSE(filter.MatchesTrade(row));

    CTradeUpdateMsg update;
    update.Acct = "ACC1";
    update.Qty = 100;
    update.ExecPrice = 20;
    // The update has only account, quantity and price. ACC1 leads to GRP, and 100 at 20 makes
    // 2000, above the limit of 1000.
    EXPECT_TRUE(filter.MatchesTradeUpdate(update, 'E'));
    update.Acct = "UNKNOWN";  // tested with an empty account group
    EXPECT_FALSE(filter.MatchesTradeUpdate(update, 'E'));
    filter.RemoveAll();
    auto bo = Cond(3);
    bo->AddValue("X");
    filter.AddCondition(108, std::move(bo));  // not tested for updates
    EXPECT_TRUE(filter.MatchesTradeUpdate(update, 'E'));
}

// Stands in for a position or option risk row. Texts are looked up by key and numbers by column
// id, a missing text reads as empty and a missing number as 0, and the filter's answer lands in
// passes.
class FakeRow : public IFilterRow {
public:
    bool record = true, exempt = false, passes = false;
    std::map<int, std::string> texts;
    std::map<int, double> values;
    bool HasRecord() const override { return record; }
    bool IsExempt() const override { return exempt; }
    std::string CellText(int key) const override {
        auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    }
    double SortValue(int id) const override {
        auto it = values.find(id);
        return it == values.end() ? 0.0 : it->second;
    }
    void SetPasses(bool p) override { passes = p; }
};

TEST(PositionMatching, KeysTextsNumbersAndExemptRows) {
    tvltest::FakeFilterOwner owner;
    CPsFilter filter(owner);
    FakeRow row;
    row.texts[0] = "IBM";
    row.values[5] = 300;  // column 5 is key 4
    // Ids 13 and 47 belong to keys 12 and 46, whose difference is tested further down.
    row.values[13] = 50;
    row.values[47] = 20;
    EXPECT_TRUE(filter.MatchesRow(row));
    row.record = false;
    EXPECT_FALSE(filter.MatchesRow(row));
    row.record = true;

    filter.Load("");  // an empty path does nothing
    auto big = Cond(1, 3);
    big->m_dNumber = 100;
    CFilterItem c = *big;
    // Conditions are placed as a loaded file would place them.
    struct Setter : CPsFilter {
        using CPsFilter::CPsFilter;
        // Stores a copy of the item, so the caller can change or reuse its own.
        void Put(int key, const CFilterItem& item) { StoreNew(key, std::make_unique<CFilterItem>(item)); }
    } ps(owner);
    ps.Put(4, c);
    EXPECT_TRUE(ps.MatchesRow(row));
    row.values[5] = 50;
    EXPECT_FALSE(ps.MatchesRow(row));
    EXPECT_FALSE(row.passes);
    // The value is still 50 and fails the condition, so only the exemption lets the row through.
    row.exempt = true;
    EXPECT_TRUE(ps.MatchesRow(row));
    row.exempt = false;
    row.values[5] = 300;

    ps.Put(0, *Pattern("ibm"));  // key 0 is case-sensitive
    EXPECT_FALSE(ps.MatchesRow(row));
    // This takes the place of the "ibm" stored under key 0. If both were kept, the row would still
    // be refused.
    ps.Put(0, *Pattern("IB*"));
    EXPECT_TRUE(ps.MatchesRow(row));
    auto diff = Cond(1, 1);
    // The row has no number of its own for key 50. The filter works it out as 50 - 20 = 30, which
    // meets operator 1, equality.
    diff->m_dNumber = 30;  // key 50: key 12 minus key 46
    ps.Put(50, *diff);
    EXPECT_TRUE(ps.MatchesRow(row));
    ps.Put(29, *Pattern("never"));  // shown, but restricts nothing
    EXPECT_TRUE(ps.MatchesRow(row));
    ps.Put(14, *Pattern("*"));  // gate A column
    EXPECT_FALSE(ps.MatchesRow(row));
    owner.gateA = true;
    EXPECT_TRUE(ps.MatchesRow(row));
}

TEST(OptionRiskMatching, SortValuesAndUntestedKeys) {
    tvltest::FakeFilterOwner owner;
    struct Setter : COrFilter {
        using COrFilter::COrFilter;
        void Put(int key, const CFilterItem& item) { StoreNew(key, std::make_unique<CFilterItem>(item)); }
    } filter(owner);
    FakeRow row;
    // Key 8 reads column id 8 directly here, without the shift by one of the position filter.
    row.values[8] = 1;
    auto flag = Cond(1, 1);
    flag->m_dNumber = 1;
    filter.Put(8, *flag);
    // Key 13 has column type 0, so this pattern is stored but never refuses a row.
    filter.Put(13, *Pattern("never"));
    EXPECT_TRUE(filter.MatchesRow(row));
    row.values[8] = 0;
    EXPECT_FALSE(filter.MatchesRow(row));
    EXPECT_EQ(filter.GetColumnType(1), 3);
    EXPECT_EQ(filter.GetColumnType(13), 0);
}

TEST(MonitorFilterTables, TwinsTypesKinds) {
    // Twins must point at each other, because a condition set on either column is mirrored to the
    // other. A column without a twin gives -1.
    for (int id = 0; id < 239; ++id) {
        const int twin = CTmFilter::GetTwinColumn(id);
        if (twin != -1) {
            EXPECT_EQ(CTmFilter::GetTwinColumn(twin), id) << id;
        }
    }
    tvltest::FakeTexts texts;
    tvltest::FakeFilterOwner owner;
    CTmFilter filter(owner, texts);
    // In these cases only columns of type 3 have a list kind other than 0. Column 28, which never
    // restricts an order, has type 0.
    struct Case {
        int id, type, kind;
    } cases[] = {{9, 8, 0}, {20, 7, 0}, {229, 6, 0}, {228, 4, 0}, {210, 5, 0}, {17, 3, 7},
                 {227, 3, 12}, {236, 2, 0}, {234, 1, 0}, {28, 0, 0}, {84, 0, 0}, {52, 3, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(filter.GetColumnType(c.id), c.type) << c.id;
        EXPECT_EQ(filter.GetListKind(c.id), c.kind) << c.id;
    }
}

} // namespace
