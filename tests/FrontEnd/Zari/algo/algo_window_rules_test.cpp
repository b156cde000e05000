// The algo window's lists, borrow and click rules, message-line match and keypad quantities.
#include "FrontEnd/Zari/algo/window/AlgoKeypad.h"
#include "FrontEnd/Zari/algo/window/AlgoOrderLists.h"
#include "FrontEnd/Zari/algo/window/AlgoQuoteCells.h"
#include "FrontEnd/Zari/algo/window/AlgoSymbolRules.h"
#include "FrontEnd/Zari/algo/window/AlgoWindowActions.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include <gtest/gtest.h>

namespace {

// An entry must pass three tests at once: type A, enabled, and a known broker name. TRAIL and the
// star pass the first two and still drop out, and BAML is a known name that is not enabled.
TEST(AlgoLists, OnlyEnabledAlgorithmDestinationsOfTheSixBrokersAreListed)
{
    const std::vector<CAlgoDestEntry> dests = {
        {"NYSE", 'E', true}, {"CITADEL", 'A', true}, {"TRAIL", 'A', true}, {"BAML", 'A', false},
        {"ITG", 'A', true},  {"*", 'A', true},       {"LIME", 'E', true},
    };
    EXPECT_EQ(AlgoBrokerDestinations(dests), (std::vector<std::string>{"CITADEL", "ITG"}));
}

// The lists narrow step by step: the destination decides the strategies, and the strategy, order
// mode and label filter decide the times in force and price types.
TEST(AlgoLists, StrategiesTifsAndPriceTypesFollowDestinationAndStrategy)
{
    const auto& citadel = AlgoStrategiesFor("CITADEL");
    EXPECT_EQ(citadel, (std::vector<std::string>{"VWAP", "TWAP", "POV", "ARRIVAL", "SMART"}));
    EXPECT_EQ(AlgoFindWhole(citadel, "QMOC"), -1) << "CITADEL has no QMOC: nothing stays selected";
    // Two destinations share one list, so a change to either one's strategies must keep them
    // equal.
    EXPECT_EQ(AlgoStrategiesFor("WEDBUSH"), AlgoStrategiesFor("LIME"));
    EXPECT_TRUE(AlgoStrategiesFor("TRAIL").empty());

    auto all = [](const std::string&) { return true; };
    EXPECT_EQ(AlgoTifsFor("SMA", 0, all, "CLO"), (std::vector<std::string>{"DAY", "OPG", "IOC", "CLO"}));
    // SOR has GTX on top of what SMA gets, DARKAGG loses both the open and the close, and mode L
    // reduces SMA to DAY.
    EXPECT_EQ(AlgoTifsFor("SOR", 0, all, "CLO"), (std::vector<std::string>{"DAY", "OPG", "IOC", "GTX", "CLO"}));
    EXPECT_EQ(AlgoTifsFor("DARKAGG", 0, all, "CLO"), (std::vector<std::string>{"DAY", "IOC"}));
    EXPECT_EQ(AlgoTifsFor("SMA", 'L', all, "CLO"), (std::vector<std::string>{"DAY"}));
    auto noOpg = [](const std::string& t) { return t != "OPG"; };
    EXPECT_EQ(AlgoTifsFor("SMA", 0, noOpg, "CLO"), (std::vector<std::string>{"DAY", "IOC", "CLO"}));

    // SMA drops the market-on-close label even though the filter allows it; VWAP keeps it.
    EXPECT_EQ(AlgoPriceTypesFor("SMA", "MKT", "MKT CLO", all), (std::vector<std::string>{"MKT"}));
    EXPECT_EQ(AlgoPriceTypesFor("VWAP", "MKT", "MKT CLO", all), (std::vector<std::string>{"MKT", "MKT CLO"}));
    // The match ignores case and gives the index of the entry: CITADEL begins with CI, so cl lands
    // on 1. Empty text matches nothing instead of the first entry.
    EXPECT_EQ(AlgoFindPrefix({"CITADEL", "CLEARPOOL"}, "cl"), 1);
    EXPECT_EQ(AlgoFindPrefix({"CITADEL"}, ""), -1);
}

// The request is the account and root joined by a comma, and is empty when the account is the star
// or the root is missing. The reply repeats both before its answer, which ties it to the request.
TEST(AlgoSymbolRules, BorrowAnswerNeedsThisAccountThisRootAndExactlyY)
{
    EXPECT_EQ(AlgoBorrowRequestText("A1", "IBM"), "A1,IBM");
    EXPECT_EQ(AlgoBorrowRequestText("*", "IBM"), "");
    EXPECT_EQ(AlgoBorrowRequestText("A1", ""), "");
    EXPECT_TRUE(AlgoBorrowReplyEtb("A1,IBM,Y", "A1", "IBM"));
    EXPECT_FALSE(AlgoBorrowReplyEtb("A1,IBM,y", "A1", "IBM"));
    EXPECT_FALSE(AlgoBorrowReplyEtb("A1,IBM,N", "A1", "IBM"));
    EXPECT_FALSE(AlgoBorrowReplyEtb("A2,IBM,Y", "A1", "IBM"));
    // A reply without its third part counts as no, not as an error.
    EXPECT_FALSE(AlgoBorrowReplyEtb("A1,IBM", "A1", "IBM"));
}

TEST(AlgoSymbolRules, ClicksMessagesAndTheRightButtonRectangle)
{
    // Column 3 sells and column 4 buys. The second argument is the position: 5 held gives a plain
    // sell, 0 gives the short sale. Other columns, such as 1, give 0 for no side.
    EXPECT_EQ(AlgoClickSide(3, 0), 'T') << "a bid click without a long position sells short";
    EXPECT_EQ(AlgoClickSide(3, 5), 'S');
    EXPECT_EQ(AlgoClickSide(4, -5), 'B');
    EXPECT_EQ(AlgoClickSide(1, 0), 0);
    // The symbol must stand as a whole word; a letter on either side of it rules the line out.
    EXPECT_TRUE(AlgoTextNamesSymbol("ORDER IBM FILLED", "IBM"));
    EXPECT_FALSE(AlgoTextNamesSymbol("ORDER IBMX FILLED", "IBM"));
    EXPECT_FALSE(AlgoTextNamesSymbol("ORDER XIBM FILLED", "IBM"));
    EXPECT_EQ(AlgoTradeLineColour('N', 'T'), 0x800080u);
    EXPECT_EQ(AlgoTradeLineColour('X', 'B'), 0u);
    // The second point may lie from 97 to 102 around 100, so three pixels are allowed to the left
    // or up but only two to the right or down. 103 and 96 are just outside.
    EXPECT_TRUE(AlgoReleaseOpensMenu(100, 100, 97, 97));
    EXPECT_TRUE(AlgoReleaseOpensMenu(100, 100, 102, 102));
    EXPECT_FALSE(AlgoReleaseOpensMenu(100, 100, 103, 100));
    EXPECT_FALSE(AlgoReleaseOpensMenu(100, 100, 100, 96));
    EXPECT_TRUE(AlgoTypedTextAllowed("IBM"));
    EXPECT_FALSE(AlgoTypedTextAllowed("A1~2"));
    EXPECT_FALSE(AlgoTypedTextAllowed("10|5"));
}

// The unit setting picks the multiplier: 0 is hundreds, 1 thousands, 2 ten thousands, and 3 gives
// 0. Shift moves unit 0 up to thousands but units 1 and 2 down by a factor of ten. Digit 0 counts
// as ten, so with unit 0 it makes 1000.
TEST(AlgoKeypad, QuickQuantitiesByUnitsAndShift)
{
    struct Case {
        int units, digit;
        bool shift;
        const char* text;
    } cases[] = {
        {0, 7, false, "700"}, {0, 7, true, "7000"}, {0, 0, false, "1000"}, {1, 3, true, "300"},
        {1, 3, false, "3000"}, {2, 3, false, "30000"}, {2, 3, true, "3000"}, {3, 5, false, "0"},
    };
    for (const Case& c : cases) {
        // A new keypad for each case keeps typing state from leaking into the next.
        CAlgoKeypad k;
        k.Settings = {true, true, false, true, c.units};
        const CAlgoKeyResult r = k.OnDigit(c.digit, false, c.shift, false, "");
        EXPECT_TRUE(r.Taken);
        EXPECT_EQ(r.Text, c.text) << "units " << c.units << " digit " << c.digit << " shift " << c.shift;
    }
    CAlgoKeypad noShiftThousands;
    // The fourth setting is off here, so Shift is ignored and 7 stays 700 instead of 7000.
    noShiftThousands.Settings = {true, true, false, false, 0};
    EXPECT_EQ(noShiftThousands.OnDigit(7, false, true, false, "").Text, "700");
}

// Pressing Ctrl only marks that the next digit starts afresh. The first digit then replaces the
// 500 in the field with 2, and the next one extends it to 25.
TEST(AlgoKeypad, ExactQuantityStartsAtTheFirstCtrlDigitNotAtCtrlItself)
{
    CAlgoKeypad k;
    k.Settings = {true, true, true, false, 0};
    k.OnCtrlDown();
    // Ctrl went down (for Ctrl+Tab, say): nothing has changed the field yet.
    CAlgoKeyResult r = k.OnDigit(2, true, false, true, "500");
    EXPECT_EQ(r.Text, "2");
    r = k.OnDigit(5, true, false, true, "2");
    EXPECT_EQ(r.Text, "25");
    k.OnCtrlDown();
    EXPECT_EQ(k.OnDigit(1, true, false, true, "25").Text, "1") << "a new Ctrl press starts a new quantity";
}

// With the second setting off, a digit typed elsewhere is taken, put into the quantity text and
// sent along with a focus request. Inside the quantity field it is not taken, so the edit handles
// it as normal typing.
TEST(AlgoKeypad, WithoutQuickQuantitiesADigitMovesToTheQuantityField)
{
    CAlgoKeypad k;
    k.Settings = {true, false, false, false, 0};
    const CAlgoKeyResult elsewhere = k.OnDigit(4, false, false, false, "");
    EXPECT_TRUE(elsewhere.Taken);
    EXPECT_TRUE(elsewhere.FocusQty);
    EXPECT_EQ(elsewhere.Text, "4");
    EXPECT_FALSE(k.OnDigit(4, false, false, true, "").Taken) << "in the quantity field the digit is typed";
    // A keypad with default settings takes no digit at all.
    CAlgoKeypad off;
    EXPECT_FALSE(off.OnDigit(4, false, false, false, "").Taken);
}

TEST(AlgoQuoteCells, DefaultWidthsAndPercentTextsWithoutABase)
{
    const auto w = tvl::algo::DefaultQuoteWidths(600, 2);
    // Column 1 gains the four pixels that column 2 gives up, so the first three still add up to
    // three times column 0.
    EXPECT_EQ(w[1], w[0] + 4);
    EXPECT_EQ(w[2], w[0] - 4);
    EXPECT_GT(w[8], 0);
    EXPECT_EQ(w[5], 0) << "only columns 0-4 and 8 show by default";
    EXPECT_EQ(w[26], 70);
    CQuoteInfo q;
    q.Sym = "IBM";
    q.LastPrice = 10;
    // Without a close or an open there is no base to divide by, and the percent columns must show
    // 0.00 rather than an infinite value.
    q.ClosePrice = 0;
    q.OpenPrice = 0;
    q.BidPrice = 9.5;
    tvl::algo::QuoteCellFormat f;
    // Stands in for the real price format and shows which prices pass through it: 9.5 becomes 950.
    // The prices used here are exact in binary, so the cast to int loses nothing.
    f.Price = [](double v) { return std::to_string(static_cast<int>(v * 100)); };
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 9, true, true, f), "0.00");
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 21, true, true, f), "0.00");
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 3, true, true, f), "950");
    // The two flags before the format say whether trade data and quote data are there; the bid
    // depends on the second.
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 3, true, false, f), "") << "no quote data, no bid";
    q.LastTick = 'D';
    f.TickSign = true;
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 1, true, true, f), "- 1000");
    q.AltLastPrice = 10.5;
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 1, true, true, f), "- 1050*") << "the alternate last is shown, marked";
    // The change is 10 less a close of 0, hence +1000; had it used the alternate price it would
    // read +1050.
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 2, true, true, f), "+1000") << "the change stays on the last trade";
    q.AltLastPrice = 0;

    // The row's own recorded print and its alert record's prices; none shown while they are 0.
    tvl::algo::QuoteRowValues own;
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 22, true, true, f, own), "");
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 23, true, true, f, own), "");
    own.RecordedSize = 300;
    own.RecordedPrice = 10.25;
    own.AlertPrice1 = 10.5;
    own.AlertPrice2 = 9.75;
    // Size and price share the cell, parted by two blanks.
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 18, true, true, f, own), "300  1025");
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 18, false, true, f, own), "") << "a trade column needs trade data";
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 22, true, true, f, own), "1050");
    EXPECT_EQ(tvl::algo::QuoteCellText(q, 23, true, true, f, own), "975");
}

