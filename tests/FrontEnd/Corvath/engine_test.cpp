// The bridge's logic against the scripted data service: requests become service calls, and the
// service's records become quote, book and chart messages for Zari.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrontEnd/Corvath/FeedEngine.h"
#include "FrontEnd/Corvath/Records.h"
#include "FrontEnd/Corvath/ScriptedDataService.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "utility/convert/DateTimeText.h"

using namespace corvath;

namespace {

// A message as Zari receives it: encoded, then cut from the frame.
template <class T> std::unique_ptr<CBaseMsg> AsReceived(T& m) {
    std::string text;
    EXPECT_TRUE(m.TvlEncode(text));
    // A text that still begins with a blank needs a second pass through TvlFinalEncode before
    // BaseMsgFromFrame can cut it. The SendToZari hook below follows the same rule.
    if (!text.empty() && text[0] == ' ') EXPECT_TRUE(m.TvlFinalEncode(text));
    auto b = std::make_unique<CBaseMsg>();
    EXPECT_TRUE(BaseMsgFromFrame(text, *b));
    return b;
}

// The fixture has one engine whose service and whose way out to Zari are both held in memory.
// Members are built in the order they are declared, so g and api must stay above e, which takes
// them in its initialiser.
struct Engine : ::testing::Test {
    CFeedGlobal g;
    CScriptedDataService api;
    CFeedEngine e{g, api};
    std::vector<std::unique_ptr<CBaseMsg>> sent;  // as Zari would receive them
    std::vector<unsigned> notified;

    void SetUp() override {
        // The hook returns false as soon as a message cannot be encoded or read back, so sent
        // holds just the messages that survived the round trip.
        e.SendToZari = [this](CBaseMsg& m) {
            std::string text;
            if (!m.TvlEncode(text)) return false;
            if (!text.empty() && text[0] == ' ' && !m.TvlFinalEncode(text)) return false;
            auto b = std::make_unique<CBaseMsg>();
            if (!BaseMsgFromFrame(text, *b)) return false;
            sent.push_back(std::move(b));
            return true;
        };
        e.Notify = [this](unsigned wm) { notified.push_back(wm); };
        // With automatic answers off, the service returns only the records a test pushes, which
        // lets the tests assert exact counts of calls and messages.
        api.autoAnswer = false;
        g.m_LogPath = ::testing::TempDir() + "corvath_engine.log";
        e.OpenEsignalConnections();
        // L1 opens only once the other connections have reported, so their queues are drained
        // first. Draining L1 before this loop would find nothing to take.
        for (int c = L2; c < kConnCount; ++c) e.Drain(static_cast<Conn>(c));
        e.Drain(L1);
        // Start-up makes service calls of its own. Clearing both lists makes index 0 the first
        // call or message of the test itself.
        sent.clear();
        api.calls.clear();
    }
    // Decodes message i as a T after checking its type. EXPECT does not leave the function, so the
    // separate test of the index is what prevents a read past the end. The caller then gets a null
    // pointer, which is why tests assert the size of sent before using the result.
    template <class T> std::unique_ptr<T> Sent(std::size_t i, MsgTypes type) {
        EXPECT_LT(i, sent.size());
        if (i >= sent.size()) return nullptr;
        EXPECT_EQ(sent[i]->MsgType, static_cast<int>(type));
        auto t = std::make_unique<T>(sent[i].get());
        EXPECT_TRUE(t->TvlDecode(nullptr));
        return t;
    }
    // Builds a request as a window on thread 77 would and passes it through the encoded form, so
    // the engine sees the fields as they come out of a frame. The defaults ask for level 1 with
    // type 'N' and no special instruction.
    void Quote(const std::vector<std::string>& syms, bool reg, bool snap, int level = 1, char ts = 'N',
               int special = 0) {
        CQuoteRqstMsg rq;
        rq.Registering = reg;
        rq.SnapQuote = snap;
        rq.Level = level;
        rq.TimeSalesType = ts;
        rq.SpecialInst = special;
        rq.SourceThreadId = 77;
        rq.SourceIp = "10.0.0.1";
        for (const auto& s : syms) rq.AddSym(s, "");
        auto b = AsReceived(rq);
        e.OnQuoteRequest(b.get());
    }
};

}  // namespace

