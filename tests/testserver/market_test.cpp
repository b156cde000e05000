// Tests of the quote servers' market extras: imbalance lists in the reply type of each market,
// the imbalance alert and the headlines for registered links, headline and bar requests, and the
// reference values and option terms of snapshots, and books with their changes.
#include <map>
#include <set>
#include <array>
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include <string>

#include "msg/control/CompressionMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "msg/marketdata/topten/TopTenMsgs.h"
#include "msg/control/PingMsg.h"
#include "tests/testserver/ServerFixture.h"

using namespace std::chrono_literals;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

class MarketTest : public ServerTest {
protected:
    std::unique_ptr<CQuoteRplyMsg> Snapshot(TestClient& q, const std::string& sym, int fundamentals) {
        CQuoteRqstMsg rq;
        rq.SnapQuote = true;
        rq.FundamentalData = fundamentals;
        rq.AddSym(sym, "*");
        EXPECT_TRUE(q.Send(rq));
        return TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    }
    // A quote link that streams IBM.
    void OpenStreamingIbm(TestClient& q) {
        OpenQcs(q);
        CQuoteRqstMsg sub;
        sub.Registering = true;
        sub.AddSym("IBM", "*");
        ASSERT_TRUE(q.Send(sub));
    }
};

TEST_F(MarketTest, ImbalanceListsComeInTheReplyTypeOfTheirMarket) {
    TestClient q;
    OpenQcs(q);
    struct Case {
        MsgTypes rq, rp;
        const char* source;
    };
    const Case cases[] = {
        {MsgTypes::MdxListRqst2Msg, MsgTypes::MdxListRply2Msg, "N"},
        {MsgTypes::NasdaqMdxListRqstMsg, MsgTypes::NasdaqMdxListRplyMsg, "Q"},
        {MsgTypes::BovespaMdxListRqstMsg, MsgTypes::BovespaMdxListRplyMsg, "BR"},
    };
    for (const Case& c : cases) {
        CMdxListRqst2Msg rq;
        rq.MsgType = static_cast<int>(c.rq);
        rq.SymList = {"IBM", "SQQQ", "bad"};
        rq.Snapshot = true;
        rq.SourceThreadId = 17;
        ASSERT_TRUE(q.Send(rq));
        auto reply = TestClient::As<CMdxListRply2Msg>(q.ReceiveType(c.rp));
        ASSERT_TRUE(reply) << static_cast<int>(c.rq);
        EXPECT_EQ(reply->DestThreadId, 17);
        EXPECT_EQ(reply->Source, c.source);
        ASSERT_EQ(reply->GetMdxItemCount(), 2);
        auto* item = reply->GetFirstMdxItem();
        EXPECT_EQ(item->Sym, "IBM");
        EXPECT_GT(item->Value12, 0);  // the buy size
        EXPECT_EQ(item->Value9, 1);    // no short-sale restriction
        // The restricted fund: restriction 2 (in effect).
        auto* second = reply->GetNextMdxItem();
        ASSERT_TRUE(second);
        EXPECT_EQ(second->Sym, "SQQQ");
        EXPECT_EQ(second->Value9, 2);
    }
}

// The indication an imbalance carries stands around the market and is sent again as the quote
// comes near its ends: neither its low above the ask nor its high under the bid, in whichever
// order a book takes the quotes and the indications. It stayed at the bid and ask of the moment
// it was sent while the market moved on.
TEST_F(MarketTest, AnIndicationStaysClearOfTheQuoteAsTheMarketMoves) {
    TestClient q;
    OpenStreamingIbm(q);
    CRegisterMsg reg;
    reg.AddObject("-ALERT-", false);
    reg.AddMsgType(MsgTypes::Alert2Msg);
    ASSERT_TRUE(q.Send(reg));
    double bid = 0, ask = 0, low = 0, high = 0;
    int quotes = 0, indications = 0, refreshes = 0, crossed = 0;
    const auto check = [&] {
        if (bid > 0 && high > 0 && (low > ask || high < bid))
            ++crossed;
    };
    const auto until = std::chrono::steady_clock::now() + 7s;
    while (std::chrono::steady_clock::now() < until && refreshes < 3) {
        auto m = q.Receive(500ms);
        if (!m)
            continue;
        if (m->MsgType == static_cast<int>(MsgTypes::QuoteMsg)) {
            auto quote = TestClient::As<CQuoteMsg>(std::move(m));
            if (!quote || quote->Sym != "IBM" || quote->BidPrice <= 0 || quote->AskPrice <= 0)
                continue;
            bid = quote->BidPrice, ask = quote->AskPrice;
            ++quotes;
            check();
        } else if (m->MsgType == static_cast<int>(MsgTypes::Alert2Msg)) {
            auto alert = TestClient::As<CAlert2Msg>(std::move(m));
            if (!alert || alert->Sym != "IBM" || !(alert->AlertFlags() & 0x20) || (alert->PriceFlags & 0x03) != 0x03)
                continue;
            EXPECT_LT(alert->Price10, alert->Price8);
            low = alert->Price10, high = alert->Price8;
            ++indications;
            refreshes += (alert->AlertFlags() & 0x1F) == 0;  // an indication alone, sent again
            check();
        }
    }
    EXPECT_GT(quotes, 20);
    EXPECT_GE(refreshes, 1) << "the indication was never sent again (" << indications << " sent)";
    EXPECT_EQ(crossed, 0) << "of " << quotes << " quotes and " << indications << " indications";
}

