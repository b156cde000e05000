// What one position last added to its account's totals, so that a changed position replaces its own
// share of the sums instead of the whole account being summed again; and its quote, looked up once.
#pragma once
#include <cstdint>
#include <string>

class CQuoteInfo;
class CItemInfo;

namespace tvl::cache {

struct PositionShare {
    const void* owner = nullptr;  // the totals this share is in, with their pass
    std::uint64_t pass = 0;
    int sharesBot = 0, sharesSld = 0, sharesTraded = 0, sharesSldLong = 0, sharesSldShort = 0;
    int gross = 0, net = 0;
    int ticketsBot = 0, ticketsSld = 0, ticketsSldLong = 0, ticketsSldShort = 0;
    int opening = 0, longShares = 0, shortShares = 0;
    bool unpriced = false;
    double real = 0, dollarsBot = 0, dollarsSld = 0, dollarsSldLong = 0, dollarsSldShort = 0, marginRelease = 0;
    double longValue = 0, shortValue = 0, gain = 0;
    double openProfit = 0, realOwn = 0, openProfitOwn = 0, marginUsed = 0, marginOwn = 0, dayProfit = 0;
    double delta = 0, gamma = 0, theta = 0, deltaDollars = 0, positionValue = 0, marketValue = 0;
    bool futures = false;  // the position counts in its futures root's net
    std::string root;
    int rootPosition = 0;
    double rootMargin = 0;
};

// A record as last found in one of the cache's maps, valid while that map keeps its generation.
template <class T>
struct MapRef {
    const void* map = nullptr;
    std::uint64_t generation = 0;
    T* value = nullptr;

    template <class Map>
    bool Valid(const Map& m) const {
        return map == &m && generation == m.Generation();
    }
    template <class Map>
    void Keep(const Map& m, T* v) {
        map = &m;
        generation = m.Generation();
        value = v;
    }
};

// A value a copy of its record does not take: a copied position starts with none, and a record that
// takes another's values keeps its own (its share is still the one in its account's totals).
template <class T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

} // namespace tvl::cache