TEST_F(Engine, OpensL1AfterTheFiveOthersReportAndCountsEveryReport) {
    CFeedGlobal g2;
    CScriptedDataService api2;
    g2.m_LogPath = ::testing::TempDir() + "corvath_open.log";
    CFeedEngine e2{g2, api2};
    int links = 0;
    e2.ConnectToZari = [&] { ++links; };
    // Reports now arrive only when the test pushes them, so the opening of L1 can be pinned to one
    // particular report.
    api2.autoConnect = false;
    e2.OpenEsignalConnections();
    EXPECT_EQ(e2.Handle(L1), 0);
    // L2 reports twice (a failure and a reconnection): the fifth report is the one that opens L1.
    api2.Push(e2.Handle(L2), kind::Connect, 5, "");
    api2.Push(e2.Handle(L2), kind::Connect, 0, "");
    e2.Drain(L2);
    api2.Push(e2.Handle(Tick), kind::Connect, 0, "");
    e2.Drain(Tick);
    EXPECT_EQ(e2.Handle(L1), 0);
    api2.Push(e2.Handle(History), kind::Connect, 0, "");
    e2.Drain(History);
    EXPECT_EQ(e2.Handle(L1), 0);
    api2.Push(e2.Handle(News), kind::Connect, 0, "");
    e2.Drain(News);
    // L2 counted twice, then Tick, History and News make 2 + 1 + 1 + 1 = 5 reports. L1 therefore
    // opens although one of the five other connections has not reported at all.
    EXPECT_NE(e2.Handle(L1), 0);
    const auto l1 = e2.Handle(L1);
    // A second call must keep the handle already open, since a new one would strand the
    // subscriptions made on the first.
    e2.OpenL1Connection();
    EXPECT_EQ(e2.Handle(L1), l1);
    // A failed L1 report still subscribes the commands and makes the link.
    api2.Push(l1, kind::Connect, 9, "");
    e2.Drain(L1);
    EXPECT_EQ(links, 1);
    EXPECT_EQ(api2.calls.back(), "AddDMSymbol " + std::to_string(l1) + " ROSCOMMAND_OP 1");
    // The password goes to the service and nowhere else.
    for (const auto& c : api2.calls) EXPECT_EQ(c.find("secret"), std::string::npos);
}

TEST_F(Engine, Level1RequestsAnswerOncePerCopyThenStream) {
    Quote({"IBM", "MSFT.N", "BRK/B"}, true, true);
    // The three symbols show the conversions: a plain one is unchanged, the exchange suffix .N
    // becomes =N, and the slash of a share class becomes a dot.
    ASSERT_EQ(api.calls.size(), 3u);
    const std::string l1 = std::to_string(e.Handle(L1));
    EXPECT_EQ(api.calls[0], "AddDMSymbol " + l1 + " IBM 1");
    EXPECT_EQ(api.calls[1], "AddDMSymbol " + l1 + " MSFT=N 1");
    EXPECT_EQ(api.calls[2], "AddDMSymbol " + l1 + " BRK.B 1");
    // An unsubscribe leaves the pending copies.
    Quote({"IBM"}, false, false);
    EXPECT_EQ(g.m_L1Requests["IBM"].size(), 1u);

    Bytes rec = Level1Builder(2).Bid(10.5, 3).Build();
    api.Push(e.Handle(L1), kind::Level1, 0, "BRK.B", rec);
    e.Drain(L1);
    // One record gives two messages in a fixed order: first the reply to the waiting snapshot
    // request, then the update for the stream.
    ASSERT_EQ(sent.size(), 2u);
    auto reply = Sent<CQuoteRplyMsg>(0, MsgTypes::QuoteRplyMsg);
    EXPECT_EQ(reply->DestThreadId, 77);  // a snapshot answer goes to the window that asked
    ASSERT_EQ(reply->GetQuoteItemCount(), 1);
    CQuoteItem* item = reply->GetFirstQuoteItem();
    EXPECT_EQ(item->Sym, "BRK/B");
    EXPECT_DOUBLE_EQ(item->BidPrice, 10.5);
    // Sizes of this symbol are in hundreds in the record, so 3 becomes 300.
    EXPECT_EQ(item->BidSize, 300);
    // A negative price marks a value the record did not carry; here it held a bid and no last
    // price.
    EXPECT_LT(item->LastPrice, 0);
    auto upd = Sent<CQuoteMsg>(1, MsgTypes::QuoteMsg);
    EXPECT_EQ(upd->PriceFlags, 0x02);
    EXPECT_EQ(upd->Object, "BRK/B@*");
    EXPECT_EQ(upd->DestThreadId, 0);
    // The second record of the symbol is an update only.
    sent.clear();
    api.Push(e.Handle(L1), kind::Level1, 0, "BRK.B", rec);
    e.Drain(L1);
    // The first record used up the pending snapshot copy, so nobody is waiting for a reply any
    // more.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->MsgType, static_cast<int>(MsgTypes::QuoteMsg));
}

