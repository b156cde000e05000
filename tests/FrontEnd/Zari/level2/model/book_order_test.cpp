// The book's order kept by halving against a walk from the top: 10,000 seeded random inserts, moves
// and deletes (price and maker keyed, both tie rules, mixed scales, a few server-given places) give
// the same lines in the same order as a side that places every line by walking it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"

using namespace tvl::level2;

namespace {

struct OrderHost : IL2BookHost {
    std::string LoadResString(int) const override { return {}; }
    bool IsDestinationName(const std::string&) const override { return false; }
};

// The walk: each line goes before the first line that it sorts before (skipping itself), as the
// side placed lines before it kept its order.
struct WalkLine {
    std::string key, maker, time;
    L2Price price = 0;
    int size = 0, decimals = 4;
};

struct WalkSide {
    Side side;
    bool secondSort;
    std::vector<WalkLine> lines;

    L2Price Key(const WalkLine& l) const { return CommonPrice(l.price, l.decimals); }
    std::size_t Place(const WalkLine& row, std::size_t skip) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == skip)
                continue;
            const WalkLine& o = lines[i];
            const L2Price ok = Key(o), key = Key(row);
            if (side == Side::Ask ? ok > key : ok < key)
                return i;
            if (ok == key && (secondSort ? o.size < row.size : o.time > row.time))
                return i;
        }
        return lines.size();
    }
    long Find(const std::string& key) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].key == key)
                return static_cast<long>(i);
        return -1;
    }
    void Insert(const WalkLine& l, int position) {
        if (position >= 0) {
            lines.insert(lines.begin() + std::min<long>(position, static_cast<long>(lines.size())), l);
            return;
        }
        lines.insert(lines.begin() + static_cast<long>(Place(l, lines.size())), l);
    }
    void Move(std::size_t at) {
        std::size_t place = Place(lines[at], at);
        const WalkLine l = lines[at];
        lines.erase(lines.begin() + static_cast<long>(at));
        if (place > at)
            --place;
        lines.insert(lines.begin() + static_cast<long>(place), l);
    }
    void Remove(const std::string& key) {
        if (const long at = Find(key); at >= 0)
            lines.erase(lines.begin() + at);
    }
    // A kind-0 (price-keyed) or kind-1 (maker-keyed) update as the book applies it ungrouped.
    void Apply(const CL2BookMsg& e) {
        const std::string key = e.m_nBookType == 0 ? e.m_strMaker + "-" + std::to_string(e.m_nLevel) : e.m_strMaker;
        const long at = Find(key);
        if (e.m_nBookType == 0 && e.m_chAction == u'D') {
            Remove(key);
            return;
        }
        if (at >= 0) {
            WalkLine& l = lines[static_cast<std::size_t>(at)];
            if (e.m_nBookType == 0) {
                l.size = e.m_nSize;
                l.time = e.m_strTime;
                if (e.m_nLevel < 1 || l.size < 1)
                    Remove(key);
                else
                    Move(static_cast<std::size_t>(at));
            } else {
                if (e.m_nSize >= 0)
                    l.size = e.m_nSize;
                if (e.m_nLevel >= 0)
                    l.price = e.m_nLevel;
                l.time = e.m_strTime;
                Move(static_cast<std::size_t>(at));
            }
            return;
        }
        if (e.m_nLevel < 0 && e.m_nSize < 0)
            return;
        WalkLine l{key, e.m_strMaker, e.m_strTime, std::max<L2Price>(e.m_nLevel, 0), std::max(e.m_nSize, 0),
                   e.m_nDecimals};
        if (l.price > 0 && l.size > 0)
            Insert(l, e.m_nPosition);
    }
};

struct Case {
    const char* name;
    bool secondSort;
    int placedEvery;  // one new line in this many takes a server-given place (0: none)
};

