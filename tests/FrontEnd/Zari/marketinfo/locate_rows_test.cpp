// The locate monitor's rows: a temporary id re-keyed to its record id, 'D' removing, new locates
// at the top, the strict sort and its one direction flag, copy lines, the 64-bit executed sum,
// the cancel choice, the entry checks in their order and the print pages.
#include "FrontEnd/Zari/marketinfo/core/LocateRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using tvl::marketinfo::CLocateRows;
using tvl::marketinfo::LocateRecord;

// Checks the row list, the entry checks and the page arithmetic with plain records and no window.
// CLocateRows keeps the address of a record, not a copy, so the records made here must live as
// long as the rows read them. Updates come in through OnUpdate under a record id or a temporary
// id, while Append fills the list directly; sorting, copying, summing and the cancel choice then
// work on that list.
LocateRecord LocRecord(int id, const std::string& sym, int qty, const std::string& time = "20260101093000")
{
    LocateRecord r;
    r.RecordId = id;
    r.Sym = sym;
    r.Qty = qty;
    r.OrderTime = time;
    r.Acct = "DEMO-CASH";
    return r;
}

} // namespace

TEST(LocateRows, ATemporaryIdIsReKeyedAndDRemovesOnlyAListedRow)
{
    CLocateRows rows;
    // Record id 0 means that no id has been given yet, so the row is listed under its temporary
    // id.
    LocateRecord pending = LocRecord(0, "IBM", 100);
    pending.TempId = "T1";
    EXPECT_EQ(rows.OnUpdate(0, "T1", 'A', &pending, "DEMO-CASH"), CLocateRows::Change::Added);
    LocateRecord known = LocRecord(7, "IBM", 100);
    known.TempId = "T1";
    // The row is found by T1 and moved to key 7, so the result is Updated and the list keeps one
    // row. Its pointer changes to the new record too.
    EXPECT_EQ(rows.OnUpdate(7, "T1", 'C', &known, "DEMO-CASH"), CLocateRows::Change::Updated);
    ASSERT_EQ(rows.List().size(), 1u);
    EXPECT_EQ(rows.Find("T1"), nullptr);
    ASSERT_NE(rows.Find("7"), nullptr);
    EXPECT_EQ(rows.Find("7")->Record, &known);

    // Removing an unlisted id does nothing, even with a null record.
    EXPECT_EQ(rows.OnUpdate(99, "", 'D', nullptr, "DEMO-CASH"), CLocateRows::Change::None);
    LocateRecord other = LocRecord(8, "AA", 200);
    EXPECT_EQ(rows.OnUpdate(8, "", 'A', &other, ""), CLocateRows::Change::None) << "an account the cache lacks";
    EXPECT_EQ(rows.OnUpdate(8, "", 'A', &other, "DEMO-CASH"), CLocateRows::Change::Added);
    EXPECT_EQ(rows.List().front()->Record, &other) << "a new locate goes to the top, sorted or not";
    EXPECT_EQ(rows.OnUpdate(7, "", 'D', &known, "DEMO-CASH"), CLocateRows::Change::Removed);
    EXPECT_EQ(rows.List().size(), 1u);
    EXPECT_EQ(rows.Find("7"), nullptr);
}

TEST(LocateRows, SortIsStrictAndOneDirectionFlagServesEveryColumn)
{
    CLocateRows rows;
    // a and b tie on quantity but have ids 3 and 1, so the id alone must order them.
    LocateRecord a = LocRecord(3, "B", 100), b = LocRecord(1, "A", 100), c = LocRecord(2, "C", 300);
    for (const LocateRecord* r : {&a, &b, &c})
        rows.Append("DEMO-CASH", r);
    // Equal quantities break by record id: neither compares equal nor both less.
    EXPECT_LT(rows.Compare(*rows.List()[1], *rows.List()[0], 3), 0);
    EXPECT_GT(rows.Compare(*rows.List()[0], *rows.List()[1], 3), 0);
    // A row compared with itself must give 0, as a strict order requires; std::sort has undefined
    // behaviour without one.
    EXPECT_EQ(rows.Compare(*rows.List()[0], *rows.List()[0], 3), 0);

    rows.SortByColumn(3); // ascending
    EXPECT_TRUE(rows.Ascending());
    // Ascending by quantity gives ids 1, 3, 2: the two of 100 by id, then the 300.
    EXPECT_EQ(rows.List()[0]->Record->RecordId, 1);
    EXPECT_EQ(rows.List()[2]->Record->RecordId, 2);
    rows.SortByColumn(2); // another column: the flag flips all the same
    EXPECT_FALSE(rows.Ascending());
    EXPECT_EQ(rows.List()[0]->Record->Sym, "C");

    // The rows stay but lose their records, so reading a cell must cope with a null one.
    rows.DropRecords();
    EXPECT_EQ(rows.CellText(*rows.List()[0], 2), "") << "after a rebuild the cells are empty";
}

