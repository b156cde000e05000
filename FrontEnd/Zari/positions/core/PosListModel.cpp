// The position list's rows and items: building, visibility, indexes, tabs, spreads, separators,
// hiding, sorting, totals, copy and drag texts.
#include "FrontEnd/Zari/positions/core/PosListModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FrontEnd/Zari/cache/PositionSums.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/account/AcctItem.h"

namespace tvl::positions {

namespace {
// Puts the argument in place of the first "%s" and leaves any later one untouched; a format
// without "%s" gets the argument appended. For example "Vol %s sh" with "200" gives "Vol 200 sh".
std::string FormatOne(const std::string& format, const std::string& arg) {
    const std::size_t at = format.find("%s");
    if (at == std::string::npos)
        return format + arg;
    return format.substr(0, at) + arg + format.substr(at + 2);
}

// The account part of a spread key "name_c_account_".
std::string SpreadAccount(const std::string& key) {
    // The first underscore ends the name, so a name that holds an underscore itself does not
    // parse. For "AB_2_ACC1_", a is 2, key[4] is the second underscore, start is 5, end is 9 and
    // the result is "ACC1".
    const std::size_t a = key.find('_');
    // The size test comes before key[a + 2] is read, so a short key cannot index past its end.
    // Exactly one character must stand between the first two underscores.
    if (a == std::string::npos || a == 0 || a + 2 >= key.size() || key[a + 2] != '_')
        return {};
    const std::size_t start = a + 3;
    const std::size_t end = key.find('_', start);
    // A missing closing underscore or an empty account yields an empty string, which makes
    // AddSpreadRow skip the key.
    if (end == std::string::npos || end == start)
        return {};
    return key.substr(start, end - start);
}
} // namespace

CPosListModel::CPosListModel(IPositionData& data, const IPosTexts& texts) : data_(data), texts_(texts) {
    // The totals row needs a record of its own from the start, because AddIntoTotals,
    // ComputeTotals and StatusTotals dereference totals_.Pos without a null test.
    totals_.OwnPosition();
}

// Goes through DeleteRows so that rows the model does not own, which outlive it, do not keep a
// stale InList flag.
CPosListModel::~CPosListModel() { DeleteRows(); }

ColumnOptions CPosListModel::Options() const {
    ColumnOptions o;
    o.expAbs = settings_.ExpAbs;
    o.accountDetail = accountDetail;
    o.colorRow = settings_.ColorRow;
    o.colorRowBy = settings_.ColorRowBy;
    return o;
}

void CPosListModel::Changed() {
    if (listChanged)
        listChanged();
}

// Joins the parts with dashes, so "ABC", "A1" and 'S' give "ABC-A1-S". The symbol index uses a
// shorter key without the account.
std::string CPosListModel::RowKey(const std::string& sym, const std::string& acct, char instrument) {
    return sym + "-" + acct + "-" + std::string(1, instrument);
}

CPosRow* CPosListModel::FindRow(const std::string& key) {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : it->second.row;
}

// A linear search by pointer that never dereferences the argument. Separator rows are not in the
// map, so they have no key.
std::string CPosListModel::KeyOf(const CPosRow* row) const {
    if (row != nullptr)
        for (const auto& [key, slot] : rows_)
            if (slot.row == row)
                return key;
    return {};
}

// Takes ownership of the row and returns the stored one. A known key keeps its place in order_, a
// new one goes to the end, so order_ holds each key once.
CPosRow& CPosListModel::StoreRow(const std::string& key, std::unique_ptr<CPosRow> row) {
    auto it = rows_.find(key);
    if (it != rows_.end()) {
        // A replaced row leaves the list first so no item points at a freed row.
        if (CPosRow* old = it->second.row; old != nullptr && old->InList) {
            auto pos = std::find(items_.begin(), items_.end(), old);
            if (pos != items_.end())
                RemoveItem(static_cast<int>(pos - items_.begin()));
        }
        // The hidden list holds raw pointers too, so the old row must leave it before the
        // assignment to slot.owned frees that row.
        hidden_.erase(std::remove(hidden_.begin(), hidden_.end(), it->second.row), hidden_.end());
    } else {
        order_.push_back(key);
    }
    Slot& slot = rows_[key];
    slot.owned = std::move(row);
    slot.row = slot.owned.get();
    return *slot.row;
}

// Keeps a row that someone else owns: an empty owned with a set row is the mark of that, and
// DeleteRows tests for it. Storing under a key already known replaces the pointer without adding
// to order_ again.
void CPosListModel::StoreFixed(const std::string& key, CPosRow* row) {
    auto it = rows_.find(key);
    if (it == rows_.end())
        order_.push_back(key);
    Slot& slot = rows_[key];
    slot.owned.reset();
    slot.row = row;
}

void CPosListModel::DeleteRows() {
    items_.clear();
    // This must run before rows_ is cleared, since the slots are the way to reach these rows. Rows
    // owned by the model need no reset because clearing the map frees them.
    for (auto& [key, slot] : rows_)
        if (slot.row != nullptr && slot.owned == nullptr)
            slot.row->InList = false;  // fixed rows belong to the cache
    rows_.clear();
    order_.clear();
    separators_.clear();
    hidden_.clear();
    selected_.clear();
    mark_ = -1;
}

// An unknown account leaves the row's texts as they were.
void CPosListModel::FillAccountTexts(CPosRow& row, const std::string& acct) {
    if (const CAcctItem* a = data_.FindAccount(acct)) {
        row.GroupId = a->GroupId;
        row.BoGroupId = a->BoGroupId;
        row.Description = a->Description;
    }
}

// Returns null for an index outside the list, including -1. The loops that strip spread legs count
// on this to stop at the end of the list.
CPosRow* CPosListModel::Item(int index) const {
    return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

// An index outside 0 to ItemCount, such as the -1 most callers pass, appends. ListIndex and the
// symbol index are not touched here, so callers run Reindex once their changes are done.
void CPosListModel::InsertItem(int index, CPosRow* row) {
    if (index < 0 || index > ItemCount())
        index = ItemCount();
    items_.insert(items_.begin() + index, row);
    row->InList = true;
    // The selection is kept by position, so it has to shift along with the rows. With items 1 and
    // 3 selected, an insert at 2 leaves 1 and 4 selected.
    std::set<int> moved;
    for (int s : selected_)
        moved.insert(s >= index ? s + 1 : s);
    selected_.swap(moved);
    if (mark_ >= index)
        ++mark_;
}

// Takes the item out of the list while a row held in the map stays there for later. A separator is
// freed here, so a pointer to it must not be used after the call.
void CPosListModel::RemoveItem(int index) {
    CPosRow* row = Item(index);
    if (row == nullptr)
        return;
    items_.erase(items_.begin() + index);
    row->InList = false;
    row->ListIndex = -1;
    // The removed item drops out of the selection and later ones move up. With 1, 3 and 4
    // selected, removing 3 leaves 1 and 3, the latter being the former item 4.
    std::set<int> moved;
    for (int s : selected_)
        if (s != index)
            moved.insert(s > index ? s - 1 : s);
    selected_.swap(moved);
    if (mark_ == index)
        mark_ = -1;
    else if (mark_ > index)
        --mark_;
    // A separator row lives only as a list item.
    auto sep = std::find_if(separators_.begin(), separators_.end(), [row](auto& p) { return p.get() == row; });
    if (sep != separators_.end())
        separators_.erase(sep);
}

// A row that fails the column filter or the visibility rules stays in the map and can enter the
// list later through UpdateRow or RebuildList. Callers must check InList first where the row may
// already be listed.
bool CPosListModel::AddRowToList(CPosRow* row, int index) {
    if (row == nullptr || (filter && !filter(*row)) || !IsRowVisible(*row))
        return false;
    InsertItem(index, row);
    return true;
}

// Can run again over existing rows: a row found by its key is kept, and just the missing ones are
// made.
void CPosListModel::LoadPositions() {
    data_.ForEachPosition([this](CPositionItemEx& rec) {
        const std::string key = RowKey(rec.Sym, rec.Acct, rec.Instrument);
        CPosRow* row = FindRow(key);
        if (row == nullptr) {
            auto made = std::make_unique<CPosRow>();
            // The row points at the record handed in rather than copying it, so the record must
            // outlive the link or be dropped with DropRecordLinks.
            made->Pos = &rec;
            made->TradeNote = data_.TradeNote(rec.Sym);
            FillAccountTexts(*made, rec.Acct);
            made->QuoteKey = data_.CacheSymbol(rec.Sym, rec.Instrument);
            made->Quote = data_.FindQuote(made->QuoteKey);
            row = &StoreRow(key, std::move(made));
        }
        // Guards against listing the same row twice when positions are loaded again.
        if (!row->InList)
            AddRowToList(row, -1);
    });
    ComputeTotals();
    // Reindexes in either case, with or without a sort column, so the indexes are current before
    // listeners are told.
    ReapplySort();
    Changed();
}

void CPosListModel::RebuildList() {
    // Emptying through RemoveItem rather than clear resets each row's InList flag, frees the
    // separators and drops the selection. Going from the back keeps the remaining indexes steady.
    while (!items_.empty())
        RemoveItem(ItemCount() - 1);
    for (const std::string& key : order_)
        AddRowToList(FindRow(key), -1);
    ComputeTotals();
    ReapplySort();
    Changed();
}

// Updates the row in place when its key is known, else builds one. Quotes are requested for new
// rows alone, even when the filter keeps them out of the list.
void CPosListModel::OnPositionUpdate(CPositionItemEx& record) {
    if (tab_ != 0)
        return;
    const std::string key = RowKey(record.Sym, record.Acct, record.Instrument);
    if (CPosRow* row = FindRow(key)) {
        // Links the row to the record again, which restores rows that DropRecordLinks cut loose.
        row->Pos = &record;
        // In manager mode a known row is relinked and nothing more: its visibility and the totals
        // are left as they are.
        if (!managerMode) {
            if (UpdateRow(*row) != 0)
                Changed();
            ComputeTotals();
        }
        return;
    }
    // No row is made for an account that the data does not know, so a position arriving before its
    // account is passed over until a later update.
    if (data_.FindAccount(record.Acct) == nullptr)
        return;
    auto made = std::make_unique<CPosRow>();
    made->TradeNote = data_.TradeNote(record.Sym);
    FillAccountTexts(*made, record.Acct);
    made->Pos = &record;
    CPosRow& row = StoreRow(key, std::move(made));
    if (AddRowToList(&row, -1)) {
        Reindex();
        Changed();
    }
    if (!managerMode)
        ComputeTotals();
    row.QuoteKey = data_.CacheSymbol(record.Sym, record.Instrument);
    row.Quote = data_.FindQuote(row.QuoteKey);
    if (requestQuote)
        requestQuote(row.QuoteKey, record.Instrument);
}

void CPosListModel::MarkSymbolChanged(const std::string& sym, char instrument) {
    if (managerMode)
        return;
    // The key must be built the same way as in Reindex, symbol, dash, instrument. The queue is a
    // set, so several ticks of one symbol between two repaints queue its items once.
    if (const auto* items = SymbolItems(sym + "-" + std::string(1, instrument)))
        repaint_.insert(items->begin(), items->end());
}

// Hands over the queued item indexes in ascending order and empties the queue.
std::vector<int> CPosListModel::TakeRepaintQueue() {
    std::vector<int> out(repaint_.begin(), repaint_.end());
    repaint_.clear();
    return out;
}

void CPosListModel::OnAccountUpdate(const std::string& acct) {
    if (tab_ != 0)
        return;
    // Matches rows through their record, so a row whose link has been dropped is passed over.
    // Listed and unlisted rows are both refreshed.
    for (auto& [key, slot] : rows_)
        if (slot.row != nullptr && slot.row->Pos != nullptr && slot.row->Pos->Acct == acct)
            FillAccountTexts(*slot.row, acct);
}

void CPosListModel::DropRecordLinks() {
    // Spread rows are spared because their record is their own, made in AddSpreadRow, and no
    // position update would bring it back.
    for (auto& [key, slot] : rows_)
        if (slot.row != nullptr && !slot.row->Fixed && !slot.row->SpreadRow && slot.row->Pos != nullptr &&
            !slot.row->Pos->Sym.empty()) {
            slot.row->Pos = nullptr;
            slot.row->Quote = nullptr;
        }
}

// Looks up both the quote key and the quote again for rows that still have a record; spread rows
// and fixed rows are left alone.
void CPosListModel::RelinkQuotes() {
    for (auto& [key, slot] : rows_) {
        CPosRow* row = slot.row;
        if (row == nullptr || row->Pos == nullptr || row->SpreadRow || row->Fixed)
            continue;
        row->QuoteKey = data_.CacheSymbol(row->Pos->Sym, row->Pos->Instrument);
        row->Quote = data_.FindQuote(row->QuoteKey);
    }
}

void CPosListModel::LoadSpreadRows() {
    for (const std::string& key : data_.SpreadKeys())
        AddSpreadRow(key);
    ComputeTotals();
    ReapplySort();
    Changed();
}

// Builds a row whose record is its own rather than the cache's. A key whose account cannot be read
// or is unknown makes no row.
void CPosListModel::AddSpreadRow(const std::string& key) {
    const std::string acct = SpreadAccount(key);
    if (acct.empty() || data_.FindAccount(acct) == nullptr)
        return;
    auto made = std::make_unique<CPosRow>();
    made->SpreadRow = true;
    made->SpreadKey = key;
    FillAccountTexts(*made, acct);
    CPositionItemEx& p = made->OwnPosition();
    p.Instrument = 'O';
    p.Sym = data_.SpreadSymbol(key);
    p.Acct = acct;
    // The legs are recalculated before the spread row itself, the same order as in RefreshSpreads.
    for (CPosRow* leg : data_.SpreadLegs(key))
        if (leg != nullptr)
            leg->Recalculate(data_);
    made->Recalculate(data_);
    CPosRow& row = StoreRow(key, std::move(made));
    AddRowToList(&row, -1);
}

// Any value but 1 selects the positions tab. All rows, separators, hidden rows and the selection
// are dropped.
void CPosListModel::SwitchTab(int tab) {
    DeleteRows();
    // Set before loading, because ComputeTotals and SortRows behave differently by tab.
    tab_ = tab == 1 ? 1 : 0;
    if (tab_ == 0)
        LoadPositions();
    else
        LoadSpreadRows();
}

// A fixed row is exempt from the positions-only setting but can still be hidden by the user. With
// that setting on, a row without a record counts as flat.
bool CPosListModel::IsRowVisible(CPosRow& row) {
    if (!row.Fixed && settings_.PosOnly && (row.Pos == nullptr || row.Pos->Position == 0))
        return false;
    return !row.HiddenByUser;
}

// Brings the list in line with the filter and visibility for one row. It does not notify
// listeners; the caller does that when the result is not 0.
int CPosListModel::UpdateRow(CPosRow& row) {
    if (row.Fixed)
        return 0;
    const bool passes = (!filter || filter(row)) && IsRowVisible(row);
    if (row.InList && !passes) {
        auto it = std::find(items_.begin(), items_.end(), &row);
        if (it != items_.end())
            RemoveItem(static_cast<int>(it - items_.begin()));
        Reindex();
        return 2;
    }
    if (!row.InList && passes) {
        // The row joins at the end even when a sort is active; ResortRows puts it in its sorted
        // place.
        InsertItem(-1, &row);
        Reindex();
        return 1;
    }
    return 0;
}

void CPosListModel::UpdateRows(bool all) {
    bool changed = false;
    // Walks the keys and not the items, since UpdateRow adds and removes items during the loop and
    // rows outside the list must be tested as well.
    for (const std::string& key : order_) {
        CPosRow* row = FindRow(key);
        if (row == nullptr)
            continue;
        if (all || (row->Pos != nullptr && row->Pos->Changed) || (row->Quote != nullptr && row->Quote->Changed))
            changed |= UpdateRow(*row) != 0;
    }
    if (changed)
        Changed();
}

void CPosListModel::Refresh(bool all) {
    UpdateRows(all);
    ComputeTotals();
}

// Must follow every insert, removal or move, because ListIndex and the symbol index store
// positions. Both are rebuilt from scratch.
void CPosListModel::Reindex() {
    symbolIndex_.clear();
    // Queued repaint indexes refer to the old order and could now name other rows.
    repaint_.clear();
    for (int i = 0; i < ItemCount(); ++i) {
        CPosRow* row = items_[static_cast<std::size_t>(i)];
        row->ListIndex = i;
        // Separators have a blank symbol and account and so stay out of the index. One symbol can
        // map to several items, one for each account listed.
        if (row->Pos != nullptr && !row->Pos->Sym.empty() && !row->Pos->Acct.empty())
            symbolIndex_[row->Pos->Sym + "-" + std::string(1, row->Pos->Instrument)].push_back(i);
    }
}

// The pointer is good until the next Reindex, which clears the map behind it.
const std::vector<int>* CPosListModel::SymbolItems(const std::string& symKey) const {
    auto it = symbolIndex_.find(symKey);
    return it == symbolIndex_.end() ? nullptr : &it->second;
}

// Works on an open spread row and leaves Reindex to the caller. The row's legs must not be listed
// under it already, or they would appear twice.
void CPosListModel::ExpandSpreadRow(int index) {
    CPosRow* row = Item(index);
    if (row == nullptr || !row->SpreadRow || !row->Open)
        return;
    std::set<std::string> asked;
    for (CPosRow* leg : data_.SpreadLegs(row->SpreadKey)) {
        if (leg == nullptr)
            continue;
        const std::string legKey = leg->Pos != nullptr ? leg->Pos->Sym : std::string();
        StoreFixed(row->SpreadKey + "-" + legKey, leg);
        // Each leg goes directly below the spread row, so legs A and B end up as B, then A. They
        // bypass the filter and the visibility rules.
        InsertItem(index + 1, leg);
        if (leg->Pos != nullptr) {
            const std::string sym = data_.CacheSymbol(leg->Pos->Sym, leg->Pos->Instrument);
            // The set makes legs that share a quote key ask for that quote once per expansion.
            if (asked.insert(sym).second && requestQuote)
                requestQuote(sym, leg->Pos->Instrument);
        }
    }
}

void CPosListModel::ReexpandSpreadRows() {
    // Runs from the back so that inserted legs shift just the items already visited.
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (CPosRow* row = Item(i); row != nullptr && row->SpreadRow && row->Open)
            ExpandSpreadRow(i);
}

void CPosListModel::ToggleSpread(int index) {
    CPosRow* row = Item(index);
    if (tab_ != 1 || row == nullptr || !row->SpreadRow)
        return;
    // Flipped first because ExpandSpreadRow does nothing for a row that is not open.
    row->Open = !row->Open;
    if (row->Open) {
        ExpandSpreadRow(index);
    } else {
        // The legs of a spread are the items between it and the next spread row or the end of the
        // list, so removing at index + 1 until then takes them all.
        while (CPosRow* next = Item(index + 1)) {
            if (next->SpreadRow)
                break;
            RemoveItem(index + 1);
        }
    }
    Reindex();
    Changed();
}

// Removes the leg items but leaves each Open flag set, which lets ReexpandSpreadRows restore the
// same spreads after a sort.
void CPosListModel::CloseAllSpreads() {
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (!Item(i)->SpreadRow)
            RemoveItem(i);
}

void CPosListModel::RefreshSpreads() {
    if (tab_ != 1)
        return;
    for (const std::string& key : data_.SpreadKeys()) {
        for (CPosRow* leg : data_.SpreadLegs(key))
            if (leg != nullptr)
                leg->Recalculate(data_);
        CPosRow* row = FindRow(key);
        if (row == nullptr) {
            // A spread that appeared since the last load is appended, so the indexes of the rows
            // before it do not change.
            AddSpreadRow(key);
            continue;
        }
        row->Recalculate(data_);
        if (row->InList && row->Open) {
            auto it = std::find(items_.begin(), items_.end(), row);
            const int index = static_cast<int>(it - items_.begin());
            // An open spread has its legs taken out and inserted anew, so the items follow the
            // current set of legs.
            while (CPosRow* next = Item(index + 1)) {
                if (next->SpreadRow)
                    break;
                RemoveItem(index + 1);
            }
            ExpandSpreadRow(index);
        }
    }
    Reindex();
    Changed();
}

// ---- selection ----

void CPosListModel::Select(int index, bool on) {
    if (index < 0 || index >= ItemCount())
        return;
    if (on)
        selected_.insert(index);
    else
        selected_.erase(index);
}

// Sets selection and mark together. An index outside the list leaves nothing selected and the mark
// at -1.
void CPosListModel::SelectOnly(int index) {
    selected_.clear();
    Select(index, true);
    mark_ = index >= 0 && index < ItemCount() ? index : -1;
}

void CPosListModel::SelectAll() {
    for (int i = 0; i < ItemCount(); ++i)
        selected_.insert(i);
}

void CPosListModel::ClearSelection() { selected_.clear(); }

// The mark and the single selected item must agree. With item 4 selected and the mark on 2 the
// result is null.
CPosRow* CPosListModel::GetSelectedRow() const {
    if (selected_.size() != 1 || mark_ < 0 || !IsSelected(mark_))
        return nullptr;
    return Item(mark_);
}

// Gives the quote key, which may differ from the record's symbol that HasSelectedSymbol tests.
std::string CPosListModel::GetSelectedSymbol() const {
    const CPosRow* row = GetSelectedRow();
    return row == nullptr ? std::string() : row->QuoteKey;
}

bool CPosListModel::HasSelectedSymbol() const {
    const CPosRow* row = GetSelectedRow();
    return row != nullptr && row->Pos != nullptr && !row->Pos->Sym.empty();
}

bool CPosListModel::IsSpreadContext(const CPosRow* row) const {
    return tab_ == 1 || (row != nullptr && row->IsSpreadLeg());
}

// Counts listed items, so rows that are filtered out or hidden do not take part. A row without a
// record is not counted.
int CPosListModel::CountLongRows() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [](const CPosRow* r) { return r->Pos != nullptr && r->Pos->Position > 0; }));
}
int CPosListModel::CountShortRows() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [](const CPosRow* r) { return r->Pos != nullptr && r->Pos->Position < 0; }));
}
int CPosListModel::CountOpenRows() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [](const CPosRow* r) { return r->Pos != nullptr && r->Pos->Position != 0; }));
}
int CPosListModel::CountSelectedOpenRows() const {
    int n = 0;
    for (int i : selected_)
        if (const CPosRow* r = Item(i); r != nullptr && r->Pos != nullptr && r->Pos->Position != 0)
            ++n;
    return n;
}

