// The chart view's data: the request for bars, the reply into the chart control, the live bar
// from trades and the pages of older bars.
#include "FrontEnd/Zari/chart/ui/ChartView.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtGlobal>

#include <algorithm>
#include <filesystem>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"
#include "FrontEnd/Zari/chart/core/ChartOverrides.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

namespace tvl::chart {

namespace {
// Keeps one symbol's bars in the chart control in step with the server. SetSymbol empties the
// chart and subscribes; the quote reply stores m_pQuote and requests bars; OnChartReply turns them
// into points, sets the visible range and primes m_LiveBar, which OnTradeQuote then carries on
// trade by trade. PageBack asks for bars older than the first loaded one. While m_strPrevSymbol
// differs from m_strSymbol, the next bars reply has to build the price series anew. Times are
// seconds in requests and Julian dates in the control.
std::int64_t EndOfToday() { return ToDateTimeCTime(DateNow() + "235959").GetTime(); }

// A reply lists its bars newest first; a server that lists them the other way round still gives
// the live bar the newest one and the next page the oldest one's Id.
const CChartItem& NewestOf(const std::vector<CChartItem>& items) {
    // Times are compared as text, which is time order because OnChartReply pads them all to 14
    // characters. An empty list would dereference end(), so the caller returns before that.
    return *std::max_element(items.begin(), items.end(), [](const CChartItem& a, const CChartItem& b) { return a.Time < b.Time; });
}
const CChartItem& OldestOf(const std::vector<CChartItem>& items) {
    return *std::min_element(items.begin(), items.end(), [](const CChartItem& a, const CChartItem& b) { return a.Time < b.Time; });
}

// In percent mode a price of 105 against a previous close of 100 gives 5. Without a quote, or with
// a close of 0, the plain price comes back even in percent mode, which avoids a division by zero.
double Percent(double p, const CQuoteInfo* q, bool percent) {
    if (!percent || q == nullptr || q->ClosePrice == 0.0)
        return p;
    return (p - q->ClosePrice) / q->ClosePrice * 100.0;
}
}  // namespace

CChartView::CChartView(IChartWindowHost& host, CBaseFrame& frame, QWidget* parent)
    : QWidget(parent), m_Host(host), m_Frame(frame) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pChart = new CChartControl(this);
    m_pChart->SetTextSource([this](int id) { return m_Host.Text(id); });
    SetCtrlId(m_pChart, 1029);
    layout->addWidget(m_pChart);
    m_nRangeEnd = EndOfToday();
    // The template's values first, then the window's own.
    m_Settings.Load(m_Host.TemplateFile(), "StockChart-0");
    // A section whose name contains "-0" counts as the template itself, and the load above has
    // already read it.
    if (m_Frame.m_strSection.find("-0") == std::string::npos)
        m_Settings.Load(m_Host.SettingsFile(), m_Frame.m_strSection);
    m_bPercent = m_Settings.PctChange;
    m_pTabs = new QTabBar(this);
    SetCtrlId(m_pTabs, 1708);
    m_pTabs->setShape(QTabBar::RoundedSouth);
    m_pTabs->setExpanding(false);
    m_pTabs->setDocumentMode(true);
    layout->addWidget(m_pTabs);
    m_pTabs->setVisible(m_Settings.TabBar);
    if (m_Frame.m_strSection.find("-0") == std::string::npos)
        m_Tabs.FromList(GetPrivateProfileString(m_Frame.m_strSection.c_str(), "SymbolList", "", m_Host.SettingsFile().c_str()),
                        m_Settings.SortTabs);
    m_bFillingTabs = true;
    for (const auto& t : m_Tabs.Tabs())
        m_pTabs->addTab(QString::fromStdString(t));
    m_bFillingTabs = false;
    // Tabs changed by code are masked by m_bFillingTabs, and index -1 means that the bar has no
    // current tab; what is left is a tab the trader picked, which also goes out to the link group.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_bFillingTabs && index >= 0)
            SetSymbol(m_pTabs->tabText(index).toStdString(), true);
    });
    m_pTabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTabs, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowTabMenu(m_pTabs->mapToGlobal(at), m_pTabs->tabAt(at)); });
    InitChart();
    setAcceptDrops(true);
    connect(m_pChart, &IChartControl::PaintLastValue, this, &CChartView::DrawLastValueBox);
    ConnectStudyEvents();
    // A right click where no object lies opens the chart menu.
    connect(m_pChart, &IChartControl::ChartRightClick, this, [this] {
        if (m_pChart->SelectedObject().empty() && OnChartMenu)
            OnChartMenu(QCursor::pos());
    });
    // The cross hairs follow the mouse in and out of a chart that shows a symbol (off once the
    // leave is handled, as a posted message would be).
    connect(m_pChart, &IChartControl::MouseEntered, this, [this] {
        if (!m_strSymbol.empty())
            m_pChart->SetCrossHairs(true);
    });
    connect(m_pChart, &IChartControl::MouseLeft, this,
            [this] { QTimer::singleShot(0, this, [this] { m_pChart->SetCrossHairs(false); }); });
    // A double click on the chart puts every panel back to the scale of its shown values.
    connect(m_pChart, &IChartControl::ChartDoubleClick, this, [this] { m_pChart->ResetScale(); });
    // A picked range becomes the span that later loads show.
    connect(m_pChart, &IChartControl::RangePicked, this, [this] {
        // A pick made for the data dialog is used up by it: the flag is cleared for the next pick,
        // and the span for later loads stays unchanged.
        if (m_bDataDialogPending) {
            m_bDataDialogPending = false;
            OpenDataDialog(false);
        } else {
            m_nVisibleSpan = std::max(1, m_pChart->VisibleCount());
        }
    });
}

