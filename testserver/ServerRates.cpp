// The margin tiers of the trader's accounts (172 -> 173) and the interest-rate table (148 -> 149):
// a buy-side and a sell-side tier per account, and three rates of the coming months.
#include "testserver/ServerImpl.h"

#include "msg/account/InterestRate.h"
#include "msg/account/MarginTier.h"
#include "msg/account/StationRqstMsg.h"

namespace tvl::testserver {

bool TestServer::Impl::OnMarginTiers(Conn& c, CBaseMsg& base) {
    CMarginTierRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CMarginTierRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Station = c.user;
    // Only the trader's own station has its accounts' tiers told.
    if (!rq.Station.empty() && Lower(rq.Station) != Lower(c.user)) {
        reply.AddRejectReason(MsgRejectReasons::AccessDenied);
        Send(c, reply);
        return true;
    }
    if (const UserProfile* p = users.Profile(c.user))
        for (const AccountProfile& a : p->Accounts)
            for (char side : {'B', 'S'}) {
                // Below 5.00 a share the whole price is held; above it a percentage.
                auto* item = new CMarginTierItem;
                item->Instrument = 'E';
                item->Acct = a.Name;
                item->Side = side;
                item->FloorPrice = 5.0;
                item->Type1 = 'P';
                item->Value1 = side == 'B' ? 25.0 : 30.0;
                reply.MarginTierList.Add(item);
            }
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnInterestRates(Conn& c, CBaseMsg& base) {
    CInterestRateRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CInterestRateRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    constexpr struct {
        int days;
        double rate;
    } kRates[] = {{30, 4.25}, {90, 4.30}, {180, 4.40}};
    for (const auto& r : kRates) {
        auto* item = new CInterestRateItem;
        item->Date = DayText(r.days);
        item->Rate = r.rate;
        reply.InterestRateList.Add(item);
    }
    Send(c, reply);
    return true;
}

}  // namespace tvl::testserver
