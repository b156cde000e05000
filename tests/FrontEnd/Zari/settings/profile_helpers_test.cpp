// The profile helpers: integer lists and column layouts, fonts with their older per-field keys,
// and the title section with the caption colours and the per-label settings file.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <gtest/gtest.h>

#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {

// The path is relative to the working folder and names the same file that the tests write through
// the temporary folder.
constexpr const char* kIni = ".\\$TvlLast.ini";

class ProfileHelpers : public ::testing::Test {
protected:
    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    CGlobalSettings s{host};
    std::string Value(const char* section, const char* key, const char* file = kIni)
    {
        return GetPrivateProfileString(section, key, "<none>", file);
    }
};

TEST_F(ProfileHelpers, IntegerListsAndArrays)
{
    // The array form leaves out negative numbers, while the list form keeps them, so -1 survives
    // only in the second key.
    const int values[] = {5, -1, 7};
    s.WriteProfileIntArray("W", "A", kIni, values, 3);
    s.WriteProfileIntList("W", "L", kIni, values, 3);
    EXPECT_EQ(Value("W", "A"), "5 7");
    EXPECT_EQ(Value("W", "L"), "5 -1 7");
    int back[4] = {9, 9, 9, 9};
    // The result is the count of numbers read, 2, not the 4 places offered.
    EXPECT_EQ(s.GetProfileIntArray("W", "A", "1 2 3", kIni, back, 4), 2);
    EXPECT_EQ(back[1], 7);

    // Runs of spaces separate numbers but a comma ends the reading, so 12,34 yields 12 alone. An
    // empty value falls back to the default text, just as a missing key does.
    home.dir.write("$TvlLast.ini", "[W]\nSpaced=  12   34  \nComma=12,34\nEmpty=\n");
    int two[2] = {};
    EXPECT_EQ(s.GetProfileIntArray("W", "Spaced", "", kIni, two, 2), 2);
    EXPECT_EQ(two[1], 34);
    EXPECT_EQ(s.GetProfileIntArray("W", "Comma", "", kIni, two, 2), 1);
    EXPECT_EQ(two[0], 12);
    int defaults[3] = {};
    EXPECT_EQ(s.GetProfileIntArray("W", "Empty", "4 5 6", kIni, defaults, 3), 3);
    // Three defaults meet two places, and the count stops at the room given.
    EXPECT_EQ(s.GetProfileIntArray("W", "Missing", "4 5 6", kIni, defaults, 2), 2);
    // Only the first place is read from the file; the others keep their earlier values.
    int kept[3] = {1, 2, 3};
    s.GetProfileIntList("W", "Comma", kIni, kept, 3);
    EXPECT_EQ(kept[0], 12);
    EXPECT_EQ(kept[1], 2);
}

TEST_F(ProfileHelpers, ColumnLayouts)
{
    // The second column is unused, with Id -1, and the third has an id but a width of -1. Both are
    // left out of the short width text and appear when the last argument is true.
    CTvlColumn cols[3];
    cols[0].Set(4, 80);
    cols[1].Set(-1, 0);
    cols[2].Set(9, -1);
    s.WriteProfileColumns("W", "Cols", kIni, cols, 3);
    s.WriteProfileColumnWidths("W", "Widths", kIni, cols, 3, false);
    s.WriteProfileColumnWidths("W", "AllWidths", kIni, cols, 3, true);
    EXPECT_EQ(Value("W", "Cols"), "4 9");
    EXPECT_EQ(Value("W", "Widths"), "80");
    EXPECT_EQ(Value("W", "AllWidths"), "80 0 -1");
    CTvlColumn back[3];
    EXPECT_EQ(s.GetProfileColumns("W", "Cols", "", kIni, back, 3), 2);
    // Widths go by position, not by id. The ids come back packed as 4 and 9, while the widths keep
    // their three places, so id 9 receives the 0 written for the unused column.
    s.GetProfileColumnWidths("W", "AllWidths", kIni, back, 3);
    EXPECT_EQ(back[1].Id, 9);
    EXPECT_EQ(back[1].Width, 0);
    EXPECT_EQ(back[2].Id, -1);
    EXPECT_EQ(back[2].Width, -1);
}

