// The market status line's texts by market and category, its fill from the cache's record, and
// the checked use of format texts, over stubbed language texts ("[id]").
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/CheckedFormat.h"
#include "FrontEnd/Zari/marketinfo/core/MdxRow.h"
#include "msg/marketdata/alert/Alert2Msg.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tvl::marketinfo;

// Checks how a CMdxRow turns its fields into the category code, description and side text, and how
// those fields are filled from a cache record or a pushed alert. The table test sets the fields by
// hand and calls BuildText, while the other two go through SetFromInfo and SetFromAlert, which
// build the texts as well. All of them share these stub texts, where an expected "[5124]" names
// the text id that was chosen, not its wording. The last test takes FormatChecked alone, with its
// process-wide mismatch report.
const MdxTexts& StubTexts()
{
    // Just the ids whose texts are filled in or need a recognisable wording are listed; any other
    // id comes back in brackets.
    static const std::map<unsigned, std::string> formats = {
        {6175, "%s hi %.2f"}, {6176, "%s lo %.2f"}, {6177, "%s k1"},     {6178, "%s k2"},     {6179, "%s k3"},
        {6180, "%s at %s"},   {6186, "%s px %.2f"}, {6188, "%s sell %s"}, {6189, "%s buy %s"}, {6187, " none "},
    };
    // The volume stub adds a "v", so "5000v" in a description shows that the quantity went through
    // the volume formatter.
    static const MdxTexts t{[](unsigned id) {
                                const auto f = formats.find(id);
                                return f != formats.end() ? f->second : "[" + std::to_string(id) + "]";
                            },
                            [](int v) { return std::to_string(v) + "v"; }};
    return t;
}

// Each case fills a fresh row and names the three texts expected from it; an empty string means
// the text must stay empty.
struct RowCase {
    const char* what;
    std::function<void(CMdxRow&)> fill;
    const char* code;
    const char* description;
    const char* side;
};

