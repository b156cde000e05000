// Factory rows of the EP messages: the list reply, one update and the maintenance reply.
// The records' symbols come in the server form.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/ep/EpMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterEpFamily(CMsgTypeTable& t) {
    t.In<CEpListRplyMsg>(MsgTypes::EpListRplyMsg, [](CEpListRplyMsg& m, const Host& h) {
        EachItem(m.EpList, [&](CEpItem& i) { Sym(i.EpSym, h); });
    });
    t.In<CEpUpdateMsg>(MsgTypes::EpUpdateMsg, [](CEpUpdateMsg& m, const Host& h) { Sym(m.EpSym, h); });
    t.In<CEpMaintRplyMsg>(MsgTypes::EpMaintRplyMsg);
}

} // namespace tvl::zari
