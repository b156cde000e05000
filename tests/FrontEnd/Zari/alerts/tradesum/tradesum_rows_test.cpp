// The trade summary's rows without a window: commissions by unit with minimum, maximum and
// addition, the sales fee, positions that make and drop rows, executions that wait for their row,
// a second trade list, totals, the account filter and the export bytes.
#include "FrontEnd/Zari/alerts/tradesum/TradeSumExport.h"
#include "FrontEnd/Zari/alerts/tradesum/TradeSumRows.h"
#include "FrontEnd/Zari/alerts/tradesum/TsFilter.h"

#include <gtest/gtest.h>

using namespace tvl::tradesum;

namespace {

// The cache as the rows read it: executions, order schedules, accounts and schedules.
struct FakeSumData : ITradeSumData {
    // The lookups read these maps at call time, so a test can change or erase an entry between two
    // calls and the rows see the new state.
    std::map<int, TsExecution> trades;
    std::map<int, std::string> orderComm;
    std::map<std::string, TsAcctCommission> accounts;
    std::map<std::string, TsSchedule> schedules;
    std::optional<TsExecution> FindTrade(int id) const override {
        auto it = trades.find(id);
        return it == trades.end() ? std::nullopt : std::optional<TsExecution>(it->second);
    }
    std::string OrderCommName(int id) const override {
        auto it = orderComm.find(id);
        return it == orderComm.end() ? std::string() : it->second;
    }
    std::optional<TsAcctCommission> AccountCommission(const std::string& a) const override {
        auto it = accounts.find(a);
        return it == accounts.end() ? std::nullopt : std::optional<TsAcctCommission>(it->second);
    }
    std::optional<TsSchedule> Schedule(const std::string& n) const override {
        auto it = schedules.find(n);
        return it == schedules.end() ? std::nullopt : std::optional<TsSchedule>(it->second);
    }
    // Returns a reference into the map, which lets a caller adjust the stored execution in the
    // same statement. Map references survive later insertions, but adding the same id again
    // overwrites the entry. Account and symbol match those of Position, so the execution finds
    // that row.
    TsExecution& Add(int id, int order, char side, int qty, double price, const std::string& comm = "SCHED") {
        TsExecution e;
        e.RecordId = id, e.OrderRecordId = order, e.Side = side, e.Qty = qty, e.ExecPrice = price;
        e.Acct = "A1", e.Sym = "IBM", e.CommName = comm;
        return trades[id] = e;
    }
};

// Index 0 holds the bought side and index 2 the short side; index 1, the plain sale, is left at
// its default. With account A1, symbol IBM and instrument E the buy row's key is "A1_IBM_B_E".
TsPosition Position(int bot, double dollarsBot, int shortShares = 0, double dollarsShort = 0) {
    TsPosition p;
    p.Acct = "A1", p.Sym = "IBM", p.Instrument = 'E';
    p.Shares[0] = bot, p.Dollars[0] = dollarsBot, p.Shares[2] = shortShares, p.Dollars[2] = dollarsShort;
    return p;
}

// The commission of one buy row holding the given executions.
double RowCommission(FakeSumData& data, std::initializer_list<int> ids) {
    // A new row set for each call keeps executions and charges of earlier calls out of the result.
    CTradeSumRows rows;
    // The position goes in first because it is what makes the row; an execution alone would only
    // wait for it.
    rows.OnPosition(Position(1000, 50000), {}, data);
    for (int id : ids)
        rows.OnTrade(data.trades[id], 'A', data);
    return rows.Rows().at("A1_IBM_B_E").Commission;
}

} // namespace