TEST_F(Engine, TradeOnATimeAndSalesStreamGoesOutThreeTimes) {
    Bytes rec = Level1Builder(2).Last(20).LastSize(5).Bid(19.9, 1).Build();
    api.Push(e.Handle(L1), kind::Level1, 0, "IBM=*", rec);
    e.Drain(L1);
    ASSERT_EQ(sent.size(), 3u);
    auto plain = Sent<CQuoteMsg>(0, MsgTypes::QuoteMsg);
    auto amp = Sent<CQuoteMsg>(1, MsgTypes::QuoteMsg);
    auto t = Sent<CQuoteMsg>(2, MsgTypes::QuoteMsg);
    // The flags combine 0x01 for the last price and 0x02 for the bid. The plain message has both,
    // 0x03, while the @& copy below is reduced to the trade: flag 0x01 and a negative bid.
    EXPECT_EQ(plain->PriceFlags, 0x03);
    EXPECT_EQ(amp->Object, "IBM@&");
    EXPECT_EQ(t->Object, "IBM@t");
    EXPECT_EQ(amp->PriceFlags, 0x01);
    EXPECT_LT(amp->BidPrice, 0);
}

TEST_F(Engine, ExtendedHoursAndCountrySuffixSizes) {
    g.m_SymbolCache["VOD-LON"] = "VOD.LN";
    Bytes rec = Level1Builder(2).Last(5).ExtendedLast(6).Bid(4, 7).Build();
    api.Push(e.Handle(L1), kind::Level1, 0, "VOD-LON", rec);
    e.Drain(L1);
    ASSERT_EQ(sent.size(), 1u);
    auto m = Sent<CQuoteMsg>(0, MsgTypes::QuoteMsg);
    EXPECT_DOUBLE_EQ(m->LastPrice, 6);
    // The mask looks at two bits together: 0x40 for the extended-hours price must be set and 0x01
    // for the regular last price must be clear. The extended price 6 has taken the place of 5.
    EXPECT_EQ(m->PriceFlags & 0x41, 0x40);
    // For this symbol with a country suffix the size stays 7 and is not multiplied by 100.
    EXPECT_EQ(m->BidSize, 7);
}

