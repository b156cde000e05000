// The bridge's routing and its three handlers against the scripted service, checked on the frames
// it sends to Zari: replies to waiting requests, compact level-1 and level-2 updates, book rows and
// chart bars, and the failures that are only logged.
#include "bridge_fixture.h"

#include "FrontEnd/Brindlow/SymbolMap.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/PingMsg.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/WallClock.h"

using namespace brindlowtest;
using brindlow::infolink::CScriptedChart;

namespace {
// A quote record of the service, field id to value.
FieldMap QuoteRecord(double last, int volume) {
    // The prices hang on last: with 120 the bid is 119.5 and the ask 120.5. Field 406 holds a date
    // before 1900 on purpose, and there is no close, so the reply test can check what is left out.
    return {{1, CInfoValue::DateOf(2026, 12, 27, 10, 15, 30)}, {2, CInfoValue::Real(last)},
            {3, CInfoValue::Integer(100)}, {4, CInfoValue::Real(last - 0.5)}, {5, CInfoValue::Real(last + 0.5)},
            {6, CInfoValue::Integer(300)}, {7, CInfoValue::Integer(400)},    {11, CInfoValue::Text("bad date")},
            {100, CInfoValue::Integer(volume)}, {300, CInfoValue::Real(last + 1)}, {5600, CInfoValue::Text("-")},
            {400, CInfoValue::Text("Vodafone")}, {406, CInfoValue::Text("18991231")}, {405, CInfoValue::Text("20260105")}};
}
}  // namespace

