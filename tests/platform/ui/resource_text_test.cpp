// Tests of the resource texts: the language setting picks the library, texts come back whole up to
// 511 characters and are cut on a character boundary, a missing id is empty, and a library that
// cannot be loaded is reported through the message box.
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

std::size_t CountChars(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

class ResourceText : public ::testing::Test {
protected:
    void TearDown() override { FreeResourceLibrary(); }
    tvltest::TempWorkDir dir;
};

} // namespace

TEST_F(ResourceText, LanguageSettingPicksTheLibrary) {
    struct Case {
        const char* ini; // null: no file at all
        const char* code;
    };
    const Case cases[] = {
        {nullptr, "ENG"},
        {"[General]\nLanguage=0\n", "ENG"},
        {"[General]\nLanguage=1\n", "POR"},
        {"[general]\nlanguage = 2\n", "CHI"},
        {"[General]\nLanguage=3\n", "ENG"},
        {"[General]\nLanguage=-1\n", "ENG"},
        {"[General]\nLanguage=abc\n", "ENG"},
        {"[Other]\nLanguage=1\n", "ENG"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.path() / "$TvlGlobal.ini");
        if (c.ini)
            dir.write("$TvlGlobal.ini", c.ini);
        MessageBoxAnswerer answerer;
        ASSERT_TRUE(LoadLanguageResources()) << (c.ini ? c.ini : "(no file)");
        EXPECT_EQ(LoadedLanguageCode(), c.code) << (c.ini ? c.ini : "(no file)");
        EXPECT_FALSE(LoadResString(104).empty());
        EXPECT_EQ(answerer.Count(), 0u);
    }
}

TEST_F(ResourceText, TextsComeBackWholeOrCutAt511Characters) {
    ASSERT_TRUE(OpenResourceLibrary("TST"));
    EXPECT_EQ(LoadResString(1), "Hello");
    EXPECT_EQ(LoadResString(2), "Line one\nTab\there \\ back");
    std::string cjk = LoadResString(3); // 600 three-byte characters in the table
    EXPECT_EQ(CountChars(cjk), 511u);
    EXPECT_EQ(cjk.size(), 511u * 3);
    std::string ascii = LoadResString(4); // 520 in the table
    EXPECT_EQ(ascii.size(), 511u);
    EXPECT_EQ(ascii.substr(0, 3), "abc");
    EXPECT_EQ(LoadResString(5), "");
    EXPECT_EQ(LoadResString(6), ""); // not in the table
    EXPECT_EQ(LoadResString(0), "");
}

TEST_F(ResourceText, NoLibraryGivesEmptyTexts) {
    FreeResourceLibrary();
    EXPECT_EQ(LoadResString(104), "");
    EXPECT_EQ(LoadedLanguageCode(), "");
}

TEST_F(ResourceText, MissingLibraryIsReportedAndTheLoadedOneStays) {
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    MessageBoxAnswerer answerer;
    EXPECT_FALSE(LoadLanguageResourcesFor("XYZ"));
    ASSERT_EQ(answerer.Count(), 1u);
    const MessageBoxRequest box = answerer.Boxes().front();
    EXPECT_EQ(box.text.rfind("Resource DLL load failed with error 2:\n", 0), 0u) << box.text;
    EXPECT_NE(box.text.find("libKelres_XYZ.so"), std::string::npos);
    EXPECT_EQ(box.style & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(LoadedLanguageCode(), "ENG");
    EXPECT_FALSE(LoadResString(104).empty());
}

TEST_F(ResourceText, CodesThatWouldLeaveTheFolderAreRefused) {
    for (const char* code : {"", "../ENG", "ENG/..", "eng", "E N"}) {
        ResourceLoadError error;
        EXPECT_FALSE(OpenResourceLibrary(code, &error)) << code;
        EXPECT_NE(error.code, 0) << code;
    }
}

TEST(TruncateUtf8, CutsOnlyBetweenCharacters) {
    EXPECT_EQ(TruncateUtf8("abc", 5), "abc");
    EXPECT_EQ(TruncateUtf8("abc", 2), "ab");
    EXPECT_EQ(TruncateUtf8("a\xC3\xA7\xC3\xA3o", 3), "a\xC3\xA7\xC3\xA3");       // "ação" -> "açã"
    EXPECT_EQ(TruncateUtf8("\xE4\xBB\xB7\xF0\x9F\x98\x80x", 2), "\xE4\xBB\xB7\xF0\x9F\x98\x80"); // 3- and 4-byte
    EXPECT_EQ(TruncateUtf8("abc", 0), "");
    EXPECT_EQ(TruncateUtf8("", 3), "");
}

// The build folder named in the environment is a test program's folder only: once the hook is
// cleared (as in the shipped program) the variable alone adds nothing to the search.
TEST_F(ResourceText, EnvironmentAloneAddsNoFolder) {
    const char* old = std::getenv("TVL_BINARY_DIR");
    const std::string kept = old ? old : "";
    setenv("TVL_BINARY_DIR", "/nonexistent-build", 1);
    SetResourceTestFolder("");
    const std::vector<std::string> folders = ResourceLibraryFolders();
    EXPECT_EQ(std::count(folders.begin(), folders.end(), "/nonexistent-build/bin"), 0);
    SetResourceTestFolder("/elsewhere/bin");
    EXPECT_EQ(ResourceLibraryFolders().back(), "/elsewhere/bin");
    if (old)
        setenv("TVL_BINARY_DIR", kept.c_str(), 1);
    SetResourceTestFolder(kept.empty() ? "" : kept + "/bin");
}