// ---- separators, moving, hiding ----

bool CPosListModel::InsertSeparator() {
    // With the mark on the first item nothing is inserted, so a separator cannot be put at the top
    // of the list this way.
    if (tab_ != 0 || GetSelectedRow() == nullptr || mark_ <= 0)
        return false;
    auto sep = std::make_unique<CPosRow>();
    // An own record with blank symbol and account is what identifies a separator in
    // DeleteSeparator, SortRows and Reindex.
    sep->OwnPosition();
    CPosRow* row = sep.get();
    separators_.push_back(std::move(sep));
    // InsertItem shifts selection and mark, so the selected row stays selected: with the mark on 3
    // the separator becomes item 3 and the row and mark move to 4.
    InsertItem(mark_, row);
    Reindex();
    Changed();
    return true;
}

bool CPosListModel::DeleteSeparator() {
    const CPosRow* row = GetSelectedRow();
    if (tab_ != 0 || row == nullptr || row->Pos == nullptr || !row->Pos->Sym.empty() || !row->Pos->Acct.empty())
        return false;
    // Frees the separator, so the row pointer above is dead from here on.
    RemoveItem(mark_);
    Reindex();
    Changed();
    return true;
}

bool CPosListModel::MoveSelectedRow(int delta) {
    if (tab_ != 0 || ItemCount() < 2 || GetSelectedRow() == nullptr)
        return false;
    const int to = mark_ + delta;
    if (to < 0 || to >= ItemCount())
        return false;
    // Exchanges the two items, so a delta beyond one step swaps places instead of shifting the
    // rows between. The sort is not reapplied; the next sort overrides the manual order.
    std::swap(items_[static_cast<std::size_t>(mark_)], items_[static_cast<std::size_t>(to)]);
    SelectOnly(to);
    Reindex();
    Changed();
    return true;
}

