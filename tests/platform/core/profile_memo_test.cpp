// The profile memo serves a value from memory until this process writes a profile or the value's
// time is up, and keeps apart keys that differ only in file, section or default.
#include "platform/core/Profile.h"
#include "platform/core/ProfileMemo.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

std::int64_t g_memoNowMs = 0;
std::int64_t MemoTestNow() { return g_memoNowMs; }

const char* kMemoIni = ".\\$TvlMemo.ini";

TEST(ProfileMemo, ReadsAgainAfterAWriteOfThisProcessOrOnceItsTimeIsUp)
{
    tvltest::TempWorkDir dir;
    g_memoNowMs = 10'000;
    tvl::CProfileMemo memo(1000, &MemoTestNow);
    ASSERT_TRUE(WritePrivateProfileString("General", "UseClosePrice", "1", kMemoIni));
    EXPECT_EQ(memo.Get("General", "UseClosePrice", "0", kMemoIni), "1");

    // Another program's edit: not seen within the second, seen after it.
    dir.write("$TvlMemo.ini", "[General]\nUseClosePrice=0\n");
    g_memoNowMs += 999;
    EXPECT_EQ(memo.Get("General", "UseClosePrice", "0", kMemoIni), "1");
    g_memoNowMs += 1;
    EXPECT_EQ(memo.Get("General", "UseClosePrice", "0", kMemoIni), "0");

    // A write of this process is seen at once, whichever file it went to.
    ASSERT_TRUE(WritePrivateProfileString("General", "UseClosePrice", "1", kMemoIni));
    EXPECT_EQ(memo.Get("General", "UseClosePrice", "0", kMemoIni), "1");
    ASSERT_TRUE(WritePrivateProfileString("Other", "Key", "x", ".\\$TvlOther.ini"));
    dir.write("$TvlMemo.ini", "[General]\nUseClosePrice=2\n");
    EXPECT_EQ(memo.Get("General", "UseClosePrice", "0", kMemoIni), "2");

    // A clock that went back does not keep an old value.
    dir.write("$TvlMemo.ini", "[General]\nUseClosePrice=3\n");
    g_memoNowMs -= 5000;
    EXPECT_EQ(memo.Get("General", "UseClosePrice", "0", kMemoIni), "3");
}

TEST(ProfileMemo, KeysDifferingInFileSectionKeyOrDefaultAreKeptApart)
{
    tvltest::TempWorkDir dir;
    g_memoNowMs = 0;
    tvl::CProfileMemo memo(1000, &MemoTestNow);
    dir.write("$TvlMemo.ini", "[General]\nA=1\n[Other]\nA=2\n");
    dir.write("$TvlOther.ini", "[General]\nA=3\n");
    EXPECT_EQ(memo.Get("General", "A", "d", kMemoIni), "1");
    EXPECT_EQ(memo.Get("Other", "A", "d", kMemoIni), "2");
    EXPECT_EQ(memo.Get("General", "A", "d", ".\\$TvlOther.ini"), "3");
    EXPECT_EQ(memo.Get("General", "B", "d", kMemoIni), "d");
    EXPECT_EQ(memo.Get("General", "B", "e", kMemoIni), "e");
}

// The generation moves exactly when the memo forgets: a write of this process, its time up, a clock
// that went back; a caller keeping what it read through the memo reads it again then.
TEST(ProfileMemo, ItsGenerationMovesWhenItForgets)
{
    tvltest::TempWorkDir dir;
    g_memoNowMs = 0;
    tvl::CProfileMemo memo(1000, &MemoTestNow);
    const std::uint64_t first = memo.Generation();
    g_memoNowMs += 999;
    EXPECT_EQ(memo.Generation(), first);
    g_memoNowMs += 1;
    const std::uint64_t aged = memo.Generation();
    EXPECT_NE(aged, first);
    ASSERT_TRUE(WritePrivateProfileString("General", "UseClosePrice", "1", kMemoIni));
    const std::uint64_t written = memo.Generation();
    EXPECT_NE(written, aged);
    EXPECT_EQ(memo.Generation(), written);
    g_memoNowMs -= 5000;
    EXPECT_NE(memo.Generation(), written);
}

}  // namespace
