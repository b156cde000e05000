// The trade summary's rows without a window: their keys by fixed side codes, the rows a position
// gives, the executions attached to them, each order's commission, the sales fee, the net amount
// and the four totals.
#pragma once
#include "FrontEnd/Zari/records/TsSummaryRow.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tvl::tradesum {

// Side classes in their order, with their fixed key codes.
enum class SideClass { Buy, Sell, Short, None };
SideClass SideClassOf(char side);
const char* SideCode(SideClass c);  // "B", "S", "SS"; "" for None

// Acct_Sym_Code_Instrument; the same key for a position's side and a trade of that side.
std::string RowKey(const std::string& acct, const std::string& sym, SideClass side, char instrument);

// One execution as the commission reads it.
struct TsExecution {
    int RecordId = 0, OrderRecordId = 0, Qty = 0;
    std::string Acct, Sym, CommName;
    char Side = 0, Instrument = 'E', CommType = 0;
    double CommRate = 0, ExecPrice = 0;
};
struct TsSchedule {
    char Unit = 0;
    double Rate = 0, Min = 0, Max = 0, Addition = 0;
};
// An account's own commission settings, for equities and for options.
struct TsAcctCommission {
    std::string CommName, OptionsCommName;
    TsSchedule Equity, Options;
};

// What the rows read of the cache.
class ITradeSumData {
public:
    virtual ~ITradeSumData() = default;
    virtual std::optional<TsExecution> FindTrade(int recordId) const = 0;
    virtual std::string OrderCommName(int orderRecordId) const = 0;
    virtual std::optional<TsAcctCommission> AccountCommission(const std::string& acct) const = 0;
    virtual std::optional<TsSchedule> Schedule(const std::string& name) const = 0;
};

// One execution's commission, with the schedule's minimum, maximum, addition and per-order amount.
double CalcTradeCommission(const TsExecution* e, const ITradeSumData& data, double& min, double& max, double& add,
                           double& perOrder);
// The row's commission over its executions, order by order; then its net.
void RecalcCommission(CTsSummaryRow& row, const ITradeSumData& data);
// Amount plus (buy) or minus (sales) commission and fees.
void RecalcNet(CTsSummaryRow& row);
// The fee on a sale: qty × price × rate per million, rounded up to the cent; 0 for buys or no rate.
double GetSecFee(char side, int qty, double price, double rate);

// The order of two rows by an orders column: texts by their code units, numbers by their value;
// -1, 0 or 1 (ascending), a strict weak order. Columns: 0 Acct, 1 SideLabel, 2 Sym, 3 Qty,
// 4 AvgPrice, 5 Amount, 6 Cusip, 7 TradeDate, 8 SettleDate, 9 BoAcct, 10 Commission, 11 Fees,
// 12 Net, 13 AcctDescription, 14 Currency, 15 order count; any other column: equal.
int CompareRows(const CTsSummaryRow& a, const CTsSummaryRow& b, int column);

// A position's shares and dollars of the three side classes.
struct TsPosition {
    std::string Acct, Sym;
    char Instrument = 'E';
    int Shares[3] = {0, 0, 0};
    double Dollars[3] = {0, 0, 0};
    const CPositionItemEx* Record = nullptr;
    // Rows built from the cache's records price per unit: their average is divided by the
    // contract multiplier and the currency rate; a pushed position message's is not.
    double AvgDivisor = 1;
};

// What a new row takes besides its position: the side labels, account texts, dates and currency.
struct TsRowContext {
    std::string Labels[3] = {"B", "S", "SS"};
    std::string BoAcct, AcctDescription, Currency, SettleDate, TradeDate;
    double SecFeeRate = 0;
};

struct TsTotals {
    int Qty[4] = {0, 0, 0, 0};       // buy, sell, short, all
    double Amount[3] = {0, 0, 0};    // buy, sell, short
    int Orders[4] = {0, 0, 0, 0};
};

class CTradeSumRows {
public:
    using Shown = std::function<bool(CTsSummaryRow&)>;

    // The rows of a position message: updated, created (shares ≥ 1) or, at 0 shares, removed,
    // on screen or not; the keys of rows created.
    std::vector<std::string> OnPosition(const TsPosition& p, const TsRowContext& ctx, const ITradeSumData& data);
    // A pushed execution: attached to its row (once) and the row's commission recomputed; without
    // a row it waits, unless it is a deletion. The key of the row changed, empty when none.
    std::string OnTrade(const TsExecution& e, char action, const ITradeSumData& data);
    // Executions that waited and whose rows now exist are attached; the others keep waiting, those
    // the cache no longer has are dropped.
    void RetryPendingTrades(const ITradeSumData& data);
    // The day's executions of the trade list: each attached once, then every commission recomputed.
    void AddTrades(const std::vector<TsExecution>& trades, const ITradeSumData& data);
    // The totals over the rows the filter shows; Amount of each row is read from its position
    // record by `amountOf` (0 without one), and its Net follows.
    TsTotals Totals(const Shown& shown, const std::function<double(const CTsSummaryRow&)>& amountOf);
    // The account reply rebuilds the cache's position records: the rows forget theirs.
    void ForgetPositions();

    std::map<std::string, CTsSummaryRow>& Rows() { return m_Rows; }
    const std::map<std::string, CTsSummaryRow>& Rows() const { return m_Rows; }
    const std::vector<int>& PendingTrades() const { return m_Pending; }

    // Rows whose symbol had no quote record wait for its CUSIP under "%s_%c" (symbol, class).
    // True when the row is the first of its symbol and class: its quote is then asked for once.
    bool AwaitCusip(const std::string& rowKey);
    // The CUSIP of a quote reply's item: every row waiting for that symbol and class takes it
    // and stops waiting; false when none waited.
    bool OnCusip(const std::string& sym, char instrument, const std::string& cusip);
    const std::map<std::string, std::vector<std::string>>& PendingQuoteRows() const { return m_PendingQuote; }

private:
    bool Attach(CTsSummaryRow& row, const std::string& key, int recordId, int orderRecordId);

    std::map<std::string, CTsSummaryRow> m_Rows;
    std::map<int, std::string> m_TradeRows; // execution → its row's key
    std::vector<int> m_Pending;
    std::map<std::string, std::vector<std::string>> m_PendingQuote; // "%s_%c" → row keys
};

} // namespace tvl::tradesum
