// A side stays in price order while a live market moves it: several exchange books keyed by maker
// and price (each level left is deleted, each level now is changed in) and participants' quotes
// re-priced across the other lines, every side checked after every single update; and grid rows
// filled from it read in order too unless the book says lines moved since that fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"

using namespace tvl::level2;

namespace {

struct SortedHost : IL2BookHost {
    std::string LoadResString(int) const override { return {}; }
    bool IsDestinationName(const std::string&) const override { return false; }
};

// The first place where the side breaks its order (bids high to low, asks low to high, equal
// prices earliest time first, or largest size first), described; empty when it holds.
template <class Rows>
std::string OrderFault(const Rows& rows, Side s, bool bySize) {
    const CBidAskRow* prev = nullptr;
    std::size_t i = 0;
    for (const CBidAskRow* r : rows) {
        if (r == nullptr)
            break;
        if (prev != nullptr) {
            const L2Price a = prev->CommonPrice(), b = r->CommonPrice();
            const bool wrong = s == Side::Bid ? b > a : b < a;
            const bool tieWrong = bySize ? r->m_nSize > prev->m_nSize : r->m_strTime < prev->m_strTime;
            if (wrong || (a == b && tieWrong)) {
                std::ostringstream o;
                o << (s == Side::Bid ? "bid" : "ask") << " line " << i << " " << r->m_strMaker << " " << r->PriceValue()
                  << " at " << r->m_strTime << " after " << prev->m_strMaker << " " << prev->PriceValue() << " at "
                  << prev->m_strTime;
                return o.str();
            }
        }
        prev = r;
        ++i;
    }
    return {};
}

CL2BookMsg Entry(const std::string& book, char16_t action, double price, int decimals, int size,
                 const std::string& time) {
    CL2BookMsg e;
    e.m_nBookType = 0;
    e.m_nPosition = -1;
    e.m_nDecimals = decimals;
    e.m_nPrice = e.m_nLevel = ScalePrice(price, decimals);
    e.m_nSize = size;
    e.m_chAction = action;
    e.m_strTime = time;
    e.m_strMaker = book;
    e.m_szObjectMaker = book;
    e.m_strId = book + "1";
    return e;
}

std::string Clock(int t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", 5, 20 + t / 60 % 40, t % 60);
    return text;
}

struct Sorted : ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(Sorted, EverySideKeepsPriceOrderAsBooksAndQuotesMove) {
    CLevelTwoSettings settings;
    settings.SecondSort = GetParam();
    SortedHost host;
    CL2BookSides book(settings, host);
    book.symbol.symbol = "IBM";
    std::mt19937 rng(20261231);
    // The books' lines follow a few makers each near the inside; BAB prices with two decimals.
    const std::vector<std::string> books = {"ARB", "EAB", "AXB", "BAB", "EXB", "NSDQ", "NYB"};
    const std::vector<std::string> quoters = {"ARCA", "BATS", "NYSE", "MSCO", "GSCO", "UBSS", "JPMS", "NSDQ"};
    constexpr int kLines = 6;
    double inside = 183.30;
    // The last price of every line of every book, per side (0: none yet).
    std::vector<std::vector<std::array<double, 2>>> last(books.size(), std::vector<std::array<double, 2>>(kLines));
    // Grid rows filled now and then, as the window's ticks and paints fill them.
    std::vector<CL2Row> grids[2] = {std::vector<CL2Row>(50), std::vector<CL2Row>(50)};
    auto check = [&](const std::string& what) {
        const bool fill = rng() % 5 == 0;
        for (Side s : {Side::Bid, Side::Ask}) {
            std::vector<CL2Row>& grid = grids[s == Side::Bid ? 0 : 1];
            std::string fault = OrderFault(book.Rows(s), s, settings.SecondSort);
            if (fault.empty() && !book.MovedSinceFill()) {
                std::vector<const CBidAskRow*> shown;
                for (const CL2Row& l : grid) {
                    if (l.m_pRow != nullptr && std::find(book.Rows(s).begin(), book.Rows(s).end(), l.m_pRow) == book.Rows(s).end())
                        return ::testing::AssertionFailure() << "after " << what << ": a grid row shows a line gone from its side";
                    shown.push_back(l.m_pRow);
                }
                fault = OrderFault(shown, s, settings.SecondSort);
                if (!fault.empty())
                    fault = "grid " + fault;
            }
            if (!fault.empty())
                return ::testing::AssertionFailure() << "after " << what << ": " << fault;
        }
        if (fill)
            for (Side s : {Side::Bid, Side::Ask})
                book.Fill(s, grids[s == Side::Bid ? 0 : 1]);
        return ::testing::AssertionSuccess();
    };
    for (int tick = 0; tick < 400; ++tick) {
        const std::string time = Clock(tick);
        inside += (static_cast<int>(rng() % 5) - 2) * 0.01;
        std::vector<std::array<double, 2>> now(kLines);
        std::vector<std::array<int, 2>> sizes(kLines);
        for (int l = 0; l < kLines; ++l)
            for (int side = 0; side < 2; ++side) {
                const double off = static_cast<int>(rng() % 8) * 0.01;
                now[static_cast<std::size_t>(l)][static_cast<std::size_t>(side)] =
                    std::round((side == 0 ? inside - off : inside + 0.02 + off) * 100) / 100;
                sizes[static_cast<std::size_t>(l)][static_cast<std::size_t>(side)] = 100 * (1 + static_cast<int>(rng() % 20));
            }
        for (std::size_t b = 0; b < books.size(); ++b) {
            const int d = books[b] == "BAB" ? 2 : 4;
            // The levels the lines left go first, then every line at its price now.
            for (int pass = 0; pass < 2; ++pass)
                for (int l = 0; l < kLines; ++l)
                    for (int side = 0; side < 2; ++side) {
                        const Side s = side == 0 ? Side::Bid : Side::Ask;
                        double& was = last[b][static_cast<std::size_t>(l)][static_cast<std::size_t>(side)];
                        const double p = now[static_cast<std::size_t>(l)][static_cast<std::size_t>(side)];
                        if (pass == 0 && was > 0 && was != p)
                            book.OnBookUpdate(s, Entry(books[b], u'D', was, d, 0, time), false);
                        if (pass == 1) {
                            book.OnBookUpdate(
                                s, Entry(books[b], u'C', p, d, sizes[static_cast<std::size_t>(l)][static_cast<std::size_t>(side)], time),
                                false);
                            was = p;
                        }
                        ASSERT_TRUE(check(books[b] + " at tick " + std::to_string(tick)));
                    }
        }
        // A few participants re-price, some across the books' levels, some withdraw.
        for (int n = 0; n < 3; ++n) {
            const std::string& maker = quoters[rng() % quoters.size()];
            CL2QuoteMsg q;
            q.m_bPresent = CL2QuoteMsg::kBidPresent | CL2QuoteMsg::kAskPresent;
            q.m_nBidPrice = ScalePrice(inside - static_cast<int>(rng() % 10) * 0.01 + 0.04, 4);
            q.m_nAskPrice = ScalePrice(inside + static_cast<int>(rng() % 10) * 0.01 - 0.02, 4);
            q.m_nBidSize = q.m_nAskSize = 100 * (1 + static_cast<int>(rng() % 20));
            q.m_nCondition = rng() % 17 == 0 ? 13 : 0;
            q.m_strTime = time;
            book.OnQuote(Side::Bid, q, maker);
            book.OnQuote(Side::Ask, q, maker);
            ASSERT_TRUE(check(maker + "'s quote at tick " + std::to_string(tick)));
        }
        book.UncrossBook();
        ASSERT_TRUE(check("the uncross at tick " + std::to_string(tick)));
    }
}

INSTANTIATE_TEST_SUITE_P(TieRules, Sorted, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? std::string("BySize") : std::string("ByTime"); });
