// Position records and the position handler's queue: one record per live object, fired as a record
// or as XML text.
#include "FrontEnd/Zari/automation/marketdata/PositionEvents.h"

#include "FrontEnd/Zari/automation/EventFire.h"
#include "FrontEnd/Zari/automation/RecordXml.h"
#include "msg/account/PositionFields.h"

namespace tvl::automation {

// Turns cached positions into event records and queues one for every live position object. The
// producer picks the plain or the XML kind and hands events to handler_, which calls Deliver to
// fire them at the sink. The update switch is kept beside that queue as a flag and the set of
// objects that asked; QueuePositionEvent doesn't test it, so its callers must.
structTVLPositionUpdate BuildPositionRecord(const tvl::msg::account::PositionData& p, char instrument,
                                            const AxContractData& c, bool snapshot, bool last) {
    structTVLPositionUpdate r;
    // Applied to every dollar field but not to the close price or the share and ticket counts:
    // multipliers 100 and 1.5 give 150, so a Real of 2 becomes 300.
    const double m = c.PremiumMultiplier * c.BaseCurMultiplier;
    r.bstrAcct = p.Acct;
    r.bstrSym = p.Sym;
    r.nSharesBot = p.SharesBot;
    r.nSharesSld = p.SharesSld;
    r.nTicketsBot = p.TicketsBot;
    r.nTicketsSld = p.TicketsSld;
    r.fDollarsBot = p.DollarsBot * m;
    r.fDollarsSld = p.DollarsSld * m;
    r.fReal = p.Real * m;
    r.fPositionCost = p.PositionCost * m;
    r.nOpeningPosition = p.OpeningPosition;
    r.nSharesSldLong = p.SharesSldLong;
    r.nSharesSldShort = p.SharesSldShort;
    r.nTicketsSldLong = p.TicketsSldLong;
    r.nTicketsSldShort = p.TicketsSldShort;
    r.fDollarsSldLong = p.DollarsSldLong * m;
    r.fDollarsSldShort = p.DollarsSldShort * m;
    r.bMsgSnapShot = snapshot ? 1 : 0;
    r.bLast = last ? 1 : 0;
    r.fClosePrice = p.ClosePrice;
    // An instrument of 0 gives an empty string, not a string holding one NUL character.
    r.bstrInstrument = instrument ? std::string(1, instrument) : std::string();
    r.nSharesPerContract = c.SharesPerContract;
    r.fPremiumMultiplier = c.PremiumMultiplier;
    // The cast drops the fraction: 12.5 gives 12 here, while fPremiumMultiplier keeps 12.5.
    r.nPremiumMultiplier = static_cast<int>(c.PremiumMultiplier);
    r.fBaseCurMultiplier = c.BaseCurMultiplier;
    return r;
}

CAXPositionEventHandler::CAXPositionEventHandler(IEventSink& sink, std::function<bool()> xml)
    : sink_(sink), xml_(std::move(xml)), handler_("position", [this](CGenericEvent& e) { Deliver(e); }) {}

const char* CAXPositionEventHandler::EventName(int kind) {
    switch (kind) {
    case kEvPositionUpdate: return "OnTVLPositionUpdate";
    case kEvPositionUpdateXml: return "OnTVLPositionUpdateXML";
    case kEvShutdown: return "OnTVLShutdown";
    default: return nullptr;
    }
}

void CAXPositionEventHandler::RemovePositionObject(ObjectId id) {
    // If objects 3 and 5 asked, removing 3 leaves the switch on and removing 5 turns it off. An
    // object that never asked erases nothing and leaves the switch alone.
    if (askers_.erase(id) != 0 && askers_.empty())
        on_ = false;
    handler_.RemoveObject(id);
}

void CAXPositionEventHandler::SetPositionUpdatesOn(ObjectId asker) {
    // A set, so an object that asks twice is still withdrawn by one removal.
    askers_.insert(asker);
    on_ = true;
}

void CAXPositionEventHandler::SetPositionUpdatesOff() {
    // Forgets every asker, so one object's call ends single updates for all of them until one asks
    // again.
    askers_.clear();
    on_ = false;
}

void CAXPositionEventHandler::QueuePositionEvent(const std::function<structTVLPositionUpdate()>& make) {
    // Read once before the loop, so all objects get this event in the same form.
    const int kind = xml_ && xml_() ? kEvPositionUpdateXml : kEvPositionUpdate;
    handler_.QueueForEach([&](ObjectId id) {
        auto e = std::make_unique<CGenericEvent>();
        e->Kind = kind;
        e->Target = id;
        // make runs once per object because each event owns its record.
        e->Record = std::make_unique<structTVLPositionUpdate>(make());
        return e;
    });
}

void CAXPositionEventHandler::QueueShutdown() {
    handler_.QueueShutdown();
}

void CAXPositionEventHandler::Deliver(CGenericEvent& e) { FireEvent(sink_, e, EventName(e.Kind), e.Kind == kEvPositionUpdateXml); }

} // namespace tvl::automation
