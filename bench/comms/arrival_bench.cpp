// The quote connection worker's share of a burst without the socket: level 1 frames of ten keys
// decoded on arrival and queued (most fold into a waiting state), the UI side taking them in batches.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/comms/ArrivalDecoder.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

// Bid, ask and trade updates in turn over ten keys, as the test server floods them.
std::vector<std::string> Frames() {
    std::vector<std::string> out;
    for (int i = 0; i < 300; ++i) {
        CQuoteMsg q;
        q.Sym = "SYM" + std::to_string(i % 10);
        q.Market = 'Q';
        q.Level = 1;
        q.Exch = "Q";
        switch (i % 3) {
        case 0: q.PriceFlags = CQuoteMsg::kBid; q.BidPrice = 10 + i * 0.01; q.BidSize = 100 + i; break;
        case 1: q.PriceFlags = CQuoteMsg::kAsk; q.AskPrice = 11 + i * 0.01; q.AskSize = 200 + i; break;
        default: q.PriceFlags = CQuoteMsg::kLast; q.LastPrice = 10.5 + i * 0.01; q.LastSize = 5; q.CumVolume = 1000 + i;
        }
        std::string frame;
        q.TvlEncode2(frame);
        out.push_back(frame);
    }
    return out;
}

// The worker's path for one frame: its message read, decoded and queued (the UI side takes
// everything every batch frames, so about nine in ten fold at a batch of 100).
void BM_DecodeOnArrivalAndFold(benchmark::State& state) {
    const std::vector<std::string> frames = Frames();
    const std::size_t batch = static_cast<std::size_t>(state.range(0));
    CReceivedMsgQueue queue;
    CArrivalDecoder arrival;
    CSocketThread* const connection = reinterpret_cast<CSocketThread*>(&queue);
    std::size_t n = 0;
    for (auto _ : state) {
        arrival.Queue(queue, arrival.Read(frames[n % frames.size()], static_cast<int>(MsgTypes::QuoteMsg)), connection, 0);
        if (++n % batch == 0)
            while (queue.TakeHead()) {
            }
    }
    state.counters["folded %"] = 100.0 * static_cast<double>(queue.FoldedTotal()) / static_cast<double>(n);
}
BENCHMARK(BM_DecodeOnArrivalAndFold)->Arg(100)->Arg(1000);

}  // namespace
