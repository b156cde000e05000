// Texts read through the shell's translation: a display text longer than the room of the stored
// value is cut to it, never inside a character.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {
class LongerHost : public tvltest::FakeSettingsHost {
public:
    std::string ToDisplayText(const std::string& stored) const override
    {
        return stored == "Close" ? "Fecharão" : stored;
    }
};
} // namespace

TEST(ProfileText, DisplayTextIsCutToTheRoomOfTheStoredText)
{
    tvltest::SettingsDir home;
    LongerHost host;
    home.dir.write("$TvlLast.ini", "[S]\nK=Close\n");
    EXPECT_EQ(tvl::settings::ReadText(host, "S", "K", "", ".\\$TvlLast.ini"), "Fecharão");
    EXPECT_EQ(tvl::settings::ReadText(host, "S", "K", "", ".\\$TvlLast.ini", 7), "Fechar");
    EXPECT_EQ(tvl::settings::ReadText(host, "S", "K", "", ".\\$TvlLast.ini", 8), "Fecharã");
}
