// The number formats a trader chose in [General] reach the texts of the windows from Zari's own
// start-up: volumes in full or in thousands, negative numbers in parentheses, the default decimals.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"

#include <gtest/gtest.h>

namespace {

struct NumberFormatsLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        for (const auto& [key, value] : {std::pair{"VolThousands", "0"}, std::pair{"Parentheses", "1"},
                                         std::pair{"Precision", "3"}})
            ASSERT_TRUE(WritePrivateProfileString("General", key, value, ".\\$TvlLast.ini"));
        LiveZariTest::SetUp();
    }
};

TEST_F(NumberFormatsLive, TheTradersChoicesShapeVolumesAndNumbers)
{
    global.m_strThousandSep = ","; // a locale that groups with commas, whatever the test machine's
    EXPECT_EQ(global.FormatVolume(1234567), "1,234,567");
    EXPECT_EQ(global.FormatNumberDefault(-1.5), "(1.500)");
    EXPECT_EQ(global.FormatFixed(-2.25, 2), "(2.25)");

    // Changed again (the settings sheet's OK takes the same copies): volumes go back to thousands.
    global.GlobalSettings()->VolThousands = true;
    global.GlobalSettings()->VolThreshold = 1000000;
    global.TakeSettingsCopies();
    EXPECT_EQ(global.FormatVolume(1234567), "1,234" + LoadResString(3046));
    EXPECT_EQ(global.FormatVolume(999999), "999,999");
}

} // namespace
