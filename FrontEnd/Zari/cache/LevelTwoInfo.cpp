// Ordering and the update rules of the cache's depth books.
#include "FrontEnd/Zari/cache/LevelTwoInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"

// Keeps the bid and ask depth of one symbol as two sorted lists of entry pointers, each paired
// with a map from key to the same entries. Quotes, order messages, level updates and snapshot
// items each have their own rule for the key and for absent fields, then go through Add,
// Reposition or Remove. These three keep list and map in step, so an entry is in both or in
// neither. Removed entries are parked as spares and handed out again by later additions.
CLevelTwoInfo::CLevelTwoInfo() {
    // Makes room for 1201 keys per side up front, so neither map rehashes while it stays within
    // that count.
    bidKeys_.reserve(1201);
    askKeys_.reserve(1201);
}

tvl::level2::L2Price CLevelTwoInfo::ToBookPrice(double price) { return tvl::level2::ScalePrice(price, 4); }

CLevelTwoInfo::Side CLevelTwoInfo::SideOf(bool bid) {
    // Side points at the members themselves, so changes made through it reach this book.
    return bid ? Side{&bids_, &bidKeys_, true} : Side{&asks_, &askKeys_, false};
}

CLevelTwoItem* CLevelTwoInfo::FindBid(const std::string& key) const {
    auto it = bidKeys_.find(key);
    return it == bidKeys_.end() ? nullptr : it->second;
}

CLevelTwoItem* CLevelTwoInfo::FindAsk(const std::string& key) const {
    auto it = askKeys_.find(key);
    return it == askKeys_.end() ? nullptr : it->second;
}

// Equal price and size give false both ways, which Insert relies on to keep ties in arrival order.
bool CLevelTwoInfo::Beats(bool bid, const CLevelTwoItem& a, const CLevelTwoItem& b) {
    if (a.Price != b.Price)
        return bid ? a.Price > b.Price : a.Price < b.Price;
    return a.Size > b.Size;
}

CLevelTwoItem* CLevelTwoInfo::Add(bool bid, const CLevelTwoItem& values, const std::string& key) {
    CLevelTwoItem* entry = nullptr;
    // A spare still holds its old values; the full assignment below overwrites them all, Used
    // included.
    if (!spare_.empty()) {
        entry = spare_.back();
        spare_.pop_back();
    } else {
        // Each item has its own allocation, so the pointers in lists and maps survive growth of
        // the vector.
        storage_.push_back(std::make_unique<CLevelTwoItem>());
        entry = storage_.back().get();
    }
    *entry = values;
    Side s = SideOf(bid);
    const std::string& k = key.empty() ? entry->Name : key;
    // A key filed twice would leave the first entry unreachable in its side: replace it instead.
    if (s.keys->count(k) != 0)
        Remove(bid, k);
    (*s.keys)[k] = entry;
    // Price and Size must be set by now, since they decide the place in the list.
    Insert(bid, entry);
    return entry;
}

void CLevelTwoInfo::Insert(bool bid, CLevelTwoItem* entry) {
    auto& list = *SideOf(bid).entries;
    // Stops at the first entry the new one strictly beats. With bid sizes 300, 100 and 50 at one
    // price, another 100 lands between the old 100 and the 50.
    auto it = std::find_if(list.begin(), list.end(), [&](CLevelTwoItem* e) { return Beats(bid, *entry, *e); });
    list.insert(it, entry);
}

// Call this after changing Price or Size, as the list does not re-sort itself. An entry whose
// values did not change still moves behind its equals.
void CLevelTwoInfo::Reposition(bool bid, CLevelTwoItem* entry) {
    auto& list = *SideOf(bid).entries;
    list.remove(entry);
    Insert(bid, entry);
}

void CLevelTwoInfo::Remove(bool bid, const std::string& key) {
    Side s = SideOf(bid);
    auto it = s.keys->find(key);
    if (it == s.keys->end())
        return;
    CLevelTwoItem* entry = it->second;
    s.keys->erase(it);
    s.entries->remove(entry);
    // The object stays allocated, but the next Add on either side may refill it, so a pointer kept
    // from before can come to show a different entry.
    spare_.push_back(entry);
}