TEST_F(Engine, FieldListFillsTheRecordAndStopsAfter201Fields) {
    FieldListWriter w;
    w.Text(13, "IBM").Pair(36, 2, 0).Int(19, 12345).Int(20, 12300).Int(30, 4);
    // The filler brings the list to 5 + 250 = 255 fields, past the limit. The five fields that
    // matter are written first, so they are read before the cut.
    for (int i = 0; i < 250; ++i) w.Int(999, i);
    g.OpenLog(::testing::TempDir() + "corvath_lrt.log");
    api.Push(e.Handle(L1), kind::FieldList, 0, "IBM", w.Build());
    e.Drain(L1);
    ASSERT_EQ(sent.size(), 1u);
    auto m = Sent<CQuoteMsg>(0, MsgTypes::QuoteMsg);
    // Prices arrive as whole numbers and are scaled: 12345 becomes 123.45 and 12300 becomes 123.0.
    // The size 4 becomes 400, as in the other level 1 records.
    EXPECT_DOUBLE_EQ(m->LastPrice, 123.45);
    EXPECT_DOUBLE_EQ(m->BidPrice, 123.0);
    EXPECT_EQ(m->BidSize, 400);
}

TEST_F(Engine, DrainGrowsItsBufferForALargeMessage) {
    Bytes big(100000, 0);
    api.Push(e.Handle(Tick), 99, 0, "X", big);
    api.Push(e.Handle(Tick), kind::Tick6, 0, "X");
    e.Drain(Tick);
    DataMessage m;
    std::size_t needed = 0;
    // An empty queue shows that the large message was taken and did not block the small one behind
    // it. The limit of 1 << 20 bytes is far above 100000, so a short buffer cannot be the reason
    // for the result.
    EXPECT_EQ(api.GetMessageEx(e.Handle(Tick), m, 1 << 20, needed, true), kQueueEmpty);
}

TEST_F(Engine, RequestRoutingByKind) {
    Quote({"IBM"}, true, false, 2, 'N', 4);  // level 2 with SpecialInst 4: no trace
    EXPECT_TRUE(api.calls.empty());
    Quote({"IBM"}, true, false, 2);
    ASSERT_EQ(api.calls.size(), 1u);
    EXPECT_EQ(api.calls[0], "SubscribeDepthSymbol " + std::to_string(e.Handle(L2)) + " IBM 3001 1 3");
    api.calls.clear();
    Quote({"IBM"}, false, false, 1, 'N', 2);  // a chain even without subscribing
    ASSERT_EQ(api.calls.size(), 1u);
    EXPECT_NE(api.calls[0].find("LIST_IBM *O [B100|R000001] 3"), std::string::npos);
    api.calls.clear();
    // Type 'T' works on the stream symbol IBM=*, so the delete leaves a plain IBM subscription
    // alone, and no tick reply is left waiting.
    Quote({"IBM"}, false, false, 1, 'T');  // unsubscribing time and sales: only the stream
    ASSERT_EQ(api.calls.size(), 1u);
    EXPECT_EQ(api.calls[0], "DeleteDMSymbol " + std::to_string(e.Handle(L1)) + " IBM=*");
    EXPECT_TRUE(g.m_TickReplies.empty());
}

TEST_F(Engine, RequestCounterWraps) {
    g.m_RequestCounter = 999999;
    // The number after 999999 is 1, so ids stay within six digits and 0 is not handed out at the
    // wrap.
    EXPECT_EQ(g.NextRequestId(), 1);
}

