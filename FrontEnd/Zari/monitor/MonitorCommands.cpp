// The monitor's command table: every command's enabling rule over the list model and the
// station's permissions.
#include "FrontEnd/Zari/monitor/MonitorCommands.h"

#include <algorithm>

#include "FrontEnd/Zari/monitor/CellColors.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "platform/core/ResFormat.h"

namespace tvl::monitor {

bool IsOwnStationOrder(const std::string& station, const CommandEnv& env) {
    return !env.OwnStationOnly || station == env.TraderId;
}

// Each mask keeps 0x8 beside the bit under test, so 0x8 lifts either block. Flags 0x4 give 0x4 in
// the first test and fail, 0xC gives 0xC and passes, 0x20000 fails the second test and 0x20008
// passes.
bool PassesAdjustmentTest(int flags) { return (flags & 0xC) != 0x4 && (flags & 0x20008) != 0x20000; }

// The list kind is tested before the cast because Items() hands out both row kinds through one
// pointer type. CurrentList alone tells which kind it holds, so a trade list gives null here for
// every index.
const CTmOrderRow* OrderRowAt(const CSingleMonitorModel& m, int index) {
    if (!IsOrderList(m.CurrentList) || index < 0 || index >= static_cast<int>(m.Items().size()))
        return nullptr;
    return static_cast<const CTmOrderRow*>(m.Items()[static_cast<std::size_t>(index)]);
}

const CTmTradeRow* TradeRowAt(const CSingleMonitorModel& m, int index) {
    if (!IsTradeList(m.CurrentList) || index < 0 || index >= static_cast<int>(m.Items().size()))
        return nullptr;
    return static_cast<const CTmTradeRow*>(m.Items()[static_cast<std::size_t>(index)]);
}

// Drops indexes outside the current items, then sorts and removes duplicates, so callers may index
// with the result and trust its size as a count. With six items, a selection of 5, 2, 5, -1
// becomes 2, 5.
std::vector<int> SelectedInOrder(const CSingleMonitorModel& m) {
    std::vector<int> s;
    for (int i : m.Selected)
        if (i >= 0 && i < static_cast<int>(m.Items().size()))
            s.push_back(i);
    std::sort(s.begin(), s.end());
    // std::unique removes only neighbouring equals, so the sort has to come first.
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

namespace {
// Asks for a mark as well as a count of one, because SingleSelectedOrder takes its row from the
// mark and not from the selected indexes.
bool SingleSelection(const CSingleMonitorModel& m) { return m.SelectionMark >= 0 && SelectedInOrder(m).size() == 1; }
bool HasRows(const CSingleMonitorModel& m) { return !m.Items().empty(); }
bool AnySelected(const CSingleMonitorModel& m) { return !SelectedInOrder(m).empty(); }
bool NotPending(const COrderUpdateItem& o) { return o.Status != 1 && o.Status != 2; }
// Column ids that cannot carry a filter condition from the header or from a clicked cell; the
// rules for FilterEditColumn and FilterOnCell both ask here.
bool IsCellExempt(int id) { return id == 28 || id == 84 || id == 201 || id == 202; }
} // namespace

// Null on a trade list too, since OrderRowAt refuses those, so a rule that gets a row back knows
// the list holds orders.
const CTmOrderRow* SingleSelectedOrder(const CSingleMonitorModel& m) {
    return SingleSelection(m) ? OrderRowAt(m, m.SelectionMark) : nullptr;
}

// Accepts null for the row and for its record. A true result therefore proves r->Item is set, and
// the rules below dereference it only after this test in the same && or || chain.
bool RowOpen(const CTmOrderRow* r) { return r != nullptr && r->Item != nullptr && r->Item->LvsQty > 0; }
bool RowLeg(const CTmOrderRow* r) { return r != nullptr && r->Item != nullptr && IsLegOrder(*r->Item); }
bool RowComplexParent(const CTmOrderRow* r) { return r != nullptr && r->Item != nullptr && IsComplexOrder(*r->Item); }

namespace {

// Single selected, open, not a leg, not pending cancel or replace: the replace commands' base test.
bool ReplaceableRow(const CTmOrderRow* r) { return RowOpen(r) && !RowLeg(r) && NotPending(*r->Item); }

// Needs at least two orders, each open, not yet in a group (an OcoId of 1 or more means it is in
// one), and neither a leg nor a complex parent. One unfit row refuses the whole selection.
bool OcoCreateRows(const CSingleMonitorModel& m) {
    const auto sel = SelectedInOrder(m);
    if (sel.size() < 2)
        return false;
    for (int i : sel) {
        const CTmOrderRow* r = OrderRowAt(m, i);
        // RowOpen stands first because the OcoId read after it needs a record.
        if (!RowOpen(r) || r->Item->OcoId >= 1 || RowLeg(r) || RowComplexParent(r))
            return false;
    }
    return true;
}

// One order is enough here, but all selected orders must share one group: OcoIds 7, 7 pass, while
// 7, 7, 9 fail at the third row.
bool OcoCancelRows(const CSingleMonitorModel& m) {
    const auto sel = SelectedInOrder(m);
    if (sel.empty())
        return false;
    int group = -1;
    for (int i : sel) {
        const CTmOrderRow* r = OrderRowAt(m, i);
        if (!RowOpen(r) || RowLeg(r) || r->Item->OcoId < 1)
            return false;
        // The first row sets the group. Its OcoId is at least 1 by the test above, so -1 can't be
        // mistaken for a real group.
        if (group < 0)
            group = r->Item->OcoId;
        if (r->Item->OcoId != group)
            return false;
    }
    return true;
}

// Splits the header click into three cases: outside the columns (exists false, id -1), on the
// trailing column (blank true), or on a real column. The callers test exists and blank before they
// rely on the id.
int HeaderColumnId(const CSingleMonitorModel& m, const CommandEnv& env, bool& exists, bool& blank) {
    const int n = static_cast<int>(m.Columns().size());
    exists = env.HeaderColumn >= 0 && env.HeaderColumn < n;
    blank = exists && env.HeaderColumn == m.TrailingColumn();
    return exists ? m.ColumnIdAt(env.HeaderColumn) : -1;
}

} // namespace

// Only reads the model and env and changes neither, so it can be asked at any time. An id without
// a case keeps the default state, which is disabled with no text.
CommandState QueryCommand(unsigned id, const CSingleMonitorModel& m, const CommandEnv& env) {
    const int list = m.CurrentList;
    const bool orders = IsOrderList(list);
    const bool f8 = (env.Features & kFeatureMaint) != 0;
    const bool f4 = (env.Features4 & kFeature4Change) != 0;
    const bool oco = (env.Features3 & kFeature3Oco) != 0;
    // Null on trade lists and whenever the selection isn't exactly one item; the Row helpers take
    // that null, so many cases pass it on unchecked.
    const CTmOrderRow* single = SingleSelectedOrder(m);
    CommandState s;
    switch (id) {
    case cmd::FilterEditColumn: {
        bool exists = false, blank = false;
        const int cid = HeaderColumnId(m, env, exists, blank);
        s.enabled = exists && !blank && !IsCellExempt(cid);
        break;
    }
    case cmd::FilterRemoveColumn: {
        bool exists = false, blank = false;
        const int cid = HeaderColumnId(m, env, exists, blank);
        // The callback is tested before the call because an empty std::function throws when
        // invoked.
        s.enabled = exists && !blank && cid >= 0 && env.FilterHasCondition && env.FilterHasCondition(cid);
        break;
    }
    case cmd::ExportAll:
    case cmd::FilePrint:
    case cmd::FilePrintPreview:
    case cmd::EditSelectAll: s.enabled = HasRows(m); break;
    case cmd::LinkSymbol:
    case cmd::FilterToggle:
    case cmd::FilterOpen:
    case cmd::FilterSave:
    case cmd::FilterSaveAs:
    case cmd::Settings:
    case cmd::FilePrintDirect: s.enabled = true; break;
    case cmd::FilterClear: s.enabled = env.FilterAny; break;
    case cmd::QuickFill: s.enabled = orders && RowOpen(single) && !RowComplexParent(single); break;
    case cmd::PriorDate: s.enabled = list == 3 || list == 4; break;
    case cmd::ReplaceUnchanged: s.enabled = orders && ReplaceableRow(single) && f4; break;
    case cmd::FilterOnCell:
        s.enabled = env.ClickedRow >= 0 && env.ClickedRow < static_cast<int>(m.Items().size()) &&
                    !IsCellExempt(m.ColumnIdAt(env.ClickedColumn));
        break;
    case cmd::ExportSelected:
    case cmd::EditCopy: s.enabled = AnySelected(m); break;
    // These depend on the list kind alone. They stay enabled with nothing selected, even the two
    // that act on the selection, so that case is left to whoever runs the command.
    case cmd::ExportAllOrders:
    case cmd::ExportSelectedOrders:
    case cmd::CancelAll:
    case cmd::CancelBuys:
    case cmd::CancelSells:
    case cmd::CancelShorts:
    case cmd::CancelSellsAndShorts:
    case cmd::CancelSelected: s.enabled = orders; break;
    case cmd::CreateOco: s.enabled = oco && orders && OcoCreateRows(m); break;
    case cmd::CancelOco: s.enabled = oco && orders && OcoCancelRows(m); break;
    case cmd::AdjustOrders: s.enabled = orders && f8; break;
    case cmd::QuickChange:
        s.enabled = orders && single != nullptr && CSingleMonitorModel::IsLimitOrder(single) &&
                    (single->Item->OrderFlags & 0x8) == 0 && NotPending(*single->Item) && f4;
        break;
    case cmd::ChangeSelectedTrades: s.enabled = IsTradeList(list) && AnySelected(m) && f8; break;
    // The text is set on every path, so the menu item's caption is always replaced: with the group
    // id or account of the single order, or with an empty string when there is none.
    case cmd::CancelGroupOrders:
    case cmd::CancelAcctOrders: {
        s.enabled = orders && single != nullptr;
        const bool group = id == cmd::CancelGroupOrders;
        if (single == nullptr || single->Item == nullptr)
            s.text = std::string();
        else
            s.text = FormatResText(m.Texts().ResString(group ? 7361 : 3882),
                                   {group ? single->BoGroupId : single->Item->Acct});
        break;
    }
    // Not tied to a list kind, so one selected trade enables it as well as one order.
    case cmd::OrderHistory: s.enabled = SingleSelection(m); break;
    case cmd::ChangeOrder:
        s.enabled = orders && ReplaceableRow(single) && (single->Item->OrderFlags & 0x8) == 0 && f4;
        break;
    case cmd::RequestStatus: {
        const std::size_t n = SelectedInOrder(m).size();
        // One order may be queried from any station, several at once only from station type 'S'.
        s.enabled = orders && (n == 1 || (n > 1 && env.StationType == 'S'));
        break;
    }
    // Status 1 blocks a second cancel until PendingTooLong, measured against env.Now, lets it
    // through. Status 2 does not block, unlike in the replace rules, which use NotPending.
    case cmd::CancelOrder:
        s.enabled = orders && RowOpen(single) && !RowLeg(single) &&
                    (single->Item->Status != 1 || PendingTooLong(*single, env.Now));
        break;
    case cmd::Maintenance: {
        s.enabled = list >= 0 && list <= 4 && f8 && SingleSelection(m);
        // The flag test applies to orders only; on the trade lists the permission and a single
        // selection decide.
        if (s.enabled && orders) {
            const CTmOrderRow* r = OrderRowAt(m, m.SelectionMark);
            if (r != nullptr && r->Item != nullptr)
                s.enabled = PassesAdjustmentTest(r->Item->OrderFlags);
        }
        break;
    }
    // Stays disabled while PendingRows still holds rows, so a new change can't start over one
    // under way.
    case cmd::ChangeSelected: s.enabled = m.PendingRows.empty() && orders && AnySelected(m) && f4; break;
    case cmd::Allocate: s.enabled = list == 0 && AnySelected(m) && (env.Features & kFeatureAllocate) != 0; break;
    default: break;
    }
    return s;
}

// Must list the same ids as the cases of QueryCommand. Neither is built from the other, so a new
// command goes into both or the callers that walk this list miss it. The vector is built on the
// first call and the reference stays valid afterwards.
const std::vector<unsigned>& MonitorCommandIds() {
    static const std::vector<unsigned> ids{
        cmd::FilterEditColumn, cmd::FilterRemoveColumn, cmd::ExportAll, cmd::LinkSymbol, cmd::FilterToggle,
        cmd::FilterClear, cmd::FilterOpen, cmd::FilterSave, cmd::FilterSaveAs, cmd::QuickFill, cmd::PriorDate,
        cmd::ReplaceUnchanged, cmd::FilterOnCell, cmd::ExportSelected, cmd::ExportAllOrders,
        cmd::ExportSelectedOrders, cmd::CreateOco, cmd::CancelOco, cmd::AdjustOrders, cmd::QuickChange,
        cmd::ChangeSelectedTrades, cmd::CancelGroupOrders, cmd::Settings, cmd::OrderHistory, cmd::ChangeOrder,
        cmd::RequestStatus, cmd::CancelAll, cmd::CancelOrder, cmd::Maintenance, cmd::CancelBuys, cmd::CancelSells,
        cmd::CancelShorts, cmd::CancelSellsAndShorts, cmd::CancelSelected, cmd::ChangeSelected,
        cmd::CancelAcctOrders, cmd::Allocate, cmd::FilePrint, cmd::FilePrintDirect, cmd::FilePrintPreview,
        cmd::EditCopy, cmd::EditSelectAll};
    return ids;
}

// Both ranges include their ends, and the first wins where they overlap. With 35384 in the second
// range the result is 33384, which is CancelOrder.
std::optional<unsigned> HotkeyCommandId(unsigned id, unsigned lo1, unsigned hi1, unsigned lo2, unsigned hi2) {
    if (id >= lo1 && id <= hi1)
        return id;
    if (id >= lo2 && id <= hi2)
        return id - 2000;
    return std::nullopt;
}

} // namespace tvl::monitor
