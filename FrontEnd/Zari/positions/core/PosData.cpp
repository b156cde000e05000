// The position window's reading of the client cache.
#include "FrontEnd/Zari/positions/core/PosData.h"

#include "FrontEnd/Zari/cache/BaseCache.h"

namespace tvl::positions {

// The pointers are borrowed from the cache's own row holders, so a caller must not delete them or
// keep them after the cache drops the rows. An unknown key gives an empty vector, the same result
// as a spread whose leg map is empty; HasSpread tells the two apart.
std::vector<CPosRow*> CCachePositionData::SpreadLegs(const std::string& spreadKey) {
    std::vector<CPosRow*> out;
    if (auto* legs = cache_.m_mapSpreadRows.Find(spreadKey))
        for (auto& [key, row] : *legs)
            out.push_back(row.get());
    return out;
}

bool CCachePositionData::HasSpread(const std::string& spreadKey) { return cache_.m_mapSpreadRows.Contains(spreadKey); }

const COrderUpdateItem* CCachePositionData::FindOrderByRecordId(int recordId) {
    return cache_.FindOrderByRecordId(recordId);
}

const CPositionItemEx* CCachePositionData::FindPosition(const std::string& sym, const std::string& acct, char instrument) {
    return cache_.FindPosition(sym, acct, instrument);
}

double CCachePositionData::ConversionRate(const std::string& sym, char instrument, const std::string& acct,
                                          const CQuoteInfo* quote) {
    const auto* slot = cache_.m_mapAccounts.Find(acct);
    // An unknown account converts at 1.0, which leaves amounts unchanged instead of zeroing them.
    if (slot == nullptr)
        return 1.0;
    return cache_.ConversionRate(sym, instrument, slot->get(), quote, nullptr);
}

const CAcctItem* CCachePositionData::FindAccount(const std::string& acct) {
    const auto* slot = cache_.m_mapAccounts.Find(acct);
    // Find gives the map's slot, not the record, so the slot is tested before its pointer is
    // taken.
    return slot == nullptr ? nullptr : slot->get();
}

std::vector<std::string> CCachePositionData::AccountNames() {
    std::vector<std::string> out;
    for (auto& [name, acct] : cache_.m_mapAccounts)
        if (!name.empty())
            out.push_back(name);
    return out;
}

// The callback gets the live records and may change them, but it must not add or remove accounts
// or positions, because both loops are still walking those containers.
void CCachePositionData::ForEachPosition(const std::function<void(CPositionItemEx&)>& fn) {
    for (auto& [acct, info] : cache_.m_mapItemInfo)
        for (CPositionItemEx* p : info->Positions)
            if (p != nullptr)
                fn(*p);
}

std::string CCachePositionData::TradeNote(const std::string& sym) {
    const auto* note = cache_.m_mapSymNotes.Find(sym);
    // A missing note and an empty one look the same to the caller.
    return note == nullptr ? std::string() : *note;
}

std::string CCachePositionData::CacheSymbol(const std::string& sym, char instrument) {
    return cache_.GetCacheSymbol(sym, instrument);
}

CQuoteInfo* CCachePositionData::FindQuote(const std::string& cacheKey) {
    auto* slot = cache_.m_mapQuotes.Find(cacheKey);
    return slot == nullptr ? nullptr : slot->get();
}

std::vector<std::string> CCachePositionData::SpreadKeys() {
    std::vector<std::string> out;
    for (auto& [key, legs] : cache_.m_mapSpreadRows)
        out.push_back(key);
    return out;
}

// Symbols live in a separate map from the legs, so a key listed by SpreadKeys can still give an
// empty string here.
std::string CCachePositionData::SpreadSymbol(const std::string& spreadKey) {
    const auto* sym = cache_.m_mapSpreadSymbols.Find(spreadKey);
    return sym == nullptr ? std::string() : *sym;
}

} // namespace tvl::positions
