// The rules of the monitor's small order dialogs, kept apart from their widgets: the quick change
// steps, the quick fill and change-selected checks, the trade change checks and the contra list,
// the prior-date check and the two attribute legends.
#pragma once
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/monitor/MonitorPrompts.h"

class COrderUpdateItem;

namespace tvl::monitor {

class IMonitorTexts;

// A refusal: the text and the control that gets the focus; textId 0 passes.
struct DialogCheck {
    int textId = 0;
    int control = 0;
    bool ok() const { return textId == 0; }
};

// Quick change: the quantity stays at 0 or more; the price stays at 0 or more unless the order is
// a complex option order.
int QuickChangeQty(int qty, int step, bool up);
double QuickChangePrice(double price, double step, bool up, bool complexOption);

// Quick fill at its server time: quantity, price, and the fill stamp against now and the order time.
// fillStamp is "YYYYMMDDHHMMSS" (today's date and the picker's time), nowStamp the server's.
DialogCheck ValidateQuickFill(const QuickFillAnswer& a, int leavesQty, const std::string& fillStamp,
                              const std::string& nowStamp, const std::string& orderTime);

// Change-selected: a base must be chosen, and base 0 needs an amount.
DialogCheck ValidateChangeSelected(int base, double amount);

// Trade change: the boxes ticked and their values (clearChoice and flagChoice -1 when unchosen).
DialogCheck ValidateTradeChange(const TradeChangeAnswer& a);

// The contra file, key and sent code come from trade maintenance's one reader.
using tvl::maintenance::ContraToSend;
using tvl::maintenance::ParseContraKey;
using tvl::maintenance::ParseContraLines;

// Prior date: a "YYYYMMDD" date must lie before today.
bool PriorDateAccepted(const std::string& date, const std::string& today);

// The stagecoach prompt's line.
std::string StagecoachLine(const COrderUpdateItem& order, const IMonitorTexts& texts);

// The attribute legends: letter and meaning, in table order.
std::vector<std::pair<std::string, std::string>> AttributeLegend(bool trades, const IMonitorTexts& texts);

} // namespace tvl::monitor
