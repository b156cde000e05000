// Column moves of the chain and level-1 headings: where a dragged column lands, and the chain's
// sides kept apart by the description column.
#include "FrontEnd/Zari/optchain/OcColumnMove.h"

#include <gtest/gtest.h>

using namespace tvl::optchain;

namespace {

std::vector<OcColumn> ColumnsOf(std::initializer_list<int> ids)
{
    std::vector<OcColumn> out;
    for (int id : ids)
        out.push_back({id, 40 + id});
    return out;
}

std::vector<int> IdsOf(const std::vector<OcColumn>& columns)
{
    std::vector<int> out;
    for (const OcColumn& c : columns)
        out.push_back(c.Id);
    return out;
}

} // namespace

TEST(OcColumnMove, AnEntryTakesItsNewPlaceAndKeepsItsWidth)
{
    struct Case {
        int from, to;
        std::vector<int> ids;
        bool moved;
    } cases[] = {
        {0, 3, {1, 2, 0, 3}, true},  // dropped on a later column: takes that one's place
        {3, 1, {0, 3, 1, 2}, true},  // dropped on an earlier one: goes before it
        {1, 4, {0, 2, 3, 1}, true},  // past the last column
        {2, 2, {0, 1, 2, 3}, false}, // onto itself
        {2, 3, {0, 1, 2, 3}, false}, // just after itself
        {4, 0, {0, 1, 2, 3}, false}, // no such column
        {1, 9, {0, 2, 3, 1}, true},  // a far target is the end
    };
    for (const Case& c : cases) {
        std::vector<OcColumn> cols = ColumnsOf({0, 1, 2, 3});
        EXPECT_EQ(MoveColumnEntry(cols, c.from, c.to), c.moved) << c.from << "->" << c.to;
        EXPECT_EQ(IdsOf(cols), c.ids) << c.from << "->" << c.to;
        for (const OcColumn& col : cols)
            EXPECT_EQ(col.Width, 40 + col.Id);
    }
}

TEST(OcColumnMove, TheChainKeepsCallsLeftAndPutsRightOfTheStrikes)
{
    // Grid: calls 0,1,2 | strikes at 3 | puts 100,101,102 at 4,5,6.
    struct Case {
        int from, to;
        std::vector<int> calls, puts;
        bool moved;
    } cases[] = {
        {0, 2, {1, 0, 2}, {100, 101, 102}, true},
        {0, 6, {1, 2, 0}, {100, 101, 102}, true},  // a call dropped among the puts stays the last call
        {3, 0, {0, 1, 2}, {100, 101, 102}, false}, // the strikes do not move
        {6, 0, {0, 1, 2}, {102, 100, 101}, true},  // a put dropped among the calls becomes the first put
        {4, 7, {0, 1, 2}, {101, 102, 100}, true},
    };
    for (const Case& c : cases) {
        std::vector<OcColumn> calls = ColumnsOf({0, 1, 2}), puts = ColumnsOf({100, 101, 102});
        EXPECT_EQ(MoveChainColumn(calls, puts, 3, c.from, c.to), c.moved) << c.from << "->" << c.to;
        EXPECT_EQ(IdsOf(calls), c.calls) << c.from << "->" << c.to;
        EXPECT_EQ(IdsOf(puts), c.puts) << c.from << "->" << c.to;
    }
}