// Runs every case on a fresh Bridge, because objects and the symbol map of one case would
// otherwise still be there in the next.
TEST(BrindlowRouting, EachSymbolGoesToItsHandlerInTheServicesSpelling) {
    // Exactly one of quote and book is set in each case. VOD.LN goes to a quote object at level 1
    // and to a book at level 2, while 0700.HK and SAN.MC get a quote object even at level 2.
    struct Case {
        const char* symbol;
        int level;
        const char* quote;  // service symbol of a quote object, or null
        const char* book;   // service symbol of a book, or null
        const char* zari;
    } cases[] = {
        {"IBM@N", 1, "IBM.N", nullptr, "IBM.N"},
        {"VOD.LN", 1, "VOD.L", nullptr, "VOD.LN"},
        {"VOD.B.LN", 1, "VOD.B.L", nullptr, "VOD.B.LN"},
        {"ABC@x", 1, "ABC", nullptr, "ABC"},
        {"VOD.LN", 2, nullptr, "VOD.L2", "VOD.LN"},
        {"VOD.LN@2", 2, nullptr, "VOD.L2", "VOD.LN"},
        {"0700.HK", 2, "0700.HK2", nullptr, "0700.HK"},
        {"SAN.MC", 2, "SAN-TPL.MCS2", nullptr, "SAN.MC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " level " + std::to_string(c.level));
        Bridge b;
        b.service.autoAnswer = false;
        b.Request({c.symbol}, c.level);
        const std::string service = c.quote ? c.quote : c.book;
        // Both kinds are looked up under the same name, so a symbol handed to both handlers fails
        // here as well as one handed to the wrong handler.
        EXPECT_EQ(b.service.QuoteFor(service) != nullptr, c.quote != nullptr);
        EXPECT_EQ(b.service.BookFor(service) != nullptr, c.book != nullptr);
        // The way back from the service's spelling to Zari's: VOD.L must lead to VOD.LN, or
        // replies would carry a symbol the window never asked for.
        EXPECT_EQ(b.ctx.baseSymbols[service], c.zari);
    }
}

// The service holds its answers until Pump, so both requests are waiting when the single image
// arrives.
TEST(BrindlowQuotes, TwoRequestsBeforeTheImageMonitorOnceAndAreAnsweredEach) {
    Bridge b;
    b.service.quotes["VOD.L"] = QuoteRecord(120.0, 1000);
    b.Request({"VOD.LN"}, 1, true, 41);
    b.Request({"VOD.LN"}, 1, true, 42);
    EXPECT_EQ(b.CallCount("IQuote::Monitor"), 1);
    EXPECT_EQ(b.CallCount("IFactory::CreateQuote"), 1);
    EXPECT_TRUE(b.frames.empty());
    b.service.Pump();
    ASSERT_EQ(b.frames.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        auto r = b.Reply(static_cast<std::size_t>(i));
        ASSERT_NE(r, nullptr);
        // Replies come in the order of the requests: requester 41 gets the first frame and 42 the
        // second.
        EXPECT_EQ(r->DestThreadId, 41 + i);
        EXPECT_EQ(r->RqstId, 41 + i);
        EXPECT_EQ(r->Underlying, "VOD.LN");
        EXPECT_TRUE(r->SpecialInst & 0x200);
        ASSERT_EQ(r->GetQuoteItemCount(), 1);
        CQuoteItem* it = r->GetFirstQuoteItem();
        // A symbol in dot spelling stays whole and has '*' as its market. IBM@N, in the stop test,
        // is split into IBM and 'N' instead.
        EXPECT_EQ(it->Sym, "VOD.LN");
        EXPECT_EQ(it->Market, '*');
        EXPECT_DOUBLE_EQ(it->LastPrice, 120.0);
        EXPECT_TRUE(it->HasPriceFlag(0));
        EXPECT_EQ(it->LastExch, '*');
        EXPECT_DOUBLE_EQ(it->BidPrice, 119.5);
        EXPECT_EQ(it->AskSize, 400);
        EXPECT_EQ(it->CumVolume, 1000);
        // The time part of field 1, 10:15:30, as six digits.
        EXPECT_EQ(it->UpdateTime, "101530");
        EXPECT_EQ(it->LastTick, 'D');
        EXPECT_EQ(it->CompanyName, "Vodafone");
        EXPECT_EQ(it->ExtraDate[0], "20260105");
        EXPECT_EQ(it->ExDivDate, "");  // before 1900
        EXPECT_FALSE(it->HasPriceFlag(6));  // no close delivered
    }
    EXPECT_TRUE(b.Logged("Quote.Monitor (VOD.L)"));
    EXPECT_TRUE(b.Logged("Quote.OnDataImage: (VOD.L)"));

    // A later request while the object exists asks again; the next image answers it alone.
    b.frames.clear();
    // The first image emptied the waiting list, so the next one produces a single frame, for 43.
    // The existing quote object is used again: Monitor rises to 2 while CreateQuote stays at 1.
    b.Request({"VOD.LN"}, 1, true, 43);
    EXPECT_EQ(b.CallCount("IQuote::Monitor"), 2);
    EXPECT_EQ(b.CallCount("IFactory::CreateQuote"), 1);
    b.service.Pump();
    ASSERT_EQ(b.frames.size(), 1u);
    EXPECT_EQ(b.Reply(0)->DestThreadId, 43);
}

TEST(BrindlowQuotes, StopClosesTheObjectAndANewStartIsAnsweredWithTheWaitingRequests) {
    Bridge b;
    b.service.autoAnswer = false;
    // A stop for a symbol without a quote object does nothing and logs nothing; the book handler
    // does log such a stop.
    b.Request({"IBM@N"}, 1, false);
    EXPECT_TRUE(b.lines.empty());
    EXPECT_TRUE(b.service.calls.size() == 0 || b.CallCount("IFactory") == 0);

    // Nothing answers this request before the stop, because autoAnswer is off. Requester 7 is
    // therefore still waiting when the object is closed.
    b.Request({"IBM@N"}, 1, true, 7);
    auto first = b.service.QuoteFor("IBM.N");
    b.Request({"IBM@N"}, 1, false);
    EXPECT_TRUE(first->closed);
    EXPECT_EQ(first->SinkCount(), 0u);
    EXPECT_TRUE(b.Logged("Quote.StopMonitor (IBM.N)"));
    EXPECT_EQ(b.engine->Quotes().PendingCount("IBM.N"), 1u);  // the stop leaves it waiting

    b.Request({"IBM@N"}, 1, true, 8);
    auto second = b.service.QuoteFor("IBM.N");
    // The closed object is not opened again; the new start gets one of its own.
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->monitoring);
    // One image of the new object answers both requests, 7 from before the stop and 8 from after
    // it, in that order.
    second->RaiseImage();
    ASSERT_EQ(b.frames.size(), 2u);
    EXPECT_EQ(b.Reply(0)->DestThreadId, 7);
    EXPECT_EQ(b.Reply(1)->DestThreadId, 8);
    EXPECT_EQ(b.Reply(1)->GetFirstQuoteItem()->Sym, "IBM");
    EXPECT_EQ(b.Reply(1)->GetFirstQuoteItem()->Market, 'N');
}