TEST_F(MarketTest, RegisteredLinksGetImbalanceAlertsAndHeadlines) {
    TestClient q;
    OpenStreamingIbm(q);
    CRegisterMsg reg;
    reg.AddObject("-ALERT-", false);
    reg.AddObject("-NEWS-", false);
    reg.AddMsgType(MsgTypes::Alert2Msg);
    reg.AddMsgType(MsgTypes::ArcaAlertMsg);
    reg.AddMsgType(MsgTypes::NewsHeadlineMsg);
    ASSERT_TRUE(q.Send(reg));
    auto news = TestClient::As<CNewsHeadlineMsg>(q.ReceiveType(MsgTypes::NewsHeadlineMsg, 3s));
    ASSERT_TRUE(news);
    EXPECT_EQ(news->Object, "-NEWS-");
    ASSERT_FALSE(news->Key.empty());
    auto alert = TestClient::As<CAlert2Msg>(q.ReceiveType(MsgTypes::Alert2Msg, 3s));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->Object, "-ALERT-");
    EXPECT_EQ(alert->Sym, "IBM");
    EXPECT_EQ(alert->Side(), 'B');
    // A buy imbalance with its size, indication, clearing and reference prices and paired quantity.
    EXPECT_EQ(alert->AlertFlags() & 0x23u, 0x21u);
    EXPECT_GT(alert->Value12, 0);
    EXPECT_EQ(alert->PriceFlags, 0x1B);
    EXPECT_GT(alert->Value28, 0);
    EXPECT_EQ(alert->Value9, 1);
    auto twin = TestClient::As<CAlert2Msg>(q.ReceiveType(MsgTypes::ArcaAlertMsg, 3s));
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->Exchange(), "P");
    EXPECT_EQ(twin->Sym, "IBM");

    CNewsHeadlineRqstMsg hr;
    hr.Key = news->Key.front();
    hr.SourceThreadId = 19;
    ASSERT_TRUE(q.Send(hr));
    auto list = TestClient::As<CNewsHeadlineRplyMsg>(q.ReceiveType(MsgTypes::NewsHeadlineRplyMsg));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->DestThreadId, 19);
    EXPECT_GE(list->GetItemCount(), 1);
}

TEST_F(MarketTest, BarsComeOldestFirstAndNeverMoreThanTheBound) {
    TestClient q;
    OpenQcs(q);
    CChartRqstMsg rq;
    rq.Sym = "IBM@*";
    rq.MinItems = 9000;
    rq.SourceThreadId = 21;
    ASSERT_TRUE(q.Send(rq));
    auto bars = TestClient::As<CChartRplyMsg>(q.ReceiveType(MsgTypes::ChartRplyMsg));
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->DestThreadId, 21);
    ASSERT_EQ(bars->GetChartItemCount(), 5000);
    std::string last;
    for (auto* b = bars->ChartItemList.GetFirst(); b; b = bars->ChartItemList.GetNext()) {
        EXPECT_GT(b->Time, last);
        last = b->Time;
        EXPECT_LE(b->Low, b->High);
    }
    rq.Sym = "ibm";
    ASSERT_TRUE(q.Send(rq));
    auto bad = TestClient::As<CChartRplyMsg>(q.ReceiveType(MsgTypes::ChartRplyMsg));
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->IsRejectReason(MsgRejectReasons::InvalidSym));
}