// The template keeps no symbol list, and its chart file is written only on saving as default; an
// ordinary window writes settings, symbol list and chart file every time.
void CChartView::SaveSettings(bool asDefault) {
    const bool tmpl = m_Frame.m_strSection.find("-0") != std::string::npos;
    const std::string file = tmpl ? m_Host.TemplateFile() : m_Host.SettingsFile();
    m_Settings.Save(file, m_Frame.m_strSection);
    if (!tmpl)
        WritePrivateProfileString(m_Frame.m_strSection.c_str(), "SymbolList", m_Tabs.ToList().c_str(), file.c_str());
    if (asDefault || !tmpl) {
        // The layout's name stands for "StockChart" only while a layout is saved.
        const std::string layout = !tmpl && m_Host.InLayoutChange() ? m_Host.CurrentLayout() : std::string();
        SaveChart(ChartFilePath(layout));
    }
}

void CChartView::AddSymbolTab(const std::string& symbol) {
    if (symbol.empty())
        return;
    // Add gives an index for a known symbol too, so the change in size tells whether the widget
    // needs a new tab. Inserting at that index keeps widget and list in the same order.
    const std::size_t before = m_Tabs.Tabs().size();
    const int index = m_Tabs.Add(symbol, m_Settings.SortTabs);
    // Inserting and selecting can both emit currentChanged; the flag keeps that from being taken
    // for the trader's click and passed to SetSymbol.
    m_bFillingTabs = true;
    if (m_Tabs.Tabs().size() != before)
        m_pTabs->insertTab(index, QString::fromStdString(symbol));
    m_pTabs->setCurrentIndex(index);
    m_bFillingTabs = false;
}

void CChartView::UpdateWatermark() {
    // The text has a fixed name and is deleted first, so a new symbol or interval replaces it, and
    // with the option off or no symbol the call just removes it.
    m_pChart->DeleteObject(kTextObject, "Watermark_1");
    if (m_Settings.Watermark && !m_strSymbol.empty())
        m_pChart->AddText(m_nPricePanel, m_strSymbol + " - " + IntervalCaption(), "Watermark_1",
                          m_Settings.SkinWatermarkColor, false, 0, 0);
}

void CChartView::DrawPrevCloseLine() {
    if (m_pQuote == nullptr)
        return;
    // The line may have been drawn at the price or, in percent mode, at 0, where the previous
    // close lies by definition. Both places are cleared, since the mode can have changed since
    // then.
    m_pChart->RemoveLevelLine(m_nPricePanel, m_pQuote->ClosePrice);
    m_pChart->RemoveLevelLine(m_nPricePanel, 0.0);
    if (m_Settings.PrevDayCloseLine && m_pQuote->ClosePrice > 0.0)
        m_pChart->AddLevelLine(m_nPricePanel, m_bPercent ? 0.0 : m_pQuote->ClosePrice);
}

