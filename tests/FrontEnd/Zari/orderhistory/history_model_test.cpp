// The order history's rules without a window: where lines enter and how they sort, cell and copy
// texts, line colours, which pushed messages belong to the window, and its settings section.
#include "FrontEnd/Zari/orderhistory/HistoryMessages.h"
#include "FrontEnd/Zari/orderhistory/HistorySettings.h"
#include "FrontEnd/Zari/orderhistory/LogLines.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::orderhistory;

CLogItem Line(const char* time, const char* text, int recordId = 0)
{
    CLogItem i;
    i.Time = time;
    i.LogMsg = text;
    i.RecordId = recordId;
    return i;
}

std::vector<std::string> Messages(const CLogLines& l)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < l.Count(); ++i)
        out.push_back(l.At(i).LogMsg);
    return out;
}

TEST(OrderHistoryLines, NewestFirstByDefaultThenAtTheEndOnceTheTimeHeaderFlipsIt)
{
    CLogLines lines;
    lines.Add(Line("20260105093000", "a"));
    lines.Add(Line("20260105093100", "b"));
    EXPECT_EQ(Messages(lines), (std::vector<std::string>{"b", "a"})) << "a pushed line enters at the top";
    lines.SortByTime();
    EXPECT_TRUE(lines.Ascending);
    EXPECT_EQ(Messages(lines), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lines.Add(Line("20260105093200", "c")), 2u) << "once ascending, new lines enter at the end";
}

TEST(OrderHistoryLines, SameTimeSortsByRecordIdAndOnlyTheTimeColumnSorts)
{
    const CLogItem a = Line("20260105093000", "a", 7), b = Line("20260105093000", "b", 12);
    EXPECT_LT(CompareLogItems(a, b, kTimeCol, true), 0) << "the larger record id is later";
    EXPECT_GT(CompareLogItems(a, b, kTimeCol, false), 0);
    EXPECT_EQ(CompareLogItems(a, b, kMsgCol, true), 0) << "the message column does not sort";
    EXPECT_EQ(CompareLogItems(a, a, kTimeCol, true), 0);
    // A reply's lines are sorted in the current direction, empty messages left out.
    CLogLines lines;
    lines.Ascending = true;
    const CLogItem empty = Line("20260105093500", "");
    lines.Replace({&b, &empty, &a});
    EXPECT_EQ(Messages(lines), (std::vector<std::string>{"a", "b"}));
}

// A UTF-8 text is cut after its 255th character, whatever its characters' lengths; 255 or fewer
// stay whole.
TEST(OrderHistoryLines, LongMessagesAreCutAfterWholeCharacters)
{
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string e = "\xC3\xA9", han = "\xE4\xBB\xB7", clef = "\xF0\x9D\x84\x9E";
    const struct {
        std::string sent, kept;
    } cases[] = {
        {times(e, 300), times(e, 255)},
        {"x" + times(han, 300), "x" + times(han, 254)},
        {times(clef, 256), times(clef, 255)},
        {times(han, 255), times(han, 255)},
        {times("x", 254) + han + "yz", times("x", 254) + han},
    };
    for (const auto& c : cases) {
        CLogLines lines;
        lines.Add(Line("20260105093000", c.sent.c_str()));
        EXPECT_EQ(lines.At(0).LogMsg, c.kept) << c.sent.size() << " bytes sent";
    }
}