TEST_F(MarketTest, BarsHaveTheAskedLengthAndPagesEndBeforeTheirEndTime) {
    TestClient q;
    OpenQcs(q);
    auto ask = [&](int granularity, int interval, char type, const std::string& end) {
        CChartRqstMsg rq;
        rq.Sym = "IBM@*";
        rq.MinItems = 10;
        rq.Granularity = granularity;
        rq.Interval = interval;
        rq.RqstType = type;
        rq.EndTime = end;
        EXPECT_TRUE(q.Send(rq));
        auto r = TestClient::As<CChartRplyMsg>(q.ReceiveType(MsgTypes::ChartRplyMsg));
        std::vector<std::time_t> times;
        if (!r)
            return times;
        for (auto* b = r->ChartItemList.GetFirst(); b; b = r->ChartItemList.GetNext()) {
            std::tm tm{};
            EXPECT_EQ(std::sscanf(b->Time.c_str(), "%4d%2d%2d%2d%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min), 5);
            tm.tm_year -= 1900;
            tm.tm_mon -= 1;
            tm.tm_isdst = -1;
            times.push_back(std::mktime(&tm));
        }
        return times;
    };
    const auto five = ask(3, 5, '=', "");
    ASSERT_EQ(five.size(), 10u);
    EXPECT_EQ(five[1] - five[0], 300);
    const auto days = ask(5, 1, '=', "");
    ASSERT_EQ(days.size(), 10u);
    EXPECT_NEAR(static_cast<double>(days[1] - days[0]), 86400.0, 3600.0);
    // A page back ends at the minute it names.
    const auto page = ask(3, 1, '<', "20240115093000");
    ASSERT_EQ(page.size(), 10u);
    std::tm end{};
    end.tm_year = 124;
    end.tm_mon = 0;
    end.tm_mday = 15;
    end.tm_hour = 9;
    end.tm_min = 30;
    end.tm_isdst = -1;
    EXPECT_EQ(page.back(), std::mktime(&end));
}

TEST_F(MarketTest, BarIdsContinuePagesBeforeTheirBar) {
    TestClient q;
    OpenQcs(q);
    auto ask = [&](char type, const std::string& id, const std::string& end) {
        CChartRqstMsg rq;
        rq.Sym = "IBM@*";
        rq.MinItems = 5;
        rq.Granularity = 3;
        rq.Interval = 5;
        rq.RqstType = type;
        rq.Id = id;
        rq.EndTime = end;
        EXPECT_TRUE(q.Send(rq));
        std::vector<std::pair<std::string, std::string>> bars;  // time, id
        if (auto r = TestClient::As<CChartRplyMsg>(q.ReceiveType(MsgTypes::ChartRplyMsg)))
            for (auto* b = r->ChartItemList.GetFirst(); b; b = r->ChartItemList.GetNext())
                bars.emplace_back(b->Time, b->BarText);
        return bars;
    };
    const auto fresh = ask('=', "", "");
    ASSERT_EQ(fresh.size(), 5u);
    EXPECT_EQ(fresh[0].first.size(), 12u);  // to the minute
    EXPECT_EQ(fresh[0].second, fresh[0].first + "00");  // its Id is the full time
    // The oldest bar's Id asks for the page before it, whatever the EndTime says.
    const auto older = ask('<', fresh[0].second, "20240115093000");
    ASSERT_EQ(older.size(), 5u);
    EXPECT_LT(older.back().first, fresh[0].first);
    EXPECT_EQ(older.back().second.substr(12), "00");
    const auto zoomed = ask('-', older[0].second, "");
    ASSERT_EQ(zoomed.size(), 5u);
    EXPECT_LT(zoomed.back().first, older[0].first);
}

TEST_F(MarketTest, SnapshotsCarryReferenceValuesWhenAskedAndOptionTermsOnTheOptionsServer) {
    TestClient q;
    OpenQcs(q);
    auto plain = Snapshot(q, "IBM", 0);
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->GetQuoteItemCount(), 1);
    EXPECT_TRUE(plain->GetFirstQuoteItem()->CompanyName.empty());
    EXPECT_TRUE(plain->GetFirstQuoteItem()->AuxText3.empty()) << "no IPO date unasked";
    auto full = Snapshot(q, "IBM", 1);
    ASSERT_TRUE(full);
    auto* item = full->GetFirstQuoteItem();
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->CompanyName.empty());
    EXPECT_GT(item->_52WeekHigh, item->_52WeekLow);
    ASSERT_EQ(item->AuxText3.size(), 8u) << "the IPO date, YYYYMMDD";
    EXPECT_EQ(item->AuxText3.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_TRUE(item->Maturity.empty()) << "a stock has no expiry";
    EXPECT_GT(item->ClosePrice, 0.0);
    const double ibmVolatility = item->AuxDouble8;  // the server's volatility
    EXPECT_GE(ibmVolatility, 0.20);
    EXPECT_LT(ibmVolatility, 0.50);

    TestClient opt;
    OpenQcs(opt, 4);
    auto o = Snapshot(opt, "IBM.C150", 0);
    ASSERT_TRUE(o);
    auto* oi = o->GetFirstQuoteItem();
    ASSERT_TRUE(oi);
    EXPECT_EQ(oi->Underlying(), "IBM");
    EXPECT_EQ(oi->Maturity.size(), 8u);
    EXPECT_GT(oi->StrikePrice, 0.0);
    EXPECT_EQ(oi->PutCall, 'C');
    EXPECT_DOUBLE_EQ(oi->AuxDouble8, ibmVolatility);  // the underlying's, on its option
    EXPECT_EQ(oi->SharesPerContract(), 100);
    EXPECT_EQ(item->BoardLot(), 0) << "a US equity has no board lot";

    TestClient asia;
    OpenQcs(asia, 2);
    auto hk = Snapshot(asia, "HSBC.HK", 0);
    ASSERT_TRUE(hk);
    ASSERT_EQ(hk->GetQuoteItemCount(), 1);
    EXPECT_EQ(hk->GetFirstQuoteItem()->BoardLot(), 500);
}

TEST_F(MarketTest, BooksPerMakerOrPerOrderThenTheirChanges) {
    TestClient q;
    OpenQcs(q);
    struct Case {
        MsgTypes rq, update;
        int displayType;
    };
    const Case cases[] = {{MsgTypes::BookRqstMsg, MsgTypes::BookUpdateMsg, 1},
                          {MsgTypes::BookSnapRqstMsg, MsgTypes::BookSnapUpdateMsg, 0}};
    for (const Case& c : cases) {
        CBookRqstMsg rq;
        rq.MsgType = static_cast<int>(c.rq);
        rq.Sym = "IBM";
        rq.Origin = "ARB";
        rq.DisplayType = c.displayType;
        rq.Registering = 1;
        rq.SourceThreadId = 23;
        ASSERT_TRUE(q.Send(rq));
        auto book = TestClient::As<CBookRplyMsg>(q.ReceiveType(MsgTypes::BookRplyMsg));
        ASSERT_TRUE(book);
        EXPECT_EQ(book->DestThreadId, 23);
        EXPECT_GT(book->GetBookItemCount(), 2);
        EXPECT_LE(book->GetBookItemCount(), 100);
        int bids = 0, asks = 0;
        for (auto* it = book->GetFirstBookItem(); it; it = book->GetNextBookItem()) {
            (it->Side == 'B' ? bids : asks) += 1;
            EXPECT_EQ(c.displayType == 0, !it->EntryId.empty());
        }
        EXPECT_EQ(bids, asks);
        auto u = TestClient::As<CBookUpdateMsg>(q.ReceiveType(c.update));
        ASSERT_TRUE(u);
        EXPECT_EQ(u->Object, "IBM@ARB-" + std::to_string(c.displayType));
        rq.Registering = 0;
        ASSERT_TRUE(q.Send(rq));
        ASSERT_TRUE(Snapshot(q, "MSFT", 0));  // a round trip: the unsubscription has been taken
        EXPECT_FALSE(q.ReceiveType(c.update, 200ms));
    }
}

// Every line of the book follows the walk, the deeper ones as well as the inside, and a line that
// moves deletes its old price level before it changes the new one, so that a client's book holds the
// levels there are, not every price a line ever had.
TEST_F(MarketTest, BookUpdatesMoveEveryLineAndDeleteTheLevelsTheyLeft) {
    TestClient q;
    OpenQcs(q);
    CBookRqstMsg rq;
    rq.Sym = "IBM";
    rq.Origin = "ARB";
    rq.DisplayType = 0;
    rq.Registering = 1;
    ASSERT_TRUE(q.Send(rq));
    auto book = TestClient::As<CBookRplyMsg>(q.ReceiveType(MsgTypes::BookRplyMsg));
    ASSERT_TRUE(book);
    // The lines start at the snapshot's prices.
    std::map<std::string, std::array<double, 2>> last;
    for (auto* it = book->GetFirstBookItem(); it; it = book->GetNextBookItem())
        last[it->EntryId][it->Side == 'B' ? 0 : 1] = it->Price;
    std::map<std::string, std::array<bool, 2>> deleted;
    std::set<std::string> moved;
    for (int n = 0; n < 2000 && moved.size() < 3; ++n) {
        auto u = TestClient::As<CBookUpdateMsg>(q.ReceiveType(MsgTypes::BookUpdateMsg));
        ASSERT_TRUE(u);
        const int i = u->Side == 'B' ? 0 : 1;
        auto& price = last[u->EntryId];
        if (u->Action == 'D') {
            EXPECT_EQ(u->Price, price[static_cast<std::size_t>(i)]) << u->EntryId;  // the level it left, nothing else
            deleted[u->EntryId][static_cast<std::size_t>(i)] = true;
            continue;
        }
        ASSERT_EQ(u->Action, 'C');
        const double was = price[static_cast<std::size_t>(i)];
        if (was > 0 && u->Price != was) {
            EXPECT_TRUE(deleted[u->EntryId][static_cast<std::size_t>(i)]) << u->EntryId << " moved from " << was << " to " << u->Price;
            moved.insert(u->EntryId);
        }
        deleted[u->EntryId][static_cast<std::size_t>(i)] = false;
        price[static_cast<std::size_t>(i)] = u->Price;
    }
    EXPECT_GE(moved.size(), 3u) << "the deeper lines do not move";
}

}  // namespace

