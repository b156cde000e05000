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

TEST(L2Caption, BookModesTheirTextsAndMenuItems)
{
    using namespace tvl::level2;
    // Modes 1-4 carry their own title texts, 5 the window kind's; anything else shows no mode.
    struct Mode {
        int mode, textId;
    } const modes[] = {{1, 3530}, {2, 3531}, {3, 3532}, {4, 3533}, {5, 419}, {0, 0}, {6, 0}, {-1, 0}};
    for (const Mode& m : modes)
        EXPECT_EQ(L2BookModeTextId(m.mode), m.textId) << m.mode;

    // The four commands set modes 2-5; only the last can be chosen, each is checked for its own mode.
    struct Item {
        int command, mode, setsMode;
        bool enabled, checked;
    } const items[] = {
        {33155, 2, 2, false, true}, {33155, 5, 2, false, false}, {33156, 3, 3, false, true},
        {33157, 4, 4, false, true}, {33157, 3, 4, false, false}, {33158, 5, 5, true, true},
        {33158, 2, 5, true, false}, {33154, 5, 0, false, false}, {33159, 5, 0, false, false},
    };
    for (const Item& i : items) {
        EXPECT_EQ(L2BookModeOfCommand(i.command), i.setsMode) << i.command;
        const L2BookModeItem got = L2BookModeMenuItem(i.command, i.mode);
        EXPECT_EQ(got.enabled, i.enabled) << i.command << " mode " << i.mode;
        EXPECT_EQ(got.checked, i.checked) << i.command << " mode " << i.mode;
    }
}

TEST(L2Caption, ModeTextFollowsTheTitleOnlyWhenThereIsOne)
{
    using tvl::level2::L2CaptionWithMode;
    EXPECT_EQ(L2CaptionWithMode("Microsoft Corp [MSFT]", "Top of Book"), "Microsoft Corp [MSFT] - Top of Book");
    EXPECT_EQ(L2CaptionWithMode("Microsoft Corp [MSFT]", ""), "Microsoft Corp [MSFT]");  // mode 5 without a text
    EXPECT_EQ(L2CaptionWithMode("", "Top of Book"), "Top of Book");  // no symbol yet: no stray dash
    EXPECT_EQ(L2CaptionWithMode("", ""), "");
}
