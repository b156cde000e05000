// Writes held by a batch: seen by this process at once, written once per file when the batch ends,
// and a writer killed at any moment leaves the file as before or after a whole batch.
#include "platform/core/Profile.h"
#include "platform/core/ProfileBatch.h"

#include "tests/support/TempWorkDir.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kKeys = 300;

std::string Key(int i) { return "Key" + std::to_string(i); }

} // namespace

TEST(ProfileBatch, HeldWritesAreReadAtOnceAndEachFileIsWrittenOnce)
{
    tvltest::TempWorkDir dir;
    dir.write("a.ini", "; kept\n[S]\nOld=1\n");
    const std::uint64_t before = tvl::ProfileFileWriteCount();
    {
        tvl::ProfileBatch batch;
        for (int i = 0; i < kKeys; ++i)
            ASSERT_TRUE(WritePrivateProfileString("S", Key(i).c_str(), std::to_string(i).c_str(), "a.ini"));
        ASSERT_TRUE(WritePrivateProfileString("S", "Old", nullptr, "a.ini"));
        {
            tvl::ProfileBatch inner; // a save inside a save: written with the outer one
            ASSERT_TRUE(WritePrivateProfileString("T", "X", "y", ".\\b.ini"));
        }
        // This process reads what the batch holds; the disk still has the old files.
        EXPECT_EQ(GetPrivateProfileString("S", Key(7).c_str(), "", "a.ini"), "7");
        EXPECT_EQ(GetPrivateProfileInt("S", "Old", -1, "a.ini"), -1);
        EXPECT_EQ(GetPrivateProfileString("T", "X", "", "b.ini"), "y");
        EXPECT_EQ(dir.read("a.ini"), "; kept\n[S]\nOld=1\n");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.ini"));
        EXPECT_EQ(tvl::ProfileFileWriteCount(), before);
    }
    EXPECT_EQ(tvl::ProfileFileWriteCount(), before + 2);
    std::string expected = "; kept\n[S]\n";
    for (int i = 0; i < kKeys; ++i)
        expected += Key(i) + "=" + std::to_string(i) + "\n";
    EXPECT_EQ(dir.read("a.ini"), expected);
    EXPECT_EQ(dir.read("b.ini"), "[T]\nX=y\n");
    // Outside a batch every write is on disk when it returns.
    ASSERT_TRUE(WritePrivateProfileString("S", "Now", "1", "a.ini"));
    EXPECT_EQ(tvl::ProfileFileWriteCount(), before + 3);
    EXPECT_NE(dir.read("a.ini").find("Now=1"), std::string::npos);
}

TEST(ProfileBatch, CommitAndTheFlushCallWriteWhatIsHeldBeforeTheBatchEnds)
{
    tvltest::TempWorkDir dir;
    tvl::ProfileBatch batch;
    ASSERT_TRUE(WritePrivateProfileString("S", "A", "1", "c.ini"));
    ASSERT_TRUE(WritePrivateProfileString("S", "B", "2", "c.ini"));
    // Another program is about to read the file (a copy, a notice to a satellite).
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(dir.read("c.ini"), "[S]\nA=1\nB=2\n");
    ASSERT_TRUE(WritePrivateProfileString("S", "C", "3", "c.ini"));
    // The Windows flush call writes the held values, then forgets the copy.
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, "c.ini"));
    EXPECT_EQ(dir.read("c.ini"), "[S]\nA=1\nB=2\nC=3\n");
    EXPECT_EQ(GetPrivateProfileString("S", "C", "", "c.ini"), "3");
}