void CPosListModel::HideSelected() {
    if (tab_ != 0)
        return;
    // A copy is needed because each RemoveItem below rewrites selected_.
    const std::vector<int> sel = SelectedItems();
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
        CPosRow* row = Item(*it);
        if (row != nullptr && row->Pos != nullptr && !row->Pos->Sym.empty()) {
            row->HiddenByUser = true;
            hidden_.push_back(row);
        }
    }
    // Removal goes from the highest index down so the lower ones stay valid: for 1 and 3, item 3
    // goes first and item 1 is still item 1. Selected separators are removed as well, and not
    // being in hidden_ they do not return.
    for (auto it = sel.rbegin(); it != sel.rend(); ++it)
        RemoveItem(*it);
    Reindex();
    ComputeTotals();
    Changed();
}

void CPosListModel::ShowHidden() {
    for (CPosRow* row : hidden_) {
        // Cleared before AddRowToList, which refuses a row that is still marked as hidden. A row
        // may still stay out because of the filter or the positions-only setting.
        row->HiddenByUser = false;
        if (!row->InList)
            AddRowToList(row, -1);
    }
    hidden_.clear();
    ComputeTotals();
    ReapplySort();
    Changed();
}

// ---- sorting ----

void CPosListModel::SortByColumn(int listColumn) {
    if (listColumn == 91 || listColumn == 42)
        return;
    if (listColumn == sortColumn_) {
        ascending_ = !ascending_;
    } else {
        sortColumn_ = listColumn;
        ascending_ = true;
    }
    SortRows(sortColumn_, ascending_);
}

