// CChartView against a scripted host: the request it sends, reply dates of 4, 12 and 14 characters
// (and of a bad length, skipped), the visible range after a fresh load, a page back and a zoom out,
// and trades that extend the live bar or start the next one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QMimeData>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTime>
#include <QTimeEdit>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"
#include "FrontEnd/Zari/chart/core/ChartOverrides.h"
#include "FrontEnd/Zari/chart/ui/ChartDataDlg.h"
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"
#include "FrontEnd/Zari/chart/ui/ChartSettingsDlg.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/trades/TradeUpdateItem.h"
#include "platform/ui/MessageBox.h"
#include "utility/convert/DateTimeText.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::chart;

namespace {

struct ScriptedChartHost : IChartWindowHost {
    std::vector<CChartRqstMsg> requests;
    CQuoteInfo quote;
    void RequestChart(CChartRqstMsg& rq, CBaseFrame&) override { requests.push_back(rq); }
    void SubscribeSymbolQuote(CBaseFrame&, const std::string&, bool) override {}
    const CQuoteInfo* QuoteRecord(const std::string&) const override { return &quote; }
    bool AltSizeSwitch() const override { return false; }
    std::string Text(int id) const override { return id == 4932 ? " Min" : "?"; }
    std::string SettingsFile() const override { return "settings.ini"; }
    std::string TemplateFile() const override { return "template.ini"; }
    std::string CurrentLayout() const override { return {}; }
    bool InLayoutChange() const override { return false; }
    bool Entitled(int id) const override { return id != 5; }
    void BroadcastLinkedSymbol(CBaseFrame&, const std::string& symbol, int group) override {
        linked.push_back(symbol + "/" + std::to_string(group));
    }
    void QueueLinkEvent(int group, const std::string& t1, const std::string& t2) override {
        events.push_back(std::to_string(group) + ":" + t1 + ":" + t2);
    }
    bool ExecutionsReady() const override { return true; }
    std::vector<const CTradeUpdateItem*> Executions(char cls) const override {
        std::vector<const CTradeUpdateItem*> out;
        if (cls == 'E')
            for (const auto& t : trades)
                out.push_back(&t);
        return out;
    }
    ChartOverrides* Overrides() override { return &overrides; }
    void BroadcastChartDataChanged(CBaseFrame* except, const std::string& prefix) override {
        changed.emplace_back(except, prefix);
    }
    std::vector<std::string> linked, events;
    std::vector<CTradeUpdateItem> trades;
    ChartOverrides overrides;
    std::vector<std::pair<CBaseFrame*, std::string>> changed;
};

class ChartViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
        // Bars at any time of day, unless a test turns the range on.
        dir.write("template.ini", "[StockChart-0]\nTimeRange=0\n");
        view = std::make_unique<CChartView>(host, frame);
        view->SetSymbol("IBM", false);
        CQuoteRplyMsg reply;
        auto* item = new CQuoteItem;
        item->Sym = "IBM";
        reply.AddQuoteItem(item);
        view->OnQuoteReply(reply);
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
    // A reply of `count` one-minute bars of today, newest first, the newest at 10:00.
    static void Reply(CChartRplyMsg& r, char type, int count, int newestMinute = 600, const std::string& day = DateNow()) {
        r.Sym = "IBM@*";
        r.RqstType = type;
        for (int i = 0; i < count; ++i) {
            const int m = newestMinute - i;
            auto* b = new CChartItem;
            char t[16];
            std::snprintf(t, sizeof t, "%02d%02d", m / 60, m % 60);
            b->Time = day + t;
            b->Open = b->High = b->Low = b->Close = 100.0 + i;
            b->Volume = 100;
            b->BarText = "id" + std::to_string(m);
            r.AddChartItem(b);
        }
    }
    static CQuoteMsg Trade(const char* time, double price, int size) {
        CQuoteMsg q;
        q.Sym = "IBM";
        q.UpdateTime = time;
        q.LastPrice = price;
        q.LastSize = size;
        q.PriceFlags = CQuoteMsg::kLast;
        return q;
    }
    tvltest::TempWorkDir dir;
    ScriptedChartHost host;
    CBaseFrame frame;
    std::unique_ptr<CChartView> view;
};

