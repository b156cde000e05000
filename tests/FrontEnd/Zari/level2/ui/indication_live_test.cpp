// An exchange's indication in the Level 2 window as a trader meets it: Zari's own start-up against
// the test server program on 127.0.0.1, the window opened from the menu on a symbol whose quotes move.
#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/book/L2Price.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Price;
using tvl::level2::Side;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// What one look at the book shows: the indication's row on each side and the best price of the
// others (0 when a side has none).
struct BookLook {
    const CBidAskRow* bidInd = nullptr;
    const CBidAskRow* askInd = nullptr;
    double bestBid = 0, bestAsk = 0;
};

bool Priced(const CBidAskRow* r) { return r->m_nPrice >= 1 && r->m_nPrice < tvl::level2::kNoPrice; }

// A row's price: the rows keep it scaled by their own decimals (an indication by 4, a book line by
// its book's).
double PriceOf(const CBidAskRow* r) { return static_cast<double>(r->m_nPrice) / std::pow(10.0, r->m_nDecimals); }

BookLook Look(const tvl::level2::CL2BookSides& book)
{
    BookLook l;
    for (const CBidAskRow* r : book.Rows(Side::Bid)) {
        if (r->m_bSpecial)
            l.bidInd = r;
        else if (Priced(r) && PriceOf(r) > l.bestBid)
            l.bestBid = PriceOf(r);
    }
    for (const CBidAskRow* r : book.Rows(Side::Ask)) {
        if (r->m_bSpecial)
            l.askInd = r;
        else if (Priced(r) && (l.bestAsk == 0 || PriceOf(r) < l.bestAsk))
            l.bestAsk = PriceOf(r);
    }
    return l;
}

// The first line that stands out of its side's order (bids high to low, asks low to high; a line
// without a price is not compared), described; empty when the side reads in order.
std::string OrderFault(const std::vector<const CBidAskRow*>& rows, Side s, const char* what)
{
    const CBidAskRow* prev = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CBidAskRow* r = rows[i];
        if (r == nullptr || !Priced(r))
            continue;
        if (prev != nullptr && (s == Side::Bid ? PriceOf(r) > PriceOf(prev) + 1e-9 : PriceOf(r) < PriceOf(prev) - 1e-9)) {
            std::ostringstream o;
            o << what << (s == Side::Bid ? " bid " : " ask ") << i << " " << r->m_strMaker << " " << PriceOf(r)
              << " under " << prev->m_strMaker << " " << PriceOf(prev);
            return o.str();
        }
        prev = r;
    }
    return {};
}

// The lines the grid's cells draw, row by row.
std::vector<const CBidAskRow*> Shown(const std::vector<CL2Row>& links)
{
    std::vector<const CBidAskRow*> rows;
    for (const CL2Row& l : links)
        rows.push_back(l.m_pRow);
    return rows;
}

struct LevelTwoIndicationLive : tvltest::LiveZariTest {
    LevelTwoIndicationLive() { needsCache = true; }
};

} // namespace

// The indication shows as a row of its own on each side, named "IND" with no size, and while the
// market moves it never stands beyond the other side's best price: the server's indication stayed
// where the market had been, so "IND 182.31 0" sat on top of the bids under an ask of 182.30.
TEST_F(LevelTwoIndicationLive, AnIndicationRowNeverCrossesTheBookAsTheMarketMoves)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "IBM");
    ASSERT_NE(l2, nullptr);
    const auto& book = l2->View()->Book();
    // The server gives each symbol of its feed an indication in turn, one every 18 seconds.
    ASSERT_TRUE(PumpLive([&] {
        const BookLook l = Look(book);
        return l.bidInd && l.askInd && l.bestBid > 0 && l.bestAsk > 0;
    }, 150000)) << "no indication reached the IBM book";
    const std::string ind = LoadResString(3536);
    {
        const BookLook l = Look(book);
        EXPECT_EQ(l.bidInd->m_strMaker, ind);
        EXPECT_EQ(l.askInd->m_strMaker, ind);
        EXPECT_EQ(l.bidInd->m_nSize, 0);
        EXPECT_EQ(l.askInd->m_nSize, 0);
    }

    // Every look until the market has moved the indication twice: neither row beyond the other
    // side's best price.
    int looks = 0, moves = 0, crossed = 0;
    std::optional<std::pair<L2Price, L2Price>> shown;
    std::ostringstream firstCross;
    ASSERT_TRUE(PumpLive([&] {
        const BookLook l = Look(book);
        if (!l.bidInd || !l.askInd || l.bestBid == 0 || l.bestAsk == 0)
            return false;
        ++looks;
        if (PriceOf(l.bidInd) > l.bestAsk + 1e-9 || PriceOf(l.askInd) < l.bestBid - 1e-9) {
            if (crossed++ == 0)
                firstCross << "IND bid " << PriceOf(l.bidInd) << " ask " << PriceOf(l.askInd) << " against best bid "
                           << l.bestBid << " ask " << l.bestAsk;
        }
        const std::pair<L2Price, L2Price> now{l.bidInd->m_nPrice, l.askInd->m_nPrice};
        if (shown && *shown != now)
            ++moves;
        shown = now;
        return moves >= 2;
    }, 60000)) << "the indication did not follow the market (" << looks << " looks)";
    EXPECT_EQ(crossed, 0) << crossed << " of " << looks << " looks crossed; the first: " << firstCross.str();

    // Some seconds of the server's books and quotes: each side of the book, and each grid whenever
    // the window is painted, reads in price order; a grid drew lines moved or reused since its last
    // fill in their old rows.
    l2->raise();
    const auto* view = l2->View();
    int paints = 0, faults = 0;
    std::string firstFault;
    QElapsedTimer spell;
    spell.start();
    PumpLive([&] {
        (void)l2->grab();  // paints both grids as the screen would
        ++paints;
        for (Side s : {Side::Bid, Side::Ask}) {
            const auto& lines = book.Rows(s);
            for (std::string f : {OrderFault({lines.begin(), lines.end()}, s, "book"),
                                  OrderFault(Shown(view->Links(s)), s, "grid")})
                if (!f.empty() && faults++ == 0)
                    firstFault = f;
        }
        return spell.elapsed() > 8000;
    }, 12000);
    EXPECT_GT(paints, 20) << "the window was painted too seldom to judge the order";
    EXPECT_EQ(faults, 0) << faults << " out-of-order grids in " << paints << " paints; the first: " << firstFault;
    tvltest::SaveScreenshot(l2, "level2_indication_live");
}