void CLevelTwoInfo::UpdateFromQuote(bool bid, const CL2QuoteMsg& q, const std::string& key) {
    const tvl::level2::L2Price sentinel = bid ? kBidSentinel : kAskSentinel;
    const bool hasPrice = bid ? q.HasBid() : q.HasAsk();
    const tvl::level2::L2Price price = bid ? q.m_nBidPrice : q.m_nAskPrice;
    const std::int32_t size = bid ? q.m_nBidSize : q.m_nAskSize;
    const bool withdrawn = q.Withdrawn();
    Side s = SideOf(bid);
    auto it = s.keys->find(key);
    if (it != s.keys->end()) {
        CLevelTwoItem* e = it->second;
        bool taken = false;
        if (size >= 0) { e->Size = size; taken = true; }
        if (hasPrice) { e->Price = price; taken = true; }
        // Withdrawal overrides any price or size in the same quote. The entry keeps its key and
        // stays listed.
        if (withdrawn) {
            e->Price = sentinel;
            e->Size = 0;
            e->Used = false;
            Reposition(bid, e);
        } else if (taken) {
            e->Used = false;
            Reposition(bid, e);
        }
        return;
    }
    CLevelTwoItem v;
    v.Name = key;
    v.Price = sentinel;
    v.Size = 0;
    bool present = false;
    if (hasPrice) { v.Price = price; present = true; }
    if (size >= 0) { v.Size = size; present = true; }
    if (withdrawn) {
        v.Price = sentinel;
        v.Size = 0;
    }
    if (!present && !withdrawn)
        return;
    Add(bid, v, key);
}

// The price is part of the key, so an entry's price never changes in place: maker ABCD at 502500
// and at 502600 has two entries, and 'D' removes just the one whose price it names.
void CLevelTwoInfo::ApplyOrder(bool bid, const CL2BookMsg& m) {
    if (m.m_strMaker.empty())
        return;
    const std::string key = Format("%s-%lld", m.m_strMaker.c_str(), static_cast<long long>(m.m_nPrice));
    Side s = SideOf(bid);
    auto it = s.keys->find(key);
    switch (m.m_chAction) {
    case 'A':
    case 'C':
    case 'U':
        if (it != s.keys->end()) {
            it->second->Size = m.m_nSize;
            Reposition(bid, it->second);
        } else if (m.m_nPrice >= 0 || m.m_nSize >= 0) {
            CLevelTwoItem v;
            v.Name = m.m_strMaker;
            v.Price = std::max<tvl::level2::L2Price>(m.m_nPrice, 0);
            v.Size = std::max(m.m_nSize, 0);
            Add(bid, v, key);
        }
        break;
    case 'D':
        Remove(bid, key);
        break;
    default:
        break;
    }
}

// Keyed by maker alone, so a new price moves the existing entry. A negative field leaves the
// stored value as it was, and size 0 is stored rather than removing the level.
void CLevelTwoInfo::UpdateLevel(bool bid, const CL2BookMsg& m) {
    Side s = SideOf(bid);
    auto it = s.keys->find(m.m_strMaker);
    if (it != s.keys->end()) {
        CLevelTwoItem* e = it->second;
        bool taken = false;
        if (m.m_nSize >= 0) { e->Size = m.m_nSize; taken = true; }
        if (m.m_nPrice >= 0) { e->Price = m.m_nPrice; taken = true; }
        if (taken) {
            e->Used = false;
            Reposition(bid, e);
        }
        return;
    }
    if (m.m_strMaker.empty() || (m.m_nPrice < 0 && m.m_nSize < 0))
        return;
    CLevelTwoItem v;
    v.Name = m.m_strMaker;
    v.Price = std::max<tvl::level2::L2Price>(m.m_nPrice, 0);
    v.Size = std::max(m.m_nSize, 0);
    Add(bid, v, m.m_strMaker);
}

void CLevelTwoInfo::SetFromBookItem(bool bid, const std::string& name, double price, int size, bool perOrder) {
    const tvl::level2::L2Price ip = ToBookPrice(price);
    // Per order, 50.25 from ABCD gives "ABCD-502500", the same key ApplyOrder builds, so later
    // order messages find this entry.
    const std::string key = perOrder ? Format("%s-%lld", name.c_str(), static_cast<long long>(ip)) : name;
    // Runs before the check for absent values, so an item with neither price nor size clears the
    // entry.
    Remove(bid, key);
    if (price < 0 && size < 0)
        return;
    CLevelTwoItem v;
    v.Name = name;
    v.Price = price >= 0 ? ip : 0;
    v.Size = std::max(size, 0);
    Add(bid, v, key);
}

void CLevelTwoInfo::SetFromItem(bool bid, const std::string& key, bool hasPrice, double price, int size,
                                int condition) {
    if (key.empty())
        return;
    // Nothing carries over from the old entry, unlike in UpdateFromQuote: a bid at 502500 that
    // receives just size 200 ends at the sentinel price with size 200.
    Remove(bid, key);
    const bool withdrawn = condition == 13 || condition == 53;
    CLevelTwoItem v;
    v.Name = key;
    v.Price = bid ? kBidSentinel : kAskSentinel;
    v.Size = 0;
    bool present = false;
    if (hasPrice) {
        v.Price = ToBookPrice(price);
        present = true;
    }
    if (size >= 0) {
        v.Size = size;
        present = true;
    }
    if (withdrawn) {
        v.Price = bid ? kBidSentinel : kAskSentinel;
        v.Size = 0;
    }
    if (present || withdrawn)
        Add(bid, v, key);
}
