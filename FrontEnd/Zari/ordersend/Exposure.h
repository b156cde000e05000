// The money exposure of an account's positions and orders: the per-symbol and per-root records,
// netting an order against the position it closes, and the margin values of a quantity.
#pragma once
#include <string>

class CMarginTierItem;
class CSymItem;

namespace tvl::ordersend {

// One symbol's exposure in a check: the position still to net against and the worst cases.
struct BPINFO {
    char Instrument = 0;
    std::string Symbol;
    int NettingPosition = 0;  // the position's day opening position
    double ClosePrice = 0.0;
    double PositionExposure = 0.0;  // margin used, positive long, negative otherwise
    double BuyExposure = 0.0;       // opening parts of buys (positive)
    double SellExposure = 0.0;      // opening parts of sales (negative)
};

// One futures root's quantities in the futures check.
struct FUTEXPINFO {
    int Position = 0;
    int BuyQty = 0;
    int SellQty = 0;
};

// The worst of the position alone, with every buy, and with every sale (absolute values).
double EntryExposure(const BPINFO& e);
int EntryExposure(const FUTEXPINFO& e);

// Nets a signed quantity against the entry's position: what is left of `signedQty` is the part
// that opens or adds, and the position shrinks by what the order closes.
void NetAgainstPosition(BPINFO& e, int& signedQty, int size, bool buy);

// The price an order is valued at: limit, else stop, else from the quote (ask for a buy, bid for
// a sale, else last, else previous close); 0 when none is above 0.
double ValuationPrice(double lmtPrice, double stpPrice, bool buy, double bid, double ask, double last,
                      double prevClose);

// The margin of a value of a leveraged ETF: by its percent when 1 or more, else 0.25 (buys) or
// 0.30 (sales) times its multiplier.
double LeveragedEtfMargin(double value, bool buy, int marginPct, double marginMulti);

// The margin of a value of a leveraged fund under the account's Flags3: the fund's own percent
// and multiplier with bit 0x10, else its portfolio-margin ones with bit 0x10000000. False (out
// unchanged) when the account asks for neither.
bool LeveragedEtfExposure(const CSymItem& fund, unsigned flags3, double value, bool buy, double& out);

// The margin of a quantity at a price under one margin tier (per share 'D' or percent 'P' parts),
// times the multiplier and rate (1 and 1 without a quote record).
double MarginOfTier(const CMarginTierItem& tier, double qty, double price, double multiplier, double rate);

} // namespace tvl::ordersend
