// The Level 2 caption title: the two orders of symbol and name, and the account only when asked.
#include "FrontEnd/Zari/level2/model/L2Caption.h"

#include <gtest/gtest.h>

using tvl::level2::L2CaptionParts;
using tvl::level2::L2CaptionTitle;

TEST(L2Caption, SymbolNameAndAccountInTheTradersOrder)
{
    struct Case {
        L2CaptionParts parts;
        const char* title;
    } const cases[] = {
        {{"MSFT", "Microsoft Corp", "ACC1", false, false}, "Microsoft Corp [MSFT]"},
        {{"MSFT", "Microsoft Corp", "ACC1", true, false}, "Microsoft Corp [MSFT-ACC1]"},
        {{"MSFT", "Microsoft Corp", "ACC1", true, true}, "[MSFT-ACC1] Microsoft Corp"},
        {{"MSFT", "Microsoft Corp", "", true, true}, "[MSFT] Microsoft Corp"},  // no account, no dash
        {{"", "", "ACC1", false, true}, "[] "},  // no quote yet: no symbol and no name
    };
    for (const Case& c : cases)
        EXPECT_EQ(L2CaptionTitle(c.parts), c.title) << c.title;
}
