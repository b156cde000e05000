// Accounts in the cache: the paged account reply, risk limits, margin tiers, interest rates, the
// station configuration items, destinations and station accounts.
#include <set>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"

void CBaseCache::ClearAccounts() { m_mapAccounts.clear(); }

std::string CBaseCache::AddAccounts(const CAcctRplyMsg& reply) {
    std::string last;
    for (const auto& item : reply.AcctList) {
        m_mapAccounts.Set(item->Acct, std::make_unique<CAcctItem>(*item));
        last = item->Acct;
    }
    return last;
}

void CBaseCache::CreateAccountInfos(const CAcctRplyMsg& reply) {
    for (const auto& item : reply.AcctList) {
        auto info = std::make_unique<CItemInfo>(true);
        info->Acct = item->Acct;
        info->SeqNo = item->SeqNo;
        info->pAcct = IsKnownAccount(item->Acct);
        if (item->Flags3 & 0x8000)
            m_bPosRqstTypeB = true;
        // An account listed twice keeps its positions: only a new account gets a fresh record.
        if (auto* existing = m_mapItemInfo.Find(item->Acct)) {
            (*existing)->SeqNo = item->SeqNo;
            (*existing)->pAcct = info->pAcct;
        } else {
            m_mapItemInfo.Set(item->Acct, std::move(info));
        }
    }
}

void CBaseCache::FillAcctNames(const CAcctRplyMsg& reply) {
    for (const auto& item : reply.AcctGroupIdList)
        m_mapAcctNames.Set(item->Acct, item->BoGroupId);
}

bool CBaseCache::OnAccountReply(const CAcctRplyMsg& reply, std::string& lastAcct) {
    lastAcct.clear();
    if (reply.Flags & 0x2) {
        FillAcctNames(reply);
        m_bPosRequestOutstanding = false;
        m_bPositionsComplete = false;
        return false;
    }
    if (reply.LastAcct.empty()) {
        ClearGroupInfos();
        ClearSymbolInfos();
        ClearUnderlyingGroups();
        ClearPendingPositions();
        ClearAccountInfos();
        ClearAccounts();
        m_mapAcctNames.clear();
        m_bPosRqstTypeB = false;
    }
    lastAcct = AddAccounts(reply);
    CreateAccountInfos(reply);
    return reply.RecordCnt > 0 && reply.AcctList.GetCount() >= reply.RecordCnt;
}

void CBaseCache::UpdateRiskItems(const CAcctMaintRqstMsg& update) {
    if (update.Action == 'A' || update.Action == 'C') {
        auto& list = m_mapRiskItems[update.Acct];
        if (!update.RiskList.empty() || update.NoRisk) {
            list.clear();
            for (const auto& r : update.RiskList)
                list.push_back(std::make_unique<CRiskItem>(*r));
        }
    } else if (update.Action == 'D') {
        m_mapRiskItems.Remove(update.Acct);
    }
}

void CBaseCache::UpdateRiskItem(const CRiskItem* first) {
    if (first == nullptr)
        return;
    auto& list = m_mapRiskItems[first->Acct];
    for (auto& r : list)
        if (r->Product == first->Product) {
            *r = *first;
            return;
        }
    list.push_back(std::make_unique<CRiskItem>(*first));
}

void CBaseCache::UpdateMarginTiers(const CAcctMaintRqstMsg& update) {
    if (update.Action == 'A' || update.Action == 'C') {
        auto& buys = m_mapMarginTiers[update.Acct];
        auto& others = m_mapMarginTiers2[update.Acct];
        buys.clear();
        others.clear();
        for (const auto& t : update.MarginTierList)
            (t->Side == 'B' ? buys : others).push_back(std::make_unique<CMarginTierItem>(*t));
    } else if (update.Action == 'D') {
        m_mapMarginTiers.Remove(update.Acct);
        m_mapMarginTiers2.Remove(update.Acct);
    }
}

void CBaseCache::CopyInterestRates() {
    if (host_.ServerIntRates()) {
        m_mapIntRates.clear();
        for (const auto& [name, rate] : m_mapServerIntRates)
            m_mapIntRates.Set(name, rate);
    } else {
        for (const auto& [name, rate] : m_mapServerIntRates)
            if (!m_mapIntRates.Contains(name))
                m_mapIntRates.Set(name, rate);
    }
}

void CBaseCache::SetStationConfigItems(const CStationConfigMsg& msg) {
    m_pStationCfgItems = std::make_unique<std::vector<std::unique_ptr<CStationConfigItem>>>();
    for (const auto& item : msg.StationConfigList)
        m_pStationCfgItems->push_back(std::make_unique<CStationConfigItem>(*item));
}

void CBaseCache::FillStationConfigMsg(CStationConfigMsg& msg) const {
    msg.Station = host_.TraderId();
    std::uint32_t* features[8] = {&msg.Features,  &msg.Features2, &msg.Features3, &msg.Features4,
                                  &msg.Features5, &msg.Features6, &msg.Features7, &msg.Features8};
    for (int i = 0; i < 8; ++i)
        *features[i] = host_.FeatureWord(i);
    msg.RegionFlags = host_.RegionFlags();
    msg.QuoteEntitlement0 = host_.EntitlementWord(0);
    msg.QuoteEntitlement1 = host_.EntitlementWord(1);
    msg.QuoteEntitlement2 = host_.EntitlementWord(2);
    msg.QuoteEntitlement3 = host_.EntitlementWord(3);
    if (m_pStationCfgItems)
        for (const auto& item : *m_pStationCfgItems)
            msg.StationConfigList.Add(new CStationConfigItem(*item));
}

void CBaseCache::ClearStationCfgItems() { m_pStationCfgItems.reset(); }

void CBaseCache::ClearPropDestItems() { m_lstPropDests.clear(); }

int CBaseCache::CountDestinations() const {
    std::set<std::string> names;
    for (const auto& d : m_lstPropDests)
        if (d->Dest != "*")
            names.insert(d->Dest);
    return static_cast<int>(names.size());
}

