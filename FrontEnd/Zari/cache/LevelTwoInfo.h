// CLevelTwoInfo: the market depth of one symbol as the cache keeps it — bid and ask entries in
// best-first order with key maps, and spare entries that later additions reuse.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "FrontEnd/Zari/book/L2BookModel.h"

class CLevelTwoItem {
public:
    std::string Name;
    tvl::level2::L2Price Price = 0;  // price x 10000
    std::int32_t Size = 0;
    bool Used = false;
};

class CLevelTwoInfo {
public:
    static constexpr tvl::level2::L2Price kBidSentinel = 0;
    static constexpr tvl::level2::L2Price kAskSentinel = tvl::level2::kNoPrice;

    CLevelTwoInfo();
    CLevelTwoInfo(const CLevelTwoInfo&) = delete;
    CLevelTwoInfo& operator=(const CLevelTwoInfo&) = delete;
    virtual ~CLevelTwoInfo() = default;

    // Best first: bids by price descending, asks ascending, then size descending, then arrival.
    const std::list<CLevelTwoItem*>& Bids() const { return bids_; }
    const std::list<CLevelTwoItem*>& Asks() const { return asks_; }
    CLevelTwoItem* FindBid(const std::string& key) const;
    CLevelTwoItem* FindAsk(const std::string& key) const;
    std::size_t SpareCount() const { return spare_.size(); }
    tvl::cache::OrderedMap<std::string, std::string> Sources;

    CLevelTwoItem* AddBid(const CLevelTwoItem& values, const std::string& key) { return Add(true, values, key); }
    CLevelTwoItem* AddAsk(const CLevelTwoItem& values, const std::string& key) { return Add(false, values, key); }
    // Unlinks the entry under key from its side and map and keeps it as a spare.
    void RemoveBid(const std::string& key) { Remove(true, key); }
    void RemoveAsk(const std::string& key) { Remove(false, key); }
    double GetBestBid() const { return bids_.empty() ? 0.0 : tvl::level2::UnscalePrice(bids_.front()->Price, 4); }
    double GetBestAsk() const { return asks_.empty() ? 0.0 : tvl::level2::UnscalePrice(asks_.front()->Price, 4); }

    void UpdateBidFromQuote(const CL2QuoteMsg& q, const std::string& key) { UpdateFromQuote(true, q, key); }
    void UpdateAskFromQuote(const CL2QuoteMsg& q, const std::string& key) { UpdateFromQuote(false, q, key); }
    void ApplyBidOrder(const CL2BookMsg& m) { ApplyOrder(true, m); }
    void ApplyAskOrder(const CL2BookMsg& m) { ApplyOrder(false, m); }
    void UpdateBidLevel(const CL2BookMsg& m) { UpdateLevel(true, m); }
    void UpdateAskLevel(const CL2BookMsg& m) { UpdateLevel(false, m); }
    // An entry of a book reply item: name, price as a double (negative: absent), size (negative:
    // absent); keyed per order ("%s-%d") or by name.
    void SetBidFromBookItem(const std::string& name, double price, int size, bool perOrder) {
        SetFromBookItem(true, name, price, size, perOrder);
    }
    void SetAskFromBookItem(const std::string& name, double price, int size, bool perOrder) {
        SetFromBookItem(false, name, price, size, perOrder);
    }

    // The entry of a level 2 snapshot item under key (a maker, or an options exchange): what was
    // filed under it goes; a withdrawn quote (condition 13 or 53) stands at the sentinel with no
    // size; nothing is added when the item carries neither price nor size and is not withdrawn.
    void SetBidFromItem(const std::string& key, bool hasPrice, double price, int size, int condition) {
        SetFromItem(true, key, hasPrice, price, size, condition);
    }
    void SetAskFromItem(const std::string& key, bool hasPrice, double price, int size, int condition) {
        SetFromItem(false, key, hasPrice, price, size, condition);
    }

    // The integer book price of a price: the integer part of (price + 1e-10) x 10000.
    static tvl::level2::L2Price ToBookPrice(double price);

private:
    struct Side {
        std::list<CLevelTwoItem*>* entries;
        std::unordered_map<std::string, CLevelTwoItem*>* keys;
        bool bid;
    };
    Side SideOf(bool bid);
    // True when a beats b: better price, or equal price and larger size.
    static bool Beats(bool bid, const CLevelTwoItem& a, const CLevelTwoItem& b);
    CLevelTwoItem* Add(bool bid, const CLevelTwoItem& values, const std::string& key);
    void Insert(bool bid, CLevelTwoItem* entry);
    void Reposition(bool bid, CLevelTwoItem* entry);
    void Remove(bool bid, const std::string& key);
    void UpdateFromQuote(bool bid, const CL2QuoteMsg& q, const std::string& key);
    void ApplyOrder(bool bid, const CL2BookMsg& m);
    void UpdateLevel(bool bid, const CL2BookMsg& m);
    void SetFromBookItem(bool bid, const std::string& name, double price, int size, bool perOrder);
    void SetFromItem(bool bid, const std::string& key, bool hasPrice, double price, int size, int condition);

    std::vector<std::unique_ptr<CLevelTwoItem>> storage_;  // owns every entry, live or spare
    std::vector<CLevelTwoItem*> spare_;
    std::list<CLevelTwoItem*> bids_, asks_;
    std::unordered_map<std::string, CLevelTwoItem*> bidKeys_, askKeys_;
};