TEST(LocateRows, CopyLinesExecutedSumAndCancelChoice)
{
    CLocateRows rows;
    LocateRecord a = LocRecord(1, "IBM", 100), b = LocRecord(2, "AA", 200), c = LocRecord(3, "GE", 300),
                 d = LocRecord(4, "F", 400);
    // b has nothing left open, which alone keeps it out of the cancel targets.
    a.LvsQty = 100, b.LvsQty = 0, c.LvsQty = 300, d.LvsQty = 400;
    c.OrderFlags = 0x4;      // excluded
    d.OrderFlags = 0x20000;  // excluded
    a.CumExecQty = INT_MAX, b.CumExecQty = INT_MAX;
    for (const LocateRecord* r : {&a, &b, &c, &d})
        rows.Append("DEMO-CASH", r);
    const std::string text = rows.CopyText({0, 1});
    // Lines are joined by CR LF, with none after the last; empty trailing columns keep their tabs.
    EXPECT_EQ(text, "20260101093000\t0\tIBM\t100\t0\t0.00\tDEMO-CASH\t\t\t\r\n"
                    "20260101093000\t0\tAA\t200\t0\t0.00\tDEMO-CASH\t\t\t");
    // The sum is 4294967294, which does not fit in a 32-bit int.
    EXPECT_EQ(rows.ExecutedQty(), 2LL * INT_MAX) << "the sum does not wrap";
    // The arguments are row positions and the result holds record ids: position 0 gives id 1.
    EXPECT_EQ(rows.CancelTargets({0, 1, 2, 3}), std::vector<int>{1});
}

TEST(LocateRows, EntryChecksInTheirOrderAndPrintPages)
{
    using tvl::marketinfo::CheckLocateEntry;
    struct Case {
        int qty;
        const char *sym, *acct;
        bool known, locates;
        const char* dest;
        unsigned text;
        int field;
    };
    // Each case passes the checks before its own, so the table fixes their order. The first has
    // everything wrong, yet only the quantity is reported. A single space counts as blank. Field
    // -1 with text 0 means that the entry is accepted.
    const Case cases[] = {{0, "", "", false, false, "", 2893, 0},      {100, " ", "", false, false, "", 2664, 1},
                          {100, "IBM", " ", false, false, "", 2904, 2}, {100, "IBM", "X", false, false, "", 2895, 2},
                          {100, "IBM", "X", true, false, "", 5076, 2},  {100, "IBM", "X", true, true, " ", 2896, 3},
                          {100, "IBM", "X", true, true, "LOC", 0, -1}};
    for (const Case& c : cases) {
        const auto f = CheckLocateEntry(c.qty, c.sym, c.acct, c.known, c.locates, c.dest);
        EXPECT_EQ(f.Text, c.text) << c.qty << c.sym << c.acct;
        EXPECT_EQ(f.Field, c.field);
    }
    EXPECT_EQ(tvl::marketinfo::LocatePages(10, 4), 3);
    // An empty list still takes one page.
    EXPECT_EQ(tvl::marketinfo::LocatePages(0, 4), 1);
    // 150 / 10 gives 15 lines, less 11 for the headings leaves 4.
    EXPECT_EQ(tvl::marketinfo::LocateLinesPerPage(150, 10), 4);
    // Five lines do not even hold the headings; the result stays at 1, so the page count never
    // divides by zero.
    EXPECT_EQ(tvl::marketinfo::LocateLinesPerPage(50, 10), 1);
}
