// COrderSubmitter: what an order object does with its order: the checks of an automation order in
// their fixed order with a result code for each refusal, the send that enters it in the cache,
// replaces of open orders, and the order and trade corrections reserved to the caller key.
#pragma once
#include "FrontEnd/Zari/automation/order/OrderHost.h"
#include "FrontEnd/Zari/automation/order/OrderProperties.h"
#include "platform/automation/Records.h"
#include "platform/automation/ResultCodes.h"

#include <optional>
#include <string>

namespace tvl::automation {

// Held replace: sent later, when the replaced order is confirmed; the call itself returns 1.
constexpr int kReplaceHeld = kSubmitReplaceHeld;
// The maintenance requests' refusal without the automation permission.
constexpr int kMaintNotPermitted = -98;
// The key's comparison failed.
constexpr int kMaintWrongKey = -1;

// Every field of the record into the order (an empty Instrument as 'E'), no set flag raised;
// client data, contra and the flags stay as they were.
void LoadOrderStruct(COrderProps& props, const structTVLOrder& record);
// Every field of the record to zero and every text to empty.
void ClearOrderStruct(structTVLOrder& record);

class COrderSubmitter {
public:
    explicit COrderSubmitter(IAxOrderHost& host) : host_(host) {}

    // The steps before the order throttle: the reasons reset and the cleared fields, then -16
    // (no order connection) and -15 (service not enabled). Empty when the order may go on.
    std::optional<int> Begin(COrderProps& props, bool replace);
    // Every check after the throttle and the send; the result code (0 sent, kReplaceHeld for a
    // replace held back).
    int Finish(COrderProps& props, bool replace);
    // Both at once (no throttle between them).
    int SubmitOrderEx(COrderProps& props, bool replace);

    // Prepares the object as a replace of the open order; -34 when it cannot be replaced (also
    // below its filled quantity), else 0 with the object ready for Finish. Runs after Begin.
    int PrepareReplace(COrderProps& props, int recordId, const std::string& oldClOrdId);

    // The corrections; key null is the caller's missing key (the bus face raises the failure).
    int SendOrderMaint(const COrderProps& props, const std::string& key, int recordId, const std::string& clOrdId);
    int SendTradeMaint(const COrderProps& props, const std::string& key, int orderRecordId,
                       const std::string& clOrdId, int tradeRecordId, const std::string& action);
    // The maintenance gate: -15, -98, then the key compared in full (-1); 0 when it passes.
    int MaintGate(const std::string& key) const;

private:
    int Checks(COrderMsg& order, bool replace);
    int SendAutomationOrder(COrderMsg& order, bool replace);

    IAxOrderHost& host_;
};

} // namespace tvl::automation