void CChartView::DrawLastValueBox(int panel) {
    if (panel != m_nPricePanel || !m_Settings.ShowLastTickBox || m_pQuote == nullptr)
        return;
    const std::string series = m_nInterval > 0 ? m_strSymbol + ".close" : std::string();
    const std::string time = m_pQuote->LastUpdateTime;
    // The quote's price is converted here, but the live bar's close is passed on as it is: the bar
    // was built with the percent flag and already holds the shown unit.
    if (m_Settings.InRange(time) && m_pQuote->LastPrice > 0.0) {
        int direction = 0;
        if (m_Settings.LastTickUpdown)
            direction = m_pQuote->LastTick == 'D' ? -1 : (m_pQuote->LastTick == 'U' ? 1 : 0);
        m_pChart->ShowLastValue(series, Percent(m_pQuote->LastPrice, m_pQuote, m_bPercent), direction);
    } else if (m_LiveBar.Close > 0.0) {
        m_pChart->ShowLastValue(series, m_LiveBar.Close, 0);
    }
}

IChartControl& CChartView::Control() const { return *m_pChart; }

// Used from the constructor once the settings are loaded. The price panel has to be added before
// the series, as its index is where the series goes and what later calls refer to.
void CChartView::InitChart() {
    IChartControl& c = *m_pChart;
    const ChartViewSettings& st = m_Settings;
    c.ResetChart();
    // The colours, grids, axis side and font the settings dialog also changes later.
    ApplyDisplaySettings();
    c.SetInfoPanelColor(Rgb(24, 24, 24));
    c.SetXAxisLabels(true);
    c.SetYAxisLabels(true);
    c.SetInfoPanel(st.InfoPanel);
    c.SetRightMargin(10);
    c.SetBorderColor(Rgb(92, 92, 92));
    c.SetShowTime(true);
    // The setting is in percent and the control takes a fraction, so 5 becomes 0.05.
    c.SetDarvasPercent(st.DarvasPct / 100.0);
    c.SetAutoScale(false);
    m_nPricePanel = c.AddPanel();
    // While no symbol is set the series is simply named ".close"; RemovePriceSeries reads its
    // symbol part as empty and deletes it at the first real symbol.
    c.AddSeries(m_strSymbol + ".close", m_nChartStyle, m_nPricePanel);
}

// The fields follow struct tm, with years from 1900 and months from 0: 124 and 0 become 2024 and
// 1.
double CChartView::ToJulian(std::int64_t time) const {
    const std::tm f = LocalFields(time);
    return m_pChart->MakeDate(f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec);
}

void CChartView::SetSymbol(const std::string& symbol, bool link) {
    if (symbol == m_strSymbol)
        return;
    // The old subscription ends while m_strSymbol still names it.
    if (!m_strSymbol.empty())
        m_Host.SubscribeSymbolQuote(m_Frame, m_strSymbol, false);
    // The record belongs to the old symbol. Until OnQuoteReply sets the new one, the close line
    // and the last value box are not drawn.
    m_pQuote = nullptr;
    m_strPrevSymbol = m_strSymbol;
    m_strSymbol = symbol;
    m_nRangeEnd = EndOfToday();
    m_strContinuationId.clear();
    // Taken before ClearData, while the visible count still describes the chart on screen.
    m_nMinItems = GetMinItems(m_pChart->SeriesCount(), m_pChart->VisibleCount());
    m_pChart->ClearData();
    // Holds trades back in OnTradeQuote until a bars reply for the new symbol has come.
    m_bDataReceived = false;
    // Bars are not requested here: OnQuoteReply does that once the quote record is known, because
    // percent values need its close.
    m_Host.SubscribeSymbolQuote(m_Frame, m_strSymbol, true);
    if (link && m_Frame.GetLinkGroup() > 0)
        m_Host.BroadcastLinkedSymbol(m_Frame, m_strSymbol, m_Frame.GetLinkGroup());
    emit CaptionChanged();
}

void CChartView::OnQuoteReply(CQuoteRplyMsg& reply) {
    CQuoteItem* item = reply.GetFirstQuoteItem();
    // A late reply for a symbol the trader has already left is dropped here, as is one without an
    // item or entitlement.
    if (item == nullptr || item->Sym != m_strSymbol || !m_Host.Entitled(item->QuoteEntitlement0))
        return;
    const CQuoteInfo* quote = m_Host.QuoteRecord(m_strSymbol);
    if (quote == nullptr)
        return;
    // The record stays the host's and is not deleted here. It is set ahead of the request so that
    // the bars can be converted to percent when they arrive.
    m_pQuote = quote;
    RequestChartData('=', m_nMinItems);
    AddSymbolTab(m_strSymbol);
    emit CaptionChanged();
}