TEST(TradeSumRows, CommissionsByUnitWithMinimumMaximumAndAddition) {
    struct Case {
        const char* what;
        // Fields are given in the order unit, rate, minimum, maximum, addition. A maximum of 0
        // sets no limit, as the case with minimum 5 and maximum 0 shows.
        TsSchedule schedule;
        std::vector<std::pair<int, int>> fills; // order, qty
        double commission;
    };
    // The addition comes after the minimum: 300 shares at 0.01 make 3, raised to 5, plus 1 gives
    // 6. Unit D charges once per order however many fills it has, E once per fill. N is a
    // percentage: 0.1% of 100 × 50 is 5. A unit that is not known charges nothing.
    const Case cases[] = {
        {"per share", {'C', 0.01}, {{1, 300}}, 3.00},
        {"per share with a minimum", {'C', 0.01, 5}, {{1, 300}}, 5.00},
        {"minimum and addition", {'C', 0.01, 5, 0, 1}, {{1, 300}}, 6.00},
        {"per order, one order", {'D', 7}, {{1, 100}, {1, 200}}, 7.00},
        {"per order, two orders", {'D', 7}, {{1, 100}, {2, 200}}, 14.00},
        {"per order with a maximum", {'D', 7, 0, 5}, {{1, 100}}, 5.00},
        {"per execution", {'E', 2.5}, {{1, 100}, {1, 100}}, 5.00},
        {"percent of value", {'N', 0.1}, {{1, 100}}, 5.00},
        {"unknown unit", {'Q', 9}, {{1, 100}}, 0.00},
    };
    for (const Case& c : cases) {
        FakeSumData data;
        data.schedules["SCHED"] = c.schedule;
        // Executions get ids from 11 upwards, apart from the order numbers in the case, so two
        // fills of one order remain two executions.
        int id = 10;
        std::vector<int> ids;
        for (const auto& [order, qty] : c.fills) {
            data.Add(++id, order, 'B', qty, 50.00);
            ids.push_back(id);
        }
        CTradeSumRows rows;
        rows.OnPosition(Position(1000, 50000), {}, data);
        for (int i : ids)
            rows.OnTrade(data.trades[i], 'A', data);
        // The sums are built from rates such as 0.01 that binary floating point cannot hold
        // exactly, hence a tolerance instead of equality.
        EXPECT_NEAR(rows.Rows().at("A1_IBM_B_E").Commission, c.commission, 1e-9) << c.what;
    }
}

TEST(TradeSumRows, TheCommissionsSourceFirstMatchWins) {
    // Each source has its own rate, so the charge on 100 shares tells which one was used: 2 for
    // the execution's schedule, 3 for the order's, 4 for the account's. The account's schedule is
    // in place from the start, so the earlier results also prove it is passed over.
    FakeSumData data;
    data.schedules["OWN"] = {'C', 0.02};
    data.schedules["ORDER"] = {'C', 0.03};
    data.schedules["ACCT"] = {'C', 0.04};
    data.accounts["A1"].CommName = "ACCT";
    data.Add(1, 1, 'B', 100, 10, "OWN");
    EXPECT_NEAR(RowCommission(data, {1}), 2.0, 1e-9);
    // With no schedule name the execution's own unit and rate apply: one fill at 1.25, regardless
    // of its 100 shares.
    data.Add(2, 2, 'B', 100, 10, "").CommType = 'E';
    data.trades[2].CommRate = 1.25;
    EXPECT_NEAR(RowCommission(data, {2}), 1.25, 1e-9) << "the execution's own unit and rate";
    data.Add(3, 3, 'B', 100, 10, "");
    data.orderComm[3] = "ORDER";
    EXPECT_NEAR(RowCommission(data, {3}), 3.0, 1e-9);
    data.Add(4, 4, 'B', 100, 10, "");
    EXPECT_NEAR(RowCommission(data, {4}), 4.0, 1e-9) << "the account's schedule";
    // Execution 4 is priced again after the account loses its schedule name, so only the account's
    // equity rate is left: 100 × 0.05 = 5.
    data.accounts["A1"].CommName.clear();
    data.accounts["A1"].Equity = {'C', 0.05, 0, 0, 0};
    EXPECT_NEAR(RowCommission(data, {4}), 5.0, 1e-9) << "the account's own rate";
    // A named schedule ends the search even when it cannot be found. Falling through to the
    // account's rate would have given 5 here.
    data.Add(5, 5, 'B', 100, 10, "MISSING");
    EXPECT_NEAR(RowCommission(data, {5}), 0.0, 1e-9) << "a schedule the cache lacks gives nothing";
}

