// Filter files of the three filters: twin mirroring, the version marker and the key shift of
// unmarked files, blanks, short and malformed lines, value lines, and unreadable files.
#include <gtest/gtest.h>

#include <fstream>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/colfilter/PsFilter.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/FrontEnd/Zari/colfilter/FakeFilterOwner.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::monitor;

// Sends filter conditions to files in a temporary folder and back, and checks the lines as well as
// the conditions that come out. A test gets its file either from a filter's WriteFile or, for odd
// input, from WriteLines, and then gives it to Load. Reloads of written files use a second filter
// object, so what it holds can only have come from the file. The last test needs no file and hands
// single lines to ParseConditionLine.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    tvl::cache::ReadTextLines(path, lines);
    return lines;
}

// Reads the file undecoded and in binary mode, so that the byte order mark and the line ends stay
// visible.
std::string RawBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FilterFiles : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeTexts texts;
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
    // ASSERT_TRUE needs a void function, and a failure ends only this helper, not the test that
    // called it.
    void WriteLines(const std::string& name, const std::vector<std::string>& lines) {
        ASSERT_TRUE(tvl::cache::WriteTextLines(Path(name), lines));
    }
};

TEST_F(FilterFiles, MonitorFileListsEachConditionOnBothTwins) {
    tvltest::FakeFilterOwner owner;
    CTmFilter filter(owner, texts);
    auto cond = std::make_unique<CFilterItem>();
    cond->m_nKind = 3;
    cond->AddValue("ACC1");
    cond->AddValue("ACC2");
    // Column 15 has the twin 55. The pointer returned is the twin's condition, which already
    // carries the values added to the first.
    CFilterItem* mirror = filter.AddCondition(15, std::move(cond));
    ASSERT_NE(mirror, nullptr);
    EXPECT_TRUE(mirror->HasValue("ACC2"));
    auto price = std::make_unique<CFilterItem>();
    price->m_nKind = 1;
    price->m_nOperator = 6;
    price->m_dNumber = 10.5;
    EXPECT_EQ(filter.AddCondition(3, std::move(price)) != nullptr, true);  // 3 and 58
    ASSERT_TRUE(filter.WriteFile(Path("m.flt")));
    EXPECT_EQ(owner.caption, " - [m.flt] ");
    const auto lines = ReadLines(Path("m.flt"));
    // After the tilde come key, kind and operator, and the fifth field is the number:
    // "~3,1,6,0,10.5" is column 3, kind 1, operator 6, number 10.5. An empty text is written as
    // one blank, because the parser stops at a field with nothing in it. Values follow their
    // condition one to a line and are repeated under the twin.
    EXPECT_EQ(lines, (std::vector<std::string>{"~15,3,1,0,0, , , ", "ACC1", "ACC2", "~55,3,1,0,0, , , ", "ACC1",
                                               "ACC2", "~3,1,6,0,10.5, , , ", "~58,1,6,0,10.5, , , "}));
    const std::string bytes = RawBytes(Path("m.flt"));
    ASSERT_GE(bytes.size(), 4u);
    // FF FE is the byte order mark of little-endian UTF-16, so each line end takes four bytes. The
    // explicit lengths keep the zero bytes in the strings, which would otherwise end at the first
    // one.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    EXPECT_NE(bytes.find(std::string("\r\0\n\0", 4)), std::string::npos);

    CTmFilter loaded(owner, texts);
    ASSERT_TRUE(loaded.Load(Path("m.flt")));
    EXPECT_EQ(loaded.Conditions().size(), 4u);
    EXPECT_FALSE(loaded.Modified);
    // Writing the loaded conditions again must give the same lines, which also covers their order.
    ASSERT_TRUE(loaded.WriteFile(Path("m2.flt")));
    EXPECT_EQ(ReadLines(Path("m2.flt")), lines);
}

TEST_F(FilterFiles, MonitorKeepsTheFirstConditionAndShortLines) {
    // "~8,2,1" is short but still counts, and its mirror takes 51, so the later line for 51 is
    // dropped and VALUE is not added to it. "~abc" has no numeric key and makes no condition. "~7"
    // and "~20" bring their twins 60 and 71 along.
    WriteLines("s.flt", {"", "~8,2,1", "  ~51,3,1,0,0,x,y,z", "VALUE", "~7", "~abc", "LOST", "~20,7,3,0,0, ,20261221,093000"});
    tvltest::FakeFilterOwner owner;
    CTmFilter filter(owner, texts);
    ASSERT_TRUE(filter.Load(Path("s.flt")));
    CFilterItem* sym = filter.Find(8);
    ASSERT_NE(sym, nullptr);
    EXPECT_EQ(sym->m_nKind, 2);  // the first line for the pair holds; its mirror drops line 51
    EXPECT_EQ(sym->m_strPattern, "");
    ASSERT_NE(filter.Find(51), nullptr);
    EXPECT_TRUE(filter.Find(51)->Values().empty());
    ASSERT_NE(filter.Find(7), nullptr);  // a key alone is a condition with new values
    EXPECT_EQ(filter.Find(7)->m_nKind, 2);
    EXPECT_EQ(filter.Find(71)->m_strTime, "093000");
    EXPECT_EQ(filter.Conditions().size(), 6u);  // 8, 51, 7, 60, 20, 71
}

