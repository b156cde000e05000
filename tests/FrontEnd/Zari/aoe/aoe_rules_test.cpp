// The strategy rules of a staged row: which parameter cells each destination key and strategy
// open, the option lists they set, slicing exclusivity and the price-type rule.
#include "AoeTestContext.h"
#include "FrontEnd/Zari/aoe/names/AoeNames.h"

#include <gtest/gtest.h>

using namespace tvl::aoe;

namespace {

// These tests build a staged row with BUY as its side, run the shared rules over it and read back
// what they left in Editable, Options, Text and Colour. Most start from RulesRow, which applies
// the full rule set, and some then change one cell and rerun either everything or a single rule
// function. The order matters: the rules work on the row in place, so a changed cell has no effect
// until a rule function runs again. OpenParams reduces a row to its editable parameter columns for
// comparison.
CAoeRow RulesRow(const std::string& dest, const std::string& strategy)
{
    CAoeRow row;
    row.Text[ColSide] = "BUY";
    row.Text[ColDest] = dest;
    row.Text[ColStrategy] = strategy;
    row.Text[ColPctSlice] = "0";
    row.Text[ColDuration] = "0";
    ApplyAllRules(row, AoeTestContext());
    return row;
}

std::vector<int> OpenParams(const CAoeRow& row)
{
    std::vector<int> out;
    // Only parameter columns are looked at, so cells such as price type or locate never show up in
    // the result, whatever their state.
    for (int c : ParameterColumns())
        if (row.Editable[static_cast<std::size_t>(c)])
            out.push_back(c);
    // Sorted so that comparisons do not depend on the order in which ParameterColumns() lists the
    // cells.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(AoeRules, DestinationAndStrategyOpenTheirCellsOnly)
{
    const std::string k4826(AlgoName(4826)), k4827(AlgoName(4827)), k4831(AlgoName(4831));
    const struct {
        std::string dest, strategy;
        std::vector<int> open;
    } cases[] = {
        {k4826, std::string(AlgoName(4850)), {ColAgg, ColMaxVol, ColDisplay, ColStart, ColEnd, ColMinQty}},
        {k4827, "VWAP", {ColMaxVol, ColStart, ColEnd, ColDuration}},
        {k4831, "VWAP", {ColMaxVol, ColStart, ColEnd, ColRisk}},
        {k4831, "TWAP", {}},                       // not a strategy of that key
        {"BAML", "SMA", {ColDisplay, ColPeg, ColUser, ColPegDiff, ColDiscretion}},
        {"NOWHERE", "VWAP", {}},                   // the shell does not know the destination
        {k4826, "", {}},
    };
    for (const auto& c : cases) {
        const CAoeRow row = RulesRow(c.dest, c.strategy);
        // The cases list their columns in reading order; a sorted copy matches the ascending order
        // OpenParams returns.
        std::vector<int> want = c.open;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(OpenParams(row), want) << c.dest << " " << c.strategy;
        // Colour must follow Editable in closed cells too, so this walks all parameter columns and
        // not just the expected open ones.
        for (int col : ParameterColumns())
            EXPECT_EQ(row.Colour[static_cast<std::size_t>(col)],
                      row.Editable[static_cast<std::size_t>(col)] ? kEditableColour : kReadOnlyColour);
    }
}

TEST(AoeRules, OptionListsFollowTheStrategy)
{
    CAoeRow row = RulesRow(std::string(AlgoName(4831)), std::string(AlgoName(4829)));
    EXPECT_EQ(row.Options[ColRisk], (std::vector<std::string>{"Low", "Medium", "High", "Urgent"}));
    row = RulesRow("BAML", "GETDONE");
    EXPECT_EQ(row.Options[ColRisk], (std::vector<std::string>{"Low", "Medium", "High"}));
    // RulesRow never writes a risk, so this "High" was filled in by the rules along with the list.
    EXPECT_EQ(row.Text[ColRisk], "High");
    // The strategy cell carries an option list too.
    EXPECT_EQ(row.Options[ColStrategy].front(), "INSTINCT");
    row = RulesRow("BAML", "SMA");
    EXPECT_EQ(row.Options[ColPeg], (std::vector<std::string>{"Primary", "Peg", "Mid"}));
}

TEST(AoeRules, ADestinationWithoutTheStrategyEmptiesIt)
{
    CAoeRow row = RulesRow("BAML", "GETDONE");
    // Only the destination changes; GETDONE stays in the row as a leftover until the rules run
    // again and find it missing from the new destination's strategies.
    row.Text[ColDest] = std::string(AlgoName(4827));
    ApplyAllRules(row, AoeTestContext());
    EXPECT_EQ(row.Text[ColStrategy], "");
    EXPECT_TRUE(OpenParams(row).empty());
    // Strategies compare with case: a lower-case name is no strategy of the list.
    row = RulesRow("BAML", "vwap");
    EXPECT_EQ(row.Text[ColStrategy], "");
}

TEST(AoeRules, PercentPerSliceAndDurationExcludeEachOther)
{
    CAoeRow row = RulesRow(std::string(AlgoName(4827)), std::string(AlgoName(4853)));
    EXPECT_TRUE(row.Editable[ColDuration]);
    EXPECT_FALSE(row.Editable[ColPctSlice]); // no strategy opens it
    // A row that somehow carries both open cells: a duration closes the slices, slices the duration.
    row.CanEnable[ColPctSlice] = true;
    // Editable is set by hand together with CanEnable, because RulesRow leaves the slice cell
    // closed and the rule could not be seen closing it.
    row.Editable[ColPctSlice] = true;
    row.Text[ColDuration] = "30";
    ApplySlicingRules(row);
    EXPECT_FALSE(row.Editable[ColPctSlice]);
    EXPECT_TRUE(row.Editable[ColDuration]);
    row.Text[ColDuration] = "0";
    // The previous call closed this cell, so it is opened again before the opposite case: duration
    // "0" and slices "10" must now close the duration instead.
    row.Editable[ColPctSlice] = true;
    row.Text[ColPctSlice] = "10";
    ApplySlicingRules(row);
    EXPECT_TRUE(row.Editable[ColPctSlice]);
    EXPECT_FALSE(row.Editable[ColDuration]);
}

TEST(AoeRules, PriceTypeCellFollowsThePriceText)
{
    CAoeRow row = RulesRow("BAML", "VWAP");
    // The user's decimal separator counts as a number's mark; the other one does not.
    const struct {
        const char* price;
        const char* separator;
        bool open;
    } cases[] = {{"MKT", ".", false}, {"", ".", false}, {"12.50", ".", true}, {"()", ".", true}, {"7", ".", true},
                 {",", ",", true},     {".", ",", false}, {",", ".", false},    {"MKT,", ",", true}};
    // One mark anywhere in the text is enough: "MKT," opens the cell when the separator is a
    // comma, while "MKT" stays closed. "." opens nothing under a comma separator, and "()" opens
    // the cell without a digit.
    for (const auto& c : cases) {
        auto ctx = AoeTestContext();
        ctx.DecimalSeparator = c.separator;
        row.Text[ColPrice] = c.price;
        // Put back on each turn, since a closed cell loses its text and the next case would
        // otherwise start from an empty one.
        row.Text[ColPriceType] = "CLO";
        ApplyPriceRule(row, ctx);
        EXPECT_EQ(row.Editable[ColPriceType], c.open) << c.price << " with " << c.separator;
        EXPECT_EQ(row.Text[ColPriceType], c.open ? "CLO" : "") << c.price << " with " << c.separator;
    }
}

TEST(AoeRules, ShortRowsTakeALocateOnlyWithTheOption)
{
    auto ctx = AoeTestContext();
    CAoeRow row = RulesRow("BAML", "VWAP");
    // The row was built as a BUY, so the strategy rules must run again before the short side
    // counts.
    row.Text[ColSide] = "SSHRT";
    ApplyStrategyRules(row, ctx);
    EXPECT_FALSE(row.Editable[ColLocateBroker]);
    ctx.LocateOption = true;
    ApplyStrategyRules(row, ctx);
    EXPECT_TRUE(row.Editable[ColLocateBroker]);
    EXPECT_TRUE(row.Editable[ColLocateQty]);
    EXPECT_TRUE(row.Editable[ColLocateTime]);
}

TEST(AoeRules, TimeInForceListFollowsTheMarketModeAndTheTradersList)
{
    const std::vector<std::string> offered{"FOK", "IOC", "DAY", "GTC", "GTD"};
    // The result has its own fixed order, not that of the offered list, and GTD is dropped
    // although it was offered.
    EXPECT_EQ(TifChoicesOf(0, offered), (std::vector<std::string>{"DAY", "GTC", "IOC", "FOK"}));
    EXPECT_EQ(TifChoicesOf('L', offered), (std::vector<std::string>{"DAY"}));
    // Mode 'L' yields DAY even when nothing is offered, whereas mode 0 with an empty offer yields
    // an empty list.
    EXPECT_EQ(TifChoicesOf('L', {}), (std::vector<std::string>{"DAY"}));
    EXPECT_TRUE(TifChoicesOf(0, {}).empty());
}
