// One queued automation event: its kind (one numbering, 1 to 29, for the five handlers), the id of
// the object it is for, and what it carries (a record, a list of records, or a message copy).
#pragma once
#include "msg/base/BaseMsg.h"
#include "platform/automation/Records.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace tvl::automation {

using ObjectId = std::uint32_t;

enum EventKind : int {
    kEvOrderUpdate = 1,
    kEvTradeUpdate = 2,
    kEvOrderReject = 3,
    kEvOrderConfirm = 4,
    kEvBookUpdate = 5,
    kEvPositionUpdate = 6,
    kEvQuoteUpdate = 7,
    kEvQuoteSnap = 8,
    kEvShutdown = 9,
    kEvLinkedSymbol = 10,
    kEvQuoteRqst = 11,
    kEvGreeks = 12,
    kEvNews = 13,
    kEvAcctUpdate = 14,
    kEvGeneralText = 15,
    kEvQuoteUpdateXml = 16,
    kEvQuoteSnapXml = 17,
    kEvBookUpdateXml = 18,
    kEvQuoteRqstXml = 19,
    kEvGreeksXml = 20,
    kEvNewsXml = 21,
    kEvPositionUpdateXml = 22,
    kEvAcctUpdateXml = 23,
    kEvL2Update = 24,
    kEvL2UpdateXml = 25,
    kEvL2List = 26,
    kEvL2ListXml = 27,
    kEvScanner = 28,
    kEvScannerXml = 29,
};

#define TVL_RECORD_PTR(Rec) , std::unique_ptr<Rec>
// A record of any kind, a list of level 2 lines, or nothing.
using RecordPayload = std::variant<std::monostate TVL_ALL_RECORDS(TVL_RECORD_PTR),
                                   std::unique_ptr<std::vector<structTVLL2Update>>>;
#undef TVL_RECORD_PTR

struct CGenericEvent {
    int Kind = 0;
    // The object the event is for, by id: an object that ended meanwhile is not reached.
    ObjectId Target = 0;
    // The message-view form of kinds 1 to 4: the adjusted copy of the message.
    std::unique_ptr<CBaseMsg> Message;
    RecordPayload Record;

    bool HasRecord() const { return Record.index() != 0; }
};

} // namespace tvl::automation