// One event of the service becomes several frames, told apart by the part of Object after the @:
// the market for the full update, '&' and 't' for the reduced ones.
TEST(BrindlowQuotes, UpdatesBecomeCompactMessagesByKind) {
    Bridge b;
    b.service.quotes["IBM.N"] = QuoteRecord(50.0, 1000);
    b.Request({"IBM@N"}, 1);
    b.service.Pump();
    auto q = b.service.QuoteFor("IBM.N");

    // Bid ids 3 and 5: one full update and one without the last trade.
    b.frames.clear();
    // The first list holds the ids reported as changed, the second the new field values. The
    // numbers need not agree: ids 3 and 5 go here with fields 4 and 6, the bid price and size.
    q->RaiseUpdate({3, 5}, {{4, CInfoValue::Real(49.75)}, {6, CInfoValue::Integer(900)}});
    ASSERT_EQ(b.frames.size(), 2u);
    auto full = b.Update(0);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->Object, "IBM@N");
    EXPECT_EQ(full->Sym, "IBM");
    EXPECT_EQ(full->QuoteType, 'S');
    EXPECT_DOUBLE_EQ(full->BidPrice, 49.75);
    EXPECT_EQ(full->BidSize, 900);
    EXPECT_EQ(full->BidExch, 'N');
    // The record still holds a last price, but no trade id was reported, so the full update must
    // not flag one.
    EXPECT_FALSE(full->PriceFlags & CQuoteMsg::kLast);
    auto quote = b.Update(1);
    EXPECT_EQ(quote->Object, "IBM@&");
    EXPECT_DOUBLE_EQ(quote->BidPrice, 49.75);

    // A trade: the full update, then '&' and 't' without bid and ask.
    b.frames.clear();
    q->RaiseUpdate({0, 1, 100}, {{2, CInfoValue::Real(50.5)}, {3, CInfoValue::Integer(25)}, {100, CInfoValue::Integer(1025)}});
    ASSERT_EQ(b.frames.size(), 3u);
    EXPECT_EQ(b.Update(0)->Object, "IBM@N");
    // The event brings no new time, so the time of the first image, 10:15:30, is still the one
    // sent.
    EXPECT_EQ(b.Update(0)->UpdateTime, "101530");
    for (std::size_t i : {1u, 2u}) {
        auto m = b.Update(i);
        EXPECT_EQ(m->Object, i == 1 ? "IBM@&" : "IBM@t");
        EXPECT_DOUBLE_EQ(m->LastPrice, 50.5);
        EXPECT_EQ(m->LastSize, 25);
        EXPECT_EQ(m->CumVolume, 1025);
        // The mask tests both flags at once: either of them being set fails the check.
        EXPECT_FALSE(m->PriceFlags & (CQuoteMsg::kBid | CQuoteMsg::kAsk));
    }
}

// The event names only the volume, so the trade size has to come from the difference to the volume
// before.
TEST(BrindlowQuotes, ChinaTradeWithoutSizeTakesItFromTheVolume) {
    Bridge b;
    FieldMap rec = QuoteRecord(10.0, 1000);
    b.service.quotes["000001.SZ"] = rec;
    b.Request({"000001.SZ"}, 1);
    b.service.Pump();
    auto q = b.service.QuoteFor("000001.SZ");
    // From 1000 to 1500 gives a size of 500, and from 1500 to 2100 gives 600. The second step
    // would show 1100 if the remembered volume did not move along with each update.
    for (int volume : {1500, 2100}) {
        b.frames.clear();
        q->RaiseUpdate({100}, {{100, CInfoValue::Integer(volume)}});
        ASSERT_EQ(b.frames.size(), 3u);
        auto m = b.Update(0);
        EXPECT_EQ(m->CumVolume, volume);
        // The record's own size field still says 100; since the event did not report it, it must
        // not be used.
        EXPECT_EQ(m->LastSize, volume == 1500 ? 500 : 600);
        EXPECT_DOUBLE_EQ(m->LastPrice, 10.0);  // the remembered last price
        EXPECT_TRUE(m->PriceFlags & CQuoteMsg::kLast);
    }
}

