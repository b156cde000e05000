// CTVLAcctMaint: the account-maintenance object: account values of the cache, maintenance and
// margin-adjustment requests to the order server under the trader's permissions; and its handler's
// part: the account updates queued to every live object and delivered as records or XML.
#pragma once
#include "FrontEnd/Zari/automation/EventHandler.h"
#include "FrontEnd/Zari/automation/EventsHandler.h"
#include "FrontEnd/Zari/automation/maint/MaintHost.h"
#include "platform/automation/Records.h"

#include <functional>
#include <string>
#include <vector>

class CAcctMaintRqstMsg;

namespace tvl::automation {

// Entitlement bits of the account requests.
inline constexpr std::uint32_t kWord2StatusBit = 0x200;      // word 2: the account status
inline constexpr std::uint32_t kWord2MaxLossBit = 0x4;       // word 2: the maximum loss
inline constexpr std::uint32_t kWord2MarginAdjBit = 0x20;    // word 2: margin adjustments
inline constexpr std::uint32_t kWord1BuyingPowerBit = 0x400000; // word 1: buying power and balances

class CTVLAcctMaint {
public:
    // handler: the account-maintenance handler (null: the object is in no list and hears nothing);
    // destroy ends the object at once.
    CTVLAcctMaint(ObjectId id, IAxMaintHost& host, CAxEventHandler* handler, std::function<void()> destroy);
    ~CTVLAcctMaint();
    CTVLAcctMaint(const CTVLAcctMaint&) = delete;
    CTVLAcctMaint& operator=(const CTVLAcctMaint&) = delete;

    ObjectId Id() const { return id_; }
    // -15, -1, -2, -3 unknown account, -4 a set flag without its permission; 0 sent.
    int SendAcctMaint(const structTVLAcctUpdate& request, int& result);
    static int ClearAcctRecord(structTVLAcctUpdate& record);
    int GetQueueCount(int& count) const;
    int Destroy();
    int GetAccounts(std::vector<std::string>& accounts) const;
    // The cached values of the account, every set flag 0; the record as it was for an unknown one.
    int GetAcctInfo(const std::string& account, structTVLAcctUpdate& record) const;
    // -15, -1, -2, -3, -4 without bit 5 of word 2, -5 without the set flag; one request per account
    // for "*"; 0 sent.
    int SendMarginAdj(const structTVLMarginAdj& record, int& result);

private:
    int CommonGate() const;

    ObjectId id_;
    IAxMaintHost& host_;
    CAxEventHandler* handler_;
    std::function<void()> destroy_;
};

// The account update as its event record: the account's values, no set flag.
structTVLAcctUpdate AcctUpdateRecord(const CAcctMaintRqstMsg& update);

// The handler's producer side: one event per live object (newest first) as a record, or as XML
// when the XML switch is on; nothing without the automation permission.
void QueueAcctUpdate(CAxEventHandler& handler, const CAcctMaintRqstMsg& update, bool apiEnabled, bool xml);
// The handler's delivery: kinds 14 (OnTVLAcctUpdate), 23 (OnTVLAcctUpdateXML) and 9 (OnTVLShutdown).
CAxEventHandler::Deliver AcctMaintDeliver(IEventSink& sink);

} // namespace tvl::automation
