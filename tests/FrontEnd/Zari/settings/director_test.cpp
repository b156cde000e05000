// The director list: a random start, then file order with wrap-around until each director was
// tried once; the "Kelvarn" switch keeps cycling; a missing or empty file closes the program.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <gtest/gtest.h>

#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {

using tvltest::Utf16File;

// Drives the director list through CGlobalSettings and sums up each step as "host:port" or "gave
// up". LoadDirectorList must come first: it fills the host's list and fixes the start. Each
// NextDirectorEntry then moves on and leaves its choice in m_strDirectorHost and m_nDirectorPort.
// The tries are counted in m_nDirectorTries, which is set back to 0 before a list is loaded again
// for a new round.
class Directors : public ::testing::Test {
protected:
    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    CGlobalSettings s{host};
    std::string Next()
    {
        if (!s.NextDirectorEntry())
            return "gave up";
        return s.m_strDirectorHost + ":" + std::to_string(s.m_nDirectorPort);
    }
};

TEST_F(Directors, EveryDirectorOnceFromAfterTheRandomStart)
{
    home.dir.write("$TvlKvdr.dat", Utf16File({"a.example,19000", "", "b.example,19001", "c.example,19002"}));
    // Start index 1 is b.example, and the step is taken before the entry is used, so c comes
    // first, then a after the wrap, and b last. The blank line in the file is not counted.
    host.random = 1;
    s.m_nDirectorTries = 0;
    ASSERT_TRUE(s.LoadDirectorList());
    EXPECT_EQ(host.directors.size(), 3u);
    EXPECT_EQ(Next(), "c.example:19002");
    EXPECT_EQ(Next(), "a.example:19000");
    EXPECT_EQ(Next(), "b.example:19001");
    EXPECT_EQ(Next(), "gave up");
    // Giving up reports the same text to the log and the login progress, then shows one box and
    // closes once.
    EXPECT_EQ(host.log, (std::vector<std::string>{"R6682"}));
    EXPECT_EQ(host.progress, (std::vector<std::string>{"R6682"}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "R6684");
    EXPECT_EQ(host.boxes[0].caption, "R2923");
    EXPECT_EQ(host.closes, 1);
}

TEST_F(Directors, KelvarnKeepsTryingTheSameDirector)
{
    home.dir.write("$TvlKvdr.dat", Utf16File({"only.example,19050"}));
    ASSERT_TRUE(s.LoadDirectorList());
    EXPECT_EQ(Next(), "only.example:19050");
    EXPECT_EQ(Next(), "gave up");

    host.kelvarn = true;
    s.m_nDirectorTries = 0;
    ASSERT_TRUE(s.LoadDirectorList());
    // Five rounds over a single entry: with the switch on, the number of tries no longer ends the
    // search.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Next(), "only.example:19050");
}

TEST_F(Directors, MissingFileClosesUnlessServersComeFromTheCommandLine)
{
    // The text needs its %s, or the file name would not show in the box.
    host.texts[2935] = "Cannot open %s.";
    EXPECT_FALSE(s.LoadDirectorList());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Cannot open .\\$TvlKvdr.dat.");
    EXPECT_EQ(host.closes, 1);

    host.serverParams = true;
    EXPECT_TRUE(s.LoadDirectorList());
    // Still the one box from before: the file is missing as it was, but no longer matters.
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(Directors, LinesWithoutPortAndEmptyFile)
{
    // A line without a comma is accepted, with port 0.
    home.dir.write("$TvlKvdr.dat", Utf16File({"noport.example"}));
    ASSERT_TRUE(s.LoadDirectorList());
    EXPECT_EQ(Next(), "noport.example:0");

    // A file without any director is refused as a missing one is: the login would go nowhere.
    host.texts[2935] = "Cannot open %s.";
    // The first file holds only the byte-order mark, the second two blank lines.
    for (const std::vector<std::string>& lines : {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
        home.dir.write("$TvlKvdr.dat", Utf16File(lines));
        // The host is shared by both rounds, so its records are cleared to count for each file
        // alone.
        host.boxes.clear();
        host.closes = 0;
        EXPECT_FALSE(s.LoadDirectorList()) << lines.size();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "Cannot open .\\$TvlKvdr.dat.");
        EXPECT_EQ(host.closes, 1);
    }
}

} // namespace