TEST(MdxRowText, ByMarketAndCategory)
{
    // The halt state sits above the two lowest bits of the first category byte: halt(1) is 0x04
    // and halt(6) is 0x18, still below the indication bit 0x20.
    auto halt = [](int state) { return static_cast<std::uint8_t>(state << 2); };
    const RowCase cases[] = {
        {"Nasdaq closing cross, sell side", [](CMdxRow& r) {
             r.Nasdaq = true;
             r.Item.Category[1] = 0x80;
             r.Item.CrossType = 'C', r.Item.Direction = 'S', r.Item.SellQty = 5000;
             r.Item.FirstCodes = "1";
         }, "[4795]", "[4797][4800] sell 5000v", "[3564]"},
        {"Nasdaq halt by its code", [&](CMdxRow& r) {
             r.Nasdaq = true, r.Item.Category[0] = halt(1), r.Item.HaltReasonCode = "T12";
         }, "Hlt", "[5124]", ""},
        {"Nasdaq halt, code in lower case: by status", [&](CMdxRow& r) {
             // The reason code is matched by case: "t12" isn't "T12", so the text falls back to
             // the one for status 'H'.
             r.Nasdaq = true, r.Item.Category[0] = halt(1), r.Item.HaltReasonCode = "t12", r.Item.StatusCode = 'H';
         }, "Hlt", "[5145]", ""},
        {"Nasdaq regulatory imbalance: nothing", [](CMdxRow& r) { r.Nasdaq = true, r.Item.Category[0] = 1; }, "", "", ""},
        {"Bovespa without halt", [](CMdxRow& r) { r.Bovespa = true, r.Item.StatusCode = 2; }, "", "", ""},
        {"Bovespa halt, status 3", [&](CMdxRow& r) { r.Bovespa = true, r.Item.Category[0] = halt(2), r.Item.StatusCode = 3; },
         "Hlt", "", ""},
        {"Bovespa halt, status 20", [&](CMdxRow& r) { r.Bovespa = true, r.Item.Category[0] = halt(2), r.Item.StatusCode = 20; },
         "Hlt", "[6535]", ""},
        {"NYSE regulatory side before halt", [&](CMdxRow& r) {
             // 2 | 0x04 sets a regulatory sell side and a halt together; the imbalance wins and
             // the halt leaves no trace in the texts.
             r.Item.Category[0] = static_cast<std::uint8_t>(2 | halt(1));
             r.Item.SellQty = 300;
         }, "Reg", "[5112] sell 300v", "[3564]"},
        {"intraday before regulatory, kind 2 takes the third text", [](CMdxRow& r) {
             // Both a regulatory and an intraday side are set, and the intraday one names the
             // line. Both quantities are filled, but the buy side shows just the 10.
             r.Item.Category[0] = 1, r.Item.Category[1] = 0x40, r.Item.BuyQty = 10, r.Item.SellQty = 20;
             r.Item.ImbalanceKind = 2;
         }, "Info", "[5148] buy 10v k3", "[3565]"},
        {"indication of kind 2 takes its own", [](CMdxRow& r) {
             // The low price is left at its default and adds no text. Kind 2 picks text 6178 here,
             // where the intraday line above picks 6179.
             r.Item.Category[0] = 0x20, r.Item.StatusCode = 5, r.Item.IndicationHigh = 10.5, r.Item.ImbalanceKind = 2;
         }, "Ind", "[6170] hi 10.50 k2", ""},
        {"indication of another status reads as a price indication", [](CMdxRow& r) {
             // The texts nest: "[6170]" goes into the high text, and that result into the low
             // text, giving "[6170] hi 12.00 lo 11.00".
             r.Item.Category[0] = 0x20, r.Item.StatusCode = 7, r.Item.IndicationHigh = 12, r.Item.IndicationLow = 11;
         }, "Ind", "[6170] hi 12.00 lo 11.00", ""},
        {"security information with a short restriction", [](CMdxRow& r) {
             r.Item.Category[1] = 0x20, r.Item.StatusCode = 501, r.ShortRestriction = 2;
         }, "Sec", "[6643]", ""},
        {"security information by status", [](CMdxRow& r) { r.Item.Category[1] = 0x20, r.Item.StatusCode = 502; },
         "Sec", "[6183]", ""},
        {"halt state 6 with reason D", [&](CMdxRow& r) { r.Item.Category[0] = halt(6), r.Item.ReasonChar = 'D'; },
         "Hlt", "[5119]", ""},
        {"halt with both flags", [&](CMdxRow& r) {
             r.Item.Category[0] = halt(3), r.Item.ReasonChar = 'Z', r.Item.FirstFlag = 'Y', r.Item.SecondFlag = 'Y';
         }, "Hlt", "[5116][6167][6168][6169]", ""},
        {"designation with its time", [](CMdxRow& r) { r.Item.Category[0] = 0x40, r.Item.DesignationTime = "093000"; },
         "Trd", "[6174] at 09:30:00", ""},
        {"nothing, with code texts", [](CMdxRow& r) { r.Item.FirstCodes = "13x", r.Item.SecondCodes = "EA"; }, "",
         "none [6190][6192][6197][6193]", ""},
    };
    for (const RowCase& c : cases) {
        // A new row for each case, so no field set by one case can colour the next.
        CMdxRow row;
        c.fill(row);
        row.BuildText(StubTexts());
        EXPECT_EQ(row.CategoryCode, c.code) << c.what;
        EXPECT_EQ(row.Description, c.description) << c.what;
        EXPECT_EQ(row.SideText, c.side) << c.what;
    }
}

