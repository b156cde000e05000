// Tests of the options risk settings rules: totalled columns to ticks and back, and the
// totals-row check.
#include "FrontEnd/Zari/positions/optionsrisk/RiskSettings.h"

#include <gtest/gtest.h>

using namespace tvl::positions;

// The tick order is not the column order: ticks 0 to 6 stand for columns 2, 9, 10, 3, 4, 5 and 6.
// Chosen columns are packed to the front of the 13 slots and -1 fills the rest, so the first -1
// ends the list.
TEST(RiskSettings, TotalledColumnsAndTheTotalsRowCheck)
{
    const RiskColumnSlots all = TotalSlots(std::vector<bool>(7, true));
    const RiskColumnSlots expected{2, 9, 10, 3, 4, 5, 6, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(all, expected);
    RiskColumnSlots cut = NoTotalSlots();
    cut[1] = 2; // behind the leading -1: not read
    for (bool t : TotalTicks(cut))
        EXPECT_FALSE(t);
    EXPECT_EQ(TotalTicks(expected), std::vector<bool>(7, true));

    OrSettingsFields f;
    f.totalsShown = true;
    f.totalsPos = -1;
    // A shown totals row needs a position; with the row off, the same -1 passes.
    EXPECT_EQ(CheckOrSettings(f), 6351);
    f.totalsShown = false;
    EXPECT_EQ(CheckOrSettings(f), 0);
    f.totalsPos = 1;
    EXPECT_EQ(AppliedTotalsPos(f), -1) << "a switched-off totals row has no position";
}

// Two types depend on more than their number: 66 warns or sets a status by the reject flag, and
// 112 warns with its text, or sets status 6324 when the text is empty. For 116 and 142 the text is
// ignored.
TEST(RiskSettings, FrameReplies)
{
    struct Case { int type; bool rejects; std::string text; int warn; std::string warnText; int status; } cases[] = {
        {65, false, "", 6321, "", 0},  {66, true, "", 6321, "", 0},       {66, false, "", 0, "", 6323},
        {111, false, "", 6322, "", 0}, {112, false, "No", 0, "No", 0},    {112, false, "", 0, "", 6324},
        {116, false, "x", 0, "", 0},   {142, false, "refused", 0, "", 0}, {15, false, "", 0, "", 0},
    };
    for (const Case& c : cases) {
        const RiskReplyAction a = RiskReplyFor(c.type, c.rejects, c.text);
        EXPECT_EQ(a.warningId, c.warn) << c.type;
        EXPECT_EQ(a.warningText, c.warnText) << c.type;
        EXPECT_EQ(a.statusId, c.status) << c.type;
    }
}
