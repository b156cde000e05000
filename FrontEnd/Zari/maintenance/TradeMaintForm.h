// The trade maintenance form: the values a trade record loads, the checks before a send, the
// unchanged test of a correction, and the trade maintenance request built from the form.
#pragma once
#include <string>

#include "FrontEnd/Zari/tradefiles/ContraLists.h"
#include "FrontEnd/Zari/maintenance/OrderMaintForm.h"

class CTradeMaintRqstMsg;
class CTradeRecordRplyMsg;

namespace tvl::maintenance {

namespace res {
// Actions, liquidities, asset classes, open or close, covered or uncovered.
inline constexpr int Add = 2648, Change = 3524, Delete = 4418;
inline constexpr int LiqAdded = 2648, LiqRemoved = 4412, LiqRouted = 4413, LiqOpening = 4414;
inline constexpr int Equity = 3080, Future = 3081, Option = 3082, Forex = 3083;
inline constexpr int OpenPos = 6542, ClosePos = 6543, Covered = 4415, Uncovered = 4416;
} // namespace res

// The executed sides in list order: B BOT, S SLD, T SLD SHRT, M BOT-, P SLD+, E SLD SHRT EX, C BOT CVR.
char TradeSideLetter(int index);
int TradeSideIndex(char side);

struct TradeMaintValues {
    int action = res::Add;
    std::string acct, station;
    int seqNo = 0;
    int side = -1;
    std::string sym;
    int qty = 0, coverQty = 0;
    std::string price;
    std::string dest;
    std::string commName;
    bool noCommission = true;
    std::string liquidity;  // the text ...
    int liquidityId = 0;    // ... and the list entry it is, 0 when typed
    int assetClass = res::Equity; // 0 when the text is none of the four
    int openClose = 0, coverUncover = 0;
    ContraParts contra;
    std::string acronym, locateBroker, currency, settCurrency;
    double settAmt = 0;
    // "%Y%m%d" and "%H%M%S"; empty for a picker without a value.
    std::string tradeDate, tradeTime, orderDate, orderTime, thirdDate, thirdTime;
    bool clearable = true, billable = false, prime = false, cns = false, allocation = false, solicited = false,
         carded = false, curDateTime = false;
};

// The letter of an asset class entry ('E', 'F', 'O', 'X'), 0 for none; and back (others 0).
char AssetLetter(int id);
int AssetClassOf(char letter);

// The form's values of a loaded trade record.
TradeMaintValues LoadTradeRecord(const CTradeRecordRplyMsg& record);

// The checks in their order (text and control; text 0 when all pass).
MaintCheck ValidateTradeMaint(const TradeMaintValues& v);

// Whether a correction changes nothing the server keeps: the fields the snapshot holds, the
// pickers only while the current date and time is not ticked.
bool TradeUnchanged(const TradeMaintValues& now, const TradeMaintValues& loaded);

// The option fields of a symbol "ROOT YYMMDDCssssssss": the root (a trailing digit dropped), the
// maturity "20YYMMDD", the put or call letter and the strike in thousandths; false when the
// symbol is not of that form.
struct OptionFields {
    std::string underlying, maturity;
    char putCall = 0;
    double strike = 0;
};
bool ParseOptionSymbol(const std::string& symbol, OptionFields& out);

struct TradeSendContext {
    bool loaded = false;       // a trade record was loaded (its copy is in the request)
    bool ecnFee = false;       // the loaded trade's ECN-fee flag
    bool managerMode = false;
    std::string ownStation, traderId;
    std::string now;           // the current local "%Y%m%d%H%M%S"
    std::string contraValue;   // the contra value built from the four texts
    OptionFields stored;       // the loaded trade's option fields, or its symbol quote's
};
// Overwrites the request (a copy of the loaded trade, or a fresh one) with the form's values.
void BuildTradeMaint(CTradeMaintRqstMsg& rq, const TradeMaintValues& v, const TradeSendContext& c);

} // namespace tvl::maintenance