// A satellite saving its own section while Zari's save is held: both are in the file.
TEST(ProfileBatch, WhatAnotherProgramWroteMeanwhileIsKept)
{
    tvltest::TempWorkDir dir;
    dir.write("e.ini", "[Zari]\nA=old\nGone=1\n[Chart-1]\nSize=1\n");
    {
        tvl::ProfileBatch batch;
        ASSERT_TRUE(WritePrivateProfileString("Zari", "A", "new", "e.ini"));
        ASSERT_TRUE(WritePrivateProfileString("Zari", "Gone", nullptr, "e.ini"));
        ASSERT_TRUE(WritePrivateProfileString("LevelOne-1", "Symbol", "MSFT", "e.ini"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a new modification time
        dir.write("e.ini", "[Zari]\nA=old\nGone=1\n[Chart-1]\nSize=2\n");
    }
    EXPECT_EQ(dir.read("e.ini"), "[Zari]\nA=new\n[Chart-1]\nSize=2\n[LevelOne-1]\nSymbol=MSFT\n");
}

TEST(ProfileBatch, AFileThatCannotBeWrittenReadsAsOnDiskAgain)
{
    tvltest::TempWorkDir dir;
    dir.write("d.ini", "[S]\nA=old\n");
    tvl::ProfileBatch batch;
    ASSERT_TRUE(WritePrivateProfileString("S", "A", "new", "d.ini"));
    // Beyond what a reader takes: the file is never written that large.
    const std::string huge(17u * 1024 * 1024, 'x');
    ASSERT_TRUE(WritePrivateProfileString("S", "Huge", huge.c_str(), "d.ini"));
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(dir.read("d.ini"), "[S]\nA=old\n");
    EXPECT_EQ(GetPrivateProfileString("S", "A", "", "d.ini"), "old");
    EXPECT_EQ(GetPrivateProfileString("S", "Huge", "none", "d.ini"), "none");
}

// The file was replaced meanwhile by one the batch cannot merge its writes into (UTF-16, or beyond
// what a reader takes): the commit fails and the new file stays, rather than the batch's old copy.
TEST(ProfileBatch, AFileReplacedByOneThatCannotBeMergedIsKeptAndTheCommitFails)
{
    const char utf16Bytes[] = "\xFF\xFE[\0S\0]\0\n\0A\0=\0o\0t\0h\0e\0r\0\n\0";
    const std::string utf16(utf16Bytes, sizeof utf16Bytes - 1);
    const std::string huge = "[S]\nA=" + std::string(17u * 1024 * 1024, 'x') + "\n";
    for (const std::string* replaced : {&utf16, &huge}) {
        tvltest::TempWorkDir dir;
        dir.write("m.ini", "[S]\nA=old\n");
        tvl::ProfileBatch batch;
        ASSERT_EQ(GetPrivateProfileString("S", "A", "", "m.ini"), "old");
        ASSERT_TRUE(WritePrivateProfileString("S", "B", "mine", "m.ini"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a new modification time
        dir.write("m.ini", *replaced);
        EXPECT_FALSE(batch.Commit()) << replaced->size();
        EXPECT_EQ(dir.read("m.ini"), *replaced) << replaced->size();
    }
}

// A child saving batches of many keys, each batch with its own round number in every key, is killed
// at random moments: the file holds one round in every key (or the starting file), never a mix.
TEST(ProfileBatch, AWriterKilledMidSaveLeavesTheOldOrTheNewFile)
{
    tvltest::TempWorkDir dir;
    std::string start = "[S]\n";
    for (int i = 0; i < kKeys; ++i)
        start += Key(i) + "=init\n";
    dir.write("kill.ini", start);
    std::mt19937 rng(4242);
    int mixedOrTorn = 0, rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (unsigned n = 0;; ++n) {
                tvl::ProfileBatch batch;
                const std::string v = std::to_string(round) + "-" + std::to_string(n);
                for (int i = 0; i < kKeys; ++i)
                    WritePrivateProfileString("S", Key(i).c_str(), v.c_str(), "kill.ini");
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + rng() % 40000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));
        WritePrivateProfileString(nullptr, nullptr, nullptr, "kill.ini"); // read the disk again
        const std::string first = GetPrivateProfileString("S", Key(0).c_str(), "", "kill.ini");
        bool whole = !first.empty();
        for (int i = 1; i < kKeys && whole; ++i)
            whole = GetPrivateProfileString("S", Key(i).c_str(), "", "kill.ini") == first;
        mixedOrTorn += whole ? 0 : 1;
        EXPECT_TRUE(whole) << "round " << round << ": key 0 holds " << first;
    }
    EXPECT_EQ(mixedOrTorn, 0) << "of " << rounds << " kills";
}
