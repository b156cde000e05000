// The monitor's row comparison: a strict weak order for every column over random rows, and the
// rules of the time, price, display and ExecInst columns.
#include <gtest/gtest.h>

#include <random>

#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/SortCompare.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

using namespace tvl::monitor;

// The list must not be empty, because size() - 1 would wrap round to a huge index. The result
// refers into the list and is copied by the callers' assignments.
template <class T>
const T& Pick(std::mt19937& rng, const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
}

// Rows hold plain pointers to items owned by the two unique_ptr lists, so they are valid only as
// long as this object. The value pools are small on purpose: with few values, ties are frequent,
// and ties are where an order usually breaks.
struct RandomRows {
    std::vector<std::unique_ptr<COrderUpdateItem>> orders;
    std::vector<std::unique_ptr<CTradeUpdateItem>> trades;
    std::vector<CTmOrderRow> orderRows;
    std::vector<CTmTradeRow> tradeRows;

    // The seed is fixed, so with the same standard library a failure comes back with the same
    // rows.
    explicit RandomRows(unsigned seed, int n) {
        std::mt19937 rng(seed);
        const std::vector<std::string> texts{"", "A", "B", "a", "AB"};
        // One stamp is listed twice, which makes equal times more likely and brings the record id
        // into play.
        const std::vector<std::string> stamps{"", "20261221093000", "20261221093000", "20261221100000"};
        const std::vector<std::string> inst{"", "G", "F", "E", "GFE"};
        const std::vector<int> ints{0, 1, -1, 2, -200, 200};
        // The NaN matters: under a plain < it would equal both 1.0 and 2.5 although those two
        // differ, and ties would no longer carry over from row to row.
        const std::vector<double> nums{0.0, 1.0, -1.0, 2.5, std::nan("")};
        // 0xE9 is negative where char is signed, so it tests high characters as well.
        const std::vector<char> chars{0, 'A', 'B', 'P', 'C', static_cast<char>(0xE9)};
        for (int i = 0; i < n; ++i) {
            auto o = std::make_unique<COrderUpdateItem>();
            o->OrderTime = Pick(rng, stamps);
            o->RecordId = Pick(rng, ints);
            // One draw fills the whole chain, so two rows that tie in one of these fields tie in
            // all of them.
            o->Station = o->ClOrdId = o->Sym = o->Acct = o->Dest = Pick(rng, texts);
            o->SeqNo = o->Qty = o->LvsQty = o->Display = o->AllocId = o->MinQty = Pick(rng, ints);
            o->LmtPrice = Pick(rng, nums);
            o->StpPrice = Pick(rng, nums);
            o->UrStpdPrice = o->StrikePrice = o->Real = o->SpeedPrice = Pick(rng, nums);
            o->ExecInst = Pick(rng, inst);
            o->Side = o->Tif = o->PutCall = o->OpenClose = o->Mode = o->CrossLmtPrice = Pick(rng, chars);
            o->Instrument = Pick(rng, chars);
            // The mask keeps the value in 0 to 7, also for negative draws: -1 becomes 7 and -200
            // becomes 0.
            o->Status = Pick(rng, ints) & 7;
            // Three values are possible here: -1 gives 0x44, 200 gives 0x40 and the rest give 0.
            o->OrderFlags2 = Pick(rng, ints) & 0x44;
            o->Moc = o->Moo = (Pick(rng, ints) & 1) != 0;
            o->UpdateTime = o->StartTime = o->Maturity = o->Currency = Pick(rng, stamps);
            CTmOrderRow row;
            row.Item = o.get();
            row.GroupId = row.BoAcct = row.BoGroupId = Pick(rng, texts);
            orderRows.push_back(row);
            // Moving the unique_ptr does not move the order itself, so the pointer stored in the
            // row stays good.
            orders.push_back(std::move(o));

            auto t = std::make_unique<CTradeUpdateItem>();
            t->TradeTime = t->OrderTime = Pick(rng, stamps);
            t->RecordId = Pick(rng, ints);
            t->Sym = t->Acct = t->Contra = t->NativeLiq = Pick(rng, texts);
            t->Qty = t->SeqNo = t->CoverQty = t->OrderRecordId = Pick(rng, ints);
            t->ExecPrice = t->LmtPrice = t->EcnFeeAmt = Pick(rng, nums);
            t->StpPrice = Pick(rng, nums);
            t->ExecInst = Pick(rng, inst);
            t->Side = t->AcctType = t->PutCall = t->Liquidity = t->Tif = Pick(rng, chars);
            t->PossDupe = t->ClearFlag = t->EcnFee = (Pick(rng, ints) & 1) != 0;
            // Only the negative draws, -1 and -200, have this bit set.
            t->TradeFlags = Pick(rng, ints) & 0x20000;
            CTmTradeRow trow;
            trow.Item = t.get();
            trow.Amount = Pick(rng, nums);
            trow.GroupId = trow.BoAcct = Pick(rng, texts);
            tradeRows.push_back(trow);
            trades.push_back(std::move(t));
        }
    }
};

