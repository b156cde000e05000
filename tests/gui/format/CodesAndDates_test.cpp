// Code tables, predicates, timestamps, field parsing and comma lists.
#include "gui/format/CodeText.h"
#include "gui/format/DateFormat.h"
#include "gui/format/FieldParse.h"
#include "gui/format/ResText.h"
#include "gui/format/Separators.h"
#include "gui/format/StartApp.h"
#include "gui/format/StringLists.h"
#include "platform/core/Process.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>

// Feeds literal inputs to the format helpers and compares the exact text, code or count that comes
// back, with much of the weight on input a helper does not know. Two settings outlive a call: the
// resource text loader, which one test installs and takes out again, and the user separators,
// which the date test sets before the checks that depend on them. The last two tests also reach
// outside the process, through a file that is read back and removed and a child process that is
// waited for.
TEST(CodeText, TablesAreTotal)
{
    EXPECT_EQ(TvlGuiOrderSideCodeToString('E'), "SSHRT EX");
    EXPECT_EQ(TvlGuiOrderSideCodeToString('Q'), "???");
    EXPECT_EQ(TvlGuiOrderSideStringToCode("BUY CVR"), 'C');
    EXPECT_EQ(TvlGuiOrderSideStringToCode("buy"), '?');
    EXPECT_EQ(TvlGuiTradeSideCodeToString('P'), "SLD+");
    EXPECT_EQ(TvlGuiAcctTypeCodeToString('X'), "");
    EXPECT_EQ(TvlGuiAcctClassStringToCode("Short Sale"), 'S');
    // Differs from the line above in case alone, so the match is case-sensitive; a miss here is a
    // NUL, where the order side gives '?'.
    EXPECT_EQ(TvlGuiAcctClassStringToCode("short sale"), '\0');
    EXPECT_EQ(TvlGuiOriginStringToCode("ecn"), 'N');
    EXPECT_EQ(PegTypeToString('M'), "Mid Market");
    EXPECT_EQ(PegTypeToChar("Best"), 'T');
    EXPECT_EQ(PriceTypeToString(13), "CLO");
    EXPECT_EQ(PriceTypeToString(28), "MORVEL");
    EXPECT_EQ(PriceTypeToString(3), "");
}

TEST(CodeText, ResourceLoaderReplacesEnglishButNotMorvel)
{
    // Answers a single id; the empty string for the rest is what sends a lookup back to its
    // English text.
    SetGuiResTextLoader([](int id) { return id == 2879 ? std::string("MERCADO") : std::string(); });
    EXPECT_EQ(PriceTypeToString(1), "MERCADO");
    EXPECT_EQ(PriceTypeToString(15), "MTL"); // no text for the id: English
    EXPECT_EQ(PriceTypeToString(28), "MORVEL");
    // The loader is shared state: left in place, price type 1 would still read "MERCADO" in later
    // tests.
    SetGuiResTextLoader(nullptr);
}

TEST(CodeText, Predicates)
{
    EXPECT_TRUE(IsMarketOrder(4));
    EXPECT_TRUE(IsMarketOrder(15));
    EXPECT_FALSE(IsMarketOrder(5));
    EXPECT_TRUE(IsBuyOrder('M'));
    EXPECT_TRUE(IsShortOrder('E'));
    EXPECT_EQ(TifCodeToSeconds('3'), 180);
    EXPECT_EQ(TifCodeToSeconds('0'), 0);
    EXPECT_TRUE(IsValidStationType('M', 'M'));
    EXPECT_FALSE(IsValidStationType('M', 'T'));
    EXPECT_TRUE(IsValidStationType('x', 'S'));
    // Length alone does not decide: "MSFT" fails while "BR.A", also four characters, passes. After
    // "AB" a lower-case p is accepted and an x is not.
    const struct {
        const char* Sym;
        bool Listed;
    } syms[] = {{"IBM", true}, {"MSFT", false}, {"BR.A", true}, {"EUR/USD", false}, {"", false},
                {"ABp", true}, {"ABx", false}, {"a", false}};
    for (const auto& s : syms)
        EXPECT_EQ(IsSymListedGui(s.Sym), s.Listed) << s.Sym;
}

