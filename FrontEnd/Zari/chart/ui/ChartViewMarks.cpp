// The chart view's execution marks: every execution of the symbol from the cache at its bar, a
// mark per execution, and those whose bar is still to come kept until it is on the chart.
#include "FrontEnd/Zari/chart/ui/ChartView.h"

#include "FrontEnd/Zari/chart/ui/ChartAlertDlgs.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"
#include "FrontEnd/Zari/chart/core/TradeMarks.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "msg/trades/TradeUpdateItem.h"

namespace tvl::chart {

CChartView::~CChartView() {
    // The fired-alert windows close with their chart, before the view's members go.
    CloseAlertWindows();
}

void CChartView::ShowExecutions() {
    if (!m_Settings.ShowExes || IsDaily(m_nInterval) || m_pQuote == nullptr || !m_Host.ExecutionsReady())
        return;
    const char cls = m_pQuote->Instrument;
    if (cls != 'E' && cls != 'F' && cls != 'O' && cls != 'X')
        return;
    for (const CTradeUpdateItem* trade : m_Host.Executions(cls))
        if (trade != nullptr)
            AddTradeMark(*trade);
}

void CChartView::AddTradeMark(const CTradeUpdateItem& trade) {
    if (m_pQuote == nullptr || trade.Sym != m_pQuote->Sym || trade.Instrument != m_pQuote->Instrument || trade.Qty < 1)
        return;
    ++m_nMarkCounter;
    std::int64_t start = 0;
    if (!TradeBarStart(trade.TradeTime, m_nInterval, start))
        return;
    const int record = m_pChart->RecordOfDate(ToJulian(start));
    if (record <= 0) {
        // Its bar comes with a later page or tick.
        m_PendingMarks[trade.RecordId] = std::make_unique<CTradeUpdateItem>(trade);
        return;
    }
    const double value = TradeMarkValue(trade.ExecPrice, m_bPercent, m_pQuote->ClosePrice);
    m_pChart->AddMark(m_nPricePanel, value, record, TradeMarkKind(trade.Side), "Trade_" + std::to_string(m_nMarkCounter),
                      TradeMarkText(trade.Qty, value));
    m_PendingMarks.erase(trade.RecordId);
}

void CChartView::PlacePendingTradeMarks() {
    std::vector<int> ids;
    for (const auto& [id, trade] : m_PendingMarks)
        ids.push_back(id);
    for (int id : ids) {
        const auto it = m_PendingMarks.find(id);
        if (it == m_PendingMarks.end())
            continue;
        const CTradeUpdateItem copy(*it->second);
        AddTradeMark(copy);
    }
}

}  // namespace tvl::chart
