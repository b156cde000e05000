// Pushed updates, visibility, complex parents and list switching of the monitor's list model.
#include "FrontEnd/Zari/monitor/LiveUpdates.h"

#include <algorithm>

#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace tvl::monitor {
namespace {
// A row without a record is neither open nor a leg nor a parent, so callers may test these before
// looking at Item.
bool IsOpen(const CTmOrderRow& row) { return row.Item != nullptr && row.Item->LvsQty > 0; }
bool IsLeg(const CTmOrderRow& row) { return row.Item != nullptr && IsLegOrder(*row.Item); }
bool IsParent(const CTmOrderRow& row) { return row.Item != nullptr && IsComplexOrder(*row.Item); }
// A stamp shorter than eight characters comes back whole. A time without a date, such as "093005",
// therefore matches no "YYYYMMDD" date.
std::string Date8(const std::string& stamp) { return stamp.substr(0, 8); }

// The assignment goes through the shared base, so members that the item adds to that base keep
// their values. Instrument is not part of what the base assignment brings over and is copied
// separately.
void CopyOrder(COrderUpdateItem& into, const COrderUpdateMsg& from) {
    static_cast<tvl::msg::orders::OrderUpdateData&>(into) = from;
    into.Instrument = from.Instrument;
}
void CopyTrade(CTradeUpdateItem& into, const CTradeUpdateMsg& from) {
    static_cast<tvl::msg::trades::TradeUpdateData&>(into) = from;
    into.Instrument = from.Instrument;
}
// Takes the pointer out without freeing the row. This has to happen before the row's store
// releases it, or the leg list would keep a dangling pointer. A null list is accepted, so a failed
// Find can be passed straight in.
void EraseLeg(std::vector<CTmOrderRow*>* legs, CTmOrderRow* row) {
    if (legs != nullptr)
        legs->erase(std::remove(legs->begin(), legs->end(), row), legs->end());
}
} // namespace

// Registers this object as the model's row rules, and the destructor takes it off again. The
// model, the data and the clock are held by reference, so all three must outlive this object.
CMonitorLive::CMonitorLive(CSingleMonitorModel& model, IMonitorData& data, const tvl::Clock& clock)
    : model_(model), data_(data), clock_(clock) {
    model_.SetRowRules(this);
}

CMonitorLive::~CMonitorLive() { model_.SetRowRules(nullptr); }

