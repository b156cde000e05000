// The account values window's rules without a window: the two one-row lists' columns and cells,
// the margin or buying-power summary with its usage fraction, and the saved column layouts.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tvl::acctvalues {

inline constexpr int kAcctColumns = 9, kPosColumns = 7;

// One account's values as the window shows them: the account item's and its information record's.
struct AcctValues {
    char instrument = 'E';
    int flags = 0;
    double netLiq = 0, maintExcess = 0, equity = 0, exchSurplus = 0, sma = 0, cashAvailable = 0;
    double realised = 0, unrealised = 0, daily = 0, total = 0, longValue = 0, shortValue = 0, totalValue = 0;
    double used = 0, left = 0, dayBp = 0, nightBp = 0, marginReq = 0;
    // False until the cache first worked out the margin and buying power: they hold no figure yet.
    bool limitsKnown = true;
};

enum class AcctForm { Margin, BuyingPower, None };
// Instrument 'E' with Flags bit 14 is a margin account (before anything else); 'E' with bit 30,
// or 'F' with bit 14, a buying-power account.
AcctForm FormOf(char instrument, int flags);

struct ColumnDef {
    const char* header;
    int defaultWidth;
};
extern const ColumnDef kAcctColumnDefs[kAcctColumns];
extern const ColumnDef kPosColumnDefs[kPosColumns];

using MoneyFn = std::function<std::string(double)>;
// The cell texts; `na` where the account's form has no such value.
std::string AcctCellText(const AcctValues& v, int column, const MoneyFn& money, const std::string& na);
std::string PosCellText(const AcctValues& v, int column, const MoneyFn& money);
// The value of a profit column (0 to 3) for its colour: above zero green, below red.
double PosProfit(const AcctValues& v, int column);

struct AcctSummary {
    std::string label, used, left;
    double fraction = 0;
};
// The line under the lists: "Margin:" with the margin requirement, "Buying Power:" with the day
// (dayBpMode) or night buying power, or "N/A:"; the figures stay empty while the limits are unknown.
AcctSummary Summarize(const AcctValues& v, bool dayBpMode, const MoneyFn& money);

// A saved column order of `count` entries: what was read (up to `count`), the rest their own index;
// an order that is no permutation of 0..count-1 falls back to the identity.
std::vector<int> ColumnOrder(const std::vector<int>& read, int count);
// Saved widths: a value below zero takes the column's default.
std::vector<int> ColumnWidths(const std::vector<int>& read, const ColumnDef* defs, int count);
// The column chooser's ticks applied: unticked columns 0 wide, ticked hidden ones 90, others kept.
void ApplyTicks(std::vector<int>& widths, const std::vector<bool>& ticks);

} // namespace tvl::acctvalues
