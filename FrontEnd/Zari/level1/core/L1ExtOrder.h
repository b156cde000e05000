// The extended order form's checks and the fields of its orders, free of Qt: the form's texts and
// boxes as plain values, the checks in their order with the field to focus, and the built order.
#pragma once
#include <string>

#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

class COrderMsg;
class CQuoteInfo;
class IL1SendHost;

enum class L1ExtField { Side, Qty, Symbol, Price, Acct, Dest, Tif, StopType, StopLimit, Currency, Commission,
                        Station, ExecBroker };

// What the extended form shows (texts as typed; the checks trim them).
struct CL1ExtValues {
    std::string Side, Qty, Symbol, Price, Acct, Dest, Tif, StopType, StopLimit, Currency, Commission, Station,
        ExecBroker;
    bool Box1004 = false, Box1005 = false; // the two flag boxes of OrderFlags2
    bool Box1140 = false, Box1149 = false, Box1150 = false; // ExecInst G, E, F
    bool GoodTilEnabled = false;
    int GoodTilYear = 0, GoodTilMonth = 0, GoodTilDay = 0;
};

struct CL1ExtCheck {
    int MessageId = 0; // 0: passed
    L1ExtField Field = L1ExtField::Side;
    bool Ok() const { return MessageId == 0; }
};

// The extended form as the send sees it.
class IL1ExtForm {
public:
    virtual ~IL1ExtForm() = default;
    virtual CL1ExtValues Values() const = 0;
    virtual void SetPrice(const std::string& text) = 0;
    virtual void FocusField(L1ExtField field) = 0;
    // After-send action 3: the extended fields back to their defaults.
    virtual void ClearExtendedFields() = 0;
    // After-send action 1: no order type and no second price, as the side, quantity and price go.
    virtual void ClearOrderType() = 0;
    // The destination record's real destination (instrument 'E'); empty without a record.
    virtual std::string RealDest(const std::string& dest) const = 0;
};

// The checks in their order. realDest is the destination record's real destination (empty
// without one). An empty or "0" price is filled with the side's default first when PriceDef is on
// (the window's defaults with a last price, the pre-open ones without); such a price and any
// "SWIPE" price skip the price checks.
CL1ExtCheck ValidateL1ExtOrder(CL1ExtValues& v, const CL1OrderOptions& o, const CQuoteInfo* quote,
                               const IL1SendHost& host, const std::string& realDest);

// 2890 when the form's stop type did not survive its price: a stop type with a price keyword
// ("MKT", "MOC") in place of a stop price builds an order that is no stop; 0 otherwise.
int L1StopTypeLost(const std::string& stopType, const COrderMsg& order);

// "E", "F" and "G" for the boxes in that order, separated by one blank.
std::string L1BuildExecInst(bool e, bool f, bool g);

// The form's own fields of an order (side, quantity, root, listing exchange, account, destination,
// TIF, currency, ExecInst, broker, commission, station, OrderFlags2, GoodTilDate); prices, trailing,
// replace and desk fields are the send's.
void BuildL1ExtOrder(const CL1ExtValues& v, COrderMsg& o, const CQuoteInfo* quote, const IL1SendHost& host,
                     unsigned features);

// Hotkey rows in the extended form: the stop type text of a row's stop code (1 STP, 2 S-STP,
// 3 STP LMT, 4 S-STP LMT, 5 T-STP, 10 CLO; empty for others), the ExecInst letter of the peg
// codes (6 R, 7 P, 8 M, 9 T), and the value of a price base with its offset against the quote.
std::string L1StopTypeText(int code);
char L1PegExecInstChar(int code);
double L1PriceBaseValue(const std::string& base, double offset, const CQuoteInfo* quote);