// Sorts the items in place and carries selection and mark over by row. Separators do not survive,
// as they have no place in a sorted order.
void CPosListModel::SortRows(int listColumn, bool ascending) {
    // Legs leave the list first so that the spread rows are compared among themselves and each leg
    // returns below its own spread. A selected leg loses its selection here.
    if (tab_ == 1)
        CloseAllSpreads();
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (Item(i)->Pos == nullptr || Item(i)->Pos->Sym.empty())
            RemoveItem(i);
    // Rows are remembered by pointer because their indexes change. This has to come after the
    // removals above, which free the separators.
    std::set<CPosRow*> chosen;
    for (int i : selected_)
        chosen.insert(Item(i));
    CPosRow* marked = Item(mark_);
    // List columns run one ahead of column ids, so list column 5 compares by id 4.
    const int id = listColumn - 1;
    const bool expAbs = settings_.ExpAbs;
    // The stable sort keeps rows that compare equal in their former order.
    std::stable_sort(items_.begin(), items_.end(), [id, ascending, expAbs](const CPosRow* a, const CPosRow* b) {
        return CompareRows(*a, *b, id, ascending, expAbs) < 0;
    });
    // Legs must be back before the selection is rebuilt, since they push later rows down.
    ReexpandSpreadRows();
    selected_.clear();
    mark_ = -1;
    for (int i = 0; i < ItemCount(); ++i) {
        if (chosen.count(Item(i)) != 0)
            selected_.insert(i);
        if (Item(i) == marked)
            mark_ = i;
    }
    Reindex();
    Changed();
}

