// What the activity log and the notification log take from the server, free of Qt: their pushed
// types, the activity log's page request, and which pushed message becomes which line in each.
#pragma once
#include "msg/log/LogMsgs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CBaseMsg;

namespace tvl::orderhistory {

constexpr int kActLogKind = 107;
constexpr int kNotifLogKind = 143;
constexpr int kLogPageSize = 250;
// Newest first starts below the highest record id; oldest first above 0.
constexpr int kNewestRecordId = 2147483647;
// A log of 100,000 records is loaded at most; a server that keeps sending full pages stops there.
constexpr int kLogPageCap = 400;

inline int FirstLogPageId(int sortKey) { return sortKey == 1 ? kNewestRecordId : 0; }

// Per account: logs, order and trade updates of every instrument, basket order updates; the
// notification log also the order messages (rejects) and basket orders.
std::vector<int> ActLogTypes(bool notification);

// One page of the trader's log of today: 250 records older than ('<', sort key 1) or newer than
// ('>') the record id.
CLogListRqstMsg BuildLogPageRequest(const std::string& trader, const std::string& today, int sortKey, int logRecordId,
                                    bool origin);

// What the rules need of the running program.
struct ActLogContext {
    bool notification = false;
    // Bit 0 of the station's Features5: desk orders are notified.
    bool deskNotifications = false;
    std::function<std::string(const std::string& dest, char instrument)> realDest;
    // The reject reason text of an order message whose own Text is empty.
    std::function<std::string(const CBaseMsg&)> rejectReason;
    std::string serverDateTime; // the server's now, YYYYMMDDHHMMSS
    std::string basketFormat;   // "%s" text of a basket order line
};

// The line a pushed message becomes in the window, or nothing (empty text, no rule, other type).
std::optional<CLogItem> ActLineOf(const ActLogContext& c, CBaseMsg& msg);

} // namespace tvl::orderhistory