TEST(TradeSumRows, FeesNetAndRowsOfAPosition) {
    // The rate is per million dollars: 500 × 20 × 22.9 / 1,000,000 = 0.229, which rounds up to
    // 0.23. Buys and a zero rate cost nothing.
    EXPECT_DOUBLE_EQ(GetSecFee('S', 500, 20.0, 22.9), 0.23) << "rounded up to the cent";
    EXPECT_DOUBLE_EQ(GetSecFee('B', 500, 20.0, 22.9), 0.0);
    EXPECT_DOUBLE_EQ(GetSecFee('S', 500, 20.0, 0), 0.0);
    FakeSumData data;
    TsRowContext ctx;
    ctx.SecFeeRate = 22.9;
    CTradeSumRows rows;
    // OnPosition returns the keys of the rows it has just created, so a caller can act on new rows
    // alone.
    EXPECT_EQ(rows.OnPosition(Position(100, 2000), ctx, data), (std::vector<std::string>{"A1_IBM_B_E"}))
        << "no short shares, no short row";
    rows.OnPosition(Position(100, 2000, 500, 10000), ctx, data);
    // This refers to the live row. The position without short shares further down removes that
    // row, so sh must not be read after it.
    const CTsSummaryRow& sh = rows.Rows().at("A1_IBM_SS_E");
    EXPECT_DOUBLE_EQ(sh.AvgPrice, 20.0);
    EXPECT_DOUBLE_EQ(sh.Fees, 0.23);
    // A short sale's net is reduced by its fee, and the fee falls on short sales as well as plain
    // ones. No executions were added, so commission plays no part in either net.
    EXPECT_DOUBLE_EQ(sh.Net, 10000 - 0.23);
    const CTsSummaryRow& buy = rows.Rows().at("A1_IBM_B_E");
    EXPECT_DOUBLE_EQ(buy.Fees, 0.0);
    EXPECT_DOUBLE_EQ(buy.Net, 2000.0);
    // Back to no short shares: the row goes.
    rows.OnPosition(Position(100, 2000, 0, 0), ctx, data);
    EXPECT_EQ(rows.Rows().count("A1_IBM_SS_E"), 0u);
}

TEST(TradeSumRows, ExecutionsWaitForTheirRowAndAttachOnce) {
    FakeSumData data;
    data.schedules["SCHED"] = {'D', 7};
    CTradeSumRows rows;
    data.Add(1, 1, 'B', 100, 10);
    // No position has come yet, so there is no row and the execution's id is put aside. The change
    // notice that follows for the same id must not queue it a second time.
    rows.OnTrade(data.trades[1], 'A', data);
    rows.OnTrade(data.trades[1], 'C', data);
    EXPECT_EQ(rows.PendingTrades(), (std::vector<int>{1})) << "waits once, whatever the language of the labels";
    TsRowContext portuguese;
    // Labels are only what the user sees. The row's key keeps the fixed "B", so an execution
    // queued before the labels were known still finds its row.
    portuguese.Labels[0] = "C", portuguese.Labels[1] = "V", portuguese.Labels[2] = "VD";
    rows.OnPosition(Position(100, 1000), portuguese, data);
    EXPECT_TRUE(rows.PendingTrades().empty());
    // The reference is held across the calls below, which update the row in place; the checks on
    // commission and net therefore read current values.
    CTsSummaryRow& row = rows.Rows().at("A1_IBM_B_E");
    EXPECT_EQ(row.SideLabel, "C");
    EXPECT_DOUBLE_EQ(row.Commission, 7);
    EXPECT_DOUBLE_EQ(row.Net, 1007) << "a buy adds its commission";
    // A second execution of another order, then the trade list twice: nothing attached twice.
    data.Add(2, 2, 'B', 50, 10);
    rows.OnTrade(data.trades[2], 'A', data);
    // These copies are taken before execution 2 is erased from the cache, because its deletion
    // notice still needs the record.
    const std::vector<TsExecution> list = {data.trades[1], data.trades[2]};
    rows.AddTrades(list, data);
    // Attaching is idempotent by execution id. Two orders at 7 each make 14, where counting the
    // list again would have added more.
    rows.AddTrades(list, data);
    EXPECT_EQ(row.TradeIds.size(), 2u);
    EXPECT_DOUBLE_EQ(row.Commission, 14);
    // The server deletes the second execution: its order stays counted and costs nothing now.
    data.trades.erase(2);
    // The cache entry is already gone when the notice arrives, so recomputing finds nothing to
    // charge for order 2. Its entry in OrderCommissions stays with no cost, which leaves 7 for
    // order 1.
    rows.OnTrade(list[1], 'D', data);
    EXPECT_DOUBLE_EQ(row.Commission, 7);
    EXPECT_EQ(row.OrderCommissions.size(), 2u);
    // A side that is no side joins no row; a deletion without a row is dropped.
    TsExecution x = data.Add(3, 3, 'X', 10, 10);
    // No row key can be formed for side X, so the result is empty and the id is not queued either.
    EXPECT_EQ(rows.OnTrade(x, 'A', data), "");
    TsExecution other = data.Add(4, 4, 'S', 10, 10);
    // No sell row exists here. An added execution would wait for one, but a deleted one must not,
    // or it would attach when the row is made.
    rows.OnTrade(other, 'D', data);
    EXPECT_TRUE(rows.PendingTrades().empty());
}