TEST_F(ChartViewTest, AFreshLoadAsksForOneMinuteBarsAndShowsTheNewest) {
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].Sym, "IBM@*");
    EXPECT_EQ(host.requests[0].Granularity, 3);
    EXPECT_EQ(host.requests[0].Interval, 1);
    EXPECT_EQ(host.requests[0].RqstType, '=');
    EXPECT_EQ(host.requests[0].MinItems, 1500);
    EXPECT_EQ(host.requests[0].EndTime, DateNow() + "235959");

    CChartRplyMsg reply;
    Reply(reply, '=', 60);
    view->OnChartReply(reply);
    IChartControl& c = view->Control();
    EXPECT_EQ(c.RecordCount(), 60);
    EXPECT_EQ(c.LastVisible(), 60);
    EXPECT_EQ(c.FirstVisible(), 36);  // the last 25 bars
    EXPECT_EQ(c.ChartSymbol(), "IBM");
    EXPECT_EQ(c.PointValue("IBM.close", 60), 100.0);  // the newest bar is the list's first
    EXPECT_EQ(view->LiveBar().Close, 100.0);
    EXPECT_EQ(view->LiveBar().DateTime, DateNow() + "100000");
    EXPECT_TRUE(view->DataReceived());
    ASSERT_EQ(view->Tabs().Tabs().size(), 1u);  // the symbol's tab
    EXPECT_EQ(view->Tabs().Tabs()[0], "IBM");
}

TEST_F(ChartViewTest, ReplyDatesOfEveryLength) {
    CChartRplyMsg reply;
    reply.Sym = "IBM@*";
    reply.RqstType = '=';
    const std::string today = DateNow();
    for (const std::string& t : {today + "100500", today + "1004", std::string("1003"), std::string("100"), std::string("1002")}) {
        auto* b = new CChartItem;
        b->Time = t;
        b->Open = b->High = b->Low = b->Close = 50.0;
        reply.AddChartItem(b);
    }
    view->OnChartReply(reply);
    IChartControl& c = view->Control();
    EXPECT_EQ(c.RecordCount(), 4);  // the 3-character date is skipped, once, not guessed
    EXPECT_EQ(view->SkippedBars(), 1);
    std::int64_t t = 0;
    ASSERT_TRUE(FromJulian(c.PointDate("IBM.close", 1), t));
    EXPECT_EQ(ToDateTimeString(CTime(t)), today + "100200");
    ASSERT_TRUE(FromJulian(c.PointDate("IBM.close", 4), t));
    EXPECT_EQ(ToDateTimeString(CTime(t)), today + "100500");
}

TEST_F(ChartViewTest, PagesBackAndZoomsOutBeforeTheFirstBar) {
    CChartRplyMsg fresh;
    Reply(fresh, '=', 60);
    view->OnChartReply(fresh);
    IChartControl& c = view->Control();
    c.HoldRange(true);
    c.SetFirstVisible(1);
    c.SetLastVisible(25);
    c.HoldRange(false);

    view->ScrollPageBack();  // at the first bar: older bars are asked for
    ASSERT_EQ(host.requests.size(), 2u);
    EXPECT_EQ(host.requests[1].RqstType, '<');
    EXPECT_EQ(host.requests[1].EndTime, DateNow() + "090000");  // a minute before the first bar
    EXPECT_EQ(host.requests[1].Id, "id541");                     // the oldest bar's Id
    CChartRplyMsg page;
    Reply(page, '<', 30, 540);
    auto* newer = new CChartItem;  // not older than the first bar: not added
    newer->Time = DateNow() + "0930";
    page.AddChartItem(newer);
    view->OnChartReply(page);
    EXPECT_EQ(c.RecordCount(), 90);
    EXPECT_EQ(c.LastVisible(), 31);  // the page before the old first bar
    EXPECT_EQ(c.FirstVisible(), 7);

    view->PageBack('-');
    CChartRplyMsg zoom;
    Reply(zoom, '-', 20, 510);
    view->OnChartReply(zoom);
    EXPECT_EQ(c.RecordCount(), 110);
    EXPECT_EQ(c.LastVisible(), 61);   // old last + added + 10
    EXPECT_EQ(c.FirstVisible(), 17);  // old first + added - 10
}

