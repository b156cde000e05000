// The share quantity from the remaining money (both sides, both methods, the minimum commission)
// and the fill accounting that moves money from Remaining to Completed, the report starting once.
#include "addons/Notionix/core/DollarProgress.h"

#include <gtest/gtest.h>

using namespace tvl::notionix;

namespace {

CalcInputs Fields(const char* comm, const char* min, const char* price, const char* sec = "41.80") {
    return CalcInputs{comm, min, sec, price};
}

struct QtyCase {
    const char* side;
    double amount;
    const char *price, *comm, *min;
    int noMore, atLeast;
};

} // namespace

TEST(DollarProgress, QuantityByBothMethods) {
    const QtyCase cases[] = {
        {"B", 10000, "20", "0", "0", 500, 501},        // an exact division: at least is one more
        {"BUY", 10000, "50", "0.01", "5", 199, 200},   // the minimum commission's candidate is smaller
        {"SELL", 10000, "50", "0.01", "5", 200, 201},  // a sell takes the candidate that needs more
        {"SSHRT", 10000, "50", "0.01", "5", 200, 201}, // every side but a buy is worked as a sell
        {"BUY", 30, "50", "0.01", "5", 0, 1},          // less than one share's cost
        {"BUY", 100.009, "0.01", "0", "0", 10001, 10002}, // the money as its cell shows it, to the cent
    };
    for (const auto& c : cases) {
        for (int method : {1, 0}) {
            DollarProgress p;
            const CalcInputs in = Fields(c.comm, c.min, c.price);
            ASSERT_TRUE(p.Start(c.amount, "C1", c.side, in, false));
            const CalcResult r = p.CalcQty(true, in, CalcMethods{method, method});
            ASSERT_EQ(r.kind, CalcResult::Kind::Qty) << c.side << " " << c.price;
            EXPECT_EQ(r.qty, method == 1 ? c.noMore : c.atLeast) << c.side << " " << c.amount << " method " << method;
        }
    }
}

TEST(DollarProgress, StartRowsAndSkippedOrFailedCalculations) {
    DollarProgress p;
    const CalcInputs in = Fields("0.01", "5", "50");
    ASSERT_TRUE(p.Start(10000, "C1", "SELL", in, true));
    EXPECT_EQ(p.Cell(Row::Original, Col::TotalAmt), "$10,000.00");
    EXPECT_EQ(p.Cell(Row::Original, Col::SecFee), ".4180");
    EXPECT_EQ(p.Cell(Row::Original, Col::Comm), "0.01 / share");
    EXPECT_EQ(p.Cell(Row::Completed, Col::Comm), "$0.00");
    EXPECT_EQ(p.Cell(Row::Remaining, Col::TotalAmt), "$10,000.00");

    EXPECT_EQ(p.CalcQty(false, in, {}).kind, CalcResult::Kind::Skipped);
    EXPECT_EQ(p.CalcQty(true, Fields("x", "5", "50"), {}).kind, CalcResult::Kind::Skipped);
    EXPECT_EQ(p.CalcQty(true, Fields("0.01", "5", "50", ""), {}).kind, CalcResult::Kind::Skipped);
    const CalcResult zero = p.CalcQty(true, Fields("0.01", "5", "0"), {});
    EXPECT_EQ(zero.kind, CalcResult::Kind::Failed);
    EXPECT_EQ(zero.error, "11 Division by zero");
    EXPECT_EQ(p.CalcQty(true, Fields("0", "0", "0.0000001"), {}).kind, CalcResult::Kind::Failed);  // overflow

    // A sell cannot start without a SEC fee that is a number.
    DollarProgress q;
    EXPECT_FALSE(q.Start(10000, "C1", "SELL", Fields("0.01", "5", "50", ""), true));
}

TEST(DollarProgress, FillsMoveMoneyToCompletedToTheCent) {
    DollarProgress p;
    const CalcInputs in = Fields("0.01", "5", "20.01");
    ASSERT_TRUE(p.Start(25000.01, "C1", "BUY", in, true));
    // Many small fills: the remaining money stays exact to the cent.
    for (int i = 0; i < 1000; ++i)
        p.Fill(1, 20.01, "BUY", in);
    EXPECT_EQ(p.Shares(), 1000);
    EXPECT_EQ(p.Cell(Row::Completed, Col::Shares), "1000");
    EXPECT_EQ(p.Cell(Row::Completed, Col::Comm), "10.00");
    EXPECT_EQ(p.Cell(Row::Completed, Col::AvgPrc), "20.0100");
    EXPECT_EQ(p.Cell(Row::Completed, Col::TotalAmt), "$20,020.00");
    EXPECT_EQ(p.Cell(Row::Remaining, Col::TotalAmt), "$4,980.01");
    EXPECT_TRUE(p.Cell(Row::Completed, Col::SecFee).empty());  // a buy has none
}