namespace {

// The scanner: a registration is answered with the hits so far, back to the asking window, and
// followed by live hits from the walk until the link deregisters; unregistered links get none.
// The scanner names: the first symbols of the feed, whose market alerts a scanner alert meets.
TEST_F(MarketTest, ScannerListNamesScannersBackToTheAskingWindow) {
    TestClient q;
    OpenQcs(q);
    CScannerListRqstMsg rq;
    rq.SourceThreadId = 77;
    ASSERT_TRUE(q.Send(rq));
    auto names = TestClient::As<CScannerListRplyMsg>(q.ReceiveType(MsgTypes::ScannerListRplyMsg));
    ASSERT_TRUE(names);
    EXPECT_EQ(names->DestThreadId, 77);
    EXPECT_EQ(names->Object, "-SCANNER-");
    ASSERT_FALSE(names->Sym.empty());
    EXPECT_LE(names->Sym.size(), 4u);
    for (const std::string& n : names->Sym)
        EXPECT_FALSE(n.empty());
}

TEST_F(MarketTest, ScannerRegistrationGetsItsSnapshotThenLiveHitsUntilItLeaves) {
    TestClient q, other;
    OpenQcs(q);
    OpenQcs(other);
    CQuoteRqstMsg quotes;
    quotes.Registering = true;
    for (const char* sym : {"IBM", "MSFT", "AAPL", "GE"})
        quotes.AddSym(sym, "*");
    ASSERT_TRUE(q.Send(quotes));

    CScannerRqstMsg reg;
    reg.Registering = 1;
    reg.SourceThreadId = 42;
    ASSERT_TRUE(q.Send(reg));
    auto snap = TestClient::As<CScannerRplyMsg>(q.ReceiveType(MsgTypes::ScannerRplyMsg));
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->DestThreadId, 42);