// Unlike ResortRows, this reindexes even when no sort column is set, so loaders can rely on it
// after changing the items.
void CPosListModel::ReapplySort() {
    if (sortColumn_ < 0) {
        Reindex();
        return;
    }
    SortRows(sortColumn_, ascending_);
}

void CPosListModel::ResortRows() {
    if (sortColumn_ >= 0)
        SortRows(sortColumn_, ascending_);
}

// ---- totals ----

void CPosListModel::AddIntoTotals(const CPositionItemEx& p, TotalSums& sums) {
    CPositionItemEx& t = *totals_.Pos;
    tvl::cache::AddCount(t.Position, p.Position);
    tvl::cache::AddCount(t.DayNet, p.DayNet);
    tvl::cache::AddCount(t.Tickets, p.Tickets);
    tvl::cache::AddCount(t.SharesTraded, p.SharesTraded);
    tvl::cache::AddCount(t.SharesBot, p.SharesBot);
    tvl::cache::AddCount(t.SharesSld, p.SharesSld);
    t.DollarsBot += p.DollarsBot;
    t.DollarsSld += p.DollarsSld;
    t.Real += p.Real;
    tvl::cache::AddCount(t.OpeningPosition, p.OpeningPosition);
    tvl::cache::AddCount(t.SharesSldLong, p.SharesSldLong);
    tvl::cache::AddCount(t.SharesSldShort, p.SharesSldShort);
    tvl::cache::AddCount(t.TicketsSldLong, p.TicketsSldLong);
    tvl::cache::AddCount(t.TicketsSldShort, p.TicketsSldShort);
    t.DollarsSldLong += p.DollarsSldLong;
    t.DollarsSldShort += p.DollarsSldShort;
    tvl::cache::AddCount(t.Locate, p.Locate);
    t.OpenProfit += p.OpenProfit;
    t.Fees += p.Fees;
    t.TotalProfit += p.TotalProfit;
    t.NetTotalProfit += p.NetTotalProfit;
    t.Weights.weight += p.Weights.Weight();
    t.DayProfit += p.DayProfit;
    t.MarketValue += p.MarketValue;
    t.MarginUsed += p.MarginUsed;
    t.PercentOfTotal += p.PercentOfTotal;
    t.DeltaExposure += p.DeltaExposure;
    t.GammaExposure += p.GammaExposure;
    t.ThetaExposure += p.ThetaExposure;
    t.DeltaDollars += p.DeltaDollars;
    t.RealOwn += p.RealOwn;
    t.OpenProfitOwn += p.OpenProfitOwn;
    t.TotalProfitOwn += p.TotalProfitOwn;
    t.NetProfitOwn += p.NetProfitOwn;
    t.MarginOwn += p.MarginOwn;
    // Costs are added by size so that long and short do not cancel: 500 and -300 give 800.
    t.CostValue += std::fabs(p.CostValue);
    t.DayCostValue += std::fabs(p.DayCostValue);
    t.PositionCost += std::fabs(p.PositionCost);
    sums.qty += std::abs(p.Position);
    sums.weighted += std::abs(p.Position) * p.GainPerShare;
    // A missing or non-positive multiplier counts as 1, which also keeps the divisors above zero
    // whenever there is a quantity. Two contracts with multiplier 100 count as 200 units.
    const double units = p.AmountMultiplier > 0 ? p.AmountMultiplier : 1.0;
    sums.costUnits += std::abs(p.Position) * units;
    sums.bot += p.SharesBot * units;
    sums.sld += p.SharesSld * units;
    sums.sldLong += p.SharesSldLong * units;
    sums.sldShort += p.SharesSldShort * units;
}

