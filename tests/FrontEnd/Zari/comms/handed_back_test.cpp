// The objects the UI thread hands back after dispatching them: a connection's next frames of their
// class are read into them, and what those frames then say is what a fresh decode says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "FrontEnd/Zari/comms/ArrivalDecoder.h"
#include "FrontEnd/Zari/comms/DecodeOnArrival.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/comms/SpentMsgs.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

CSocketThread* const kConnection = reinterpret_cast<CSocketThread*>(0x10);

std::string BookFrame(bool rich, bool compact) {
    CBookUpdateMsg line;
    line.Sym = rich ? "AAPL" : "AA";
    line.MarketMakerId = rich ? "NSDQ" : "ARCA";
    line.KeyNo = rich ? 4 : 1;
    line.Action = rich ? 'C' : 'A';
    line.Side = rich ? 'S' : 'B';
    line.Size = rich ? 900 : 300;
    line.Price = rich ? 187.5 : 10.25;
    if (rich) {
        line.Time = "093015";
        line.EntryId = "E1234567890123456789";
        line.ExtraNo = 7;
        line.QuoteEntitlement0 = 3;
    }
    line.Object = line.EntryKey();
    std::string frame;
    if (compact)
        EXPECT_GT(line.TvlEncode2(frame), 0);
    else
        EXPECT_TRUE(line.TvlEncode(frame));
    return frame;
}

std::string QuoteFrame(bool rich) {
    CQuoteMsg q;
    q.Object = rich ? "AA@E" : "BB@Q";
    q.Sym = rich ? "AA" : "BB";
    q.Market = rich ? 'E' : 'Q';
    q.Level = 1;
    if (rich) {
        q.Exch = "NYS";
        q.ExtraText6 = "x6";
        q.LastPrice = 9.5;
        q.LastSize = 100;
        q.PriceFlags = CQuoteMsg::kLast;
    } else {
        q.BidPrice = 20.0;
        q.BidSize = 5;
        q.PriceFlags = CQuoteMsg::kBid;
    }
    std::string frame;
    EXPECT_TRUE(q.TvlEncode(frame));
    return frame;
}

// A frame as the connection takes it, and the decoded message the UI thread then takes.
std::unique_ptr<CBaseMsg> ReceiveAndTake(CArrivalDecoder& arrival, CReceivedMsgQueue& q, const std::string& frame,
                                         MsgTypes type) {
    std::unique_ptr<CBaseMsg> msg = arrival.Read(frame, static_cast<int>(type));
    EXPECT_TRUE(msg);
    if (!msg)
        return nullptr;
    arrival.Queue(q, std::move(msg), kConnection, 0);
    std::optional<CMsgPair> pair = q.TakeHead();
    EXPECT_TRUE(pair);
    return pair ? std::move(pair->Msg) : nullptr;
}

std::string Encoded(CBaseMsg& m) {
    std::string out;
    EXPECT_TRUE(m.TvlEncode(out));
    return out;
}

// A class beside the quote that a handler could have made: it is never taken for a quote.
struct CLocalQuote : CQuoteMsg {
    int extra = 42;
};

}  // namespace

