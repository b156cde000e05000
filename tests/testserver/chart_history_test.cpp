// The chart history agrees with itself and with the quotes: longer bars are the sums of the minutes
// inside them, today's minutes stay inside the day's range, and yesterday closes at the quote's close.
#include <gtest/gtest.h>

#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "testserver/ChartHistory.h"
#include "tests/testserver/ServerFixture.h"

#include <algorithm>
#include <ctime>

using tvl::testserver::BarUnit;
using tvl::testserver::ChartHistory;
using tvl::testserver::HistoryBar;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

// A quote at 14:37 local time that opened at 183.34, ranged 182.10 to 184.95 and stands at 184.02.
tvl::testserver::SyntheticQuote Day() {
    tvl::testserver::SyntheticQuote q;
    q.Sym = "IBM";
    q.OpenPrice = 183.34;
    q.HighPrice = 184.95;
    q.LowPrice = 182.10;
    q.LastPrice = 184.02;
    q.CumVolume = 123400;
    return q;
}

std::time_t At(int hour, int minute) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 10;
    t.tm_mday = 18;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 20;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Checks that `longer` is the sum of the bars of `shorter` that begin inside it.
void ExpectSums(const std::vector<HistoryBar>& shorter, const std::vector<HistoryBar>& longer, std::time_t span) {
    int checked = 0;
    for (const HistoryBar& l : longer) {
        std::vector<HistoryBar> in;
        for (const HistoryBar& s : shorter)
            if (s.start >= l.start && s.start < l.start + span)
                in.push_back(s);
        if (in.empty() || in.front().start != l.start)
            continue;  // the shorter list does not reach back that far
        SCOPED_TRACE(l.start);
        EXPECT_EQ(l.open, in.front().open);
        EXPECT_EQ(l.close, in.back().close);
        double high = 0.0, low = 1e300;
        long long volume = 0;
        for (const HistoryBar& s : in) {
            high = std::max(high, s.high);
            low = std::min(low, s.low);
            volume += s.volume;
        }
        EXPECT_EQ(l.high, high);
        EXPECT_EQ(l.low, low);
        EXPECT_EQ(l.volume, volume);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(ChartHistory, LongerBarsAreTheSumsOfTheirMinutesAndTodayStaysInItsRange) {
    const std::time_t now = At(14, 37);
    ChartHistory h(Day(), 42, now);
    const auto minutes = h.Bars(BarUnit::Minutes, 1, 3000, now);
    ASSERT_EQ(minutes.size(), 3000u);
    const auto fives = h.Bars(BarUnit::Minutes, 5, 500, now);
    const auto hours = h.Bars(BarUnit::Minutes, 60, 40, now);
    ExpectSums(minutes, fives, 300);
    ExpectSums(fives, hours, 3600);
    // The bar under way is the chart's own: the last minute given is the one before it.
    EXPECT_EQ(minutes.back().start, At(14, 36) - 20);
    EXPECT_EQ(fives.back().start, At(14, 30) - 20);

    const std::time_t midnight = ChartHistory::DayStart(now);
    double high = 0.0, low = 1e300;
    for (const HistoryBar& b : minutes) {
        EXPECT_LE(b.low, std::min(b.open, b.close));
        EXPECT_GE(b.high, std::max(b.open, b.close));
        if (b.start < midnight)
            continue;
        EXPECT_LE(b.high, 184.95) << b.start;
        EXPECT_GE(b.low, 182.10) << b.start;
        high = std::max(high, b.high);
        low = std::min(low, b.low);
    }
    EXPECT_EQ(high, 184.95) << "the day's high is printed in its minutes";
    EXPECT_EQ(low, 182.10);
    // Today's first minute opens at the open, which is where yesterday closed.
    const auto first = std::find_if(minutes.begin(), minutes.end(), [&](const HistoryBar& b) { return b.start == midnight; });
    ASSERT_NE(first, minutes.end());
    EXPECT_EQ(first->open, 183.34);
    EXPECT_EQ((first - 1)->close, 183.34);

    const auto days = h.Bars(BarUnit::Days, 1, 30, now);
    ASSERT_EQ(days.size(), 30u);
    EXPECT_EQ(days.back().start, ChartHistory::DayStart(midnight - 3600)) << "today is under way";
    EXPECT_EQ(days.back().close, 183.34) << "yesterday closes at the quote's close";
    ExpectSums(minutes, {days.back()}, 86400);
    for (std::size_t i = 1; i < days.size(); ++i)
        EXPECT_EQ(days[i].open, days[i - 1].close) << "each day opens where the day before closed";
    const auto weeks = h.Bars(BarUnit::Weeks, 1, 3, now);
    ASSERT_EQ(weeks.size(), 3u);
    ExpectSums(days, weeks, 7 * 86400);

    // Three minutes on, with the price moved inside the range, the minutes given before stay as
    // they were but for the last few, which bend to the new price.
    tvl::testserver::SyntheticQuote later = Day();
    later.LastPrice = 184.30;
    ChartHistory moved(later, 42, now + 180);
    const auto again3 = moved.Bars(BarUnit::Minutes, 1, 3000, now + 180);
    int same = 0;
    for (const HistoryBar& b : minutes)
        for (const HistoryBar& c : again3)
            if (c.start == b.start && b.start >= midnight && b.start < now - 15 * 60) {
                EXPECT_EQ(c.open, b.open) << b.start;
                EXPECT_EQ(c.close, b.close) << b.start;
                ++same;
            }
    EXPECT_GT(same, 100);

    // Another request of the same day gives the same history.
    ChartHistory again(Day(), 42, now);
    const auto twice = again.Bars(BarUnit::Minutes, 5, 500, now);
    ASSERT_EQ(twice.size(), fives.size());
    for (std::size_t i = 0; i < twice.size(); ++i)
        EXPECT_EQ(twice[i].high, fives[i].high);
}

using ChartHistoryWire = ServerTest;

std::unique_ptr<CChartRplyMsg> Bars(TestClient& q, int granularity, int interval, int count) {
    CChartRqstMsg rq;
    rq.Sym = "IBM@*";
    rq.MinItems = count;
    rq.Granularity = granularity;
    rq.Interval = interval;
    EXPECT_TRUE(q.Send(rq));
    return TestClient::As<CChartRplyMsg>(q.ReceiveType(MsgTypes::ChartRplyMsg));
}

TEST_F(ChartHistoryWire, TodaysBarsStayInsideTheQuotesRangeAndYesterdayClosesAtItsClose) {
    TestClient q;
    OpenQcs(q);
    auto minutes = Bars(q, 3, 1, 600);
    auto days = Bars(q, 5, 1, 5);
    ASSERT_TRUE(minutes && days);
    // The quote after the bars: its range only widens with time.
    CQuoteRqstMsg rq;
    rq.SnapQuote = true;
    rq.FundamentalData = 1;
    rq.AddSym("IBM", "*");
    ASSERT_TRUE(q.Send(rq));
    auto snap = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
    ASSERT_TRUE(snap && snap->GetFirstQuoteItem());
    const CQuoteItem& quote = *snap->GetFirstQuoteItem();
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(today, sizeof today, "%Y%m%d", &tm);
    int ofToday = 0;
    for (auto* b = minutes->ChartItemList.GetFirst(); b; b = minutes->ChartItemList.GetNext())
        if (b->Time.compare(0, 8, today) == 0) {
            ++ofToday;
            EXPECT_LE(b->High, quote.HighPrice) << b->Time;
            EXPECT_GE(b->Low, quote.LowPrice) << b->Time;
        }
    if (tm.tm_hour > 0 || tm.tm_min > 1)
        EXPECT_GT(ofToday, 0);
    ASSERT_EQ(days->GetChartItemCount(), 5);
    const CChartItem* yesterday = days->ChartItemList.At(4);
    EXPECT_NEAR(yesterday->Close, quote.ClosePrice, 1e-9) << "yesterday's bar against the quote's close";
}

}  // namespace
