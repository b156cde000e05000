// Tests of the spread definitions' rules: formula texts, the file under a comma locale, commas
// refused in names and symbols, and a same-name add that replaces.
#include "FrontEnd/Zari/dialogs/SpreadRules.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "tests/support/TempWorkDir.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace tvl::dialogs;

namespace {

// Checks the rules without a dialog: formula text, file lines, list edits and the editor's checks.
// Most cases start from this definition, which fixes the name and both symbols and varies the
// first leg's operation and factor and the final operation and constant. The other fields keep the
// defaults of CSpreadDef, so a change of those defaults also changes what the tests expect.
CSpreadDef Def(int legOp1, double f1, int finalOp, double c)
{
    CSpreadDef d;
    d.m_strName = "AAA:BBB";
    d.m_strSymbol1 = "AAA";
    d.m_strSymbol2 = "BBB";
    d.m_nLegOp1 = legOp1;
    d.m_dFactor1 = f1;
    d.m_nFinalOp = finalOp;
    d.m_dConstant = c;
    return d;
}

TEST(SpreadRules, FormulaTexts)
{
    const std::string L = PriceFieldText(0);
    // Legs and the final step number their operations differently: 0 subtracts on a leg but
    // multiplies at the end. A step that changes nothing is left out, such as a factor of 1 under
    // operation 3 or a final x 1, and so is an unknown final operation such as 7. Square brackets
    // appear only around something that a further step applies to.
    struct Case { CSpreadDef d; std::string text; } cases[] = {
        {Def(2, 1, 2, 0), "(<AAA " + L + ">) - (<BBB " + L + ">)"},
        {Def(2, 1, 1, 2), "2 / [(<AAA " + L + ">) - (<BBB " + L + ">)]"},
        {Def(2, 3, 2, 0), "(<AAA " + L + "> x 3) - (<BBB " + L + ">)"},
        {Def(0, 0.5, 0, 2.25), "[(<AAA " + L + "> - 0.5) - (<BBB " + L + ">)] x 2.25"},
        {Def(3, 1, 0, 1), "(<AAA " + L + ">) - (<BBB " + L + ">)"},
        {Def(1, 0, 3, 1.5), "[(<AAA " + L + ">) - (<BBB " + L + ">)] - 1.5"},
        {Def(2, 1, 7, 9), "(<AAA " + L + ">) - (<BBB " + L + ">)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSpreadFormula(c.d), c.text);
    EXPECT_EQ(PriceFieldText(7), "");
}

TEST(SpreadRules, FileUnderACommaLocaleReadsBack)
{
    tvltest::TempWorkDir dir;
    // A null locale only asks for the current one. The returned text may be overwritten by the
    // next setlocale call, so it is copied before the locale is changed.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // The second locale is tried only if the first is not installed. With neither, the test goes
    // on under the current locale.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    CSpreadDef d = Def(3, 2.5, 1, 0.125);
    d.m_strName = std::string(80, 'N'); // longer than the old 51-character fields
    ASSERT_TRUE(WriteSpreadFile(kSpreadsFile, {d}));
    const std::string text = hk::DecodeHotKeyText(dir.read("$TvlSpreads.dat"));
    // The constant, the first factor and the second factor, each with a point and six decimals. A
    // decimal comma would look like a field separator and shift the fields after it.
    EXPECT_NE(text.find(",0.125000,2.500000,1.000000\r\n"), std::string::npos) << text;
    std::vector<CSpreadDef> back;
    ASSERT_TRUE(ReadSpreadFile(kSpreadsFile, back));
    // Restored only after the read, so that both writing and reading are tried under the comma
    // locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], d);
    if (!comma)
        GTEST_LOG_(INFO) << "no comma locale installed; checked under the C locale only";
}

TEST(SpreadRules, LinesAndEdits)
{
    CSpreadDef d;
    // A line needs all twelve fields, and the third to fail has no name. The x in the second
    // stands where a number is required.
    EXPECT_FALSE(ParseSpreadLine("A,B,C,1,2,3", d));
    EXPECT_FALSE(ParseSpreadLine("A,B,C,x,2,0,0,0,2,0.0,1.0,1.0", d));
    EXPECT_FALSE(ParseSpreadLine(",B,C,2,2,0,0,0,2,0.0,1.0,1.0", d));
    EXPECT_TRUE(ParseSpreadLine("A,B,C,2,2,0,0,0,2,0.0,1.0,1.0", d));

    CSpreadList list;
    EXPECT_TRUE(list.Add(Def(2, 1, 2, 0)));
    CSpreadDef again = Def(2, 4, 2, 0);
    EXPECT_TRUE(list.Add(again));
    ASSERT_EQ(list.rows.size(), 2u) << "Yes to an existing name adds a second definition after the first";
    EXPECT_EQ(list.rows[0].m_dFactor1, 1);
    EXPECT_EQ(list.rows[1].m_dFactor1, 4);
    // Fields in the file are split at commas, so a comma inside a name or symbol would break the
    // line. Such a definition is refused and the list keeps its two rows.
    CSpreadDef comma = again;
    comma.m_strSymbol1 = "A,B";
    EXPECT_FALSE(list.Add(comma));
    comma = again;
    comma.m_strName = "X,Y";
    EXPECT_FALSE(list.Add(comma));
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_TRUE(list.HasSpread("AAA:BBB"));
    // Names are compared with case.
    EXPECT_FALSE(list.HasSpread("aaa:bbb"));
}

} // namespace

namespace {

TEST(SpreadRules, EditorChecksInOrder)
{
    // Starts from a valid definition, applies one change and returns the first problem found.
    auto with = [](auto change) {
        CSpreadDef d = Def(2, 1, 2, 0);
        change(d);
        return CheckSpreadDef(d);
    };
    // The first case lacks both name and symbol, and only the name is reported, so the name is
    // checked first. A factor of 0 is refused under leg operations 2 and 3 but allowed under 0,
    // where it merely subtracts nothing. Final operation 1 is refused because the constant is
    // still 0.
    struct Case { SpreadProblem got; int text, ctrl; } cases[] = {
        {with([](CSpreadDef& d) { d.m_strName.clear(); d.m_strSymbol1.clear(); }), 3706, 1109},
        {with([](CSpreadDef& d) { d.m_strSymbol2.clear(); }), 3708, 1084},
        {with([](CSpreadDef& d) { d.m_nPriceField1 = -1; }), 3709, 1079},
        {with([](CSpreadDef& d) { d.m_nSpreadOp = -1; }), 3713, 1081},
        {with([](CSpreadDef& d) { d.m_dFactor1 = 0; }), 3715, 1078},
        {with([](CSpreadDef& d) { d.m_nLegOp2 = 3; d.m_dFactor2 = 0; }), 3716, 1082},
        {with([](CSpreadDef& d) { d.m_nFinalOp = 1; }), 3717, 1077},
        {with([](CSpreadDef& d) { d.m_nLegOp1 = 0; d.m_dFactor1 = 0; }), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.textId, c.text);
        EXPECT_EQ(c.got.ctrlId, c.ctrl) << c.text;
    }
}

} // namespace