TEST(BrindlowQuotes, TenLevelRecordAnswersTenLevelsAndUpdatesEachChangedLevelOnce) {
    Bridge b;
    FieldMap rec = {{1, CInfoValue::DateOf(2026, 12, 27, 9, 0, 1)}};
    // Four groups of ten fields: bid prices from 201, bid sizes from 211, ask prices from 221 and
    // ask sizes from 231. Level 3 has bid 97 with 30 and ask 103 with 60.
    for (int l = 1; l <= 10; ++l) {
        rec[200 + l] = CInfoValue::Real(100 - l);
        rec[210 + l] = CInfoValue::Integer(l * 10);
        rec[220 + l] = CInfoValue::Real(100 + l);
        rec[230 + l] = CInfoValue::Integer(l * 20);
    }
    b.service.quotes["0700.HK2"] = rec;
    b.Request({"0700.HK"}, 2, true, 5);
    b.service.Pump();
    ASSERT_EQ(b.frames.size(), 1u);
    auto r = b.Reply(0);
    ASSERT_EQ(r->GetQuoteItemCount(), 10);
    int level = 1;
    // The level counter runs along with the items, so the order of the rows is checked together
    // with their values.
    for (CQuoteItem* it = r->GetFirstQuoteItem(); it; it = r->GetNextQuoteItem(), ++level) {
        EXPECT_EQ(it->QuoteType, '2');
        EXPECT_EQ(it->Sym, "0700.HK");
        EXPECT_EQ(it->AuxText1, "HK_" + std::to_string(level));
        EXPECT_DOUBLE_EQ(it->BidPrice, 100 - level);
        EXPECT_EQ(it->AskSize, level * 20);
        EXPECT_EQ(it->BidTime, "090001");
    }

    b.frames.clear();
    // Ids 201 and 211 both belong to level 1 and share one frame, 222 belongs to level 2, and 5051
    // belongs to no level and adds none. That makes two frames from four ids.
    b.service.QuoteFor("0700.HK2")->RaiseUpdate({201, 211, 222, 5051}, {{201, CInfoValue::Real(98.5)}});
    ASSERT_EQ(b.frames.size(), 2u);
    auto l1 = b.Update(0), l2 = b.Update(1);
    EXPECT_EQ(l1->Object, "0700.HK@2");
    // Level is 2 in every row of the depth; the position of the row is found only in Exch, as HK_1
    // or HK_2.
    EXPECT_EQ(l1->Level, 2);
    EXPECT_EQ(l1->Exch, "HK_1");
    EXPECT_DOUBLE_EQ(l1->BidPrice, 98.5);
    EXPECT_EQ(l2->Exch, "HK_2");
    // Only field 201 got a new value, so the ask of level 2 is still 100 + 2 from the record.
    EXPECT_DOUBLE_EQ(l2->AskPrice, 102);
}

TEST(BrindlowQuotes, AnEventNoRequestProducedIsReportedUnderTheServiceSymbol) {
    Bridge b;
    b.Request({"VOD.LN"}, 1);
    b.service.Pump();
    // Emptying the map leaves the handler without Zari's spelling for VOD.L. It then falls back on
    // the service symbol, split at the dot into VOD and L.
    b.ctx.baseSymbols.clear();
    b.frames.clear();
    b.service.QuoteFor("VOD.L")->RaiseUpdate({3}, {{4, CInfoValue::Real(1.5)}});
    ASSERT_FALSE(b.frames.empty());
    auto m = b.Update(0);
    EXPECT_EQ(m->Sym, "VOD");
    EXPECT_EQ(m->Object, "VOD@L");
}

TEST(BrindlowQuotes, EventsWithoutSymbolAreLoggedAndDropped) {
    Bridge b;
    b.service.autoAnswer = false;
    b.Request({"IBM@N"}, 1);
    auto q = b.service.QuoteFor("IBM.N");
    // Field 5051 carries the symbol of the record; without it an image or update cannot be matched
    // to any request.
    q->fields.erase(5051);
    q->RaiseImage();
    q->RaiseUpdate({2}, {});
    q->RaiseError(7, "late");
    EXPECT_TRUE(b.frames.empty());
    EXPECT_TRUE(b.Logged("ERROR: Quote.OnDataImage missing symbol"));
    EXPECT_TRUE(b.Logged("ERROR: Quote.OnDataUpdate missing symbol"));
    EXPECT_TRUE(b.Logged("Quote.OnError: late"));
    // An image that could not be matched answers nobody, so the request goes on waiting.
    EXPECT_EQ(b.engine->Quotes().PendingCount("IBM.N"), 1u);
}

