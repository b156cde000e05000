// Factory rows of the top-ten messages: the reply and the pushed list, whose entries are symbols.
// Both arrive in the server form.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/topten/TopTenMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterTopTenFamily(CMsgTypeTable& t) {
    t.In<CTopTenRplyMsg>(MsgTypes::TopTenRplyMsg, [](CTopTenRplyMsg& m, const Host& h) { EachSym(m.SymList, h); });
    t.In<CTopTenMsg>(MsgTypes::TopTenMsg, [](CTopTenMsg& m, const Host& h) { EachSym(m.SymList, h); });
}

} // namespace tvl::zari
