// Stores, loads, fills and columns of the monitor's list model.
#include "FrontEnd/Zari/monitor/MonitorModel.h"

#include <algorithm>
#include <cstdint>

#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "platform/core/Format.h"

namespace tvl::monitor {
namespace {
// Turns order and trade records into rows held in keyed stores, and shows one list of pointers to
// those rows, chosen by CurrentList. Records arrive from the data cache or from a prior-list
// reply, get a row in MakeOrderRow or MakeTradeRow, and must pass the row rules before InsertAt
// lists them. The items are void pointers cast according to CurrentList, so a change of list has
// to be followed by FillList or DeleteAllItems before the items are read. RestoreSort finds its
// column through the positions BuildColumns recorded, so the columns have to be built for the
// current list first.
constexpr char kClasses[] = {'E', 'F', 'O', 'X'};
}

// Each store is sized once here from the Manager flag; changing that flag later through Options()
// does not resize them.
CSingleMonitorModel::CSingleMonitorModel(IMonitorData& data, const IMonitorTexts& texts, MonitorOptions options)
    : OrderRows(options.Manager ? 500009 : 100003), TradeRows(options.Manager ? 500009 : 100003),
      PriorTradeRows(options.Manager ? 100003 : 10007), PriorOrderRows(options.Manager ? 500009 : 100003),
      ComplexParents(options.Manager ? 5003 : 547), LegLists(options.Manager ? 10007 : 1201),
      PriorLegLists(options.Manager ? 10007 : 1201), data_(data), texts_(texts), options_(options) {
    // The position array starts zeroed, which would read as every id standing at column 0; -1 is
    // the mark for an id that has no column.
    ResetColumnPositions();
    SetLayout(AllOrderCols, {28, 1, 8, 5, 6, 7, 9, 18, 15, 16, 17});
    SetLayout(OpenOrderCols, {28, 1, 8, 5, 6, 7, 9, 18, 15, 16, 17});
    SetLayout(TradeCols, {50, 51, 52, 53, 54, 55, 56});
    SetLayout(PriorCols, {74, 50, 51, 52, 53, 54, 55, 56});
}

// The item pointers go first because they point into the stores. The prior stores need their Clear
// methods and not just their destructors, since those methods delete the records the rows hold by
// raw pointer.
CSingleMonitorModel::~CSingleMonitorModel() {
    items_.clear();
    listed_.clear();
    ClearCurrentOrders();
    ClearCurrentTrades();
    ClearPriorTrades();
    ClearPriorOrders();
}

// An order without a positive RecordId is keyed by its TempId, so RecordId 1207 gives "1207" while
// RecordId 0 gives the TempId text.
std::string CSingleMonitorModel::OrderKey(const COrderUpdateItem& o) {
    return o.RecordId > 0 ? Format("%d", o.RecordId) : o.TempId;
}
std::string CSingleMonitorModel::TradeKey(const CTradeUpdateItem& t) { return Format("%d", t.RecordId); }

// Empties the list but not the stores, so the rows live on. The slot vectors are cleared together
// with the items because itemSlots_ must stay parallel to items_ while keysKnown_ holds.
void CSingleMonitorModel::DeleteAllItems() {
    items_.clear();
    listed_.clear();
    sortKnown_ = false;
    keysKnown_ = false;
    keySlots_.clear();
    itemSlots_.clear();
    sortChanged_.clear();
    legsListed_ = false;
    Selected.clear();
    SelectionMark = -1;
}

void CSingleMonitorModel::DeleteItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    void* item = items_[static_cast<std::size_t>(index)];
    // The cast follows CurrentList, so the list must still hold the rows of the list that is
    // current.
    if (IsOrderList(CurrentList))
        static_cast<CTmOrderRow*>(item)->Shown = false;
    else
        static_cast<CTmTradeRow*>(item)->Shown = false;
    // Taking an item out leaves the others in order, so the known sort stays valid and nothing is
    // marked changed.
    items_.erase(items_.begin() + index);
    if (keysKnown_ && static_cast<std::size_t>(index) < itemSlots_.size())
        itemSlots_.erase(itemSlots_.begin() + index);
    // The count drops by one and the entry goes only at zero, because the same row may stand in
    // the list more than once.
    if (auto it = listed_.find(item); it != listed_.end() && --it->second <= 0)
        listed_.erase(it);
    // The selection holds indexes, so the removed one is dropped and the later ones move down:
    // with 2 and 5 selected, deleting item 2 leaves 4 selected.
    Selected.erase(std::remove(Selected.begin(), Selected.end(), index), Selected.end());
    for (int& s : Selected)
        if (s > index)
            --s;
    if (SelectionMark == index)
        SelectionMark = -1;
    else if (SelectionMark > index)
        --SelectionMark;
    BackgroundPainted = false;
}

