// CTVLPosition: an add-on's position object: lists of the cached positions (all, by symbol, by
// account, the options of an underlying), one position and its quantity, and the switch of single
// position updates. Free of Qt; UI thread only.
#pragma once
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"

#include <string>
#include <vector>

namespace tvl::automation {

class CTVLPosition {
public:
    CTVLPosition(ObjectId id, CAxMarketData& data);
    // The final release: its ask for single updates is withdrawn (the switch goes off when it was
    // the last object that asked) and its queued events dropped.
    ~CTVLPosition();
    CTVLPosition(const CTVLPosition&) = delete;
    CTVLPosition& operator=(const CTVLPosition&) = delete;

    ObjectId Id() const { return id_; }

    int RegisterPositionUpdates();
    int DeregisterPositionUpdates();
    int RequestAllPositions();
    // Every method below answers 1 with nothing while automation is not permitted.
    int GetPositionQty(const std::string& sym, const std::string& instrument, const std::string& acct,
                       std::string& qty) const;
    int GetPosition(const std::string& sym, const std::string& instrument, const std::string& acct,
                    structTVLPositionUpdate& record) const;
    int get_PendingEvents(int& count) const;
    int GetPositionList(std::vector<structTVLPositionUpdate>& list) const;
    int GetOptionPositionList(const std::string& underlying, std::vector<structTVLPositionUpdate>& list) const;
    int GetPositionListBySymbol(const std::string& sym, std::vector<structTVLPositionUpdate>& list) const;
    int GetPositionListByAccount(const std::string& acct, std::vector<structTVLPositionUpdate>& list) const;

private:
    template <class Pass>
    int List(std::vector<structTVLPositionUpdate>& list, Pass pass) const;
    const CPositionItem* Match(const std::string& sym, const std::string& instrument, const std::string& acct) const;

    ObjectId id_;
    CAxMarketData& data_;
};

} // namespace tvl::automation