bool CPosListModel::ComputeTotals() {
    // On this early return the totals keep the values of the last computation.
    if (!settings_.TotalStatus && !ShowsTotalsRow())
        return false;
    // The record is reset through this pointer rather than replaced. AddIntoTotals reads
    // totals_.Pos again, so the code depends on Clear leaving that pointer set.
    CPositionItemEx* keep = totals_.Pos;
    totals_.Clear();
    *keep = CPositionItemEx();
    CPositionItemEx& t = *keep;
    TotalSums sums;
    for (const CPosRow* row : items_) {
        // On the spreads tab the legs are left out, so opening or closing a spread does not change
        // the totals.
        if (row->Pos == nullptr || (tab_ == 1 && !row->SpreadRow))
            continue;
        AddIntoTotals(*row->Pos, sums);
    }
    // Prices per unit: the dollars of a future or an option hold its multiplier, as do its units.
    auto averages = [&t](const TotalSums& s) {
        // Two contracts with multiplier 100 bought for 500 dollars give s.bot 200 and an average
        // of 2.5. Without shares on a side its average is 0, which avoids a division by zero.
        t.AvgBuy = t.SharesBot > 0 ? t.DollarsBot / s.bot : 0.0;
        t.AvgSell = t.SharesSld > 0 ? t.DollarsSld / s.sld : 0.0;
        t.AvgLongSell = t.SharesSldLong > 0 ? t.DollarsSldLong / s.sldLong : 0.0;
        t.AvgShortSell = t.SharesSldShort > 0 ? t.DollarsSldShort / s.sldShort : 0.0;
    };
    // Weighted by position size: 100 long at 1.0 and 50 short at 2.0 give 200 / 150, about 1.33.
    t.GainPerShare = sums.qty > 0 ? sums.weighted / sums.qty : 0.0;
    t.AvgCost = sums.qty > 0 ? t.PositionCost / sums.costUnits : 0.0;
    averages(sums);
    if (ShowsTotalsRow() && settings_.PosOnly && settings_.IncHidden) {
        // Hidden flat rows join the dollars and shares of the averages, not the quantity ones.
        TotalSums more = sums;
        for (const std::string& key : order_) {
            CPosRow* row = FindRow(key);
            // Listed rows were added in the first pass, so the InList test keeps them from
            // counting twice.
            if (row == nullptr || row->Pos == nullptr || row->Pos->Position != 0 || row->InList)
                continue;
            if (filter && !filter(*row))
                continue;
            // This also adds the row's profits, fees and other sums to the totals record; the
            // copied sums alone would not show that. GainPerShare and AvgCost keep the values
            // computed above.
            AddIntoTotals(*row->Pos, more);
        }
        // The averages are taken again because their dollars and their units have both grown.
        averages(more);
    }
    return true;
}

