// Symbols as a trader types them into the order windows, from Zari's own start-up against the test
// server program on 127.0.0.1: currency pairs shown with their decimals, and an unknown symbol.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/windowhosts/MiniOeHost.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct Instruments : tvltest::LiveZariTest {
    Instruments() { needsCache = true; }
};

std::string Cell(CL1QuoteBar* bar, int column)
{
    QTableWidgetItem* it = bar->Table()->item(0, column);
    return it ? it->text().toStdString() : std::string();
}

// The decimals a price text shows.
int Decimals(const std::string& text)
{
    const auto dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

void TypeOver(QWidget* box, const char* symbol)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, symbol);
    QTest::keyClick(box, Qt::Key_Return);
}

// A symbol and the decimals its quotes are shown with.
struct Shown {
    const char* symbol;
    int decimals;
};
constexpr Shown kShown[] = {{"EUR/USD", 5}, {"USD/JPY", 3}, {"MSFT", 2}};

} // namespace

// A currency pair's quotes keep all their decimals in Level 1's quote bar and the mini order
// entry, so its bid and ask differ as the server's do; an equity keeps the trader's precision.
TEST_F(Instruments, QuotesShowTheDecimalsOfTheirPriceFormat)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 32845));
    auto* mini = OpenFrameOf<CMiniOeFrame>(global);
    ASSERT_NE(mini, nullptr);
    for (const Shown& s : kShown) {
        TypeOver(FindCtrlAs<QComboBox>(l1, 1008), s.symbol);
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == s.symbol && !Cell(l1->QuoteBar(), 4).empty(); }))
            << "no quote for " << s.symbol;
        PumpLive([] { return false; }, 600); // the next repaint
        const std::string bid = Cell(l1->QuoteBar(), 3), ask = Cell(l1->QuoteBar(), 4);
        EXPECT_EQ(Decimals(bid), s.decimals) << s.symbol << " bid " << bid;
        EXPECT_EQ(Decimals(ask), s.decimals) << s.symbol << " ask " << ask;
        EXPECT_LT(std::stod(bid), std::stod(ask)) << s.symbol << ": the shown bid is not under the shown ask";
        tvltest::SaveScreenshot(l1, std::string("instruments_level1_") + (s.decimals == 5 ? "eurusd" : s.decimals == 3 ? "usdjpy" : "msft"));

        auto* field = FindCtrlAs<QLineEdit>(mini, 1308);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, s.symbol);
        QTest::keyClick(field, Qt::Key_Return);
        QLabel* mbid = mini->View()->QuoteLabel(1024);
        QLabel* mask = mini->View()->QuoteLabel(1025);
        ASSERT_TRUE(PumpLive([&] { return mini->Symbol() == s.symbol && Decimals(mbid->text().toStdString()) == s.decimals; }, 5000))
            << s.symbol << " in the mini window: " << mbid->text().toStdString();
        EXPECT_EQ(Decimals(mask->text().toStdString()), s.decimals) << s.symbol << " " << mask->text().toStdString();
    }
    tvltest::SaveScreenshot(mini, "instruments_mini_msft");
}

// A symbol the server does not know: the quote bar shows no prices and the message line says the
// symbol is not valid.
TEST_F(Instruments, AnUnknownSymbolShowsNoPricesAndSaysSo)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    TypeOver(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "MSFT"; }));
    TypeOver(FindCtrlAs<QComboBox>(l1, 1008), "9XYZ");
    CL1StatusBar* bar = l1->StatusBarL1();
    ASSERT_NE(bar, nullptr);
    const auto message = [bar] { return bar->Text(1264); }; // the message line
    EXPECT_TRUE(PumpLive([&] { return message() == "The symbol is not valid."; }, 5000))
        << "the message line shows: " << message().toStdString();
    PumpLive([] { return false; }, 600);
    EXPECT_EQ(l1->Row().Symbol, "9XYZ");
    for (int column : {1, 3, 4})
        EXPECT_EQ(Cell(l1->QuoteBar(), column), "") << "column " << column << " shows a price for an unknown symbol";
    tvltest::SaveScreenshot(l1, "instruments_level1_unknown_symbol");
}

// An option series typed with the option class: the quote is the series the symbol names (its
// underlying, expiry, strike and kind) and priced as an option, not as a stock of that name.
TEST_F(Instruments, AnOptionSeriesIsQuotedWithItsOwnTerms)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    TypeOver(FindCtrlAs<QComboBox>(l1, 1008), "IBM270115C00185000.O");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Instrument == 'O'; }))
        << "no quote for the series";
    const CQuoteInfo* q = l1->Row().Quote;
    EXPECT_EQ(q->Instrument, 'O');
    EXPECT_EQ(q->Underlying(), "IBM");
    EXPECT_EQ(q->Maturity, "20270115");
    EXPECT_DOUBLE_EQ(q->StrikePrice, 185.0);
    EXPECT_EQ(q->PutCall, 'C');
    EXPECT_GT(q->BidPrice, 0.0);
    EXPECT_LT(q->BidPrice, q->AskPrice);
    EXPECT_LT(q->AskPrice, 25.0) << "a call struck at 185 priced like a stock";
    PumpLive([] { return false; }, 1500);  // pushes keep it an option's price
    EXPECT_LT(l1->Row().Quote->AskPrice, 25.0);
    tvltest::SaveScreenshot(l1, "instruments_level1_option_series");
}
