// Factory rows of the proprietary destination messages: the list reply in, the list maintenance
// request out, each with the order times of its destinations.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/dest/PropDestMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterDestFamily(CMsgTypeTable& t) {
    t.In<CPropDestListRplyMsg>(MsgTypes::PropDestListRplyMsg, [](CPropDestListRplyMsg& m, const Host& h) {
        EachItem(m.PropDestList, [&](CPropDestItem& i) { Time(i.OrderTime, h); });
    });
    t.Out<CPropDestListMaintRqstMsg>(MsgTypes::PropDestListMaintRqstMsg, [](CPropDestListMaintRqstMsg& m, const Host& h) {
        EachItem(m.PropDestList, [&](CPropDestItem& i) { TimeOut(i.OrderTime, h); });
    });
}

} // namespace tvl::zari