TEST_F(ChartViewTest, TradesExtendTheLiveBarOrStartTheNext) {
    CChartRplyMsg fresh;
    Reply(fresh, '=', 30);
    view->OnChartReply(fresh);
    IChartControl& c = view->Control();
    view->OnTradeQuote(Trade("100015", 101.5, 200));  // in the 10:00 bar
    EXPECT_EQ(c.RecordCount(), 30);
    EXPECT_EQ(c.PointValue("IBM.high", 30), 101.5);
    EXPECT_EQ(c.PointValue("IBM.close", 30), 101.5);
    EXPECT_EQ(c.PointValue("IBM.open", 30), 100.0);
    view->OnTradeQuote(Trade("100130", 99.0, 100));  // 10:01: a new bar
    EXPECT_EQ(c.RecordCount(), 31);
    EXPECT_EQ(c.LastVisible(), 31);
    EXPECT_EQ(c.PointValue("IBM.open", 31), 99.0);
    CQuoteMsg other = Trade("100140", 120.0, 100);
    other.Sym = "MSFT";
    view->OnTradeQuote(other);
    CQuoteMsg regional = Trade("100140", 120.0, 100);
    regional.Exch = "N";
    view->OnTradeQuote(regional);
    CQuoteMsg quoteOnly = Trade("100140", 120.0, 100);
    quoteOnly.PriceFlags = CQuoteMsg::kBid;
    view->OnTradeQuote(quoteOnly);
    EXPECT_EQ(c.PointValue("IBM.high", 31), 99.0);  // none of the three is the symbol's trade

    // A restart (reconnect, station change) clears the bars and asks for them again.
    const std::size_t sent = host.requests.size();
    view->AfterChartLoaded(false, true);
    EXPECT_EQ(c.RecordCount(), 0);
    EXPECT_EQ(view->Symbol(), "IBM");
    CQuoteRplyMsg again;
    auto* item = new CQuoteItem;
    item->Sym = "IBM";
    again.AddQuoteItem(item);
    view->OnQuoteReply(again);
    ASSERT_EQ(host.requests.size(), sent + 1);
    EXPECT_EQ(host.requests.back().RqstType, '=');
}

TEST_F(ChartViewTest, TheChartFileKeepsSymbolAndIntervalUnderTheWindowsName) {
    frame.m_strSection = "StockChart-3";
    EXPECT_EQ(view->ChartFilePath(""), (dir.path() / "StockChart-3.scx").string());
    EXPECT_EQ(view->ChartFilePath("Morning"), (dir.path() / "Morning-3.scx").string());
    EXPECT_EQ(view->ChartFilePath("../elsewhere"), "");  // a layout name never leaves the folder
    EXPECT_FALSE(view->SaveChart(""));

    view->SetInterval(15);
    CChartRplyMsg reply;
    Reply(reply, '=', 40);
    view->OnChartReply(reply);
    view->AddStudy(503, "Volume");  // the volume, in a panel of its own
    ASSERT_TRUE(view->SaveChart(view->ChartFilePath("")));
    EXPECT_EQ(view->Control().IntervalIndex(), 1);  // the index travels in the file only

    CBaseFrame other;
    other.m_strSection = "StockChart-3";
    CChartView again(host, other);
    ASSERT_GT(again.Control().LoadFile(again.ChartFilePath("")), 0);
    again.AfterChartLoaded(true, true);
    EXPECT_EQ(again.Symbol(), "IBM");
    EXPECT_EQ(again.Interval(), 15);
    EXPECT_EQ(again.Control().IntervalIndex(), 1);
    EXPECT_EQ(again.Control().RecordCount(), 0);  // the bars come afresh with the quote reply
    EXPECT_EQ(again.Control().PanelCount(), 2);  // the volume panel waits for the next reply
}

