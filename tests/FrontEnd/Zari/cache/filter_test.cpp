// Column filter conditions: the comparison of every kind and operator, the caption texts and the
// lines written to a filter file.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"

namespace {

// The tests build a condition from a kind and an operator and check how it matches, how it is
// shown in a caption and how it is written to a filter file. Kinds 1 to 7 are number, text
// pattern, value set, date, time, flag, and date with time; operators 1 to 6 are equal, less,
// greater, unequal, at most and at least. Matches receives both a text and a number, and the kind
// decides which of them is compared. Write checks a condition before it adds lines, so a refusal
// leaves the output untouched.
CFilterItem Item(int kind, int op) {
    CFilterItem f;
    f.m_nKind = kind;
    f.m_nOperator = op;
    return f;
}

} // namespace

// An empty pattern is not a wildcard: it matches the empty text and nothing else.
TEST(FilterItem, DefaultsAreAnExactTextPattern) {
    CFilterItem f;
    EXPECT_EQ(f.m_nKind, 2);
    EXPECT_EQ(f.m_nOperator, 1);
    EXPECT_TRUE(f.Matches("", 0, true));
    EXPECT_FALSE(f.Matches("A", 0, true));
}

// The first star ends the pattern, and whatever follows it is ignored. So "*X" accepts "abc", and
// "A*B*" accepts "AZZ" because only the A is compared. Without a star the whole text must agree.
TEST(FilterItem, PatternsCompareWholeTextsOrPrefixes) {
    const struct {
        const char* pattern;
        const char* text;
        bool caseSensitive;
        bool match;
    } cases[] = {
        {"*", "", true, true},        {"*", "anything", true, true}, {"*X", "abc", true, true},
        {"AB*", "ABC", true, true},   {"AB*", "abx", false, true},   {"AB*", "abx", true, false},
        {"AB*", "A", true, false},    {"AB", "ABC", true, false},    {"AB", "AB", true, true},
        {"AB", "ab", false, true},    {"A*B*", "AZZ", true, true},
    };
    for (const auto& c : cases) {
        CFilterItem f = Item(2, 1);
        f.m_strPattern = c.pattern;
        EXPECT_EQ(f.Matches(c.text, 0, c.caseSensitive), c.match) << c.pattern << " " << c.text;
    }
}

TEST(FilterItem, OperatorsOnNumbersDatesAndTimes) {
    // Each row states whether the operator accepts a value below, equal to and above the one in
    // the condition. Operators 0 and 7 lie outside the known range and accept nothing.
    const struct {
        int op;
        bool less, equal, greater;
    } ops[] = {{1, false, true, false}, {2, true, false, false}, {3, false, false, true}, {4, true, false, true},
               {5, true, true, false},  {6, false, true, true},  {0, false, false, false}, {7, false, false, false}};
    for (const auto& o : ops) {
        CFilterItem n = Item(1, o.op);
        n.m_dNumber = 10;
        // The number kind looks at the second argument, so the text can stay empty.
        EXPECT_EQ(n.Matches("", 9.5, true), o.less) << o.op;
        EXPECT_EQ(n.Matches("", 10, true), o.equal) << o.op;
        EXPECT_EQ(n.Matches("", 10.5, true), o.greater) << o.op;

        // Dates and times are digit texts of fixed width, most significant part first, so their
        // text order is also their order in time.
        CFilterItem d = Item(4, o.op);
        d.m_strDate = "20261221";
        EXPECT_EQ(d.Matches("20261220", 0, true), o.less) << o.op;
        EXPECT_EQ(d.Matches("20261221", 0, true), o.equal) << o.op;
        CFilterItem t = Item(5, o.op);
        t.m_strTime = "093000";
        EXPECT_EQ(t.Matches("093001", 0, true), o.greater) << o.op;
        CFilterItem dt = Item(7, o.op);
        dt.m_strDate = "20261221";
        dt.m_strTime = "093000";
        // The combined kind sees the date directly followed by the time as 14 digits. With equal
        // dates the time decides, as 085959 against 093000 shows.
        EXPECT_EQ(dt.Matches("20261221093000", 0, true), o.equal) << o.op;
        EXPECT_EQ(dt.Matches("20261221085959", 0, true), o.less) << o.op;
    }
}

TEST(FilterItem, ValueSetsFlagsAndUnknownKinds) {
    CFilterItem set = Item(3, 1);
    EXPECT_FALSE(set.Matches("", 0, true));  // an empty set matches nothing
    set.AddValue("IBM");
    set.AddValue("MSFT");
    set.AddValue("IBM");
    // Three additions give two values, because a repeated one is not stored again.
    EXPECT_EQ(set.Values().size(), 2u);
    EXPECT_TRUE(set.Matches("MSFT", 0, true));
    EXPECT_FALSE(set.Matches("msft", 0, false));  // only the pattern kind ignores case

    CFilterItem flag = Item(6, 1);
    flag.m_nFlagValue = 3;
    // The fraction is cut off before the comparison: 3.9 counts as 3, while 4 is already another
    // flag value.
    EXPECT_TRUE(flag.Matches("", 3.9, true));
    EXPECT_FALSE(flag.Matches("", 4, true));
    EXPECT_FALSE(flag.Matches("", 1e300, true));  // beyond the integers: no flag value

    EXPECT_FALSE(Item(8, 1).Matches("", 0, true));
    EXPECT_FALSE(Item(0, 1).Matches("", 0, true));
}

