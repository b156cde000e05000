// The leveraged funds the order server lists after the login: their margin percents and
// multipliers by symbol, replaced whole by every new list, for the gross-exposure margins.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/symbol/SymMsgs.h"

void CBaseCache::StoreLeveragedEtfs(const CSymInfoRplyMsg& list) {
    ClearLevEtfItems();
    // A later item of the same symbol wins.
    for (const auto& item : list.SymItemList)
        if (item && !item->Sym.empty())
            m_mapLevEtfItems.Set(item->Sym, std::make_unique<CSymItem>(*item));
}

const CSymItem* CBaseCache::FindLevEtf(const std::string& sym) const {
    const auto* slot = m_mapLevEtfItems.Find(sym);
    return slot != nullptr ? slot->get() : nullptr;
}
