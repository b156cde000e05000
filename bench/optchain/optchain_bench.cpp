// The options chain's costs: an option list of 5,000 series becoming expiry groups of rows, and one
// 250 ms tick that repaints 500 dirty rows (each row's visible cells formatted by the cell rules),
// beside formatting the same values from a plain vector.
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace tvl::optchain;

// Builds a made-up option chain once, then times a model turning it into rows and repainting after
// bid updates, with plain number formatting as the yardstick. BenchHost holds the quotes, answers
// the model's lookups and makes the list reply. Both model benchmarks keep one order:
// ChangeSymbol, the underlying's snapshot, then the option list. They share one host but make
// their own models. Keep kSeries a multiple of 200 (100 strikes, two sides), or the division drops
// the remainder while the item count still includes it.
constexpr int kSeries = 5000, kDirty = 500;

struct BenchHost : IOcChainHost {
    std::unordered_map<std::string, std::unique_ptr<CQuoteInfo>> quotes;
    std::vector<std::string> listed;

    BenchHost()
    {
        auto u = std::make_unique<CQuoteInfo>();
        u->Sym = "ABC";
        u->LastPrice = 500;
        quotes["ABC"] = std::move(u);
        // 25 expiries of 100 strikes, a call and a put each.
        for (int e = 0; e < kSeries / 200; ++e)
            for (int k = 0; k < 100; ++k)
                for (char pc : {'C', 'P'}) {
                    char exp[16], sym[64];
                    std::snprintf(exp, sizeof exp, "2027%02d%02d", 1 + e / 2, 1 + (e % 2) * 14);
                    // Skips the century and writes the strike in thousandths, padded to eight
                    // digits: the first expiry's call at k = 50 has strike 500 and becomes "ABC
                    // 270101C00500000".
                    std::snprintf(sym, sizeof sym, "ABC %s%c%08d", exp + 2, pc, (250 + k * 5) * 1000);
                    auto q = std::make_unique<CQuoteInfo>();
                    q->Sym = sym;
                    q->Instrument = 'O';
                    q->Maturity = exp;
                    q->PutCall = pc;
                    q->StrikePrice = 250 + k * 5;
                    q->BidPrice = 1.25;
                    q->AskPrice = 1.35;
                    q->LastPrice = 1.3;
                    q->SetSharesPerContract(100);
                    // The key carries ".O" but the listed symbol does not; JoinSymbol with class
                    // 'O', the market List() sets, leads from one to the other.
                    quotes[std::string(sym) + ".O"] = std::move(q);
                    listed.push_back(sym);
                }
    }
    // The map keeps ownership, and a miss gives null. The host is shared, so a change made through
    // this pointer is still there in later runs.
    CQuoteInfo* FindQuote(const std::string& s) override
    {
        auto it = quotes.find(s);
        return it == quotes.end() ? nullptr : it->second.get();
    }
    // Leaves the symbol whole, even one ending in ".O"; class '*' makes JoinSymbol return it
    // unchanged.
    void SplitSymbol(const std::string& s, std::string& root, char& cls) const override
    {
        root = s;
        cls = '*';
    }
    std::string JoinSymbol(const std::string& root, char cls) const override
    {
        return cls == '*' || cls == 0 ? root : root + "." + cls;
    }
    // Without a space, find returns npos and substr yields the whole symbol, so "ABC" stays "ABC".
    std::string OptionRoot(const std::string& s) const override { return s.substr(0, s.find(' ')); }
    void IsPermitted(int, bool& t, bool& q) const override { t = q = true; }
    // A fixed day keeps the results independent of when the benchmark runs.
    std::string Today() const override { return "20260101"; }
    // Nothing is sent; the benchmarks pass the replies to OnChainReply themselves.
    void RequestQuote(CQuoteRqstMsg&, bool) override {}
    bool KeepsSubscriptions() const override { return false; }
    CPositionItemEx* FindPosition(const std::string&, const std::string&, char) override { return nullptr; }
    CPositionItemEx* FindAggregatedPosition(const std::string&) override { return nullptr; }

