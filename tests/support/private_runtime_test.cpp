// Each test program has a runtime folder of its own, so a lock that another program holds in the
// shared folder (a spreadsheet link started by another test program) is not taken for its own.
#include "platform/core/NamedMutex.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(PrivateRuntime, TheProgramsLocksAreItsOwn) {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(run, nullptr) << "the test program was given no runtime folder";
    struct stat st{};
    ASSERT_EQ(::lstat(run, &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u) << "the runtime folder is open to others";
    const std::string name = "private runtime " + std::to_string(::getpid());
    EXPECT_EQ(fs::path(tvl::NamedMutexPath(name)).parent_path(), fs::path(run));

    // A program started without the folder keeps its locks in the shared one.
    const std::string own = run;
    ::unsetenv("XDG_RUNTIME_DIR");
    tvl::NamedMutex elsewhere(name);
    const bool locked = elsewhere.TryLock();
    const bool seenThere = tvl::NamedMutexExists(name);
    ::setenv("XDG_RUNTIME_DIR", own.c_str(), 1);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(seenThere);
    EXPECT_FALSE(tvl::NamedMutexExists(name)) << "a lock of the shared folder is seen from the program's own";
}
