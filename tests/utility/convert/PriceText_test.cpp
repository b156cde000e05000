// The readable price part of an order for every price type, the stop and trailing-stop variants
// selected by the order flags, the peg kinds, and the discretion suffix.
#include <gtest/gtest.h>

#include "utility/convert/PriceText.h"

namespace {

// One row holds the arguments of a ToString call in their order, except the fixed true passed
// between stp and discretion. A value that the price type does not use must leave no trace in the
// result.
struct Case {
  int type;
  double lmt;
  double stp;
  double discretion;
  double pegDiff;
  const char* execInst;
  int flags;
  double trailAmt;
  double trailInc;
  double trailStop;
  const char* want;
};

// The type picks the wording and which prices appear: type 7 shows the stop and drops the limit,
// type 8 shows the stop and then the limit, type 10 shows no price. On a market order 0x20000
// selects the trailing text, which gives amount and increment until a trail stop is set, then that
// stop alone, as in "T-STP 31.5". Type numbers with no wording, -1 among them, give empty text.
TEST(PriceText, EveryPriceType) {
  const Case cases[] = {
      {1, 10, 9, 0, 0, nullptr, 0, 0, 0, 0, "MKT"},
      {1, 0, 0, 0, 0, nullptr, 0x20000, 0.25, 0.05, 0, "T-STP 0.25 Inc 0.05"},
      {1, 0, 0, 0, 0, nullptr, 0x20000, 0.25, 0.05, 31.5, "T-STP 31.5"},
      {2, 10, 0, 0, 0, nullptr, 0, 0, 0, 0, "MKT CLO"},
      {3, 10, 0, 0, 0, nullptr, 0, 0, 0, 0, "MKT OB"},
      {4, 10, 0, 0, 0, nullptr, 0, 0, 0, 0, "MKT WOW"},
      {5, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "10.5"},
      {5, 2.675, 0, 0, 0, nullptr, 0, 0, 0, 0, "2.675"},
      {6, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "10.5 CLO"},
      {7, 10.5, 9.75, 0, 0, nullptr, 0, 0, 0, 0, "9.75 STP"},
      {7, 10.5, 9.75, 0, 0, nullptr, 0x4, 0, 0, 0, "9.75 S-STP"},
      {8, 10.25, 10, 0, 0, nullptr, 0, 0, 0, 0, "10 STP 10.25"},
      {8, 10.25, 10, 0, 0, nullptr, 0x4, 0, 0, 0, "10 S-STP 10.25"},
      {9, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "10.5 OB"},
      {10, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "WOW"},
      {11, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "10.5 WOW"},
      {12, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "BAS"},
      {13, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "CLO"},
      {15, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "MTL"},
      {28, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, "10.5 MORVEL"},
      {0, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, ""},
      {16, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, ""},
      {27, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, ""},
      {29, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, ""},
      {-1, 10.5, 0, 0, 0, nullptr, 0, 0, 0, 0, ""},
      // The trailing-stop flag only changes market orders; the smart-stop flag only stops.
      {5, 10.5, 0, 0, 0, nullptr, 0x20004, 0, 0, 0, "10.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToString(static_cast<PriceTypes>(c.type), c.lmt, c.stp, true, c.discretion, c.pegDiff, c.execInst,
                       c.flags, c.trailAmt, c.trailInc, c.trailStop),
              c.want)
        << "type " << c.type;
  }
}

// The kind comes from a letter found anywhere in execInst. 'R' wins over 'M' in either order, so
// "RM" and "MR" both read PRIM, while "GM" reads MID. A nonzero offset is written with its sign
// and a nonzero limit follows as LMT: "W" with 0.1 and 30 gives "PEG VWAP+0.1 LMT 30". With no
// known letter the bare PEG still takes the offset.
TEST(PriceText, PeggedKindsOffsetAndLimit) {
  struct Peg {
    const char* execInst;
    double pegDiff;
    double lmt;
    const char* want;
  };
  const Peg cases[] = {
      {"P", -0.01, 0, "PEG MKT-0.01"},
      {"RM", 0, 0, "PEG PRIM"},
      {"MR", 0, 0, "PEG PRIM"},
      {"L", 0.05, 0, "PEG LAST+0.05"},
      {"GM", 0, 20.5, "PEG MID LMT 20.5"},
      {"O", 0, 0, "PEG OPG"},
      {"T", 0, 0, "PEG BEST"},
      {"W", 0.1, 30, "PEG VWAP+0.1 LMT 30"},
      {"G", 0, 0, "PEG"},
      {nullptr, 0, 0, "PEG"},
      {"", -1, 0, "PEG-1"},
  };
  for (const Peg& c : cases) {
    EXPECT_EQ(ToString(PriceTypes::Pegged, c.lmt, 0, false, 0, c.pegDiff, c.execInst), c.want);
  }
}

// The suffix comes last, after a peg offset too, and keeps a minus sign. It brings its own leading
// space, so a type without text yields " D:1".
TEST(PriceText, DiscretionIsAppendedToEveryType) {
  EXPECT_EQ(ToString(PriceTypes::Lmt, 10.5, 0, false, 0.05, 0, ""), "10.5 D:0.05");
  EXPECT_EQ(ToString(PriceTypes::Mkt, 0, 0, false, -0.1, 0, ""), "MKT D:-0.1");
  EXPECT_EQ(ToString(PriceTypes::Unknown, 0, 0, false, 1, 0, ""), " D:1");
  EXPECT_EQ(ToString(PriceTypes::Pegged, 0, 0, false, 0.02, 0.01, "P"), "PEG MKT+0.01 D:0.02");
}

}  // namespace