    std::unique_ptr<CQuoteRplyMsg> List() const
    {
        auto r = std::make_unique<CQuoteRplyMsg>();
        r->Underlying = "ABC";
        for (const std::string& s : listed) {
            auto* item = new CQuoteItem;
            item->Sym = s;
            item->Market = 'O';
            r->AddQuoteItem(item);
        }
        return r;
    }
};

std::unique_ptr<CQuoteRplyMsg> UnderlyingSnapshot()
{
    auto r = std::make_unique<CQuoteRplyMsg>();
    auto* item = new CQuoteItem;
    item->Sym = "ABC";
    item->Market = '*';
    r->AddQuoteItem(item);
    return r;
}

// Built on first use, which in both benchmarks falls outside the timed part.
BenchHost& Host()
{
    static BenchHost host;
    return host;
}

void BM_OptionListToRows(benchmark::State& state)
{
    COcSettings settings;
    for (auto _ : state) {
        // Each pass needs a new model so that the list always meets the same starting state; only
        // the second OnChainReply and what follows it are timed, including the destruction of
        // model and list.
        state.PauseTiming();
        COcChainModel model(Host(), settings);
        model.ChangeSymbol("ABC", false);
        model.OnChainReply(*UnderlyingSnapshot());
        auto list = Host().List();
        state.ResumeTiming();
        model.OnChainReply(*list);
        benchmark::DoNotOptimize(model.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * kSeries);
}
BENCHMARK(BM_OptionListToRows)->Unit(benchmark::kMillisecond);

// The visible columns of the default layout: twelve a side.
const int kColumns[] = {0, 1, 2, 9, 3, 4, 5, 6, 10, 7, 8, 11};

void BM_TickWith500DirtyRows(benchmark::State& state)
{
    COcSettings settings;
    settings.Expanded = -1;
    COcChainModel model(Host(), settings);
    model.ChangeSymbol("ABC", false);
    model.OnChainReply(*UnderlyingSnapshot());
    model.OnChainReply(*Host().List());
    std::vector<CQuoteMsg> pushes;
    // Rows without a call are passed over and not counted. The item count below relies on finding
    // all 500, out of 2,500 listed calls.
    for (int r = 1, n = 0; r < model.RowCount() && n < kDirty; ++r)
        if (const COcRow* c = model.Rows()[static_cast<std::size_t>(r)].Call) {
            CQuoteMsg q;
            q.Sym = c->SymbolKey;
            q.PriceFlags = CQuoteMsg::kBid;
            pushes.push_back(q);
            ++n;
        }
    const OcFormatOptions f;
    for (auto _ : state) {
        // The same updates are replayed in each pass, so the time covers applying them as well as
        // formatting the rows they touch.
        for (const CQuoteMsg& q : pushes)
            model.OnQuoteUpdate(q, 127);
        std::size_t bytes = 0;
        for (int row : model.TakeDirtyRows())
            for (int id : kColumns) {
                bytes += CpCellLook(model, row, id, f).Text.size();
                // The second side uses the same twelve ids, shifted by kPutIdBase: 24 cells a row,
                // or 12,000 for 500 rows.
                bytes += CpCellLook(model, row, id + kPutIdBase, f).Text.size();
            }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kDirty);
}
BENCHMARK(BM_TickWith500DirtyRows)->Unit(benchmark::kMicrosecond);

// The same 500 rows' values kept in a plain vector and formatted directly.
void BM_PlainVectorFormatting(benchmark::State& state)
{
    struct Plain {
        double last, bid, ask;
        int lastSize, bidSize, askSize, volume;
    };
    // Prices match those BenchHost gives its options. Each side prints three prices of 4
    // characters and a 13-character group, so a pass adds up 500 x 2 x 25 = 25,000 bytes.
    std::vector<Plain> rows(kDirty, Plain{1.3, 1.25, 1.35, 10, 10, 10, 1800});
    char buf[64];
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const Plain& p : rows)
            for (int side = 0; side < 2; ++side) {
                bytes += static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.2f", p.last));
                bytes += static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.2f", p.bid));
                bytes += static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.2f", p.ask));
                bytes += static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%d %d %d %d", p.lastSize, p.bidSize,
                                                                p.askSize, p.volume));
            }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kDirty);
}
BENCHMARK(BM_PlainVectorFormatting)->Unit(benchmark::kMicrosecond);

} // namespace