// Type '=' is a fresh load, '<' and '-' ask for older bars; OnChartReply reads the letter back
// from the reply to decide where bars go and what is shown. The wait cursor stays until a reply
// for the current symbol arrives.
void CChartView::RequestChartData(char type, int minItems) {
    if (m_strSymbol.empty())
        return;
    setCursor(Qt::WaitCursor);
    CChartRqstMsg rq;
    FillChartRequest(rq, m_strSymbol, m_nInterval, m_nRangeEnd, minItems, type, m_strContinuationId);
    m_Host.RequestChart(rq, m_Frame);
}

void CChartView::CreatePriceSeries() {
    IChartControl& c = *m_pChart;
    // All four series are made even for a line chart, which just hides three of them, so
    // AddPricePoints can write the same points in every style.
    for (const char* part : {".open", ".high", ".low", ".close"})
        c.AddSeries(m_strSymbol + part, m_nChartStyle, m_nPricePanel);
    if (m_bVolumePresent)
        c.AddSeries(m_strSymbol + ".volume", kVolume, c.PanelCount() - 1);
    const bool line = m_nChartStyle == kLine;
    for (const char* part : {".open", ".high", ".low"})
        c.SetSeriesVisible(m_strSymbol + part, !line);
    if (line) {
        c.SetSeriesWeight(m_strSymbol + ".close", 2);
        c.SetSeriesColor(m_strSymbol + ".close", Rgb(64, 255, 64));
    } else {
        c.SetSeriesColor(m_strSymbol + ".close", c.ForeColor());
    }
}

// The price series of other symbols go (with all, the current symbol's too); panels stay.
void CChartView::RemovePriceSeries(bool all) {
    IChartControl& c = *m_pChart;
    // Runs backwards because a deletion shifts the indexes of the series behind it.
    for (int i = c.SeriesCount() - 1; i >= 0; --i) {
        const std::string name = c.SeriesName(i);
        // The last dot is the divider, since a symbol may contain one: "AB.C.close" splits into
        // "AB.C" and ".close". Names with any other ending are left alone.
        const auto dot = name.rfind('.');
        if (dot == std::string::npos)
            continue;
        const std::string part = name.substr(dot);
        if (part != ".open" && part != ".high" && part != ".low" && part != ".close" && part != ".volume")
            continue;
        if (all || name.substr(0, dot) != m_strSymbol)
            c.DeleteSeries(name);
    }
}

void CChartView::RescalePanels() {
    for (int p = 0; p < m_pChart->PanelCount(); ++p)
        m_pChart->RescalePanel(p);
}

// Each series gets a point at the same date, which keeps them aligned record by record. The caller
// passes values already in the shown unit.
void CChartView::AddPricePoints(double date, double open, double high, double low, double close, double volume,
                                bool toFront, bool lookUp) {
    IChartControl& c = *m_pChart;
    c.AddPoint(m_strSymbol + ".open", date, open, toFront, lookUp);
    c.AddPoint(m_strSymbol + ".high", date, high, toFront, lookUp);
    c.AddPoint(m_strSymbol + ".low", date, low, toFront, lookUp);
    c.AddPoint(m_strSymbol + ".close", date, close, toFront, lookUp);
    if (m_bVolumePresent)
        c.AddPoint(m_strSymbol + ".volume", date, volume, toFront, lookUp);
}

