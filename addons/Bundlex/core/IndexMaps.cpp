// Lookups that never fail: a missing key gives its default; the index shares come from the
// database, skipping lines whose basket is gone.
#include "addons/Bundlex/core/IndexMaps.h"

#include "addons/shared/VbText.h"

#include <algorithm>
#include <cctype>

namespace tvl::bundlex {

// Two keys count as the same when neither sorts before the other, so "Tech" and "TECH" share one
// map entry. The cast to unsigned char matters because std::toupper is undefined for a negative
// char, which a byte of a non-ASCII name can be.
bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

double GetDivisor(const IndexMaps& maps, const std::string& name) {
    const auto it = maps.DivisorTable.find(name);
    if (it == maps.DivisorTable.end() || it->second == 0)
        return 1.0;
    return it->second;
}

bool LookupDivisor(const IndexMaps& maps, const std::string& key) { return ExistsInCollection(maps.DivisorTable, key); }

std::string GetIndexType(const IndexMaps& maps, const std::string& name) {
    const auto it = maps.IndexTypeTable.find(name);
    return it == maps.IndexTypeTable.end() ? kPriceWeighted : it->second;
}

bool LookupIndexType(const IndexMaps& maps, const std::string& key) {
    return ExistsInCollection(maps.IndexTypeTable, key);
}

std::int32_t GetIndexShares(const IndexMaps& maps, const std::string& name, const std::string& sym) {
    // Uses find at both levels, so asking for an unknown basket or symbol adds no empty entry that
    // LookupIndexSharesSub would then report as present.
    const auto b = maps.g_cIndexShares.find(name);
    if (b == maps.g_cIndexShares.end())
        return 0;
    const auto s = b->second.find(sym);
    return s == b->second.end() ? 0 : s->second;
}

bool LookupIndexSharesSub(const IndexMaps& maps, const std::string& name) {
    return ExistsInCollection(maps.g_cIndexShares, name);
}

bool LookupIndexSharesQty(const NoCaseMap<std::int32_t>& sub, const std::string& sym) {
    return ExistsInCollection(sub, sym);
}

bool SubCollectionExistsImport(const IndexMaps& maps, const std::string& num) {
    return ExistsInCollection(maps.g_cImportPrices, num);
}

bool LookupImport(const NoCaseMap<double>& prices, const std::string& sym) { return ExistsInCollection(prices, sym); }

void FillIndexSharesMap(IndexMaps& maps, const BasketDb& db) {
    // Cleared before the database is read, so if BasketNames fails the map stays empty rather than
    // keeping the old shares.
    maps.g_cIndexShares.clear();
    std::map<std::int32_t, std::string> names;
    for (const auto& [num, name] : db.BasketNames())
        names.emplace(num, name);
    for (const BasketDb::DetailShares& d : db.AllDetailShares()) {
        const auto name = names.find(d.basketNum);
        if (name == names.end())
            continue; // a line left behind by a deleted basket
        // The inner map is made at a basket's first line; a basket without lines gets none. Names
        // that differ only in case share one.
        NoCaseMap<std::int32_t>& sub = maps.g_cIndexShares[name->second];
        std::int32_t shares = 0;
        if (d.indexShares)
            shares = addons::ToLong(*d.indexShares).value_or(0);
        // emplace never replaces: lines "IBM" 100 then "ibm" 300 leave 100, and a null first line
        // keeps the symbol at 0.
        sub.emplace(d.sym, shares); // the first line of a symbol wins
    }
}

} // namespace tvl::bundlex
