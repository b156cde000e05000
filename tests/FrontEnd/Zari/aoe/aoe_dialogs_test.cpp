// The create and edit dialogs' rules: the template of a strategy and destination, both dialogs' and
// the import dialog's checks in order, the up-down step and the rows the create dialog adds.
#include "AoeTestContext.h"
#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"
#include "FrontEnd/Zari/aoe/names/AoeNames.h"

#include <gtest/gtest.h>

using namespace tvl::aoe;

// Calls the dialog rules with plain values and compares the template ids, message ids and stepped
// numbers they return, so no dialog is opened. A check that finds nothing wrong returns message 0,
// and otherwise the id of the first failing check. The last test goes through a staged list
// instead, because the split of the total and the opening of cells show only in its rows.
TEST(AoeDialogs, TheEditTemplateOfAStrategyAndDestination)
{
    // The destinations are looked up by id, so the cases follow the name table instead of
    // repeating its texts.
    const std::string kestrel(AlgoName(4826)), meridian(AlgoName(4827)), grove(AlgoName(4904));
    // An id of 0 means the pair has no edit template. A strategy with a template at one
    // destination may have none at another (4850 gives 535 at kestrel and 0 at meridian), and case
    // counts: "vwap" gives 0 where "VWAP" gives 451.
    const struct {
        std::string strategy, dest;
        int id;
    } cases[] = {
        {"VWAP", kestrel, 451},  {"VWAP", meridian, 460}, {"VWAP", grove, 461},       {"TWAP", grove, 464},
        {std::string(AlgoName(4851)), kestrel, 468},      {std::string(AlgoName(4850)), kestrel, 535},
        {std::string(AlgoName(4850)), meridian, 0},       {"POV", grove, 473},         {"VWAP", "BAML", 0},
        {"vwap", kestrel, 0},    {"", kestrel, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditTemplateOf(c.strategy, c.dest), c.id) << c.strategy << " at " << c.dest;
}

TEST(AoeDialogs, TheChecksOfBothDialogsInTheirOrder)
{
    // With a quantity of 100, the last two values decide: 0 and 0 give 4805, 3 and 0 pass, and 0
    // and 1 give 4806 until the third text names a file.
    const struct {
        CAoeCreateValues v;
        unsigned message;
    } creates[] = {
        {{"IBM", "", ""}, 2892},
        {{"", "BUY", ""}, 2664},
        {{"IBM", "BUY", "", 0}, 4804},
        {{"IBM", "BUY", "", -5}, 4804},
        {{"IBM", "BUY", "", 100, 0, 0}, 4805},
        {{"IBM", "BUY", "", 100, 0, 1}, 4806},
        {{"IBM", "BUY", "t.txt", 100, 0, 1}, 0},
        {{"IBM", "BUY", "", 100, 3, 0}, 0},
    };
    for (const auto& c : creates)
        EXPECT_EQ(CheckCreateOrder(c.v).Message, c.message) << c.v.Symbol << "/" << c.v.SideText << "/" << c.v.TotalQty;

    // Starts from values that pass and overwrites single controls by id, so a message can only
    // come from the fields a case names.
    auto edit = [](std::map<unsigned, std::string> over, std::map<unsigned, bool> enabled = {}) {
        CAoeEditValues v;
        v.Text = {{1178, "MKT"}, {1160, "ACC1"}, {1154, "100"}, {1208, "0"}, {1112, "0"}, {1209, "0"},
                  {1174, "0"}, {1176, "0"}};
        for (const auto& [k, t] : over)
            v.Text[k] = t;
        // A control without an entry here is still checked: the empty account gives 3964 with no
        // entry and passes once 1160 is set to false.
        v.Enabled = std::move(enabled);
        return CheckEditOrder(v);
    };
    EXPECT_EQ(edit({}).Message, 0u);
    // Blanks count as empty, so two spaces fail like no text.
    EXPECT_EQ(edit({{1178, "  "}}).Message, 4808u);
    EXPECT_EQ(edit({{1160, ""}}).Message, 3964u);
    EXPECT_EQ(edit({{1160, ""}}, {{1160, false}}).Message, 0u) << "a disabled account of a live order is not checked";
    EXPECT_EQ(edit({{1154, "0"}}).Message, 4453u);
    EXPECT_EQ(edit({{1208, "-1"}}).Message, 3538u);
    EXPECT_EQ(edit({{1112, "1001"}}).Message, 4810u);
    EXPECT_EQ(edit({{1209, "100.5"}}).Message, 4811u);
    // The pair is compared only when both values are set: 30 over 20 is refused, while 30 with 0
    // and 0 with 20 pass.
    EXPECT_EQ(edit({{1174, "30"}, {1176, "20"}}).Message, 4814u);
    EXPECT_EQ(edit({{1174, "30"}, {1176, "0"}}).Message, 0u);
    EXPECT_EQ(edit({{1174, "0"}, {1176, "20"}}).Message, 0u);
    EXPECT_EQ(edit({{1176, "101"}}).Message, 4813u);
}

TEST(AoeDialogs, TheImportDialogRefusesNegativeSlicesOnlyAndNothingInTemplateMode)
{
    // The values are positional: the second is the slice count, and the eighth, left out in most
    // cases, turns template mode on.
    auto check = [](CAoeImportValues v) { return CheckImportDialog(v).Message; };
    EXPECT_EQ(check({"0", "150", "0", "0", "0", "0", "0"}), 0u) << "150 slices pass here";
    EXPECT_EQ(check({"0", "-1", "0", "0", "0", "0", "0"}), 4820u);
    EXPECT_EQ(check({"-1", "0", "0", "0", "0", "0", "0"}), 3538u);
    EXPECT_EQ(check({"0", "0", "0", "0", "-5", "0", "0"}), 4821u);
    // The same -5 that gives 4821 one line above passes here because the template flag is set.
    EXPECT_EQ(check({"0", "0", "5000", "0", "-5", "0", "0", true}), 0u);
    EXPECT_EQ(check({"0", "0", "0", "0", "0", "30", "20"}), 4814u);
}

TEST(AoeDialogs, StepIntEditStaysInItsRange)
{
    EXPECT_EQ(StepIntEdit(" 12 ", 1, 2147483647), 13);
    // Text that is no number counts as 0, so one step up gives 1.
    EXPECT_EQ(StepIntEdit("abc", 1, 100), 1);
    EXPECT_EQ(StepIntEdit("0", -1, 100), 0);
    EXPECT_EQ(StepIntEdit("100", 1, 100), 100);
    // The value already is the largest int, so the limit has to be tested without adding 1 to it
    // first, which would overflow.
    EXPECT_EQ(StepIntEdit("2147483647", 1, 2147483647), 2147483647);
    // A direction of 0 steps down just as -1 does.
    EXPECT_EQ(StepIntEdit("5", 0, 100), 4);
}

TEST(AoeDialogs, StepQtyMovesByTheIncrementAndStopsAtZero)
{
    EXPECT_EQ(StepQty("200", 1, 100), 300);
    // Leading blanks are skipped and reading stops at the first character that is no digit: 250 -
    // 100 = 150.
    EXPECT_EQ(StepQty(" 250x", -1, 100), 150);
    // 50 - 100 would be -50 and is held at 0.
    EXPECT_EQ(StepQty("50", -1, 100), 0);
    EXPECT_EQ(StepQty("", 1, 0), 100) << "no increment steps by 100";
    // 2147483600 + 100 lies beyond the int range, so the result is held at its largest value.
    EXPECT_EQ(StepQty("2147483600", 1, 100), 2147483647);
}

TEST(AoeDialogs, CreatedRowsShareTheTotalAndTakeTheDefaults)
{
    CAoeStagedList list(AoeTestContext());
    CAoeDefaults d;
    d.Dest = "baml";
    d.Strategy = "VWAP";
    d.MaxVol = "10";
    d.Acct = "ACC1";
    d.Price = "MKT";
    // The return value is the index of the first row added, 0 in a list that was empty.
    const int first = list.AddNewRows("BUY", "IBM", 1001, 3, d);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(list.Rows().size(), 3u);
    // 1001 / 3 is 333 with 2 left over, and the first row takes the remainder: 333 + 2 = 335. The
    // three rows add up to 1001 again.
    EXPECT_EQ(list.Rows()[0].Text[ColQty], "335");
    EXPECT_EQ(list.Rows()[1].Text[ColQty], "333");
    EXPECT_EQ(list.Rows()[2].Text[ColQty], "333");
    EXPECT_EQ(list.Rows()[2].Text[ColDest], "BAML");
    EXPECT_EQ(list.Rows()[2].Text[ColTif], "DAY");
    EXPECT_TRUE(list.Rows()[0].Editable[ColMaxVol]) << "the rules did not run";
    EXPECT_EQ(CreateSideBackground("BUY SELL", AoeTestContext()), 0x0000FF) << "the first match decides";
    EXPECT_EQ(CreateSideBackground("SSHRT", AoeTestContext()), 0xC000C0);
    // The shared context has no text CVR, so no side matches and -1 is returned in place of a
    // colour.
    EXPECT_EQ(CreateSideBackground("CVR", AoeTestContext()), -1);
}