TEST(BrindlowBooks, SnapshotsCarryAllRowsAndRowEventsSendTheRow) {
    Bridge b;
    // The second row is incomplete on purpose: an empty market maker, text where a date belongs,
    // and only the ask side filled.
    b.service.books["VOD.L2"] = {
        {{1, CInfoValue::Integer(3)}, {2, CInfoValue::Text("r0")}, {3, CInfoValue::Text("BRKA")},
         {5, CInfoValue::DateOf(2026, 12, 27, 8, 1, 2)}, {7, CInfoValue::Real(120.5)}, {8, CInfoValue::Integer(1000)}},
        {{3, CInfoValue::Text("")}, {5, CInfoValue::Text("no date")}, {9, CInfoValue::Real(121.0)}, {10, CInfoValue::Integer(50)}},
    };
    b.service.autoAnswer = false;
    b.Request({"VOD.LN"}, 2, true, 1);
    b.Request({"VOD.LN"}, 2, true, 2);
    // Both requests share one book, but each calls Monitor, unlike two quote requests before the
    // first image. The mode is set once.
    EXPECT_EQ(b.CallCount("IFactory::CreateOrderBook"), 1);
    EXPECT_EQ(b.CallCount("IOrderBook::Monitor"), 2);
    EXPECT_EQ(b.CallCount("IOrderBook::Mode(0)"), 1);
    auto book = b.service.BookFor("VOD.L2");
    book->RaiseImage();
    ASSERT_EQ(b.frames.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto r = b.Reply(i);
        EXPECT_EQ(r->DestThreadId, static_cast<int>(i) + 1);
        ASSERT_EQ(r->GetQuoteItemCount(), 2);
        CQuoteItem* a = r->GetFirstQuoteItem();
        EXPECT_EQ(a->Sym, "VOD.LN");
        EXPECT_EQ(a->QuoteType, '2');
        EXPECT_EQ(a->AuxText1, "BRKA");
        EXPECT_EQ(a->AuxInt3, 3);
        EXPECT_EQ(a->AuxText3, "r0");
        // The row has a single time field, which serves the bid and the ask alike.
        EXPECT_EQ(a->BidTime, "080102");
        EXPECT_EQ(a->AskTime, "080102");
        EXPECT_DOUBLE_EQ(a->BidPrice, 120.5);
        EXPECT_EQ(a->AskSize, -1);  // not delivered
        CQuoteItem* c = r->GetNextQuoteItem();
        EXPECT_EQ(c->AuxText1, "LN");  // an empty market maker keeps the market code
        EXPECT_EQ(c->BidTime, "000000");  // an invalid date has no digits to travel with
        EXPECT_EQ(c->AskSize, 50);
    }
    EXPECT_TRUE(b.Logged("Book.OnDataImage: (VOD.L2)"));

    // Every row event sends the row; a move sends the row at its destination.
    b.frames.clear();
    book->RaiseRow("add", 0);
    book->RaiseRow("update", 1);
    book->RaiseRow("delete", 0);
    // The move goes from row 0 to row 1, so the last frame shows the second row: LN with an ask of
    // 121.
    book->RaiseMove(0, 1);
    ASSERT_EQ(b.frames.size(), 4u);
    auto m = b.Update(0);
    EXPECT_EQ(m->Object, "VOD.LN@2");
    EXPECT_EQ(m->Level, 2);
    EXPECT_EQ(m->Exch, "BRKA");
    EXPECT_EQ(m->UpdateTime, "080102");
    EXPECT_EQ(m->BidSize, 1000);
    EXPECT_EQ(b.Update(3)->Exch, "LN");
    EXPECT_DOUBLE_EQ(b.Update(3)->AskPrice, 121.0);
}