TEST(TradeSumRows, TotalsCountTheShownRows) {
    FakeSumData data;
    CTradeSumRows rows;
    rows.OnPosition(Position(100, 2000, 300, 9000), {}, data);
    TsPosition other = Position(50, 500);
    other.Acct = "B2";
    rows.OnPosition(other, {}, data);
    CTsFilter filter;
    // Mode 3 takes the text as a list of accounts and ignores case, so "a1" lets through both rows
    // of A1.
    ASSERT_TRUE(filter.AddFromSettings("a1", 3));
    const auto amount = [](const CTsSummaryRow& r) { return r.Qty * 10.0; };
    // The filter takes the row by non-const reference because RowMatches also stores its answer in
    // the row's Shown. Index 3 sums the sides: 100 bought plus 300 short is 400.
    TsTotals t = rows.Totals([&](CTsSummaryRow& r) { return filter.RowMatches(r); }, amount);
    EXPECT_EQ(t.Qty[0], 100);
    EXPECT_EQ(t.Qty[2], 300);
    EXPECT_EQ(t.Qty[3], 400) << "B2's row is hidden and counts nowhere";
    // The callback would give 100 × 10 = 1000 for the buy row, so the 0 shows that its result is
    // not counted for such a row.
    EXPECT_DOUBLE_EQ(t.Amount[0], 0.0) << "a row without its position record counts no dollars";
}

TEST(TradeSumRows, SortingComparesTextsByCodeAndNumbersByValue) {
    CTsSummaryRow a, b;
    a.Acct = "a1", b.Acct = "B2";
    a.Qty = 900, b.Qty = 1000;
    // Column 0 is the account, 3 the quantity, 15 the number of orders and 16 the filler. In code
    // order 'a' follows 'B', so "a1" sorts after "B2".
    EXPECT_EQ(CompareRows(a, b, 0), 1) << "code units: lower case after upper case";
    EXPECT_EQ(CompareRows(b, a, 0), -1);
    EXPECT_EQ(CompareRows(a, b, 3), -1) << "900 before 1000, not by text";
    EXPECT_EQ(CompareRows(a, a, 3), 0);
    // Only the number of entries matters for column 15: two orders against none, though both cost
    // 0.
    a.OrderCommissions = {{1, 0}, {2, 0}};
    EXPECT_EQ(CompareRows(a, b, 15), 1);
    EXPECT_EQ(CompareRows(a, b, 16), 0) << "the filler sorts nothing";
}

TEST(TsFilterTest, PatternsSetsAndRestoredTexts) {
    CTsSummaryRow row;
    // The one row is reused for each check, so its Shown always holds the answer of the latest
    // call.
    const auto shown = [&](const CTsFilter& f, const char* acct) {
        row.Acct = acct;
        return f.RowMatches(row);
    };
    // A filter without conditions hides nothing.
    CTsFilter none;
    EXPECT_TRUE(shown(none, "ANY"));
    struct Case {
        const char* text;
        int mode;
        const char* acct;
        bool shown;
    };
    // Mode 2 is a pattern: a star at the end matches any rest, the start is anchored, and without
    // a star the whole account must match. Mode 3 is a list that ends at its first empty entry, so
    // "A1,B2,,C3" loses C3. ",A1" therefore holds no account at all and hides A1 instead of
    // showing everything.
    const Case cases[] = {
        {"*", 2, "ZZ9", true},        {"AB*", 2, "abc1", true},      {"AB*", 2, "XAB", false},
        {"AB", 2, "ab", true},        {"AB", 2, "ABC", false},       {"A1", 3, "a1", true},
        {"A1,B2,C3", 3, "C3", true},  {"A1,B2,,C3", 3, "C3", false}, {"A1,B2,,C3", 3, "B2", true},
        {",A1", 3, "A1", false},
    };
    for (const Case& c : cases) {
        CTsFilter f;
        ASSERT_TRUE(f.AddFromSettings(c.text, c.mode));
        EXPECT_EQ(shown(f, c.acct), c.shown) << c.text << " / " << c.acct;
        EXPECT_EQ(row.Shown, c.shown);
    }
    CTsFilter noMode;
    // The refused condition leaves the filter as it was, so the account is still shown.
    EXPECT_FALSE(noMode.AddFromSettings("A1", 0)) << "a condition without its mode is dropped";
    EXPECT_TRUE(shown(noMode, "A1"));
    CTsFilter set;
    set.AddFromSettings("A1,B2", 3);
    EXPECT_EQ(set.SettingsText(), "A1,B2");
    // The bracketed part of the heading is replaced, not followed by a second one.
    EXPECT_EQ(FilteredHeader("Account (A1)", "(...)"), "Account (...)");
}