TEST_F(ChartViewTest, TheTimeRangeKeepsTheSessionOnIntradayCharts) {
    dir.write("template.ini", "[StockChart-0]\nTimeRange=1\nRangeStart=093000\nRangeEnd=160000\n");
    CBaseFrame other;
    CChartView ranged(host, other);
    ranged.SetSymbol("IBM", false);
    CQuoteRplyMsg quotes;
    auto* item = new CQuoteItem;
    item->Sym = "IBM";
    quotes.AddQuoteItem(item);
    ranged.OnQuoteReply(quotes);
    CChartRplyMsg reply;
    reply.Sym = "IBM@*";
    reply.RqstType = '=';
    for (const char* t : {"160100", "160000", "093000", "092900"}) {
        auto* b = new CChartItem;
        b->Time = DateNow() + t;
        b->Open = b->High = b->Low = b->Close = 10.0;
        reply.AddChartItem(b);
    }
    ranged.OnChartReply(reply);
    EXPECT_EQ(ranged.Control().RecordCount(), 2);  // 09:30:00 and 16:00:00
    ranged.OnTradeQuote(Trade("160500", 11.0, 100));  // after the close: dropped
    EXPECT_EQ(ranged.Control().RecordCount(), 2);

    // A day chart keeps every bar.
    ranged.SetInterval(500);
    ranged.ReloadChart();
    CChartRplyMsg days;
    Reply(days, '=', 0);
    days.RqstType = '=';
    for (const char* t : {"202401160000", "202401150000"}) {
        auto* b = new CChartItem;
        b->Time = t;
        b->Open = b->High = b->Low = b->Close = 10.0;
        days.AddChartItem(b);
    }
    ranged.OnChartReply(days);
    EXPECT_EQ(ranged.Control().RecordCount(), 2);
}

TEST_F(ChartViewTest, ADroppedSymbolIsCharted) {
    auto drop = [&](const std::string& text) {
        QMimeData data;
        data.setText(QString::fromStdString(text));
        // As a drag brings it: entering first, then the drop.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &enter);
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &e);
    };
    CDragAndDropInfo info;
    info.m_lstFirst = {"MSFT"};
    info.m_lstSecond = {""};
    info.m_lstThird = {""};
    frame.m_nLinkGroup = 3;
    drop(info.IncodeFixString());
    EXPECT_EQ(view->Symbol(), "MSFT");
    // The link group gets the symbol, the automation clients the drop with the group.
    EXPECT_EQ(host.linked, (std::vector<std::string>{"MSFT/3"}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"3:MSFT:"}));
    drop("not a payload");  // no entry: nothing changes
    EXPECT_EQ(view->Symbol(), "MSFT");
    EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(ChartViewTest, DataOfAnEntitlementTheStationLacksIsIgnored) {
    CChartRplyMsg denied;
    Reply(denied, '=', 10);
    denied.QuoteEntitlement0 = 5;
    view->OnChartReply(denied);
    EXPECT_EQ(view->Control().RecordCount(), 0);
    CChartRplyMsg reply;
    Reply(reply, '=', 10);
    view->OnChartReply(reply);
    ASSERT_EQ(view->Control().RecordCount(), 10);
    CQuoteMsg tick = Trade("1000", 120.0, 300);
    tick.QuoteEntitlement0 = 5;
    view->OnTradeQuote(tick);
    EXPECT_EQ(view->LiveBar().Close, 100.0);
    // A quote reply of such an entitlement asks for no bars.
    view->SetSymbol("MSFT", false);
    const std::size_t sent = host.requests.size();
    CQuoteRplyMsg quotes;
    auto* item = new CQuoteItem;
    item->Sym = "MSFT";
    item->QuoteEntitlement0 = 5;
    quotes.AddQuoteItem(item);
    view->OnQuoteReply(quotes);
    EXPECT_EQ(host.requests.size(), sent);
}

TEST_F(ChartViewTest, ExecutionsBecomeMarksAtTheirBarsOrWaitForThem) {
    dir.write("template.ini", "[StockChart-0]\nTimeRange=0\nShowExes=1\n");
    CChartView marked(host, frame);
    host.quote.Sym = "IBM";
    host.quote.Instrument = 'E';
    marked.SetSymbol("IBM", false);
    CQuoteRplyMsg quotes;
    auto* q = new CQuoteItem;
    q->Sym = "IBM";
    quotes.AddQuoteItem(q);
    marked.OnQuoteReply(quotes);
    const auto trade = [](int id, const std::string& time, char side, int qty) {
        CTradeUpdateItem t;
        t.RecordId = id;
        t.Sym = "IBM";
        t.Side = side;
        t.Qty = qty;
        t.ExecPrice = 101.5;
        t.TradeTime = DateNow() + time;
        return t;
    };
    host.trades = {trade(1, "095830", 'B', 100), trade(2, "100312", 'S', 200), trade(3, "095900", 'B', 0),
                   trade(4, "095900", 'B', 50)};
    host.trades[3].Sym = "MSFT";
    CChartRplyMsg reply;
    Reply(reply, '=', 60);
    marked.OnChartReply(reply);
    IChartControl& c = marked.Control();
    // The 09:58 buy is on the chart; the 10:03 sale waits for its bar; no quantity or another
    // symbol gives no mark.
    EXPECT_GE(c.ObjectKind("Trade_1"), 0);
    EXPECT_EQ(c.ObjectKind("Trade_2"), -1);
    EXPECT_EQ(marked.PendingTradeMarks(), 1u);
    // The tick that starts the 10:03 bar places it.
    marked.OnTradeQuote(Trade("1003", 101.0, 100));
    EXPECT_EQ(marked.PendingTradeMarks(), 0u);
    EXPECT_EQ(c.ObjectKind("Trade_1"), c.ObjectKind("Trade_3"));
}

