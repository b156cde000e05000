// Folding level 1 states in the received queue: a table of quotes of two keys with prints and book
// lines between them goes in, the queue that comes out holds the latest values and every print and
// book line in order.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "FrontEnd/Zari/comms/ArrivalDecoder.h"
#include "FrontEnd/Zari/comms/DecodeOnArrival.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "utility/registry/RegConnection.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

// One row of the table: what arrives. Prices below 0 are not carried.
struct In {
    const char* key;  // the routing key, "SYM@source"
    double bid = -1, ask = -1, last = -1;
    int bidSize = -1;
    bool trade = false;  // the last price is a trade (else the close)
    int type = 13;       // 13 a quote, 45 a book line
    bool text = false;   // the text form (else the compact one)
};

// Built as the server sends it and decoded as the worker does, so the merge sees the real thing.
std::unique_ptr<CBaseMsg> Arrived(const In& r) {
    if (r.type != 13) {
        auto m = std::make_unique<CBaseMsg>(static_cast<MsgTypes>(r.type));
        m->Object = r.key;
        return m;
    }
    CQuoteMsg q;
    q.Object = r.key;
    const std::string k = r.key;
    q.Sym = k.substr(0, k.find('@'));
    q.Market = k.back();
    q.Level = 1;
    if (r.bid >= 0) {
        q.BidPrice = r.bid;
        q.BidSize = r.bidSize;
        q.BidTick = '+';
        q.PriceFlags |= CQuoteMsg::kBid;
    }
    if (r.ask >= 0) {
        q.AskPrice = r.ask;
        q.PriceFlags |= CQuoteMsg::kAsk;
    }
    if (r.last >= 0) {
        q.LastPrice = r.last;
        q.PriceFlags |= r.trade ? CQuoteMsg::kLast : CQuoteMsg::kClose;
    }
    std::string frame;
    if (r.text)
        EXPECT_TRUE(q.TvlEncode(frame));
    else
        EXPECT_GT(q.TvlEncode2(frame), 0);
    auto bare = std::make_unique<CBaseMsg>();
    EXPECT_TRUE(BaseMsgFromFrame(frame, *bare));
    return tvl::comms::DecodeOnArrival(std::move(bare));
}

// What one queued entry says, for comparing with the expected table.
std::string Describe(const CBaseMsg& m) {
    auto* q = dynamic_cast<const CQuoteMsg*>(&m);
    if (q == nullptr) return "book " + m.Object;
    const bool print = q->Object.find("@&") != std::string::npos || q->Object.find("@t") != std::string::npos;
    std::string s = (print ? "print " : "quote ") + q->Object;
    auto price = [&](const char* name, std::uint16_t flag, double v) {
        if ((q->PriceFlags & flag) != 0) s += " " + std::string(name) + "=" + std::to_string(v).substr(0, 5);
    };
    price("bid", CQuoteMsg::kBid, q->BidPrice);
    price("ask", CQuoteMsg::kAsk, q->AskPrice);
    price("last", CQuoteMsg::kLast | CQuoteMsg::kClose, q->LastPrice);
    if (q->BidSize >= 0) s += " bidsize=" + std::to_string(q->BidSize);
    return s;
}

std::vector<std::string> Drain(CReceivedMsgQueue& q) {
    std::vector<std::string> out;
    while (auto p = q.TakeHead()) out.push_back(Describe(*p->Msg));
    return out;
}

}  // namespace

