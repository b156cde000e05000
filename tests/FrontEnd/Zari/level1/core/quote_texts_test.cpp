// Quote-bar column texts (sizes, hundreds form, substitute last, percentages, permissions), the
// title table and the status bar's position look.
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include <gtest/gtest.h>

namespace {

// These tests check the text and colour functions of the Level 1 window, which build their results
// from plain values and need no widget. The fixture links a row to a quote and Cell formats one
// column of it, so a test changes the quote, the row or the format and reads the column again. The
// tables after it cover the title, the position look, the borrow request and its reply, and the
// symbol field's colours.
struct QuoteTexts : ::testing::Test {
    CQuoteInfo q;
    CSwRow row;
    CL1QuoteFormat fmt;
    void SetUp() override
    {
        q.Sym = "IBM";
        q.LastPrice = 125.5;
        q.LastSize = 300;
        q.BidPrice = 125.4;
        q.AskPrice = 125.6;
        q.BidSize = 250;
        q.AskSize = 300;
        q.ClosePrice = 0;
        q.NetChange = -1.25;
        row.Symbol = "IBM";
        row.Quote = &q;
    }
    std::string Cell(int c) const { return L1QuoteCellText(row, c, fmt); }
};

TEST_F(QuoteTexts, SizesPricesAndPercentages)
{
    // A size that is a multiple of 100 is shown in hundreds, 300 as "3". Any other is shown in
    // full with a star, so 250 gives "250*" and cannot be mistaken for hundreds.
    fmt.SizeHundreds = true;
    EXPECT_EQ(Cell(24), "250*");
    EXPECT_EQ(Cell(25), "3");
    EXPECT_EQ(Cell(5), "250*x3");
    EXPECT_EQ(Cell(17), "3s  125.50") << "hundreds form whatever SizeHundreds says";
    fmt.SizeHundreds = false;
    EXPECT_EQ(Cell(24), "250");
    EXPECT_EQ(Cell(17), "3s  125.50");
    // Column 17 marks the hundreds form with an "s", so an odd size needs no star and appears as
    // plain 250.
    q.LastSize = 250;
    EXPECT_EQ(Cell(17), "250  125.50");
    EXPECT_EQ(Cell(9), "0.00") << "a close of 0";
    // The percentage is the net change over the close: -1.25 / 125 * 100 = -1.00. A close of 0 has
    // no such ratio and shows "0.00".
    q.ClosePrice = 125;
    EXPECT_EQ(Cell(9), "-1.00");
    EXPECT_EQ(Cell(2), "-1.25") << "minus sign, no parentheses";
    // The ask less the bid: 125.6 - 125.4.
    EXPECT_EQ(Cell(19), "0.20");
}

TEST_F(QuoteTexts, LastPriceTickAndSubstitute)
{
    fmt.ShowLastTick = true;
    q.LastTick = 'U';
    EXPECT_EQ(Cell(1), "+ 125.50");
    // A nonzero substitute takes the place of the last price and is marked with a star; the tick
    // sign in front still comes from LastTick.
    q.AltLastPrice = 126.0;
    EXPECT_EQ(Cell(1), "+ 126.00*");
    EXPECT_DOUBLE_EQ(L1ShownLast(row), 126.0);
}

TEST_F(QuoteTexts, PermissionsAndNoQuote)
{
    // The two permissions cover different columns: without the first the last price goes blank but
    // the bid stays, and without the second the bid goes too. The symbol is shown regardless.
    row.Permitted = false;
    EXPECT_EQ(Cell(1), "");
    EXPECT_NE(Cell(3), "");
    row.Permitted2 = false;
    EXPECT_EQ(Cell(3), "");
    EXPECT_EQ(Cell(0), "IBM");
    row.Quote = nullptr;
    // Both permissions are given back so that the empty text can come only from the missing quote.
    row.Permitted = row.Permitted2 = true;
    EXPECT_EQ(Cell(4), "");
}

TEST(L1TitleTest, Table)
{
    struct Case {
        bool symLeft, acctIn;
        int link;
        const char* label;
        bool m1, m2;
        const char* expect;
    } cases[] = {
        {false, false, 0, "", false, false, "Intl Bus Mach [IBM]"},
        {true, true, 2, "", false, false, "[IBM-ACC1] Intl Bus Mach - (2)"},
        {false, true, 0, "DESK", false, false, "DESK - Intl Bus Mach [IBM-ACC1]"},
        {false, false, 0, "", true, true, "<1><2>Intl Bus Mach [IBM]"},
    };
    for (const Case& c : cases) {
        CL1TitleParts t;
        t.Symbol = "IBM";
        t.Description = "Intl Bus Mach";
        t.Account = "ACC1";
        t.SymOnLeft = c.symLeft;
        t.AcctInTitle = c.acctIn;
        t.LinkGroup = c.link;
        t.Label = c.label;
        t.Marker1 = c.m1;
        t.Marker2 = c.m2;
        t.Marker1Text = "<1>";
        t.Marker2Text = "<2>";
        EXPECT_EQ(L1Title(t), c.expect);
    }
}

TEST(L1PositionLookTest, SignsAndColours)
{
    // The sign is carried by the look and not by the digits: a short position shows 300 without a
    // minus on its own background. A flat position has brush 0.
    const CL1PositionLook s = L1PositionLook(-300);
    EXPECT_NE(s.Text.find("300"), std::string::npos);
    EXPECT_EQ(s.Text.find('-'), std::string::npos);
    EXPECT_EQ(s.Background, 0x800000u);
    EXPECT_EQ(L1PositionLook(200).Background, 0x000080u);
    EXPECT_EQ(L1PositionLook(0).Brush, 0);
}

} // namespace

#include "FrontEnd/Zari/level1/core/L1BorrowStatus.h"

namespace {

TEST(L1BorrowStatusTest, RequestAndReply)
{
    EXPECT_EQ(L1BorrowRequestText("ACC1", "IBM"), "ACC1,IBM");
    EXPECT_EQ(L1BorrowRequestText("*", "IBM"), "");
    EXPECT_EQ(L1BorrowRequestText("ACC1", ""), "");
    // Reply fields are account, symbol, ETB and TPP. A different symbol clears both answers and a
    // different account clears only ETB. A reply cut off after the symbol gives false for both.
    struct Case {
        const char* text;
        bool etb, tpp;
    } cases[] = {
        {"ACC1,IBM,Y,N", true, false},
        {"ACC2,IBM,Y,Y", false, true}, // another account: no ETB, TPP still
        {"ACC1,MSFT,Y,Y", false, false},
        {"ACC1,IBM", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        const CL1BorrowAnswer a = ParseL1BorrowReply(c.text, "ACC1", "IBM");
        EXPECT_EQ(a.Etb, c.etb) << c.text;
        EXPECT_EQ(a.Tpp, c.tpp) << c.text;
    }
}

} // namespace

#include "FrontEnd/Zari/level1/core/L1SymbolColours.h"

// The symbol field: white on black in quick mode, the skin's window and text colours for the loaded
// symbol, its highlight pair for a typed symbol not loaded yet.
TEST(L1SymbolColours, QuickModeLoadedAndTyped)
{
    const auto skin = [](int i) -> unsigned { return 0x100u * static_cast<unsigned>(i); };
    EXPECT_EQ(L1SymbolColours(true, false, skin), (CL1Colours{0x000000, 0xFFFFFF}));
    EXPECT_EQ(L1SymbolColours(false, true, skin), (CL1Colours{0x500, 0x800}));
    EXPECT_EQ(L1SymbolColours(false, false, skin), (CL1Colours{0xD00, 0xE00}));
}
