// Closing positions from the quote-list, ladder and positions windows: which positions a close
// command selects, how much of each it closes, and the closing order it builds for the gate.
#pragma once
#include <functional>
#include <string>
#include <vector>

class COrderMsg;
class CQuoteInfo;

namespace tvl::ordersend {

class IGateHost;

struct ClosePositionRequest {
    char Instrument = 'E';
    char PutCall = 0;
    int Percent = 100;
    bool MarketOnClose = false;
    bool UsePriceDefaults = false;
    std::string Symbol;
    std::string Account;  // empty: every account
    std::string Destination;
    char Tif = 'D';
};

struct PositionToClose {
    std::string Acct;
    std::string Sym;
    char Instrument = 'E';
    int Qty = 0;
};

// The selection codes of the close commands.
enum ClosePositionCode { CloseAll = 19, CloseLong = 20, CloseShort = 21, ClosePuts = 58, CloseCalls = 59 };

// The quantity that closes percent of a position. With roundUp a position of a round lot or more is
// closed in round lots, rounding up only a part that is not a round lot itself (capped at the position).
int ClosingQty(int position, int percent, bool roundUp);
bool SelectsPosition(int code, int qty, char putCall);

// The order that closes one position (price by the entry defaults or at market), not yet sent.
void BuildClosingOrder(const IGateHost& host, const PositionToClose& position, const ClosePositionRequest& request,
                       const CQuoteInfo* quote, COrderMsg& order);

// Sends a closing order through send for every position the request and code select; the count sent.
int ClosePositions(IGateHost& host, const std::vector<PositionToClose>& positions, const ClosePositionRequest& request,
                   int code, const std::function<void(COrderMsg&, const CQuoteInfo*)>& send);

} // namespace tvl::ordersend