TEST(BrindlowBooks, ZeroRowsStopAndRestart) {
    Bridge b;
    b.service.autoAnswer = false;
    b.Request({"BMW.GR"}, 2, false);
    // The stop is logged although no book was ever opened, and nothing is created for it.
    EXPECT_EQ(b.lines, std::vector<std::string>{"Book.StopMonitor (BMW.F2)"});
    EXPECT_EQ(b.CallCount("IFactory"), 0);

    b.Request({"BMW.GR"}, 2, true, 1);
    auto first = b.service.BookFor("BMW.F2");
    b.Request({"BMW.GR"}, 2, false);
    EXPECT_TRUE(first->closed);
    EXPECT_FALSE(b.engine->Books().HasBook("BMW.F2"));
    b.Request({"BMW.GR"}, 2, true, 2);
    b.service.BookFor("BMW.F2")->RaiseImage();
    ASSERT_EQ(b.frames.size(), 2u);  // the request from before the stop is answered too
    // A book without rows is still answered, with a reply of no items, so the requester does not
    // wait for rows that may never come.
    EXPECT_EQ(b.Reply(0)->GetQuoteItemCount(), 0);
    EXPECT_EQ(b.Reply(1)->DestThreadId, 2);
    // Nobody is waiting any more, so another image sends nothing.
    b.service.BookFor("BMW.F2")->RaiseImage();
    EXPECT_EQ(b.frames.size(), 2u);
}

namespace {
// The defaults ask for five-minute bars. MinItems reaches the service as the bar count, and thread
// id 77 comes back in the reply.
void SendChart(Bridge& b, const std::string& sym, const std::string& start, int granularity = 3, int interval = 5) {
    CChartRqstMsg rq;
    rq.Sym = sym;
    rq.StartTime = start;
    rq.Granularity = granularity;
    rq.Interval = interval;
    rq.MinItems = 50;
    rq.SourceThreadId = 77;
    b.FromZari(rq);
}
}  // namespace

TEST(BrindlowCharts, OnlyTodaysRequestsAreServed) {
    const std::string yesterday = ToDateString(CTime(WallClockNow() - 86400));
    struct Case {
        // A date with or without a time counts as today, and so does an empty start. Yesterday is
        // refused, and so is "2026", which is too short to name a day.
        std::string start;
        bool served;
    } cases[] = {{DateNow() + "093000", true}, {DateNow(), true}, {"", true}, {yesterday + "093000", false}, {"2026", false}};
    for (const Case& c : cases) {
        Bridge b;
        b.service.autoAnswer = false;
        SendChart(b, "VOD.LN", c.start);
        EXPECT_EQ(b.service.ChartFor("VOD.L") != nullptr, c.served) << c.start;
        EXPECT_EQ(b.Logged("ERROR: Bar request not for today"), !c.served) << c.start;
    }
}

TEST(BrindlowCharts, BarsOverTwoDaysCarryTheLongTimeWhereTheDayStartsAndAtTheEnds) {
    Bridge b;
    // The series differ in length and have gaps. The times decide how many bars there are, six
    // here; the highs cover two of them and the volumes have values only at the first and fourth.
    b.service.bars["VOD.L"] = {
        {1000072, {CInfoValue::DateOf(2026, 12, 24, 15, 50), CInfoValue::DateOf(2026, 12, 24, 15, 55), CInfoValue(),
                   CInfoValue::DateOf(2026, 12, 27, 8, 0), CInfoValue::DateOf(2026, 12, 27, 8, 5),
                   CInfoValue::DateOf(2026, 12, 27, 8, 10)}},
        {1000075, {CInfoValue::Real(2), CInfoValue::Real(3)}},
        {1000071, {CInfoValue::Integer(100), CInfoValue(), CInfoValue(), CInfoValue::Real(7.9)}},
    };
    // The service is asked for VOD.L, while the reply has to repeat the symbol exactly as
    // requested, with its @X.
    SendChart(b, "VOD.LN@X", DateNow());
    auto chart = b.service.ChartFor("VOD.L");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->interval, 5);
    EXPECT_EQ(chart->barCount, 50);
    EXPECT_TRUE(b.Logged("Chart.Snapshot (VOD.L,5,1)"));
    b.service.Pump();
    ASSERT_EQ(b.frames.size(), 1u);
    auto r = b.Chart(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->DestThreadId, 77);
    EXPECT_EQ(r->Sym, "VOD.LN@X");
    // The first bar, the first bar of the 27th and the last bar carry date and time, the others
    // only hour and minute. The missing third time stays empty and does not hide the change of day
    // after it.
    const char* times[] = {"202612241550", "1555", "", "202612270800", "0805", "202612270810"};
    ASSERT_EQ(r->GetChartItemCount(), 6);
    int i = 0;
    for (CChartItem* it = r->GetFirstChartItem(); it; it = r->GetNextChartItem(), ++i) EXPECT_EQ(it->Time, times[i]) << i;
    EXPECT_DOUBLE_EQ(r->GetFirstChartItem()->High, 2);
    EXPECT_EQ(r->GetFirstChartItem()->Volume, 100);
    // The reply is sent: the chart object is closed, and a second history finds nothing.
    EXPECT_TRUE(chart->closed);
    EXPECT_EQ(b.engine->Charts().ChartCount(), 0u);
    chart->RaiseHistory();
    EXPECT_EQ(b.frames.size(), 1u);
}

