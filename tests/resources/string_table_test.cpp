// Tests of the string-table reader behind the resource libraries: escapes, comments and line ends,
// and every kind of bad line reported with its line number while the good lines are kept.
#include "resources/KelresGen/StringTable.h"

#include <gtest/gtest.h>

using kelres::ParseStringTable;
using kelres::StringEntry;
using kelres::TableError;

// Feeds in-memory tables to ParseStringTable, which fills one vector with entries and another with
// errors, and checks both, since a bad line must not cost the good ones around it. Entries are
// expected in id order, not in file order. The last test takes the opposite direction, from
// entries to generated C++ source, and looks for the escaped literal in it.
TEST(StringTable, ReadsEscapesCommentsAndLineEnds) {
    std::vector<StringEntry> entries;
    std::vector<TableError> errors;
    std::string table = "\xEF\xBB\xBF# comment\n"
                        "20\tsecond\r\n"
                        "\n"
                        "3\tLine\\nnext\\tcol \\\\ %s\n"
                        "7\t\n"
                        "9\traw\ttab kept";
    ASSERT_TRUE(ParseStringTable(table, entries, errors)) << errors.front().message;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].id, 3u); // sorted by id
    // Only backslash sequences are decoded: the percent sign passes through, and in the entry for
    // id 9 a second raw tab stays in the text.
    EXPECT_EQ(entries[0].text, "Line\nnext\tcol \\ %s");
    EXPECT_EQ(entries[1].id, 7u);
    EXPECT_EQ(entries[1].text, "");
    EXPECT_EQ(entries[2].text, "raw\ttab kept");
    EXPECT_EQ(entries[3].id, 20u);
    EXPECT_EQ(entries[3].text, "second");
}

TEST(StringTable, BadLinesAreReportedWithTheirLineAndTheRestKept) {
    struct Case {
        std::string line;
        std::string why; // a word of the message
    };
    // Ids 0 and 65536 lie just outside the accepted range. C0 AF is a two-byte form of '/', and ED
    // A0 80 encodes the surrogate U+D800. The NUL case gives its length because a plain literal
    // would end at the NUL.
    const Case cases[] = {
        {"12 no tab", "tab"},
        {"\tno id", "id"},
        {"x1\ttext", "id"},
        {"0\tzero", "id"},
        {"65536\ttoo big", "id"},
        {"-5\tnegative", "id"},
        {"123456789012\thuge", "id"},
        {"5\tbad \\q escape", "escape"},
        {"5\tends with \\", "backslash"},
        {"5\tbad \xC3 utf8", "UTF-8"},
        {"5\toverlong \xC0\xAF", "UTF-8"},
        {"5\tsurrogate \xED\xA0\x80", "UTF-8"},
        {std::string("5\tnul\0byte", 11), "NUL"},
    };
    for (const Case& c : cases) {
        std::vector<StringEntry> entries;
        std::vector<TableError> errors;
        EXPECT_FALSE(ParseStringTable("1\tfirst\n" + c.line + "\n2\tlast\n", entries, errors)) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].line, 2) << c.line;
        EXPECT_NE(errors[0].message.find(c.why), std::string::npos) << c.line << ": " << errors[0].message;
        EXPECT_EQ(entries.size(), 2u) << c.line;
    }
}

TEST(StringTable, AnIdGivenTwiceIsAnErrorNamingTheFirstLine) {
    std::vector<StringEntry> entries;
    std::vector<TableError> errors;
    EXPECT_FALSE(ParseStringTable("4\ta\n5\tb\n4\tc\n", entries, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 3);
    EXPECT_NE(errors[0].message.find("line 1"), std::string::npos);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "a");
}

TEST(StringTable, GeneratedSourceEscapesQuotesAndControlCharacters) {
    std::vector<StringEntry> entries{{2, "say \"hi\"\\\n\x01", 1}};
    std::string source = kelres::GenerateLibrarySource(entries, "t.tsv");
    // Control characters become three-digit octal, newline 012 and byte 1 001; an octal escape
    // ends after three digits, so a digit following it in the text cannot be absorbed.
    EXPECT_NE(source.find("{2u, \"say \\\"hi\\\"\\\\\\012\\001\"}"), std::string::npos) << source;
    EXPECT_NE(source.find("TvlResString"), std::string::npos);
}
