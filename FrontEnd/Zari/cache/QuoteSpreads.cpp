// A quote record's spreads follow it: each spread that uses the record as a leg recomputes, and
// the windows showing the spread hear of it.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"

void CQuoteInfo::RecalcSpreads(bool recalcBidAsk, tvl::cache::ICacheHost& host) {
    for (CSpreadInfo* spread : Spreads) {
        if (spread == nullptr)
            continue;
        if (recalcBidAsk)
            spread->CalcReference();
        spread->CalcLast();
        host.NotifySpreadChanged(*spread);
    }
}

void CBaseCache::AttachSpreadLegs(CSpreadInfo& spread) {
    auto leg = [&](CQuoteInfo*& slot, const std::string& sym) {
        if (slot != nullptr)
            std::erase(slot->Spreads, &spread);
        slot = nullptr;
        if (sym.empty())
            return;
        auto* found = m_mapQuotes.Find(sym);
        if (found == nullptr)
            found = &m_mapQuotes.Set(sym, std::make_unique<CQuoteInfo>());  // an empty record for the leg
        slot = found->get();
        if (std::find(slot->Spreads.begin(), slot->Spreads.end(), &spread) == slot->Spreads.end())
            slot->Spreads.push_back(&spread);
    };
    leg(spread.m_pLeg1, spread.m_strLeg1);
    leg(spread.m_pLeg2, spread.m_strLeg2);
    spread.m_pStationCfg = host_.StationConfig();
}

void CBaseCache::DetachSpreadLegs(CSpreadInfo& spread) {
    for (CQuoteInfo* leg : {spread.m_pLeg1, spread.m_pLeg2})
        if (leg != nullptr)
            std::erase(leg->Spreads, &spread);
    spread.m_pLeg1 = spread.m_pLeg2 = nullptr;
}
