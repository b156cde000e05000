// The steps a pushed quote takes in the Level 1 row: source test, change bits, volume and the
// bid and ask fields, and the timed highlight durations.
#include "FrontEnd/Zari/level1/core/L1PushedQuote.h"

#include <gtest/gtest.h>

namespace {

// L1PushSteps turns a pushed quote into a set of flags saying which parts of the row to update,
// and L1HiliteTicks picks how long a highlight lasts. Each table row pairs a push with the steps
// it must give, and the name is printed when a comparison fails. A step can be asked for by a
// change bit or by a field that was given a value.
struct Case {
    const char* name;
    CL1QuotePush in;
    CL1PushSteps want;
};

// The defaults describe a push from source 127, permitted and without pre/post trades, so a row
// spells out only what differs.
CL1QuotePush Push(unsigned bits, int source = 127, bool permitted = true, bool prePost = false)
{
    CL1QuotePush q;
    q.Changed = bits;
    q.Source = source;
    q.SourcePermitted = permitted;
    q.PrePostTrades = prePost;
    return q;
}

TEST(L1PushedQuote, StepsFollowBitsFieldsAndSource)
{
    CL1QuotePush volume = Push(0);
    volume.Volume = 1200;
    CL1QuotePush extOnly = Push(0, 127, true, true);
    extOnly.ExtVolume = 50;
    CL1QuotePush bidField = Push(0);
    bidField.Bid = 0.0; // a zero bid is a value, not "not given"
    // The expected steps are listed as Apply, Last, Volume, Bid, Ask, Sizes, SecondTick, and those
    // left off the end are false. For example 0x4 | 0x10 asks for Ask and Sizes but leaves Last
    // alone.
    const Case cases[] = {
        {"source refused", Push(0x7, 5, false), {false}},
        {"source 127 always", Push(0x1, 127, false), {true, true, false, false, false, false, true}},
        {"permitted source last", Push(0x1, 5, true), {true, true, false, false, false, false, true}},
        {"close without pre/post", Push(0x40), {true}},
        {"close with pre/post", Push(0x40, 127, true, true), {true, true, false, false, false, false, true}},
        {"volume alone", volume, {true, false, true}},
        {"extended volume needs pre/post", extOnly, {true, false, true}},
        {"bid by field", bidField, {true, false, false, true}},
        {"ask and sizes by bits", Push(0x4 | 0x10), {true, false, false, false, true, true}},
        {"second tick bit", Push(0x8), {true, false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const CL1PushSteps s = L1PushSteps(c.in);
        EXPECT_EQ(s.Apply, c.want.Apply) << c.name;
        EXPECT_EQ(s.Last, c.want.Last) << c.name;
        EXPECT_EQ(s.Volume, c.want.Volume) << c.name;
        EXPECT_EQ(s.Bid, c.want.Bid) << c.name;
        EXPECT_EQ(s.Ask, c.want.Ask) << c.name;
        EXPECT_EQ(s.Sizes, c.want.Sizes) << c.name;
        EXPECT_EQ(s.SecondTick, c.want.SecondTick) << c.name;
    }
    CL1QuotePush noExt = Push(0);
    noExt.ExtVolume = 50;
    EXPECT_FALSE(L1PushSteps(noExt).Volume) << "extended volume counts only with pre/post trades";
}

TEST(L1PushedQuote, TimedHighlightsUseTheDuration)
{
    // The fallback of 3 is used when timing is off or the duration is 0. For a size highlight a
    // duration of 2 is raised to 5, while 9 stays 9.
    EXPECT_EQ(L1HiliteTicks(false, 8, 3), 3);
    EXPECT_EQ(L1HiliteTicks(true, 0, 3), 3);
    EXPECT_EQ(L1HiliteTicks(true, 8, 3), 8);
    EXPECT_EQ(L1HiliteTicks(true, 2, 3, true), 5) << "size highlights last at least 5";
    EXPECT_EQ(L1HiliteTicks(true, 9, 3, true), 9);
}

} // namespace