// Brings a comparison result of any size down to -1, 0 or 1, so that opposite calls can be checked
// as exact negatives.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Checks each pair and each triple: a row equals itself, swapping two rows flips the sign, and the
// order carries over. std::sort has undefined behaviour under a comparison that breaks these
// rules. An ASSERT leaves only this function, so the caller goes on with the next column, and the
// message names the id.
template <class Row>
void ExpectStrictWeakOrder(const std::vector<Row>& rows, const SortInfo& info, const IMonitorTexts& texts) {
    const std::size_t n = rows.size();
    auto cmp = [&](std::size_t i, std::size_t j) { return Sign(CompareRows(&rows[i], &rows[j], &info, texts)); };
    for (std::size_t a = 0; a < n; ++a) {
        ASSERT_EQ(cmp(a, a), 0) << "id " << info.columnId;
        for (std::size_t b = 0; b < n; ++b) {
            const int ab = cmp(a, b);
            ASSERT_EQ(ab, -cmp(b, a)) << "id " << info.columnId;
            for (std::size_t c = 0; c < n; ++c) {
                const int bc = cmp(b, c);
                // If a <= b and b <= c then a <= c, and strictly so when either step is strict.
                // This covers ties too: the triple is also visited as c, b, a, so two ties in a
                // row force a and c to be equal.
                if (ab <= 0 && bc <= 0) {
                    const int ac = cmp(a, c);
                    ASSERT_LE(ac, 0) << "id " << info.columnId;
                    if (ab < 0 || bc < 0) {
                        ASSERT_LT(ac, 0) << "id " << info.columnId;
                    }
                }
            }
        }
    }
}

TEST(MonitorSort, EveryColumnIsAStrictWeakOrder) {
    tvltest::FakeTexts texts;
    RandomRows rows(7, 14);
    int count = 0;
    const int* ids = AllColumnIds(count);
    for (int k = 0; k < count; ++k) {
        for (bool ascending : {true, false}) {
            SortInfo info;
            info.columnId = ids[k];
            info.ascending = ascending;
            // An id known as an order column is tested on order rows, and any other on trade rows
            // as list 2. 14 rows give 2,744 triples per column and direction.
            info.list = FindOrderColumn(ids[k]) != nullptr ? 0 : 2;
            if (info.list == 0) {
                ExpectStrictWeakOrder(rows.orderRows, info, texts);
            } else {
                ExpectStrictWeakOrder(rows.tradeRows, info, texts);
            }
        }
    }
}

// Both rows point at the member orders, so a test can change a field between two calls and Cmp
// sees the new value.
class OrderSort : public ::testing::Test {
protected:
    tvltest::FakeTexts texts;
    COrderUpdateItem a, b;
    CTmOrderRow ra, rb;
    void SetUp() override {
        ra.Item = &a;
        rb.Item = &b;
    }
    int Cmp(int id, bool ascending = true) {
        SortInfo info;
        info.columnId = id;
        info.ascending = ascending;
        return CompareRows(&ra, &rb, &info, texts);
    }
};