TEST(MdxRowText, ACacheRecordFillsOneCategory)
{
    CMdxInfo info;
    info.Source = "N";
    info.Symbol = "IBM";
    // Date and time run together; the last six digits become "09:30:15".
    info.Note = "20261228093015";
    info.FirstState = 2;
    // The sign carries the side: -3000 with state 2 becomes a sell quantity of 3000, and the buy
    // quantity stays 0.
    info.FirstSize = -3000;
    info.Condition = 4; // a halt too, which an imbalance line does not carry
    info.Count = 1200;
    CMdxRow row;
    // The second argument picks which category of the record the line shows: 1 the regulatory
    // imbalance, 2 the indication, 3 the halt.
    row.SetFromInfo(info, 1, StubTexts());
    EXPECT_EQ(row.Item.BuyQty, 0);
    EXPECT_EQ(row.Item.SellQty, 3000);
    EXPECT_EQ(row.SideText, "[3564]");
    EXPECT_EQ(row.CategoryCode, "Reg");
    EXPECT_EQ(row.Item.Time, "09:30:15");
    EXPECT_EQ(row.Item.PairedQty, 1200);
    // The same row is filled again on purpose: the 3000 from the imbalance must not survive into
    // the halt line.
    row.SetFromInfo(info, 3, StubTexts());
    EXPECT_EQ(row.CategoryCode, "Hlt") << "the same record as a halt line";
    EXPECT_EQ(row.Item.SellQty, 0);
    info.Source = "Q";
    row.SetFromInfo(info, 2, StubTexts());
    EXPECT_TRUE(row.Nasdaq);
    EXPECT_EQ(row.MarketCode, "Q");
    EXPECT_FALSE(row.Item.Indication()) << "no indication prices, no indication bit";
}

TEST(MdxRowText, ANasdaqAlertFillsItsLineAndKeepsOnlyTheCategoryBitsItUses)
{
    CAlert2Msg a;
    a.Source = "Q";
    a.Sym = "AAPL";
    a.Value1 = 12;
    a.Time17 = "20261228155000";
    a.Code24 = 'S';
    a.Code25 = 'C';
    a.Value13 = 5000;
    // 0x0A is binary 1010; its low three bits, 010, give the restriction 2.
    a.Value9 = 0x0A; // the restriction is its low three bits
    a.Text3 = "2";
    // The low byte goes to Category[0] and the next one to Category[1], so 0x4080 splits into 0x80
    // and 0x40.
    a.AlertTypes[0] = 0x40u << 8 | 0x80u; // intraday sell side; the news bit of the first byte
    CMdxRow row;
    row.SetFromAlert(a, true, false, false, false, StubTexts());
    EXPECT_EQ(row.MarketCode, "Q");
    EXPECT_EQ(row.Item.Time, "15:50:00");
    EXPECT_EQ(row.Item.ItemNumber, 12);
    EXPECT_EQ(row.Item.Category[0], 0) << "the news bit is not kept";
    // 0x40 reads as side 1, the same bit that gives a buy text in the table's intraday case. The
    // sell text below goes with Code24 'S', the Nasdaq line's direction.
    EXPECT_EQ(row.Item.IntradaySide(), 1);
    EXPECT_EQ(row.ShortRestriction, 2);
    EXPECT_EQ(row.CategoryCode, "[4795]");
    EXPECT_EQ(row.Description, "[4797][4800] sell 5000v") << "a Nasdaq line's code texts add nothing";
    EXPECT_EQ(row.SideText, "[3564]");
}

TEST(CheckedFormat, MismatchedPlaceholdersShowTheTextUnformattedAndAreReportedOnce)
{
    std::vector<unsigned> reported;
    // The report is process-wide and its lambda refers to a local vector, so it has to be taken
    // off again before this test returns.
    SetFormatMismatchReport([&](unsigned id, const std::string&) { reported.push_back(id); });
    // The arguments fit the placeholders in number and type, so the text is filled in, and "%%"
    // becomes a single percent sign.
    EXPECT_EQ(FormatChecked(1, "%s at %.2f%%", {std::string("Buy"), 10.5}), "Buy at 10.50%");
    EXPECT_EQ(FormatChecked(2, " Sell %s", {}), " Sell %s") << "a placeholder too many";
    EXPECT_EQ(FormatChecked(3, "%s", {std::string("a"), 1.0}), "%s") << "one too few";
    EXPECT_EQ(FormatChecked(4, "%d pieces", {std::string("a")}), "%d pieces") << "a text for a whole number";
    EXPECT_EQ(FormatChecked(5, "%.2f", {std::string("a")}), "%.2f") << "a text for a number";
    // The second mismatch of id 2 still gives the raw text, but adds no second report.
    EXPECT_EQ(FormatChecked(2, " Sell %s", {}), " Sell %s");
    EXPECT_EQ(reported, (std::vector<unsigned>{2, 3, 4, 5})) << "each id once";
    SetFormatMismatchReport({});
}

} // namespace
