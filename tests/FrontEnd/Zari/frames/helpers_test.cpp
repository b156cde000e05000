// Number and text helpers, window identities and the report mappings.
#include "FrontEnd/Zari/frames/FrameKinds.h"
#include "FrontEnd/Zari/frames/NumberHelpers.h"
#include "FrontEnd/Zari/frames/ReportRules.h"
#include "FrontEnd/Zari/frames/WindowIds.h"

#include <gtest/gtest.h>
#include <set>

using namespace tvl::frames;

TEST(NumberHelpers, FormatDecimalCutsZerosAndGroupsWithTheStartupSeparators)
{
    // min is the number of decimals kept even when they are zero, max the most that are shown: 2.0
    // gives "2" with min 0 and "2.00" with min 2. The value -123456 checks that no separator lands
    // right after the minus sign.
    struct Case {
        double value;
        int min, max;
        bool thousands;
        const char *dec, *sep, *text;
    } cases[] = {
        {1.5, 0, 4, false, ".", ",", "1.5"},
        {2.0, 0, 4, false, ".", ",", "2"},
        {2.0, 2, 4, false, ".", ",", "2.00"},
        {-1234567.25, 2, 2, true, ".", ",", "-1,234,567.25"},
        {-123456, 0, 0, true, ".", ",", "-123,456"},
        {1234.5, 0, 2, true, ",", ".", "1.234,5"},
        {999, 0, 2, true, ".", ",", "999"},
        {0.1, 0, 3, false, ".", ",", "0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.min, c.max, c.thousands, c.dec, c.sep), c.text) << c.value;
}

TEST(NumberHelpers, WithTodaysDateKeepsTheTimePart)
{
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    // Months count from 0, so this is February. Noon with tm_isdst at -1 lets mktime settle
    // daylight saving without moving the date.
    tm.tm_mon = 1;
    tm.tm_mday = 3;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    const std::time_t now = std::mktime(&tm);
    std::string v = "20240101093015";
    WithTodaysDate(v, now);
    EXPECT_EQ(v, "20260203093015");
    // Shorter than a date, so nothing is cut off and today's date is put in front.
    std::string shortValue = "0930";
    WithTodaysDate(shortValue, now);
    EXPECT_EQ(shortValue, "202602030930");
}

TEST(NumberHelpers, Utf8ToTextReplacesInvalidSequences)
{
    EXPECT_EQ(Utf8ToText(nullptr), "");
    EXPECT_EQ(Utf8ToText(""), "");
    EXPECT_EQ(Utf8ToText("caf\xC3\xA9"), "caf\xC3\xA9");
    // The literal is split because "b" would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(Utf8ToText("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf8ToText("a\xE2\x82"), "a\xEF\xBF\xBD");      // cut short at the end
    EXPECT_EQ(Utf8ToText("\xC0\xAF"), "\xEF\xBF\xBD");        // overlong
    EXPECT_EQ(Utf8ToText("\xED\xA0\x80x"), "\xEF\xBF\xBDx"); // a surrogate
}

TEST(WindowIds, UniqueNonZeroAndFoundUntilReleased)
{
    CWindowIds ids;
    int a = 0, b = 0;
    const std::uint32_t ia = ids.Acquire(&a);
    const std::uint32_t ib = ids.Acquire(&b);
    EXPECT_NE(ia, 0u);
    EXPECT_NE(ia, ib);
    EXPECT_EQ(ids.Find(ia), &a);
    ids.Release(ia);
    EXPECT_EQ(ids.Find(ia), nullptr);
    EXPECT_EQ(ids.Find(ib), &b);
    // 0 is never handed out, so it can stand for no window.
    EXPECT_EQ(ids.Find(0), nullptr);
}

TEST(FrameKinds, IconsAndTimerBits)
{
    EXPECT_EQ(IconIdForKind(101), 376);
    EXPECT_EQ(IconIdForKind(130), 129);
    EXPECT_EQ(IconIdForKind(164), 562);
    // A kind without an icon gives 0.
    EXPECT_EQ(IconIdForKind(103), 0);
    // Asserted, because front() and back() below need a list that is not empty.
    ASSERT_EQ(TimerBits().size(), 9u);
    EXPECT_EQ(TimerBits().front().Bit, 0x2u);
    EXPECT_EQ(TimerBits().back().Seconds, 300);
}

TEST(ReportRules, IconsAndLightColoursAreMapped)
{
    EXPECT_EQ(MapReportIcon(160), 32515);
    EXPECT_EQ(MapReportIcon(170), 32516);
    // Icons and colours without a mapping pass through unchanged.
    EXPECT_EQ(MapReportIcon(171), 171);
    EXPECT_EQ(MapReportColour(Rgb(255, 255, 64)), Rgb(96, 96, 0));
    EXPECT_EQ(MapReportColour(Rgb(0, 128, 255)), Rgb(0, 114, 198));
    EXPECT_EQ(MapReportColour(Rgb(1, 2, 3)), Rgb(1, 2, 3));
    EXPECT_EQ(CellFrameFor(Rgb(255, 0, 0), 0, 0, 0).TopLeft, Rgb(255, 72, 72));
    // An unknown colour takes its frame from the three numbers passed in; the red above ignores
    // them.
    EXPECT_EQ(CellFrameFor(Rgb(9, 9, 9), 1, 2, 3).BottomRight, Rgb(1, 2, 3));
}
