// The desk order pane's coalesced quote refresh: 2,000 desk orders over 500 symbols, ten seconds of
// 1,000 quotes a second, each decoded and marking its symbol's rows, with the 1-second tick
// rebuilding the quote cells of the marked rows; beside it the same quotes decoded alone.
#include <benchmark/benchmark.h>

#include "FrontEnd/Zari/desk/model/DeskOrderList.h"
#include "msg/marketdata/quote/QuoteMsg.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// This makes 10,000 quotes a round and four orders for each symbol.
constexpr int kOrders = 2000, kSymbols = 500, kQuotesPerSecond = 1000, kSeconds = 10;

std::string Symbol(int i) { return "D" + std::to_string(i); }

std::vector<CBaseMsg> Quotes()
{
    std::vector<CBaseMsg> out(kQuotesPerSecond * kSeconds);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        CQuoteMsg m;
        // 7919 shares no factor with 500, so any 500 quotes in a row reach every symbol once, in
        // scattered order: D0, D419, D338 and so on. The largest product, about 79 million, fits
        // an int.
        m.Sym = Symbol((i * 7919) % kSymbols);
        m.Market = 'Q';
        m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
        m.BidPrice = 10.0 + (i % 100) * 0.01;
        m.AskPrice = m.BidPrice + 0.02;
        m.BidSize = 100;
        m.AskSize = 200;
        m.UpdateTime = "093015";
        std::string frame;
        // Encoding and reading the frame back leaves a base message whose quote fields are still
        // to be decoded, which is the work the benchmarks time.
        m.TvlEncode2(frame);
        BaseMsgFromFrame(frame, out[i]);
    }
    return out;
}

// The map owns the orders, and the hooks capture this, so a Desk has to stay where it was built.
struct Desk {
    std::map<int, std::unique_ptr<COrderUpdateItem>> orders;
    std::unordered_map<std::string, std::pair<double, double>> quotes;
    tvl::desk::CDeskOrderList list;
    tvl::desk::DeskCellContext ctx;
    Desk()
    {
        std::vector<const COrderUpdateItem*> all;
        for (int i = 0; i < kOrders; ++i) {
            auto o = std::make_unique<COrderUpdateItem>();
            o->RecordId = i + 1;
            o->Sym = Symbol(i % kSymbols);
            o->Dest = "HARBOR";
            o->Side = 'B';
            o->Qty = o->LvsQty = 100;
            // The raw pointer is taken before ownership moves into the map. It stays valid because
            // only the unique_ptr moves, not the order.
            all.push_back(o.get());
            orders[o->RecordId] = std::move(o);
        }
        list.IsDeskOrder = [](const COrderUpdateItem&) { return true; };
        list.Find = [this](int rid, char) {
            auto it = orders.find(rid);
            return it == orders.end() ? nullptr : it->second.get();
        };
        list.Reload(all);
        // Gives empty text until the symbol has a quote. Id 21 picks the first of the pair, the
        // bid; any other id picks the second, the ask.
        ctx.QuoteText = [this](const COrderUpdateItem& o, int id) {
            const auto it = quotes.find(o.Sym);
            if (it == quotes.end())
                return std::string();
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", id == 21 ? it->second.first : it->second.second);
            return std::string(buf);
        };
    }
};

void BM_DeskDecodeOnly(benchmark::State& state)
{
    const std::vector<CBaseMsg> bases = Quotes();
    for (auto _ : state)
        for (const CBaseMsg& base : bases) {
            // Decoding works through a non-const pointer, so each message gets its own copy and
            // bases stays as built. The other benchmark copies too, so the difference between them
            // is the marking and refresh.
            CBaseMsg copy = base;
            CQuoteMsg msg(&copy);
            benchmark::DoNotOptimize(msg.TvlDecode(nullptr));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(bases.size()));
}

void BM_DeskDecodeMarkAndTickRefresh(benchmark::State& state)
{
    const std::vector<CBaseMsg> bases = Quotes();
    Desk desk;
    for (auto _ : state) {
        int n = 0;
        for (const CBaseMsg& base : bases) {
            CBaseMsg copy = base;
            CQuoteMsg msg(&copy);
            msg.TvlDecode(nullptr);
            // Stored before the tick below, so the rebuilt cells show the newest prices.
            desk.quotes[msg.Sym] = {msg.BidPrice, msg.AskPrice};
            desk.list.MarkSymbol(msg.Sym);
            // The count stands in for the clock: 10,000 quotes give ten ticks. Each tick follows
            // two quotes per symbol, so all 2,000 orders have had their symbol marked. The last
            // quote lands on a tick, so no marks carry over to the next round.
            if (++n % kQuotesPerSecond == 0)
                for (int row : desk.list.TakeDirtyRows())
                    if (const COrderUpdateItem* o = desk.list.OrderAt(row))
                        for (int id = 20; id < tvl::desk::kOrderColumns; ++id)
                            benchmark::DoNotOptimize(tvl::desk::CDeskOrderList::CellText(*o, id, desk.ctx));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(bases.size()));
}

} // namespace

BENCHMARK(BM_DeskDecodeOnly);
BENCHMARK(BM_DeskDecodeMarkAndTickRefresh);
