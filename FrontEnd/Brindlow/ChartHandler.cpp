// The chart handler: the today check, the chart object's set-up and snapshot, and the bars of its
// history turned into one chart reply (long time form on the first, each new day's first and the last).
#include "FrontEnd/Brindlow/ChartHandler.h"

#include <vector>

#include "msg/marketdata/chart/ChartMsgs.h"
#include "platform/core/Format.h"
#include "utility/convert/DateTimeText.h"

namespace brindlow {

using infolink::CInfoValue;
using infolink::IChart;

namespace {
enum SeriesField : int {
    kVolume = 1000071, kDateTime = 1000072, kOpen = 1000073, kClose = 1000074, kHigh = 1000075, kLow = 1000076,
};
}  // namespace

CChartHandler::CChartHandler(CBridgeContext& ctx) : ctx_(ctx) {
    pending_.reserve(331);
    charts_.reserve(5003);
    cookies_.reserve(5003);
}

CChartHandler::~CChartHandler() {
    pending_.clear();
    CloseAllCharts();
}

int CChartHandler::MinutesOf(int granularity, int interval) {
    switch (granularity) {
    case 2: return interval / 60;
    case 3: return interval;
    case 4: return interval * 60;
    case 5: return 1440;
    case 6: return 10080;
    case 7: return 43200;
    default: return 0;
    }
}

int CChartHandler::NextFreeId() {
    // After the counter wraps an id may still wait for its history: it is skipped.
    for (int tries = 0; tries < 1000000; ++tries) {
        const int id = ctx_.NextChartId();
        if (!pending_.count(id) && !charts_.count(id)) return id;
    }
    return 0;
}

void CChartHandler::Snapshot(const std::string& s, const CChartRqstMsg& rq, const std::string& zari) {
    // Zari's chart window sends no start time: such a request asks for today's bars.
    if (!rq.StartTime.empty() && rq.StartTime.substr(0, 8) != DateNow()) {
        ctx_.Log("ERROR: Bar request not for today");
        return;
    }
    ctx_.baseSymbols[s] = zari;
    auto reply = std::make_unique<CChartRplyMsg>();
    reply->Compressed = false;
    reply->Instrument = rq.Instrument;
    reply->Sym = rq.Sym;
    reply->Exch = rq.Exch;
    reply->RqstFields = rq.RqstFields;
    reply->Duration = rq.Duration;
    reply->StartTime = rq.StartTime;
    reply->EndTime = rq.EndTime;
    reply->Granularity = rq.Granularity;
    reply->Interval = rq.Interval;
    reply->MinItems = rq.MinItems;
    reply->RqstType = rq.RqstType;
    reply->RecordId = rq.RecordId;
    reply->GetDestFromSource(&rq);
    const int id = NextFreeId();
    if (id == 0) {
        ctx_.Log("ERROR: Chart.Snapshot no free request id");
        return;
    }
    pending_[id] = std::move(reply);
    Guarded(ctx_, [&] {
        current_.reset();
        current_ = ctx_.Factory()->CreateChart();
        if (!current_) throw infolink::CInfoLinkError("IFactory", "CreateChart");
        current_->SetSymbol(s);
        current_->SetTag(CInfoValue::Integer(id));
        current_->SetBarCount(rq.MinItems);
        current_->SetInterval(MinutesOf(rq.Granularity, rq.Interval));
        const infolink::Cookie cookie = current_->Advise(this);
        charts_[id] = current_;
        cookies_[id] = cookie;
        ctx_.Log(Format("Chart.Snapshot (%s,%d,%d)", s.c_str(), current_->Interval(), id));
        if (!current_->Snapshot()) ctx_.Log(Format("ERROR: Chart.Snapshot failed (%s)", s.c_str()));
    });
    // A request whose chart could not be made waits for nothing.
    if (!charts_.count(id)) pending_.erase(id);
    current_.reset();
}

void CChartHandler::OnError(long, const std::string& text, IChart*) { ctx_.Log("Chart.OnError: " + text); }

void CChartHandler::OnChartHistory(long, IChart* chart) {
    if (!chart) return;
    Guarded(ctx_, [&] {
        const std::string s = chart->Symbol().substr(0, 255);
        if (s.empty()) {
            ctx_.Log("ERROR: Chart.OnChartHistory missing symbol");
            return;
        }
        ctx_.Log(Format("Chart.OnChartHistory (%s,%d)", s.c_str(), chart->Tag().AsInt()));
        ctx_.SetCurrent(s);
        BuildChartReply(*chart);
    });
}

void CChartHandler::BuildChartReply(IChart& chart) {
    const int id = chart.Tag().AsInt();
    auto it = pending_.find(id);
    if (it == pending_.end()) {
        ctx_.Log(Format("ERROR: Unable to find chart rply [%d]", id));
        return;
    }
    std::unique_ptr<CChartRplyMsg> reply = std::move(it->second);
    pending_.erase(it);
    const std::vector<CInfoValue> times = chart.GetSeries(kDateTime);
    const std::vector<CInfoValue> highs = chart.GetSeries(kHigh);
    const std::vector<CInfoValue> lows = chart.GetSeries(kLow);
    const std::vector<CInfoValue> opens = chart.GetSeries(kOpen);
    const std::vector<CInfoValue> closes = chart.GetSeries(kClose);
    const std::vector<CInfoValue> volumes = chart.GetSeries(kVolume);
    auto at = [](const std::vector<CInfoValue>& v, std::size_t i) { return i < v.size() ? v[i] : CInfoValue(); };
    const std::size_t count = times.size();
    std::string previousDay;
    for (std::size_t i = 0; i < count; ++i) {
        auto item = std::make_unique<CChartItem>();
        if (!times[i].empty()) {
            const CInfoValue date = times[i].ToDate();
            const std::string day = date.FormatDate("%Y%m%d");
            const bool changed = day != previousDay;
            if (changed) previousDay = day;
            const bool longForm = i == 0 || i + 1 == count || changed;
            item->Time = date.FormatDate(longForm ? "%Y%m%d%H%M" : "%H%M");
        }
        if (CInfoValue v = at(highs, i); !v.empty()) item->High = v.AsDouble();
        if (CInfoValue v = at(lows, i); !v.empty()) item->Low = v.AsDouble();
        if (CInfoValue v = at(opens, i); !v.empty()) item->Open = v.AsDouble();
        if (CInfoValue v = at(closes, i); !v.empty()) item->Close = v.AsDouble();
        if (CInfoValue v = at(volumes, i); !v.empty()) item->Volume = v.AsInt();
        reply->AddChartItem(item.release());
    }
    ctx_.SendText(*reply, false);
    // The reply is sent: the chart object has served its purpose and goes.
    Release(id);
}

void CChartHandler::Release(int id) {
    auto c = charts_.find(id);
    if (c == charts_.end()) return;
    std::shared_ptr<IChart> chart = std::move(c->second);
    charts_.erase(c);
    auto k = cookies_.find(id);
    const infolink::Cookie cookie = k == cookies_.end() ? 0 : k->second;
    if (k != cookies_.end()) cookies_.erase(k);
    chart->Unadvise(cookie);
    chart->Close();
}

void CChartHandler::CloseAllCharts() {
    std::vector<int> ids;
    for (auto& [id, c] : charts_) ids.push_back(id);
    for (int id : ids) Guarded(ctx_, [&] { Release(id); });
    charts_.clear();
    cookies_.clear();
    current_.reset();
}

}  // namespace brindlow
