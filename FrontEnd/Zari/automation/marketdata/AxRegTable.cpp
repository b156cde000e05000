// The automation subscription table: entries per key in creation order, objects per entry in
// registration order, each object's own list of what it holds, and what goes free when it leaves.
#include "FrontEnd/Zari/automation/marketdata/AxRegTable.h"

#include <algorithm>

namespace tvl::automation {

namespace {
// Keeps two views of the same registrations: map_ leads from a key to its entries, one per type,
// and regs_ from an object to the (key, type) pairs it holds. Add writes both and the two removal
// paths clear both, so they must change together. An entry lasts only while it has an object and a
// key only while it has an entry, which lets IsFree test for presence alone. The birth and end of
// an entry also drive the symbol counts and the book holder callbacks.
bool IsLevel2Key(const std::string& key) { return key.find("@2") != std::string::npos; }
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
} // namespace

// The display type is part of the key, so one book at display types 1 and 2 has two separate keys.
std::string CAxRegTable::BookKeyText(const AxBookKey& book) {
    return book.Sym + "@" + book.Origin + "-" + std::to_string(book.DisplayType);
}

std::string CAxRegTable::QuoteKeyText(const std::string& sym, const std::string& exch) {
    std::string e = Trim(exch);
    // A blank exchange counts as empty: "MSFT" with " " gives "MSFT@*", the same key as with "".
    if (e.empty())
        e = "*";
    return sym + "@" + e;
}

// Cuts at the first '@'; a key without one comes back whole, because find then yields npos.
std::string CAxRegTable::SymbolPart(const std::string& key) { return key.substr(0, key.find('@')); }

bool CAxRegTable::Register(const std::string& key, int type, ObjectId object) { return Add(key, type, object, nullptr); }

bool CAxRegTable::RegisterBook(const AxBookKey& book, int type, ObjectId object) {
    return Add(BookKeyText(book), type, object, &book);
}

bool CAxRegTable::Add(const std::string& key, int type, ObjectId object, const AxBookKey* book) {
    // Creates the chain when the key is new; it cannot stay empty, because an entry is then pushed
    // below.
    Chain& chain = map_[key];
    auto it = std::find_if(chain.begin(), chain.end(), [&](const Entry& e) { return e.Type == type; });
    const bool created = it == chain.end();
    if (created) {
        Entry e;
        e.Type = type;
        if (book) {
            e.IsBook = true;
            e.Book = *book;
        }
        chain.push_back(std::move(e));
        it = chain.end() - 1;
        // The entry's first holder: the level 1 symbol set and the display-type-1 holder.
        if (type == kQuote && !IsLevel2Key(key))
            ++quoteSymbols_[SymbolPart(key)];
        if (it->IsBook && it->Book.DisplayType == 1 && holders_.Add)
            holders_.Add(it->Book.Sym, it->Book.Origin);
    }
    // Registering twice changes nothing: the object stands once in the entry and the pair once in
    // its own list, so a single Unregister undoes it.
    if (std::find(it->Dests.begin(), it->Dests.end(), object) == it->Dests.end()) {
        it->Dests.push_back(object);
        regs_[object].emplace_back(key, type);
    }
    // Creation is judged per type: a key that already has a type 45 entry still gives true for its
    // first type 184 registration.
    return created && type != kOrders && type != kBaskets;
}

// Mirrors what Add did when it created the entry, so it must run exactly once for each entry
// removed.
void CAxRegTable::EntryEmptied(const std::string& key, const Entry& e) {
    if (e.Type == kQuote && !IsLevel2Key(key)) {
        auto s = quoteSymbols_.find(SymbolPart(key));
        // With "MSFT@*" and "MSFT@N" registered the count is 2; losing one key leaves 1, and the
        // symbol stays known until the other goes.
        if (s != quoteSymbols_.end() && --s->second <= 0)
            quoteSymbols_.erase(s);
    }
    if (e.IsBook && e.Book.DisplayType == 1 && holders_.Remove)
        holders_.Remove(e.Book.Sym, e.Book.Origin);
}

bool CAxRegTable::Unregister(const std::string& key, int type, ObjectId object) {
    auto m = map_.find(key);
    if (m == map_.end())
        return false;
    Chain& chain = m->second;
    auto it = std::find_if(chain.begin(), chain.end(), [&](const Entry& e) { return e.Type == type; });
    if (it == chain.end())
        return false;
    auto d = std::find(it->Dests.begin(), it->Dests.end(), object);
    if (d == it->Dests.end())
        return false;
    it->Dests.erase(d);
    if (auto r = regs_.find(object); r != regs_.end()) {
        auto& list = r->second;
        list.erase(std::remove(list.begin(), list.end(), std::make_pair(key, type)), list.end());
        if (list.empty())
            regs_.erase(r);
    }
    // Other objects still hold the entry, so there is nothing to release yet.
    if (!it->Dests.empty())
        return false;
    // Taken out before the erase, since EntryEmptied still needs the type and the book's parts.
    const Entry gone = std::move(*it);
    chain.erase(it);
    if (chain.empty())
        map_.erase(m);
    EntryEmptied(key, gone);
    return true;
}

AxReleases CAxRegTable::RemoveObject(ObjectId object) {
    AxReleases out;
    auto r = regs_.find(object);
    if (r == regs_.end())
        return out;
    // The list is moved out and owns its key strings, so key stays valid below even after its map
    // node is erased.
    const std::vector<std::pair<std::string, int>> list = std::move(r->second);
    regs_.erase(r);
    for (const auto& [key, type] : list) {
        auto m = map_.find(key);
        if (m == map_.end())
            continue;
        Chain& chain = m->second;
        auto it = std::find_if(chain.begin(), chain.end(), [&](const Entry& e) { return e.Type == type; });
        if (it == chain.end())
            continue;
        it->Dests.erase(std::remove(it->Dests.begin(), it->Dests.end(), object), it->Dests.end());
        if (!it->Dests.empty())
            continue;
        const Entry gone = std::move(*it);
        chain.erase(it);
        if (chain.empty())
            map_.erase(m);
        EntryEmptied(key, gone);
        // The whole key has to be free: an entry of another type under it, or a holder outside
        // this table, keeps it out of the releases.
        if (!IsFree(key))
            continue;
        switch (type) {
        case kQuote: out.Quotes.push_back(key); break;
        case kBookSnapshot:
            if (gone.IsBook)
                out.BookSnapshots.push_back(gone.Book);
            break;
        case kBookUpdate:
            // A display-type-1 book is the holder's alone: it is dropped without a release.
            if (gone.IsBook && gone.Book.DisplayType != 1)
                out.Books.push_back(gone.Book);
            break;
        case kNews: out.News = true; break;
        case 90: case 167: case 181: case 190: case 193: out.Alerts.push_back(type); break;
        case kScanner: out.Scanner = true; break;
        default:
            // Types without a case of their own are reported only for keys that contain no '@'.
            if (key.find('@') == std::string::npos)
                out.General.emplace_back(type, key);
            break;
        }
    }
    return out;
}

bool CAxRegTable::IsFree(const std::string& key) const {
    // Without a held_ test only this table's own entries count.
    return map_.find(key) == map_.end() && !(held_ && held_(key));
}

// Returns a copy, so a caller can go through it while objects register or leave.
std::vector<ObjectId> CAxRegTable::Destinations(std::string_view key, int type) const {
    auto m = map_.find(key);
    if (m == map_.end())
        return {};
    for (const Entry& e : m->second)
        if (e.Type == type)
            return e.Dests;
    return {};
}

bool CAxRegTable::Holds(std::string_view key, int type, ObjectId object) const {
    const std::vector<ObjectId> d = Destinations(key, type);
    return std::find(d.begin(), d.end(), object) != d.end();
}

bool CAxRegTable::ContainsKey(std::string_view key) const { return map_.find(key) != map_.end(); }

std::vector<std::string> CAxRegTable::QuoteKeys() const {
    std::vector<std::string> out;
    // A chain has at most one entry per type, so no key is listed twice.
    for (const auto& [key, chain] : map_)
        for (const Entry& e : chain)
            if (e.Type == kQuote)
                out.push_back(key);
    return out;
}

std::vector<std::pair<std::string, std::vector<std::pair<int, std::vector<int>>>>> CAxRegTable::Listing() const {
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::vector<int>>>>> out;
    for (const auto& [key, chain] : map_) {
        std::vector<std::pair<int, std::vector<int>>> types;
        for (const Entry& e : chain)
            types.emplace_back(e.Type, std::vector<int>(e.Dests.begin(), e.Dests.end()));
        out.emplace_back(key, std::move(types));
    }
    return out;
}

} // namespace tvl::automation
