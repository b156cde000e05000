// Saved broker algorithm defaults copied into an order: times, display, flags, the destination
// rules for user, cross and auction fields, and the custom tag codes written into Fix1.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include "FrontEnd/Zari/records/AlgoStrat.h"
#include "FrontEnd/Zari/core/AlgoParams.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/CTime.h"

#include <ctime>

using tvltest::CoreTest;

namespace {

// Both times are reset after SetDefaults so that a test sends a time just when it sets one itself.
CAlgoStrat Blank() {
    CAlgoStrat s;
    s.SetDefaults();
    s.StartTime = CTime();
    s.EndTime = CTime();
    return s;
}

// Fill these before ApplyAlgoStrat: destination and strategy select its rules, and Qty replaces a
// Display of -1.
void Order(COrderMsg& o, const std::string& dest, const std::string& strategy, int qty = 500) {
    o.Dest = dest;
    o.Strategy = strategy;
    o.Qty = qty;
}

// The record's time of day on the day the order is built: a record read before midnight does not
// send yesterday's date.
TEST(AlgoParams, TimesAreLocalOnTheOrdersDayAndMidnightOrZeroSendsNone) {
    CAlgoStrat s = Blank();
    // Midnight counts as no time, and the stale "old" must be cleared, not kept. The end time
    // keeps its clock part 16:05:09 but takes today's date in place of 4 March 2026.
    s.StartTime = CTime(FromLocalFields(2026, 3, 4, 0, 0, 0));
    s.EndTime = CTime(FromLocalFields(2026, 3, 4, 16, 5, 9));
    COrderMsg o;
    Order(o, "BAML", "VWAP");
    o.StartTime = "old";
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    char day[16];
    std::strftime(day, sizeof day, "%Y%m%d", &today);
    ApplyAlgoStrat(s, o);
    EXPECT_EQ(o.StartTime, "");
    EXPECT_EQ(o.EndTime, std::string(day) + "160509");

    // The order still holds the end time from the first call, so this shows that an unset time
    // erases an earlier value.
    s.EndTime = CTime();
    ApplyAlgoStrat(s, o);
    EXPECT_EQ(o.EndTime, "");
}

TEST(AlgoParams, NumbersFlagsAndCodesAreCopied) {
    CAlgoStrat s = Blank();
    // Display -1 stands for the whole order, here 700. Fractional sizes are cut toward zero: 12.9
    // gives 12 and -3.7 gives -3, not -4.
    s.Display = -1;
    s.SizeLow = 12.9;
    s.SizeMax = -3.7;
    s.TargetPctVolume = 15.5;
    s.MinQty = 100;
    s.Flag78 = s.Flag84 = s.Flag92 = true;
    s.Flag93 = true;
    s.Text91 = "All Residuals";
    s.Mode = "Targeted";
    s.Settlement = "T+5";
    s.Scaling = "Neutral";
    s.Urgency = "Medium";
    s.ExecBroker = "SMART";
    COrderMsg o;
    Order(o, "BAML", "VWAP", 700);
    o.OrderFlags2 = 0x1;
    ApplyAlgoStrat(s, o);
    EXPECT_EQ(o.Display, 700);
    EXPECT_EQ(o.SizeLow, 12);
    EXPECT_EQ(o.SizeMax, -3);
    EXPECT_DOUBLE_EQ(o.TargetPctVolume, 15.5);
    EXPECT_EQ(o.MinQty, 100);
    // Flags are added to those the order already has: 0x1 was set before the call and survives
    // beside the four new bits.
    EXPECT_EQ(o.OrderFlags2, 0x1 | 0x80 | 0x800 | 0x200000 | 0x80000);
    EXPECT_EQ(o.Mode, 'T');
    // Settlement goes through a code table, T+5 to "9", whereas the Mode and Scaling codes here
    // match the first letter of their texts.
    EXPECT_EQ(o.SettlementDate, "9");
    EXPECT_EQ(o.Scaling, 'N');
    EXPECT_EQ(o.RiskFactor, "M");
    EXPECT_EQ(o.ExecBroker, "SMART");
    EXPECT_EQ(o.Duration, 0);  // only the ACTIVE strategy carries it

    s.Display = 40;
    COrderMsg active;
    Order(active, "ITG", "ACTIVE");
    ApplyAlgoStrat(s, active);
    EXPECT_EQ(active.Display, 40);
    EXPECT_EQ(active.Duration, 1);
    EXPECT_EQ(active.RiskFactor, "5");  // the destination's own urgency code
}

TEST(AlgoParams, EmptyTextsLeaveTheOrderFields) {
    CAlgoStrat s = Blank();
    COrderMsg o;
    Order(o, "BAML", "VWAP");
    // Values are preset so that a blank text overwriting them would show. This differs from the
    // times, which are cleared when unset.
    o.ExecBroker = "KEEP";
    o.Mode = 'B';
    o.RiskFactor = "H";
    o.SettlementDate = "0";
    ApplyAlgoStrat(s, o);
    EXPECT_EQ(o.ExecBroker, "KEEP");
    EXPECT_EQ(o.Mode, 'B');
    EXPECT_EQ(o.RiskFactor, "H");
    EXPECT_EQ(o.SettlementDate, "0");
    EXPECT_FALSE(o.Moo || o.Moc);
    EXPECT_EQ(o.Fix1, "");
}

// CITADEL cuts the trimmed name to eight characters, so "trader one" becomes "trader o", and its
// SMART strategy also puts it in upper case. The BAML row shows that SMART alone changes nothing.
TEST(AlgoParams, UserIsTrimmedAndCitadelShapesIt) {
    struct Case {
        const char* dest;
        const char* strategy;
        const char* user;
    } cases[] = {{"CITADEL", "SMART", "TRADER O"},
                 {"CITADEL", "VWAP", "trader o"},
                 {"BAML", "SMART", "trader one"}};
    CAlgoStrat s = Blank();
    s.User = " trader one ";
    for (const auto& c : cases) {
        COrderMsg o;
    Order(o, c.dest, c.strategy);
        ApplyAlgoStrat(s, o);
        EXPECT_EQ(o.User, c.user) << c.dest << " " << c.strategy;
    }
}

TEST(AlgoParams, CrossTextByDestination) {
    struct Case {
        const char* dest;
        const char* text;
        char code;
    } cases[] = {{"ITG", "Peg Market", 'P'}, {"ITG", "Peg Mid", 'M'}, {"ITG", "Limit", 'x'},
                 {"CITADEL", "Limit", 'L'}, {"CITADEL", "Peg Mid", 'P'}};
    for (const auto& c : cases) {
        CAlgoStrat s = Blank();
        s.CrossLmtPrice = c.text;
        COrderMsg o;
    Order(o, c.dest, "VWAP");
        // The preset 'x' reveals a text without a code for the destination: "Limit" leaves it in
        // place for ITG but gives 'L' for CITADEL. "Peg Mid" likewise maps to 'M' or 'P' by
        // destination.
        o.CrossLmtPrice = 'x';
        ApplyAlgoStrat(s, o);
        EXPECT_EQ(o.CrossLmtPrice, c.code) << c.dest << " " << c.text;
    }
}

// The same three texts are read differently by destination. CLEARPOOL, LIME and WEDBUSH take
// Text53 and Text54 as yes/no answers for Moo and Moc, ITG reads them as sizes, and BAML ignores
// them and follows Text77. The yes is case-sensitive: "y" for WEDBUSH leaves Moo clear.
TEST(AlgoParams, AuctionFieldsByDestination) {
    struct Case {
        const char* dest;
        const char* strategy;
        const char* open;    // Text53
        const char* close;   // Text54
        const char* choice;  // Text77
        bool moo, moc;
        // Expected OrderFlags2: a CLEARPOOL close text of "Maybe" adds 0x8000, and BAML's "MOC
        // Only" adds 0x400.
        int bits;
        // For ITG VWAP the leading digits count, so "12x" gives 12 and "abc" gives 0, while
        // "Optimal" gives -1. VOL PARTICIPATION ignores the open text and keeps 7, but its "No"
        // sets SizeMax to 0.
        int sizeLow, sizeMax;
    } cases[] = {
        {"CLEARPOOL", "TWAP", "Y", "Maybe", "Both", true, true, 0x8000, 7, 9},
        {"CLEARPOOL", "TWAP", "N", "Y", "", false, true, 0, 7, 9},
        {"ITG", "VWAP", "250", "Optimal", "Both", true, true, 0, 250, -1},
        {"ITG", "VOL PARTICIPATION", "250", "No", "", true, true, 0, 7, 0},
        {"ITG", "VWAP", "abc", "12x", "", true, true, 0, 0, 12},
        {"LIME", "CLOSE", "Y", "N", "Both", true, false, 0, 7, 9},
        {"WEDBUSH", "POV", "y", "Y", "", false, true, 0, 7, 9},
        {"BAML", "VWAP", "Y", "Y", "On Open", true, true, 0, 7, 9},
        {"BAML", "VWAP", "", "", "Close Included", true, true, 0, 7, 9},
        {"BAML", "VWAP", "", "", "MOC Only", true, true, 0x400, 7, 9},
        {"BAML", "VWAP", "", "", "None", true, true, 0, 7, 9},
    };
    for (const auto& c : cases) {
        CAlgoStrat s = Blank();
        // These are cut to 7 and 9, the values a row expects when its texts do not replace the
        // sizes.
        s.SizeLow = 7.5;
        s.SizeMax = 9.2;
        s.Text53 = c.open;
        s.Text54 = c.close;
        s.Text77 = c.choice;
        COrderMsg o;
    Order(o, c.dest, c.strategy);
        // Start from set flags where the rule may leave them, from clear ones where it must set them.
        const bool startSet = std::string(c.dest) != "LIME" && std::string(c.dest) != "WEDBUSH" &&
                              std::string(c.choice) != "On Open" && std::string(c.choice) != "Close Included";
        o.Moo = o.Moc = startSet;
        // Here Moo starts clear and must be set by the call, while the preset Moc must survive it.
        // The "Close Included" row is the mirror image.
        if (std::string(c.choice) == "On Open")
            o.Moc = true;
        if (std::string(c.choice) == "Close Included")
            o.Moo = true;
        if (std::string(c.dest) == "CLEARPOOL") {
            // Starting from the opposite of the expected value makes the test fail if the call
            // leaves Moo alone, whether the row answers "Y" or "N".
            o.Moo = !c.moo;
            o.Moc = true;
        }
        ApplyAlgoStrat(s, o);
        SCOPED_TRACE(std::string(c.dest) + " " + c.strategy + " " + c.open + "/" + c.close + "/" + c.choice);
        EXPECT_EQ(o.Moo, c.moo);
        EXPECT_EQ(o.Moc, c.moc);
        EXPECT_EQ(o.OrderFlags2, c.bits);
        EXPECT_EQ(o.SizeLow, c.sizeLow);
        EXPECT_EQ(o.SizeMax, c.sizeMax);
    }
}

TEST(AlgoParams, CustomTagCodesGoIntoFix1) {
    // Each tag is written as number=value| and has its own text table: "T + 10" becomes 11 and
    // "Previous Close" becomes -3. Unknown texts are handled per tag, too: 6033 falls back to 4,
    // 9312 is omitted.
    CAlgoStrat s = Blank();
    s.Fix6019 = 3;
    s.Fix6040 = 0.05;
    s.Fix6021 = "T + 10";
    s.Fix6033 = "$";           // any other text: 4
    s.Fix6027 = "Previous Close";
    s.Fix9312 = "NONE";        // any other text: left out
    s.Fix9145 = "S&P-Trend-High";
    COrderMsg o;
    Order(o, "ITG", "DYNAMIC IS");
    ApplyAlgoStrat(s, o);
    EXPECT_NE(o.Fix1.find("6019=3|"), std::string::npos) << o.Fix1;
    // The closing bar is left out of this search, so digits after 0.05 would also pass.
    EXPECT_NE(o.Fix1.find("6040=0.05"), std::string::npos) << o.Fix1;
    EXPECT_NE(o.Fix1.find("6021=11|"), std::string::npos) << o.Fix1;
    EXPECT_NE(o.Fix1.find("6033=4|"), std::string::npos) << o.Fix1;
    EXPECT_NE(o.Fix1.find("6027=-3|"), std::string::npos) << o.Fix1;
    EXPECT_NE(o.Fix1.find("9145=12|"), std::string::npos) << o.Fix1;
    EXPECT_EQ(o.Fix1.find("9312="), std::string::npos) << o.Fix1;
    EXPECT_EQ(o.Fix1.find("6022="), std::string::npos) << o.Fix1;  // empty text: no tag
}

class AlgoParamsCache : public CoreTest {};

TEST_F(AlgoParamsCache, UsesTheSavedRecordOfDestinationAndStrategy) {
    // The pointer leads to the record held by the cache, so the edits below reach FormatAlgoParams
    // without a separate save.
    CAlgoStrat* saved = cache->GetAlgoStrat("BAML", "VWAP");
    ASSERT_NE(saved, nullptr);
    saved->Text77 = "Both";
    saved->MinPctVolume = 4;
    COrderMsg o;
    Order(o, "BAML", "VWAP");
    EXPECT_TRUE(FormatAlgoParams(cache.get(), o));
    EXPECT_TRUE(o.Moo && o.Moc);
    EXPECT_EQ(o.MinPctVolume, 4);

    COrderMsg other;
    Order(other, "BAML", "TWAP");
    EXPECT_TRUE(FormatAlgoParams(cache.get(), other));
    // TWAP has its own record, so the 4 stored for VWAP must not appear here although the
    // destination is the same.
    EXPECT_EQ(other.MinPctVolume, 0);

    COrderMsg none;
    Order(none, "BAML", "VWAP");
    EXPECT_FALSE(FormatAlgoParams(nullptr, none));
    EXPECT_EQ(none.MinPctVolume, 0);
    // Without a cache the order stays untouched: Display is still -1 and has not been turned into
    // the quantity 500.
    EXPECT_EQ(none.Display, -1);
}

} // namespace