// Text columns order as std::string's compare does (bytes unsigned), whether the first eight bytes
// decide or the rest of the texts must: shared heads, shorter texts, zero and high bytes.
TEST_F(OrderSort, TextsOrderAsTheirBytesAcrossTheFirstEightAndBeyond) {
    // Texts with a zero byte are given with their length, since a plain literal would end at that
    // byte.
    const std::string cases[] = {"",          "A",         "AB",         std::string("AB\0", 3), std::string("AB\0C", 4),
                                 "AB\x01",    "ABCDEFGH",  "ABCDEFGH1",  "ABCDEFGH2",             "ABCDEFGHI",
                                 "ABCDEFGG~", "Z",         "\xC3\xA9",  "\xFF",                  "S10",
                                 "S9",        "S100",      "ZZZZZZZZZZ", "ZZZZZZZZ",              "a"};
    for (const std::string& x : cases)
        for (const std::string& y : cases) {
            a.Sym = x;
            b.Sym = y;
            // The expected sign comes from std::string itself. Digits have no special meaning, so
            // "S10" comes before "S9".
            const int want = x.compare(y) < 0 ? -1 : x.compare(y) > 0 ? 1 : 0;
            EXPECT_EQ(Cmp(8), want) << '"' << x << "\" against \"" << y << '"';
            EXPECT_EQ(Cmp(8, false), -want) << '"' << x << "\" against \"" << y << "\" descending";
            a.OrderTime = x;  // a time column: the text first, then the record id
            b.OrderTime = y;
            // The ids differ, so equal times must not end in a tie: 2 against 1 gives 1.
            a.RecordId = 2;
            b.RecordId = 1;
            EXPECT_EQ(Cmp(1), want != 0 ? want : 1) << '"' << x << "\" against \"" << y << "\" as times";
        }
}

TEST_F(OrderSort, EqualTimesFallBackOnRecordIds) {
    a.OrderTime = b.OrderTime = "20261221093000";
    a.RecordId = 5;
    b.RecordId = 9;
    EXPECT_LT(Cmp(1), 0);
    // Descending order turns the record id fallback round as well, not just the times.
    EXPECT_GT(Cmp(1, false), 0);
    b.RecordId = 5;
    EXPECT_EQ(Cmp(27), 0);  // the same record compares equal
    // Without sort information any two rows count as equal.
    EXPECT_EQ(CompareRows(&ra, &ra, nullptr, texts), 0);
}

TEST_F(OrderSort, PriceDisplayAndExecInstRules) {
    a.PriceType = 1;  // market: no limit, no stop
    b.StpPrice = 10.0;
    // With neither limit nor stop, a comes before b, which has a stop of 10. A limit of 11 then
    // moves it behind b.
    EXPECT_LT(Cmp(9), 0);
    a.LmtPrice = 11.0;
    EXPECT_GT(Cmp(9), 0);
    a.Display = -200;
    b.Display = 200;
    // The sign of the display quantity is ignored, so -200 and 200 are equal.
    EXPECT_EQ(Cmp(29), 0);
    a.ExecInst = "F";
    b.ExecInst = "GF";
    // The two texts differ only by the G. Column 12 reacts to it, while columns 13 and 28 see no
    // difference: each looks for its own letter, not at the whole text.
    EXPECT_LT(Cmp(12), 0);
    EXPECT_EQ(Cmp(13), 0);
    EXPECT_EQ(Cmp(28), 0);
    EXPECT_EQ(Cmp(201), 0);
    // A row that has lost its order compares equal and its missing item is not read.
    rb.Item = nullptr;
    EXPECT_EQ(Cmp(9), 0);
}

TEST(MonitorSortFamilies, OrderIdsOnTradeListsCompareEqual) {
    tvltest::FakeTexts texts;
    CTradeUpdateItem a, b;
    a.Acct = "A";
    b.Acct = "B";
    CTmTradeRow ra, rb;
    ra.Item = &a;
    rb.Item = &b;
    SortInfo info;
    info.list = 2;
    // The accounts differ, yet id 15 gives a tie on a trade list. Id 55 is the one that orders
    // trades by account.
    info.columnId = 15;
    EXPECT_EQ(CompareRows(&ra, &rb, &info, texts), 0);
    info.columnId = 55;
    EXPECT_LT(CompareRows(&ra, &rb, &info, texts), 0);
}

} // namespace
