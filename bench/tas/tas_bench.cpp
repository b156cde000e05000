// 5,000 pushed quotes of one symbol: decoded and passed through the time and sales print model
// with a flush every 50 messages (a busy 125 ms tick), beside decoding them only.
#include <benchmark/benchmark.h>

#include "FrontEnd/Zari/news/tas/TasMessages.h"
#include "FrontEnd/Zari/news/tas/TasPrintModel.h"
#include "msg/marketdata/quote/QuoteMsg.h"

#include <string>
#include <vector>

namespace {

// Both benchmarks work on the same encoded frames, so the difference between their times is the
// cost of the print model with its flushes. Frames derives each message from its loop index alone,
// which makes runs comparable, and TasBenchFrames keeps the encoded result for the life of the
// program. Decode turns a frame back into a message inside the measured loop.
constexpr int kQuotes = 5000;
constexpr int kPerTick = 50;

std::vector<std::string> Frames()
{
    std::vector<std::string> frames;
    const char centres[] = "NQPZK";
    for (int i = 0; i < kQuotes; ++i) {
        CQuoteMsg m;
        m.Sym = "MSFT";
        m.Market = i % 3 == 0 ? '&' : 't';
        m.Object = "MSFT@&";
        m.UpdateTime = "093015";
        // One quote in three carries bid and ask, the other two a last trade. For i = 1 the trade
        // is 200 shares at 415.22 from centre 'Q' with state digit '2'.
        if (i % 3 == 0) {
            m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
            m.BidPrice = 415.20 + (i % 7) * 0.01;
            m.AskPrice = m.BidPrice + 0.03;
            m.BidSize = 300;
            m.AskSize = 200;
            m.BidExch = centres[i % 5];
            m.AskExch = centres[(i + 2) % 5];
            m.LastTradeSide = "BAX"[i % 3];
        } else {
            m.PriceFlags = CQuoteMsg::kLast;
            m.LastPrice = 415.21 + (i % 5) * 0.01;
            m.LastSize = (i % 4 + 1) * 100;
            m.LastExch = centres[i % 5];
            m.StateDigit = static_cast<char>('1' + i % 5);
        }
        std::string out;
        m.TvlEncode(out);
        frames.push_back(out);
    }
    return frames;
}

const std::vector<std::string>& TasBenchFrames()
{
    // Built on the first call, which both benchmarks make before their timed loop.
    static const std::vector<std::string> frames = Frames();
    return frames;
}

// Returns false with the target unchanged when the frame has no readable base message; otherwise
// the result is that of the field decoding.
bool Decode(const std::string& frame, CQuoteMsg& into)
{
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return false;
    into = CQuoteMsg(&base);
    return into.TvlDecode(nullptr);
}

void BM_TasDecodeOnly(benchmark::State& state)
{
    const auto& frames = TasBenchFrames();
    for (auto _ : state) {
        int ok = 0;
        for (const std::string& f : frames) {
            CQuoteMsg m;
            ok += Decode(f, m);
        }
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations() * kQuotes);
}

void BM_TasDecodeModelAndFlush(benchmark::State& state)
{
    const auto& frames = TasBenchFrames();
    // Declared before the model that is built on it, so it is destroyed after the model.
    tvl::tas::ITasContext context;
    tvl::tas::CTasPrintModel model(context);
    model.Window = {"MSFT", '*', "MSFT"};
    model.Settings.Mode = 1;
    model.Settings.Market = 1;
    // Done once outside the timing; the model then carries its state from one iteration to the
    // next.
    model.PreallocateRows();
    for (auto _ : state) {
        int n = 0;
        for (const std::string& f : frames) {
            CQuoteMsg m;
            if (Decode(f, m))
                model.AddQuote(tvl::tas::PrintOfQuote(m));
            // Counts frames, decoded or not, so 5,000 frames give 100 flushes here. The flush
            // after the loop would pick up a remainder if kQuotes were no multiple of kPerTick.
            if (++n % kPerTick == 0)
                model.FlushRows();
        }
        model.FlushRows();
        benchmark::DoNotOptimize(model.ShownRows().front());
    }
    state.SetItemsProcessed(state.iterations() * kQuotes);
}

} // namespace

BENCHMARK(BM_TasDecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasDecodeModelAndFlush)->Unit(benchmark::kMillisecond);
