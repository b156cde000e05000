// CChartHandler: answers Zari's bar requests for today: one chart object per request, asked for one
// snapshot of bars, whose history becomes one chart reply to the requester.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "FrontEnd/Brindlow/BridgeContext.h"


#include "msg/marketdata/chart/ChartMsgs.h"

namespace brindlow {

class CChartHandler : public infolink::IChartEvents {
public:
    explicit CChartHandler(CBridgeContext& ctx);
    ~CChartHandler() override;

    void Snapshot(const std::string& serviceSymbol, const CChartRqstMsg& request, const std::string& zariSymbol);

    void OnError(long code, const std::string& text, infolink::IChart* source) override;
    void OnChartHistory(long unused, infolink::IChart* chart) override;
    void OnChartUpdate(bool, infolink::IChart*) override {}

    void CloseAllCharts();

    // Bar length in minutes for the chart object from a request's Granularity and Interval.
    static int MinutesOf(int granularity, int interval);

    std::size_t PendingCount() const { return pending_.size(); }
    std::size_t ChartCount() const { return charts_.size(); }

private:
    void BuildChartReply(infolink::IChart& chart);
    // The next request id not in use by a waiting reply.
    int NextFreeId();
    void Release(int id);

    CBridgeContext& ctx_;
    std::shared_ptr<infolink::IChart> current_;
    std::unordered_map<int, std::unique_ptr<CChartRplyMsg>> pending_;
    std::unordered_map<int, std::shared_ptr<infolink::IChart>> charts_;
    std::unordered_map<int, infolink::Cookie> cookies_;
};

}  // namespace brindlow
