// CTVLOrderMaint: the order maintenance object: the day's orders and trades of the cache as lists
// of records under a filter, one order by client order id, single cancels and bulk cancels.
#pragma once
#include "FrontEnd/Zari/automation/maint/MaintHost.h"
#include "platform/automation/Records.h"

#include <optional>
#include <string>
#include <vector>

class COrderUpdateItem;
class CTradeUpdateItem;

namespace tvl::automation {

class IAxOrderHost;

// A cancel kept in its order's cancel record until the order is confirmed; it is sent then.
inline constexpr int kCancelHeld = 1;
// A cancel neither sent nor kept: the order is too fresh and has no cancel record to wait in.
inline constexpr int kCancelNotSent = -50;

// The lists' and bulk cancel's filter: a text left out (null) selects everything, an empty one only
// the items whose text is empty.
struct ListFilter {
    std::optional<std::string> Instrument;
    std::optional<std::string> Symbol;
    std::optional<std::string> Account;
    bool Flag = false;
};

// Records of cached items, as the lists give them: no action, log text or database number, the
// order's instrument left empty, "C" for a flagged buy, counter-party fields by the permission.
structTVLOrderUpdate OrderRecordOfItem(const COrderUpdateItem& item, const IAxMaintHost& host);
structTVLTradeUpdate TradeRecordOfItem(const CTradeUpdateItem& item, const IAxMaintHost& host);

class CTVLOrderMaint {
public:
    // orders: the order objects' host, whose gate stamps and sends the cancels; null when the
    // program has none (cancels then report offline).
    CTVLOrderMaint(IAxMaintHost& host, IAxOrderHost* orders) : host_(host), orders_(orders) {}

    // The single cancels after the orders' throttle: -15, -16, -1, -37, held (1), not sent (-50)
    // or 0 sent. A null instrument text is 'E'.
    int CancelAutomationOrder(const std::string& account, int recordId, const std::string& oldClOrdId,
                              const std::string& clOrdId, char instrument);
    // The steps before the throttle: the refusals that need no wait (-15, -16). Empty: go on.
    std::optional<int> CancelGate() const;

    // Lists (slots 27 and 26): S_FALSE (1) for an unknown instrument, else S_OK with the records.
    int GetOrderStructs(bool openOnly, char instrument, const std::optional<std::string>& symbol,
                        const std::optional<std::string>& account, std::vector<structTVLOrderUpdate>& out);
    int GetTradeStructs(char instrument, const std::optional<std::string>& symbol,
                        const std::optional<std::string>& account, std::vector<structTVLTradeUpdate>& out);
    // The record of the order with that client order id; the record is left as it was when none.
    int GetOrderInfo(const std::string& clOrdId, structTVLOrderUpdate& record);
    // The bulk cancel through the cache's own cancels (and so the central order gate): -15 when the
    // trader may not use automation, else 0.
    int CancelOrdersByFilter(const ListFilter& filter);

private:
    IAxMaintHost& host_;
    IAxOrderHost* orders_;
};

} // namespace tvl::automation
