// InlineVector: the element list stays right while it moves between its inline room and the heap,
// through copies, moves, erasures and comparisons.
#include "msg/base/InlineVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using V = tvl::InlineVector<int, 4>;

V Filled(int n) {
    V v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

std::vector<int> Seq(int n) {
    std::vector<int> s;
    for (int i = 0; i < n; ++i)
        s.push_back(i);
    return s;
}

} // namespace

TEST(InlineVector, GrowsPastInlineRoomKeepingOrder) {
    for (int n : {0, 1, 4, 5, 9, 40}) {
        V v = Filled(n);
        EXPECT_EQ(v, Seq(n)) << n;
        EXPECT_EQ(v.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(v.empty(), n == 0);
        EXPECT_GE(v.capacity(), v.size());
        if (n > 0) {
            EXPECT_EQ(v.front(), 0);
            EXPECT_EQ(v.back(), n - 1);
            EXPECT_EQ(v.data()[n - 1], n - 1);
        }
    }
    V self = Filled(4); // the pushed value is an element of the full list itself
    self.push_back(self[2]);
    EXPECT_EQ(self, (std::vector<int>{0, 1, 2, 3, 2}));
}

TEST(InlineVector, CopyAndMoveBetweenInlineAndHeap) {
    // Every pairing of source and target size: inline→inline, inline→heap, heap→inline, heap→heap.
    for (int from : {0, 3, 4, 7}) {
        for (int to : {0, 2, 6, 12}) {
            V src = Filled(from);
            V copy = Filled(to);
            copy = src;
            EXPECT_EQ(copy, src) << from << "->" << to;
            copy.push_back(99); // the copy owns its elements
            EXPECT_EQ(src, Seq(from));

            V moved = Filled(to);
            moved = std::move(src);
            EXPECT_EQ(moved, Seq(from)) << from << "->" << to;
            EXPECT_TRUE(src.empty()); // NOLINT(bugprone-use-after-move): the moved-from list is empty and usable
            src.push_back(5);
            EXPECT_EQ(src, std::vector<int>{5});

            V built(std::move(moved));
            EXPECT_EQ(built, Seq(from));
            V copied(built);
            EXPECT_EQ(copied, built);
        }
    }
}

TEST(InlineVector, EraseAssignInsert) {
    struct Case {
        int n, first, last;
        std::vector<int> want;
    };
    for (const Case& c : {Case{5, 0, 1, {1, 2, 3, 4}}, Case{5, 4, 5, {0, 1, 2, 3}}, Case{6, 1, 4, {0, 4, 5}},
                          Case{3, 0, 3, {}}, Case{3, 1, 1, {0, 1, 2}}}) {
        V v = Filled(c.n);
        auto it = v.erase(v.begin() + c.first, v.begin() + c.last);
        EXPECT_EQ(v, c.want) << c.n << " " << c.first << ".." << c.last;
        EXPECT_EQ(it - v.begin(), c.first);
    }

    V v = Filled(6);
    EXPECT_EQ(erase(v, 2), 1u); // found by argument lookup, as std::erase is for std::vector
    EXPECT_EQ(erase_if(v, [](int x) { return x % 2 == 1; }), 3u);
    EXPECT_EQ(v, (std::vector<int>{0, 4}));
    v.erase(v.begin());
    EXPECT_EQ(v, std::vector<int>{4});

    v.insert(v.begin(), 7);
    v.insert(v.end(), 8);
    EXPECT_EQ(v, (std::vector<int>{7, 4, 8}));

    const std::vector<int> many = Seq(10);
    v.assign(many.begin(), many.end());
    EXPECT_EQ(v, many);
    v.assign(1, 3);
    EXPECT_EQ(v, std::vector<int>{3});
    v.clear();
    EXPECT_TRUE(v.empty());
}

TEST(InlineVector, Equality) {
    EXPECT_EQ(V{}, V{});
    EXPECT_EQ((V{1, 2}), (V{1, 2}));
    EXPECT_NE((V{1, 2}), (V{2, 1}));
    EXPECT_NE((V{1, 2}), (V{1, 2, 3}));
    EXPECT_NE(Filled(6), Filled(5));
    EXPECT_EQ(Filled(6), Filled(6));
    EXPECT_TRUE((V{1, 2} == std::vector<int>{1, 2}));
    EXPECT_TRUE((std::vector<int>{1} != V{1, 2}));
}