TEST(ReceivedQueueMerge, LatestLevel1StatesWithEveryPrintAndBookLineInOrder) {
    struct Case {
        const char* name;
        std::vector<In> in;
        std::vector<std::string> out;
    };
    const std::vector<Case> cases = {
        {"bid then ask of one key fold into one state",
         {{"AA@E", 10.0, -1, -1, 300}, {"AA@E", -1, 10.5}},
         {"quote AA@E bid=10.00 ask=10.50 bidsize=300"}},
        {"newer values win, fields only the older carried are kept",
         {{"AA@E", 10.0, 10.5, -1, 300}, {"AA@E", 10.1}, {"AA@E", 10.2, -1, -1, 100}},
         {"quote AA@E bid=10.20 ask=10.50 bidsize=100"}},
        {"two keys fold apart, each where it first waited",
         {{"AA@E", 10.0}, {"BB@E", 20.0}, {"AA@E", 10.1}, {"BB@E", -1, 20.5}},
         {"quote AA@E bid=10.10", "quote BB@E bid=20.00 ask=20.50"}},
        {"trades in the state fold too: the latest trade, the other sides kept",
         {{"AA@E", 10.0, -1, 10.0, -1, true}, {"AA@E", -1, -1, 10.2, -1, true}},
         {"quote AA@E bid=10.00 last=10.20"}},
        {"prints are never folded, into each other or into a state, and keep their order",
         {{"AA@E", 10.0}, {"AA@&", -1, -1, 10.0, -1, true}, {"AA@t", -1, -1, 10.1, -1, true},
          {"AA@&", -1, -1, 10.2, -1, true}, {"AA@E", 10.1}},
         {"quote AA@E bid=10.10", "print AA@& last=10.00", "print AA@t last=10.10", "print AA@& last=10.20"}},
        {"a book line does not touch the state: the states on either side fold, the line stays",
         {{"AA@E", 10.0}, {"AA@E", 0, 0, 0, 0, false, 45}, {"AA@E", 10.1}, {"AA@E", -1, 10.3}},
         {"quote AA@E bid=10.10 ask=10.30", "book AA@E"}},
        {"level 2 quotes of the key are never folded",
         {{"AA@2", 10.0}, {"AA@2", 10.1}},
         {"quote AA@2 bid=10.00", "quote AA@2 bid=10.10"}},
        {"book lines between states stay, in order; the states fold",
         {{"AA@E", 10.0}, {"AA@E", 0, 0, 0, 0, false, 45}, {"BB@E", 20.0}, {"BB@2", 0, 0, 0, 0, false, 45},
          {"AA@E", 10.1}, {"BB@E", 20.1}},
         {"quote AA@E bid=10.10", "book AA@E", "quote BB@E bid=20.10", "book BB@2"}},
        {"a close in the last price folds like any state value",
         {{"AA@E", -1, -1, 9.0}, {"AA@E", -1, -1, 9.5}},
         {"quote AA@E last=9.500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReceivedMsgQueue q;
        for (const In& r : c.in) q.QueueMsg(CMsgPair{Arrived(r), nullptr});
        EXPECT_EQ(q.Count(), c.out.size());
        EXPECT_EQ(q.Queued(nullptr).frames, c.out.size());
        EXPECT_GT(q.Queued(nullptr).bytes, 0u);
        EXPECT_EQ(Drain(q), c.out);
        // Whatever folded into a waiting state, its connection's load is settled once it is taken:
        // a load left over would hold the connection's reader at its bound.
        EXPECT_EQ(q.Queued(nullptr).frames, 0u);
        EXPECT_EQ(q.Queued(nullptr).bytes, 0u);
    }
}

namespace {

// The satellite's side of a connection: what the registry sends it, decoded as a peer would.
struct Satellite : CRegConnection {
    bool Send(const char* text, int len, bool) override {
        sent.emplace_back(text, static_cast<std::size_t>(len));
        return true;
    }
    std::vector<std::string> sent;
};

std::unique_ptr<CQuoteMsg> Decoded(const std::string& frame) {
    auto bare = std::make_unique<CBaseMsg>();
    EXPECT_TRUE(BaseMsgFromFrame(frame, *bare));
    auto quote = std::make_unique<CQuoteMsg>(bare.get());
    EXPECT_TRUE(quote->TvlDecode(nullptr));
    return quote;
}

void ExpectCombined(const CQuoteMsg& q) {
    EXPECT_DOUBLE_EQ(q.BidPrice, 10.0);
    EXPECT_DOUBLE_EQ(q.AskPrice, 10.5);
    EXPECT_EQ(q.BidSize, 300);
    EXPECT_EQ(q.PriceFlags & (CQuoteMsg::kBid | CQuoteMsg::kAsk), CQuoteMsg::kBid | CQuoteMsg::kAsk);
}

}  // namespace

// Once the UI thread has taken a state, the next one of its key is queued afresh. A folded state's
// frame is not written again as it is taken, yet a satellite of its key is sent the combined state
// (its registry encodes the values) in either form, and the state decoded again keeps the fold.
TEST(ReceivedQueueMerge, TakenStatesAreNotFoldedIntoAndASatelliteIsSentTheCombinedState) {
    for (const bool text : {false, true}) {
        SCOPED_TRACE(text ? "text" : "compact");
        CReceivedMsgQueue q;
        In bid{"AA@E", 10.0, -1, -1, 300};
        In ask{"AA@E", -1, 10.5};
        bid.text = ask.text = text;
        q.QueueMsg(CMsgPair{Arrived(bid), nullptr});
        q.QueueMsg(CMsgPair{Arrived(ask), nullptr});
        auto first = q.TakeHead();
        ASSERT_TRUE(first);
        auto* taken = dynamic_cast<CQuoteMsg*>(first->Msg.get());
        ASSERT_NE(taken, nullptr);
        EXPECT_TRUE(taken->FrameBehind());

        COldRegistration registry;
        Satellite satellite;
        registry.Register("AA@E", MsgTypes::QuoteMsg, &satellite);
        EXPECT_EQ(registry.Dispatch(*taken, taken->Object), 1);
        ASSERT_EQ(satellite.sent.size(), 1u);
        EXPECT_EQ(satellite.sent[0][0] == '2', !text);
        ExpectCombined(*Decoded(satellite.sent[0]));
        registry.RemoveSocket(&satellite);

        // A decode of the taken state writes its frame first: nothing folded in is undone.
        ASSERT_TRUE(taken->TvlDecode(nullptr));
        EXPECT_FALSE(taken->FrameBehind());
        ExpectCombined(*taken);
        ExpectCombined(*Decoded(std::string(taken->RawView())));

        In later{"AA@E", 10.1};
        later.text = text;
        q.QueueMsg(CMsgPair{Arrived(later), nullptr});
        EXPECT_EQ(Drain(q), std::vector<std::string>{"quote AA@E bid=10.10"});
    }
}

// The two connections' states of one key are never folded together, and dropping a connection's
// entries leaves the other's folding as before.
TEST(ReceivedQueueMerge, ConnectionsFoldApart) {
    CReceivedMsgQueue q;
    auto* a = reinterpret_cast<CSocketThread*>(0x10);
    auto* b = reinterpret_cast<CSocketThread*>(0x20);
    q.QueueMsg(CMsgPair{Arrived({"AA@E", 10.0}), a});
    q.QueueMsg(CMsgPair{Arrived({"AA@E", 11.0}), b});
    q.QueueMsg(CMsgPair{Arrived({"AA@E", 10.1}), a});
    EXPECT_EQ(q.Count(), 2u);
    EXPECT_EQ(q.RemoveFor(a), 1u);
    q.QueueMsg(CMsgPair{Arrived({"AA@E", 11.1}), b});
    q.QueueMsg(CMsgPair{Arrived({"AA@E", 10.2}), a});
    EXPECT_EQ(Drain(q), (std::vector<std::string>{"quote AA@E bid=11.10", "quote AA@E bid=10.20"}));
}

// Book lines are made into their class on the worker too, in both their forms; a frame that does
// not decode comes back bare with its frame, for the UI thread to report.
TEST(ReceivedQueueMerge, BookLinesAreDecodedOnArrival) {
    CBookUpdateMsg line;
    line.Sym = "AA";
    line.MarketMakerId = "ARCA";
    line.KeyNo = 1;
    line.Action = 'A';
    line.Side = 'B';
    line.Size = 300;
    line.Price = 10.25;
    line.Object = line.EntryKey();
    std::string packed, compact;
    ASSERT_TRUE(line.TvlEncode(packed));
    ASSERT_GT(line.TvlEncode2(compact), 0);
    // From a bare message, and as the connection reads it: into a book line object at once.
    CArrivalDecoder arrival;
    for (const std::string& frame : {packed, compact}) {
        auto bare = std::make_unique<CBaseMsg>();
        ASSERT_TRUE(BaseMsgFromFrame(frame, *bare));
        std::unique_ptr<CBaseMsg> made = tvl::comms::DecodeOnArrival(std::move(bare));
        std::unique_ptr<CBaseMsg> read =
            tvl::comms::DecodeOnArrival(arrival.Read(frame, static_cast<int>(MsgTypes::BookUpdateMsg)));
        for (CBaseMsg* m : {made.get(), read.get()}) {
            auto* book = dynamic_cast<CBookUpdateMsg*>(m);
            ASSERT_NE(book, nullptr) << frame;
            EXPECT_EQ(book->Object, "AA@ARCA-1");
            EXPECT_EQ(book->Side, 'B');
            EXPECT_EQ(book->Size, 300);
            EXPECT_DOUBLE_EQ(book->Price, 10.25);
            EXPECT_EQ(book->RawView(), frame);
        }
        std::string a, b;
        ASSERT_TRUE(made->TvlEncode(a));
        ASSERT_TRUE(read->TvlEncode(b));
        EXPECT_EQ(a, b);
    }
    auto cut = std::make_unique<CBaseMsg>();
    ASSERT_TRUE(BaseMsgFromFrame(packed, *cut));
    cut->RawMsg->resize(cut->RawMsg->size() - 6);
    std::unique_ptr<CBaseMsg> readCut = arrival.Read(packed, static_cast<int>(MsgTypes::BookUpdateMsg));
    ASSERT_TRUE(readCut);
    readCut->RawMsg->resize(readCut->RawMsg->size() - 6);
    for (std::unique_ptr<CBaseMsg>* m : {&cut, &readCut}) {
        std::unique_ptr<CBaseMsg> back = tvl::comms::DecodeOnArrival(std::move(*m));
        EXPECT_EQ(typeid(*back), typeid(CBaseMsg));
        ASSERT_TRUE(back->RawMsg);
        EXPECT_EQ(back->RawMsg->size(), packed.size() - 6);
        EXPECT_EQ(back->MsgType, static_cast<int>(MsgTypes::BookUpdateMsg));
    }
}

namespace {

// A rich trade of one key in the text form: reasons, broker codes, flags and texts a later quote
// must not inherit.
std::string RichTradeFrame() {
    CQuoteMsg q;
    q.Object = "AA@E";
    q.Sym = "AA";
    q.Market = 'E';
    q.Level = 1;
    q.Exch = "NYS";
    q.CountryCode = "CA";
    q.ExtraText6 = "x6";
    q.BidBrokerCode = "B1";
    q.AskBrokerCode = "A1";
    q.TradeFlags = 1;
    q.SourceHostName = "feed";
    q.AddReason(MsgReasons::Create);
    q.LastPrice = 9.5;
    q.LastSize = 100;
    q.LastTradeSide = 'B';
    q.PriceFlags = CQuoteMsg::kLast;
    std::string frame;
    EXPECT_TRUE(q.TvlEncode(frame));
    return frame;
}

std::unique_ptr<CBaseMsg> Bare(const std::string& frame) {
    auto bare = std::make_unique<CBaseMsg>();
    EXPECT_TRUE(BaseMsgFromFrame(frame, *bare));
    return bare;
}

// One frame as the connection takes it: read (into a folded quote's object, when there is one),
// decoded and queued.
void Receive(CArrivalDecoder& arrival, CReceivedMsgQueue& q, const std::string& frame) {
    std::unique_ptr<CBaseMsg> msg = arrival.Read(frame, static_cast<int>(MsgTypes::QuoteMsg));
    ASSERT_TRUE(msg);
    arrival.Queue(q, std::move(msg), reinterpret_cast<CSocketThread*>(0x10), 0);
}

}  // namespace

// A folded quote's object and frame buffer take the connection's next quote: what it then says is
// what a quote decoded afresh says, nothing of the quote it held before, in either form of the next
// one; a frame that does not decode still comes back bare, and other frames are read as before.
TEST(ReceivedQueueMerge, AQuoteReadIntoAFoldedOnesObjectIsWhatAFreshDecodeMakes) {
    CQuoteMsg bid;
    bid.Object = "BB@Q";
    bid.Sym = "BB";
    bid.Market = 'Q';
    bid.Level = 1;
    bid.BidPrice = 20.0;
    bid.BidSize = 5;
    bid.PriceFlags = CQuoteMsg::kBid;
    std::string compact, text;
    ASSERT_GT(bid.TvlEncode2(compact), 0);
    ASSERT_TRUE(bid.TvlEncode(text));
    for (const std::string& next : {compact, text}) {
        CReceivedMsgQueue q;
        CArrivalDecoder arrival;
        Receive(arrival, q, RichTradeFrame());
        Receive(arrival, q, RichTradeFrame());  // folds: its object is kept
        ASSERT_EQ(q.Count(), 1u);
        Receive(arrival, q, next);
        ASSERT_EQ(q.Count(), 2u);
        q.TakeHead();
        auto reused = q.TakeHead();
        ASSERT_TRUE(reused);
        std::unique_ptr<CBaseMsg> fresh = tvl::comms::DecodeOnArrival(Bare(next));
        // A connection with no folded quote to take reads it into a new quote object.
        CArrivalDecoder first;
        std::unique_ptr<CBaseMsg> own =
            tvl::comms::DecodeOnArrival(first.Read(next, static_cast<int>(MsgTypes::QuoteMsg)));
        auto* a = dynamic_cast<CQuoteMsg*>(reused->Msg.get());
        auto* b = dynamic_cast<CQuoteMsg*>(fresh.get());
        auto* c = dynamic_cast<CQuoteMsg*>(own.get());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(a->RawView(), next);
        EXPECT_EQ(c->RawView(), next);
        std::string again, expected, ownEncoded;
        ASSERT_TRUE(a->TvlEncode(again));
        ASSERT_TRUE(b->TvlEncode(expected));
        ASSERT_TRUE(c->TvlEncode(ownEncoded));
        EXPECT_EQ(again, expected);
        EXPECT_EQ(ownEncoded, expected);
        EXPECT_EQ(a->ListingExch, b->ListingExch);
        EXPECT_EQ(a->LastTradeSide, b->LastTradeSide);
        EXPECT_EQ(a->TickFlags, b->TickFlags);
        EXPECT_TRUE(a->SourceHostName.empty());
        EXPECT_TRUE(a->ReasonList.empty());
    }
    // After a fold: a cut quote body comes back bare, a frame of another type is a bare message
    // read as before, and the next quote still decodes.
    CReceivedMsgQueue q;
    CArrivalDecoder arrival;
    Receive(arrival, q, RichTradeFrame());
    Receive(arrival, q, RichTradeFrame());
    std::unique_ptr<CBaseMsg> cut = arrival.Read(compact, static_cast<int>(MsgTypes::QuoteMsg));
    ASSERT_TRUE(cut);
    cut->RawMsg->resize(cut->RawMsg->size() - 2);
    arrival.Queue(q, std::move(cut), reinterpret_cast<CSocketThread*>(0x10), 0);
    CBaseMsg line(MsgTypes::BookUpdateMsg);
    line.Object = "AA@E";
    std::string lineFrame;
    ASSERT_TRUE(line.TvlEncode(lineFrame));
    ASSERT_TRUE(line.TvlFinalEncode(lineFrame));
    std::unique_ptr<CBaseMsg> other =
        tvl::comms::DecodeOnArrival(arrival.Read(lineFrame, static_cast<int>(MsgTypes::BookUpdateMsg)));
    ASSERT_TRUE(other);
    EXPECT_EQ(typeid(*other), typeid(CBaseMsg));
    EXPECT_EQ(other->Object, "AA@E");
    ASSERT_TRUE(other->RawMsg);
    EXPECT_EQ(arrival.Read("2\x05", static_cast<int>(MsgTypes::QuoteMsg)), nullptr);
    Receive(arrival, q, compact);
    q.TakeHead();
    auto back = q.TakeHead();
    ASSERT_TRUE(back);
    EXPECT_EQ(typeid(*back->Msg), typeid(CBaseMsg));
    ASSERT_TRUE(back->Msg->RawMsg);
    EXPECT_EQ(back->Msg->MsgType, 13);
    auto after = q.TakeHead();
    ASSERT_TRUE(after);
    auto* made = dynamic_cast<CQuoteMsg*>(after->Msg.get());
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(made->BidPrice, 20.0);
}

// Connections folding and appending at once while the UI thread takes: each connection's states come
// out in the order they went in (bids only rising), its latest state is never lost, and its book
// lines all come out once, in order, each after the states queued before it.
TEST(ReceivedQueueMerge, ConnectionsFoldAndAppendAtOnceWhileTaken) {
    constexpr int kConnections = 4, kFrames = 1500, kBookEvery = 7;
    // Each connection's frames, made before the race: quotes of one key with rising bids, and a
    // book line of a key of its own every few of them.
    std::vector<std::vector<std::unique_ptr<CBaseMsg>>> frames(kConnections);
    for (int c = 0; c < kConnections; ++c)
        for (int i = 1; i <= kFrames; ++i) {
            const std::string key = "S" + std::to_string(c) + "@E";
            frames[c].push_back(Arrived({key.c_str(), i / 100.0}));
            if (i % kBookEvery == 0) {
                const std::string line = "B" + std::to_string(c) + "-" + std::to_string(i) + "@E";
                frames[c].push_back(Arrived({line.c_str(), -1, -1, -1, -1, false, 45}));
            }
        }
    // Connection c is the made-up address 0x100 + 16c.
    auto socketOf = [](int c) { return reinterpret_cast<CSocketThread*>(std::uintptr_t{0x100} + 16u * unsigned(c)); };
    CReceivedMsgQueue q;
    std::atomic<int> running{kConnections};
    std::vector<std::thread> producers;
    for (int c = 0; c < kConnections; ++c)
        producers.emplace_back([&, c] {
            for (auto& m : frames[c]) q.QueueMsg(CMsgPair{std::move(m), socketOf(c)});
            --running;
        });
    struct Seen {
        double bid = 0;        // the last state's bid
        int lines = 0;         // book lines so far
    };
    std::map<const CSocketThread*, Seen> seen;
    auto take = [&](CMsgPair& p) {
        Seen& s = seen[p.Socket];
        if (auto* quote = dynamic_cast<CQuoteMsg*>(p.Msg.get())) {
            EXPECT_GT(quote->BidPrice, s.bid) << quote->Object;
            s.bid = quote->BidPrice;
            return;
        }
        ++s.lines;
        const int c = static_cast<int>((reinterpret_cast<std::uintptr_t>(p.Socket) - 0x100) / 16);
        EXPECT_EQ(p.Msg->Object, "B" + std::to_string(c) + "-" + std::to_string(s.lines * kBookEvery) + "@E");
        // The line went in after the state of bid lines*kBookEvery/100: that state, or a later one
        // folded into it, came out before it.
        EXPECT_GE(s.bid + 1e-9, s.lines * kBookEvery / 100.0) << p.Msg->Object;
    };
    while (running > 0)
        if (auto p = q.TakeHead()) take(*p);
    for (auto& t : producers) t.join();
    while (auto p = q.TakeHead()) take(*p);
    for (int c = 0; c < kConnections; ++c) {
        EXPECT_DOUBLE_EQ(seen[socketOf(c)].bid, kFrames / 100.0);
        EXPECT_EQ(seen[socketOf(c)].lines, kFrames / kBookEvery);
        EXPECT_EQ(q.Queued(socketOf(c)).frames, 0u);
    }
    EXPECT_EQ(q.Count(), 0u);
    // Four producers outrun the one taker: states did fold while others were appended.
    EXPECT_GT(q.FoldedTotal(), 0u);
}