// The hash lookup in Lists spares the linear search for a row that is not listed; a row listed
// twice gives its first index.
int CSingleMonitorModel::IndexOf(const void* row) const {
    if (!Lists(row))
        return -1;
    const auto it = std::find(items_.begin(), items_.end(), row);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Chooses the place in this order: a position of 0 or more wins and is clamped to the list's end
// (25 in a list of 10 becomes 10), then append or the live sort puts the row last, and otherwise
// it goes to the top.
void CSingleMonitorModel::InsertAt(void* row, bool append, int position) {
    int at = 0;
    if (position >= 0)
        at = std::min(position, static_cast<int>(items_.size()));
    else if (append || options_.LiveSort)
        at = static_cast<int>(items_.size());
    if (at == 0)
        BackgroundPainted = false;
    // A row appended is placed by the next sort like a changed one; anywhere else the order is lost.
    if (at == static_cast<int>(items_.size())) {
        MarkSortChanged(row);
        // The new row gets an empty slot so that itemSlots_ keeps one entry per item, which
        // ResortChangedRows checks. The empty key is not compared, because the row has just been
        // marked changed and takes a fresh key in the next sort.
        if (keysKnown_) {
            itemSlots_.push_back(static_cast<std::uint32_t>(keySlots_.size()));
            keySlots_.emplace_back();
        }
    } else {
        // An insert before the end would shift the items against itemSlots_ and break the sorted
        // run, so both are given up and the next sort is a full one.
        sortKnown_ = false;
        keysKnown_ = false;
    }
    items_.insert(items_.begin() + at, row);
    ++listed_[row];
    if (IsOrderList(CurrentList)) {
        const auto* order = static_cast<const CTmOrderRow*>(row);
        if (order->Item != nullptr && IsLegOrder(*order->Item))
            legsListed_ = true;
    }
}

// The filter is asked first, and a row it refuses never reaches ShowOrder, so its Shown mark is
// not set here.
void CSingleMonitorModel::InsertOrderRow(CTmOrderRow* row, bool append, int position) {
    if (row == nullptr || !rules_->FilterOrder(*row) || !rules_->ShowOrder(*row))
        return;
    InsertAt(row, append, position);
}

void CSingleMonitorModel::InsertTradeRow(CTmTradeRow* row, bool append) {
    if (row == nullptr || !rules_->FilterTrade(*row) || !rules_->ShowTrade(*row))
        return;
    InsertAt(row, append, -1);
}

// Stores one order and lists it if it belongs to the current list. For a cache order, owned is
// null and the row points at the cache's own record, which must outlive the row. For a reply,
// owned holds a copy that the row takes over only if a new row is made.
void CSingleMonitorModel::MakeOrderRow(COrderUpdateItem& record, bool fromReply,
                                       std::unique_ptr<COrderUpdateItem>* owned) {
    // An order whose account is not found gets no row; a reply's copy then stays with the caller's
    // unique_ptr and is freed there.
    const CAcctItem* acct = data_.FindAccount(record.Acct);
    if (acct == nullptr)
        return;
    CTmOrderRow templ;
    templ.GroupId = acct->GroupId;
    templ.BoGroupId = acct->BoGroupId;
    templ.BoAcct = !record.BoAcct.empty() ? record.BoAcct : acct->BoAcct;
    templ.Item = &record;
    const std::string key = OrderKey(record);
    auto& store = fromReply ? PriorOrderRows : OrderRows;
    CTmOrderRow* row = nullptr;
    bool stored = false;
    if (auto* found = store.Find(key)) {
        // Loading the cache again only adds orders whose key is new; a row already stored is left
        // as it is, and so is its place in the list.
        if (!fromReply)
            return;
        row = found->get();  // keeps its own record; the new one gets no row
        stored = true;
    } else {
        // The record is released only after the key was found to be new, so a repeated reply
        // record is freed by its unique_ptr and not leaked.
        auto fresh = std::make_unique<CTmOrderRow>(templ);
        if (owned != nullptr)
            fresh->Item = owned->release();
        row = store.Set(key, std::move(fresh)).get();
    }
    // Everything below reads the row's own record, which for a repeated reply is the one stored
    // earlier and not the record passed in.
    const COrderUpdateItem& o = *row->Item;
    // A current order takes over the parent entry of its batch, while a prior order fills it only
    // when the batch has none, so loading prior orders cannot displace a current parent.
    if (IsComplexOrder(o)) {
        if (!fromReply)
            ComplexParents.Set(o.BatchId, row);
        else if (!ComplexParents.Contains(o.BatchId))
            ComplexParents.Set(o.BatchId, row);
    }
    // A leg is filed under its batch and is not put in the list here. The search keeps a row from
    // entering the leg list twice when a reply repeats it.
    if (IsLegOrder(o)) {
        auto& legs = (fromReply ? PriorLegLists : LegLists)[o.BatchId];
        if (std::find(legs.begin(), legs.end(), row) == legs.end())
            legs.push_back(row);
        return;
    }
    // A row already listed is not listed twice.
    if (stored && std::find(items_.begin(), items_.end(), row) != items_.end())
        return;
    // An order can be stored without being listed: with the open list current, one whose LvsQty is
    // 0 gets its row but no item.
    const bool shown = fromReply ? CurrentList == kPriorOrders
                                 : CurrentList == kAllOrders || (CurrentList == kOpenOrders && o.LvsQty > 0);
    if (shown)
        InsertOrderRow(row, true, -1);
}

void CSingleMonitorModel::MakeTradeRow(CTradeUpdateItem& record, bool fromReply,
                                       std::unique_ptr<CTradeUpdateItem>* owned) {
    const CAcctItem* acct = data_.FindAccount(record.Acct);
    if (acct == nullptr)
        return;
    const std::string key = TradeKey(record);
    auto& store = fromReply ? PriorTradeRows : TradeRows;
    CTmTradeRow* row = nullptr;
    if (auto* found = store.Find(key)) {
        // As with orders, a cache trade already stored is skipped, while a stored prior trade goes
        // on and may be listed if it is not yet.
        if (!fromReply)
            return;
        row = found->get();
        if (std::find(items_.begin(), items_.end(), row) != items_.end())
            return;
    } else {
        auto fresh = std::make_unique<CTmTradeRow>();
        fresh->GroupId = acct->GroupId;
        fresh->BoGroupId = acct->BoGroupId;
        fresh->BoAcct = acct->BoAcct;
        fresh->Amount = CTmTradeRow::TradeAmount(record);
        // A reply's copy passes to the row here, to be deleted in ClearPriorTrades; a cache trade
        // is only pointed at.
        fresh->Item = owned != nullptr ? owned->release() : &record;
        row = store.Set(key, std::move(fresh)).get();
    }
    if (!fromReply || CurrentList == kPriorTrades)
        InsertTradeRow(row, true);
}

// Does nothing for a class outside kClasses or while the cache reports that class's list as
// incomplete, so a partly received list makes no rows.
void CSingleMonitorModel::LoadOrdersFromCache(char cls) {
    if (std::find(std::begin(kClasses), std::end(kClasses), cls) == std::end(kClasses) ||
        !data_.OrderListComplete(cls))
        return;
    data_.ForEachOrder(cls, [this](COrderUpdateItem& o) { MakeOrderRow(o, false, nullptr); });
}

void CSingleMonitorModel::LoadTradesFromCache(char cls) {
    if (std::find(std::begin(kClasses), std::end(kClasses), cls) == std::end(kClasses) ||
        !data_.TradeListComplete(cls))
        return;
    data_.ForEachTrade(cls, [this](CTradeUpdateItem& t) { MakeTradeRow(t, false, nullptr); });
}

void CSingleMonitorModel::RefreshOrdersFromCache() {
    if (CurrentList != kAllOrders && CurrentList != kOpenOrders)
        return;
    for (char cls : kClasses)
        LoadOrdersFromCache(cls);
    // The recomputation comes before the sort, so that the sort reads the values it leaves in the
    // rows.
    rules_->RecomputeComplexOrders();
    RestoreSort();
    OrdersLoaded = true;
}

void CSingleMonitorModel::RefreshTradesFromCache() {
    if (CurrentList != kTrades)
        return;
    for (char cls : kClasses)
        LoadTradesFromCache(cls);
    RestoreSort();
    TradesLoaded = true;
}

// Returns the RecordId of the last record even if that record got no row, for instance because its
// account is unknown.
int CSingleMonitorModel::LoadPriorOrders(COrderListRplyMsg& reply, bool final) {
    int last = 0;
    for (COrderUpdateItem* src = reply.GetFirstOrderUpdateItem(); src != nullptr; src = reply.GetNextOrderUpdateItem()) {
        last = src->RecordId;
        auto copy = std::make_unique<COrderUpdateItem>();
        *copy = *src;
        // The record is passed both by reference and through its owner. If MakeOrderRow takes it,
        // copy is left null; if not, it is freed at the end of this pass. The reply's own records
        // are never referenced by a row, so the reply can be emptied below.
        MakeOrderRow(*copy, true, &copy);
    }
    reply.OrderUpdateItemList.Clear();
    // The replies before the final one only append, so a load in several parts is sorted once, at
    // its end.
    if (final && CurrentList == kPriorOrders)
        RestoreSort();
    Changed();
    return last;
}

int CSingleMonitorModel::LoadPriorTrades(CTradeListRplyMsg& reply, bool final) {
    int last = 0;
    for (CTradeUpdateItem* src = reply.GetFirstTradeUpdateItem(); src != nullptr; src = reply.GetNextTradeUpdateItem()) {
        last = src->RecordId;
        auto copy = std::make_unique<CTradeUpdateItem>();
        *copy = *src;
        MakeTradeRow(*copy, true, &copy);
    }
    reply.TradeUpdateItemList.Clear();
    if (final && CurrentList == kPriorTrades)
        RestoreSort();
    Changed();
    return last;
}

// Rebuilds the list from the stores without touching the records. The filter state is refreshed
// before the first row is offered, because each insert asks the filter.
void CSingleMonitorModel::FillList() {
    DeleteAllItems();
    rules_->RefreshFilter();
    switch (CurrentList) {
    case kAllOrders:
    case kOpenOrders:
        for (auto& [key, row] : OrderRows)
            if (!IsLegOrder(*row->Item) && (CurrentList == kAllOrders || row->Item->LvsQty > 0))
                InsertOrderRow(row.get(), true, -1);
        rules_->RecomputeComplexOrders();
        break;
    case kTrades:
        for (auto& [key, row] : TradeRows)
            InsertTradeRow(row.get(), true);
        break;
    case kPriorTrades:
        for (auto& [key, row] : PriorTradeRows)
            InsertTradeRow(row.get(), true);
        break;
    case kPriorOrders:
        for (auto& [key, row] : PriorOrderRows)
            InsertOrderRow(row.get(), true, -1);
        break;
    default: break;
    }
    RestoreSort();
    Changed();
}

void CSingleMonitorModel::ClearCurrentOrders() {
    // No list item may outlive the row it points to.
    if (CurrentList == kAllOrders || CurrentList == kOpenOrders)
        DeleteAllItems();
    // Only the rows are destroyed; their records belong to the cache and are not deleted, unlike
    // those of the prior stores.
    OrderRows.clear();
    ComplexParents.clear();
    ClearCurrentLegs();
}

void CSingleMonitorModel::ClearCurrentTrades() {
    if (CurrentList == kTrades)
        DeleteAllItems();
    TradeRows.clear();
}

void CSingleMonitorModel::ClearPriorOrders() {
    if (CurrentList == kPriorOrders)
        DeleteAllItems();
    // Works in a fixed order: the batch id is read from the record before the record is deleted,
    // and the record is deleted before the rows go.
    for (auto& [key, row] : PriorOrderRows) {
        // A complex parent of the prior store must not outlive its row.
        if (row->Item != nullptr && IsComplexOrder(*row->Item)) {
            // The entry is removed only if it points to this very row, since a current order of
            // the same batch may have replaced it.
            CTmOrderRow** parent = ComplexParents.Find(row->Item->BatchId);
            if (parent != nullptr && *parent == row.get())
                ComplexParents.Remove(row->Item->BatchId);
        }
        delete row->Item;
        row->Item = nullptr;
    }
    PriorOrderRows.clear();
    ClearPriorLegs();
}

void CSingleMonitorModel::ClearPriorTrades() {
    if (CurrentList == kPriorTrades)
        DeleteAllItems();
    for (auto& [key, row] : PriorTradeRows) {
        delete row->Item;
        row->Item = nullptr;
    }
    PriorTradeRows.clear();
}

// A missing row or record counts as not a limit order, so callers need not test for null first.
bool CSingleMonitorModel::IsLimitOrder(const CTmOrderRow* row) {
    if (row == nullptr || row->Item == nullptr)
        return false;
    switch (row->Item->PriceType) {
    case 5: case 6: case 7: case 9: case 11: case 28: return true;
    default: return false;
    }
}

// ---- columns ----

ColumnLayout& CSingleMonitorModel::CurrentLayout() {
    // The default branch serves the prior orders as well as all orders, so the two share one
    // layout, and a change collected on one shows on the other.
    switch (CurrentList) {
    case kOpenOrders: return OpenOrderCols;
    case kTrades: return TradeCols;
    case kPriorTrades: return PriorCols;
    default: return AllOrderCols;
    }
}

// Entry 0 is left reset and the ids start at entry 1, so {28, 1} fills entries 1 and 2. An id
// without a matching width gets -1, which BuildColumns turns into a column of width 70 that fits
// its content.
void CSingleMonitorModel::SetLayout(ColumnLayout& layout, const std::vector<int>& ids, const std::vector<int>& widths) {
    for (auto& c : layout)
        c.Reset();
    for (std::size_t i = 0; i < ids.size() && i + 1 < layout.size(); ++i)
        layout[i + 1].Set(ids[i], i < widths.size() ? widths[i] : -1);
}

void CSingleMonitorModel::ResetColumnPositions() { columnPositions_.fill(-1); }

int CSingleMonitorModel::ColumnPosition(int id) const {
    return id >= 0 && id < kColumnIdLimit ? columnPositions_[static_cast<std::size_t>(id)] : -1;
}

int CSingleMonitorModel::ColumnIdAt(int index) const {
    if (index < 0)
        return -1;
    // The positions date from the last BuildColumns and may come from another list, so an id
    // counts only if the current list has such a column.
    for (int id = 0; id < kColumnIdLimit; ++id)
        if (columnPositions_[static_cast<std::size_t>(id)] == index && FindColumn(CurrentList, id) != nullptr)
            return id;
    return -1;
}

void CSingleMonitorModel::BuildColumns(int rowHeight) {
    columnsReady_ = false;
    trailingColumn_ = -1;
    // The reset has to come before the loop, which takes an id that already has a position for a
    // duplicate and skips it.
    ResetColumnPositions();
    columns_.clear();
    columnIds_.clear();
    BuiltColumn first;
    // Column 0 carries no text column: on an order list it is as wide as a row is high, or 14 when
    // the list is empty, and on a trade list its width is 0.
    first.width = IsOrderList(CurrentList) ? (items_.empty() ? 14 : rowHeight) : 0;
    columns_.push_back(first);
    columnIds_.push_back(-1);
    for (const CTvlColumn& entry : CurrentLayout()) {
        const ColumnDef* def = FindColumn(CurrentList, entry.Id);
        // A layout naming an id twice shows it once, where it is named first.
        if (def == nullptr || !options_.Gates.Open(def->gate) || ColumnPosition(def->id) != -1)
            continue;
        BuiltColumn c;
        c.id = def->id;
        c.header = HeaderText(*def, texts_);
        c.align = def->align;
        c.width = entry.Width < 1 ? 70 : entry.Width;
        c.fitsContent = entry.Width < 1;
        // The size before the push is the index the column is about to get. Column 0 is already
        // there, so the first layout column gets 1. Skipped entries leave no gap, and columns_ and
        // columnIds_ grow together so one index serves both.
        columnPositions_[static_cast<std::size_t>(def->id)] = static_cast<int>(columns_.size());
        columns_.push_back(c);
        columnIds_.push_back(def->id);
    }
    trailingColumn_ = static_cast<int>(columns_.size());
    columns_.push_back(BuiltColumn{});
    columnIds_.push_back(-1);
    columnsReady_ = true;
    ++columnsBuilt_;
}

// Writes the shown order back to the current layout. With a visual order of {0, 2, 1}, entry 0 is
// reset because column 0 has id -1, entry 1 takes the id of column 2 and entry 2 that of column 1.
// Entries past the given order are reset too.
void CSingleMonitorModel::CollectColumns(const std::vector<int>& visualOrder, const std::vector<int>& widths) {
    ColumnLayout& layout = CurrentLayout();
    for (int pos = 0; pos < kLayoutEntries; ++pos) {
        CTvlColumn& entry = layout[static_cast<std::size_t>(pos)];
        entry.Reset();
        if (pos >= static_cast<int>(visualOrder.size()))
            continue;
        const int index = visualOrder[static_cast<std::size_t>(pos)];
        if (index < 0 || index >= static_cast<int>(columnIds_.size()))
            continue;
        const int id = columnIds_[static_cast<std::size_t>(index)];
        if (id == -1 || FindColumn(CurrentList, id) == nullptr)
            continue;
        entry.Set(id, index < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(index)] : -1);
    }
}