// Returns whether the bar reached the chart; OnChartReply counts these to work out the visible
// range, so a filtered bar must give false.
bool CChartView::AddReplyBar(const CChartItem& item, const std::string& endText, bool toFront) {
    if (item.Time > endText)
        return false;
    if (m_Settings.TimeRange && !IsDaily(m_nInterval)) {
        // The last six characters are the time of day: "20240105093000" gives "093000". Daily bars
        // skip this test, as their time says nothing about trading hours.
        const std::string day = item.Time.size() > 6 ? item.Time.substr(item.Time.size() - 6) : item.Time;
        if (!m_Settings.InRange(day))
            return false;
    }
    // A bar the trader corrected in this run is shown as corrected.
    CChartItem bar(item);
    // The correction is applied to a copy and before Percent, so it works on prices and leaves the
    // caller's list unchanged.
    ApplyOverride(m_Host.Overrides(), m_strSymbol, m_nInterval, bar);
    const CTime t = ToDateTimeCTime(bar.Time);
    if (t.IsZero())
        return false;  // a date that does not read stops only this bar
    const double date = ToJulian(t.GetTime());
    if (date <= 0.0)
        return false;
    AddPricePoints(date, Percent(bar.Open, m_pQuote, m_bPercent), Percent(bar.High, m_pQuote, m_bPercent),
                   Percent(bar.Low, m_pQuote, m_bPercent), Percent(bar.Close, m_pQuote, m_bPercent), bar.Volume,
                   toFront, true);
    return true;
}

void CChartView::OnChartReply(CChartRplyMsg& reply) {
    IChartControl& c = *m_pChart;
    // A suffix from '@' on is ignored, so "ABC@X" matches "ABC"; without '@' the whole text is
    // compared. A reply for another symbol leaves the wait cursor as it is.
    if (reply.Sym.substr(0, reply.Sym.find('@')) != m_strSymbol)
        return;
    unsetCursor();
    // Set ahead of the return for an empty reply, so OnTradeQuote also accepts trades for a symbol
    // that has no bars.
    m_bDataReceived = true;
    if (reply.GetChartItemCount() == 0 || !m_Host.Entitled(reply.QuoteEntitlement0))
        return;
    // Read before any bar is added, because bars put in front shift the record numbers.
    const int oldFirst = c.FirstVisible(), oldLast = c.LastVisible();
    if (m_strSymbol != m_strPrevSymbol) {
        c.SetAutoScale(true);
        c.SetChartSymbol(m_strSymbol);
        // The new series are created before the others go, so the price panel is not left without
        // one in between. The rebuild branch below must delete first, as there the old and new
        // names are the same.
        CreatePriceSeries();
        RemovePriceSeries(false);
        m_strPrevSymbol = m_strSymbol;
        c.SetTitle(m_nPricePanel, m_strSymbol, "");
        RescalePanels();
    } else if (m_bRebuildSeries) {
        m_bRebuildSeries = false;
        RemovePriceSeries(true);
        CreatePriceSeries();
    }
    DrawPrevCloseLine();
    c.DeleteSeries("fake.main");
    c.DeleteSeries("fake.vol");
    c.SetShowTime(!IsDaily(m_nInterval));
    m_strContinuationId.clear();

    // Dates: 14, 12 or 4 characters; 4 take the date of the bar before. A text of another length is
    // skipped (and logged once a reply) rather than put on the chart at a wrong time.
    std::vector<CChartItem> items;
    items.reserve(static_cast<std::size_t>(reply.GetChartItemCount()));
    std::string day;
    m_nSkippedBars = 0;
    for (CChartItem* it = reply.GetFirstChartItem(); it; it = reply.GetNextChartItem()) {
        CChartItem item(*it);
        const std::size_t n = item.Time.size();
        if (n == 12 || n == 14) {
            day = item.Time.substr(0, 8);
        } else if (n == 4 && !day.empty()) {
            // With day "20240105" the text "0931" becomes "202401050931", and the padding below
            // makes it "20240105093100". A four-character time ahead of any full date has no day
            // to take and counts as skipped.
            item.Time = day + item.Time;
        } else {
            ++m_nSkippedBars;
            continue;
        }
        // Equal length is what lets NewestOf, OldestOf and AddReplyBar compare times as text.
        if (item.Time.size() < 14)
            item.Time.append(14 - item.Time.size(), '0');
        items.push_back(std::move(item));
    }
    if (m_nSkippedBars > 0)
        qWarning("chart reply for %s: %d bars with a date of a bad length skipped", m_strSymbol.c_str(), m_nSkippedBars);
    if (items.empty())
        return;

    const char type = reply.RqstType;
    int added = 0;
    if (type == '<' || type == '-') {
        std::int64_t first = 0;
        // Records count from 1. The limit is one minute before the oldest loaded bar, 09:29 for a
        // bar at 09:30, so bars the reply repeats are not added twice.
        if (!FromJulian(c.PointDate(c.SeriesName(m_nPricePanel), 1), first))
            return;
        const std::string endText = ToDateTimeString(CTime(first - 60));
        // Newest first, in front; the oldest one's Id asks for the page before it.
        for (const CChartItem& item : items)
            if (AddReplyBar(item, endText, true))
                ++added;
        m_strContinuationId = OldestOf(items).BarText;
    } else {
        const std::string endText = ToDateTimeString(CTime(m_nRangeEnd));
        m_strContinuationId = OldestOf(items).BarText;
        // These bars are appended, so a newest-first list is walked from its end to put the oldest
        // on the chart first.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (AddReplyBar(*it, endText, false))
                ++added;
    }
    if (m_nVisibleSpan < 1)
        m_nVisibleSpan = 25;
    int first = 1, last = added;
    // The page shown ends at the bar that used to be first. With oldFirst 1, 100 bars added and a
    // span of 25, the range is 77 to 101.
    if (type == '<') {
        last = oldFirst + added;
        first = std::max(1, oldFirst + added - m_nVisibleSpan + 1);
    } else if (type == '-') {
        // The old range moves along with its bars and grows by ten on either side: 1 to 25 with
        // 100 added becomes 91 to 135, cut off at the last record.
        last = std::min(oldLast + added + 10, c.RecordCount());
        first = std::max(1, oldFirst + added - 10);
    } else {
        // The newest bar of the list becomes the live bar.
        CChartItem newest = NewestOf(items);
        // The same correction as in AddReplyBar, so the live bar goes on from the values shown.
        ApplyOverride(m_Host.Overrides(), m_strSymbol, m_nInterval, newest);
        m_LiveBar.Reset();
        m_LiveBar.FromChartItem(newest, BarLength(m_nInterval), IsDaily(m_nInterval), m_bPercent, m_pQuote);
        // Trades update the last point under this date, so it has to be the start of the live bar
        // in the control's own dates.
        m_dLiveStart = ToJulian(m_LiveBar.Start);
        m_dLiveEnd = ToJulian(m_LiveBar.End);
        last = added;
        first = std::max(1, added - m_nVisibleSpan + 1);
    }
    c.HoldRange(true);
    // Going through 1 keeps an old start of, say, 200 from lying past a new end of 100 while the
    // two are changed one after the other.
    c.SetFirstVisible(1);
    c.SetLastVisible(last);
    c.HoldRange(false);
    c.SetFirstVisible(first);
    // Here the widened range becomes the span for later loads; the other types keep the trader's
    // zoom.
    if (type == '-')
        m_nVisibleSpan = c.VisibleCount();
    if (type == '<' || type == '-') {
        PlacePendingTradeMarks();
    } else {
        // A fresh load replays the executions (the marks of the last load go first).
        c.ClearMarks();
        ShowExecutions();
    }
    c.Refresh();
    c.Repaint();
    emit CaptionChanged();
}

