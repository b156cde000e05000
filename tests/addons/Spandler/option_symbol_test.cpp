// Option symbol decoding as a table of symbols against today's month: short forms of every length,
// month roll-over, unknown letters, blanks, the long form and the undecodable lengths.
#include "addons/Spandler/core/OptionSymbol.h"

#include <gtest/gtest.h>

using namespace tvl::spandler;
using Kind = OptionSymbolParts::Kind;

namespace {
// Strikes that strike letter E can stand for, lowest first: 25, then up in steps of 100. The
// lowest is also the strike preselected, so the E rows expect "25".
const std::vector<std::string> kE = {"25", "125", "225", "325", "425", "525"};
// Letter Y starts at 27.5 and climbs by 30, not by 100 as E and T do.
const std::vector<std::string> kY = {"27.5", "57.5", "87.5", "117.5", "147.5", "177.5"};
const std::vector<std::string> kT = {"100", "200", "300", "400", "500", "600"};
} // namespace

// Today is fixed at March 2026, so a month letter before March means 2027: A gives 202701, while
// O, the March put, stays at 202603.
TEST(OptionSymbol, DecodesEveryFormAgainstMarch2026) {
    struct Case {
        const char* sym;
        // Decides which other fields are filled: a short option carries strike choices, a long one
        // a single strike and no choices.
        Kind form;
        std::optional<std::string> exp, pc;
        std::vector<std::string> strikes;
        std::optional<std::string> strike;
        // Follows the longer symbol, not a successful decode: the last two rows are undecodable
        // and still locked.
        bool locked;
    };
    // In the long form the six digits are year, month and day, and the strike is in thousandths:
    // 00125000 is 125 and 00007500 is 7.5. The twenty nines come out rounded to
    // 100000000000000000. Letter X there is neither call nor put, which leaves only PutCall empty.
    const Case cases[] = {
        {"ABC", Kind::Stock, {}, {}, {}, {}, false},
        {"", Kind::Stock, {}, {}, {}, {}, false},
        {"XYZAE.o", Kind::Stock, {}, {}, {}, {}, false},
        {"XAE.O", Kind::ShortOption, "202701", "Call", kE, "25", false},
        {"XYAE.O", Kind::ShortOption, "202701", "Call", kE, "25", false},
        {"XYZAE.O", Kind::ShortOption, "202701", "Call", kE, "25", false},
        {"XYZOE.O", Kind::ShortOption, "202603", "Put", kE, "25", false},  // the current month stays
        {"XYZBT.O", Kind::ShortOption, "202702", "Call", kT, "100", false}, // the month before rolls over
        {"XYZYE.O", Kind::ShortOption, "2027", {}, kE, "25", false},        // Y is no month letter
        {"XYZAY.O", Kind::ShortOption, "202701", "Call", kY, "27.5", false},
        {"XYZAa.O", Kind::ShortOption, "202701", "Call", {}, {}, false},    // a lower-case strike letter
        {" XAE.O", Kind::ShortOption, "202701", "Call", kE, "25", false},
        {"XAE.O ", Kind::ShortOption, "202605", "Call", {}, {}, false},     // E is read as the month
        {"AB.O", Kind::Undecodable, {}, {}, {}, {}, false},
        {".O", Kind::Undecodable, {}, {}, {}, {}, false},
        {"XYZABCDE.O", Kind::Undecodable, {}, {}, {}, {}, false},
        {"XYZ 101120C00125000.O", Kind::LongOption, "20101120", "Call", {}, "125", true},
        {"XYZ 101120P00007500.O", Kind::LongOption, "20101120", "Put", {}, "7.5", true},
        {"XYZ 101120X00007500.O", Kind::LongOption, "20101120", {}, {}, "7.5", true},
        {"XYZ 101120C99999999999999999999.O", Kind::LongOption, "20101120", "Call", {}, "100000000000000000", true},
        {"XYZ101120C00125000.O", Kind::Undecodable, {}, {}, {}, {}, true},
        {"XYZABCD 1234.O", Kind::Undecodable, {}, {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        // Names the symbol in each failure, since all rows share the same checks.
        SCOPED_TRACE(c.sym);
        const OptionSymbolParts p = DecodeOptionSymbol(c.sym, 2026, 3);
        EXPECT_EQ(p.Form, c.form);
        EXPECT_EQ(p.Expiration, c.exp);
        EXPECT_EQ(p.PutCall, c.pc);
        EXPECT_EQ(p.StrikeChoices, c.strikes);
        EXPECT_EQ(p.Strike, c.strike);
        EXPECT_EQ(p.Locked, c.locked);
    }
}

// Both ends of the year: L is the December call and X the December put, and a month equal to
// today's does not roll over.
TEST(OptionSymbol, DecemberCallsOfJanuaryStayInTheYearAndJanuaryOfDecemberRolls) {
    EXPECT_EQ(DecodeOptionSymbol("XLE.O", 2026, 1).Expiration, "202612");
    EXPECT_EQ(DecodeOptionSymbol("XAE.O", 2026, 12).Expiration, "202701");
    EXPECT_EQ(DecodeOptionSymbol("XXE.O", 2026, 12).Expiration, "202612");
}
