// Windows-style names map below the working folder; user-supplied names never leave their folder.
#include "platform/core/Paths.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

// Checks the plain mapping, which turns backslashes into slashes, the absolute one, which puts the
// working folder in front of relative names, and the joining of a user's name to a folder.
TEST(Paths, MapsBackslashNamesBelowTheWorkingFolder) {
    EXPECT_EQ(tvl::MapPath(".\\$TvlGlobal.ini"), "./$TvlGlobal.ini");
    EXPECT_EQ(tvl::MapPath(".\\Layouts\\Morning.xyz"), "./Layouts/Morning.xyz");
    EXPECT_EQ(tvl::MapPath("$TvlDef.ini"), "$TvlDef.ini");

    tvltest::TempWorkDir dir;
    // Symbolic links in the temporary path are resolved first, so that root can equal a working
    // folder reported in resolved form.
    std::string root = std::filesystem::canonical(dir.path()).string();
    EXPECT_EQ(tvl::MapPathAbsolute(".\\$TvlGlobal.ini"), root + "/$TvlGlobal.ini");
    EXPECT_EQ(tvl::MapPathAbsolute(".\\Baskets\\a.txt"), root + "/Baskets/a.txt");
    EXPECT_EQ(tvl::MapPathAbsolute("plain.ini"), root + "/plain.ini");
    EXPECT_EQ(tvl::MapPathAbsolute("/etc/x.ini"), "/etc/x.ini");
}

TEST(Paths, JoinUserNameRefusesNamesThatLeaveTheFolder) {
    // The s suffix keeps the null byte inside the name; a plain literal would end at "x". The 256
    // characters are one more than the longest accepted name, tried at the end.
    const std::string refused[] = {"",      ".",        "..",          "../x",          "a/b",   "/etc/passwd",
                                   "a\\b",  "..\\up",   "x\0y"s,       std::string(256, 'a')};
    for (const auto& name : refused) {
        std::string out = "untouched";
        EXPECT_FALSE(tvl::JoinUserName("./Layouts", name, out)) << name;
        EXPECT_EQ(out, "untouched");
    }
    // Only the whole name ".." is refused, so "..x" passes, and shell characters are kept
    // unchanged.
    const std::pair<const char*, const char*> accepted[] = {
        {"Morning.xyz", "./Layouts/Morning.xyz"}, {"..x", "./Layouts/..x"}, {"a b;$(c)", "./Layouts/a b;$(c)"}};
    for (const auto& [name, expected] : accepted) {
        std::string out;
        EXPECT_TRUE(tvl::JoinUserName("./Layouts", name, out)) << name;
        EXPECT_EQ(out, expected);
    }
    std::string out;
    EXPECT_TRUE(tvl::JoinUserName("/data/", "f", out));
    EXPECT_EQ(out, "/data/f");
    EXPECT_TRUE(tvl::JoinUserName(std::string(), "f", out));
    EXPECT_EQ(out, "./f");
    EXPECT_TRUE(tvl::JoinUserName("./Layouts", std::string(255, 'a'), out));
}