void CChartView::OnTradeQuote(const CQuoteMsg& quote) {
    // The composite quote only; a quote that names no exchange is the composite (as the dispatcher reads it).
    if (!m_bDataReceived || quote.Sym != m_strSymbol || !(quote.Exch.empty() || quote.Exch == "*") ||
        !m_Host.Entitled(quote.QuoteEntitlement0))
        return;
    const bool trade = (quote.PriceFlags & CQuoteMsg::kLast) != 0 || ((quote.PriceFlags & 0x40) != 0 && m_Host.AltSizeSwitch());
    if (!trade)
        return;
    if (m_Settings.TimeRange && !m_Settings.InRange(quote.UpdateTime))
        return;
    IChartControl& c = *m_pChart;
    // Both counts are taken before the tick, which may add a record.
    const int lastVisible = c.LastVisible();
    const int records = c.RecordCount();
    const bool started = ApplyTradeTick(quote);
    // A view that did not reach the newest bar gets its old end back, so a trader who scrolled
    // back stays there. If it did, a newly started bar moves the start up by one when scrolling is
    // on.
    if (lastVisible != records)
        c.SetLastVisible(lastVisible);
    else if (started && m_Settings.ScrollNewBar)
        c.SetFirstVisible(c.FirstVisible() + 1);
    c.Refresh();
}

