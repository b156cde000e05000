// Named locks exclude other holders in this and other processes, vanish with a killed holder, and
// map any name to one safe lock file.
#include "platform/core/NamedMutex.h"

#include "HelperProcess.h"
#include "tests/support/TempWorkDir.h"

#include <chrono>
#include <csignal>
#include <set>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

// Drives the lock through several NamedMutex objects built on one name, each counting as a holder
// of its own even inside one process. TryLock and Lock take it exclusively, HoldShared takes it
// together with others, and Unlock gives up either kind. The process id in the name keeps test
// programs running at the same time off each other's locks; only the name mapping test uses fixed
// names.
std::string UniqueName(const char* base) { return std::string(base) + " " + std::to_string(::getpid()); }

} // namespace

TEST(NamedMutex, ExcludesASecondHolderUntilReleased) {
    std::string name = UniqueName("Tarvelle Test Server");
    EXPECT_FALSE(tvl::NamedMutexExists(name));
    tvl::NamedMutex a(name), b(name);
    ASSERT_TRUE(a.TryLock());
    EXPECT_TRUE(a.IsHeld());
    EXPECT_TRUE(tvl::NamedMutexExists(name));
    std::string error;
    EXPECT_FALSE(b.TryLock(&error));
    EXPECT_FALSE(error.empty());
    a.Unlock();
    EXPECT_FALSE(tvl::NamedMutexExists(name));
    EXPECT_TRUE(b.TryLock());
}

TEST(NamedMutex, LockWaitsForTheHolder) {
    std::string name = UniqueName("wait");
    tvl::NamedMutex a(name);
    ASSERT_TRUE(a.TryLock());
    // The main thread already holds the lock before this thread starts, so b cannot get it early.
    // The 50 ms give Lock time to begin waiting.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        a.Unlock();
    });
    tvl::NamedMutex b(name);
    EXPECT_TRUE(b.Lock());
    releaser.join();
}

TEST(NamedMutex, AnotherProcessHoldsItUntilKilled) {
    tvltest::TempWorkDir dir;
    std::string name = UniqueName("Tarvelle DDE Server");
    std::string ready = (dir.path() / "ready").string();
    auto child = tvl::StartProcess(coretest::HelperPath(), {"hold", name, ready});
    ASSERT_TRUE(child.ok()) << child.error;
    // Waits at most about 10 seconds (2000 times 5 ms) for the file that tells the child is ready;
    // checking the lock earlier would race with its start.
    for (int i = 0; i < 2000 && !std::filesystem::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(std::filesystem::exists(ready));
    EXPECT_TRUE(tvl::NamedMutexExists(name));
    tvl::NamedMutex mine(name);
    EXPECT_FALSE(mine.TryLock());
    ::kill(child.pid, SIGKILL);
    // kill only sends the signal. Waiting for the child to end comes first, since its lock may
    // still be held until then.
    ASSERT_TRUE(tvl::WaitProcess(child.pid, 20000).has_value());
    EXPECT_FALSE(tvl::NamedMutexExists(name));
    EXPECT_TRUE(mine.TryLock());
}

TEST(NamedMutex, NamesMapToOnePlainFileEach) {
    // Names that a careless mapping would merge: "a b", "a_b" and "a%20b" differ only in the
    // separator, and the two long ones only after character 1000, so plain cutting would make them
    // equal. The length 8 carries the text past its null byte.
    const std::string names[] = {"../../etc/passwd", "a/b", "a b", "a_b", "a%20b", std::string(1000, 'x'),
                                 std::string(1000, 'x') + "y", std::string("nul\0byte", 8)};
    std::set<std::string> paths;
    std::string plain = tvl::NamedMutexPath("plain");
    std::string folder = plain.substr(0, plain.rfind('/'));
    for (const auto& n : names) {
        std::string p = tvl::NamedMutexPath(n);
        std::string file = p.substr(p.rfind('/') + 1);
        EXPECT_EQ(file.find('/'), std::string::npos);
        EXPECT_LT(file.size(), 255u) << n.size();
        EXPECT_EQ(p.substr(0, p.rfind('/')), folder) << p;
        paths.insert(p);
        tvl::NamedMutex m(n);
        EXPECT_TRUE(m.TryLock()) << p;
    }
    // The set drops duplicates, so the sizes match only if no two names share a path.
    EXPECT_EQ(paths.size(), std::size(names));
}

TEST(NamedMutex, SharedHoldersSeeWhetherTheyAreAlone) {
    std::string name = UniqueName("Tarvelle Shared");
    tvl::NamedMutex a(name), b(name), c(name);
    ASSERT_TRUE(a.HoldShared());
    EXPECT_TRUE(a.IsSoleHolder());
    EXPECT_TRUE(a.IsSoleHolder()); // the probe keeps the shared hold
    ASSERT_TRUE(b.HoldShared());
    EXPECT_FALSE(a.IsSoleHolder());
    EXPECT_FALSE(b.IsSoleHolder());
    EXPECT_TRUE(a.IsHeld());
    // A plain lock is refused while copies hold it shared.
    EXPECT_FALSE(c.TryLock());
    b.Unlock();
    EXPECT_TRUE(a.IsSoleHolder());
    EXPECT_FALSE(c.IsSoleHolder()); // not holding at all
}