// Formats what the last ComputeTotals left behind and computes nothing itself.
std::vector<std::string> CPosListModel::StatusTotals() const {
    const CPositionItemEx& t = *totals_.Pos;
    return {FormatOne(texts_.ResString(6467), texts_.Currency(t.Position, false)),
            FormatOne(texts_.ResString(6468), texts_.Qty(t.SharesTraded, false)),
            FormatOne(texts_.ResString(6469), texts_.Currency(t.Real, texts_.showCents)),
            FormatOne(texts_.ResString(6470), texts_.Currency(t.OpenProfit, texts_.showCents))};
}

// ---- texts ----

std::string CPosListModel::CellTextAt(int index, int id) const {
    const CPosRow* row = Item(index);
    return row == nullptr ? std::string() : CellText(*row, id, texts_, Options());
}

std::string CPosListModel::CopySelectionText(const std::vector<int>& visibleIds) const {
    if (selected_.empty())
        return {};
    const ColumnOptions opt = Options();
    const std::vector<int> totalCols(settings_.TotalCols.begin(), settings_.TotalCols.end());
    // Joins the cells of one line with tabs between them and none at the end; the header, totals
    // and item lines share it so their columns match.
    auto line = [&visibleIds](auto&& cell) {
        std::string s;
        for (std::size_t i = 0; i < visibleIds.size(); ++i) {
            if (i > 0)
                s += '\t';
            s += cell(visibleIds[i]);
        }
        return s;
    };
    std::string out = line([this](int id) { return ColumnTitle(id, texts_); });
    if (ShowsTotalsRow())
        out += "\r\n" + line([&](int id) { return TotalText(totals_, id, texts_, opt, totalCols); });
    // The set is ordered, so lines follow the list and not the order of clicking. Item is
    // dereferenced untested, which relies on the selection holding valid indexes.
    for (int i : selected_)
        out += "\r\n" + line([&](int id) { return CellText(*Item(i), id, texts_, opt); });
    return out;
}