// Returns true when the trade opened a new bar, which OnTradeQuote needs for scrolling; an update
// in place and an unreadable time both give false.
bool CChartView::ApplyTradeTick(const CQuoteMsg& quote) {
    // Seconds are dropped: "093045" is placed at today's 09:30:00.
    std::string hhmm = quote.UpdateTime.size() > 4 ? quote.UpdateTime.substr(0, 4) : quote.UpdateTime;
    const CTime tick = ToDateTimeCTime(DateNow() + hhmm + "00");
    if (tick.IsZero())
        return false;
    const bool altSize = m_Host.AltSizeSwitch();
    if (m_LiveBar.Contains(tick.GetTime())) {
        m_LiveBar.ApplyTick(quote, false, m_bPercent, m_pQuote, altSize);
        IChartControl& c = *m_pChart;
        c.UpdateLastPoint(m_strSymbol + ".open", m_dLiveStart, m_LiveBar.Open);
        c.UpdateLastPoint(m_strSymbol + ".high", m_dLiveStart, m_LiveBar.High);
        c.UpdateLastPoint(m_strSymbol + ".low", m_dLiveStart, m_LiveBar.Low);
        c.UpdateLastPoint(m_strSymbol + ".close", m_dLiveStart, m_LiveBar.Close);
        if (m_bVolumePresent)
            c.UpdateLastPoint(m_strSymbol + ".volume", m_dLiveStart, m_LiveBar.Volume);
        return false;
    }
    // A trade outside the live bar's window starts the next bar. The window is set from the
    // trade's minute and the bar length, and the Julian dates are derived from it afterwards.
    m_LiveBar.Reset();
    m_LiveBar.ApplyTick(quote, true, m_bPercent, m_pQuote, altSize);
    m_LiveBar.SetTimeWindow(tick.GetTime(), BarLength(m_nInterval), IsDaily(m_nInterval));
    m_dLiveStart = ToJulian(m_LiveBar.Start);
    m_dLiveEnd = ToJulian(m_LiveBar.End);
    // The values come from the live bar in the shown unit, so Percent is not applied again; a
    // negative volume is shown as 0.
    AddPricePoints(m_dLiveStart, m_LiveBar.Open, m_LiveBar.High, m_LiveBar.Low, m_LiveBar.Close,
                   std::max(0, m_LiveBar.Volume), false, false);
    PlacePendingTradeMarks();
    return true;
}

void CChartView::ReloadChart() {
    // Computed ahead of ClearData, from the counts of the chart still on screen.
    m_nMinItems = GetMinItems(m_pChart->SeriesCount(), m_pChart->VisibleCount());
    m_nRangeEnd = EndOfToday();
    m_strContinuationId.clear();
    m_pChart->ClearData();
    RequestChartData('=', m_nMinItems);
    emit CaptionChanged();
}

void CChartView::PageBack(char type) {
    IChartControl& c = *m_pChart;
    if (c.RecordCount() == 0)
        return;
    std::int64_t first = 0;
    if (!FromJulian(c.PointDate(c.SeriesName(m_nPricePanel), 1), first))
        return;
    // One minute before the oldest loaded bar, so that bar is not asked for again;
    // m_strContinuationId still carries the oldest bar's text from the last reply. An empty chart
    // has no such bar and returns above.
    m_nRangeEnd = first - 60;
    m_nMinItems = GetMinItems(c.SeriesCount(), c.VisibleCount());
    RequestChartData(type, m_nMinItems);
}

void CChartView::ScrollPageBack() {
    IChartControl& c = *m_pChart;
    const int span = std::max(1, c.VisibleCount());
    // A full page of loaded bars must lie to the left for a local scroll: with a span of 25, a
    // first bar of 30 scrolls back to 5, while a first bar of 20 requests older bars.
    if (c.FirstVisible() > span) {
        c.ScrollBack(span);
        c.Refresh();
    } else {
        PageBack('<');
    }
}

void CChartView::ScrollPageForward() {
    IChartControl& c = *m_pChart;
    c.ScrollForward(std::max(1, c.VisibleCount()));
    c.Refresh();
}

std::string CChartView::ChartFilePath(const std::string& layout) const {
    std::string name = m_Frame.m_strSection;
    // Ten is the length of "StockChart", so section "StockChart-3" under layout "Main" gives
    // "Main-3". A section without that word keeps its name.
    if (!layout.empty())
        if (const auto at = name.find("StockChart"); at != std::string::npos)
            name.replace(at, 10, layout);
    // A layout name comes from the trader: it never takes the file out of the working folder.
    std::string path;
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    // With no working folder or a refused name the path is empty, which SaveChart answers with
    // false.
    if (error || !JoinUserName(folder, name + ".scx", path))
        return {};
    return path;
}