class BookOrder : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(BookOrder, HalvingPlacesEveryLineWhereTheWalkDoes) {
    CLevelTwoSettings settings;
    settings.SecondSort = GetParam().secondSort;
    OrderHost host;
    CL2BookSides book(settings, host);
    WalkSide walks[2] = {{Side::Bid, settings.SecondSort, {}}, {Side::Ask, settings.SecondSort, {}}};
    std::mt19937 rng(110);
    for (int n = 1; n <= 10000; ++n) {
        CL2BookMsg e;
        const Side s = rng() % 2 == 0 ? Side::Bid : Side::Ask;
        e.m_nBookType = rng() % 5 == 0 ? 1 : 0;
        e.m_strMaker = "M" + std::to_string(rng() % 60);
        // Two scales on one side: the lines compare on the common scale.
        e.m_nDecimals = rng() % 4 == 0 ? 2 : 4;
        const L2Price step = e.m_nDecimals == 2 ? 1 : 100;
        e.m_nLevel = (1000 + static_cast<L2Price>(rng() % 40)) * step;
        e.m_nSize = static_cast<int>(rng() % 6) * 100;  // equal sizes, and zero to remove
        e.m_strTime = "0930" + std::to_string(10 + rng() % 5);  // equal times
        const unsigned a = rng() % 10;
        e.m_chAction = a < 5 ? u'A' : (a < 8 ? u'C' : u'D');
        e.m_nPosition = -1;
        WalkSide& walk = walks[s == Side::Ask ? 1 : 0];
        if (GetParam().placedEvery > 0 && rng() % GetParam().placedEvery == 0)
            e.m_nPosition = static_cast<int>(rng() % (walk.lines.size() + 1));
        book.OnBookUpdate(s, e, false);
        walk.Apply(e);
        if (n % 100 != 0 && n < 9990)
            continue;
        for (const WalkSide& w : walks) {
            const auto& rows = book.Rows(w.side);
            ASSERT_EQ(rows.size(), w.lines.size()) << "after update " << n;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                ASSERT_EQ(rows[i]->m_strMaker, w.lines[i].maker) << "line " << i << " after update " << n;
                ASSERT_EQ(rows[i]->m_nPrice, w.lines[i].price) << "line " << i << " after update " << n;
                ASSERT_EQ(rows[i]->m_nSize, w.lines[i].size) << "line " << i << " after update " << n;
                ASSERT_EQ(rows[i]->m_strTime, w.lines[i].time) << "line " << i << " after update " << n;
                ASSERT_EQ(book.FindKey(w.side, w.lines[i].key), rows[i]) << "line " << i << " after update " << n;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, BookOrder,
                         ::testing::Values(Case{"time_ties", false, 0}, Case{"size_ties", true, 0},
                                           Case{"time_ties_with_server_places", false, 400},
                                           Case{"size_ties_with_server_places", true, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookOrderRules, ATieRuleChangedUnderAnOrderedSidePlacesByTheNewRule) {
    // The kept order was made under the time rule; with the size rule on, the next line is placed by
    // sizes as a walk would place it, and the side is known to be out of order until it is again.
    CLevelTwoSettings settings;
    OrderHost host;
    CL2BookSides book(settings, host);
    auto add = [&](const std::string& maker, int size, const std::string& time) {
        CL2BookMsg e;
        e.m_nBookType = 1;
        e.m_strMaker = maker;
        e.m_nDecimals = 4;
        e.m_nLevel = 1000000;
        e.m_nSize = size;
        e.m_strTime = time;
        e.m_nPosition = -1;
        e.m_chAction = u'A';
        book.OnBookUpdate(Side::Bid, e, false);
    };
    add("A", 100, "093001");
    add("B", 500, "093002");
    settings.SecondSort = true;
    add("C", 300, "093003");
    std::vector<std::string> makers;
    for (const CBidAskRow* r : book.Rows(Side::Bid))
        makers.push_back(r->m_strMaker);
    // The walk stops at the first line with a smaller size: A (100 < 300).
    EXPECT_EQ(makers, (std::vector<std::string>{"C", "A", "B"}));
}
