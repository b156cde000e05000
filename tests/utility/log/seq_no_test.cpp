// CSeqNo: the file text across increments and restarts, negative values, and the read errors that
// must leave the stored value alone.
#include "utility/log/SeqNo.h"

#include "tests/support/TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SeqNo, MissingFileTakesTheDefaultAndCreatesIt)
{
    tvltest::TempWorkDir dir;
    // Under mask 022 a file may still be readable by group and others. The missing bits checked
    // below must therefore come from Init, not from the settings of the machine.
    const mode_t mask = ::umask(022);
    CSeqNo seq;
    ASSERT_TRUE(seq.Init(".\\seq.txt", 100));
    ::umask(mask);
    EXPECT_EQ(100, static_cast<int>(seq));
    // The value is stored as ten characters, padded with zeros.
    EXPECT_EQ("0000000100", dir.read("seq.txt"));
    EXPECT_EQ((std::filesystem::status(dir.path() / "seq.txt").permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)), std::filesystem::perms::none) << "the counter is readable by others";
    EXPECT_EQ("", seq.GetErrorString());
}

TEST(SeqNo, StoredValueIsReadAndRewrittenUnchanged)
{
    tvltest::TempWorkDir dir;
    dir.write("seq.txt", "0000000042");
    CSeqNo seq;
    ASSERT_TRUE(seq.Init("seq.txt", 7));
    // The stored 42 wins over the default 7, which counts only when there is no file.
    EXPECT_EQ(42, static_cast<int>(seq));
    EXPECT_EQ("0000000042", dir.read("seq.txt"));
}

TEST(SeqNo, OperatorsReturnTheirValuesAndReachTheFile)
{
    tvltest::TempWorkDir dir;
    CSeqNo seq;
    ASSERT_TRUE(seq.Init("seq.txt", 41));
    // The expression gives the old value, 41, while the file already holds 42: each change is
    // written at once.
    EXPECT_EQ(41, seq++);
    EXPECT_EQ("0000000042", dir.read("seq.txt"));
    EXPECT_EQ(41, --seq);
    EXPECT_EQ("0000000041", dir.read("seq.txt"));
    EXPECT_EQ(42, ++seq);
    EXPECT_EQ(42, seq--);
    EXPECT_EQ("0000000041", dir.read("seq.txt"));
    EXPECT_EQ(51, seq += 10);
    EXPECT_EQ(46, seq -= 5);
    EXPECT_EQ("0000000046", dir.read("seq.txt"));
    EXPECT_EQ(-5, seq = -5);
    // The sign takes one of the ten places, leaving nine digits.
    EXPECT_EQ("-000000005", dir.read("seq.txt"));
    EXPECT_TRUE(seq < 0 && seq >= -5 && seq == -5 && seq != 5 && seq <= -5 && seq > -6);
}

TEST(SeqNo, ValueSurvivesARestart)
{
    tvltest::TempWorkDir dir;
    {
        // The inner scope destroys this object, so the next one can learn the 12 only from the
        // file.
        CSeqNo seq;
        ASSERT_TRUE(seq.Init("seq.txt", 0));
        for (int i = 0; i < 12; ++i)
            ++seq;
    }
    CSeqNo again;
    ASSERT_TRUE(again.Init("seq.txt", 0));
    EXPECT_EQ(12, static_cast<int>(again));
    again = -42;
    CSeqNo third;
    ASSERT_TRUE(third.Init("seq.txt", 0));
    EXPECT_EQ(-42, static_cast<int>(third));
}

TEST(SeqNo, InitShortensALongerOldText)
{
    tvltest::TempWorkDir dir;
    // Twelve characters, against the ten that Init writes. Overwriting without shortening would
    // leave the last two in place and give 00000000422, a different number.
    dir.write("seq.txt", "00000000042\n");
    CSeqNo seq;
    ASSERT_TRUE(seq.Init("seq.txt", 0));
    EXPECT_EQ("0000000042", dir.read("seq.txt"));
}

TEST(SeqNo, NonNumericFileIsAReadErrorAndStaysUntouched)
{
    // An empty or blank file is an error, unlike a missing one, which takes the default.
    for (const char* text : {"abc", "", "  \n"}) {
        tvltest::TempWorkDir dir;
        dir.write("seq.txt", text);
        CSeqNo seq;
        EXPECT_FALSE(seq.Init("seq.txt", 9)) << '"' << text << '"';
        EXPECT_EQ("File read error", seq.GetErrorString());
        // The object still takes the default after the failure, so it can go on counting without
        // touching the file.
        EXPECT_EQ(9, static_cast<int>(seq));
        seq = 10; // in memory only
        EXPECT_EQ(10, static_cast<int>(seq));
        EXPECT_EQ(text, dir.read("seq.txt"));
    }
}

TEST(SeqNo, UnreadableFileIsNotResetToTheDefault)
{
    // Permission bits do not stop root from reading, so the failure could not be provoked.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    tvltest::TempWorkDir dir;
    // The file is made write-only below: an Init that took the failed read for a missing file
    // could then really overwrite the 42.
    auto path = dir.write("seq.txt", "0000000042");
    ::chmod(path.c_str(), S_IWUSR);
    CSeqNo seq;
    EXPECT_FALSE(seq.Init("seq.txt", 1));
    EXPECT_EQ("File read error", seq.GetErrorString());
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    EXPECT_EQ("0000000042", dir.read("seq.txt"));
}

TEST(SeqNo, FolderThatCannotHoldTheFileFailsInWriteMode)
{
    tvltest::TempWorkDir dir;
    CSeqNo seq;
    EXPECT_FALSE(seq.Init("missing\\seq.txt", 3));
    // A missing folder reads as a missing file, so only the write open fails.
    EXPECT_EQ("Cannot open file in write mode", seq.GetErrorString());
    EXPECT_EQ(3, static_cast<int>(seq));
}

TEST(SeqNo, CopiesShareTheFileAndCloseItOnce)
{
    tvltest::TempWorkDir dir;
    CSeqNo copy;
    {
        CSeqNo seq;
        ASSERT_TRUE(seq.Init("seq.txt", 5));
        // The copy outlives the original. Destroying seq must not close the file while copy still
        // writes to it, and the increment from 5 to 6 proves that.
        copy = seq;
    }
    ++copy;
    EXPECT_EQ("0000000006", dir.read("seq.txt"));
}

TEST(SeqNo, WithoutAFileItCountsInMemory)
{
    // No Init here: the count starts at 0 and no file is needed.
    CSeqNo seq;
    EXPECT_EQ(0, seq++);
    EXPECT_EQ(1, static_cast<int>(seq));
}

} // namespace