CellContext CSingleMonitorModel::Cells() const {
    return CellContext{texts_, options_.Gates, options_.AbbrevSide, options_.AvgPricePrec, options_.Decimals};
}

std::string CSingleMonitorModel::GetOrderCellText(const CTmOrderRow* row, int index) const {
    if (row == nullptr || index < 0 || index >= static_cast<int>(columnIds_.size()))
        return std::string();
    return OrderCellText(*row, columnIds_[static_cast<std::size_t>(index)], Cells());
}

std::string CSingleMonitorModel::GetTradeCellText(const CTmTradeRow* row, int index) const {
    if (row == nullptr || row->Item == nullptr || index < 0 || index >= static_cast<int>(columnIds_.size()))
        return std::string();
    return TradeCellText(*row, columnIds_[static_cast<std::size_t>(index)], Cells());
}

std::string CSingleMonitorModel::CellText(int item, int index) const {
    if (item < 0 || item >= static_cast<int>(items_.size()))
        return std::string();
    void* row = items_[static_cast<std::size_t>(item)];
    return IsOrderList(CurrentList) ? GetOrderCellText(static_cast<const CTmOrderRow*>(row), index)
                                    : GetTradeCellText(static_cast<const CTmTradeRow*>(row), index);
}

// ---- sort ----

