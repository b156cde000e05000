// Stock watch list files: their bytes, reading back (empty lines, leading blanks, long lines) and the
// answers of the question before a changed list is replaced or closed.
#include "FrontEnd/Zari/quotelists/SwListFile.h"

#include "platform/core/Utf16.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::quotelists;

TEST(SwListFileTest, GoldenBytesAndRoundTrip)
{
    // Three kinds of line go through unchanged: a "~~~" line, one starting with '*' and a plain
    // symbol.
    const std::vector<std::string> lines{"~~~", "*Banks", "IBM"};
    // The explicit length is needed because the literal holds zero bytes, at which a plain C
    // string would end. It counts the 2 bytes of the FF FE mark plus 2 for each of 18 UTF-16
    // units: 3 + 6 + 3 characters and a CR LF after each of the three lines.
    const std::string expected("\xFF\xFE~\0~\0~\0\r\0\n\0*\0B\0a\0n\0k\0s\0\r\0\n\0I\0B\0M\0\r\0\n\0", 2 + 2 * 18);
    EXPECT_EQ(SwListFileBytes(lines), expected);
    tvltest::TempWorkDir dir;
    const std::string path = (dir.path() / "a.lst").string();
    ASSERT_TRUE(SwWriteListFile(path, lines));
    std::vector<std::string> back;
    ASSERT_TRUE(SwReadListFile(path, back));
    EXPECT_EQ(back, lines);
    EXPECT_FALSE(SwReadListFile((dir.path() / "none.lst").string(), back));
    EXPECT_FALSE(SwReadListFile(dir.path().string(), back)) << "a folder is no list file";
}

TEST(SwListFileTest, EmptyLinesAndLeadingBlanksGoAndLongLinesStayWhole)
{
    const std::string longSym(10000, 'A');
    // Line ends are mixed on purpose: bare LF, CR LF, and none after GE, which must still come
    // back as the last entry. The blanks before KO include a tab.
    const std::string text = "\n\nIBM\n   \t KO\r\n\n" + longSym + "\nGE";
    std::vector<std::string> got = SwParseListFile(std::string("\xFF\xFE", 2) + tvl::Utf8ToUtf16Le(text));
    EXPECT_EQ(got, (std::vector<std::string>{"IBM", "KO", longSym, "GE"}));
}

TEST(SwListFileTest, SaveQuestionAnswers)
{
    // These are the Win32 message box results IDYES, IDNO and IDCANCEL.
    constexpr int yes = 6, no = 7, cancel = 2;
    struct Case {
        const char* what;
        bool changed;
        std::string path;
        bool empty, cancelAllowed, ask;
        int answer;
        // What the saveAs callback returns. A false here still expects result true: cancelling the
        // file dialog does not stop the caller, only a cancel answer to the question does.
        bool saveAsSaves;
        // Expected outcome: the function's return value, then which of the three callbacks ran.
        bool result, asked, saved, savedAs;
    } cases[] = {
        {"unchanged asks nothing", false, "a.lst", false, true, true, yes, true, true, false, false, false},
        {"file, yes saves", true, "a.lst", false, true, true, yes, true, true, true, true, false},
        {"file, no", true, "a.lst", false, true, true, no, true, true, true, false, false},
        {"file, cancel stops", true, "a.lst", false, true, true, cancel, true, false, true, false, false},
        {"file, without asking saves", true, "a.lst", false, false, false, yes, true, true, false, true, false},
        {"no file, empty list", true, "", true, true, true, yes, true, true, false, false, false},
        {"no file, yes and saved", true, "", false, true, true, yes, true, true, true, false, true},
        {"no file, yes then the dialog cancelled goes on", true, "", false, true, true, yes, false, true, true, false, true},
        {"no file, no", true, "", false, true, true, no, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        // Fresh flags for each case, so a callback that ran in one row cannot count in the next.
        bool asked = false, saved = false, savedAs = false;
        SwSaveQuestion q;
        q.changed = c.changed;
        q.path = c.path;
        q.listEmpty = c.empty;
        q.cancelAllowed = c.cancelAllowed;
        q.askFirst = c.ask;
        q.ask = [&](bool) {
            asked = true;
            return c.answer;
        };
        // The assignment also yields true, so saving to the known path succeeds in every case.
        q.save = [&] { return saved = true; };
        q.saveAs = [&] {
            savedAs = true;
            return c.saveAsSaves;
        };
        EXPECT_EQ(SwSaveIfChanged(q), c.result) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(saved, c.saved) << c.what;
        EXPECT_EQ(savedAs, c.savedAs) << c.what;
    }
}

} // namespace