// A rich book line and a rich quote handed back take the next frames of their class (the same
// objects), in either form of the book line, and say what fresh objects decoding the same frames say.
TEST(HandedBack, AHandedBackObjectTakesTheNextFrameOfItsClassAsAFreshOneWould) {
    for (bool compact : {false, true}) {
        CReceivedMsgQueue q;
        CArrivalDecoder arrival;
        std::unique_ptr<CBaseMsg> book = ReceiveAndTake(arrival, q, BookFrame(true, compact), MsgTypes::BookUpdateMsg);
        std::unique_ptr<CBaseMsg> quote = ReceiveAndTake(arrival, q, QuoteFrame(true), MsgTypes::QuoteMsg);
        ASSERT_TRUE(book && quote);
        ASSERT_EQ(typeid(*book), typeid(CBookUpdateMsg));
        ASSERT_EQ(typeid(*quote), typeid(CQuoteMsg));
        const CBaseMsg* bookAt = book.get();
        const CBaseMsg* quoteAt = quote.get();
        CSpentMsgs spent;
        spent.Keep(std::move(book), CReceivedMsgQueue::kMaxHandedBack);
        spent.Keep(std::move(quote), CReceivedMsgQueue::kMaxHandedBack);
        q.GiveBack(spent);
        EXPECT_TRUE(spent.Empty());
        // The worker takes them once a frame finds none of its own: that frame is a new object.
        std::unique_ptr<CBaseMsg> first = ReceiveAndTake(arrival, q, BookFrame(false, compact), MsgTypes::BookUpdateMsg);
        ASSERT_TRUE(first);
        EXPECT_NE(first.get(), bookAt);
        std::unique_ptr<CBaseMsg> again = ReceiveAndTake(arrival, q, BookFrame(false, compact), MsgTypes::BookUpdateMsg);
        std::unique_ptr<CBaseMsg> quoteAgain = ReceiveAndTake(arrival, q, QuoteFrame(false), MsgTypes::QuoteMsg);
        ASSERT_TRUE(again && quoteAgain);
        EXPECT_EQ(again.get(), bookAt);
        EXPECT_EQ(quoteAgain.get(), quoteAt);
        // As fresh objects decode the same frames.
        for (auto& [reused, frame, type] :
             {std::tuple{again.get(), BookFrame(false, compact), MsgTypes::BookUpdateMsg},
              std::tuple{quoteAgain.get(), QuoteFrame(false), MsgTypes::QuoteMsg}}) {
            auto bare = std::make_unique<CBaseMsg>();
            ASSERT_TRUE(BaseMsgFromFrame(frame, *bare));
            std::unique_ptr<CBaseMsg> fresh = tvl::comms::DecodeOnArrival(std::move(bare));
            ASSERT_EQ(typeid(*fresh), typeid(*reused));
            EXPECT_EQ(reused->RawView(), frame);
            EXPECT_EQ(Encoded(*reused), Encoded(*fresh));
        }
        auto* line = static_cast<CBookUpdateMsg*>(again.get());
        EXPECT_EQ(line->Object, "AA@ARCA-1");
        EXPECT_TRUE(line->Time.empty());
        EXPECT_TRUE(line->EntryId.empty());
        EXPECT_EQ(line->ExtraNo, -1);
        EXPECT_EQ(line->QuoteEntitlement0, 127);
        auto* bid = static_cast<CQuoteMsg*>(quoteAgain.get());
        EXPECT_TRUE(bid->Exch.empty());
        EXPECT_TRUE(bid->ExtraText6.empty());
        EXPECT_DOUBLE_EQ(bid->BidPrice, 20.0);
    }
}

// Only objects of exactly the two classes are kept, and no more of a class than its bound; the
// queue keeps no more than its own bound however much is handed back.
TEST(HandedBack, OnlyQuotesAndBookLinesOfTheirOwnClassAreKeptUpToTheBound) {
    CSpentMsgs spent;
    spent.Keep(std::make_unique<CLocalQuote>(), 8);
    spent.Keep(std::make_unique<CBaseMsg>(MsgTypes::QuoteMsg), 8);
    spent.Keep(nullptr, 8);
    EXPECT_TRUE(spent.Empty());
    for (int i = 0; i < 10; ++i) {
        spent.Keep(std::make_unique<CQuoteMsg>(), 8);
        spent.Keep(std::make_unique<CBookUpdateMsg>(), 8);
    }
    EXPECT_EQ(spent.Quotes(), 8u);
    EXPECT_EQ(spent.Books(), 8u);

    CReceivedMsgQueue q;
    for (std::size_t round = 0; round < 3; ++round) {
        CSpentMsgs more;
        for (std::size_t i = 0; i < CReceivedMsgQueue::kMaxHandedBack; ++i)
            more.Keep(std::make_unique<CQuoteMsg>(), CReceivedMsgQueue::kMaxHandedBack);
        q.GiveBack(more);
        EXPECT_TRUE(more.Empty());
    }
    std::size_t taken = 0;
    for (;;) {
        CSpentMsgs stash;
        q.TakeBack(stash);
        if (stash.Empty())
            break;
        EXPECT_LE(stash.Quotes(), CReceivedMsgQueue::kTakeBackBatch);
        taken += stash.Quotes();
    }
    EXPECT_EQ(taken, CReceivedMsgQueue::kMaxHandedBack);
}