int CSingleMonitorModel::GetSortColumn() {
    // A saved code whose column is not among the built ones gives -1, which leaves the list
    // unsorted.
    const int id = ColumnForSortCode(CurrentList, SortCodes[static_cast<std::size_t>(CurrentList)]);
    SortColumn = id == -1 ? -1 : ColumnPosition(id);
    return SortColumn;
}

// Besides returning the code, this saves it for the current list; with no sort column, the saved
// code becomes 0.
int CSingleMonitorModel::GetSortCode() {
    int code = 0;
    if (SortColumn >= 0) {
        const int id = SortColumn < static_cast<int>(columnIds_.size()) ? columnIds_[static_cast<std::size_t>(SortColumn)] : -1;
        code = SortCodeForColumn(CurrentList, id, SortAscending);
    }
    SortCodes[static_cast<std::size_t>(CurrentList)] = code;
    return code;
}

SortInfo CSingleMonitorModel::CurrentSortInfo() const {
    SortInfo info;
    info.columnId = ColumnIdAt(SortColumn);
    info.ascending = SortAscending;
    info.list = CurrentList;
    info.abbrevSide = options_.AbbrevSide;
    return info;
}

void CSingleMonitorModel::OnColumnClick(int index) {
    SortAscending = index == SortColumn ? !SortAscending : true;
    SortColumn = index;
    GetSortCode();
    SortRows();
}

