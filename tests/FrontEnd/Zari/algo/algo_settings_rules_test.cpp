// The settings dialog's rules: the time-in-force list by order mode and enabled labels, the
// column ticks turned into widths, and the quantity text it accepts.
#include "FrontEnd/Zari/algo/window/AlgoSettingsRules.h"

#include <gtest/gtest.h>

namespace {

// Checks the settings dialog's rules as plain functions, without a window. The time-in-force cases
// vary the order mode and the label filter, the column case changes widths in place from the
// ticks, and the quantity case parses text.
TEST(AlgoSettingsRules, TifListFollowsOrderModeAndTheEnabledLabels)
{
    auto noOpg = [](const std::string& t) { return t != "OPG"; };
    // Mode L leaves DAY alone, whatever else the filter would let through.
    EXPECT_EQ(AlgoSettingsTifs('L', noOpg, "CLO"), std::vector<std::string>{"DAY"});
    EXPECT_EQ(AlgoSettingsTifs(0, noOpg, "CLO"), (std::vector<std::string>{"DAY", "IOC", "CLO"}));
    // A null filter lets every label through.
    EXPECT_EQ(AlgoSettingsTifs(0, nullptr, "CLO"), (std::vector<std::string>{"DAY", "OPG", "IOC", "CLO"}));
    // The at-close label passed in is filtered like the fixed ones.
    EXPECT_EQ(AlgoSettingsTifs(0, [](const std::string& t) { return t == "DAY"; }, "CLO"),
              std::vector<std::string>{"DAY"});
}

TEST(AlgoSettingsRules, TicksShowHiddenColumnsAt70KeepWidthsAndHideTheRest)
{
    // A width of 0 means hidden, so columns 2 and 3 start hidden and only the ticked one returns.
    std::array<int, CAlgoWindowSettings::kColumns> widths{};
    widths[0] = 55;
    widths[1] = 40;
    widths[26] = 33;
    std::array<bool, CAlgoWindowSettings::kStored> ticks{};
    ticks[0] = true;   // shown, keeps 55
    ticks[2] = true;   // hidden, comes back 70
    AlgoApplyColumnTicks(widths, ticks);
    EXPECT_EQ(widths[0], 55);
    EXPECT_EQ(widths[1], 0);
    EXPECT_EQ(widths[2], 70);
    EXPECT_EQ(widths[3], 0);
    EXPECT_EQ(widths[26], 33) << "the column beyond the dialog's list is not the dialog's to change";
}

TEST(AlgoSettingsRules, QuantityMustBeAWholeNumber)
{
    const struct {
        const char* text;
        std::optional<int> qty;
    } cases[] = {{"250", 250}, {" 0 ", 0}, {"", std::nullopt}, {"12a", std::nullopt},
                 {"-5", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt}};
    // Blanks around the number are accepted; 99999999999 does not fit a 32-bit int and gives no
    // value rather than a wrapped one.
    for (const auto& c : cases)
        EXPECT_EQ(AlgoSettingsQty(c.text), c.qty) << c.text;
}

} // namespace
