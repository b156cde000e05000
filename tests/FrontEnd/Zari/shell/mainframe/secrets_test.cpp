// The command password kept as a salted digest: the right entry matches, wrong and malformed ones
// do not, two digests of one text differ, and the settings keep only the digest.
#include "FrontEnd/Zari/shell/mainframe/MainViewRules.h"
#include "FrontEnd/Zari/shell/mainframe/SecretDigest.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::shell;

TEST(SecretDigest, MatchesOnlyTheRightEntry)
{
    const std::string d = MakeSecretDigest("convert");
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.find("convert"), std::string::npos);
    EXPECT_NE(d, MakeSecretDigest("convert")); // a fresh salt each time
    EXPECT_TRUE(CheckSecretDigest(d, "convert"));
    for (const char* wrong : {"", "Convert", "convert ", "conver"})
        EXPECT_FALSE(CheckSecretDigest(d, wrong)) << wrong;
    for (const char* bad : {"", "convert", "pbkdf2-sha256$$$", "pbkdf2-sha256$0$00$00", "md5$1$00$00",
                            "pbkdf2-sha256$1$zz$00"})
        EXPECT_FALSE(CheckSecretDigest(bad, "convert")) << bad;
}

TEST(SecretDigest, SettingKeepsTheDigestNotTheText)
{
    tvltest::TempWorkDir dir;
    const std::string first = StoredSecretDigest(".\\$TvlGlobal.ini", "Key", "convert");
    EXPECT_EQ(dir.read("$TvlGlobal.ini").find("=convert"), std::string::npos);
    EXPECT_EQ(StoredSecretDigest(".\\$TvlGlobal.ini", "Key", "other"), first); // kept, not remade
    EXPECT_TRUE(CheckSecretDigest(first, "convert"));
    // A station that changed the setting uses its own password.
    WritePrivateProfileString("General", "Key", MakeSecretDigest("mine").c_str(), ".\\$TvlGlobal.ini");
    EXPECT_TRUE(CheckSecretDigest(StoredSecretDigest(".\\$TvlGlobal.ini", "Key", "convert"), "mine"));
}

TEST(MainView, BackgroundPicture)
{
    EXPECT_EQ(MainBackgroundPicture(true, true), 682);
    EXPECT_EQ(MainBackgroundPicture(false, true), 615);
    EXPECT_EQ(MainBackgroundPicture(false, false), 681);
    EXPECT_TRUE(HasMarketDataEntitlement(0x40000000u, 0));
    EXPECT_TRUE(HasMarketDataEntitlement(0, 0x8u));
    EXPECT_FALSE(HasMarketDataEntitlement(0x3FFFFFFFu, 0x2u));
}
