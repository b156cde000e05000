// Folding of message types into the registry's three group types: every member of each group,
// and the types that stay as they are.
#include <gtest/gtest.h>

#include <set>

#include "utility/enums/GroupedMsgType.h"

namespace {

// Members are listed as wire numbers, independent of the code under test. The three sets share no
// number, so the order of the checks below does not matter.
const std::set<int> kAcctService = {6, 50, 52, 54, 56, 58, 65, 111, 115, 117, 119, 142, 168, 175};
const std::set<int> kStationService = {2, 17, 21, 23, 26, 28, 36, 48, 72, 97, 98, 101, 124, 132, 152, 154, 156, 172};
const std::set<int> kAcctEvent = {19, 20, 25, 35, 63, 113, 114, 130, 131, 143, 144, 145, 146, 147, 194};

TEST(GroupedMsgType, FoldsExactlyTheGroupMembers) {
  // Runs from -2 to 198, two values beyond each end of the enum; values outside it must come back
  // unchanged.
  for (int v = -2; v <= MsgTypesCount + 2; ++v) {
    const auto type = static_cast<MsgTypes>(v);
    int want = v;
    if (kAcctService.count(v)) want = 158;
    if (kStationService.count(v)) want = 159;
    if (kAcctEvent.count(v)) want = 160;
    EXPECT_EQ(static_cast<int>(GetGroupedMsgType(type)), want) << v;
  }
}

TEST(GroupedMsgType, Examples) {
  EXPECT_EQ(GetGroupedMsgType(MsgTypes::LogListRqstMsg), MsgTypes::StationServiceGroupMsg);
  EXPECT_EQ(GetGroupedMsgType(MsgTypes::LogMsg), MsgTypes::AcctEventGroupMsg);
  EXPECT_EQ(GetGroupedMsgType(MsgTypes::MailMsg), MsgTypes::MailMsg);
  // A group type maps to itself, so folding an already folded type changes nothing.
  EXPECT_EQ(GetGroupedMsgType(MsgTypes::StationServiceGroupMsg), MsgTypes::StationServiceGroupMsg);
  EXPECT_EQ(GetGroupedMsgType(MsgTypes::StationEventGroupMsg), MsgTypes::StationEventGroupMsg);
}

}  // namespace