// Without a known order there is nothing to mark, as the next sort is a full one anyway.
void CSingleMonitorModel::MarkSortChanged(const void* row) {
    if (!sortKnown_)
        return;
    sortChanged_.push_back(row);
    // Past what a partial sort would take the next sort sorts everything: the marks can go.
    if (sortChanged_.size() > 2 * (items_.size() / 16 + 8)) {
        sortKnown_ = false;
        sortChanged_.clear();
    }
}

namespace {

// The first index in [from, n) for which pred is false, pred being true before it: steps doubling
// from `from`, then halving, so a place near the last one costs a few comparisons.
template <class Pred>
std::size_t GallopTo(std::size_t from, std::size_t n, Pred pred) {
    // Returning from here covers both an exhausted range and a first element that already fails.
    if (from >= n || !pred(from))
        return from;
    std::size_t known = from, step = 1;  // pred(known) holds
    for (;;) {
        const std::size_t probe = known + step;
        if (probe >= n || !pred(probe)) {
            // The answer lies after the last index that held and at or before the probe that
            // failed. With the first failure at 5 and a start at 0, the probes 1 and 3 hold and 7
            // fails, so the halving searches 4 to 7 and ends at 5.
            std::size_t lo = known + 1, hi = std::min(probe, n);
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (pred(mid))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return lo;
        }
        known = probe;
        step *= 2;
    }
}

// The changed rows as a sorted set with a bit per hashed address ahead of it: the walk over the
// unchanged rows reads one word of a small table for most of them.
class RowSet {
public:
    explicit RowSet(const std::vector<const void*>& rows) : rows_(rows) {
        std::sort(rows_.begin(), rows_.end());
        // Removing duplicates makes size() the count of distinct rows, which is what the limit of
        // the partial sort is compared with.
        rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
        for (const void* r : rows_) {
            const std::size_t h = Hash(r);
            bits_[h / 64] |= std::uint64_t{1} << (h % 64);
        }
    }
    std::size_t size() const { return rows_.size(); }
    bool Contains(const void* r) const {
        const std::size_t h = Hash(r);
        // A clear bit proves that the row is absent; a set bit may come from another row with the
        // same hash, so the binary search decides.
        return (bits_[h / 64] >> (h % 64) & 1) != 0 && std::binary_search(rows_.begin(), rows_.end(), r);
    }

private:
    static constexpr std::size_t kBits = 1 << 16;
    static std::size_t Hash(const void* r) {
        // The low four bits are dropped because they hardly differ between aligned heap addresses,
        // and higher bits are mixed in to spread the rest.
        const auto v = reinterpret_cast<std::uintptr_t>(r);
        return static_cast<std::size_t>((v >> 4) ^ (v >> 20)) % kBits;
    }
    std::vector<const void*> rows_;
    std::vector<std::uint64_t> bits_ = std::vector<std::uint64_t>(kBits / 64);
};

} // namespace

