// The account values window's columns, cells, summary and layouts.
#include "FrontEnd/Zari/acctvalues/AcctValuesModel.h"

#include <algorithm>
#include <cstdio>

namespace tvl::acctvalues {

// Works out what the account values window shows from one AcctValues record and keeps no state of
// its own. FormOf decides the account's form, and both the limit cells and the summary go by it,
// so they agree on whether margin or buying power applies. Amounts become text through the
// caller's money function. The layout functions repair saved numbers, so that a caller can use one
// entry for every column.
const ColumnDef kAcctColumnDefs[kAcctColumns] = {
    {"Net Liq", 90}, {"Maint Excess", 90}, {"Margin Equity", 90}, {"Exch Surplus", 0}, {"SMA", 0},
    {"Cash Available", 0}, {"Margin", 90}, {"Day BP", 90}, {"Night BP", 90}};
// A column's place here is its case number in PosCellText, so the two must change together; the
// first four are also PosProfit's.
const ColumnDef kPosColumnDefs[kPosColumns] = {
    {"Real P/L", 90}, {"Unreal P/L", 90}, {"Daily P/L", 0}, {"Total P/L", 90},
    {"Long Pos Value", 90}, {"Short Pos Value", 90}, {"Total Pos Value", 90}};

AcctForm FormOf(char instrument, int flags) {
    const bool bit14 = (flags & 0x4000) != 0, bit30 = (flags & (1 << 30)) != 0;
    // Tested first, so an 'E' account with both bits set is Margin.
    if (instrument == 'E' && bit14)
        return AcctForm::Margin;
    if ((instrument == 'E' && bit30) || (instrument == 'F' && bit14))
        return AcctForm::BuyingPower;
    return AcctForm::None;
}

std::string AcctCellText(const AcctValues& v, int column, const MoneyFn& money, const std::string& na) {
    const AcctForm form = FormOf(v.instrument, v.flags);
    // Blank rather than zero while the limits are unknown; an account without a form goes on and
    // shows na at once.
    if (column >= 6 && column <= 8 && !v.limitsKnown && form != AcctForm::None)
        return {};
    switch (column) {
    case 0: return money(v.netLiq);
    case 1: return money(v.maintExcess);
    case 2: return money(v.equity);
    case 3: return money(v.exchSurplus);
    case 4: return money(v.sma);
    case 5: return money(v.cashAvailable);
    case 6: return form == AcctForm::Margin ? money(v.marginReq) : na;
    case 7: return form == AcctForm::BuyingPower ? money(v.dayBp) : na;
    case 8: return form == AcctForm::BuyingPower ? money(v.nightBp) : na;
    default: return {};
    }
}

double PosProfit(const AcctValues& v, int column) {
    switch (column) {
    case 0: return v.realised;
    case 1: return v.unrealised;
    case 2: return v.daily;
    case 3: return v.total;
    default: return 0;
    }
}

std::string PosCellText(const AcctValues& v, int column, const MoneyFn& money) {
    switch (column) {
    case 0: case 1: case 2: case 3: return money(PosProfit(v, column));
    case 4: return money(v.longValue);
    case 5: return money(v.shortValue);
    case 6: return money(v.totalValue);
    default: return {};
    }
}

AcctSummary Summarize(const AcctValues& v, bool dayBpMode, const MoneyFn& money) {
    AcctSummary s;
    const AcctForm form = FormOf(v.instrument, v.flags);
    if (form == AcctForm::None) {
        s.label = "N/A:", s.used = "Used:  N/A", s.left = "Left:  N/A";
        return s;
    }
    const double limit = form == AcctForm::Margin ? v.marginReq : dayBpMode ? v.dayBp : v.nightBp;
    s.label = form == AcctForm::Margin ? "Margin:" : "Buying Power:";
    // The label is already set here; the texts stay empty and the bar at 0.
    if (!v.limitsKnown)
        return s;
    // At or over the limit the bar is full; without a limit and nothing used it stays empty.
    if (v.used >= limit && !(limit == 0 && v.used == 0))
        s.fraction = 1.0;
    else
        s.fraction = limit != 0 ? std::clamp(v.used / limit, 0.0, 1.0) : 0.0;
    s.left = "Left:  " + money(v.left);
    char pct[32];
    // The percentage is the bar's clamped one: 50 used of 200 gives 25.0, and 300 of 200 gives
    // 100.0.
    std::snprintf(pct, sizeof pct, "%.1f", s.fraction * 100);
    s.used = "Used:  " + money(v.used) + " (" + pct + "%)";
    return s;
}

std::vector<int> ColumnOrder(const std::vector<int>& read, int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i < static_cast<int>(read.size()) ? read[static_cast<std::size_t>(i)] : i;
    // A permutation sorts to 0, 1, 2 and so on. With count 4, {1,0} is filled up to {1,0,2,3} and
    // kept; {2,0} becomes {2,0,2,3}, which repeats 2 and is replaced whole.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < count; ++i)
        if (sorted[static_cast<std::size_t>(i)] != i) {
            for (int j = 0; j < count; ++j)
                order[static_cast<std::size_t>(j)] = j;
            break;
        }
    return order;
}

std::vector<int> ColumnWidths(const std::vector<int>& read, const ColumnDef* defs, int count) {
    std::vector<int> widths(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A missing entry counts as below zero and takes the default, while a saved 0 stays 0.
        const int w = i < static_cast<int>(read.size()) ? read[static_cast<std::size_t>(i)] : -1;
        widths[static_cast<std::size_t>(i)] = w < 0 ? defs[i].defaultWidth : w;
    }
    return widths;
}

void ApplyTicks(std::vector<int>& widths, const std::vector<bool>& ticks) {
    // Columns beyond the shorter of the two vectors are left alone.
    for (std::size_t i = 0; i < widths.size() && i < ticks.size(); ++i) {
        if (!ticks[i])
            widths[i] = 0;
        else if (widths[i] == 0)
            widths[i] = 90;
    }
}

} // namespace tvl::acctvalues