TEST(OrderHistoryLines, LongMessagesAreCutAndCopyJoinsColumnsWithTabsAndLinesWithCrLf)
{
    CLogLines lines;
    lines.Ascending = true;
    lines.Add(Line("20260105093000", std::string(300, 'x').c_str()));
    lines.Add(Line("20260105093105", "Order cancelled."));
    EXPECT_EQ(lines.At(0).LogMsg.size(), 255u);
    EXPECT_EQ(lines.Cell(1, kTimeCol), "01/05/26 09:31:05");
    EXPECT_EQ(lines.Cell(1, 2), "") << "the empty last column";
    EXPECT_EQ(lines.SelectionText({1}), "01/05/26 09:31:05\tOrder cancelled.\t");
    EXPECT_EQ(lines.SelectionText({0, 1}),
              "01/05/26 09:30:00\t" + std::string(255, 'x') + "\t\r\n01/05/26 09:31:05\tOrder cancelled.\t");
    EXPECT_EQ(lines.SelectionText({}), "");
    // With the origin columns: station, host and address before the empty last column.
    CLogItem o = Line("123456", "o");
    o.OriginPid = "DEMO";
    o.OriginHostName = "desk1";
    o.OriginIp = "10.0.0.1";
    lines.Clear();
    lines.OriginShown = true;
    lines.Add(o);
    EXPECT_EQ(lines.SelectionText({0}), " 12:34:56\to\tDEMO\tdesk1\t10.0.0.1\t");
}

TEST(OrderHistoryLines, LineColourRule)
{
    struct Case {
        int flags;
        char type, subType, side;
        LineColor expected;
    } cases[] = {
        {1, 'T', 'N', 'B', LineColor::Flagged}, {0, 'B', 'N', 'B', LineColor::TypeB},
        {0, 'T', 'N', 'B', LineColor::Buy},     {0, 'T', 'N', 'M', LineColor::Buy},
        {0, 'T', 'N', 'S', LineColor::Sell},    {0, 'T', 'N', 'P', LineColor::Sell},
        {0, 'T', 'N', 'T', LineColor::ShortSell}, {0, 'T', 'N', 'E', LineColor::ShortSell},
        {0, 'T', 'N', 'X', LineColor::Text},    {0, 'T', 'C', 'B', LineColor::Text},
        {0, 'R', 0, 'B', LineColor::Text},
    };
    for (const Case& c : cases) {
        CLogItem i;
        i.Flags = c.flags;
        i.Type = c.type;
        i.SubType = c.subType;
        i.Side = c.side;
        EXPECT_EQ(LineColorOf(i), c.expected) << c.type << c.subType << c.side << " flags " << c.flags;
    }
    EXPECT_EQ(ThemeColor(1, LineColor::Buy).b, 255);
    EXPECT_EQ(ThemeColor(0, LineColor::Buy).r, 88);
    EXPECT_EQ(ThemeBackground(7).r, 24) << "any theme but 1 is dark";
}

TEST(OrderHistoryMessages, RegistrationByInstrumentAndTheDayRequest)
{
    EXPECT_EQ(AccountTypes('B'), (std::vector<int>{25, 113})) << "baskets get no trade updates";
    EXPECT_EQ(AccountTypes('F'), (std::vector<int>{25, 130, 131}));
    EXPECT_EQ(AccountTypes('O'), (std::vector<int>{25, 144, 145}));
    EXPECT_EQ(AccountTypes('X'), (std::vector<int>{25, 146, 147}));
    EXPECT_EQ(AccountTypes('E'), (std::vector<int>{25, 19, 20}));
    EXPECT_EQ(AccountTypes(0), (std::vector<int>{25, 19, 20}));
    const CLogListRqstMsg r = BuildLogRequest({42, 0, 'E'}, "DEMO", "20260105", false);
    EXPECT_EQ(r.MsgType, 26);
    EXPECT_EQ(r.Instrument, 'E');
    EXPECT_EQ(r.Station, "DEMO");
    EXPECT_EQ(r.Date, "20260105");
    EXPECT_EQ(r.OrderRecordId, 42);
    EXPECT_FALSE(r.Origin);
    EXPECT_EQ(r.RqstType, 0);
    EXPECT_EQ(r.RecordCnt, 0);
}

