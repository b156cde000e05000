// The small helpers of the application object's texts: levels, time texts and server times, the
// fixed values, colours, order states and window kinds.
#include <gtest/gtest.h>

#include <ctime>

#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Clock.h"
#include "tests/FrontEnd/Zari/core/support/TextTestHost.h"
#include "utility/convert/CTime.h"

using texttest::TextHost;

// Levels run from 1 to 10, with empty texts on both sides of the range. The word in front of the
// number belongs to a band of levels: 7 and 10 both read "Aggressive".
TEST(TextHelpers, LevelsAndDefaultName) {
    TextHost t;
    t.strings[3047] = "Passive";
    t.strings[3049] = "Aggressive";
    EXPECT_EQ(t.LevelToText(3), "Passive (3)");
    EXPECT_EQ(t.LevelToText(10), "Aggressive (10)");
    EXPECT_EQ(t.LevelToText(0), "");
    EXPECT_EQ(t.LevelToText(11), "");
    EXPECT_EQ(t.TextToLevel("Aggressive (7)"), 7);
    // The word is compared with its case, so a valid number in the brackets is not enough.
    EXPECT_EQ(t.TextToLevel("aggressive (7)"), 0);
    EXPECT_EQ(t.TextToLevel(""), 0);
    EXPECT_EQ(CGlobalTexts::CodeToLevel('C'), 2);
    EXPECT_EQ(CGlobalTexts::CodeToLevel('D'), 1);
    EXPECT_EQ(CGlobalTexts::CodeToLevel('x'), 0);
    // Only the text of resource 3247 is swapped for that of 2983; a name of the user's own passes
    // unchanged.
    EXPECT_EQ(t.TranslateDefaultName("#3247"), "#2983");
    EXPECT_EQ(t.TranslateDefaultName("Mine"), "Mine");
}

// Brackets are stripped before comparing and put back afterwards, so "[Fast]" and "Fast" merge and
// the half-open "b]" becomes "[b]". Case is kept apart, and the capitals sort first.
TEST(TextHelpers, MultiListEntriesLoseTheirBracketsAndComeOnce) {
    EXPECT_EQ(CGlobalTexts::MultiListEntries({"[Fast]", "Fast", "Arca", "b]", "B"}),
              (std::vector<std::string>{"[Arca]", "[B]", "[Fast]", "[b]"}));
    EXPECT_TRUE(CGlobalTexts::MultiListEntries({}).empty());
}

// Only 6 or 14 characters are formatted, the longer form by its last six. Five digits are not
// padded to a time; they pass as they are.
TEST(TextHelpers, FormatTimeText) {
    EXPECT_EQ(CGlobalTexts::FormatTimeText("093015"), "09:30:15");
    EXPECT_EQ(CGlobalTexts::FormatTimeText("20261227093015"), "09:30:15");
    EXPECT_EQ(CGlobalTexts::FormatTimeText("93015"), "93015");
    EXPECT_EQ(CGlobalTexts::FormatTimeText(""), "");
}

TEST(TextHelpers, ToLocalTimeMovesByTheServerOffset) {
    tvl::FakeClock clock;
    // Times without a date are converted below, so the day is pinned to keep the result
    // independent of when the test runs. The scoped clock is declared after the fake one and
    // therefore goes first.
    clock.SetWall(static_cast<std::time_t>(FromLocalFields(2026, 6, 15, 12, 0, 0)));
    tvl::ScopedClock scoped(clock);
    TextHost t;
    EXPECT_EQ(t.ToLocalTime("20261227093015"), "20261227093015");
    t.offset = -3600;
    EXPECT_EQ(t.ToLocalTime("20261227093015"), "20261227083015");
    // The date moves along: 00:30:15 less 3600 seconds is 23:30:15 on the day before.
    EXPECT_EQ(t.ToLocalTime("20261227003015"), "20261226233015"); // across midnight
    EXPECT_EQ(t.ToLocalTime("093015"), "083015");
    // All zeros are passed through and not taken for midnight, which the offset would have turned
    // into 230000.
    EXPECT_EQ(t.ToLocalTime("000000"), "000000");
    EXPECT_EQ(t.ToLocalTime("00000000000000"), "00000000000000");
    EXPECT_EQ(t.ToLocalTime("0930"), "0930");
    EXPECT_EQ(t.ToLocalTime(""), "");
}

