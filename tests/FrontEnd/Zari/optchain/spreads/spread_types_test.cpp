// Whether edited legs still form their spread's type: one table row per rule and the cases that
// tell a fitting spread from a near miss (strike order, ratios, expiries, stock legs, no quote).
#include "FrontEnd/Zari/optchain/spreads/OcSpreadTypes.h"
#include "tests/FrontEnd/Zari/optchain/spreads/SpreadLegs.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;
using octest::LegSpec;
constexpr int B = kBuyText, S = kSellText, SS = kShortText;

// The text in what is printed when a case fails, since the type number alone would not tell the
// rows apart.
struct TypeCase {
    const char* what;
    int type;
    std::vector<LegSpec> legs;
    bool fits;
};

// The expiry is the same by default, so only rows that name another one test the expiry rules.
LegSpec L(int side, char pc, double k, int ratio = 1, const char* exp = "20260220")
{
    LegSpec l;
    l.side = side;
    l.pc = pc;
    l.strike = k;
    l.ratio = ratio;
    l.expiry = exp;
    return l;
}
// The ratio is 100 shares, to match one option contract. An unlocked leg is the default, because a
// locked one does not count as the stock of a covered call.
LegSpec Stock(int side, bool locked = false)
{
    LegSpec l;
    l.side = side;
    l.stock = true;
    l.locked = locked;
    l.ratio = 100;
    return l;
}
// Without a quote the leg cannot be compared by strike, type or expiry, so a vertical holding one
// does not fit.
LegSpec Unquoted(int side)
{
    LegSpec l;
    l.side = side;
    l.quoted = false;
    return l;
}

TEST(SpreadTypes, LegsMatchTypeByRule)
{
    // Where a rule depends on order, the table has the fitting legs and a near miss. A buy
    // vertical needs the lower strike bought in calls and the higher in puts. A calendar sells the
    // near expiry, so 20260220 sold against 20260320 bought fits and the reverse does not. A
    // straddle accepts strikes 0.00000000001 apart as equal, while a strangle refuses equal ones.
    // A collar may lack its stock leg, but a covered call may not.
    const std::vector<TypeCase> cases = {
        {"buy vertical 50/55", 40913, {L(B, 'C', 50), L(S, 'C', 55)}, true},
        {"buy vertical strikes swapped", 40913, {L(B, 'C', 55), L(S, 'C', 50)}, false},
        {"sell vertical 50/55", 40924, {L(S, 'C', 50), L(B, 'C', 55)}, true},
        {"put vertical falls", 40913, {L(B, 'P', 55), L(S, 'P', 50)}, true},
        {"vertical with an unquoted leg", 40913, {L(B, 'C', 50), Unquoted(S)}, false},
        {"butterfly 1-2-1", 40905, {L(B, 'C', 40), L(S, 'C', 50, 2), L(B, 'C', 60)}, true},
        {"butterfly body ratio 1", 40905, {L(B, 'C', 40), L(S, 'C', 50), L(B, 'C', 60)}, false},
        {"butterfly wing of another expiry", 40905,
         {L(B, 'C', 40), L(S, 'C', 50, 2), L(B, 'C', 60, 1, "20260320")}, false},
        {"butterfly wing of another type", 40905, {L(B, 'C', 40), L(S, 'C', 50, 2), L(B, 'P', 60)}, false},
        {"calendar near leg sold", 40902, {L(S, 'C', 50, 1, "20260220"), L(B, 'C', 50, 1, "20260320")}, true},
        {"calendar same expiry", 40902, {L(S, 'C', 50), L(B, 'C', 50)}, false},
        {"calendar near leg bought", 40902, {L(B, 'C', 50, 1, "20260220"), L(S, 'C', 50, 1, "20260320")}, false},
        {"straddle within epsilon", 40911, {L(B, 'C', 50), L(B, 'P', 50.00000000001)}, true},
        {"strangle equal strikes", 40912, {L(B, 'C', 50), L(B, 'P', 50)}, false},
        {"strangle", 40912, {L(B, 'C', 55), L(B, 'P', 45)}, true},
        {"covered call", 40908, {L(S, 'C', 55), Stock(B)}, true},
        {"covered call locked stock", 40908, {L(S, 'C', 55), Stock(B, true)}, false},
        {"covered call without stock", 40908, {L(S, 'C', 55)}, false},
        {"covered call other option legs ignored", 40908, {L(S, 'C', 55), L(B, 'P', 10, 7), Stock(B)}, true},
        {"sell collar with short stock", 40917, {L(B, 'C', 50), L(S, 'P', 45), Stock(SS)}, true},
        {"sell collar with bought stock", 40917, {L(B, 'C', 50), L(S, 'P', 45), Stock(B)}, false},
        {"buy collar", 40906, {L(B, 'P', 45), L(S, 'C', 50), Stock(B)}, true},
        {"collar without stock", 40906, {L(B, 'P', 45), L(S, 'C', 50)}, true},
        {"condor", 40907, {L(B, 'C', 40), L(S, 'C', 45), L(S, 'C', 50), L(B, 'C', 55)}, true},
        {"condor body outside", 40907, {L(B, 'C', 40), L(S, 'C', 35), L(S, 'C', 50), L(B, 'C', 55)}, false},
        {"iron condor on a call", 40910, {L(B, 'C', 50), L(S, 'C', 45), L(S, 'P', 40), L(B, 'P', 35)}, true},
        {"iron condor same types", 40910, {L(B, 'C', 50), L(S, 'C', 45), L(S, 'C', 40), L(B, 'C', 35)}, false},
        {"diagonal", 40909, {L(B, 'C', 50, 1, "20260220"), L(S, 'C', 55, 1, "20260320")}, true},
        {"backspread", 40904, {L(S, 'C', 50), L(B, 'C', 55, 2)}, true},
        {"backspread ratio 1", 40904, {L(S, 'C', 50), L(B, 'C', 55)}, false},
        {"custom anything", 40936, {L(B, 'C', 50), L(B, 'C', 50)}, true},
    };
    for (const TypeCase& c : cases) {
        octest::SpreadMaker maker;
        COcSpread s = maker.Make(c.type, {});
        // The legs are made one at a time and added in the order of the table, which matters
        // because the rules look at a leg's place: the butterfly's body, for one, is its second
        // leg.
        for (const LegSpec& l : c.legs) {
            COcSpread one = maker.Make(c.type, {l});
            s.Legs.push_back(std::move(one.Legs[0]));
        }
        EXPECT_EQ(spreads::LegsMatchType(s), c.fits) << c.what;
    }
}

TEST(SpreadTypes, NamesAndSides)
{
    // The buy and the sell form of a type share one name, so the name alone does not give the
    // side; the two functions below do.
    EXPECT_EQ(spreads::SpreadTypeName(40902), "CALENDAR");
    EXPECT_EQ(spreads::SpreadTypeName(40916), "CALENDAR");
    // A number that is no spread type gives an empty name, and it does not count as a buy type
    // either.
    EXPECT_EQ(spreads::SpreadTypeName(40903), "");
    EXPECT_TRUE(spreads::IsBuyType(40902));
    EXPECT_TRUE(spreads::IsSellType(40937));
    EXPECT_FALSE(spreads::IsBuyType(40903));
}

} // namespace
