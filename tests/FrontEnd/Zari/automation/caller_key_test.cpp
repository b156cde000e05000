// The caller key: made once per user in a private file and read back the same, a key stored in the
// settings kept as it is, and a key file another user could read or a link refused.
#include "platform/automation/CallerKey.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace {

using tvl::automation::CallerKeyPath;
using tvl::automation::ReadCallerKey;

struct CallerKeyTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    std::string saved;
    bool had = false;
    void SetUp() override {
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) {
            had = true;
            saved = v;
        }
        setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    }
    void TearDown() override {
        if (had)
            setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::string Settings() const { return (dir.path() / "global.ini").string(); }
};

TEST_F(CallerKeyTest, MadeOnceInAPrivateFileAndReadBackTheSame) {
    std::string why;
    const std::string key = ReadCallerKey(Settings(), &why);
    ASSERT_EQ(key.size(), 32u) << why;
    EXPECT_EQ(key.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(stat(CallerKeyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadCallerKey(Settings()), key);
    // Another user's configuration folder makes another key.
    setenv("XDG_CONFIG_HOME", (dir.path() / "other").c_str(), 1);
    EXPECT_NE(ReadCallerKey(Settings()), key);
}

TEST_F(CallerKeyTest, AKeyStoredInTheSettingsIsKeptAndNoFileIsMade) {
    WritePrivateProfileString("Automation", "CallerKey", "7C4E29B1", Settings().c_str());
    EXPECT_EQ(ReadCallerKey(Settings()), "7C4E29B1");
    EXPECT_FALSE(std::filesystem::exists(CallerKeyPath()));
}

TEST_F(CallerKeyTest, AFileOthersMayReadOrALinkIsRefused) {
    const std::string path = CallerKeyPath();
    ASSERT_FALSE(ReadCallerKey(Settings()).empty());
    chmod(path.c_str(), 0644);
    std::string why;
    EXPECT_EQ(ReadCallerKey(Settings(), &why), "");
    EXPECT_NE(why.find("0600"), std::string::npos) << why;
    std::filesystem::remove(path);
    const auto planted = dir.write("planted", "ABCDEF");
    chmod(planted.c_str(), 0600);
    std::filesystem::create_symlink(planted, path);
    EXPECT_EQ(ReadCallerKey(Settings(), &why), "") << "a link planted at the name";
}

} // namespace
