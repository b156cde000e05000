// Cost of the options book: 2,000 one-exchange quotes of a series over 12 exchanges into both sides
// and one 125 ms refresh (level colours and the display rows), beside the same quotes kept in
// sorted vectors by erase and insert.
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace tvl::optoe;

namespace {

// Times two ways of keeping one set of quotes: the program's own book and a plain vector per side.
// MakeUpdates builds the list before either timing loop starts, and each pass replays it into
// empty containers, so no pass inherits rows from the one before. Both benchmarks count one update
// as one item, though it feeds a bid and an ask.
constexpr int kUpdates = 2000;
constexpr int kExchanges = 12;

struct Update {
    int exchange;
    COptionsOeQuoteMsg quote;
};

std::vector<Update> MakeUpdates()
{
    // The fixed seed gives both benchmarks the same sequence. Adding, removing or reordering a
    // draw below shifts every later update and so changes the workload.
    std::mt19937 rng(11);
    std::vector<Update> out;
    for (int i = 0; i < kUpdates; ++i) {
        Update u;
        u.exchange = static_cast<int>(rng() % kExchanges);
        const double bid = 2.0 + static_cast<int>(rng() % 40) * 0.01;
        u.quote.BidPrice = PriceToKey(bid);
        // The ask is 5 to 9 cents over its own bid, so a single quote never crosses: a bid of 2.39
        // gets an ask of 2.44 to 2.48. Quotes of different exchanges may still cross, as bids run
        // from 2.00 to 2.39.
        u.quote.AskPrice = PriceToKey(bid + 0.05 + static_cast<int>(rng() % 5) * 0.01);
        u.quote.BidSize = 10 * static_cast<int>(1 + rng() % 50);
        u.quote.AskSize = 10 * static_cast<int>(1 + rng() % 50);
        u.quote.Volume = -1;
        u.quote.Time = "093000";
        u.quote.Flags = COptionsOeQuoteMsg::kBidPresent | COptionsOeQuoteMsg::kAskPresent;
        out.push_back(u);
    }
    return out;
}

const std::vector<std::string>& Names()
{
    // Built once, at the first call; later calls only index it, so the loop does not pay for
    // making strings.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < kExchanges; ++i)
            n.push_back("EX" + std::to_string(i));
        return n;
    }();
    return names;
}

void BM_BookUpdatesAndRefresh(benchmark::State& state)
{
    const auto updates = MakeUpdates();
    for (auto _ : state) {
        COptionsOeBook book;
        for (const Update& u : updates) {
            book.UpdateBidFromQuote(u.quote, Names()[static_cast<std::size_t>(u.exchange)]);
            book.UpdateAskFromQuote(u.quote, Names()[static_cast<std::size_t>(u.exchange)]);
        }
        book.ColourSide(false, book.Bids());
        book.ColourSide(true, book.Asks());
        std::vector<std::uint32_t> bids, asks;
        // The refresh walks both sides after all the updates, so its cost is spread over 2,000
        // items.
        for (const Row* r : book.Bids())
            bids.push_back(r->Id);
        for (const Row* r : book.Asks())
            asks.push_back(r->Id);
        benchmark::DoNotOptimize(bids.data());
        benchmark::DoNotOptimize(asks.data());
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_BookUpdatesAndRefresh);

struct Level {
    int exchange;
    PriceKey price;
    int size;
};

void BM_SortedVectorInsert(benchmark::State& state)
{
    const auto updates = MakeUpdates();
    for (auto _ : state) {
        std::vector<Level> bids, asks;
        auto place = [](std::vector<Level>& side, Level l, bool ask) {
            // The exchange's old level goes first, which keeps one level per exchange and a side
            // at 12 or fewer. It must also precede the search, since erasing would invalidate the
            // insert position.
            side.erase(std::remove_if(side.begin(), side.end(), [&](const Level& o) { return o.exchange == l.exchange; }),
                       side.end());
            auto at = std::find_if(side.begin(), side.end(), [&](const Level& o) {
                // Best price first (highest bid, lowest ask), then larger size. With 2.10 x 300
                // and 2.10 x 100 on a side, 2.10 x 200 lands between them; a full tie goes behind
                // the level already there.
                return o.price != l.price ? (ask ? o.price > l.price : o.price < l.price) : o.size < l.size;
            });
            side.insert(at, l);
        };
        for (const Update& u : updates) {
            place(bids, {u.exchange, u.quote.BidPrice, u.quote.BidSize}, false);
            place(asks, {u.exchange, u.quote.AskPrice, u.quote.AskSize}, true);
        }
        benchmark::DoNotOptimize(bids.data());
        benchmark::DoNotOptimize(asks.data());
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_SortedVectorInsert);

} // namespace

BENCHMARK_MAIN();
