// The ladder's book rows. A row's level number is kept in m_nAux and its running total in m_nAux2.
// Rows are recycled through the free list; the grid lines only point at them.
#include "FrontEnd/Zari/ladder/model/DomeBook.h"

#include <algorithm>

namespace tvl::ladder {

// Keeps two lists of row pointers, one per side, fed in two ways: book updates and reply rows go
// in at the position they carry, while depth levels are sorted in by price. New rows of both kinds
// pass through AddRow, which takes a row from NewRow, enters its key and hands it to Insert. Fill
// then walks a side's list, or the one Aggregate builds from it, and writes totals and colours
// into the rows themselves, so it has to run again after the book changes. owned_ keeps the rows
// alive; the other containers hold plain pointers to them.
CDomeBook::CDomeBook() = default;
CDomeBook::~CDomeBook() = default;

CBidAskRow* CDomeBook::FindKey(bool bid, const std::string& key) const {
    const auto& keys = bid ? bidKeys_ : askKeys_;
    auto it = keys.find(key);
    return it == keys.end() ? nullptr : it->second;
}

// The copy overwrites the whole row, so nothing of a recycled row's former use remains. Rows are
// allocated one by one, so pointers to them stay valid when owned_ grows.
CBidAskRow* CDomeBook::NewRow(const CBidAskRow& from) {
    CBidAskRow* row = nullptr;
    if (!free_.empty()) {
        row = free_.back();
        free_.pop_back();
    } else {
        owned_.push_back(std::make_unique<CBidAskRow>());
        row = owned_.back().get();
    }
    *row = from;
    return row;
}

// Drops the keys that lead to the row on either side before it becomes reusable; a key left behind
// would still find it after NewRow had handed it out again. The row must already be out of its
// list.
void CDomeBook::Release(CBidAskRow* row) {
    for (auto* keys : {&bidKeys_, &askKeys_})
        for (auto it = keys->begin(); it != keys->end();)
            it = it->second == row ? keys->erase(it) : std::next(it);
    free_.push_back(row);
}

// Bids run from high to low, asks from low to high, equal prices by ascending time text. With bids
// at 105 and 103, a new 104 goes in before 103; at equal price and time the newcomer goes behind.
void CDomeBook::InsertSorted(bool bid, CBidAskRow* row) {
    auto& list = bid ? bids_ : asks_;
    auto it = std::find_if(list.begin(), list.end(), [&](const CBidAskRow* r) {
        if (r->m_nPrice == row->m_nPrice)
            return r->m_strTime > row->m_strTime;
        return bid ? r->m_nPrice < row->m_nPrice : r->m_nPrice > row->m_nPrice;
    });
    list.insert(it, row);
}

void CDomeBook::Insert(bool bid, CBidAskRow* row) {
    auto& list = bid ? bids_ : asks_;
    const int pos = row->m_nPosition;
    if (pos < 0) {
        InsertSorted(bid, row);
        return;
    }
    // Inserting here moves the row at this position and those after it down by one.
    if (static_cast<std::size_t>(pos) < list.size()) {
        list.insert(list.begin() + pos, row);
        return;
    }
    // A far position is the feed's fault, not a reason to build thousands of empty rows.
    if (pos < kMaxPadding)
        while (list.size() < static_cast<std::size_t>(pos)) {
            CBidAskRow empty;
            empty.m_crBack = levelBack[5];
            empty.m_crText = levelText[5];
            list.push_back(NewRow(empty));
        }
    // For position 5 in a list of 3, indexes 3 and 4 have been padded by now, so the row lands at
    // 5. A position equal to the size needs no padding.
    list.push_back(row);
}

CBidAskRow* CDomeBook::AddRow(bool bid, const CBidAskRow& from, const std::string& key) {
    CBidAskRow* row = NewRow(from);
    row->m_crBack = levelBack[5];
    row->m_crText = levelText[5];
    const std::string k = key.empty() ? row->m_strMaker : key;
    auto& keys = bid ? bidKeys_ : askKeys_;
    keys[k] = row;
    Insert(bid, row);
    return row;
}

// A row not found in this side's list is ignored, so removing it again can't put it on the free
// list twice.
void CDomeBook::RemoveRow(bool bid, CBidAskRow* row) {
    auto& list = bid ? bids_ : asks_;
    auto it = std::find(list.begin(), list.end(), row);
    if (it == list.end())
        return;
    list.erase(it);
    Release(row);
}

// The aggregated rows are left out, as Aggregate clears their broker names.
void CDomeBook::RefreshBrokerNames(const std::function<std::string(const std::string& code)>& nameOf) {
    for (auto* side : {&bids_, &asks_})
        for (CBidAskRow* r : *side)
            if (r != nullptr)
                r->m_strBrokerName = nameOf(r->m_strMaker);
}

bool CDomeBook::OnBookUpdate(const DomeBookEntry& e) {
    if (e.bookKind != 4)
        return false;
    const bool bid = e.side != 'S';
    // Handled before the position test, so a clear works with the default position of -1.
    if (e.action == 'X') {
        Clear();
        return true;
    }
    if (e.position < 0)
        return false;
    auto& list = bid ? bids_ : asks_;
    CBidAskRow* at = static_cast<std::size_t>(e.position) < list.size() ? list[static_cast<std::size_t>(e.position)]
                                                                         : nullptr;
    if (e.action == 'D') {
        if (at != nullptr)
            RemoveRow(bid, at);
        // A delete past the end of the list still counts as used.
        return true;
    }
    if (e.action == 'C' && at != nullptr) {
        at->m_strMaker = e.maker;
        at->m_strTime = e.time;
        at->m_nBookType = e.bookKind;
        at->m_nPosition = e.position;
        at->m_strBrokerName = e.brokerName;
        // A changed row stays at its index even when its price changes; the position decides the
        // order here.
        if (e.price >= 0)
            at->m_nPrice = e.price;
        if (e.size >= 0)
            at->m_nSize = e.size;
        return true;
    }
    // A change for a position past the end is added as a new row. It has no earlier price or size
    // to keep, so a negative one becomes 0.
    if (e.action == 'A' || e.action == 'C') {
        CBidAskRow r;
        r.m_strMaker = e.maker;
        r.m_strTime = e.time;
        r.m_nBookType = e.bookKind;
        r.m_nPosition = e.position;
        r.m_strBrokerName = e.brokerName;
        r.m_nPrice = e.price >= 0 ? e.price : 0;
        r.m_nSize = e.size >= 0 ? e.size : 0;
        AddRow(bid, r, e.maker);
        return true;
    }
    return false;
}

// Level 0 is keyed "1", but its size is stored under 0, the number LevelTotal counts by. Row and
// size are updated together so that the totals match the rows.
void CDomeBook::OnDepthLevel(bool bid, int level, bool present, PriceInt price, int size, const std::string& time) {
    const std::string key = std::to_string(level + 1);
    auto& sizes = bid ? bidLevelSizes_ : askLevelSizes_;
    CBidAskRow* row = FindKey(bid, key);
    if (!present) {
        if (row != nullptr)
            RemoveRow(bid, row);
        sizes.erase(level);
        return;
    }
    if (row != nullptr) {
        row->m_strTime = time;
        row->m_nPrice = price;
        row->m_nSize = size;
        row->m_nAux = level;
        auto& list = bid ? bids_ : asks_;
        // The new price may belong elsewhere in the order, so the row is taken out and sorted in
        // again. The object and its key stay the same.
        list.erase(std::find(list.begin(), list.end(), row));
        row->m_nPosition = -1;
        InsertSorted(bid, row);
    } else {
        CBidAskRow r;
        r.m_strMaker = key;
        r.m_strTime = time;
        r.m_nPrice = price;
        r.m_nSize = size;
        r.m_nAux = level;
        r.m_nPosition = -1;
        AddRow(bid, r, key);
    }
    sizes[level] = size;
}

void CDomeBook::AddReplyRow(const DomeBookEntry& e) {
    if (e.price < 0 && e.size < 0)
        return;
    CBidAskRow r;
    r.m_strMaker = e.maker;
    r.m_strBrokerName = e.brokerName;
    r.m_strTime = e.time;
    r.m_nBookType = e.bookKind;
    r.m_nPosition = e.position;
    r.m_nPrice = e.price >= 0 ? e.price : 0;
    r.m_nSize = e.size >= 0 ? e.size : 0;
    AddRow(e.side != 'S', r, e.maker);
}

// Merges neighbours only, so equal prices must stand together in the side's list. Sizes 100 and
// 200 at one price give one row of 300 with the later time. Rows from the previous call are
// overwritten in place, so an earlier result doesn't survive the next call.
const std::vector<CBidAskRow*>& CDomeBook::Aggregate(bool bid) {
    const auto& list = bid ? bids_ : asks_;
    auto& agg = bid ? aggBids_ : aggAsks_;
    std::size_t used = 0;
    for (const CBidAskRow* r : list) {
        if (r->m_nPrice <= 0)
            continue;
        if (used > 0 && agg[used - 1]->m_nPrice == r->m_nPrice) {
            CBidAskRow* a = agg[used - 1];
            a->m_nSize += r->m_nSize;
            if (r->m_strTime > a->m_strTime)
                a->m_strTime = r->m_strTime;
            continue;
        }
        if (used == agg.size())
            agg.push_back(NewRow(*r));
        else
            *agg[used] = *r;
        agg[used]->m_strMaker = "BVMF";
        agg[used]->m_strBrokerName.clear();
        ++used;
    }
    // Fewer prices than last time leave surplus rows, which go back for reuse.
    while (agg.size() > used) {
        free_.push_back(agg.back());
        agg.pop_back();
    }
    return agg;
}

// Includes the given level. With sizes 100, 200 and 50 at levels 0, 1 and 3, level 1 gives 300 and
// so does level 2. The map is ordered, so the loop can stop at the first higher level.
int CDomeBook::LevelTotal(int level, bool bid) const {
    const auto& sizes = bid ? bidLevelSizes_ : askLevelSizes_;
    int total = 0;
    for (const auto& [n, s] : sizes) {
        if (n > level)
            break;
        total += s;
    }
    return total;
}

void CDomeBook::Fill(bool bid, std::vector<CL2Row>& lines, bool aggregated) {
    const std::vector<CBidAskRow*>& list = aggregated ? Aggregate(bid) : (bid ? bids_ : asks_);
    int total = 0;
    int colour = -1;
    int wraps = 0;
    bool any = false;
    PriceInt lastPrice = 0;
    std::size_t i = 0;
    for (; i < lines.size() && i < list.size(); ++i) {
        CBidAskRow* r = list[i];
        lines[i].m_pRow = r;
        total += r->m_nSize;
        r->m_nAux2 = total;
        const bool newPrice = !any || (bid ? r->m_nPrice < lastPrice : r->m_nPrice > lastPrice);
        // Prices 1 to 6 take colours 0 to 5 and prices 7 to 12 take them again. The 13th sets
        // wraps to 2, which holds colour 5 for the rest.
        if (newPrice && wraps < 2) {
            ++colour;
            if (colour == 6) {
                // The colours run round once; from the second round on every price takes the last.
                colour = wraps == 0 ? 0 : 5;
                ++wraps;
            }
        }
        any = true;
        lastPrice = r->m_nPrice;
        const int c = colour < 0 ? 0 : colour;
        r->m_crBack = levelBack[static_cast<std::size_t>(c)];
        r->m_crText = levelText[static_cast<std::size_t>(c)];
    }
    for (; i < lines.size(); ++i)
        lines[i].m_pRow = nullptr;
}

// The aggregated rows come from the same pool, so they are handed back too. No row is destroyed
// here.
void CDomeBook::Clear() {
    for (auto* list : {&bids_, &asks_, &aggBids_, &aggAsks_}) {
        for (CBidAskRow* r : *list)
            free_.push_back(r);
        list->clear();
    }
    bidKeys_.clear();
    askKeys_.clear();
    bidLevelSizes_.clear();
    askLevelSizes_.clear();
}

// The limit itself is still accepted: 51 lines don't cause a reset, 52 do.
bool BookReplyResetsGrids(bool ladderLayout, bool brazil, bool fullBrazil, std::size_t bidLines, std::size_t askLines) {
    return !ladderLayout && ((brazil && fullBrazil) || bidLines > 51 || askLines > 51);
}

// A full Brazilian book of 80 rows gets 80 lines, one of 30 rows still gets 50.
std::size_t SideGridLines(bool brazil, bool fullBrazil, std::size_t rows) {
    const std::size_t fixed = static_cast<std::size_t>(CDomeBook::kGridLines);
    return brazil && fullBrazil && rows > fixed ? rows : fixed;
}

} // namespace tvl::ladder