std::string CPosListModel::BuildDragText() const {
    CDragAndDropInfo info;
    for (int i : selected_) {
        const CPosRow* row = Item(i);
        // A row without a quote is skipped before anything is pushed, so the three lists stay the
        // same length.
        if (row == nullptr || row->Quote == nullptr || row->QuoteKey.empty())
            continue;
        info.m_lstFirst.push_back(row->QuoteKey);
        const std::string& under = row->Quote->Underlying();
        info.m_lstSecond.push_back(under.empty() ? row->QuoteKey : under);
        // A missing record still adds an empty account, which keeps the entries of the three lists
        // aligned.
        info.m_lstThird.push_back(row->Pos != nullptr ? row->Pos->Acct : std::string());
    }
    return info.m_lstFirst.empty() ? std::string() : info.IncodeFixString();
}

bool CPosListModel::DropDraggedRow(int from, int to) {
    // The target is a gap in the list as it was before the move, so both the gap before the item
    // and the one after it would leave it in place.
    if (from < 0 || from >= ItemCount() || to < 0 || to > ItemCount() || to == from || to == from + 1)
        return false;
    CPosRow* row = Item(from);
    // Erased directly and not through RemoveItem, which would free a dragged separator.
    items_.erase(items_.begin() + from);
    // Taking the item out closes its gap, so a later target moves up by one: from 1 to 4 lands at
    // 3, while from 3 to 1 lands at 1.
    const int at = to > from ? to - 1 : to;
    items_.insert(items_.begin() + at, row);
    row->InList = true;
    SelectOnly(at);
    Reindex();
    Changed();
    return true;
}

} // namespace tvl::positions
