// The automatic delta hedge of an underlying group, the greek exposure sums of the underlying
// groups and the account's locally kept peaks.
#include <cmath>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Numbers.h"

namespace {

// Turns a group's delta exposure into an equity order on the opposite side, marked with a flag bit
// by which a later call recognises it among the open orders and holds back a second one. The
// exposure sums scan the hedge groups anew on each call, and local account records are created on
// first use.
constexpr int kHedgeFlag = 1 << 27;

// The field is a pointer to member, so one loop serves every greek; an empty acct adds up the
// groups of all accounts.
template <class Field>
double SumGroups(const tvl::cache::OrderedMap<std::string, std::unique_ptr<CItemInfo>>& groups,
                 const std::string& underlying, const std::string& acct, Field field) {
    double sum = 0.0;
    for (const auto& [key, g] : groups)
        if (g->Underlying == underlying && (acct.empty() || g->Acct == acct))
            sum += (*g).*field;
    return sum;
}

} // namespace

int CBaseCache::RoundToLots(int qty) const {
    if (!SettingOn("OES-Misc", "AhRoundLots", true))
        return qty;
    // 250 becomes 200 and 99 becomes 0, for which SendHedgeOrder sends nothing.
    return qty < 100 ? 0 : qty - qty % 100;
}

// Side and quantity are not compared: any flagged open order on the same underlying and account
// counts.
bool CBaseCache::HasOpenHedgeOrder(const CItemInfo& group, const CQuoteInfo& quote) {
    for (auto& [key, o] : m_mapOpenOrdersE)
        if ((o->OrderFlags & kHedgeFlag) && o->Sym == quote.Underlying() && o->Acct == group.Acct)
            return true;
    return false;
}

void CBaseCache::SendHedgeOrder(const CItemInfo& group, const CQuoteInfo& quote) {
    const double tolerance = tvl::Atof(host_.GetGlobalSetting("OES-Misc", "PosDeltaTol", "100"));
    const double delta = group.DeltaExposure;
    // With the default tolerance an exposure of exactly 100 sends nothing; the 1e-10 absorbs
    // rounding noise in the sum.
    if (std::fabs(delta) - 1e-10 <= tolerance || HasOpenHedgeOrder(group, quote))
        return;
    // The exposure is a sum of products: keep its whole part inside the int range.
    const double whole = std::trunc(std::fabs(delta));
    const int qty = RoundToLots(whole >= 2147483647.0 ? 2147483647 : static_cast<int>(whole));
    if (qty <= 0)
        return;
    COrderMsg msg;
    msg.SetReason(MsgReasons::Create);
    msg.Instrument = 'E';
    // With lot rounding, an exposure of -250.7 buys 200 and +250.7 sells 200.
    msg.Side = delta < 0 ? 'B' : 'S';
    msg.Qty = qty;
    msg.Sym = quote.Underlying();
    msg.ListingExch = quote.Exch.empty() ? 0 : quote.Exch[0];
    msg.Dest = host_.GetDefaultDest('E');
    msg.Acct = group.Acct;
    msg.PriceType = 1;
    msg.Tif = 'D';
    msg.OrderFlags |= kHedgeFlag;
    host_.SubmitOrder(msg, &quote);
}

double CBaseCache::SumDeltaExposure(const std::string& underlying, const std::string& acct) const {
    return SumGroups(m_mapHedgeItemInfo, underlying, acct, &CItemInfo::DeltaExposure);
}

double CBaseCache::SumGammaExposure(const std::string& underlying, const std::string& acct) const {
    return SumGroups(m_mapHedgeItemInfo, underlying, acct, &CItemInfo::GammaExposure);
}

double CBaseCache::SumThirdGreekExposure(const std::string& underlying, const std::string& acct) const {
    return SumGroups(m_mapHedgeItemInfo, underlying, acct, &CItemInfo::ThetaExposure);
}

CLocalAcctInfo& CBaseCache::GetLocalAcctInfo(const std::string& acct) {
    auto& slot = m_mapLocalAccts[acct];
    if (!slot) {
        slot = std::make_unique<CLocalAcctInfo>();
        slot->Acct = acct;
    }
    return *slot;
}
