// The algo window's checks before an order leaves (the order line's fields, then the panel) and
// the quantities of a replace.
#pragma once
#include "FrontEnd/Zari/algo/panels/AlgoPanelModel.h"

#include <functional>
#include <string>

// The order line as the window shows it.
struct AlgoEntry {
    std::string Side, Qty, Symbol, Price, Acct, Tif, Dest, Strategy;
};

struct AlgoEntryHooks {
    std::function<bool(const std::string& price)> ValidPrice;
    std::function<bool(const std::string& acct)> AccountKnown;
    std::string Mkt, MktClo, Clo;  // the price labels 2879 and 3063 and the TIF label 3064
};

// The line's own controls.
inline constexpr int kAlgoSideCtrl = 1306, kAlgoQtyCtrl = 1307, kAlgoSymbolCtrl = 1008, kAlgoPriceCtrl = 1310,
                     kAlgoAcctCtrl = 1160, kAlgoTifCtrl = 1217, kAlgoDestCtrl = 1162, kAlgoStrategyCtrl = 1163;
// The texts of a replace that cannot go.
inline constexpr int kAlgoReplaceBelowDoneText = 63300, kAlgoNoReplaceRightText = 63301;

// The first failing check of the line, then of the panel (none: passes), with the order's facts.
AlgoCheck CheckAlgoEntry(const AlgoEntry& e, const AlgoEntryHooks& hooks, const CAlgoPanelModel* panel,
                         const AlgoOrderFacts& facts);

// The price type under the time in force the window shows: with the at-close label a limit is a
// limit on close (the order itself then goes as a DAY order).
inline int AlgoPriceTypeForTif(int priceType, bool atClose) { return atClose && priceType == 5 ? 6 : priceType; }

// A replace of an order of oldQty with oldLeaves still open: the leaves of the new quantity (what
// is left after what has been executed). False when the new quantity is below what is done.
bool AlgoReplaceLeaves(int newQty, int oldQty, int oldLeaves, int& leaves);