bool CChartView::SaveChart(const std::string& path) {
    if (path.empty())
        return false;
    IChartControl& c = *m_pChart;
    // Both places where DrawPrevCloseLine may have put its line are cleared, so it is not stored
    // with the chart.
    if (m_pQuote != nullptr) {
        c.RemoveLevelLine(m_nPricePanel, m_pQuote->ClosePrice);
        c.RemoveLevelLine(m_nPricePanel, 0.0);
    }
    // The control carries the interval just for the save; AfterChartLoaded reads it back from
    // there, and both put the index back to 1.
    c.SetIntervalIndex(IntervalToIndex(m_nInterval));
    const bool saved = c.SaveFile(path) > 0;
    c.SetIntervalIndex(1);
    return saved;
}

// A chart from a file brings its own symbol, style, interval and span, while a restart keeps the
// window's. Either way the points are dropped, and the subscription leads to fresh bars through
// OnQuoteReply.
void CChartView::AfterChartLoaded(bool fromFile, bool subscribe) {
    IChartControl& c = *m_pChart;
    // An empty previous symbol makes the next bars reply create the price series again, which is
    // needed because they are deleted below.
    if (fromFile)
        m_strPrevSymbol.clear();
    // The symbol the chart holds (a restart before the first reply keeps the one asked for).
    if (fromFile || !c.ChartSymbol().empty())
        m_strSymbol = c.ChartSymbol();
    m_nRangeEnd = EndOfToday();
    m_strContinuationId.clear();
    m_nMinItems = GetMinItems(c.SeriesCount(), c.VisibleCount());
    if (fromFile) {
        // Style and volume are read from the loaded series, so this must come before
        // RemovePriceSeries. A style outside the range from kCandles to kLine leaves the current
        // one in place.
        const int style = c.SeriesType(m_strSymbol + ".close");
        if (style >= kCandles && style <= kLine)
            m_nChartStyle = style;
        m_nInterval = IndexToInterval(c.IntervalIndex());
        c.SetIntervalIndex(1);
        m_nVisibleSpan = std::max(1, c.VisibleCount());
        m_bVolumePresent = c.SeriesPanel(m_strSymbol + ".volume") >= 0;
        RemovePriceSeries(true);
    }
    c.ClearData();
    m_bDataReceived = false;
    if (subscribe && !m_strSymbol.empty())
        m_Host.SubscribeSymbolQuote(m_Frame, m_strSymbol, true);
    emit CaptionChanged();
}

// Three intervals have a text of their own and 60 is written as 1 with a separate unit text; the
// rest show their number, so 15 gives "15" followed by text 4932.
std::string CChartView::IntervalCaption() const {
    switch (m_nInterval) {
    case 500: return m_Host.Text(4933);
    case 501: return m_Host.Text(4934);
    case 502: return m_Host.Text(4935);
    case 60: return "1" + m_Host.Text(4931);
    default: return std::to_string(m_nInterval) + m_Host.Text(4932);
    }
}

// Qt delivers a drop only to a widget that accepted the drag on entry, so drags without text end
// here.
void CChartView::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CChartView::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasText())
        return;
    e->acceptProposedAction();
    CDragAndDropInfo info;
    info.DecodeFixString(e->mimeData()->text().toStdString());
    // The first entry of the second list wins if it is not empty; otherwise the first entry of the
    // first list is taken.
    std::string symbol = !info.m_lstSecond.empty() && !info.m_lstSecond.front().empty() ? info.m_lstSecond.front()
                         : !info.m_lstFirst.empty() ? info.m_lstFirst.front()
                                                    : std::string();
    // Text that gives no symbol, or one longer than 50 characters, changes nothing, although the
    // drop has been accepted by then.
    if (symbol.empty() || symbol.size() > 50)
        return;
    SetSymbol(symbol, true);
    // The automation clients hear of the drop with the window's link group.
    m_Host.QueueLinkEvent(m_Frame.GetLinkGroup(), info.m_lstFirst.empty() ? std::string() : info.m_lstFirst.front(),
                          info.m_lstSecond.empty() ? std::string() : info.m_lstSecond.front());
}

}  // namespace tvl::chart
