// Factory row of the routing reply.
// Made and decoded only; it carries no symbol or time that the front end rewrites.
#include "FrontEnd/Zari/factory/MsgFactory.h"
#include "msg/routing/RoutingMsgs.h"

namespace tvl::zari {

void RegisterRoutingFamily(CMsgTypeTable& t) { t.In<CRoutingRplyMsg>(MsgTypes::RoutingRplyMsg); }

} // namespace tvl::zari