// The copies own their value sets. Clearing the source also returns it to the default kind 2, but
// the copy must still hold X.
TEST(FilterItem, CopiesAndClearCarryTheValueSet) {
    CFilterItem a = Item(3, 4);
    a.AddValue("X");
    CFilterItem b(a);
    CFilterItem c;
    c = a;
    EXPECT_TRUE(b.HasValue("X"));
    EXPECT_TRUE(c.HasValue("X"));
    EXPECT_EQ(c.m_nOperator, 4);
    a.Clear();
    EXPECT_FALSE(a.HasValue("X"));
    EXPECT_EQ(a.m_nKind, 2);
    EXPECT_TRUE(b.HasValue("X"));
}

TEST(FilterItem, CaptionTexts) {
    tvltest::FakeCacheHost host;
    CFilterItem number = Item(1, 6);
    number.m_dNumber = 10.5;
    CFilterItem pattern = Item(2, 1);
    pattern.m_strPattern = "AB*";
    CFilterItem one = Item(3, 1);
    one.AddValue("IBM");
    // Copied before the second value is added, so the caption of the first also shows that the two
    // sets are separate.
    CFilterItem two = one;
    two.AddValue("MSFT");
    CFilterItem date = Item(4, 2);
    date.m_strDate = "20261221";
    CFilterItem time = Item(5, 4);
    time.m_strTime = "093000";
    CFilterItem on = Item(6, 1);
    on.m_nFlagValue = 1;
    CFilterItem both = Item(7, 5);
    both.m_strDate = "20261221";
    both.m_strTime = "093000";
    // Operator 7 has no sign, so its caption has nothing before the blank that separates sign and
    // value.
    CFilterItem noOp = Item(1, 7);
    noOp.m_dNumber = 0.1;
    EXPECT_EQ(number.GetText(host), "(>= 10.5)");
    EXPECT_EQ(pattern.GetText(host), "(AB*)");
    EXPECT_EQ(one.GetText(host), "(IBM)");
    // A caption names a value when the set holds exactly one; two values and none both give the
    // dots.
    EXPECT_EQ(two.GetText(host), "(...)");
    EXPECT_EQ(Item(3, 1).GetText(host), "(...)");
    // The d and t in front of the digits are not part of the stored texts; the caption adds them.
    EXPECT_EQ(date.GetText(host), "(< d20261221)");
    EXPECT_EQ(time.GetText(host), "(<> t093000)");
    EXPECT_EQ(on.GetText(host), "(On)");
    EXPECT_EQ(Item(6, 1).GetText(host), "(Off)");
    EXPECT_EQ(both.GetText(host), "(<= d20261221 t093000)");
    EXPECT_EQ(noOp.GetText(host), "( 0.1)");
    EXPECT_EQ(Item(9, 1).GetText(host), "");
}

// The header line holds the index passed to Write, the kind, the operator, the flag value, the
// number, and then the pattern, date and time. The values follow one to a line, and the empty one
// is left out.
TEST(FilterItem, WrittenLinesUseBlanksForEmptyTextsAndListTheSet) {
    CFilterItem f = Item(3, 1);
    f.m_dNumber = 1.0 / 3;
    f.AddValue("IBM");
    f.AddValue("");
    f.AddValue("MSFT");
    std::vector<std::string> lines;
    ASSERT_TRUE(f.Write(lines, 4));
    EXPECT_EQ(lines, (std::vector<std::string>{"~4,3,1,0,0.3333333333, , , ", "IBM", "MSFT"}));
    EXPECT_EQ(f.m_strPattern, " ");  // the condition keeps its blanks
    EXPECT_EQ(f.m_strDate, " ");
    // As the file holds them: UTF-16LE with a byte-order mark, CR LF line ends.
    const std::string bytes = tvl::cache::EncodeTextLines({lines[1]});
    // The 12 bytes are 2 for the mark, 6 for the three letters and 4 for the line end. The
    // explicit length keeps the zero bytes in the string.
    EXPECT_EQ(bytes, std::string("\xFF\xFEI\0B\0M\0\r\0\n\0", 12));
}

// A comma would add a field to the header, a line feed would split it, and a value starting with a
// tilde would look like the header of the next condition.
TEST(FilterItem, ValuesThatWouldBreakTheLinesAreRefused) {
    std::vector<std::string> lines;
    CFilterItem comma;
    comma.m_strPattern = "A,B";
    EXPECT_FALSE(comma.Write(lines, 1));
    CFilterItem newline;
    newline.m_strDate = "2026\n";
    EXPECT_FALSE(newline.Write(lines, 1));
    CFilterItem entry = Item(3, 1);
    entry.AddValue("~1,2");
    EXPECT_FALSE(entry.Write(lines, 1));
    // Still empty after three refusals, so a caller can go on with the same list and no
    // half-written condition is in it.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(comma.m_strDate, "");  // a refused condition is left as it was
}