TEST_F(ChartViewTest, AnExecutionBeforeTheLoadedBarsIsMarkedOnceAPageBringsItsBar) {
    dir.write("template.ini", "[StockChart-0]\nTimeRange=0\nShowExes=1\n");
    CChartView marked(host, frame);
    host.quote.Sym = "IBM";
    host.quote.Instrument = 'E';
    marked.SetSymbol("IBM", false);
    CQuoteRplyMsg quotes;
    auto* q = new CQuoteItem;
    q->Sym = "IBM";
    quotes.AddQuoteItem(q);
    marked.OnQuoteReply(quotes);
    CTradeUpdateItem t;
    t.RecordId = 7;
    t.Sym = "IBM";
    t.Side = 'S';
    t.Qty = 300;
    t.ExecPrice = 99.0;
    t.TradeTime = DateNow() + "091015";
    host.trades = {t};
    CChartRplyMsg reply;
    Reply(reply, '=', 40);  // 09:21 to 10:00
    marked.OnChartReply(reply);
    EXPECT_EQ(marked.PendingTradeMarks(), 1u);
    CChartRplyMsg page;
    Reply(page, '<', 30, 560);  // 08:51 to 09:20
    marked.OnChartReply(page);
    EXPECT_EQ(marked.PendingTradeMarks(), 0u);
    IChartControl& c = marked.Control();
    EXPECT_GE(c.ObjectKind("Trade_2"), 0);  // the second try placed it
}

TEST_F(ChartViewTest, CorrectedBarsChangeTheChartAndEveryLaterLoad) {
    CChartRplyMsg reply;
    Reply(reply, '=', 30);
    view->OnChartReply(reply);
    IChartControl& c = view->Control();
    c.HoldRange(true);
    c.SetFirstVisible(28);
    c.SetLastVisible(30);
    c.HoldRange(false);
    {
        CChartDataDlg dialog(*view, host, false);
        QTableWidget* grid = dialog.Grid();
        ASSERT_EQ(grid->rowCount(), 3);  // the visible bars, newest on top
        EXPECT_EQ(grid->columnCount(), 5);  // no volume series, no volume column
        EXPECT_EQ(grid->item(0, 4)->text(), "100");
        dialog.accept();  // OK without an edit: nothing changes, no notice
        EXPECT_TRUE(host.changed.empty());
    }
    {
        CChartDataDlg dialog(*view, host, false);
        dialog.Grid()->item(1, 4)->setText("123.5");  // the close of the bar before the newest
        EXPECT_EQ(dialog.Grid()->item(1, 0)->background().color(), QColor(64, 255, 64));
        dialog.Grid()->item(0, 1)->setText("140");  // the newest bar's high: the live bar's too
        dialog.accept();
    }
    EXPECT_EQ(c.PointValue("IBM.close", 29), 123.5);
    EXPECT_EQ(view->LiveBar().High, 140.0);
    ASSERT_EQ(host.changed.size(), 1u);
    EXPECT_EQ(host.changed[0].first, &frame);  // the other charts reload, not this one
    EXPECT_EQ(host.changed[0].second, "IBM_1_");
    // A later load shows the correction, and the dialog shows the row green.
    CChartRplyMsg again;
    Reply(again, '=', 30);
    view->ReloadChart();
    view->OnChartReply(again);
    EXPECT_EQ(c.PointValue("IBM.close", 29), 123.5);
    EXPECT_EQ(view->LiveBar().High, 140.0);
    CChartDataDlg whole(*view, host, true);
    EXPECT_EQ(whole.Grid()->rowCount(), 30);
    EXPECT_EQ(whole.Grid()->item(1, 2)->background().color(), QColor(64, 255, 64));
    EXPECT_NE(whole.Grid()->item(2, 2)->background().color(), QColor(64, 255, 64));
    // Reset forgets them and every chart of the symbol and interval reloads.
    whole.Reset();
    EXPECT_TRUE(host.overrides.Empty());
    EXPECT_EQ(host.changed.back().first, nullptr);
}

