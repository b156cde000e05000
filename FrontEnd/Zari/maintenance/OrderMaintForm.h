// The order maintenance form: the values an order record loads into it, the checks before a
// send, and the maintenance request built from the record and the form.
#pragma once
#include <string>

class COrderMaintRqstMsg;
class COrderRecordRplyMsg;

namespace tvl::maintenance {

// Resource ids the form compares by: price keywords, price types, statuses, no commission.
namespace res {
inline constexpr int Mkt = 2879, MktClo = 3063, Peg = 2880, Clo = 3064, Opg = 3065;
inline constexpr int Stop = 2823, StopLimit = 2712, NoType = 2701, ListNone = 2681;
inline constexpr int Update = 3524, CloseStatus = 2612, NoCommission = 2861;
} // namespace res

struct OrderMaintValues {
    std::string station, acct, sym;
    char side = 0;
    int seqNo = 0, qty = 0, lvsQty = 0, display = 0;
    std::string priceText;   // the price field's text ...
    int priceKeyword = 0;    // ... or the keyword it holds (res::Mkt ...), 0 for a price
    std::string secondPrice; // the stop-limit order's limit price
    int priceType = 0;       // res::Stop, res::StopLimit, res::Clo, res::NoType, res::ListNone or 0
    std::string tifText;
    std::string dest;
    std::string commName;    // empty with noCommission
    bool noCommission = false;
    int status = res::Update; // res::Update or res::CloseStatus; 0 when none is chosen
    std::string orderDate;   // "%Y%m%d"
    std::string orderTime;   // "%H%M%S"
    std::string rcvdTime;    // "%H%M%S"
    bool execE = false, execF = false, execG = false;
    bool flag4 = false, flag40 = false;
    bool negativePrices = false; // the record's Flags2 bit 0x8
};

// The form's values of a loaded order record. A stop order shows the stop type the send knows
// (res::Stop), so that sending it unchanged keeps it a stop order.
OrderMaintValues LoadOrderRecord(const COrderRecordRplyMsg& record);

// A failed check: the text shown and the control that takes the focus; text 0 when all pass.
struct MaintCheck {
    int text = 0;
    int control = 0;
    bool ok() const { return text == 0; }
};
// The checks in their order; lowers a display quantity above the leaves and empties a NONE type.
MaintCheck ValidateOrderMaint(OrderMaintValues& v);

// A price text as a number, the user's decimal comma accepted; false when it holds none.
bool ParseFormPrice(const std::string& text, double& value);

// Overwrites the request (already a copy of the loaded record) with the form's values.
void BuildOrderMaint(COrderMaintRqstMsg& rq, const OrderMaintValues& v, const std::string& ownStation);

} // namespace tvl::maintenance