// Granularity 2 gives one minute despite an interval of 90, and 4 counts hours, 2 * 60 = 120.
// Granularity 5 is a day of 1440 minutes, 7 is thirty days, and 8 gives 0.
TEST(BrindlowCharts, SingleBarIntervalsAndTheCounter) {
    EXPECT_EQ(brindlow::CChartHandler::MinutesOf(2, 90), 1);
    EXPECT_EQ(brindlow::CChartHandler::MinutesOf(4, 2), 120);
    EXPECT_EQ(brindlow::CChartHandler::MinutesOf(5, 0), 1440);
    EXPECT_EQ(brindlow::CChartHandler::MinutesOf(7, 0), 43200);
    EXPECT_EQ(brindlow::CChartHandler::MinutesOf(8, 5), 0);

    Bridge b;
    b.service.bars["IBM"] = {{1000072, {CInfoValue::DateOf(2026, 12, 27, 9, 31)}}};
    b.service.autoAnswer = false;
    b.ctx.chartRequestId = 999998;
    SendChart(b, "IBM", "");  // id 999999, waiting
    SendChart(b, "IBM", "");  // wraps to 1
    EXPECT_EQ(b.ctx.chartRequestId, 1);
    // Setting the counter back makes the next ids collide with the two charts still waiting, so
    // the search for a free id has to pass both of them.
    b.ctx.chartRequestId = 999998;
    SendChart(b, "IBM", "");  // 999999 is in use: skipped, then 1 in use too, so 2
    EXPECT_EQ(b.ctx.chartRequestId, 2);
    auto chart = b.service.ChartFor("IBM");
    // The chart object carries its request id as a tag, so the lookup is shown to have found the
    // third chart and not an earlier one for the same symbol.
    EXPECT_EQ(chart->tag.AsInt(), 2);
    // With autoAnswer off the chart has no bars until the test fills the series itself, and this
    // has to happen before RaiseHistory.
    chart->series = b.service.bars["IBM"];
    chart->RaiseHistory();
    ASSERT_EQ(b.frames.size(), 1u);
    // A single bar is both first and last, so it carries the long time.
    EXPECT_EQ(b.Chart(0)->GetFirstChartItem()->Time, "202612270931");
}

// Each step makes a different call fail on the same Bridge, so the last request also shows that
// the earlier failures left the engine working.
TEST(BrindlowFailures, AFailingCallIsLoggedAndAbandonsOnlyThatOperation) {
    Bridge b;
    b.service.failing = {"IFactory::CreateQuote"};
    b.Request({"IBM@N", "MSFT"}, 1);
    EXPECT_TRUE(b.Logged("ERROR: IFactory::CreateQuote failed"));
    b.service.failing = {"IQuote::Monitor"};
    b.Request({"IBM@N"}, 1);
    EXPECT_TRUE(b.Logged("ERROR: IQuote::Monitor failed"));
    b.service.failing.clear();
    // Here the call returns false instead of failing, which has a log line of its own that names
    // the symbol.
    b.service.answerFalse = {"IChart::Snapshot"};
    SendChart(b, "IBM", "");
    EXPECT_TRUE(b.Logged("ERROR: Chart.Snapshot failed (IBM)"));
    b.service.answerFalse.clear();
    b.Request({"VOD.LN"}, 1, true, 3);
    b.service.Pump();
    ASSERT_FALSE(b.frames.empty());
    // Looks at the last frame, so the check does not depend on how many frames came before it.
    EXPECT_EQ(b.Reply(b.frames.size() - 1)->DestThreadId, 3);
}

