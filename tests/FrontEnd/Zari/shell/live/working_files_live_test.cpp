// The files Zari makes in its working folder from its own start-up against the test server program
// (the day log, the settings and values files, the instance lock) are the user's alone.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace {
using WorkingFiles = tvltest::LiveZariTest;
} // namespace

TEST_F(WorkingFiles, TheFilesItMakesAreTheUsersAlone)
{
    // The settings a session writes as it goes, the main window's place among them.
    frame->SaveMainWindowSettings();
    frame->SaveWindowPos();
    std::string open, seen;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (!e.is_regular_file())
            continue;
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        const std::string name = std::filesystem::relative(e.path(), dir.path()).string();
        seen += " " + name;
        if ((st.st_mode & 077) != 0)
            open += " " + name;
    }
    for (const char* made : {"$TvlValues.ini", "$TvlInstance.lock", "$TvlLast.ini"})
        EXPECT_NE(seen.find(made), std::string::npos) << made << " not made; seen:" << seen;
    EXPECT_EQ(open, "") << "readable by others:" << open;
}