TEST(OrderHistoryMessages, PushedLinesBelongByOrderOrBasketAndNeedALogText)
{
    COrderUpdateMsg order;
    order.RecordId = 42;
    order.LogRecordId = 9;
    order.UpdateTime = "20260105093000";
    order.LogMsg = "Order accepted";
    CTradeUpdateMsg trade;
    trade.MsgType = 20;
    trade.OrderRecordId = 42;
    trade.BasketRecordId = 5;
    trade.LogMsg = "Bought 100";
    CLogMsg log;
    log.OrderRecordId = 41;
    log.LogMsg = "other order";
    CBasketUpdateMsg basket;
    basket.RecordId = 5;
    basket.LogMsg = "Basket sent";
    basket.LogFlags = 1;

    const HistoryTarget forOrder{42, 0, 'E'}, forBasket{0, 5, 'E'}, none{0, 0, 'E'};
    auto line = LineOf(forOrder, order);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->OrderRecordId, 42);
    EXPECT_EQ(line->RecordId, 9) << "the order's log record id orders equal times";
    EXPECT_EQ(line->Time, "20260105093000");
    EXPECT_TRUE(LineOf(forOrder, trade));
    EXPECT_FALSE(LineOf(forOrder, log)) << "another order's line";
    EXPECT_FALSE(LineOf(forOrder, basket)) << "basket updates match on the basket only";
    EXPECT_TRUE(LineOf(forBasket, trade)) << "a basket window shows its orders' trades";
    auto b = LineOf(forBasket, basket);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Flags, 1);
    EXPECT_EQ(b->BasketRecordId, 5);
    EXPECT_FALSE(LineOf(forBasket, order)) << "the order update carries no basket id";
    for (CBaseMsg* m : std::initializer_list<CBaseMsg*>{&order, &trade, &log, &basket})
        EXPECT_FALSE(LineOf(none, *m)) << "a window without ids matches nothing";
    order.LogMsg.clear();
    EXPECT_FALSE(LineOf(forOrder, order)) << "an empty log text never becomes a line";
}

class OrderHistorySettings : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    std::string file = (dir.path() / "last.ini").string();
    void Put(const char* key, const char* value) { WritePrivateProfileString(kSection, key, value, file.c_str()); }
    std::string Get(const char* key) { return GetPrivateProfileString(kSection, key, "<none>", file.c_str()); }
};

TEST_F(OrderHistorySettings, BadWidthsTakeDefaultsAndLegacyBarsGiveWayToControlBars)
{
    Put("TimeWidth", "0");
    Put("MsgWidth", "-5");
    Put("ShowTitle", "0");
    Put("ShowStatus", "1");
    HistorySettings s;
    s.Load(file, false);
    EXPECT_EQ(s.timeWidth, 120);
    EXPECT_EQ(s.msgWidth, 400);
    EXPECT_FALSE(s.bars.title);
    EXPECT_TRUE(s.bars.status);
    EXPECT_EQ(s.sortKey, 1);
    s.windowPos = HistoryRect{10, 20, 510, 320};
    s.theme = 1;
    s.Save(file, false);
    EXPECT_EQ(Get("ControlBars"), "0,0,0,1");
    EXPECT_EQ(Get("ShowTitle"), "<none>");
    EXPECT_EQ(Get("ShowStatus"), "<none>");
    EXPECT_EQ(Get("WindowPos"), "10 20 510 320");
    HistorySettings back;
    back.Load(file, false);
    EXPECT_EQ(back.theme, 1);
    ASSERT_TRUE(back.windowPos);
    EXPECT_EQ(back.windowPos->right, 510);
    EXPECT_FALSE(back.bars.title);
}

TEST_F(OrderHistorySettings, OriginColumnsOnlyWhereTheStationMayHaveThem)
{
    Put("OrigCols", "1");
    HistorySettings s;
    s.Load(file, false);
    EXPECT_FALSE(s.originColumns) << "not allowed: OrigCols is not read";
    WritePrivateProfileString(kSection, "OrigCols", nullptr, file.c_str());
    s.Save(file, false);
    EXPECT_EQ(Get("OrigCols"), "<none>");
    EXPECT_EQ(Get("StationWidth"), "<none>");
    Put("OrigCols", "1");
    s.Load(file, true);
    EXPECT_TRUE(s.originColumns);
    s.stationWidth = 90;
    s.Save(file, true);
    EXPECT_EQ(Get("StationWidth"), "90");
    EXPECT_EQ(Get("OrigCols"), "1");
}

} // namespace
