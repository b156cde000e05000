// CAoeOrderList: the child order view's rows without the grid: every order with flag 0x4000 the
// filter shows, refilled by its updates, edited cells marked, and its change and cancel messages.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeChildColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeSend.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class COrderMsg;
class COrderUpdateItem;

namespace tvl::aoe {

// What the rows need of the running program beyond the staged rows' texts.
struct CAoeOrderContext {
    CAoeRowContext Row;
    std::function<std::string(const COrderUpdateItem&)> StatusText;
    std::function<std::uint32_t(const COrderUpdateItem&)> StatusColour;   // 0xRRGGBB
    std::function<std::string(const COrderUpdateItem&)> PriceText;
    std::function<std::string(const std::string& value, const std::string& strategy, const std::string& dest)>
        RiskText;
    // An average price in the application's price decimals, as they stand when the row fills.
    std::function<std::string(double)> AvgPriceText;
};

constexpr std::uint32_t kModifiedColour = 0x404000;

struct CAoeChildRow {
    CAoeRow Row;                                // the shared cells, by staged column
    std::string Status, Leaves, Filled, Avg;    // the four order columns
    std::uint32_t StatusColour = 0xE6E6E6;
    std::array<bool, kAoeColumns> Modified{};   // cells whose edit changed what the order shows
    std::array<std::string, kAoeColumns> Shown; // the order's own texts, to compare edits with
    int RecordId = 0;
    bool Open = false;
    // The text of a child column type (the check column gives "").
    std::string TextOf(int type) const;
};

class CAoeOrderList {
public:
    explicit CAoeOrderList(CAoeOrderContext ctx) : m_ctx(std::move(ctx)) {}

    bool ShowOpen = true, ShowClosed = true;
    std::vector<CAoeChildRow>& Rows() { return m_rows; }
    const std::vector<CAoeChildRow>& Rows() const { return m_rows; }
    const CAoeOrderContext& Context() const { return m_ctx; }

    bool IsShown(const COrderUpdateItem& order) const;
    // The rows of the orders with flag 0x4000 the filter shows, each added on top, in the order given.
    void Load(const std::vector<const COrderUpdateItem*>& orders);
    // An update of the order recordId: a row added on top, refilled, or removed ('D', hidden, or
    // the cache no longer has the order). False when the update is not this view's (no flag 0x4000).
    bool OnUpdate(char action, int msgOrderFlags, int recordId, const COrderUpdateItem* order);
    // An order id: the status of the order's row again; false when no row shows it.
    bool OnOrderId(int recordId, const COrderUpdateItem& order);
    int RowOf(int recordId) const;
    // The cache was rebuilt: its order records are gone and their ids may name other orders, so
    // no row keeps one; the rows stay on show until the next load.
    void ForgetOrders();
    void Fill(CAoeChildRow& row, const COrderUpdateItem& order) const;
    // The trader's edit of a cell (staged column): the column's rules, then the cell marked and the
    // row checked when the text differs from the order's, unmarked otherwise.
    void EditCell(int row, int stagedCol, const std::string& text);

    int CountChecked() const;
    // Checks every open row, or clears every row.
    void SetAllChecked(bool on);
    long long BuyTotal() const;
    long long SellTotal() const;
    // Sorts by a child column type with the view's comparison classes.
    void Sort(int type, bool ascending);

private:
    CAoeOrderContext m_ctx;
    std::vector<CAoeChildRow> m_rows;
};

// The replace of a row's order: a copy of the order with the row's editable cells. The order keeps
// its own time in force and, where its user cell cannot be edited, its user; the old peg letter
// leaves ExecInst before the cell's peg goes in. A quantity below what is filled is refused here
// (its text appended to error, false).
bool BuildChangeOrder(const CAoeChildRow& row, const COrderUpdateItem& order, const CAoeSendContext& ctx,
                      COrderMsg& out, bool& keepMinQty, std::string& error);
void BuildCancelOrder(const COrderUpdateItem& order, COrderMsg& out);
// Every field an order message shares with the order's record.
void CopyOrderItemToMsg(const COrderUpdateItem& order, COrderMsg& out);

} // namespace tvl::aoe