TEST(TextHelpers, FixedValues) {
    TextHost t;
    EXPECT_EQ(t.GetAppTitle(), "#3248");
    EXPECT_EQ(CGlobalTexts::GetVersionText(true), "10.12.0");
    EXPECT_EQ(CGlobalTexts::GetVersionText(false), "10.12");
    EXPECT_EQ(CGlobalTexts::GetSettingsSection(), "Zari");
    EXPECT_EQ(CGlobalTexts::GetDialogBitmapId(true, true), 682);
    EXPECT_EQ(CGlobalTexts::GetDialogBitmapId(false, true), 615);
    EXPECT_EQ(CGlobalTexts::GetDialogBitmapId(false, false), 681);
    // Either word is enough by its own bit. The last check uses the neighbouring bits, 0x20000000
    // and 0x10000000, and must fail.
    EXPECT_TRUE(CGlobalTexts::IsSungardStation(0x40000000u, 0));
    EXPECT_TRUE(CGlobalTexts::IsSungardStation(0, 0x8000000u));
    EXPECT_FALSE(CGlobalTexts::IsSungardStation(0x20000000u, 0x10000000u));
}

TEST(TextHelpers, DatesColoursAndTexts) {
    EXPECT_TRUE(CGlobalTexts::IsValidDateText("20261231"));
    EXPECT_FALSE(CGlobalTexts::IsValidDateText("20261301"));
    EXPECT_FALSE(CGlobalTexts::IsValidDateText("20261200"));
    EXPECT_FALSE(CGlobalTexts::IsValidDateText("2026123"));
    EXPECT_EQ(CGlobalTexts::CountNonPositive(0, 5, -3), 2);
    // The amount is shared among the three channels: 30 takes 10 from each, so 0x30 (48) becomes
    // 0x26 (38). A channel stops at 0, and an amount of 2 gives a share of 0 in whole numbers.
    EXPECT_EQ(CGlobalTexts::DarkenColor(0x303030, 30), 0x262626u);
    EXPECT_EQ(CGlobalTexts::DarkenColor(0x000005, 30), 0u);     // one channel gives all it has
    EXPECT_EQ(CGlobalTexts::DarkenColor(0x0A0A0A, 2), 0x0A0A0Au); // a share of 0 stops at once
    EXPECT_EQ(CGlobalTexts::DarkenColor(0x123456, 0), 0x123456u);
    std::string s = "A B";
    CGlobalTexts::SetCharInText(s, 'C', true);
    EXPECT_EQ(s, "A B C");
    // Adding a character twice leaves one entry, and removing one takes its separating space
    // along, so no blank stays at the front.
    CGlobalTexts::SetCharInText(s, 'C', true);
    EXPECT_EQ(s, "A B C");
    CGlobalTexts::SetCharInText(s, 'A', false);
    EXPECT_EQ(s, "B C");
    // Plain character order puts capitals first; unlike the multi-list entries, duplicates stay.
    std::vector<std::string> list{"b", "B", "a", "B"};
    CGlobalTexts::SortTextList(list);
    EXPECT_EQ(list, (std::vector<std::string>{"B", "B", "a", "b"}));
}

TEST(TextHelpers, OrderStatesWindowKindsAndTrades) {
    // The range goes one past 17, the last open state, so that 18 is shown to be closed, like 0 at
    // the lower end.
    for (int s = 0; s <= 18; ++s) {
        const bool open = s == 2 || s == 4 || s == 6 || s == 7 || s == 10 || s == 11 || (s >= 13 && s <= 17);
        EXPECT_EQ(CGlobalTexts::IsOpenOrderStatus(s), open) << s;
    }
    EXPECT_TRUE(CGlobalTexts::IsOrderEntryWindowType(141));
    EXPECT_FALSE(CGlobalTexts::IsOrderEntryWindowType(103));
    EXPECT_TRUE(CGlobalTexts::IsCountedTrade(70, 'O'));
    EXPECT_FALSE(CGlobalTexts::IsCountedTrade(70, 'E'));
    EXPECT_FALSE(CGlobalTexts::IsCountedTrade(0, 'O'));
    COrderUpdateItem item;
    item.Instrument = 'O';
    // 0x18 is 0x10 and 0x08 together, bits 4 and 3 counted from 0, so one value serves both
    // checks. Changing the instrument alone then turns off the option check, and a null item gives
    // false.
    item.OrderFlags2 = 0x18;
    EXPECT_TRUE(CGlobalTexts::HasOrderFlags2Bit4(&item));
    EXPECT_TRUE(CGlobalTexts::IsOptionOrderFlags2Bit3(&item));
    item.Instrument = 'E';
    EXPECT_FALSE(CGlobalTexts::IsOptionOrderFlags2Bit3(&item));
    EXPECT_FALSE(CGlobalTexts::HasOrderFlags2Bit4(nullptr));
}