TEST(TradeSumExportTest, GoldenBytes) {
    // Each character is two bytes, low byte first: 12 units for the first line and 7 for the
    // second make 38 bytes. The length is passed because the string constructor would otherwise
    // stop at the first NUL. Each character has its own literal, as "\0" directly followed by a
    // digit would be read as one octal escape.
    const std::string bytes = ExportBytes({{"A1", "1,000", "=B"}, {"A2", "5", ""}}, {});
    EXPECT_EQ(bytes, std::string("A\0" "1\0" ",\0" "1\0" "0\0" "0\0" "0\0" ",\0" "=\0" "B\0" "\r\0" "\n\0"
                                 "A\0" "2\0" ",\0" "5\0" ",\0" "\r\0" "\n\0", 38))
        << "commas removed, a leading '=' kept, every orders line ends in CR LF";
    // Six units for each of the two lines make 24 bytes; the missing line break is the only
    // difference in form between them.
    EXPECT_EQ(ExportBytes({}, {{"B", "10"}, {"All", "10"}}),
              std::string("B\0" ",\0" "1\0" "0\0" "\r\0" "\n\0" "A\0" "l\0" "l\0" ",\0" "1\0" "0\0", 24))
        << "the last totals line ends bare";
    EXPECT_TRUE(ExportBytes({}, {}).empty()) << "no NUL code unit at the end";
}

TEST(TradeSumRows, RowsWithoutAQuoteRecordWaitOncePerSymbolForTheirCusip) {
    FakeSumData data;
    CTradeSumRows rows;
    // A buy and a short of one symbol: two new rows, one quote asked for.
    const auto created = rows.OnPosition(Position(100, 5000, 50, 2600), {}, data);
    ASSERT_EQ(created.size(), 2u);
    // True tells the caller to ask for the quote. The symbol's second row joins the same wait and
    // gets false, as does asking again for a row already waiting.
    EXPECT_TRUE(rows.AwaitCusip(created[0]));
    EXPECT_FALSE(rows.AwaitCusip(created[1])) << "the second row of the symbol asks nothing more";
    EXPECT_FALSE(rows.AwaitCusip(created[1]));
    // The wait is kept per symbol, with the rows that need the answer listed under it, so one
    // reply can serve both.
    ASSERT_EQ(rows.PendingQuoteRows().size(), 1u);
    EXPECT_EQ(rows.PendingQuoteRows().begin()->second.size(), 2u);
    // Another symbol's reply changes nothing; the symbol's own fills both rows and ends the wait.
    EXPECT_FALSE(rows.OnCusip("MSFT", 'E', "594918104"));
    const std::string sym = rows.Rows().at(created[0]).Sym;
    EXPECT_TRUE(rows.OnCusip(sym, 'E', "459200101"));
    EXPECT_EQ(rows.Rows().at(created[0]).Cusip, "459200101");
    EXPECT_EQ(rows.Rows().at(created[1]).Cusip, "459200101");
    EXPECT_TRUE(rows.PendingQuoteRows().empty());
    EXPECT_FALSE(rows.OnCusip(sym, 'E', "000000000")) << "a later reply finds no one waiting";
    // A key without a row is refused, so no wait is started for it.
    EXPECT_FALSE(rows.AwaitCusip("no such row"));
}
