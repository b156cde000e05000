// CAXPositionEventHandler: the position objects' events (every position event goes to every live
// position object), the process-wide position update switch, and the position records with their
// contract data. Free of Qt.
#pragma once
#include "FrontEnd/Zari/automation/EventHandler.h"
#include "FrontEnd/Zari/automation/EventsHandler.h"

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <vector>

class CPositionItem;

namespace tvl::msg::account {
struct PositionData;
}

namespace tvl::automation {

// The contract data of a position's symbol: from the cache's quote record, 1 and 1.0 without one.
struct AxContractData {
    int SharesPerContract = 1;
    double PremiumMultiplier = 1.0;
    double BaseCurMultiplier = 1.0;
};

// One position as a record: the dollar fields times the premium and base-currency multipliers.
structTVLPositionUpdate BuildPositionRecord(const tvl::msg::account::PositionData& p, char instrument,
                                            const AxContractData& contract, bool snapshot, bool last);

class CAXPositionEventHandler {
public:
    CAXPositionEventHandler(IEventSink& sink, std::function<bool()> xml);

    CAxEventHandler& Handler() { return handler_; }
    const CAxEventHandler& Handler() const { return handler_; }
    void AddPositionObject(ObjectId id) { handler_.AddObject(id); }
    // Off the list, its queued events dropped, and its ask for single updates withdrawn: the switch
    // goes off when it was the last object that asked.
    void RemovePositionObject(ObjectId id);
    std::size_t GetPositionObjectCount() const { return handler_.ObjectCount(); }

    // The update switch: on for every object once one asks, off when one turns it off.
    void SetPositionUpdatesOn(ObjectId asker);
    void SetPositionUpdatesOff();
    bool IsPositionUpdatesOn() const { return on_; }

    // One record per live object (built for each by make), kind 6 or 22 by the XML switch.
    void QueuePositionEvent(const std::function<structTVLPositionUpdate()>& make);
    void QueueShutdown();

    static const char* EventName(int kind);

private:
    void Deliver(CGenericEvent& e);

    IEventSink& sink_;
    std::function<bool()> xml_;
    std::atomic<bool> on_{false};
    std::set<ObjectId> askers_;
    CAxEventHandler handler_;
};

} // namespace tvl::automation
