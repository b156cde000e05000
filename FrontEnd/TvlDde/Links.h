// The DDE server's per-conversation link records (CLinks with its quote and position groups and
// their Item links) and the two stores filled from Zari: the station configuration and accounts.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dde/DdeTypes.h"

namespace tvldde {

// The handle of an item: the item name as the client linked it.
using Hsz = std::string;

// One advise link.
struct Item {
    Hsz hsz;
    int type = 0;
    double value = -1.0;
    std::string text;
    // The link was last sent an empty value (a number that could not be computed).
    bool empty = false;
};

// One account within a symbol.
class CPosGroup {
public:
    virtual ~CPosGroup() = default;
    std::string account;
    std::list<std::unique_ptr<Item>> links;
    double lastPrice = 0.0;
    double position = 0.0;
    double positionCost = 0.0;
    double realized = 0.0;
};

// Presence bits of a quote group.
enum : std::uint8_t {
    kHasLast = 0x01, kHasBid = 0x02, kHasAsk = 0x04, kHasOpen = 0x08,
    kHasHigh = 0x10, kHasLow = 0x20, kHasClose = 0x40
};

// One symbol within a conversation: its quote values, its quote links and its accounts.
class CQuoteGroup {
public:
    virtual ~CQuoteGroup() = default;
    // A copy of the quote values (no links, no accounts): snapshots and record texts.
    std::unique_ptr<CQuoteGroup> CopyValues() const;

    std::string symbol;
    double last = 0.0, bid = 0.0, ask = 0.0;
    int lastSize = 0, bidSize = 0, askSize = 0;
    double high = 0.0, low = 0.0, open = 0.0, close = -1.0;
    int volume = 0;
    double tradedValue = 0.0;
    std::string updateTime;
    int avgVolume = 0;
    double indLow = 0.0, indHigh = 0.0;
    bool imbalanceKnown = false;
    int imbalance = 0;
    double officialClose = 0.0;
    double high52 = 0.0, low52 = 0.0, eps = 0.0, pe = 0.0;
    int sharesOutstanding = 0;
    // A large company's capitalisation runs past 32 bits (250 million shares at 183 are 45 billion).
    std::int64_t marketCap = 0;
    double beta = 0.0;
    std::string exDivDate;
    double divAmount = 0.0;
    int divFrequency = 0, spCode = 0;
    std::string cusip;
    std::uint8_t validity = 0;      // bit 0 indicative low, bit 1 indicative high
    std::uint8_t closingBit = 0;    // bit 0 official closing price valid
    std::uint8_t presence = 0;
    bool snapshot = false;
    bool valuesWaiting = false;
    std::list<std::unique_ptr<Item>> links;
    std::map<std::string, std::unique_ptr<CPosGroup>> accounts;
};

// Copies the quote values of s into d: everything but the symbol, the alert values, the official
// closing price, the flags, the links and the accounts.
void CopyQuoteFields(CQuoteGroup& d, const CQuoteGroup& s);

// One conversation.
class CLinks {
public:
    CLinks() = default;
    ~CLinks() { RemoveAll(); }
    CLinks(const CLinks&) = delete;
    CLinks& operator=(const CLinks&) = delete;

    // Finds or makes the symbol's group; with an empty handle returns null after that. A link of
    // the same type is reused (and indexed under the new handle), else a new one is appended.
    Item* AddQuoteLink(const std::string& symbol, const Hsz& hsz, int type, double value);
    Item* AddPositionLink(const std::string& symbol, const std::string& account, const Hsz& hsz, int type,
                          double value);
    static Item* FindQuoteLink(CQuoteGroup* group, int type);
    static Item* FindPositionLink(CPosGroup* group, int type);
    // Removes and frees the link with the handle; its group (which stays) or null.
    CQuoteGroup* RemoveQuoteLink(const Hsz& hsz);
    CPosGroup* RemovePositionLink(const Hsz& hsz, CQuoteGroup** owner = nullptr);
    void RemoveGroup(const std::string& symbol);
    void RemovePositionGroup(const std::string& symbol, const std::string& account);
    void RemoveAll();

    CQuoteGroup* Group(const std::string& symbol) const;
    Item* ByHandle(const Hsz& hsz) const;
    std::size_t LinkCount() const { return index_.size(); }
    const std::map<std::string, std::unique_ptr<CQuoteGroup>>& Groups() const { return groups_; }

    tvl::dde::Conv conv = 0;
    bool wantsNewPositions = false;

private:
    // A link found by its handle, with the groups that hold it (pos null for a quote link), so that
    // removing one costs a look-up, not a walk of every group.
    struct Entry {
        Item* item = nullptr;
        CQuoteGroup* group = nullptr;
        CPosGroup* pos = nullptr;
    };
    CQuoteGroup& GroupFor(const std::string& symbol);
    void Index(const Entry& e, const Hsz& old);
    void ForgetHandle(const Item* item);

    std::map<std::string, std::unique_ptr<CQuoteGroup>> groups_;
    std::unordered_map<Hsz, Entry> index_;
};

// The station's permissions as the last station configuration gave them.
class CStationCfg {
public:
    virtual ~CStationCfg() = default;
    void Clear() { *this = CStationCfg(); }
    void Load(std::uint32_t features, std::uint32_t features2, int symbolLimit, const std::uint32_t ent[4],
              std::uint32_t regionFlags);
    // Entitlement 127 is always permitted; any other is bit n of the 128-bit set.
    void IsPermitted(int entitlement, bool& allowed, bool& allowed2) const;

    std::uint32_t features = 0, features2 = 0;
    int symbolLimit = 0;
    std::uint32_t entitlements[4] = {0, 0, 0, 0};
    std::uint32_t regionFlags = 0;
};

}  // namespace tvldde