    auto hit = TestClient::As<CScannerMsg>(q.ReceiveType(MsgTypes::ScannerMsg, 10s));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object, "-SCANNER-");
    EXPECT_TRUE(hit->Sym == "IBM" || hit->Sym == "MSFT" || hit->Sym == "AAPL" || hit->Sym == "GE") << hit->Sym;
    ASSERT_NE(hit->HighLowFlags & (kNewHigh | kNewLow), 0);
    if (hit->HighLowFlags & kNewHigh)
        EXPECT_GT(hit->HighPrice, 0.0);
    if (hit->HighLowFlags & kNewLow)
        EXPECT_GT(hit->LowPrice, 0.0);
    EXPECT_EQ(hit->Time.size(), 6u);
    EXPECT_FALSE(other.ReceiveType(MsgTypes::ScannerMsg, 300ms));

    // A later registration's snapshot lists the hits already seen, newest first.
    ASSERT_TRUE(other.Send(reg));
    auto later = TestClient::As<CScannerRplyMsg>(other.ReceiveType(MsgTypes::ScannerRplyMsg));
    ASSERT_TRUE(later);
    ASSERT_GE(later->ScannerItemList.GetCount(), 1);
    for (int i = 0; i < later->ScannerItemList.GetCount(); ++i)
        EXPECT_NE(later->ScannerItemList.At(static_cast<std::size_t>(i))->HighLowFlags & (kNewHigh | kNewLow), 0);

    // Deregistered: once the server has read past the request (its ping answer), no hit follows.
    reg.Registering = 0;
    ASSERT_TRUE(q.Send(reg));
    CPingMsg ping;
    ASSERT_TRUE(q.Send(ping));
    ASSERT_TRUE(q.ReceiveType(MsgTypes::PingMsg));
    EXPECT_FALSE(q.ReceiveType(MsgTypes::ScannerMsg, 1s));
    EXPECT_TRUE(other.ReceiveType(MsgTypes::ScannerMsg, 10s));
}

