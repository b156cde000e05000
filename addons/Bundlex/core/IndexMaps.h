// The basket maps that the index column and the basket loads look things up in: divisors, index
// types and index shares by basket name, import prices by basket number; keys compare without case.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"

#include <cstdint>
#include <map>
#include <string>

namespace tvl::bundlex {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
template <class T>
using NoCaseMap = std::map<std::string, T, NoCaseLess>;

inline constexpr const char* kPriceWeighted = "Price Weighted";

struct IndexMaps {
    NoCaseMap<double> DivisorTable;
    NoCaseMap<std::string> IndexTypeTable;
    // basket name -> symbol -> index shares
    NoCaseMap<NoCaseMap<std::int32_t>> g_cIndexShares;
    // basket number as decimal text -> symbol -> price
    NoCaseMap<NoCaseMap<double>> g_cImportPrices;
};

// The basket's divisor; 1 when it has none, or when the divisor stored is 0 (it divides).
double GetDivisor(const IndexMaps& maps, const std::string& strBasketname);
bool LookupDivisor(const IndexMaps& maps, const std::string& strKey);
// The basket's index type; "Price Weighted" when it has none.
std::string GetIndexType(const IndexMaps& maps, const std::string& strBasketname);
bool LookupIndexType(const IndexMaps& maps, const std::string& strKey);
// The symbol's index shares in the basket; 0 when either is missing.
std::int32_t GetIndexShares(const IndexMaps& maps, const std::string& strBasketname, const std::string& strSym);
bool LookupIndexSharesSub(const IndexMaps& maps, const std::string& strBasketname);
bool LookupIndexSharesQty(const NoCaseMap<std::int32_t>& cSubCollection, const std::string& strSym);
bool SubCollectionExistsImport(const IndexMaps& maps, const std::string& strBasketNum);
bool LookupImport(const NoCaseMap<double>& cCollection, const std::string& strSym);

// Whether a keyed collection has an item under the key; false when looking it up fails at all.
template <class Map>
bool ExistsInCollection(const Map& collection, const std::string& key) {
    try {
        return collection.find(key) != collection.end();
    } catch (...) {
        return false;
    }
}

// g_cQuoteRows has a collection for the symbol; a collection (g_cBasketRows) has an object under the
// basket sequence number's text. Both belong to the windows that keep them; keys compare without case.
template <class QuoteRows>
bool SubCollectionExists(const QuoteRows& g_cQuoteRows, const std::string& strSymbol) {
    return ExistsInCollection(g_cQuoteRows, strSymbol);
}
template <class Collection>
bool Lookup(const Collection& cCollection, const std::string& strSeqNum) {
    return ExistsInCollection(cCollection, strSeqNum);
}

// Rebuilds g_cIndexShares from the stored baskets and their lines: shares rounded half-even, null 0,
// the first line of a symbol in a basket wins; a line of a basket that no longer exists is passed
// over. A database error stops it and is raised (AddonError); what was added stays.
void FillIndexSharesMap(IndexMaps& maps, const BasketDb& db);

} // namespace tvl::bundlex
