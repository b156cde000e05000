// Sheetcast.ini read and written key by key, the dialog's row checks and the rows the reader takes.
#include "addons/Sheetcast/core/ShcSettings.h"

#include "tests/support/TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tvl::sheetcast;

namespace {

TEST(ShcSettingsFile, MissingAndBadKeysLeaveTheirDefaultsOnly) {
    tvltest::TempWorkDir dir;
    ShcWindowPlace place;
    // No ini exists in the fresh folder yet, so this read shows the defaults and a place with
    // nothing set.
    ShcSettings s = ReadSettingsFromIni(SettingsPath(), &place);
    EXPECT_EQ(s.sheet, "Quotes");
    EXPECT_EQ(s.firstRow, 2);
    EXPECT_EQ(s.lastRow, 101);
    EXPECT_EQ(s.pipe, kDefaultPipe);
    EXPECT_FALSE(place.left || place.top || place.width || place.height);

    // A bad value costs only its own key: FirstRow=abc falls back to 2 while LastRow=40 is taken,
    // and Left=x stays unset beside Top=300.
    dir.write("Sheetcast.ini", "[SHC]\nSheet=Prices\nFirstRow=abc\nLastRow=40\nLeft=x\nTop=300\n"
                               "Width=6000\nHeight=4000\nPipe=../other;urp\n");
    s = ReadSettingsFromIni(SettingsPath(), &place);
    EXPECT_EQ(s.sheet, "Prices");
    EXPECT_EQ(s.firstRow, 2);
    EXPECT_EQ(s.lastRow, 40);
    EXPECT_FALSE(place.left);
    EXPECT_EQ(place.top, 300);
    EXPECT_EQ(place.height, 4000);
    EXPECT_EQ(s.pipe, kDefaultPipe) << "a pipe name that changes the address was taken";
    dir.write("Sheetcast.ini", "[SHC]\nPipe=desk-2.calc\n");
    // The place may be null when only the settings are wanted. Dots, hyphens and digits are
    // allowed in a pipe name, unlike the slash and semicolon above.
    EXPECT_EQ(ReadSettingsFromIni(SettingsPath(), nullptr).pipe, "desk-2.calc");
    EXPECT_EQ(EnsurePipeName(SettingsPath()), "desk-2.calc");
}

TEST(ShcSettingsFile, AFirstStartNamesAPipeOfItsOwnAndKeepsIt) {
    tvltest::TempWorkDir dir;
    dir.write("Sheetcast.ini", "[SHC]\nSheet=Prices\n");
    const std::string pipe = EnsurePipeName(SettingsPath());
    // The 17 extra characters are a hyphen and 16 that tell one user's pipe from another's.
    ASSERT_EQ(pipe.size(), std::string(kDefaultPipe).size() + 17) << pipe;
    EXPECT_EQ(pipe.rfind(std::string(kDefaultPipe) + "-", 0), 0u);
    EXPECT_TRUE(IsPlainPipeName(pipe));
    EXPECT_EQ(ReadSettingsFromIni(SettingsPath(), nullptr).pipe, pipe);
    EXPECT_EQ(ReadSettingsFromIni(SettingsPath(), nullptr).sheet, "Prices");
    EXPECT_EQ(EnsurePipeName(SettingsPath()), pipe);
    // From here SettingsPath() leads to a second folder without an ini, so a new name has to be
    // made; pipe still holds the first folder's.
    tvltest::TempWorkDir other;
    EXPECT_NE(EnsurePipeName(SettingsPath()), pipe) << "two users would share a name";
}

TEST(ShcSettingsFile, SavingWritesThePlaceOnlyWhenAllOfItIsAboveZero) {
    tvltest::TempWorkDir dir;
    ShcSettings s;
    s.sheet = "";
    s.firstRow = 3;
    s.lastRow = 9;
    SaveSettings(SettingsPath(), s, 120, 240, 5000, 3000);
    EXPECT_EQ(dir.read("Sheetcast.ini"),
              "[SHC]\nSheet=\nFirstRow=3\nLastRow=9\nLeft=120\nTop=240\nWidth=5000\nHeight=3000\n");
    // Minimised: the rows go, the last place stays. An empty sheet reads as "Quotes" again.
    s.lastRow = 12;
    // None of the four is above zero, so LastRow goes from 9 to 12 while Left=120 and Width=5000
    // survive from the first save.
    SaveSettings(SettingsPath(), s, -48000, -48000, 0, 0);
    ShcWindowPlace place;
    const ShcSettings back = ReadSettingsFromIni(SettingsPath(), &place);
    EXPECT_EQ(back.sheet, "Quotes");
    EXPECT_EQ(back.lastRow, 12);
    EXPECT_EQ(place.left, 120);
    EXPECT_EQ(place.width, 5000);
}

TEST(ShcSettingsFile, TheErrorLogIsAppendedToAndTheUsersAlone) {
    tvltest::TempWorkDir dir;
    const std::string path = (dir.path() / "ShcErrors.log").string();
    // Under this mask a plainly created file would be readable by others, so a strict mask on the
    // machine can't make the check below pass. The mask is process-wide and is put back once the
    // first append has created the file.
    const mode_t mask = ::umask(022);
    AppendErrorLog(path, "01/01/2027 09:30:00", "first");
    ::umask(mask);
    AppendErrorLog(path, "01/01/2027 09:30:01", "second");
    EXPECT_EQ(dir.read("ShcErrors.log"), "\"01/01/2027 09:30:00 first\"\r\n\"01/01/2027 09:30:01 second\"\r\n");
    EXPECT_EQ(std::filesystem::status(path).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << "the error log is readable by others";
}

TEST(ShcSettingsRows, TheDialogsChecksAndTheReadersLimit) {
    // The limit counts both ends: 1 to 1001 is 1001 rows and passes, 1 to 1002 is one too many.
    // Spaces around a number are ignored, and a single row is a valid block.
    struct Case {
        const char *first, *last;
        bool ok;
    } cases[] = {
        {"2", "101", true}, {"1", "1001", true}, {"1", "1002", false}, {"5", "4", false},
        {"0", "10", false}, {"abc", "10", false}, {"2", "", false}, {" 7 ", "7", true},
    };
    for (const Case& c : cases) {
        int f = -1, l = -1;
        // An empty result means accepted; otherwise it holds the text of the refusal.
        const auto refused = CheckRowTexts(c.first, c.last, &f, &l);
        EXPECT_EQ(!refused, c.ok) << c.first << ".." << c.last << ": " << refused.value_or("");
    }
    ShcSettings s;
    s.firstRow = 3;
    s.lastRow = 100000;
    ASSERT_TRUE(ReadableRows(s));
    // Too long a block is cut here, not refused: 1001 rows from row 3 end at 3 + 1001 - 1 = 1003.
    EXPECT_EQ(ReadableRows(s)->last, 1003);
    // An end before the start leaves no rows to read, so the result is empty.
    s.lastRow = 2;
    EXPECT_FALSE(ReadableRows(s));
}

} // namespace
