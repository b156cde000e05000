// Exchange names by code and availability, greek texts and colours, and the quote panel's
// highlights by size change.
#include "FrontEnd/Zari/optoe/core/OptionsOeDefaults.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeExchanges.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeGreeks.h"
#include "FrontEnd/Zari/optoe/core/OptionsOePanel.h"

#include <gtest/gtest.h>

using namespace tvl::optoe;

namespace {
// Puts the resource id into the text, so an expected "R3239" proves which id was asked for and the
// test needs no resource library.
std::string FakeRes(int id) { return "R" + std::to_string(id); }
} // namespace

TEST(OptionsOeTexts, ExchangeNamesFollowTheirFlagsAndBrazil)
{
    ExchangeFlags flags{};
    // With every flag on, an empty name can only come from an unknown code, until the flag of 'B'
    // is cleared below.
    flags.fill(true);
    EXPECT_EQ(ExchangeCodeToName('C', flags, false, FakeRes), "R3239");
    // This name is fixed text and does not go through the resource function.
    EXPECT_EQ(ExchangeCodeToName('W', flags, false, FakeRes), "C2");
    EXPECT_EQ(ExchangeCodeToName('B', flags, false, FakeRes), "R3243");
    EXPECT_EQ(ExchangeCodeToName('?', flags, false, FakeRes), "");
    // The slot is looked up from the code, so the test does not depend on the order of the flags.
    flags[static_cast<std::size_t>(ExchangeFlagIndex('B'))] = false;
    EXPECT_EQ(ExchangeCodeToName('B', flags, false, FakeRes), "");
    EXPECT_EQ(ExchangeCodeToName('B', flags, true, FakeRes), "BVMF");  // a Brazilian series, flag or not
    EXPECT_EQ(ExchangeNameToCode("BVMF", FakeRes), 'B');
    EXPECT_EQ(ExchangeNameToCode("R3238", FakeRes), 'X');
    EXPECT_EQ(ExchangeNameToCode("MIAX", FakeRes), 'M');
    // An unknown name gives code 0, the counterpart of the empty name for an unknown code.
    EXPECT_EQ(ExchangeNameToCode("NONE", FakeRes), 0);
}

TEST(OptionsOeTexts, GreeksShowImpliedVolatilityInPercentAndSignedColours)
{
    // The last argument of FormatGreek, 7 in these calls, is the colour for a value without a sign
    // to show; it comes back once the net change is 0.
    GreekInputs in;
    in.Delta = -0.5;
    in.ImpliedVol = 0.2534;
    in.Position = -3;
    in.Multiplier = 100;
    in.NetChange = 0.25;
    // 0.2534 is a fraction and is shown times 100 with two decimals, whereas delta keeps three
    // decimals and its own scale.
    EXPECT_EQ(FormatGreek(7, in, 7).Text, "25.34");
    EXPECT_EQ(FormatGreek(1, in, 7).Text, "-0.500");
    const GreekText pos = FormatGreek(8, in, 7);  // short 3 puts at delta -0.5: +150
    EXPECT_EQ(pos.Text, "150.00");
    EXPECT_EQ(pos.Colour, 0xFEB858u);
    // Turning the position long flips the product: -0.5 * 3 * 100 = -150, hence the colour for
    // negative values.
    in.Position = 3;
    EXPECT_EQ(FormatGreek(8, in, 7).Colour, 0x4848FFu);
    EXPECT_EQ(FormatGreek(9, in, 7).Colour, 0x40FF40u);
    in.NetChange = 0;
    EXPECT_EQ(FormatGreek(9, in, 7).Colour, 7u);
    // Greek 0 is the empty slot and has no text.
    EXPECT_EQ(FormatGreek(0, in, 7).Text, "");
}

// Fill compares each quote with the one the same panel was given before, so the three calls depend
// on their order and must share one panel.
TEST(OptionsOeTexts, ASizeThatGrewShowsUpOnceAndNeutralWhenItHolds)
{
    COptionsOePanel panel;
    PanelFormats f;
    f.Price = [](double v) { return std::to_string(v); };
    f.Volume = [](double v) { return std::to_string(v); };
    std::array<bool, 7> hilite{false, false, false, true, false, false, false};
    PanelQuote q;
    q.BidSize = 10;
    // Sets the size of 10 that the next call is measured against.
    panel.Fill(q, f, hilite);
    q.BidSize = 20;
    panel.Fill(q, f, hilite);
    EXPECT_EQ(panel.Colours[kBidSize].Back, 0x008000u);
    EXPECT_EQ(panel.Colours[kBidSize].Text, 0xFFFFFFu);
    // The same quote again: 20 against 20 is no growth, so the background falls back to neutral.
    panel.Fill(q, f, hilite);
    EXPECT_EQ(panel.Colours[kBidSize].Back, panel.NeutralBack);
    q.LastTick = 'D';
    f.ShowLastTick = true;
    q.Last = 1;
    panel.Fill(q, f, hilite);
    // Only the tick mark is compared; the price after it is whatever the Price function of the
    // formats returns.
    EXPECT_EQ(panel.Texts[kLast].substr(0, 2), "- ");
}

