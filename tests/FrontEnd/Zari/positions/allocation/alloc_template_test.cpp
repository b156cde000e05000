// Tests of allocation templates: percentages rounded per row, quantities that over-allocate, the
// mode line only at the top, the own-account and none texts, and the file round trip.
#include "FrontEnd/Zari/positions/allocation/AllocTemplate.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::positions;

namespace {

// Supplies the resource texts that the allocation code compares and prints, then takes template
// lines through parsing, applying to trade rows, formatting and files. Most tests parse a
// template, give a model the address of a local trade, build its rows and only then ask for the
// allocation lines. The trade must outlive the model's use of it, so it is declared first. Ids not
// listed come back as their number.
std::string Texts(int id)
{
    switch (id) {
    case 6378: return "<Own>";
    case 2694: return "<None>";
    case 3232: return "Buy to Cover";
    case 7448: return "Gross";
    default: return "#" + std::to_string(id);
    }
}

CTradeUpdateItem Trade(const std::string& acct, int qty)
{
    CTradeUpdateItem t;
    t.Sym = "IBM";
    t.Acct = acct;
    t.Side = 'S';
    t.Qty = qty;
    t.ExecPrice = 20;
    t.ClearFlag = true;
    return t;
}

TEST(AllocTemplate, PercentagesPerRow)
{
    // In an entry, field 2 is the percentage or quantity, 1 the account and 8 the marker. The
    // second entry names no account.
    AllocTemplate t = ParseTemplate({"bQtyPercent=1", "2=60~1=X1~8=0~", "2=40~8=0~"});
    ASSERT_EQ(t.entries.size(), 2u);
    // 60% of 333 is 199.8 and 40% is 133.2. Rounded to the nearest share they give 200 and 133,
    // which add up to 333 again; cutting off the fraction would lose a share.
    struct Case { int qty; int first, second; bool full; } cases[] = {{333, 200, 133, true}, {5, 3, 2, true}};
    for (const Case& c : cases) {
        CTradeUpdateItem trade = Trade("A1", c.qty);
        CAllocationModel m(Texts, {});
        m.SetTrades({&trade});
        // The rows come from the trades, so this has to follow SetTrades and precede the use of
        // Rows()[0].
        m.BuildTradeRows();
        std::vector<CTradeAllocItem> lines;
        EXPECT_EQ(TemplateLinesForRow(t, m.Rows()[0], "NSDQ", m, lines), c.full);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].Qty, c.first) << c.qty;
        EXPECT_EQ(lines[1].Qty, c.second) << c.qty;
        EXPECT_EQ(lines[0].Acct, "X1");
        EXPECT_EQ(lines[1].Acct, "A1") << "no account: the row's own";
        EXPECT_EQ(lines[1].Side, 'S');
        EXPECT_EQ(lines[1].Dest, "NSDQ");
        EXPECT_DOUBLE_EQ(lines[1].ExecPrice, 20);
    }
}

TEST(AllocTemplate, QuantitiesApplyToEveryRowAndCanOverAllocate)
{
    // The empty line ahead of the mode line does not count as the first line: the mode is still
    // read.
    AllocTemplate t = ParseTemplate({"", "bQtyPercent=0", "2=150~1=<Own>~"});
    EXPECT_FALSE(t.percent);
    CTradeUpdateItem a = Trade("A1", 100), b = Trade("B2", 300);
    CAllocationModel m(Texts, {});
    m.SetTrades({&a, &b});
    m.BuildTradeRows();
    std::vector<CTradeAllocItem> lines;
    EXPECT_FALSE(TemplateLinesForRow(t, m.Rows()[0], "", m, lines)) << "150 of 100 over-allocates";
    // The false verdict above does not stop the template. Each row gets its 150, one row of 100
    // and one of 300, and "<Own>" becomes A1 for the first and B2 for the second.
    ApplyTemplate(m, t, "ARCA");
    ASSERT_EQ(m.lines.size(), 2u);
    EXPECT_EQ(m.lines[0].Qty, 150);
    EXPECT_EQ(m.lines[0].Acct, "A1");
    EXPECT_EQ(m.lines[1].Acct, "B2");
    EXPECT_EQ(m.AllocatedTotal(), 300);
}

