// CAxRegTable: which automation objects watch which market-data key and message type. It tells when a
// key comes into use or goes out of use among the objects, so that each key is asked for and released
// upstream once; it never sends anything itself. Free of Qt; UI thread only.
#pragma once
#include "FrontEnd/Zari/automation/GenericEvent.h"
#include "FrontEnd/Zari/subscriptions/AxRegLookup.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tvl::automation {

// A book subscription's two names and its display type, kept apart (a symbol may hold "-" or "@").
struct AxBookKey {
    std::string Sym;
    std::string Origin;
    int DisplayType = 0;
    bool operator==(const AxBookKey&) const = default;
};

// What went out of use when an object left: the caller releases it upstream (the table already
// knows that no window or satellite holds any of it).
struct AxReleases {
    std::vector<std::string> Quotes;      // type-13 keys ("MSFT@*", "MSFT@2")
    std::vector<AxBookKey> Books;         // type 45, display types other than 1
    std::vector<AxBookKey> BookSnapshots; // type 184
    bool News = false;                    // "-NEWS-" (76)
    std::vector<int> Alerts;              // "-ALERT-" types
    bool Scanner = false;                 // "-SCANNER-" (186)
    std::vector<std::pair<int, std::string>> General;
};

class CAxRegTable final : public IAxRegLookup {
public:
    static constexpr int kQuote = 13, kBookUpdate = 45, kBookSnapshot = 184, kNews = 76, kScanner = 186;
    static constexpr int kOrders = 6, kBaskets = 152;

    // Who else holds a key (the windows' and the satellites' tables); an unset test holds nothing.
    using HeldElsewhere = std::function<bool(const std::string& key)>;
    // The book handler's holders of display-type-1 books: made on the first registration of such a
    // key, dropped when its last entry goes. CTVLBook registrations (type 45, display type 1) make
    // holders through the same calls.
    struct BookHolders {
        std::function<void(const std::string& sym, const std::string& origin)> Add;
        std::function<void(const std::string& sym, const std::string& origin)> Remove;
    };

    void SetHeldElsewhere(HeldElsewhere held) { held_ = std::move(held); }
    void SetBookHolders(BookHolders holders) { holders_ = std::move(holders); }

    // "%s@%s-%d" of a book key.
    static std::string BookKeyText(const AxBookKey& book);
    // The quote key of a symbol and exchange: the exchange trimmed, "*" for an empty one.
    static std::string QuoteKeyText(const std::string& sym, const std::string& exch);

    // Registers the object for (key, type); true when this call created the entry (the caller then
    // asks upstream); always false for orders and baskets.
    bool Register(const std::string& key, int type, ObjectId object);
    // A book key (type 45 or 184) with its parts.
    bool RegisterBook(const AxBookKey& book, int type, ObjectId object);
    // True when the object was there and its removal emptied the entry.
    bool Unregister(const std::string& key, int type, ObjectId object);
    bool UnregisterBook(const AxBookKey& book, int type, ObjectId object) {
        return Unregister(BookKeyText(book), type, object);
    }
    // Every registration of the object goes; what nobody holds any more is returned for release.
    AxReleases RemoveObject(ObjectId object);

    // Whether no object, window or satellite holds the key.
    bool IsFree(const std::string& key) const;
    // The objects of (key, type) in registration order.
    std::vector<ObjectId> Destinations(std::string_view key, int type) const;
    bool Holds(std::string_view key, int type, ObjectId object) const;
    bool ContainsKey(std::string_view key) const override;
    // The symbol part of every registered level 1 quote key.
    bool IsQuoteSymbolRegistered(const std::string& sym) const { return quoteSymbols_.count(sym) != 0; }
    // Every type-13 key held now.
    std::vector<std::string> QuoteKeys() const;
    // The table as the subscription window lists it: key, then (type, object ids).
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::vector<int>>>>> Listing() const;
    std::size_t KeyCount() const { return map_.size(); }

private:
    struct Entry {
        int Type = 0;
        std::vector<ObjectId> Dests;
        bool IsBook = false;
        AxBookKey Book;
    };
    using Chain = std::vector<Entry>; // entries of one key in creation order

    bool Add(const std::string& key, int type, ObjectId object, const AxBookKey* book);
    // Side effects of an entry that went empty (symbol set, holders).
    void EntryEmptied(const std::string& key, const Entry& e);
    static std::string SymbolPart(const std::string& key);

    std::map<std::string, Chain, std::less<>> map_;
    std::map<ObjectId, std::vector<std::pair<std::string, int>>> regs_;
    std::map<std::string, int> quoteSymbols_; // symbol -> number of quote keys holding it
    HeldElsewhere held_;
    BookHolders holders_;
};

} // namespace tvl::automation
