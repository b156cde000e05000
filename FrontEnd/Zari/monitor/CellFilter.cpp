// Filter conditions from a right-clicked cell.
#include "FrontEnd/Zari/monitor/CellFilter.h"

#include <cstdlib>

#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"

namespace tvl::monitor {

// The text is compared with the seven short side texts from the resources. Anything that matches
// none of them, including a side already spelled out, comes back as text 3535.
std::string ExpandOrderSideText(const std::string& text, const CSingleMonitorModel& model) {
    static const int kPairs[][2] = {{3752, 2709}, {3753, 2710}, {3754, 2711}, {3798, 2906},
                                    {3799, 2907}, {3800, 2908}, {3801, 3232}};
    for (const auto& p : kPairs)
        if (text == model.Texts().ResString(p[0]))
            return model.Texts().ResString(p[1]);
    return model.Texts().ResString(3535);
}

// The side is expanded before the item is cleared and filled, so the pattern and the value carry
// the full wording. A column 5 text is looked up here, while a column 52 text goes through the
// model.
bool FillFilterFromCell(CFilterItem& item, int kind, int columnId, const std::string& cellText,
                        const CTmOrderRow* order, const CTmTradeRow* trade, bool abbrevSide,
                        const CSingleMonitorModel& model) {
    if (cellText.empty())
        return false;
    std::string text = cellText;
    if (abbrevSide && columnId == 5)
        text = ExpandOrderSideText(text, model);
    else if (abbrevSide && columnId == 52)
        text = model.ExpandTradeSideText(text);
    item.Clear();
    item.m_nKind = kind;
    item.m_strPattern = text;
    // The record time the column shows gives the condition's date and time.
    std::string stamp;
    // An order with a record wins over a trade. An order row without one falls through to the
    // trade.
    if (order != nullptr && order->Item != nullptr)
        stamp = columnId == 20 ? order->Item->UpdateTime : order->Item->OrderTime;
    else if (trade != nullptr && trade->Item != nullptr)
        stamp = (columnId == 50 || columnId == 74) ? trade->Item->TradeTime
                : columnId == 71                   ? trade->Item->UpdateTime
                                                   : trade->Item->OrderTime;
    // "20240315093005" gives date "20240315" and time "093005". A six-character stamp gives a time
    // alone, and other lengths leave both as Clear left them.
    if (stamp.size() >= 14) {
        item.m_strDate = stamp.substr(0, 8);
        item.m_strTime = stamp.substr(8, 6);
    } else if (stamp.size() == 6) {
        item.m_strTime = stamp;
    }
    switch (kind) {
    case 1:
        item.m_dNumber = std::strtod(text.c_str(), nullptr);
        item.AddValue(text);
        break;
    case 3: item.AddValue(text); break;
    // The flag is 1 when the cell shows text 6603 exactly, and 0 for any other text.
    case 6: item.m_nFlagValue = text == model.Texts().ResString(6603) ? 1 : 0; break;
    // Kind 8 is stored as kind 2, overriding the assignment above.
    case 8: item.m_nKind = 2; break;
    default: break;
    }
    return true;
}

} // namespace tvl::monitor
