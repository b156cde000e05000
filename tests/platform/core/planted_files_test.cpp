// Files a writer leaves or another user plants: temporary files of dead writers are swept when the
// file is next opened, and named locks live in a private per-user folder whose owner is checked.
#include "platform/core/AtomicFile.h"
#include "platform/core/NamedMutex.h"

#include "tests/support/TempWorkDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A process id that no process has: a child that has ended and been reaped.
pid_t DeadPid() {
    const pid_t p = fork();
    if (p == 0)
        _exit(0);
    int status = 0;
    waitpid(p, &status, 0);
    return p;
}

std::size_t TempFilesOf(const fs::path& folder, const std::string& name) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(name + ".tmp.", 0) == 0)
            ++n;
    return n;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old, had_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

} // namespace

TEST(PlantedFiles, DeadWritersTemporaryFilesAreSwept) {
    tvltest::TempWorkDir dir;
    const std::string path = (dir.path() / "a.ini").string();
    ASSERT_TRUE(tvl::WriteFileAtomically(path, "old", nullptr));
    const pid_t dead = DeadPid();
    for (int i = 0; i < 5; ++i)
        dir.write("a.ini.tmp." + std::to_string(dead) + "." + std::to_string(i), "torn");
    // A live writer's (this process's) and another file's temporaries stay.
    dir.write("a.ini.tmp." + std::to_string(getpid()) + ".999", "in flight");
    dir.write("b.ini.tmp." + std::to_string(dead) + ".0", "other file");
    dir.write("a.ini.tmp.notapid", "odd");
    std::string bytes;
    ASSERT_EQ(tvl::ReadWholeFile(path, bytes, nullptr), tvl::ReadResult::Ok);
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(TempFilesOf(dir.path(), "a.ini"), 2u);
    EXPECT_TRUE(fs::exists(dir.path() / ("a.ini.tmp." + std::to_string(getpid()) + ".999")));
    EXPECT_TRUE(fs::exists(dir.path() / ("b.ini.tmp." + std::to_string(dead) + ".0")));
    // Writing sweeps too.
    dir.write("a.ini.tmp." + std::to_string(dead) + ".7", "torn");
    ASSERT_TRUE(tvl::WriteFileAtomically(path, "new", nullptr));
    EXPECT_EQ(TempFilesOf(dir.path(), "a.ini"), 2u);
}

TEST(PlantedFiles, NamedLocksLiveInAPrivateFolder) {
    tvltest::TempWorkDir dir;
    const std::string name = "planted " + std::to_string(getpid());
    {
        // The runtime folder is used only when it is private to the user.
        const fs::path run = dir.path() / "run";
        fs::create_directory(run);
        chmod(run.c_str(), 0700);
        ScopedEnv env("XDG_RUNTIME_DIR", run.c_str());
        EXPECT_EQ(fs::path(tvl::NamedMutexPath(name)).parent_path(), run);
        chmod(run.c_str(), 0777);
        EXPECT_NE(fs::path(tvl::NamedMutexPath(name)).parent_path(), run);
    }
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv tmp("TMPDIR", dir.path().c_str());
    const fs::path mine = dir.path() / ("tvl-" + std::to_string(getuid()));
    {
        tvl::NamedMutex m(name);
        EXPECT_EQ(fs::path(m.Path()).parent_path(), mine);
        std::string error;
        ASSERT_TRUE(m.TryLock(&error)) << error;
        struct stat st {};
        ASSERT_EQ(lstat(mine.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // Another user's folder (or one open to all) at that place is refused, loudly.
    for (auto plant : {+[](const fs::path& p) { chmod(p.c_str(), 0777); },
                       +[](const fs::path& p) { chown(p.c_str(), 65534, 65534); }}) {
        chmod(mine.c_str(), 0700);
        chown(mine.c_str(), getuid(), getgid());
        plant(mine);
        struct stat st {};
        lstat(mine.c_str(), &st);
        if (st.st_uid == getuid() && (st.st_mode & 077) == 0)
            continue;  // could not plant (no right to give a file away)
        tvl::NamedMutex m(name);
        std::string error;
        EXPECT_FALSE(m.TryLock(&error));
        EXPECT_FALSE(m.Busy());
        EXPECT_NE(error.find(mine.string()), std::string::npos) << error;
    }
    chmod(mine.c_str(), 0700);
    chown(mine.c_str(), getuid(), getgid());
}

// A name planted at the file's place or at the names its temporaries would take: a symbolic link is
// neither followed nor its target's mode taken, and planted temporary names cost the write nothing.
TEST(PlantedFiles, ALinkAtTheFilesPlaceIsRefusedAndPlantedTemporaryNamesAreNotInTheWay) {
    tvltest::TempWorkDir dir;
    const std::string target = dir.write("elsewhere.txt", "someone else's").string();
    ::chmod(target.c_str(), 0666);
    const std::string link = (dir.path() / "l.ini").string();
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    std::string error;
    EXPECT_FALSE(tvl::WriteFileAtomically(link, "mine", nullptr, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(dir.read("elsewhere.txt"), "someone else's");

    // The names a writer of this process would have taken next, planted before it writes.
    const std::string path = (dir.path() / "p.ini").string();
    for (int i = 0; i < 200; ++i)
        dir.write("p.ini.tmp." + std::to_string(getpid()) + "." + std::to_string(i), "planted");
    for (int i = 0; i < 3; ++i) {
        error.clear();
        EXPECT_TRUE(tvl::WriteFileAtomically(path, "round " + std::to_string(i), nullptr, &error)) << error;
    }
    EXPECT_EQ(dir.read("p.ini"), "round 2");
}
