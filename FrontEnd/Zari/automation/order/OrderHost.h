// What the order object's submission and maintenance requests need of the running program beyond
// the order gate's host: the switch for the service, open orders for a replace, held replaces,
// the maintenance requests filled from the cache and sent, and the caller key.
#pragma once
#include "FrontEnd/Zari/ordersend/GateHost.h"

#include <string>

class COrderMsg;
class COrderSender;
class COrderMaintRqstMsg;
class CTradeMaintRqstMsg;

namespace tvl::automation {

class IAxOrderHost {
public:
    virtual ~IAxOrderHost() = default;

    virtual tvl::ordersend::IGateHost& Gate() = 0;
    // The program's order sender, whose rule checks run here without a window.
    virtual COrderSender& Sender() = 0;
    virtual bool IsApiEnabled() const = 0;

    // The open order a replace names: by record id when above 0 (every instrument), else by the old
    // client order id among the open orders of the instrument. False when none; out gets a copy.
    virtual bool FindOpenOrder(int recordId, const std::string& oldClOrdId, char instrument, COrderMsg& out) = 0;
    // A cancel record under the client order id, made when there is none.
    virtual void EnsureCancelRecord(const std::string& clOrdId) = 0;
    // Whether a replace goes now (true) or is held until its order is confirmed (false).
    virtual bool ReplaceGoesNow(COrderMsg& order) = 0;

    // The requests filled from the cached order (by record id above 0, else by client order id) or
    // trade; false when the cache does not hold it.
    virtual bool FillOrderMaint(COrderMaintRqstMsg& request, int recordId, const std::string& clOrdId) = 0;
    virtual bool FillTradeMaint(CTradeMaintRqstMsg& request, int orderRecordId, const std::string& clOrdId,
                                int tradeRecordId) = 0;
    // Stamps the source and originator and sends on the order connection; false when there is none.
    virtual bool SendMaint(COrderMaintRqstMsg& request) = 0;
    virtual bool SendMaint(CTradeMaintRqstMsg& request) = 0;

    // The exchange-type text of the destination's record for the instrument; empty when none.
    virtual std::string DestExchangeType(const std::string& dest, char instrument) const = 0;
    // The currency configured for the destination and instrument; empty when none.
    virtual std::string DestCurrency(const std::string& dest, char instrument) const = 0;

    // The result code of the money rule that refused the order the gate's money checks just
    // refused: -21, -24, -29, -44 or -20.
    virtual int MoneyRefusal() const = 0;

    // The key the system's own callers pass to the maintenance requests.
    virtual std::string CallerKey() const = 0;
};

} // namespace tvl::automation