// A non-empty Today overrides the clock; otherwise the date is the local calendar date of the wall
// time.
std::string CMonitorLive::TodayText() const {
    if (!Today.empty())
        return Today;
    const std::time_t now = clock_.WallTime();
    std::tm tm{};
    localtime_r(&now, &tm);
    return Format("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// A class letter without a switch of its own is shown.
bool CMonitorLive::ClassShown(char cls) const {
    switch (cls) {
    case 'E': return Visibility.Equity;
    case 'F': return Visibility.Futures;
    case 'O': return Visibility.Options;
    case 'X': return Visibility.Forex;
    default: return true;
    }
}

void CMonitorLive::Repaint(const void* row) {
    // A changed row may stand elsewhere in the sort: the next live sort places it again.
    model_.MarkSortChanged(row);
    if (RowChanged)
        RowChanged(row);
}
void CMonitorLive::RepaintAll() {
    if (ListRepaint)
        ListRepaint();
}

bool CMonitorLive::FilterOrder(CTmOrderRow& row) { return filter_ == nullptr || filter_->FilterOrder(row); }
bool CMonitorLive::FilterTrade(CTmTradeRow& row) { return filter_ == nullptr || filter_->FilterTrade(row); }
void CMonitorLive::RefreshFilter() {
    if (filter_ != nullptr)
        filter_->RefreshFilter();
}

// The callback, when set, replaces the stored flag, so a change to the flag alone then has no
// effect.
bool CMonitorLive::ShowOrders() const {
    return Visibility.ShowOrdersNow ? Visibility.ShowOrdersNow() : Visibility.ShowOrders;
}

// Besides answering, this stores the result in row.Shown, which ApplyOrderVisibility later reads
// as "was listed". Legs skip the destination and instrument class tests, but the prior list's date
// test applies to them as well.
bool CMonitorLive::IsOrderRowVisible(CTmOrderRow& row) {
    bool shown = true;
    const COrderUpdateItem* o = row.Item;
    const bool leg = o != nullptr && IsLegOrder(*o);
    if (!leg && !ShowOrders()) {
        // With orders switched off, a row without a record is hidden because its destination
        // cannot be tested. With orders on, such a row stays visible.
        if (o == nullptr)
            shown = false;
        else {
            const std::string dest = Visibility.RealDest ? Visibility.RealDest(o->Dest, o->Instrument) : o->Dest;
            if (dest == "DESK")
                shown = false;
        }
    }
    if (o != nullptr) {
        if (model_.CurrentList == kPriorOrders) {
            // The prior list takes exactly one order date. In the other lists a complex order from
            // another day goes once nothing is left: dated 20240314 and viewed on 20240315, it is
            // hidden with 0 leaves and shown with 5.
            if (Date8(o->OrderTime) != Visibility.PriorOrderDate)
                shown = false;
        } else if (IsComplexOrder(*o) && Date8(o->OrderTime) != TodayText() && o->LvsQty <= 0) {
            shown = false;
        }
        if (!leg && !ClassShown(o->Instrument))
            shown = false;
    }
    row.Shown = shown;
    return shown;
}

// While orders are switched off, trades with flag 0x8000 are hidden too. The instrument class test
// applies in either case.
bool CMonitorLive::IsTradeVisible(const CTradeUpdateItem& t) const {
    if (!ShowOrders() && (t.TradeFlags & 0x8000) != 0)
        return false;
    return ClassShown(t.Instrument);
}

bool CMonitorLive::IsTradeRowVisible(CTmTradeRow& row) {
    row.Shown = row.Item == nullptr || IsTradeVisible(*row.Item);
    return row.Shown;
}

// Takes the row off the list but leaves it in its store. A parent's legs must go first, while its
// index is still valid; otherwise they would stay listed below an unrelated row.
void CMonitorLive::RemoveOrderItem(CTmOrderRow* row) {
    const int index = model_.IndexOf(row);
    if (index < 0)
        return;
    if (IsParent(*row))
        CollapseLegs(index);
    model_.DeleteItem(index);
    RepaintAll();
}

void CMonitorLive::RemoveTradeItem(CTmTradeRow* row) {
    const int index = model_.IndexOf(row);
    if (index < 0)
        return;
    model_.DeleteItem(index);
    RepaintAll();
}

// Brings the list into line with the filter and the visibility rules after a row has changed. Legs
// are left out because they come and go with their parent. The row's Shown flag from before the
// change selects the branch: a shown row is tested for removal, a hidden one for insertion.
void CMonitorLive::ApplyOrderVisibility(CTmOrderRow* row, bool considerClosed) {
    if (row == nullptr || !IsOrderList(model_.CurrentList) || IsLeg(*row))
        return;
    if (row->Shown) {
        // The filter runs first, and a refusal skips the visibility test, so Shown is not
        // recomputed in that case.
        if (FilterOrder(*row) && IsOrderRowVisible(*row))
            return;
        row->Shown = true;  // the item is still listed until it is taken off
        RemoveOrderItem(row);
        return;
    }
    // considerClosed matters for hidden rows only: without it, a hidden order with no leaves is
    // not put back.
    if (!considerClosed && !IsOpen(*row))
        return;
    if (model_.CurrentList == kPriorOrders && (row->Item == nullptr || Date8(row->Item->OrderTime) != Visibility.PriorOrderDate))
        return;
    // Shown can be false for a row that is still in the list, so the list itself is asked before
    // inserting, which prevents a second entry.
    if (!model_.Lists(row))
        model_.InsertOrderRow(row, false);
}

void CMonitorLive::ApplyTradeVisibility(CTmTradeRow* row) {
    if (row == nullptr || IsOrderList(model_.CurrentList))
        return;
    if (row->Shown) {
        if (FilterTrade(*row) && IsTradeRowVisible(*row))
            return;
        RemoveTradeItem(row);
        return;
    }
    // The trade date selects rows for the prior list. A row without a record has no date and
    // cannot be added.
    if (model_.CurrentList == kPriorTrades && (row->Item == nullptr || Date8(row->Item->TradeTime) != Visibility.PriorTradeDate))
        return;
    if (!model_.Lists(row))
        model_.InsertTradeRow(row, false);
}

// Run after ApplyOrderVisibility, which with considerClosed set may insert an order without
// leaves; this step then takes it off the open list again. It also adds an order whose leaves have
// risen above 0.
void CMonitorLive::UpdateOpenListMembership(CTmOrderRow* row) {
    if (row == nullptr || model_.CurrentList != kOpenOrders || IsLeg(*row))
        return;
    const bool listed = model_.Lists(row);
    if (listed && !IsOpen(*row))
        RemoveOrderItem(row);
    else if (!listed && IsOpen(*row))
        model_.InsertOrderRow(row, false);
}

// The order's own back-office account wins over the account's. When the account is unknown, the
// row keeps the strings it had.
void CMonitorLive::RowStrings(CTmOrderRow& row, const COrderUpdateItem& record) const {
    if (const CAcctItem* acct = data_.FindAccount(record.Acct)) {
        row.GroupId = acct->GroupId;
        row.BoGroupId = acct->BoGroupId;
        row.BoAcct = !record.BoAcct.empty() ? record.BoAcct : acct->BoAcct;
    }
}

// Finds the row under its current key, then updates, deletes or creates it, and finally refreshes
// the complex parent and asks for a sort. Live rows point at the cache's record and do not own it,
// so nothing here deletes an Item.
void CMonitorLive::OnOrderUpdate(const COrderUpdateMsg& update, COrderUpdateItem* cacheItem) {
    std::string key = update.RecordId > 0 ? Format("%d", update.RecordId) : update.TempId;
    // An order can be stored under its temporary id before it has a record id. If it was stored as
    // "T7" and now arrives with record id 512 and TempId "T7", the row moves from "T7" to "512".
    // The row object itself is handed over, so pointers to it in the list, the parents and the
    // legs stay valid.
    if (!update.TempId.empty() && update.TempId != key) {
        std::unique_ptr<CTmOrderRow> moved;
        if (model_.OrderRows.Remove(update.TempId, &moved) && moved)
            model_.OrderRows.Set(key, std::move(moved));
    }
    const bool orderList = model_.CurrentList == kAllOrders || model_.CurrentList == kOpenOrders;
    if (auto* found = model_.OrderRows.Find(key)) {
        CTmOrderRow* row = found->get();
        if (update.Action == 'D') {
            // The list, the parent map and the leg list hold plain pointers to the row. They are
            // cleared first because removing it from the store frees it.
            RemoveOrderItem(row);
            model_.ComplexParents.Remove(update.BatchId);
            EraseLeg(model_.LegLists.Find(update.BatchId), row);
            model_.OrderRows.Remove(key);
            return;
        }
        // Without a cache record the row keeps the one it already points to, and the steps below
        // still run.
        if (cacheItem != nullptr)
            row->Item = cacheItem;
        // An update can turn a row that is already listed into a leg. The model is told so that
        // the next sort looks for legs to take out.
        if (IsLeg(*row) && model_.Lists(row))
            model_.NoteLegListed();
        row->Statused = update.Status == 17;
        Repaint(row);
        ApplyOrderVisibility(row, true);
        UpdateOpenListMembership(row);
    } else {
        // A row is created only when there is a cache record and its account is known; a delete
        // for an unknown key does nothing.
        if (update.Action == 'D' || cacheItem == nullptr || data_.FindAccount(cacheItem->Acct) == nullptr)
            return;
        auto fresh = std::make_unique<CTmOrderRow>();
        fresh->Item = cacheItem;
        RowStrings(*fresh, *cacheItem);
        // The pointer is read back from the store because fresh is empty after the move.
        CTmOrderRow* row = model_.OrderRows.Set(key, std::move(fresh)).get();
        if (IsComplexOrder(*cacheItem))
            model_.ComplexParents.Set(cacheItem->BatchId, row);
        // A new leg is filed under its batch and not listed by itself; InsertLegs lists it when
        // its parent is expanded.
        if (IsLegOrder(*cacheItem)) {
            model_.LegLists[cacheItem->BatchId].push_back(row);
        } else {
            // An order that is new to the open list needs leaves; the all-orders list takes it
            // regardless. When it is not offered, the return also skips the parent refresh and the
            // sort request below.
            const bool offer = model_.CurrentList == kAllOrders || (model_.CurrentList == kOpenOrders && update.LvsQty > 0);
            if (!offer)
                return;
            model_.InsertOrderRow(row, false);
        }
    }
    if ((update.OrderFlags2 & 0x18) != 0)
        UpdateComplexParent(update.BatchId, true);
    if (model_.Options().LiveSort && orderList)
        RequestLiveSort();
}

// Clears the list, parent and leg pointers before the row leaves its store. The batch id is read
// from the record, so this must precede its deletion.
void CMonitorLive::DropOrderRow(const std::string& key, bool prior) {
    auto& store = prior ? model_.PriorOrderRows : model_.OrderRows;
    auto* found = store.Find(key);
    if (found == nullptr)
        return;
    CTmOrderRow* row = found->get();
    RemoveOrderItem(row);
    if (row->Item != nullptr) {
        model_.ComplexParents.Remove(row->Item->BatchId);
        EraseLeg((prior ? model_.PriorLegLists : model_.LegLists).Find(row->Item->BatchId), row);
    }
    std::unique_ptr<CTmOrderRow> out;
    store.Remove(key, &out);
    // Prior rows own their record, which was allocated in OnPriorOrderUpdate, and the row does not
    // free it. It is deleted here by hand; a live row's record is left alone.
    if (prior && out)
        delete out->Item;
}

// Prior orders have no cache record, so the message is copied into a record that the row owns. A
// stored row is dropped when the update deletes it, its account is unknown or its date is no
// longer the chosen prior date.
void CMonitorLive::OnPriorOrderUpdate(const COrderUpdateMsg& update) {
    const std::string key = Format("%d", update.RecordId);
    const bool belongs = update.Action != 'D' && data_.FindAccount(update.Acct) != nullptr &&
                         Date8(update.OrderTime) == Visibility.PriorOrderDate;
    if (auto* found = model_.PriorOrderRows.Find(key)) {
        if (!belongs) {
            DropOrderRow(key, true);
            return;
        }
        CTmOrderRow* row = found->get();
        if (row->Item == nullptr)
            row->Item = new COrderUpdateItem();
        CopyOrder(*row->Item, update);
        if (IsLeg(*row) && model_.Lists(row))
            model_.NoteLegListed();
        RowStrings(*row, *row->Item);
        Repaint(row);
        ApplyOrderVisibility(row, true);
    } else {
        if (!belongs)
            return;
        auto fresh = std::make_unique<CTmOrderRow>();
        fresh->Item = new COrderUpdateItem();
        CopyOrder(*fresh->Item, update);
        RowStrings(*fresh, *fresh->Item);
        CTmOrderRow* row = model_.PriorOrderRows.Set(key, std::move(fresh)).get();
        if (IsComplexOrder(*row->Item))
            model_.ComplexParents.Set(row->Item->BatchId, row);
        if (IsLegOrder(*row->Item)) {
            model_.PriorLegLists[row->Item->BatchId].push_back(row);
        } else {
            // The row stays in the prior store even when another list is showing; it is just not
            // inserted into that list.
            if (model_.CurrentList != kPriorOrders)
                return;
            model_.InsertOrderRow(row, false);
        }
    }
    if ((update.OrderFlags2 & 0x18) != 0)
        UpdateComplexParent(update.BatchId, true);
    if (model_.Options().LiveSort && model_.CurrentList == kPriorOrders)
        RequestLiveSort();
}

void CMonitorLive::OnTradeUpdate(const CTradeUpdateMsg& update, CTradeUpdateItem* cacheItem) {
    const std::string key = Format("%d", update.RecordId);
    auto* found = model_.TradeRows.Find(key);
    // A stored row without a record is not updated in place; it takes the path for new trades.
    if (found != nullptr && (*found)->Item != nullptr) {
        CTmTradeRow* row = found->get();
        if (update.Action == 'D') {
            RemoveTradeItem(row);
            model_.TradeRows.Remove(key);
            return;
        }
        if (cacheItem != nullptr)
            row->Item = cacheItem;
        // Amount is derived from the record, so it must be computed again before the row is
        // painted or sorted.
        row->Amount = CTmTradeRow::TradeAmount(*row->Item);
        Repaint(row);
        ApplyTradeVisibility(row);
    } else if (update.Action != 'D' && cacheItem != nullptr) {
        const CAcctItem* acct = data_.FindAccount(cacheItem->Acct);
        if (acct == nullptr)
            return;
        auto fresh = std::make_unique<CTmTradeRow>();
        fresh->GroupId = acct->GroupId;
        fresh->BoGroupId = acct->BoGroupId;
        fresh->BoAcct = acct->BoAcct;
        fresh->Item = cacheItem;
        fresh->Amount = CTmTradeRow::TradeAmount(*cacheItem);
        CTmTradeRow* row = model_.TradeRows.Set(key, std::move(fresh)).get();
        if (model_.CurrentList == kTrades)
            model_.InsertTradeRow(row, false);
    }
    if (model_.Options().LiveSort && model_.CurrentList == kTrades)
        RequestLiveSort();
}

// Works like OnTradeUpdate, but on records the rows own. The account comes from the message, and a
// stored trade whose account is no longer known is removed.
void CMonitorLive::OnPriorTradeUpdate(const CTradeUpdateMsg& update) {
    const std::string key = Format("%d", update.RecordId);
    const CAcctItem* acct = data_.FindAccount(update.Acct);
    auto* found = model_.PriorTradeRows.Find(key);
    if (found != nullptr) {
        CTmTradeRow* row = found->get();
        if (update.Action == 'D' || acct == nullptr) {
            RemoveTradeItem(row);
            // The row is taken out of the store, not just erased, so that its record can still be
            // reached and deleted before the row itself goes.
            std::unique_ptr<CTmTradeRow> out;
            model_.PriorTradeRows.Remove(key, &out);
            if (out)
                delete out->Item;
            return;
        }
        if (row->Item == nullptr)
            row->Item = new CTradeUpdateItem();
        CopyTrade(*row->Item, update);
        row->GroupId = acct->GroupId;
        row->BoGroupId = acct->BoGroupId;
        row->BoAcct = acct->BoAcct;
        row->Amount = CTmTradeRow::TradeAmount(*row->Item);
        Repaint(row);
        ApplyTradeVisibility(row);
    } else {
        if (update.Action == 'D' || acct == nullptr)
            return;
        auto fresh = std::make_unique<CTmTradeRow>();
        fresh->Item = new CTradeUpdateItem();
        CopyTrade(*fresh->Item, update);
        fresh->GroupId = acct->GroupId;
        fresh->BoGroupId = acct->BoGroupId;
        fresh->BoAcct = acct->BoAcct;
        fresh->Amount = CTmTradeRow::TradeAmount(*fresh->Item);
        CTmTradeRow* row = model_.PriorTradeRows.Set(key, std::move(fresh)).get();
        if (model_.CurrentList == kPriorTrades)
            model_.InsertTradeRow(row, false);
    }
    if (model_.Options().LiveSort && model_.CurrentList == kPriorTrades)
        RequestLiveSort();
}

// Copies the account's changed groups into the rows of all four stores, listed or not. Order rows
// keep their BoAcct, since RowStrings may have taken it from the order itself; trade rows take the
// account's.
void CMonitorLive::OnAcctUpdate(const CAcctItem& account) {
    bool any = false;
    auto orders = [&](auto& store) {
        for (auto& [key, row] : store)
            if (row->Item != nullptr && row->Item->Acct == account.Acct) {
                row->GroupId = account.GroupId;
                row->BoGroupId = account.BoGroupId;
                any = true;
            }
    };
    auto trades = [&](auto& store) {
        for (auto& [key, row] : store)
            if (row->Item != nullptr && row->Item->Acct == account.Acct) {
                row->GroupId = account.GroupId;
                row->BoGroupId = account.BoGroupId;
                row->BoAcct = account.BoAcct;
                any = true;
            }
    };
    orders(model_.OrderRows);
    orders(model_.PriorOrderRows);
    trades(model_.TradeRows);
    trades(model_.PriorTradeRows);
    if (any) {
        model_.ForgetSortOrder();  // every row of the account may sort elsewhere
        RepaintAll();
    }
}

// Both low bits of validFields must be set; with one of them missing the event is ignored. The row
// is then checked again as after an order update, although no record is replaced here.
void CMonitorLive::OnOrderEvent(int validFields, int orderRecordId) {
    if ((validFields & 0x3) != 0x3)
        return;
    auto* found = model_.OrderRows.Find(Format("%d", orderRecordId));
    if (found == nullptr)
        return;
    CTmOrderRow* row = found->get();
    Repaint(row);
    ApplyOrderVisibility(row, true);
    UpdateOpenListMembership(row);
}

void CMonitorLive::OnOrderIdUpdate(int recordId) {
    auto* found = model_.OrderRows.Find(Format("%d", recordId));
    if (found == nullptr || (*found)->Item == nullptr)
        return;
    CTmOrderRow* row = found->get();
    Repaint(row);
    ApplyOrderVisibility(row, true);
    UpdateOpenListMembership(row);
}

// A parent's executed and leaves quantities are derived from its legs. The legs come from the
// store that matches the current list, and nothing happens while a trade list is showing or when
// the batch has no leg list or no parent record.
void CMonitorLive::UpdateComplexParent(const std::string& batchId, bool redraw) {
    const int list = model_.CurrentList;
    if (!IsOrderList(list))
        return;
    auto* legs = (list == kPriorOrders ? model_.PriorLegLists : model_.LegLists).Find(batchId);
    auto* parentSlot = model_.ComplexParents.Find(batchId);
    if (legs == nullptr || parentSlot == nullptr || *parentSlot == nullptr || (*parentSlot)->Item == nullptr)
        return;
    long long lvs = 0, ratio = 0, cum = 0;
    // Legs with ratios 1 and 2, leaves 10 and 20 and executed 5 and 10 sum to ratio 3, leaves 30
    // and executed 15, so the parent gets leaves 10 and executed 5. The integer division drops any
    // remainder.
    for (const CTmOrderRow* leg : *legs)
        if (leg->Item != nullptr) {
            lvs += leg->Item->LvsQty;
            ratio += leg->Item->LegRatioQty;
            cum += leg->Item->CumExecQty;
        }
    CTmOrderRow* parent = *parentSlot;
    // Ratios that add up to 0 (or below) give no quantities to divide; the parent keeps its own.
    if (ratio > 0) {
        parent->Item->CumExecQty = static_cast<int>(cum / ratio);
        parent->Item->LvsQty = static_cast<int>(lvs / ratio);
        model_.MarkSortChanged(parent);
    }
    if (redraw)
        Repaint(parent);
    // A parent that has closed is not put back by this refresh, but one that is listed can still
    // be removed.
    ApplyOrderVisibility(parent, false);
    UpdateOpenListMembership(parent);
}

void CMonitorLive::UpdateAllComplexParents() {
    // The batch ids are copied first, so the walk over the map is finished before the updates
    // start changing the list.
    std::vector<std::string> batches;
    for (auto& [batch, row] : model_.ComplexParents)
        batches.push_back(batch);
    for (const auto& batch : batches)
        UpdateComplexParent(batch, false);
}

// Lists the parent's legs directly below it, in the order of the leg list. CollapseLegs relies on
// this unbroken run.
void CMonitorLive::InsertLegs(int parentIndex, CTmOrderRow* parent) {
    if (parent->Item == nullptr)
        return;
    auto* legs = (model_.CurrentList == kPriorOrders ? model_.PriorLegLists : model_.LegLists).Find(parent->Item->BatchId);
    if (legs == nullptr)
        return;
    int at = parentIndex + 1;
    for (std::size_t i = 0; i < legs->size(); ++i) {
        CTmOrderRow* leg = (*legs)[i];
        // The mark is renewed on each pass, also for legs already listed, because a leg added to
        // the batch later makes the former last one an inner leg.
        leg->LastLeg = i + 1 == legs->size();
        if (model_.Lists(leg))
            continue;
        const std::size_t before = model_.Items().size();
        model_.InsertOrderRow(leg, false, at);
        // The model may decline to insert a leg. The position moves on only when the list has
        // grown, so no gap is counted for a leg left out.
        if (model_.Items().size() > before)
            ++at;
    }
}

// The cast to an order row is valid only while an order list is showing, so the list is tested
// along with the index. Rows that are not complex parents ignore the call.
void CMonitorLive::ToggleExpanded(int index) {
    const auto& items = model_.Items();
    if (!IsOrderList(model_.CurrentList) || index < 0 || index >= static_cast<int>(items.size()))
        return;
    auto* row = static_cast<CTmOrderRow*>(items[static_cast<std::size_t>(index)]);
    if (!IsParent(*row))
        return;
    row->Expanded = !row->Expanded;
    // Once set, the flag stays set even after everything is collapsed; SortRows then keeps looking
    // for expanded parents.
    expandedSeen_ = expandedSeen_ || row->Expanded;
    if (row->Expanded)
        InsertLegs(index, row);
    else
        CollapseLegs(index);
    RepaintAll();
}

// Deletes the item after the parent again and again until a row that is not a leg, or the end,
// follows. Expanded is left as it is, so a caller that wants the row to stay collapsed must clear
// it.
void CMonitorLive::CollapseLegs(int index) {
    if (!IsOrderList(model_.CurrentList))
        return;
    const auto& items = model_.Items();
    while (index + 1 < static_cast<int>(items.size()) &&
           IsLeg(*static_cast<CTmOrderRow*>(items[static_cast<std::size_t>(index + 1)])))
        model_.DeleteItem(index + 1);
}

void CMonitorLive::RemoveLegRows() {
    if (!IsOrderList(model_.CurrentList))
        return;
    const auto& items = model_.Items();
    // Walking backwards keeps the indexes still to be visited valid while items are deleted.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
        if (IsLeg(*static_cast<CTmOrderRow*>(items[static_cast<std::size_t>(i)])))
            model_.DeleteItem(i);
}

// Legs are taken out, the remaining rows are sorted, and the legs go back below their expanded
// parents. Sorted together with the others, legs would be scattered away from their parents.
void CMonitorLive::SortRows() {
    sortPending_ = false;
    lastSortMs_ = clock_.MonotonicMs();
    // The walks for legs look at every row's record: a list that never held a leg, or where no
    // row was ever expanded, skips them.
    if (model_.MayListLegs())
        RemoveLegRows();
    model_.BackgroundPainted = false;
    model_.SortRows();
    if (IsOrderList(model_.CurrentList) && expandedSeen_) {
        const auto& items = model_.Items();
        // From the end upwards, inserted legs shift only rows that have already been visited.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            auto* row = static_cast<CTmOrderRow*>(items[static_cast<std::size_t>(i)]);
            if (row->Shown && row->Expanded && IsParent(*row))
                InsertLegs(i, row);
        }
    }
    RepaintAll();
}

// Limits live sorting to one run per interval. The first request sorts at once, as a negative
// lastSortMs_ means no sort has run; a request inside the interval just sets the pending flag, so
// a burst of updates costs one later sort.
void CMonitorLive::RequestLiveSort() {
    const std::int64_t now = clock_.MonotonicMs();
    if (lastSortMs_ < 0 || now - lastSortMs_ >= kSortIntervalMs)
        SortRows();
    else
        sortPending_ = true;
}

// Carries out a postponed sort once the interval has passed. It has to be called regularly, or
// after the last update of a burst the list would stay unsorted.
void CMonitorLive::OnSortTick() {
    if (sortPending_ && clock_.MonotonicMs() - lastSortMs_ >= kSortIntervalMs)
        SortRows();
}

// List items are untyped and are cast according to CurrentList, so the old items must be gone
// before the list number changes. The result tells the caller whether prior data still has to be
// requested.
bool CMonitorLive::SwitchList(int list, bool requestPrior) {
    model_.DeleteAllItems();
    model_.CurrentList = list;
    model_.BuildColumns();
    // A sort still pending was asked for by the list being left.
    sortPending_ = false;
    bool askPrior = false;
    switch (list) {
    case kAllOrders:
    case kOpenOrders:
        // Rows already stored are listed again; an empty store is loaded from the cache instead.
        if (!model_.OrderRows.empty())
            model_.FillList();
        else
            model_.RefreshOrdersFromCache();
        break;
    case kTrades:
        if (!model_.TradeRows.empty())
            model_.FillList();
        else
            model_.RefreshTradesFromCache();
        break;
    // The prior lists are not filled here, even when prior rows are stored.
    default: askPrior = requestPrior; break;
    }
    RepaintAll();
    return askPrior;
}

// Returns two pairs of text id and number, chosen by the list. Three orders with leaves 0, 100 and
// 200 give 3 rows and 2 open in an order list, but 2 open and 300 leaves in the open list. Legs
// are skipped, so expanding a parent does not change the numbers.
StatusCounts CMonitorLive::Counts() const {
    StatusCounts c;
    const auto& items = model_.Items();
    const int list = model_.CurrentList;
    if (IsOrderList(list)) {
        long long rows = 0, open = 0, lvs = 0;
        for (const void* p : items) {
            const auto* row = static_cast<const CTmOrderRow*>(p);
            if (IsLeg(*row))
                continue;
            ++rows;
            if (IsOpen(*row)) {
                ++open;
                lvs += row->Item->LvsQty;
            }
        }
        if (list == kOpenOrders)
            c = {3890, open, 3893, lvs};
        else
            c = {3889, rows, 3890, open};
    } else {
        long long qty = 0;
        for (const void* p : items) {
            const auto* row = static_cast<const CTmTradeRow*>(p);
            if (row->Item != nullptr)
                qty += row->Item->Qty;
        }
        // Trades without a record count as rows but add no quantity.
        const auto n = static_cast<long long>(items.size());
        c = list == kTrades ? StatusCounts{3891, n, 3894, qty} : StatusCounts{3892, n, 3895, qty};
    }
    return c;
}

} // namespace tvl::monitor
