// The test server's time and sales tape: a seeded day that stays within its bound, the pages
// before and after a time or a record, and the kinds of print a time and sales window filters.
#include "testserver/TasTape.h"

#include <gtest/gtest.h>

#include <set>

using tvl::testserver::TapeRecord;
using tvl::testserver::TasTape;

TEST(TasTapeTest, TheSeededDayPagesBackAndForthAndHoldsEveryKindOfPrint)
{
    TasTape tape(7);
    const int now = 15 * 3600;
    tape.Ensure("IBM", 150.0, now);
    EXPECT_LE(tape.Size("IBM"), TasTape::kMaxRecords);
    EXPECT_GT(tape.Size("IBM"), 1000u);

    // The page before 09:30:01, newest first and all older than it.
    const auto before = tape.Before("IBM", 9 * 3600 + 30 * 60 + 1, "", 20, true);
    ASSERT_EQ(before.size(), 20u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(before[i].Trade);
        EXPECT_LE(before[i].Seconds, 9 * 3600 + 30 * 60);
        if (i > 0)
            EXPECT_LT(before[i].Seq, before[i - 1].Seq) << "newest first";
    }
    // The next older page starts right below the oldest of this one, by its id.
    const auto older = tape.Before("IBM", 0, std::to_string(before.back().Seq), 5, true);
    ASSERT_EQ(older.size(), 5u);
    EXPECT_LT(older.front().Seq, before.back().Seq);
    // The page after the newest of the first page: the records right after it, newest first.
    const auto after = tape.After("IBM", 0, std::to_string(before.front().Seq), 3, false);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_GT(after.back().Seq, before.front().Seq);
    EXPECT_GT(after.front().Seq, after.back().Seq);

    // Sizes, centres and conditions a window's filters act on.
    std::set<int> sizes;
    std::set<char> centres;
    bool irregular = false, quote = false;
    for (const TapeRecord& r : tape.Newest("IBM", 2000, false)) {
        if (!r.Trade) {
            quote = true;
            EXPECT_LT(r.Bid, r.Ask);
            continue;
        }
        sizes.insert(r.Size);
        centres.insert(r.Exch);
        irregular |= r.Condition == 7;
        EXPECT_GE(r.PrintPosition, '1');
        EXPECT_LE(r.PrintPosition, '5');
    }
    EXPECT_TRUE(quote);
    EXPECT_TRUE(irregular);
    EXPECT_TRUE(sizes.count(50) && sizes.count(150) && sizes.count(100)) << "odd, mixed and round lots";
    EXPECT_GE(centres.size(), 5u);

    // A live step adds to the tape and stays in its bound.
    for (int i = 0; i < 5000; ++i)
        tape.Step("IBM", 150.0, 149.98, 150.02, now + 1);
    EXPECT_EQ(tape.Size("IBM"), TasTape::kMaxRecords);
    EXPECT_EQ(tape.Newest("IBM", 1, true).front().Seconds, now + 1);
}