// Entries that come to less than one share, or to more than a quantity holds, make no line; the
// rest still do, and the row's verdict counts only them.
TEST(AllocTemplate, EntriesOfNoSharesOrBeyondAQuantityMakeNoLine)
{
    // Each bad entry is followed by one of 100, which means 100 shares in quantity mode and 100%
    // of the 100-share trade in percent mode. The one remaining line is therefore 100 either way.
    struct Case {
        const char* mode;
        const char* entry;
    } cases[] = {{"bQtyPercent=0", "2=-50~"}, {"bQtyPercent=0", "2=0~"}, {"bQtyPercent=0", "2=0.9~"},
                 {"bQtyPercent=0", "2=1e300~"}, {"bQtyPercent=0", "2=-1e300~"}, {"bQtyPercent=0", "2=nan~"},
                 {"bQtyPercent=1", "2=0.4~"}, {"bQtyPercent=1", "2=-40~"}, {"bQtyPercent=1", "2=1e300~"}};
    for (const Case& c : cases) {
        // 0.4% of 100 shares is 0.4 of a share and makes no line, nor does a quantity of 0.9. The
        // value "nan" compares false with any bound, so a range test has to be written so that a
        // failed comparison rejects it.
        AllocTemplate t = ParseTemplate({c.mode, c.entry, "2=100~"});
        CTradeUpdateItem trade = Trade("A1", 100);
        CAllocationModel m(Texts, {});
        m.SetTrades({&trade});
        m.BuildTradeRows();
        std::vector<CTradeAllocItem> lines;
        EXPECT_TRUE(TemplateLinesForRow(t, m.Rows()[0], "", m, lines)) << c.mode << " " << c.entry;
        ASSERT_EQ(lines.size(), 1u) << c.mode << " " << c.entry;
        EXPECT_EQ(lines[0].Qty, 100);
    }
    // Two entries at the top of a quantity's range: the total stops there instead of wrapping.
    AllocTemplate t = ParseTemplate({"bQtyPercent=0", "2=2147483647~", "2=2147483647~"});
    CTradeUpdateItem trade = Trade("A1", 100);
    CAllocationModel m(Texts, {});
    m.SetTrades({&trade});
    m.BuildTradeRows();
    ApplyTemplate(m, t, "");
    // Each quantity is exactly the largest an int holds, not beyond it, so both lines are kept.
    // Their true sum, 4294967294, would wrap to -2 in 32 bits.
    ASSERT_EQ(m.lines.size(), 2u);
    EXPECT_EQ(m.AllocatedTotal(), 2147483647);
}

TEST(AllocTemplate, ModeLineOnlyFirstAndDefaultPercent)
{
    AllocTemplate none = ParseTemplate({"2=50~"});
    EXPECT_TRUE(none.percent);
    // modeLine tells a template that left the mode out from one that asked for percent, since
    // percent is true in both.
    EXPECT_FALSE(none.modeLine);
    AllocTemplate late = ParseTemplate({"2=50~", "bQtyPercent=0"});
    EXPECT_TRUE(late.percent);
    EXPECT_EQ(late.entries.size(), 2u) << "a later mode line is an entry";
}

