// Files the programs make in their working folder are the user's alone: a settings file, a layout
// or a log made new is 0600 whatever the umask lets through; a file that exists keeps its mode.
#include "platform/core/AtomicFile.h"
#include "platform/core/Profile.h"
#include "platform/core/SafeOpen.h"

#include "tests/support/TempWorkDir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : ~0u;
}

class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskScope() { ::umask(old_); }

private:
    mode_t old_;
};

} // namespace

TEST(FileModes, NewFilesAreTheUsersAloneAndOldOnesKeepTheirMode) {
    tvltest::TempWorkDir dir;
    const UmaskScope mask(022);
    const std::string atomic = (dir.path() / "layout.ini").string();
    ASSERT_TRUE(tvl::WriteFileAtomically(atomic, "[A]\n", nullptr));
    EXPECT_EQ(ModeOf(atomic), 0600u);

    const std::string log = (dir.path() / "20270101.log").string();
    std::FILE* f = tvl::OpenForAppend(log, true);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(ModeOf(log), 0600u);

    // A value written through the profile functions: its file is made by the atomic write.
    const std::string values = (dir.path() / "values.ini").string();
    ASSERT_TRUE(WritePrivateProfileString("SpecialValues", "Pipe", "p-1", values.c_str()));
    EXPECT_EQ(ModeOf(values), 0600u);

    // A file the user opened up stays as the user left it, through a rewrite and an append.
    ASSERT_EQ(::chmod(atomic.c_str(), 0644), 0);
    ASSERT_TRUE(tvl::WriteFileAtomically(atomic, "[B]\n", nullptr));
    EXPECT_EQ(ModeOf(atomic), 0644u);
    ASSERT_EQ(::chmod(log.c_str(), 0640), 0);
    f = tvl::OpenForAppend(log);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(ModeOf(log), 0640u);
}

TEST(FileModes, AFileMadeAheadOfAnotherWriterIsTheUsersAloneAndAnOldOneIsLeftAsItIs) {
    tvltest::TempWorkDir dir;
    const UmaskScope mask(022);
    const std::string made = (dir.path() / "export.csv").string();
    ASSERT_TRUE(tvl::EnsureUserFile(made));
    EXPECT_EQ(ModeOf(made), 0600u);
    EXPECT_EQ(dir.read("export.csv"), "");

    const std::string old = (dir.path() / "old.csv").string();
    dir.write("old.csv", "kept");
    ASSERT_EQ(::chmod(old.c_str(), 0644), 0);
    ASSERT_TRUE(tvl::EnsureUserFile(old));
    EXPECT_EQ(ModeOf(old), 0644u);
    EXPECT_EQ(dir.read("old.csv"), "kept");

    std::string why;
    EXPECT_FALSE(tvl::EnsureUserFile((dir.path() / "no" / "such.csv").string(), &why));
    EXPECT_NE(why.find("such.csv"), std::string::npos) << why;
}
