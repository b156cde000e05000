// The per-user secret store: values survive a round trip, a changed value or another user's key is
// refused, and the key file is private to the user.
#include "FrontEnd/Zari/settings/SecretStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>
#include <fstream>

#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

using namespace tvl::settings;

namespace {

TEST(SecretStore, RoundTripsWithoutLeavingTheClearValue)
{
    tvltest::SettingsDir home;
    for (const std::string& clear : {std::string("s3cret pw"), std::string(), std::string(300, 'x')}) {
        std::string stored, back;
        ASSERT_TRUE(ProtectSecret(clear, stored));
        EXPECT_TRUE(IsProtectedSecret(stored));
        if (!clear.empty())
            EXPECT_EQ(stored.find(clear), std::string::npos);
        ASSERT_TRUE(UnprotectSecret(stored, back));
        EXPECT_EQ(back, clear);
    }
    // A fresh nonce each time: equal values do not give equal texts.
    std::string a, b;
    ASSERT_TRUE(ProtectSecret("same", a));
    ASSERT_TRUE(ProtectSecret("same", b));
    EXPECT_NE(a, b);
}

TEST(SecretStore, KeyFileIsPrivateToTheUser)
{
    tvltest::SettingsDir home;
    std::string stored;
    ASSERT_TRUE(ProtectSecret("pw", stored));
    const std::string path = SecretKeyPath();
    EXPECT_EQ(path, (home.dir.path() / "config" / "tarvelle" / "key").string());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    ASSERT_EQ(stat((home.dir.path() / "config" / "tarvelle").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A key that others may read is not used.
    chmod(path.c_str(), 0644);
    std::string clear = "left over", error;
    EXPECT_FALSE(UnprotectSecret(stored, clear, &error));
    EXPECT_TRUE(clear.empty());
    EXPECT_NE(error.find("0600"), std::string::npos);
    EXPECT_FALSE(ProtectSecret("pw", stored));
}

TEST(SecretStore, RefusesChangedCutAndForeignValues)
{
    tvltest::SettingsDir home;
    std::string stored, clear;
    ASSERT_TRUE(ProtectSecret("password", stored));

    std::string tampered = stored;
    char& c = tampered[tampered.size() - 20];
    c = c == '0' ? '1' : '0';
    EXPECT_FALSE(UnprotectSecret(tampered, clear));
    EXPECT_FALSE(UnprotectSecret(stored.substr(0, stored.size() - 2), clear));
    EXPECT_FALSE(UnprotectSecret("tvs1:zz", clear));
    EXPECT_FALSE(UnprotectSecret("password", clear)); // plain text is not the protected form

    // Another user's key (a new key file) cannot open it.
    std::filesystem::remove(SecretKeyPath());
    EXPECT_FALSE(UnprotectSecret(stored, clear));
    EXPECT_TRUE(clear.empty());
}

// What others could plant at the key's place: each is refused, and a FIFO does not hang the program.
TEST(SecretStore, RefusesPlantedKeysAndOpenFolders)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& key, const std::string& folder)> plant;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const std::string& key, const std::string&) { mkfifo(key.c_str(), 0600); }},
        {"a symlink", [](const std::string& key, const std::string& folder) {
             std::ofstream(folder + "/elsewhere") << std::string(32, 'k');
             chmod((folder + "/elsewhere").c_str(), 0600);
             symlink((folder + "/elsewhere").c_str(), key.c_str());
         }},
        {"a folder open to all", [](const std::string& key, const std::string& folder) {
             std::ofstream(key) << std::string(32, 'k');
             chmod(key.c_str(), 0600);
             chmod(folder.c_str(), 0777);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tvltest::SettingsDir home;
        const std::string key = SecretKeyPath();
        const std::string folder = key.substr(0, key.rfind('/'));
        std::filesystem::create_directories(folder);
        chmod(folder.c_str(), 0700);
        c.plant(key, folder);
        // In a child with an alarm: a hang shows as a signal, not as a test that never ends.
        const pid_t child = fork();
        if (child == 0) {
            alarm(5);
            std::string stored;
            _exit(ProtectSecret("pw", stored) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the store hung";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the store accepted it";
    }
}

// Without HOME and with a relative XDG_CONFIG_HOME there is no private place: the store refuses
// rather than falling back to a folder every user shares.
TEST(SecretStore, NoHomeMeansNoKey)
{
    tvltest::SettingsDir home;
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    unsetenv("HOME");
    std::string stored, error;
    const bool ok = ProtectSecret("pw", stored, &error);
    const std::string path = SecretKeyPath();
    if (!oldHome.empty())
        setenv("HOME", oldHome.c_str(), 1);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(path.empty()) << path;
    EXPECT_FALSE(error.empty());
}

} // namespace