// The panels' and the greeks area's change: finer decimals only under MinPrecision, never "-0.00".
TEST(OptionsOeTexts, AChangeKeepsItsFinerDecimalsUnderMinPrecision)
{
    // Without minPrecision 0.126 rounds to "+0.13"; with it the third decimal stays. The sign
    // follows the rounded text, so 0.000049 at four decimals shows no plus, and -0.0000001 no
    // minus even under minPrecision. With 0 decimals 2.0 has no point.
    struct Case {
        double change;
        int decimals;
        bool minPrecision;
        const char* text;
    } cases[] = {
        {0.126, 2, false, "+0.13"},  {0.126, 2, true, "+0.126"},  {-0.1, 2, true, "-0.10"},
        {1.5, 2, true, "+1.50"},     {0.000049, 4, false, "0.0000"}, {-0.0000001, 2, true, "0.00"},
        {-0.003125, 2, true, "-0.003125"}, {2.0, 0, true, "+2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeText(c.change, c.decimals, c.minPrecision), c.text) << c.change << " at " << c.decimals;
    GreekInputs in;
    in.NetChange = 0.0625;
    in.MinPrecision = true;
    // The net change greek follows the same rule as ChangeText, so 0.0625 keeps all four decimals.
    EXPECT_EQ(FormatGreek(9, in, 7).Text, "+0.0625");
}

TEST(OptionsOeTexts, TheDefaultPriceTakesOneExpressionForBothSidesWithItsPriceType)
{
    DefaultPriceInputs in;
    in.BuyExpr = in.SellExpr = "(Bid) + 0.05";
    in.BuyStp = in.SellStp = 1;
    in.Last = 2.5;
    in.LastWord = "(Last)";
    EXPECT_EQ(ChooseDefaultPrice(in).Text, "0");  // the setting off: nothing but 0
    in.PriceDef = true;
    const DefaultPrice both = ChooseDefaultPrice(in);
    EXPECT_EQ(both.Text, "(Bid) + 0.05");
    EXPECT_EQ(both.PriceTypeCode, 1);  // a stop: the price-type list, not the time in force, shows it
    // The expressions are still equal; a difference in the price type alone is enough to drop
    // them.
    in.SellStp = 2;                    // the sides disagree: the last price's keyword, no type
    const DefaultPrice last = ChooseDefaultPrice(in);
    EXPECT_EQ(last.Text, "(Last)");
    EXPECT_EQ(last.PriceTypeCode, 0);
    // With neither a last price nor a close set, the choice ends at "0".
    in.Last = 0;
    EXPECT_EQ(ChooseDefaultPrice(in).Text, "0");
    in.Close = 2.4;  // no last price yet: the previous close's keyword
    in.CloseWord = "(YClo)";
    EXPECT_EQ(ChooseDefaultPrice(in).Text, "(YClo)");
}

TEST(OptionsOeTexts, TheHighlightedSideTakesItsOwnDefaultPriceExpression)
{
    DefaultPriceInputs in;
    in.PriceDef = true;
    in.BuyExpr = "(Ask)";
    in.SellExpr = "(Bid)";
    // SellStp stays 0, so code 2 may appear only with the buy expression. With no side highlighted
    // the two expressions differ, and the last price's keyword is taken with code 0.
    in.BuyStp = 2;
    in.Last = 2.5;
    in.LastWord = "(Last)";
    struct Case { bool buy, sell; const char* text; int code; };
    for (const Case& c : {Case{true, false, "(Ask)", 2}, Case{false, true, "(Bid)", 0}, Case{false, false, "(Last)", 0}}) {
        in.BuyHilited = c.buy;
        in.SellHilited = c.sell;
        const DefaultPrice d = ChooseDefaultPrice(in);
        EXPECT_EQ(d.Text, c.text) << c.buy << c.sell;
        EXPECT_EQ(d.PriceTypeCode, c.code) << c.buy << c.sell;
    }
}