class CompactTest : public ServerTest {
protected:
    void Adjust(tvl::testserver::ServerOptions& o) override {
        o.compact = true;
        o.compress = true;
    }
};

TEST_F(CompactTest, QuotesStreamInTheCompactFormAfterTheCompressionNotice) {
    TestClient q;
    ASSERT_TRUE(q.Connect(ports_.qcs[0]));
    ASSERT_TRUE(SendIdentify(q, "trader1", Proof()));
    auto z = TestClient::As<CCompressionMsg>(q.ReceiveType(MsgTypes::CompressionMsg));
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->CompressMsgs);
    CQuoteRqstMsg rq;
    rq.Registering = true;
    rq.AddSym("IBM", "*");
    ASSERT_TRUE(q.Send(rq));
    auto m = TestClient::As<CQuote2Msg>(q.ReceiveType(MsgTypes::Quote2Msg));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Sym, "IBM");
    EXPECT_LT(m->BidPrice, m->AskPrice);
    EXPECT_FALSE(q.ReceiveType(MsgTypes::QuoteMsg, 200ms));
}

}  // namespace

// The top-ten lists: a ranking of at most twenty back to the asking window, pushed again when its
// order changes until the link cancels; an unknown key ranks nothing.
TEST_F(MarketTest, TopTenListsRankTheFeedAndFollowItsChanges) {
    TestClient q;
    OpenQcs(q);
    CTopTenRqstMsg rq;
    rq.Sym = ">ACT";
    rq.Registering = 1;
    rq.SnapQuote = true;
    rq.SourceThreadId = 31;
    ASSERT_TRUE(q.Send(rq));
    auto reply = TestClient::As<CTopTenRplyMsg>(q.ReceiveType(MsgTypes::TopTenRplyMsg));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->DestThreadId, 31);
    EXPECT_EQ(reply->Sym, ">ACT");
    ASSERT_EQ(reply->SymList.size(), 20u);
    EXPECT_EQ(std::set<std::string>(reply->SymList.begin(), reply->SymList.end()).size(), 20u) << "each symbol once";

    // Net change up: the walks move, so the order changes and is pushed under the list's key.
    CTopTenRqstMsg up = rq;
    up.Sym = ">NCUTE";
    up.Object = "-QUOTES.TO-";
    ASSERT_TRUE(q.Send(up));
    ASSERT_TRUE(q.ReceiveType(MsgTypes::TopTenRplyMsg));
    auto push = TestClient::As<CTopTenMsg>(q.ReceiveType(MsgTypes::TopTenMsg, 20s));
    ASSERT_TRUE(push);
    EXPECT_TRUE(push->Sym == ">ACT" || push->Sym == ">NCUTE") << push->Sym;
    EXPECT_EQ(push->Object, push->Sym);
    EXPECT_LE(push->SymList.size(), 20u);

    CTopTenRqstMsg bad = rq;
    bad.Sym = ">XYZ";
    ASSERT_TRUE(q.Send(bad));
    auto none = TestClient::As<CTopTenRplyMsg>(q.ReceiveType(MsgTypes::TopTenRplyMsg));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->SymList.empty());

    // Cancelled: once the server has read past the requests, no push follows.
    for (const char* key : {">ACT", ">NCUTE"}) {
        CTopTenRqstMsg cancel = rq;
        cancel.Sym = key;
        cancel.Registering = 0;
        cancel.SnapQuote = false;
        ASSERT_TRUE(q.Send(cancel));
    }
    CPingMsg ping;
    ASSERT_TRUE(q.Send(ping));
    ASSERT_TRUE(q.ReceiveType(MsgTypes::PingMsg));
    EXPECT_FALSE(q.ReceiveType(MsgTypes::TopTenMsg, 2500ms));
}
