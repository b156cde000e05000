// The quote connection worker's share of a burst without the socket: level 1 frames of ten keys (and
// book lines) decoded on arrival and queued (most quotes fold), the UI side taking them in batches.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/comms/ArrivalDecoder.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

// Bid, ask and trade updates in turn over ten keys, as the test server floods them (compact or
// text form).
std::vector<std::string> Frames(bool text = false) {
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
        if (text)
            q.TvlEncode(frame);
        else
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

// Book lines of the ten keys, prices a cent apart and walking, in the text form the server sends.
std::vector<std::string> BookLines() {
    std::vector<std::string> out;
    for (int i = 0; i < 300; ++i) {
        CBookUpdateMsg line;
        line.Sym = "SYM" + std::to_string(i % 10);
        line.MarketMakerId = i % 2 ? "ARCA" : "NSDQ";
        line.KeyNo = 1 + i % 5;
        line.Action = 'C';
        line.Side = i % 2 ? 'B' : 'S';
        line.Size = 100 + i;
        line.Price = 10 + i * 0.01;
        line.Object = line.EntryKey();
        std::string frame;
        line.TvlEncode(frame);
        out.push_back(frame);
    }
    return out;
}

// The session's stream in the text form: level 1 quotes with a book line after every fourth (book
// lines are never folded, so each is read, decoded and queued whole); the UI side takes everything
// every range(0) frames.
void BM_TextQuotesAndBookLines(benchmark::State& state) {
    const std::vector<std::string> quotes = Frames(true);
    const std::vector<std::string> lines = BookLines();
    const std::size_t batch = static_cast<std::size_t>(state.range(0));
    CReceivedMsgQueue queue;
    CArrivalDecoder arrival;
    CSocketThread* const connection = reinterpret_cast<CSocketThread*>(&queue);
    std::size_t n = 0;
    for (auto _ : state) {
        const bool line = n % 5 == 4;
        const std::string& frame = line ? lines[(n / 5) % lines.size()] : quotes[n % quotes.size()];
        const int type = static_cast<int>(line ? MsgTypes::BookUpdateMsg : MsgTypes::QuoteMsg);
        arrival.Queue(queue, arrival.Read(frame, type), connection, 0);
        if (++n % batch == 0)
            while (queue.TakeHead()) {
            }
    }
    state.counters["folded %"] = 100.0 * static_cast<double>(queue.FoldedTotal()) / static_cast<double>(n);
}
BENCHMARK(BM_TextQuotesAndBookLines)->Arg(100)->Arg(1000);

}  // namespace