TEST_F(ChartViewTest, TheShownSymbolsTabIsTheSelectedOne) {
    CChartRplyMsg reply;
    Reply(reply, '=', 10);
    view->OnChartReply(reply);
    for (const char* sym : {"MSFT", "AAPL", "IBM"}) {
        view->SetSymbol(sym, false);
        CQuoteRplyMsg quotes;
        auto* item = new CQuoteItem;
        item->Sym = sym;
        quotes.AddQuoteItem(item);
        view->OnQuoteReply(quotes);
        QTabBar* tabs = view->TabStrip();
        ASSERT_GE(tabs->currentIndex(), 0) << sym;
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()).toStdString(), sym);
    }
    ASSERT_EQ(view->TabStrip()->count(), 3);
    EXPECT_EQ(view->TabStrip()->tabText(0), "AAPL");  // sorted
    EXPECT_EQ(view->TabStrip()->tabText(2), "MSFT");
}

TEST_F(ChartViewTest, CommandsChangeIntervalStylePercentAndPages) {
    IChartControl& c = view->Control();
    // Without bars the bar commands do nothing.
    EXPECT_TRUE(view->OnCommand(ID_INTERVAL_FIRST + 4));
    EXPECT_EQ(view->Interval(), 1);
    CChartRplyMsg reply;
    Reply(reply, '=', 60);
    view->OnChartReply(reply);
    host.requests.clear();
    EXPECT_TRUE(view->OnCommand(ID_INTERVAL_FIRST + 4));  // 5 minutes, loaded afresh
    EXPECT_EQ(view->Interval(), 5);
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].Interval, 5);
    EXPECT_EQ(host.requests[0].RqstType, '=');
    CChartRplyMsg again;
    Reply(again, '=', 60);
    view->OnChartReply(again);

    // Price style 4 leaves the filled-boxes property as it was; 2 sets it, 3 clears it.
    c.SetFilledBoxes(true);
    view->OnCommand(40667);
    EXPECT_EQ(view->PriceStyle(), 4);
    EXPECT_TRUE(c.FilledBoxes());
    EXPECT_EQ(c.PriceStyleParam(1), 3.0);
    view->OnCommand(40660);
    EXPECT_FALSE(c.FilledBoxes());
    EXPECT_EQ(c.PriceStyle(), 3);

    // The first visible record 5 with a span of 25: a page back asks for older bars.
    c.HoldRange(true);
    c.SetFirstVisible(5);
    c.SetLastVisible(29);
    c.HoldRange(false);
    host.requests.clear();
    view->OnCommand(ID_PAGE_BACK);
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].RqstType, '<');

    // Percent mode: a reload whose bars are drawn as change from the previous close.
    host.quote.ClosePrice = 50.0;
    host.requests.clear();
    view->OnCommand(ID_PERCENT);
    EXPECT_TRUE(view->PercentMode());
    ASSERT_EQ(host.requests.size(), 1u);
    CChartRplyMsg pct;
    Reply(pct, '=', 3);
    for (CChartItem* it = pct.GetFirstChartItem(); it; it = pct.GetNextChartItem())
        it->Close = 51.0;
    view->OnChartReply(pct);
    EXPECT_DOUBLE_EQ(c.PointValue("IBM.close", c.RecordCount()), 2.0);

    // A chart style is rebuilt with the next reply.
    view->OnCommand(ID_STYLE_LINE);
    EXPECT_EQ(view->ChartStyle(), 502);
    CChartRplyMsg line;
    Reply(line, '=', 3);
    view->OnChartReply(line);
    EXPECT_EQ(c.SeriesType("IBM.close"), 502);
}