// The codes that go in and the codes that come out are separate numbers: input 26 yields 63, while
// input 63 is the cancel-least action and yields 0. A code without an entry of its own, such as
// 200, falls through to the shell with both numbers 0.
TEST(AlgoWindowActions, CancelActionsCarryTheirTextsAndCodesAndOthersGoToTheShell)
{
    struct Case {
        int code;
        AlgoWindowAction::Kind kind;
        int question, code2;
    } cases[] = {
        {22, AlgoWindowAction::CancelOrders, 2863, 59}, {66, AlgoWindowAction::CancelOrders, 2863, 59},
        {26, AlgoWindowAction::CancelOrders, 2871, 63}, {55, AlgoWindowAction::CancelMost, 2875, 55},
        {63, AlgoWindowAction::CancelLeast, 7451, 0},   {9, AlgoWindowAction::CancelOne, 0, 0},
        {17, AlgoWindowAction::FocusQty, 0, 0},         {18, AlgoWindowAction::Shell, 0, 0},
        {65, AlgoWindowAction::Shell, 0, 0},            {200, AlgoWindowAction::Shell, 0, 0},
    };
    for (const Case& c : cases) {
        const AlgoWindowAction a = AlgoWindowActionOf(c.code);
        EXPECT_EQ(a.Type, c.kind) << c.code;
        EXPECT_EQ(a.QuestionId, c.question) << c.code;
        EXPECT_EQ(a.Code, c.code2) << c.code;
    }
    // The symbol replaces the %s mark; a question without the mark comes back unchanged.
    EXPECT_EQ(AlgoCancelQuestion("Cancel the least aggressive orders of %s?", "IBM"),
              "Cancel the least aggressive orders of IBM?");
    EXPECT_EQ(AlgoCancelQuestion("Cancel all?", "IBM"), "Cancel all?");
}

} // namespace