TEST(AllocTemplate, FileRoundTripLeavesOutNoneTexts)
{
    tvltest::TempWorkDir dir;
    AllocTemplate t;
    // Must be written to the file to survive, because a template without a mode line reads back as
    // percent.
    t.percent = false;
    t.entries = {{25.5, "<Own>", "<None>", "<none>", 0, "", true}, {10, "X9", "SCHED", "BO1", 0.0125, "Gross", false}};
    const std::string line = FormatAllocRow(t.entries[0], Texts);
    EXPECT_EQ(line, "2=25.5~6=0~8=1~");
    EXPECT_EQ(FormatAllocRow(t.entries[1], Texts), "2=10~1=X9~3=SCHED~4=BO1~7=Gross~6=0.0125~8=0~");

    const std::string path = (dir.path() / "t.tpl").string();
    ASSERT_TRUE(WriteTemplateFile(path, t, Texts));
    AllocTemplate back;
    ASSERT_TRUE(ReadTemplateFile(path, back));
    EXPECT_FALSE(back.percent);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_DOUBLE_EQ(back.entries[0].value, 25.5);
    // "<Own>" comes back as an empty account, which means the same thing when the template is
    // applied: the row's own account.
    EXPECT_TRUE(back.entries[0].acct.empty());
    EXPECT_TRUE(back.entries[0].marker);
    EXPECT_EQ(back.entries[1].commTypeText, "Gross");
    EXPECT_DOUBLE_EQ(back.entries[1].commRate, 0.0125);
    EXPECT_FALSE(ReadTemplateFile((dir.path() / "missing.tpl").string(), back));
}

} // namespace

namespace {

TEST(AllocTemplate, EditorHelpers)
{
    const std::vector<CAllocRow> rows = {{50, "X1"}, {30, "X2"}};
    EXPECT_DOUBLE_EQ(NewEntryValue(true, rows), 20) << "50 and 30 leave 20";
    // 70 and 60 already exceed 100, so the proposal stops at 0 instead of going to -30. In
    // quantity mode, the next but one check, the existing rows make no difference.
    EXPECT_DOUBLE_EQ(NewEntryValue(true, {{70}, {60}}), 0);
    EXPECT_DOUBLE_EQ(NewEntryValue(false, rows), 100);

    // byRate selects what is demanded: a schedule name when false, a commission type and a rate
    // when true. With both type and rate missing the type is reported first. The last row has no
    // schedule and still passes with 0.
    struct Case { CAllocRow row; bool byRate; int text; int ctrl; } cases[] = {
        {{10, "", "S"}, false, 3964, 0},
        {{0, "X", "S"}, false, 4453, 0},
        {{10, "X", ""}, false, 6359, 2177},
        {{10, "X", "", "", 0, ""}, true, 6360, 2280},
        {{10, "X", "", "", 0, "Gross"}, true, 6361, 2278},
        {{10, "X", "", "", 0.5, "Gross"}, true, 0, 0},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that a control id left by the previous one cannot satisfy the
        // check.
        int ctrl = 0;
        EXPECT_EQ(CheckTemplateEntry(c.row, c.byRate, &ctrl), c.text);
        EXPECT_EQ(ctrl, c.ctrl);
    }
}

} // namespace

namespace {

// A value of any length is read whole and the fields after it stay.
TEST(AllocTemplate, LongValuesAreReadWhole)
{
    const std::string longName(3000, 'N');
    // The long name sits in the middle on purpose: if it were cut short, the fields 4, 7, 6 and 8
    // behind it would be lost or misread.
    const CAllocRow row = ParseAllocRow("2=40~3=" + longName + "~4=BO1~7=Gross~6=0.5~8=1~");
    EXPECT_EQ(row.commName, longName);
    EXPECT_EQ(row.boAcct, "BO1");
    EXPECT_EQ(row.commTypeText, "Gross");
    EXPECT_DOUBLE_EQ(row.commRate, 0.5);
    EXPECT_TRUE(row.marker);

    tvltest::TempWorkDir dir;
    AllocTemplate t;
    // The short second entry shows that the reader finds the start of the next line again after
    // one of more than 1500 characters.
    t.entries = {{60, std::string(1500, 'A'), "", "BO2"}, {40, "X2"}};
    const std::string path = (dir.path() / "long.tpl").string();
    ASSERT_TRUE(WriteTemplateFile(path, t, Texts));
    AllocTemplate back;
    ASSERT_TRUE(ReadTemplateFile(path, back));
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0].acct.size(), 1500u);
    EXPECT_EQ(back.entries[0].boAcct, "BO2");
    EXPECT_EQ(back.entries[1].acct, "X2");
}

} // namespace