TEST_F(ChartViewTest, TheSettingsDialogRefusesAReversedRangeAndAppliesWhatChanged) {
    ChartViewSettings values = view->Settings();
    values.SortTabs = true;
    values.TimeRange = true;
    values.RangeStart = "093000";
    values.RangeEnd = "153000";
    values.SkinBack1Color = 0;
    host.requests.clear();
    view->ApplySettings(values);
    EXPECT_EQ(view->Settings().SkinBack1Color, 1u);  // black is kept as 1
    EXPECT_EQ(view->Settings().RangeEnd, "153000");
    EXPECT_EQ(host.requests.size(), 1u);  // the range changed: reloaded
    values = view->Settings();
    values.IntervalBtns = true;
    host.requests.clear();
    view->ApplySettings(values);
    EXPECT_TRUE(host.requests.empty());
}

}  // namespace

namespace {

TEST(ChartSettingsDlgTest, AReversedRangeIsRefusedAndTheDialogStaysOpen) {
    std::vector<std::string> said;
    const auto old = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        said.push_back(r.text);
        return IDOK;
    });
    ChartViewSettings values;
    values.FontSize = 13;  // not in the list: no selection
    tvl::chart::CChartSettingsDlg dialog(nullptr, values, "Default");
    EXPECT_EQ(dialog.FontSize()->currentIndex(), -1);
    EXPECT_FALSE(dialog.FontSize()->isEnabled());  // the watermark is off
    dialog.StartTime()->setTime(QTime(16, 0));
    dialog.EndTime()->setTime(QTime(9, 30));
    dialog.accept();
    EXPECT_EQ(said, (std::vector<std::string>{"Invalid range."}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Without the time range the pickers are neither checked nor read back.
    dialog.Check(1216)->setChecked(false);
    EXPECT_FALSE(dialog.StartTime()->isEnabled());
    dialog.Check(2223)->setChecked(true);  // a watermark needs a font size
    dialog.accept();
    EXPECT_EQ(said.back(), "Please select font size.");
    dialog.FontSize()->setCurrentIndex(3);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.Values().TimeRange);
    EXPECT_EQ(dialog.Values().RangeStart, "093000");
    EXPECT_EQ(dialog.Values().FontSize, 11);
    EXPECT_TRUE(dialog.Values().Watermark);
    SetMessageBoxHook(old);
}

}  // namespace

namespace {

struct FrameHostForTest : ScriptedChartHost {
    bool symbolFirst = false;
    bool SymbolFirst() const override { return symbolFirst; }
};

TEST(ChartFrameTest, CaptionKeysAndLinkedSymbols) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    tvltest::TempWorkDir dir;
    dir.write("template.ini", "[StockChart-0]\nTimeRange=0\n");
    FrameHostForTest host;
    host.quote.Description = "Intl Business";
    host.symbolFirst = true;
    CChartFrame frame(host, "IBM", 3);
    frame.View()->SetSymbol("IBM", false);
    frame.UpdateCaption();
    EXPECT_EQ(frame.windowTitle().toStdString().rfind("[IBM] Intl Business - 1 Min", 0), 0u) << frame.windowTitle().toStdString();
    host.symbolFirst = false;
    frame.UpdateCaption();
    EXPECT_NE(frame.windowTitle().toStdString().find("Intl Business - 1 Min [IBM]"), std::string::npos);

    // 8 on the main keyboard is 15 minutes; Alt+8 and a held key change nothing.
    QTest::keyClick(&frame, Qt::Key_8);
    EXPECT_EQ(frame.View()->Interval(), 15);
    QTest::keyClick(&frame, Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(frame.View()->Interval(), 15);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, "0", true);
    QCoreApplication::sendEvent(&frame, &held);
    EXPECT_EQ(frame.View()->Interval(), 15);

    // A linked XYZ.N is XYZ's chart; another group's symbol is not taken.
    frame.m_nLinkGroup = 2;
    frame.SetLinkedSymbol("XYZ.N", "", 2, 0, 0.0, 0);
    EXPECT_EQ(frame.View()->Symbol(), "XYZ");
    frame.SetLinkedSymbol("MSFT", "", 3, 0, 0.0, 0);
    EXPECT_EQ(frame.View()->Symbol(), "XYZ");
    frame.ReleaseSubscriptions();
    unsetenv("TZ");
    tzset();
}

}  // namespace