// Splits the list into unchanged and changed rows, sorts the changed ones by fresh keys and merges
// the two runs. Each return of false comes before items_, itemSlots_ or keySlots_ is altered, so
// SortRows can go on to a full sort from the same list.
bool CSingleMonitorModel::ResortChangedRows(const SortInfo& info) {
    const std::size_t n = items_.size();
    // Slots of rows taken off are reused only by a full sort: past twice the list, it is time.
    if (!keysKnown_ || itemSlots_.size() != n || keySlots_.size() > 2 * n + 64)
        return false;
    const RowSet changed(sortChanged_);
    if (changed.size() > n / 16 + 8)
        return false;
    // The unchanged rows keep the order of the last sort and their values then; each changed row
    // takes its value anew and keeps its index, the tie breaker of a stable sort.
    struct Moved {
        SortKey key;
        void* row;
        std::uint32_t index;
    };
    std::vector<std::uint32_t>& rest = sortRestIndex_;
    std::vector<Moved> moved;
    rest.clear();
    rest.reserve(n);
    moved.reserve(changed.size());
    SortKeyKind kind = SortKeyKind::None;
    for (std::size_t i = 0; i < n; ++i) {
        void* row = items_[i];
        if (!changed.Contains(row)) {
            rest.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        Moved m{{}, row, static_cast<std::uint32_t>(i)};
        kind = SortKeyOf(row, info, texts_, m.key);
        if (kind == SortKeyKind::None)
            return false;  // a row without its record: only the row comparison sorts this list
        moved.push_back(std::move(m));
    }
    // The marked rows have all left the list since, and what remains is still in order.
    if (moved.empty())
        return true;
    const auto cmp = [&](const SortKey& a, const SortKey& b) { return CompareSortKeys(kind, a, b, info.ascending); };
    // The changed rows were collected by rising index, and the stable sort keeps that order among
    // equal keys, as a full stable sort would.
    std::stable_sort(moved.begin(), moved.end(), [&](const Moved& a, const Moved& b) { return cmp(a.key, b.key) < 0; });
    // Each changed row goes before the first unchanged row that sorts after it, or that sorts
    // equal and stood after it: the unchanged rows are in order of (sort value, index), so one
    // search with one comparison a step finds it, however long the run of equal values. The
    // changed rows come in that order too, so each search starts where the last one ended.
    std::vector<void*>& items = sortItemsNext_;
    std::vector<std::uint32_t>& slots = sortSlotsNext_;
    items.clear();
    slots.clear();
    items.reserve(n);
    slots.reserve(n);
    const auto restKey = [&](std::size_t i) -> const SortKey& { return keySlots_[itemSlots_[rest[i]]]; };
    std::size_t at = 0;
    for (Moved& m : moved) {
        // Take unchanged keys 10, 20, 20, 30 at indexes 0, 1, 3, 4 and a changed row with key 20
        // at index 2: the search passes 10 and the 20 at index 1, then stops at the 20 at index 3,
        // so the row lands between the two equal ones.
        const std::size_t to = GallopTo(at, rest.size(), [&](std::size_t i) {
            const int c = cmp(restKey(i), m.key);
            return c < 0 || (c == 0 && rest[i] < m.index);
        });
        for (; at < to; ++at) {
            items.push_back(items_[rest[at]]);
            slots.push_back(itemSlots_[rest[at]]);
        }
        // The row's own slot takes its new value: no unchanged row compares against it.
        const std::uint32_t slot = itemSlots_[m.index];
        keySlots_[slot] = std::move(m.key);
        items.push_back(m.row);
        slots.push_back(slot);
    }
    for (; at < rest.size(); ++at) {
        items.push_back(items_[rest[at]]);
        slots.push_back(itemSlots_[rest[at]]);
    }
    // Swapping leaves the old vectors in the members as buffers for the next partial sort; items
    // and slots must change together.
    items_.swap(items);
    itemSlots_.swap(slots);
    return true;
}

// Tries the partial sort when the rule is that of the last sort, and otherwise sorts everything.
// Without the live sort no keys are kept, so every call that has a sort column is a full sort.
void CSingleMonitorModel::SortRows() {
    if (SortColumn < 0)
        return;
    const SortInfo info = CurrentSortInfo();
    const bool sameRule = sortKnown_ && sortedBy_.columnId == info.columnId && sortedBy_.ascending == info.ascending &&
                          sortedBy_.list == info.list && sortedBy_.abbrevSide == info.abbrevSide;
    if (!sameRule || !ResortChangedRows(info)) {
        // The values are kept for the next partial sort only while the live sort asks for one.
        std::vector<SortKey>* keep = options_.LiveSort ? &keySlots_ : nullptr;
        const bool byKeys = SortRowsByKeys(items_, info, texts_, keep);
        // When the keys cannot order these rows, the comparison of whole rows does it, and no keys
        // remain for a later partial sort.
        if (!byKeys)
            std::stable_sort(items_.begin(), items_.end(), [&](const void* a, const void* b) {
                return CompareRows(a, b, &info, texts_) < 0;
            });
        keysKnown_ = byKeys && keep != nullptr;
        if (keysKnown_) {
            // The kept keys stand in the order of the sorted items, so after a full sort item i
            // uses slot i, and slots left by deleted rows are gone.
            itemSlots_.resize(items_.size());
            for (std::size_t i = 0; i < itemSlots_.size(); ++i)
                itemSlots_[i] = static_cast<std::uint32_t>(i);
        } else {
            // Swapping with an empty vector gives the memory back, which clear() would not.
            std::vector<SortKey>().swap(keySlots_);
            std::vector<std::uint32_t>().swap(itemSlots_);
        }
    }
    sortKnown_ = true;
    sortedBy_ = info;
    sortChanged_.clear();
}

// Applies the saved sort of the current list. If its column is not shown, the saved code is left
// untouched, so the sort can return once the column is built again.
void CSingleMonitorModel::RestoreSort() {
    const int code = SortCodes[static_cast<std::size_t>(CurrentList)];
    GetSortColumn();
    SortAscending = (code & 1) != 0;
    if (SortColumn != -1) {
        // OnColumnClick toggles the direction when given the current sort column, so it is
        // reversed first: an odd code means ascending, is turned to descending here, and the click
        // turns it back to ascending.
        SortAscending = !SortAscending;
        OnColumnClick(SortColumn);
    }
    if (!items_.empty() && SelectionMark == -1) {
        SelectionMark = 0;
        Selected.assign(1, 0);
    }
}

// The two tables are paired by index and must keep the same length and order: the text of 3798,
// fourth in kShort, gives the text of 3794. A text that matches none gives the text of 3535.
std::string CSingleMonitorModel::ExpandTradeSideText(const std::string& text) const {
    static constexpr int kShort[] = {3752, 3753, 3754, 3798, 3799, 3800, 3801};
    static constexpr int kFull[] = {3791, 3792, 3793, 3794, 3795, 3796, 3797};
    for (std::size_t i = 0; i < std::size(kShort); ++i)
        if (text == texts_.ResString(kShort[i]))
            return texts_.ResString(kFull[i]);
    return texts_.ResString(3535);
}

} // namespace tvl::monitor
