// The desk window's own rules: its ControlBars value read and written, the keys it keeps from the
// hotkeys and the window-switching keys, and the lists its display dialog offers.
#include "FrontEnd/Zari/desk/model/DeskWindowRules.h"

#include <gtest/gtest.h>

using namespace tvl::desk;

TEST(DeskWindowBars, ReadFromTheSettingsText)
{
    struct Case {
        const char* text;
        // The reader changes an existing value in place, so each row gives the state before and
        // after. The rows with text start from a state that differs from the result, so a read
        // that did nothing would fail them.
        DeskControlBars was, expected;
    } cases[] = {
        {"1,1,0,1", {false, false}, {true, true}},
        {"0,1,0,1", {true, true}, {false, true}},
        {"", {false, true}, {false, true}},      // an empty value leaves the bars
        {"1", {true, true}, {true, false}},      // a missing value hides its bar
        {"x,1", {true, true}, {false, false}},   // reading stops at the first unreadable value
    };
    for (const Case& c : cases) {
        DeskControlBars b = c.was;
        ReadDeskControlBars(c.text, b);
        EXPECT_EQ(b, c.expected) << '"' << c.text << '"';
    }
    // Only the first two values follow the bars; the closing 0,1 is the same for both states.
    EXPECT_EQ(FormatDeskControlBars({false, true}), "0,1,0,1");
    EXPECT_EQ(FormatDeskControlBars({true, false}), "1,0,0,1");
}

TEST(DeskWindowKeys, TabEnterAndF2StayTheControlsAndControlArrowsSwitchWindows)
{
    for (DeskKey k : {DeskKey::Tab, DeskKey::Enter, DeskKey::F2})
        for (bool control : {false, true}) {
            // The third argument marks an auto-repeat, the fourth (left out here) that linking is
            // under way.
            const DeskKeyPlan p = PlanDeskKey(k, control, false);
            EXPECT_TRUE(p.PassOn);
            EXPECT_FALSE(p.TryHotkey) << "a hotkey on the key would take it from the grid";
            EXPECT_EQ(p.SwitchWindow, 0) << "Control+Tab does not switch windows in the desk";
        }
    EXPECT_EQ(PlanDeskKey(DeskKey::Left, true, false).SwitchWindow, -1);
    // A held arrow still switches: auto-repeat holds back hotkeys, not window switching.
    EXPECT_EQ(PlanDeskKey(DeskKey::Right, true, true).SwitchWindow, 1);
    EXPECT_EQ(PlanDeskKey(DeskKey::Right, false, false).SwitchWindow, 0);
    EXPECT_TRUE(PlanDeskKey(DeskKey::Other, false, false).TryHotkey);
    EXPECT_FALSE(PlanDeskKey(DeskKey::Other, false, true).TryHotkey) << "an auto-repeat fires no hotkey";
    EXPECT_TRUE(PlanDeskKey(DeskKey::Escape, false, false, true).EndLinking);
    // While linking, Escape is used up by ending it, so no hotkey is tried.
    EXPECT_FALSE(PlanDeskKey(DeskKey::Escape, false, false, true).TryHotkey);
    EXPECT_FALSE(PlanDeskKey(DeskKey::Escape, false, false, false).EndLinking);
}

TEST(DeskWindowLists, MarketModeLKeepsTheTimeInForceToDay)
{
    // Even the caller's own "Keep" entry is dropped for L.
    EXPECT_EQ(DeskTifChoices('L', "Keep"), (std::vector<std::string>{"DAY"}));
    const std::vector<std::string> all = DeskTifChoices(0, "Keep");
    // Stops the test here on a wrong size, since front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all.front(), "DAY");
    EXPECT_EQ(all.back(), "Keep");

    // Turns each text id into its digits, so the expected lists check which ids are asked for and
    // in what order.
    auto text = [](unsigned id) { return std::to_string(id); };
    const std::vector<std::string> plain = DeskPriceChoices(text, false);
    EXPECT_EQ(plain, (std::vector<std::string>{"4966", "2702", "2703", "2704", "2879", "3063", "2880"}));
    const std::vector<std::string> extra = DeskPriceChoices(text, true);
    // The flag adds two entries after the seven plain ones, at indexes 7 and 8, with 3065 ahead of
    // 3064.
    ASSERT_EQ(extra.size(), 9u);
    EXPECT_EQ(extra[7], "3065");
    EXPECT_EQ(extra[8], "3064");
}
