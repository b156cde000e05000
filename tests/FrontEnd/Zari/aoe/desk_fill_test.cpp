// A staged parent order from a staged desk order: the order fields by tag, the presence flags as
// "Y"/"N", the truncated slice percent, the side text, times of day and the parent's flags.
#include "FrontEnd/Zari/aoe/model/DeskOrderFill.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "utility/enums/MsgTags.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// The test encodes a desk order as tag=value~ text, decodes it and copies it into a staged order
// with SetFromDeskOrder. Tag writes one such field, and TodayAtTime gives the local time that a
// copied time of day is compared with. A second, nearly empty desk order then goes into the same
// staged order to show what is reset.
std::string Tag(MsgTags t, const std::string& v) { return std::to_string(static_cast<int>(t)) + "=" + v + "~"; }

CTime TodayAtTime(int h, int m, int s)
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    // -1 lets mktime work out whether daylight saving applies today.
    tm.tm_isdst = -1;
    return CTime(std::mktime(&tm));
}

} // namespace

TEST(DeskOrderFill, TakesTheOrderFieldsAndTheDesksMarks)
{
    CDeskStageOrder d;
    d.Decode(Tag(MsgTags::Sym, "IBM") + Tag(MsgTags::Qty, "500") + Tag(MsgTags::Side, "S") +
             Tag(MsgTags::PctPerSlice, "12.9") + Tag(MsgTags::Premium, "0.25") + Tag(MsgTags::Acct, "ACC1") +
             Tag(MsgTags::Moc, "Y") + Tag(MsgTags::StartTime, "20261228093000") + Tag(MsgTags::OrderFlags, "256") +
             "10000=1~10001=4711~");
    CStagedOrder s;
    // Starts at -1 so that the later 0 proves the callback ran, with code 0 for a desk order
    // carrying no aggression.
    int asked = -1;
    CDeskOrderTexts texts;
    texts.ExecAggression = [&](int code) {
        asked = code;
        return std::string("Normal");
    };
    SetFromDeskOrder(s, d, texts);
    EXPECT_EQ(s.Sym, "IBM");
    EXPECT_EQ(s.Qty, 500);
    EXPECT_EQ(s.SideText, "SELL");
    EXPECT_EQ(s.PctPerSlice, 12);
    EXPECT_DOUBLE_EQ(s.Premium, 0.25);
    EXPECT_EQ(s.Acct, "ACC1");
    EXPECT_EQ(s.Moo, "N");
    EXPECT_EQ(s.Moc, "Y");
    // The date part of the sent time is dropped: 09:30 on another day becomes 09:30 today.
    EXPECT_EQ(s.StartTime.GetTime(), TodayAtTime(9, 30, 0).GetTime());
    EXPECT_TRUE(s.EndTime.IsZero());
    EXPECT_TRUE(s.Selected);
    EXPECT_EQ(s.ParentRecordId, 4711);
    // 256 is 0x100, the bit behind this flag.
    EXPECT_TRUE(s.ParentFlag100);
    EXPECT_TRUE(s.ParentFlag1000000);
    EXPECT_EQ(s.ExecAggressionText, "Normal");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(s.TifText, "DAY") << "a field the desk order lacks keeps its value";

    CDeskStageOrder two;
    two.Decode("10000=2~");
    SetFromDeskOrder(s, two);
    EXPECT_FALSE(s.Selected);
    EXPECT_FALSE(s.ParentFlag100);
}
