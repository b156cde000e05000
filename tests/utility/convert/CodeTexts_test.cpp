// One-letter code tables in both directions: time in force with its flag rules, sides, execution
// instructions, account codes and destinations.
#include <gtest/gtest.h>

#include "utility/convert/AcctCodes.h"
#include "utility/convert/Destinations.h"
#include "utility/convert/OrderCodes.h"

namespace {

// Flags are tested before the letter, and the rows fix their order: bit 1 in flags or bit 4 in
// flags2 gives NOW, then 0x80 in either word gives CHXP. The row with 0x81 sets both and must read
// NOW, so swapping the two tests would break it. A bit outside these rules, such as 0x100 on 'G',
// leaves the letter's own text. CHXP can also come from the letter 'C' with no flag set.
TEST(TifText, FlagsComeBeforeTheCode) {
  struct Case {
    char tif;
    int flags;
    int flags2;
    const char* want;
  };
  const Case cases[] = {
      {'D', 0, 0, "DAY"},    {'D', 1, 0, "NOW"},     {'D', 0, 4, "NOW"},    {'D', 0x80, 0, "CHXP"},
      {'D', 0, 0x80, "CHXP"}, {'D', 0x81, 0, "NOW"}, {'G', 0x100, 0, "GTC"}, {'Z', 0, 0, "???"},
      {'1', 0, 0, "OS"},     {'A', 0, 0, "AEX"},     {'C', 0, 0, "CHXP"},   {'E', 0, 0, "EXT"},
      {'F', 0, 0, "FOK"},    {'I', 0, 0, "IOC"},     {'N', 0, 0, "NOW"},    {'O', 0, 0, "OPG"},
      {'T', 0, 0, "GTD"},    {'X', 0, 0, "GTX"},     {0, 0, 0, "???"},      {'d', 0, 0, "???"},
  };
  for (const Case& c : cases) EXPECT_STREQ(TifCodeToString(c.tif, c.flags, c.flags2), c.want) << c.tif;
}

TEST(SideText, BothDirections) {
  struct Case {
    char code;
    const char* order;
    const char* trade;
  };
  const Case cases[] = {
      {'B', "BUY", "BOT"},           {'C', "BUY CVR", "BOT CVR"}, {'E', "SSHRT EX", "SLD SHRT EX"},
      {'M', "BUY-", "BOT-"},         {'P', "SELL+", "SLD+"},      {'S', "SELL", "SLD"},
      {'T', "SSHRT", "SLD SHRT"},
  };
  // Each row runs both ways through both tables, so a code must be unique within the order texts
  // and within the trade texts.
  for (const Case& c : cases) {
    EXPECT_STREQ(OrderSideCodeToString(c.code), c.order);
    EXPECT_STREQ(TradeSideCodeToString(c.code), c.trade);
    EXPECT_EQ(OrderSideStringToCode(c.order), c.code);
    EXPECT_EQ(TradeSideStringToCode(c.trade), c.code);
  }
  EXPECT_STREQ(OrderSideCodeToString('X'), "???");
  EXPECT_STREQ(TradeSideCodeToString(0), "???");
  EXPECT_EQ(OrderSideStringToCode("buy"), '?');  // case-sensitive
  // "BUY" is an order text; the trade table calls the same side "BOT", so the two vocabularies
  // must not be mixed.
  EXPECT_EQ(TradeSideStringToCode("BUY"), '?');
  EXPECT_EQ(OrderSideStringToCode(static_cast<const char*>(nullptr)), '?');
  EXPECT_EQ(TifStringToCode("GTC"), 'G');
  EXPECT_EQ(TifStringToCode("gtc"), '?');
}

// The result follows a fixed sequence, AON, DNI, DNR, NOT HELD, and not the input: "F1E" gives
// "DNI DNR NOT HELD" although '1' stands before 'E'. A repeated letter counts once, unknown
// letters add nothing, and null reads like an empty string.
TEST(ExecInstText, FixedOrderWhateverTheLetterOrder) {
  struct Case {
    const char* letters;
    const char* want;
  };
  const Case cases[] = {
      {"1G", "AON NOT HELD"}, {"F1E", "DNI DNR NOT HELD"}, {"G", "AON"}, {"EFG1", "AON DNI DNR NOT HELD"},
      {"XYZ", ""},            {"", ""},                    {nullptr, ""}, {"GG", "AON"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExecInstCodeToString(c.letters), c.want);
}

TEST(AcctCodes, TablesAndMisses) {
  EXPECT_STREQ(AcctTypeCodeToString('A'), "Agency");
  EXPECT_STREQ(AcctTypeCodeToString('P'), "Principal");
  EXPECT_STREQ(AcctTypeCodeToString('X'), "");
  EXPECT_EQ(AcctTypeStringToCode("Principal"), 'P');
  EXPECT_EQ(AcctTypeStringToCode("principal"), 0);

  EXPECT_STREQ(AcctClassCodeToString('H'), "CTI 2 Firm's Prop Acct");
  EXPECT_STREQ(AcctClassCodeToString('S'), "Short Sale");
  EXPECT_STREQ(AcctClassCodeToString('Z'), "");
  EXPECT_EQ(AcctClassStringToCode("DVP/RVP"), 'D');
  EXPECT_EQ(AcctClassStringToCode(""), 0);

  EXPECT_STREQ(OriginCodeToString('M'), "MarketMaker/Wholesale");
  EXPECT_STREQ(OriginCodeToString('Q'), "");
  EXPECT_EQ(OriginStringToCode("ecn"), 'N');  // origins ignore case
  EXPECT_EQ(OriginStringToCode("1 - CUSTOMER"), 'A');
  // Ignoring case does not loosen the match: the whole text must agree, so one extra letter is a
  // miss.
  EXPECT_EQ(OriginStringToCode("ECNs"), 0);

  EXPECT_STREQ(ToAcctStatusString(0), "Enabled");
  EXPECT_STREQ(ToAcctStatusString(1), "Disabled");
  EXPECT_STREQ(ToAcctStatusString(2), "Cover/Cxl only");
  // Statuses are numbers from 0 to 2; a value past either end, negative ones included, gets a
  // readable word instead of empty text.
  EXPECT_STREQ(ToAcctStatusString(3), "Unknown");
  EXPECT_STREQ(ToAcctStatusString(-1), "Unknown");
}

// Several ids can share one display name: "ARCA=" shows as "Archipelago ECN", yet that name turns
// back into "ARCA". Converting an id to its display and back may therefore change it, and the row
// order decides which id is returned. Lookups are case-sensitive, and a miss or null gives empty
// text.
TEST(Destinations, FirstRowWins) {
  EXPECT_STREQ(DestDisplayToId("Archipelago ECN"), "ARCA");
  EXPECT_STREQ(DestIdToDisplay("ARCA="), "Archipelago ECN");
  EXPECT_STREQ(DestIdToDisplay("NY/AM"), "NYSE/AMEX");
  EXPECT_STREQ(DestIdToDisplay("NOCI"), "Noci ECN");
  EXPECT_STREQ(DestDisplayToId("NYSE Direct Plus"), "NYSE+");
  EXPECT_STREQ(DestIdToDisplay("XXXX"), "");
  EXPECT_STREQ(DestDisplayToId("nyse"), "");
  EXPECT_STREQ(DestIdToDisplay(static_cast<const char*>(nullptr)), "");
}

}  // namespace
