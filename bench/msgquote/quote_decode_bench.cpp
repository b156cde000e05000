// Quote decode on one core: a compact bid update, a compact trade update and a text-form quote,
// each beside a plain copy of the same bytes, which is the floor a decoder cannot beat.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

std::string BidFrame() {
    CQuoteMsg m;
    m.Sym = "MSFT";
    m.Market = 'Q';
    m.PriceFlags = CQuoteMsg::kBid;
    m.BidPrice = 415.27;
    m.BidSize = 300;
    m.BidExch = 'P';
    m.UpdateTime = "093015";
    std::string out;
    m.TvlEncode2(out);
    return out;
}

std::string TradeFrame() {
    CQuoteMsg m;
    m.Sym = "MSFT";
    m.Market = 'Q';
    m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kHigh;
    m.LastPrice = 415.31;
    m.HighPrice = 416.0;
    m.LastSize = 100;
    m.LastExch = 'Q';
    m.CumVolume = 12345678;
    m.LastTick = 'U';
    m.UpdateTime = "093016";
    std::string out;
    m.TvlEncode2(out);
    return out;
}

std::string TextFrame() {
    CQuoteMsg m;
    m.Sym = "MSFT";
    m.Market = 'Q';
    m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid | CQuoteMsg::kAsk;
    m.LastPrice = 415.31;
    m.LastSize = 100;
    m.BidPrice = 415.27;
    m.BidSize = 300;
    m.AskPrice = 415.33;
    m.AskSize = 200;
    m.CumVolume = 12345678;
    m.UpdateTime = "093016";
    std::string out;
    m.TvlEncode(out);
    return out;
}

// What the connection layer has done before the class decoder runs: the frame kept as RawMsg and
// its routing (or base section) read. The bench measures the class decoder on a prepared message.
void DecodeLoop(benchmark::State& state, const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base)) {
        state.SkipWithError("frame did not read");
        return;
    }
    CQuoteMsg msg(&base);
    const std::int32_t bodyOffset = msg.BodyOffset;
    for (auto _ : state) {
        msg.Clear();
        msg.BodyOffset = bodyOffset;
        bool ok = msg.TvlDecode(nullptr);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(msg.BidPrice);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()));
}

void CopyLoop(benchmark::State& state, const std::string& frame) {
    char buf[512];
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.data());
        std::memcpy(buf, frame.data(), frame.size());
        benchmark::DoNotOptimize(buf);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()));
}

void BM_CompactBidDecode(benchmark::State& s) { DecodeLoop(s, BidFrame()); }
void BM_CompactBidCopy(benchmark::State& s) { CopyLoop(s, BidFrame()); }
void BM_CompactTradeDecode(benchmark::State& s) { DecodeLoop(s, TradeFrame()); }
void BM_CompactTradeCopy(benchmark::State& s) { CopyLoop(s, TradeFrame()); }
void BM_TextQuoteDecode(benchmark::State& s) { DecodeLoop(s, TextFrame()); }
void BM_TextQuoteCopy(benchmark::State& s) { CopyLoop(s, TextFrame()); }

// Receiving from the raw bytes, base section included, as a connection thread does per frame.
void BM_CompactBidReceiveAndDecode(benchmark::State& state) {
    const std::string frame = BidFrame();
    CBaseMsg base;
    for (auto _ : state) {
        BaseMsgFromFrame(frame, base);
        CQuoteMsg msg(&base);
        bool ok = msg.TvlDecode(nullptr);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_CompactBidDecode);
BENCHMARK(BM_CompactBidCopy);
BENCHMARK(BM_CompactTradeDecode);
BENCHMARK(BM_CompactTradeCopy);
BENCHMARK(BM_TextQuoteDecode);
BENCHMARK(BM_TextQuoteCopy);
BENCHMARK(BM_CompactBidReceiveAndDecode);
