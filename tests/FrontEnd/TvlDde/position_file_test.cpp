// The position file a reply names is read and removed only when it is one Zari made: its mkstemp
// pattern, in the working folder, a plain file of this user; never another name a peer sends.
#include "FrontEnd/TvlDde/PositionFile.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using tvl::dde::PositionFileOf;

TEST(PositionFile, OnlyZarisTemporaryFilesAreTaken)
{
    tvltest::TempWorkDir dir;
    dir.write("posA1b2C3", "x");
    dir.write("$TvlGlobal.ini", "[S]\n");
    dir.write("posAAAAAAA", "x");
    dir.write("sub/posB1b2C3", "x");
    std::filesystem::create_symlink(dir.path() / "$TvlGlobal.ini", dir.path() / "posLINKED");
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        std::string name;
        bool taken;
    } cases[] = {
        {"posA1b2C3", true},
        {here + "/posA1b2C3", true},  // the absolute path Zari sends
        {"$TvlGlobal.ini", false},    // a plain name of the working folder, not a position file
        {"posAAAAAAA", false},        // seven characters, not mkstemp's six
        {"sub/posB1b2C3", false},     // another folder
        {"/tmp/posA1b2C3", false},
        {"posLINKED", false},         // a symbolic link to a settings file
        {"posZZZZZZ", false},         // no such file
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!PositionFileOf(c.name).empty(), c.taken) << c.name;
}