TEST(DateFormat, TimesAndDates)
{
    EXPECT_EQ(ToTimeDisplayGui("20240102093005"), "09:30:05");
    EXPECT_EQ(ToTimeDisplayGui("093005"), "09:30:05");
    // Ten digits are neither a bare time nor a full timestamp, so the result is empty, not a
    // partial time.
    EXPECT_EQ(ToTimeDisplayGui("2024010209"), "");
    tvlgui::SetUserSeparators({",", ".", tvlgui::DateOrder::MonthDayYear});
    EXPECT_EQ(ToDateDisplayGui("20240102"), "01/02/24");
    // February 2024 has 29 days, so day 31 lands two days later, on March 2.
    EXPECT_EQ(ToDateDisplayGui("20240231"), "03/02/24"); // rolls into March
    EXPECT_EQ(ToDateDisplayGui("18991231"), "");
    // A month past 12 is refused, unlike a day past the month's end.
    EXPECT_EQ(ToDateDisplayGui("20241301"), "");
    EXPECT_EQ(ToDateDisplayGui("2024AB01"), "");
    EXPECT_EQ(FromDateDisplayGui("01/02/24"), "20240102000000");
    // Day and month need two digits each; the text is not completed with zeros.
    EXPECT_EQ(FromDateDisplayGui("1/2/24"), "");
    tvlgui::SetUserSeparators({".", ",", tvlgui::DateOrder::DayMonthYear});
    EXPECT_EQ(ToDateDisplayGui("20240102093005"), "02/01/24");
    EXPECT_EQ(FromDateDisplayGui("02/01/24"), "20240102000000");
}

TEST(FieldParse, Fields)
{
    // Stale values, so the checks show that the parse overwrites both outputs.
    int tag = -5;
    std::string v = "old";
    EXPECT_EQ(TvlGuiFieldParse("12=AB~rest", tag, v), 6); // characters through the "~"
    EXPECT_EQ(tag, 12);
    EXPECT_EQ(v, "AB");
    // In turn: no tag, no value, a seven-digit tag, a letter in the tag, no closing "~". A failure
    // also clears both outputs.
    for (const char* bad : {"=AB~", "12=~", "1234567=A~", "1x=A~", "12=AB"}) {
        EXPECT_EQ(TvlGuiFieldParse(bad, tag, v), -1) << bad;
        EXPECT_EQ(tag, 0);
        EXPECT_EQ(v, "");
    }
    // Empty input gives 0, not -1, so a caller can tell the end of the text from a malformed
    // field.
    EXPECT_EQ(TvlGuiFieldParse("", tag, v), 0);
    EXPECT_EQ(TvlGuiFieldParse("1=ABCD~", tag, v, 3), -1);
    // Six digits still pass as a tag: 6 + "=" + "A" + "~" makes 9.
    EXPECT_EQ(TvlGuiFieldParse("123456=A~", tag, v), 9);
}

TEST(StringLists, SplitJoinAndFile)
{
    std::list<std::string> l;
    // Empty pieces and the second "A" are dropped, and first appearances keep their order.
    StringToList(",A,,B,A,C,", l);
    EXPECT_EQ(l, (std::list<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ListToString({"A", "", "B"}), "A,B");
    std::vector<std::string> a;
    // No trimming here: the blank after the comma stays part of the second entry.
    StringToArray("x, y", a);
    EXPECT_EQ(a, (std::vector<std::string>{"x", " y"}));
    EXPECT_TRUE(StringInArray(" y", a));

    const std::string path = CreateAcctDestFile({"ACC1", "", "ACC2"}, true);
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.find("/Acc"), std::string::npos);
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "ACC1\nACC2\n");
    std::remove(path.c_str());
}

TEST(StartApp, SplitsWordsAndStartsWithoutShell)
{
    // Quotes group a word with blanks and are removed, while a backslashed quote stays as a plain
    // character.
    EXPECT_EQ(tvlgui::SplitCommandLine(R"(TvlDde /Pid:AB "/Sym:A B" x\"y)"),
              (std::vector<std::string>{"TvlDde", "/Pid:AB", "/Sym:A B", "x\"y"}));
    EXPECT_EQ(StartApp("", false), 0);
    EXPECT_EQ(StartApp("NoSuchProgramBesideTheTests /x", false), 0);
    const int pid = StartApp("/bin/true ;echo $HOME", false); // ";" and "$" reach true as words
    EXPECT_GT(pid, 0);
    // Waits for the child so that it does not outlast the test.
    if (pid > 0)
        tvl::WaitProcess(pid, 5000);
}