TEST(DollarProgress, SmallSellFillBelowItsCommissionShowsZeroAndRemainingGrows) {
    DollarProgress p;
    const CalcInputs in = Fields("0.01", "5", "2");
    ASSERT_TRUE(p.Start(1000, "C1", "SELL", in, false));
    p.Fill(1, 2.0, "SELL", in);  // gross 2, commission 5
    EXPECT_EQ(p.Cell(Row::Completed, Col::TotalAmt), "0");
    EXPECT_DOUBLE_EQ(p.Net(), -3.0);
    EXPECT_EQ(p.Cell(Row::Remaining, Col::TotalAmt), "$1,003.00");
    EXPECT_EQ(p.Cell(Row::Completed, Col::SecFee), ".0001");
    EXPECT_EQ(p.Cell(Row::Completed, Col::Comm), "5.00");
}

TEST(DollarProgress, FillWithUnreadableCommissionIsStillCounted) {
    DollarProgress p;
    ASSERT_TRUE(p.Start(1000, "C1", "BUY", Fields("0", "0", "10"), false));
    p.Fill(10, 10.0, "BUY", Fields("abc", "", "10"));
    EXPECT_EQ(p.Shares(), 10);
    EXPECT_EQ(p.Cell(Row::Remaining, Col::TotalAmt), "$900.00");
}

TEST(DollarProgress, SideBoxChangedToSellAccountsFillsAsSellButSizesAsBuy) {
    DollarProgress p;
    const CalcInputs in = Fields("0", "0", "20");
    ASSERT_TRUE(p.Start(10000, "C1", "BUY", in, false));
    p.Fill(100, 20.0, "SELL", in);
    EXPECT_EQ(p.Cell(Row::Completed, Col::SecFee), ".0836");
    EXPECT_EQ(p.Cell(Row::Completed, Col::TotalAmt), "$1,999.92");
    // Still the buy formula: (10000 - 1999.92) / 20 = 400.004, at least 401.
    EXPECT_EQ(p.CalcQty(true, in, {}).qty, 401);
}

TEST(DollarProgress, CompletionStartsOnceAndOnlyWithARecordId) {
    const CalcInputs in = Fields("0.01", "5", "50");
    for (bool recId : {true, false}) {
        DollarProgress p;
        ASSERT_TRUE(p.Start(10000, "C1", "BUY", in, recId));
        p.Fill(199, 50.0, "BUY", in);  // 9950 + 5 commission leaves 45: below one share
        const CalcResult first = p.CalcQty(true, in, CalcMethods{1, 1});
        EXPECT_EQ(first.qty, 0);
        EXPECT_EQ(first.complete, recId);
        const CalcResult again = p.CalcQty(true, in, CalcMethods{1, 1});
        EXPECT_EQ(again.qty, 0);
        EXPECT_FALSE(again.complete);
    }
}

TEST(DollarProgress, CommissionAboveMinimumGrowsTheSecondCandidate) {
    // 1000 shares at c = 0.01 charged 10 against M = 5: q2 = (R + (10 - 5)) / P for a buy.
    DollarProgress p;
    const CalcInputs in = Fields("0.01", "5", "10");
    ASSERT_TRUE(p.Start(20010, "C1", "BUY", in, false));
    p.Fill(1000, 10.0, "BUY", in);  // net 10010, R = 10000
    // q1 = 10000 / 10.01 = 999.0009..., q2 = (10000 + 5) / 10 = 1000.5: q1 is smaller.
    EXPECT_EQ(p.CalcQty(true, in, CalcMethods{1, 1}).qty, 999);
}

TEST(DollarProgressFormat, CurrencyAndRounding) {
    EXPECT_EQ(FormatCurrency(0), "$0.00");
    EXPECT_EQ(FormatCurrency(1234567.891), "$1,234,567.89");
    EXPECT_EQ(FormatCurrency(-1.5), "-$1.50");
    EXPECT_EQ(FormatCurrency(999.999), "$1,000.00");
    EXPECT_DOUBLE_EQ(RoundDecimals(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundDecimals(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(RoundDecimals(12.3456789, 5), 12.34568);
    EXPECT_DOUBLE_EQ(RoundDecimals(-2.5, 0), -2);
    EXPECT_EQ(ShortestFloat(0.005f), "0.005");
    EXPECT_EQ(ShortestFloat(25000.f), "25000");
}
