// What the order history window asks of the server and takes from it, free of Qt: the pushed types
// it registers by instrument, its log request, and the log line built from each pushed message.
#pragma once
#include "msg/log/LogMsgs.h"

#include <optional>
#include <string>
#include <vector>

class COrderUpdateMsg;
class CTradeUpdateMsg;
class CBasketUpdateMsg;
class CBaseMsg;

namespace tvl::orderhistory {

// The order or basket a window shows; an id counts only when above 0.
struct HistoryTarget {
    int orderRecordId = 0;
    int basketRecordId = 0;
    char instrument = 0;
    bool Any() const { return orderRecordId > 0 || basketRecordId > 0; }
};

// Per account: the log, and the order and trade updates of the instrument ('B' baskets only).
std::vector<int> AccountTypes(char instrument);
// Per station ("<trader>-S"): the basket updates.
constexpr int kBasketUpdateType = 153;

// The day's log request of the order or basket; origin asks for the origin fields.
CLogListRqstMsg BuildLogRequest(const HistoryTarget& t, const std::string& trader, const std::string& today,
                                bool origin);

// The line of an order update, trade update, log message or basket update, whoever it belongs
// to; nothing for other types. basketOnly tells that only its basket id ties it to a window.
std::optional<CLogItem> ItemOf(CBaseMsg& msg, bool* basketOnly = nullptr);

// The line of a pushed message of one of the registered types, when it has a log text and belongs
// to the window's order or basket; nothing otherwise (other types too).
std::optional<CLogItem> LineOf(const HistoryTarget& t, CBaseMsg& msg);

} // namespace tvl::orderhistory
