// A prepared row's defaults from the order-entry settings and the trader's position: its quantity
// and account, and the price rule a new row starts with on the list's side.
#pragma once
#include <functional>
#include <string>

namespace tvl::loe {

// The order-entry settings ([OES-General], [OES-Misc]) the defaults read.
struct CLoeDefaultSettings {
    int QtyToOpen = 100, QtyToClose = 0, QtyToInc = 0;
    bool QtyPerSym = false, RoundUp = false;
    int AcctByPos = 2;
    bool PriceDef = false;
    std::string BuyPrice, SellPrice, BuyPricePre, SellPricePre;
    double BuyInc = 0, SellInc = 0, BuyIncPre = 0, SellIncPre = 0;
    int BuyStp = 0, SellStp = 0, BuyStpPre = 0, SellStpPre = 0;
};

// The shell's look-ups a row's defaults need (each may be empty: then it gives nothing).
struct CLoeLookups {
    std::function<int(const std::string& sym)> SymbolQty, SymbolAltQty, PerSymbolQty;
    std::function<int(const std::string& acct, const std::string& sym)> Position;
    std::function<std::string(const std::string& sym)> SymbolAccount;
    std::function<std::string(const std::string& root, int byPos)> AccountFromPosition;
    std::function<std::string(const std::string& dest)> DestinationAccount;
    std::function<std::string(const std::string& sym)> SymbolDestination; // the symbol's or the default
    std::function<std::string(const std::string& dest)> DefaultTif;
    std::function<std::string(const std::string& sym)> RootOf;
    std::function<int(int qty, bool roundUp)> Halve;
};

// The quantity for a position p when the list buys or sells: p = 0 opens with QtyToOpen; closing
// takes |QtyToClose| (<= 0), half (50) or that percent of |p|; opening adds QtyToInc, or steps up to
// the next multiple of QtyToOpen when it is negative (no step when QtyToOpen is not positive).
int QuantityForPosition(int p, bool buying, const CLoeDefaultSettings& s, const std::function<int(int, bool)>& halve);

std::string DefaultAccount(const std::string& sym, const std::string& dest, const CLoeDefaultSettings& s,
                           const CLoeLookups& l);
int DefaultQuantity(const std::string& sym, const std::string& dest, bool buying, const CLoeDefaultSettings& s,
                    const CLoeLookups& l);

// The default rule of a side: price text, offset and stop code (1 "STP", 2 "S-STP"), "Pre" forms
// before the open.
struct CLoeSideRule {
    std::string PriceText;
    double Offset = 0.0;
    int StopCode = 0;
};
CLoeSideRule SideRule(bool buying, bool beforeOpen, const CLoeDefaultSettings& s);

} // namespace tvl::loe