TEST_F(FilterFiles, PositionFilterMarkerAndKeyShift) {
    tvltest::FakeFilterOwner owner(std::vector<std::string>(8, "Col"));
    CPsFilter filter(owner);
    // Headings count from one above the keys here, so heading 3 is written as "~2" below.
    owner.clickItem = 3;  // key 2
    owner.dialog = [](CFilterItem& item) {
        item.m_nKind = 2;
        item.m_strPattern = "AB*";
        return true;
    };
    filter.EditColumn();
    EXPECT_EQ(owner.headings[3], "Col (AB*)");
    EXPECT_TRUE(owner.filtered[3]);
    ASSERT_TRUE(filter.WriteFile(Path("p.flt")));
    // This filter puts a marker line first, which the monitor filter's files do not have, and
    // writes its condition once, as there is no twin.
    EXPECT_EQ(ReadLines(Path("p.flt")), (std::vector<std::string>{"MARK", "~2,2,1,0,0,AB*, , "}));

    CPsFilter again(owner);
    ASSERT_TRUE(again.Load(Path("p.flt")));
    EXPECT_NE(again.Find(2), nullptr);

    // Without the marker the keys are one higher in the file; lines short of eight fields and
    // their values are ignored, and so are values before any condition.
    WriteLines("old.flt", {"EARLY", "~3,2,1,0,0,X*, , ", "~5,3,1", "V", "~6,3,1,0,0, , , ", "ONE", "  TWO"});
    // The filter still holds AB* under key 2 from p.flt, so finding X* there shows that a load
    // replaces the old conditions. In the file "~3" means key 2 and "~6" means key 5, and the
    // short "~5" line would have been key 4.
    ASSERT_TRUE(again.Load(Path("old.flt")));
    EXPECT_EQ(again.Conditions().size(), 2u);
    ASSERT_NE(again.Find(2), nullptr);
    EXPECT_EQ(again.Find(2)->m_strPattern, "X*");
    ASSERT_NE(again.Find(5), nullptr);
    EXPECT_EQ(again.Find(5)->Values(), (std::vector<std::string>{"ONE", "TWO"}));
    EXPECT_EQ(again.Find(4), nullptr);
}

TEST_F(FilterFiles, LongPatternsAndValuesSurviveWhole) {
    tvltest::FakeFilterOwner owner;
    CTmFilter filter(owner, texts);
    auto cond = std::make_unique<CFilterItem>();
    cond->m_nKind = 3;
    cond->m_strPattern = std::string(600, 'p') + "*";
    const std::string value(300, 'v');
    cond->AddValue(value);
    filter.AddCondition(15, std::move(cond));
    ASSERT_TRUE(filter.WriteFile(Path("long.flt")));
    CTmFilter loaded(owner, texts);
    ASSERT_TRUE(loaded.Load(Path("long.flt")));
    // The condition was set on 15 but is read through its twin 55, so the mirrored copy has to be
    // whole as well.
    ASSERT_NE(loaded.Find(55), nullptr);
    EXPECT_EQ(loaded.Find(55)->m_strPattern, std::string(600, 'p') + "*");
    EXPECT_EQ(loaded.Find(55)->Values(), (std::vector<std::string>{value}));
}

TEST_F(FilterFiles, AnUnreadableFileWarnsAndKeepsTheFilter) {
    tvltest::FakeFilterOwner owner;
    CTmFilter filter(owner, texts);
    filter.AddCondition(6, std::make_unique<CFilterItem>());
    ASSERT_TRUE(filter.WriteFile(Path("keep.flt")));
    // A failed load must leave both the file name and the conditions as they were. The count of 2
    // is column 6 and its twin.
    EXPECT_FALSE(filter.Load(Path("missing.flt")));
    ASSERT_EQ(owner.warnings.size(), 1u);
    EXPECT_EQ(owner.warnings[0], "cannot open " + Path("missing.flt"));
    EXPECT_EQ(filter.FileName(), Path("keep.flt"));
    EXPECT_EQ(filter.Conditions().size(), 2u);
    // The folder does not exist, so the write fails, and the name of the last good file must stay.
    EXPECT_FALSE(filter.WriteFile(Path("no/such/folder/x.flt")));
    EXPECT_EQ(filter.FileName(), Path("keep.flt"));
}

TEST(ConditionLine, ParsesLikeTheFileFormat) {
    struct Case {
        const char* line;
        int fields;
        int key;
        const char* text;
    } cases[] = {
        {"~5,2,1,0,1.5,abc,20261221,101500", 8, 5, "abc"},
        {"~ 5, 2,1,0,-2e3,a b, , ", 8, 5, "a b"},
        {"~5,2,1,0,1.5,,x,y", 5, 5, ""},
        {"~-1,2", 2, -1, ""},
        {"5,2,1", 0, 0, ""},
        {"~x", 0, 0, ""},
    };
    // The result is the number of fields read before the first one that cannot be read. In
    // "~5,2,1,0,1.5,,x,y" the empty sixth field stops it at 5, so x and y are never reached. A
    // missing tilde or a key that is no number gives 0, and then the key is not compared.
    for (const Case& c : cases) {
        CFilterItem item;
        int key = 0;
        EXPECT_EQ(tvl::monitor::ParseConditionLine(c.line, key, item), c.fields) << c.line;
        if (c.fields > 0) {
            EXPECT_EQ(key, c.key) << c.line;
        }
        // This is checked for refused lines too, so they must leave the pattern of the new item
        // empty.
        EXPECT_EQ(item.m_strPattern, c.text) << c.line;
    }
}

} // namespace