TEST_F(ProfileHelpers, FontsRoundTripAndRefuseShortTexts)
{
    tvl::settings::LogFont font;
    ASSERT_TRUE(s.GetProfileFont("W", kIni, font, 96, "Grid")); // the default text
    EXPECT_EQ(font.lfFaceName, "Microsoft Sans Serif");
    // 8 * 96 / 72 is 10.67, rounded to 11; the minus sign marks a character height.
    EXPECT_EQ(font.lfHeight, -11); // 8 points at 96 dpi
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_EQ(font.lfPitchAndFamily, 34);

    // A is complete and its third field, 2, gives weight 700. B is one field short and C has size
    // 0, so both are refused.
    home.dir.write("$TvlLast.ini", "[W]\nASkinFont=Arial,10,2,0,0,0,0,0,0,0,0,0,0,0\n"
                                   "BSkinFont=Arial,10,1,0,0,0,0,0,0,0,0,0,0\n"
                                   "CSkinFont=Arial,0,1,0,0,0,0,0,0,0,0,0,0,0\n"
                                   "OldFontName=Courier\nOldFontSize=9\n");
    tvl::settings::LogFont bold;
    ASSERT_TRUE(s.GetProfileFont("W", kIni, bold, 96, "A"));
    EXPECT_EQ(bold.lfWeight, 700);
    // A refused text must leave the caller's font untouched.
    tvl::settings::LogFont untouched;
    untouched.lfFaceName = "Keep";
    EXPECT_FALSE(s.GetProfileFont("W", kIni, untouched, 96, "B"));
    EXPECT_FALSE(s.GetProfileFont("W", kIni, untouched, 96, "C"));
    EXPECT_EQ(untouched.lfFaceName, "Keep");

    // Weight 600 is written as 0 in the third field. The write also removes the older name and
    // size keys.
    bold.lfWeight = 600;
    s.WriteProfileFont("W", kIni, bold, 96, "Old");
    EXPECT_EQ(Value("W", "OldSkinFont"), "Arial,10,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Value("W", "OldFontName"), "<none>");
    EXPECT_EQ(Value("W", "OldFontSize"), "<none>");
}

TEST_F(ProfileHelpers, TitleSectionIsCopiedFromTheSectionWithThatLabel)
{
    // The host name and port form the name of the section whose TitleLabel gives the title, Desk
    // A. No section has that name yet, so its keys are copied from Other. InactiveColor is not
    // among them and falls back to the system colour.
    host.labelProfile = true;
    s.m_strDirectorHost = "cs.example";
    s.m_nDirectorPort = 19000;
    // in file order, the first section whose TitleLabel is the name gives its keys
    home.dir.write("$TvlValues.ini", "[Other]\nTitleLabel=Desk A\nActiveColor=1 2 3\n"
                                     "[CS,cs.example,19000]\nTitleLabel=Desk A\n");
    s.LoadTitleColors();
    EXPECT_EQ(s.m_strTitleSection, "Desk A");
    EXPECT_EQ(s.ActiveColor, tvl::settings::Rgb(1, 2, 3));
    EXPECT_EQ(s.InactiveColor, host.SystemCaptionColor(false));
    EXPECT_EQ(Value("Desk A", "ActiveColor", ".\\$TvlValues.ini"), "1 2 3");

    // an existing title section is used as it stands
    home.dir.write("$TvlValues.ini", "[Other]\nTitleLabel=Mine\nActiveColor=1 2 3\n[Mine]\nActiveColor=\n");
    // The label now comes from the host. Mine already exists, so nothing is copied from Other, and
    // its empty colour reads as 0.
    host.label = "Mine";
    s.LoadTitleColors();
    EXPECT_EQ(s.ActiveColor, 0u);
}

TEST_F(ProfileHelpers, PerLabelSettingsFileStaysInTheWorkingFolder)
{
    // This text is the pattern of the file name, with the label put in place of %s.
    host.texts[3408] = ".\\$TvlLast_%s.ini";
    home.dir.write("$TvlLayout.ini", "[General]\nPrecision=3\n");
    EXPECT_EQ(s.GetLastIniPath(".\\$TvlLayout.ini"), ".\\$TvlLast.ini");
    host.labelProfile = true;
    s.m_strTitleSection = "DeskA";
    // Asking for the path also creates the label's file as a copy of the layout file.
    EXPECT_EQ(s.GetLastIniPath(".\\$TvlLayout.ini"), ".\\$TvlLast_DeskA.ini");
    EXPECT_EQ(home.dir.read("$TvlLast_DeskA.ini"), "[General]\nPrecision=3\n");
    // A label with folder parts would lead out of the working folder, so the common file is used
    // instead.
    s.m_strTitleSection = "../../etc";
    EXPECT_EQ(s.GetLastIniPath(".\\$TvlLayout.ini"), ".\\$TvlLast.ini");
}

} // namespace
