// Number texts, option descriptions, version packing, centring, the sale fee and the listed-symbol
// test.
#include <gtest/gtest.h>

#include "utility/convert/NumberText.h"
#include "utility/convert/OptionsSymDesc.h"
#include "utility/convert/TextLayout.h"
#include "utility/convert/TradeRules.h"
#include "utility/convert/Versions.h"

namespace {

// The last argument counts significant digits, not decimals: 123456.789 with 4 becomes
// "1.235e+05". Trailing zeros are dropped, and 2.675, which a double cannot hold exactly, must
// still print as typed.
TEST(NumberText, SignificantDigitsWithNudge) {
  EXPECT_EQ(ToString(0.1, false, 10), "0.1");
  EXPECT_EQ(ToString(2.675, false, 10), "2.675");
  EXPECT_EQ(ToString(0.0, false, 10), "0");
  EXPECT_EQ(ToString(-0.01, true, 10), "-0.01");
  EXPECT_EQ(ToString(123456.789, false, 4), "1.235e+05");
  EXPECT_EQ(ToString(1.0 / 3.0, false, 3), "0.333");
  EXPECT_EQ(ToString(-7), "-7");
  // The largest 32-bit unsigned value would print as -1 if it passed through a signed int.
  EXPECT_EQ(ToString(4294967295u), "4294967295");
  EXPECT_EQ(NumberToString(2147483647), "2147483647");
}

TEST(OptionsSymDesc, Cases) {
  struct Case {
    const char* sym;
    const char* underlying;
    const char* maturity;
    double strike;
    char putCall;
    const char* want;
  };
  const Case cases[] = {
      {"IBMAC", "IBM", "20150117", 150, 'C', "IBM JAN-15 150 CALL"},
      {"IBMAC", "IBM", "20151217", 152.5, 'P', "IBM DEC-15 152.5 PUT"},
      {"IBMAC", "IBM", "20150117", 150, 'X', "IBM JAN-15 150 CALL"},
      {"IBMAC", "", "20150117", 150, 'C', "IBMAC"},
      {"IBMAC", nullptr, "20150117", 150, 'C', "IBMAC"},
      {"IBMAC", "IBM", "20150117", 150, 0, "IBMAC"},
      {"IBMAC", "IBM", "20151317", 150, 'C', "???"},
      {"IBMAC", "IBM", "20150017", 150, 'C', "???"},
      {"IBMAC", "IBM", "2015011", 150, 'C', "???"},
      {"IBMAC", "IBM", "2015-1-1", 150, 'C', "???"},
      {"IBMAC", "IBM", nullptr, 150, 'C', "???"},
  };
  for (const Case& c : cases) EXPECT_EQ(OptionsSymDesc(c.sym, c.underlying, c.maturity, c.strike, c.putCall), c.want);
}

TEST(Versions, TextToNumberAndBack) {
  EXPECT_EQ(ToVersionNum("8.1.2.3"), 8010203);
  EXPECT_EQ(ToVersionNum("8.1.2"), 8010200);
  EXPECT_EQ(ToVersionNum("8.1"), 0);
  EXPECT_EQ(ToVersionNum(""), 0);
  EXPECT_EQ(ToVersionNum(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(ToVersionNum("10.20.30.40"), 10203040);
  EXPECT_EQ(ToVersionNum("1.2.3.x"), 1020300);

  EXPECT_EQ(ToVersionString(8010203), "8.1.2.3");
  EXPECT_EQ(ToVersionString(10203), "1.2.3.0");
  EXPECT_EQ(ToVersionString(999999), "0.99.99.99");
  EXPECT_EQ(ToVersionString(999998), "99.99.98.0");
  EXPECT_EQ(ToVersionString(0), "");
  EXPECT_EQ(ToVersionString(5), "0.0.5.0");
  // These survive the round trip because a first part of 1 or more packs to at least 1000000,
  // above the three-part range.
  for (const char* v : {"8.1.2.3", "12.0.5.7", "1.2.3.0"}) EXPECT_EQ(ToVersionString(ToVersionNum(v)), v);
}

// A space goes on each side of the text before the filler is shared out, and an odd filler goes
// right: width 9 less "AB" and two spaces leaves 5, so 2 left and 3 right. Text too long for the
// width is not cut.
TEST(CenterString, Cases) {
  EXPECT_EQ(CenterString("AB", '*', 9), "** AB ***");
  EXPECT_EQ(CenterString("AB", '*', 4), " AB ");
  EXPECT_EQ(CenterString("ABCDEF", '*', 4), " ABCDEF ");
  EXPECT_EQ(CenterString("", '-', 6), "--  --");
  EXPECT_EQ(CenterString(static_cast<const char*>(nullptr), '*', 9), "");
}

TEST(GetSecFee, RoundsUpToTheCent) {
  // The rate is per million of value: 100 * 50 * 22.1 / 1000000 is 0.1105, which rounds up to
  // 0.12. Sides 'S' and 'T' pay; 'B' and 'M' do not.
  EXPECT_DOUBLE_EQ(GetSecFee('S', 100, 50, 22.1), 0.12);
  EXPECT_DOUBLE_EQ(GetSecFee('T', 1000, 10, 10), 0.1);  // already on a cent: stays
  EXPECT_DOUBLE_EQ(GetSecFee('B', 100, 50, 22.1), 0.0);
  EXPECT_DOUBLE_EQ(GetSecFee('M', 100, 50, 22.1), 0.0);
  EXPECT_DOUBLE_EQ(GetSecFee('S', 100, 50, 0), 0.0);
}

// The count of capitals at the start decides: one to three is listed, none or four is not. What
// follows them does not matter, so "BRK.A" and "GEa" pass.
TEST(IsSymListed, LeadingCapitals) {
  struct Case {
    const char* sym;
    bool listed;
  };
  const Case cases[] = {{"IBM", true},  {"BRK.A", true}, {"AB1", true},  {"F", true},    {"MSFT", false},
                        {"ABCD", false}, {"ibm", false}, {"1AB", false}, {"", false},    {nullptr, false},
                        {"GEa", true}};
  for (const Case& c : cases) EXPECT_EQ(IsSymListed(c.sym), c.listed) << (c.sym ? c.sym : "(null)");
}

}  // namespace
