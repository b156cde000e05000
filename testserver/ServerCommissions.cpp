// The commission schedules of a station (132 -> 133): a per-share schedule for equities, a per-order
// one for futures and a notional one for forex, asked for by the workstation every five minutes.
#include "testserver/ServerImpl.h"

#include "msg/account/Comm.h"

namespace tvl::testserver {

namespace {

struct Schedule {
    const char* name;
    const char* description;
    double rate;
    char unit;  // 'C' a share, 'D' an order, 'N' per cent of the notional
    double min;
    double max;
};

constexpr Schedule kSchedules[] = {
    {"STD", "Equities per share", 0.005, 'C', 1.0, 0.0},
    {"FUT", "Futures per order", 2.5, 'D', 0.0, 0.0},
    {"FX", "Forex on the notional", 0.002, 'N', 2.0, 50.0},
};

}  // namespace

bool TestServer::Impl::OnCommList(Conn& c, CBaseMsg& base) {
    CCommListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CCommListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Station = rq.Station.empty() ? c.user : rq.Station;
    // Only the trader's own station has its schedules told.
    if (Lower(reply.Station) != Lower(c.user)) {
        reply.AddRejectReason(MsgRejectReasons::AccessDenied);
        Send(c, reply);
        return true;
    }
    for (const Schedule& s : kSchedules) {
        auto* item = new CCommItem;
        item->CommName = s.name;
        item->CommGroupId = "G1";
        item->Description = s.description;
        item->Rate = s.rate;
        item->Unit = s.unit;
        item->Min = s.min;
        item->Max = s.max;
        reply.CommList.Add(item);
    }
    Send(c, reply);
    return true;
}

}  // namespace tvl::testserver
