// Factory rows of the station messages: station lists, station maintenance and updates, and the
// station configuration.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationMaintMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterStationFamily(CMsgTypeTable& t) {
    t.In<CStationListRplyMsg>(MsgTypes::StationListRplyMsg, [](CStationListRplyMsg& m, const Host& h) {
        EachItem(m.StationList, [&](CStationItem& i) { Time(i.LoginTime, h); });
    });
    t.In<CStationMaintRqstMsg>(MsgTypes::StationMaintRqstMsg);
    t.In<CStationMaintRqstMsg>(MsgTypes::StationUpdateMsg);
    t.In<CStationMaintRplyMsg>(MsgTypes::StationMaintRplyMsg);
    t.In<CStationConfigMsg>(MsgTypes::StationConfigMsg);
}

} // namespace tvl::zari
