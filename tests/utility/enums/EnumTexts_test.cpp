// Value-to-text tables of the protocol enumerations: sizes, boundaries, the irregular entries and
// the agreement of every enumerator with its text.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "utility/enums/ExchMsgTypes.h"
#include "utility/enums/ListTypes.h"
#include "utility/enums/MsgReasons.h"
#include "utility/enums/MsgRejectReasons.h"
#include "utility/enums/MsgTags.h"
#include "utility/enums/MsgTypes.h"
#include "utility/enums/OrderStatus.h"
#include "utility/enums/PriceTypes.h"
#include "utility/enums/ProcessStates.h"
#include "utility/enums/ProcessTypes.h"
#include "utility/enums/QuoteEntitlements.h"
#include "utility/enums/SocketStates.h"
#include "utility/enums/UdpAdminCmds.h"

namespace {

// One row for each enumeration under test. The enums are unrelated types, so a row hides its enum
// behind a function taking an int, and one loop can then check them all.
struct Table {
  const char* name;
  // Taken from the header under test, while expectedCount is a literal typed here. An enumerator
  // added at the end of an enum therefore fails the size check until its row is updated.
  int count;                                // the size constant
  int expectedCount;                        // last value + 1
  // Takes a plain int so that the tests can also ask for values that no enumerator has, such as -1
  // or count.
  std::function<const char*(int)> text;
  const char* first;                        // text of 0
  const char* last;                         // text of the last value
};

// E appears in no parameter, so callers must name it, as in Lookup<MsgTags>(). The cast to E is
// what selects the matching ToString overload.
template <class E>
std::function<const char*(int)> Lookup() {
  return [](int v) { return ToString(static_cast<E>(v)); };
}

// The last text belongs to value expectedCount - 1: for MsgTypes that is 195, which the assertion
// on AcctBalanceUpdateMsg below confirms. A new last enumerator changes both the number and the
// last text of its row.
const Table kTables[] = {
    {"MsgTypes", MsgTypesCount, 196, Lookup<MsgTypes>(), "Unknown", "AcctBalanceUpdateMsg"},
    {"MsgTags", MsgTagsCount, 719, Lookup<MsgTags>(), "Unknown", "ZipCode"},
    {"QuoteEntitlements", QuoteEntitlementsCount, 62, Lookup<QuoteEntitlements>(), "First", "ArcaImbalance"},
    {"ProcessTypes", ProcessTypesCount, 22, Lookup<ProcessTypes>(), "Unknown", "Quintrel"},
    {"SocketStates", SocketStatesCount, 7, Lookup<SocketStates>(), "Unknown", "Disconnecting"},
    {"ProcessStates", ProcessStatesCount, 7, Lookup<ProcessStates>(), "Unknown", "Last"},
    {"UdpAdminCmds", UdpAdminCmdsCount, 3, Lookup<UdpAdminCmds>(), "Unknown", "Shutdown"},
    {"MsgReasons", MsgReasonsCount, 54, Lookup<MsgReasons>(), "Unknown", "GetMarginTiers"},
    {"MsgRejectReasons", MsgRejectReasonsCount, 42, Lookup<MsgRejectReasons>(), "Unknown", "Critical"},
    {"ListTypes", ListTypesCount, 41, Lookup<ListTypes>(), "Unknow", "AcctGroupIdItem"},
    {"ExchMsgTypes", ExchMsgTypesCount, 14, Lookup<ExchMsgTypes>(), "Unknown", "EndOfMsg"},
    {"PriceTypes", PriceTypesCount, 29, Lookup<PriceTypes>(), "Unknown", "Morvel"},
    {"OrderStatus", OrderStatusCount, 18, Lookup<OrderStatus>(), "Unknown", "Statused"},
};

TEST(EnumTexts, EveryTableHasItsSizeAndBoundaries) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.count, t.expectedCount);
    EXPECT_STREQ(t.text(0), t.first);
    EXPECT_STREQ(t.text(t.count - 1), t.last);
    // count is the first value past the end. The fallback is "Unknown" even for the tables whose
    // own entry 0 reads "First" or "Unknow".
    EXPECT_STREQ(t.text(t.count), "Unknown");
    EXPECT_STREQ(t.text(t.count + 1000), "Unknown");
    EXPECT_STREQ(t.text(-1), "Unknown");
    // The extreme ints catch a range check that tests one end only, or index arithmetic that
    // overflows.
    EXPECT_STREQ(t.text(INT_MIN), "Unknown");
    EXPECT_STREQ(t.text(INT_MAX), "Unknown");
  }
}

