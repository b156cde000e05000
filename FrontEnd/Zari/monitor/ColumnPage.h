// The column page's items of one layout: the layout's offered columns ticked in their order, then
// the catalogue's other offered columns unticked; and the layout rebuilt from the ticked items.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"

namespace tvl::monitor {

struct ColumnPageItem {
    std::string header;
    int id = -1;
    int width = 70;
    bool ticked = false;
};

// orderColumns: the order catalogue (else the trade catalogue).
std::vector<ColumnPageItem> ColumnPageItems(const ColumnLayout& layout, bool orderColumns, const MonitorGates& gates,
                                            const IMonitorTexts& texts);
// Entry 0 unset, the ticked items from entry 1, the rest unset.
void LayoutFromItems(const std::vector<ColumnPageItem>& items, ColumnLayout& layout);
// The restore-defaults layouts: 0 all orders, 1 open orders, 2 trades, 3 prior trades.
void DefaultPageLayout(int which, ColumnLayout& layout);

} // namespace tvl::monitor