TEST_F(Engine, BookBundleAnswersAndOrderUpdatesAggregateByLevel) {
    CBookRqstMsg rq;
    rq.Origin = "ARB";
    rq.Sym = "IBM";
    rq.Registering = 1;
    rq.SnapQuote = true;
    rq.SourceThreadId = 9;
    auto b = AsReceived(rq);
    e.OnBookRequest(b.get());
    EXPECT_EQ(api.calls.back(), "SubscribeDepthSymbol " + std::to_string(e.Handle(L2)) + " IBM 1003 3 1");
    Bytes m = BuildDepthHeader("IBM", 2, 3, 1003);
    AppendOrderEntry(m, "O1", 0, 10.0, 100, 0, 1, "ARCA");
    AppendOrderEntry(m, "O2", 0, 10.0, 200, 0, 1, "ARCA");
    api.Push(e.Handle(L2), kind::Orders, 0, "IBM", m);
    e.Drain(L2);
    ASSERT_EQ(sent.size(), 1u);
    auto reply = Sent<CBookRplyMsg>(0, MsgTypes::BookRplyMsg);
    // Both orders stand at 10.0 on the same side, so they make one level of 100 + 200 = 300.
    ASSERT_EQ(reply->GetBookItemCount(), 1);
    EXPECT_EQ(reply->GetFirstBookItem()->Size, 300);
    EXPECT_EQ(reply->DestThreadId, 9);
    sent.clear();
    // A new order at a level that holds orders is a change of the level; a move sends both levels.
    Bytes add = BuildDepthHeader("IBM", 1, 3, 1003);
    AppendOrderEntry(add, "O3", 0, 10.0, 50, 0, 1, "ARCA");
    api.Push(e.Handle(L2), kind::Orders, 0, "IBM", add);
    Bytes move = BuildDepthHeader("IBM", 1, 3, 1003);
    // The same order id at a new price is what makes this a move; the argument before the venue is
    // 2 here and 1 for the new orders.
    AppendOrderEntry(move, "O3", 0, 10.5, 50, 0, 2, "ARCA");
    api.Push(e.Handle(L2), kind::Orders, 0, "IBM", move);
    e.Drain(L2);
    // The new order gives one message, 300 + 50 = 350 at 10.0. The move gives two: the old level
    // falls back to 300 as a change, and 10.5, which held nothing before, is an addition.
    ASSERT_EQ(sent.size(), 3u);
    auto u0 = Sent<CBookUpdateMsg>(0, MsgTypes::BookUpdateMsg);
    auto u1 = Sent<CBookUpdateMsg>(1, MsgTypes::BookUpdateMsg);
    auto u2 = Sent<CBookUpdateMsg>(2, MsgTypes::BookUpdateMsg);
    EXPECT_EQ(u0->Action, 'C');
    EXPECT_EQ(u0->Size, 350);
    EXPECT_EQ(u1->Action, 'C');
    EXPECT_EQ(u1->Size, 300);
    EXPECT_EQ(u2->Action, 'A');
    EXPECT_DOUBLE_EQ(u2->Price, 10.5);
}

TEST_F(Engine, IntradayBarsOnlyForToday) {
    g.OpenLog(::testing::TempDir() + "corvath_bars.log");
    CChartRqstMsg rq;
    rq.Sym = "IBM";
    rq.Granularity = 3;
    rq.Interval = 5;
    rq.StartTime = "19990101";
    auto b = AsReceived(rq);
    e.OnChartRequest(b.get());
    EXPECT_TRUE(api.calls.empty());
    // The request for a past day is dropped whole: no service call goes out and no entry stays
    // behind waiting for bars.
    EXPECT_TRUE(g.m_ChartReplies.empty());

    CChartRqstMsg today;
    today.Sym = "IBM";
    today.Granularity = 3;
    today.Interval = 5;
    today.StartTime = DateNow() + "0930";
    auto b2 = AsReceived(today);
    e.OnChartRequest(b2.get());
    ASSERT_EQ(api.calls.size(), 1u);
    Bytes recs;
    for (int i = 0; i < 5; ++i) AppendBar(recs, 1000 + i * 300, 1, 2, 0.5, 1.5, 10);
    api.Push(e.Handle(Tick), kind::BarData, 0, "IBM", BuildTickMessage(1, "IBM", tick::kLastPart, 5, recs));
    e.Drain(Tick);
    ASSERT_EQ(sent.size(), 1u);
    auto reply = Sent<CChartRplyMsg>(0, MsgTypes::ChartRplyMsg);
    ASSERT_EQ(reply->GetChartItemCount(), 5);
    // The first item has a full 12-character time and the next one just 4 characters, so a reader
    // has to carry the date forward. GetNextChartItem continues from GetFirstChartItem, so these
    // two lines must keep their order.
    EXPECT_EQ(reply->GetFirstChartItem()->Time.size(), 12u);
    EXPECT_EQ(reply->GetNextChartItem()->Time.size(), 4u);
}