// Every slot holds a distinct, non-empty name, so a shifted or repeated entry cannot hide; only the
// unassigned message types 74 and 75 share "Unknown" with value 0.
TEST(EnumTexts, NamesAreDistinctWithinATable) {
  for (const Table& t : kTables) {
    SCOPED_TRACE(t.name);
    std::set<std::string> seen;
    int unknowns = 0;
    for (int v = 0; v < t.count; ++v) {
      const char* text = t.text(v);
      // An ASSERT, because the strlen and strcmp below must not be given a null pointer.
      ASSERT_NE(text, nullptr);
      EXPECT_GT(std::strlen(text), 0u) << v;
      // "Unknown" is counted instead of stored, since MsgTypes repeats it; any other text must be
      // new to the set.
      if (std::strcmp(text, "Unknown") == 0) ++unknowns;
      else EXPECT_TRUE(seen.insert(text).second) << "repeated " << text;
    }
    // MsgTypes expects 3 (values 0, 74 and 75). Tables starting with "Unknown" expect 1, and
    // QuoteEntitlements and ListTypes expect 0.
    EXPECT_EQ(unknowns, std::string(t.name) == "MsgTypes" ? 3 : (std::strcmp(t.first, "Unknown") == 0 ? 1 : 0));
  }
}

// Enumerator values are the wire numbers; spot checks across each long table.
static_assert(static_cast<int>(MsgTypes::PingMsg) == 1);
static_assert(static_cast<int>(MsgTypes::MailListRplyMsg) == 73);
// Together with 73 above, this pins the gap: 74 and 75 have no enumerator.
static_assert(static_cast<int>(MsgTypes::NewsHeadlineMsg) == 76);
static_assert(static_cast<int>(MsgTypes::AcctServiceGroupMsg) == 158);
static_assert(static_cast<int>(MsgTypes::AcctBalanceUpdateMsg) == 195);
static_assert(static_cast<int>(MsgTags::MsgBodyLen) == 1);
static_assert(static_cast<int>(MsgTags::PriceDisplay) == 253);
// An identifier cannot start with a digit, hence the underscore; the text drops it and reads
// "52WeekHigh".
static_assert(static_cast<int>(MsgTags::_52WeekHigh) == 276);
static_assert(static_cast<int>(MsgTags::ZipCode) == 718);
static_assert(static_cast<int>(QuoteEntitlements::SpIndex) == 48);
static_assert(static_cast<int>(ListTypes::Unknow) == 0);
static_assert(static_cast<int>(PriceTypes::Morvel) == 28);
static_assert(static_cast<int>(OrderStatus::Statused) == 17);

TEST(EnumTexts, IrregularEntries) {
  struct Case {
    const char* got;
    const char* want;
  };
  // Texts that cannot be derived from the enumerator's name, plus neighbours that can. SpIndex
  // gains an underscore in its text while _52WeekHigh loses one. The casts of 41, 54, 42 and 18
  // are each the first value past the end of their table.
  const Case cases[] = {
      {ToString(static_cast<MsgTypes>(74)), "Unknown"},
      {ToString(static_cast<MsgTypes>(75)), "Unknown"},
      {ToString(MsgTypes::NewsHeadlineMsg), "NewsHeadlineMsg"},
      {ToString(MsgTypes::MailListRplyMsg), "MailListRplyMsg"},
      {ToString(MsgTags::_52WeekHigh), "52WeekHigh"},
      {ToString(MsgTags::_52WeekLow), "52WeekLow"},
      {ToString(MsgTags::QuoteEntitlement0), "QuoteEntitlement0"},
      {ToString(static_cast<MsgTags>(500)), "SettlementDate"},
      {ToString(static_cast<MsgTags>(600)), "OpenOrderLmt"},
      {ToString(QuoteEntitlements::SpIndex), "_SpIndex"},
      {ToString(QuoteEntitlements::NotUsed1), "NotUsed1"},
      {ToString(static_cast<QuoteEntitlements>(127)), "Unknown"},
      {ToString(static_cast<ListTypes>(41)), "Unknown"},
      {ToString(static_cast<MsgReasons>(54)), "Unknown"},
      {ToString(static_cast<MsgRejectReasons>(42)), "Unknown"},
      {ToString(static_cast<OrderStatus>(18)), "Unknown"},
      {ToString(ExchMsgTypes::StatusRejectCxlReplace), "StatusRejectCxlReplace"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.got, c.want);
}

TEST(EnumTexts, OtherNamesGiveTheSameTexts) {
  // 195 and 196 straddle the end of MsgTypes, 718 and 719 that of MsgTags. For ProcessTypes and
  // SocketStates just 0 and 2 are in range, so the other values compare the fallback.
  for (int v : {-1, 0, 2, 195, 196, 276, 718, 719}) {
    EXPECT_STREQ(GetMsgTypeString(static_cast<MsgTypes>(v)), ToString(static_cast<MsgTypes>(v)));
    EXPECT_STREQ(GetMsgTagString(static_cast<MsgTags>(v)), ToString(static_cast<MsgTags>(v)));
    EXPECT_STREQ(GetProcessTypeString(static_cast<ProcessTypes>(v)), ToString(static_cast<ProcessTypes>(v)));
    EXPECT_STREQ(GetSocketStateString(static_cast<SocketStates>(v)), ToString(static_cast<SocketStates>(v)));
  }
  // The loop compares two functions with each other and would pass if both were wrong, so one text
  // is checked against a literal.
  EXPECT_STREQ(GetMsgTagString(static_cast<MsgTags>(276)), "52WeekHigh");
}

}  // namespace
