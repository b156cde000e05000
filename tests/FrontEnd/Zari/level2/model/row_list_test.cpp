// A book side's blocked line list against a plain vector: seeded random inserts and removals deep
// enough to split and empty blocks, with every look-up the book uses compared after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2RowList.h"

using tvl::level2::CL2RowList;

TEST(RowList, KeepsTheOrderAndPlacesOfAPlainVectorThroughSplitsAndEmptiedBlocks) {
    // The rows are only compared as addresses: a pool of fake line addresses, ordered by address.
    std::vector<char> pool(20000);
    auto row = [&](std::size_t i) { return reinterpret_cast<CBidAskRow*>(&pool[i]); };
    CL2RowList list;
    std::vector<CBidAskRow*> plain;
    std::mt19937 rng(2048);
    std::vector<std::size_t> unused(pool.size());
    for (std::size_t i = 0; i < unused.size(); ++i)
        unused[i] = i;
    std::shuffle(unused.begin(), unused.end(), rng);
    for (int n = 1; n <= 40000; ++n) {
        // Grow to about 12,000 lines, then shrink to none: splits on the way up, blocks emptied down.
        const bool grow = n < 24000 && rng() % 4 != 0;
        if (grow && !unused.empty()) {
            CBidAskRow* r = row(unused.back());
            unused.pop_back();
            // In address order: found by halving as the book places a line, or at its index.
            const auto ref = std::partition_point(plain.begin(), plain.end(), [&](const CBidAskRow* o) { return o < r; });
            const auto index = static_cast<std::size_t>(ref - plain.begin());
            if (rng() % 3 != 0) {
                const auto at = list.PartitionPoint([&](const CBidAskRow* o) { return o < r; });
                ASSERT_EQ(list.Index(at), index) << "step " << n;
                EXPECT_EQ(*list.insert(at, r), r);
            } else {
                EXPECT_EQ(*list.insert(list.At(index), r), r);
            }
            plain.insert(ref, r);
        } else if (!plain.empty()) {
            const std::size_t at = rng() % plain.size();
            CBidAskRow* r = plain[at];
            const auto found = list.Find(r);
            ASSERT_EQ(list.Index(found), at) << "step " << n;
            const auto next = list.erase(found);
            plain.erase(plain.begin() + static_cast<long>(at));
            ASSERT_EQ(next == list.end(), at == plain.size()) << "step " << n;
            if (at < plain.size())
                ASSERT_EQ(*next, plain[at]) << "step " << n;
            unused.push_back(static_cast<std::size_t>(reinterpret_cast<char*>(r) - pool.data()));
        }
        ASSERT_EQ(list.size(), plain.size());
        if (n % 500 != 0)
            continue;
        ASSERT_TRUE(std::equal(list.begin(), list.end(), plain.begin(), plain.end())) << "step " << n;
        if (!plain.empty()) {
            EXPECT_EQ(list.front(), plain.front());
            EXPECT_EQ(list.back(), plain.back());
            const std::size_t i = rng() % plain.size();
            EXPECT_EQ(list[i], plain[i]);
        }
    }
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.begin() == list.end());
}