TEST(BrindlowEngine, StatusIconsAndTheLinkToZari) {
    Bridge b;
    int connects = 0;
    bool up = false, refuse = true;
    std::vector<std::string> boxes;
    // The two hooks share up: a connect that is accepted makes the engine see a link from then on.
    b.engine->HasLink = [&] { return up; };
    b.engine->ConnectToZari = [&](const std::string&, int) {
        ++connects;
        up = !refuse;
        return up;
    };
    b.engine->ShowMessage = [&](const std::string& t, const std::string&, bool) { boxes.push_back(t); };
    b.cmd.m_strServerIP = "127.0.0.1";
    b.cmd.m_nServerPort = 4000;
    // The service is up but Zari refuses, so the icon shows the service's state while the box
    // reports the failed link.
    b.service.RaiseStatus(502, "up");
    EXPECT_EQ(b.engine->Icon(), brindlow::kIconUp);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Data socket cannot connect to Zari:\nIp=127.0.0.1, Port=4000");
    EXPECT_FALSE(b.Logged("Connected to Qor(127.0.0.1:4000)"));
    refuse = false;
    b.service.RaiseStatus(502, "up again");
    EXPECT_TRUE(b.Logged("Connected to Qor(127.0.0.1:4000)"));
    b.service.RaiseStatus(502, "up once more");  // the link that is up stays
    // The first status tried and was refused, the second succeeded, and the third found a link and
    // did not try.
    EXPECT_EQ(connects, 2);
    b.service.RaiseStatus(503, "down", true);
    EXPECT_EQ(b.engine->Icon(), brindlow::kIconDown);
    // A status other than 502 and 503 is only logged and leaves the icon as it was.
    b.service.RaiseStatus(7, "other");
    EXPECT_EQ(b.engine->Icon(), brindlow::kIconDown);
    EXPECT_TRUE(b.Logged("Connection.OnStatus: other"));
}

TEST(BrindlowEngine, GeneralMessagesEndTheProgramOnlyForOneAndEight) {
    // Each action gets its own Bridge, because exited is never set back. Action 3 is the
    // counterexample that must not end the program.
    for (int action : {3, 1, 8}) {
        Bridge b;
        CGeneralMsg g;
        g.Action = action;
        b.FromZari(g);
        EXPECT_EQ(b.exited, action != 3) << action;
    }
    Bridge b;
    CPingMsg ping;
    // A ping is taken without an answer and without a log line.
    b.FromZari(ping);
    EXPECT_TRUE(b.frames.empty());
    EXPECT_TRUE(b.lines.empty());
}

TEST(BrindlowEngine, AMissingServiceShowsTheBoxAndNeverLinks) {
    // Built without the fixture, whose constructor always connects a service.
    brindlow::CBridgeContext ctx;
    brindlow::CTvCmdLineInfo cmd;
    brindlow::CBridgeEngine engine(ctx, cmd);
    std::string box, caption;
    engine.ShowMessage = [&](const std::string& t, const std::string& c, bool) { box = t, caption = c; };
    engine.ConnectSunGard(nullptr);
    EXPECT_EQ(box, "InfoLink Atl is not registered");
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(engine.Icon(), brindlow::kIconDown);
}

TEST(BrindlowEngine, ShutdownClosesEveryObjectAndLeavesTheService) {
    Bridge b;
    b.service.autoAnswer = false;
    b.Request({"IBM@N", "VOD.LN"}, 1);
    b.Request({"VOD.LN"}, 2);
    SendChart(b, "IBM", "");
    // The four are the quotes IBM.N and VOD.L, the book VOD.L2 and the chart of IBM.
    EXPECT_EQ(b.service.OpenObjects(), 4);
    // Destroys the engine alone; the service lives on in the Bridge, so its open objects and
    // recorded calls can still be read.
    b.engine.reset();
    EXPECT_EQ(b.service.OpenObjects(), 0);
    EXPECT_EQ(b.CallCount("IConnection::Disconnect"), 1);
    EXPECT_EQ(b.CallCount("IConnection::Unadvise"), 1);
}
