// Orders, routing and destinations:
// their part of the round-trip registry, compiled apart so no compile holds every class at once.
#include "tests/msg/roundtrip/RoundTripRegistry.h"

#if TVL_RT_HAS_tvl_msg_orders
#include "msg/orders/AckMsg.h"
#include "msg/orders/CloseOrdersMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderLegItem.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
// Registers the order, routing and destination classes under three independent guards. The list
// may hold items as well as messages, but the golden and corpus tests treat them differently: a
// golden line naming an entry whose isMessage is false stops that test, while the corpus and
// candidate loops pass over such an entry. The property test makes no such distinction and runs
// both sorts. When candidates are classified, the first entry in registry order that reproduces
// the frame exactly gives its name, even if a later one would match too.
TVL_RT_CLASS(CAckMsg)
TVL_RT_CLASS(CCloseOrdersMsg)
TVL_RT_CLASS(CGeneralEventMsg)
TVL_RT_CLASS(COrderIdMsg)
TVL_RT_CLASS(COrderLegItem)
TVL_RT_CLASS(COrderListRplyMsg)
TVL_RT_CLASS(COrderListRqstMsg)
TVL_RT_CLASS(COrderMaintRplyMsg)
TVL_RT_CLASS(COrderMaintRqstMsg)
TVL_RT_CLASS(COrderMsg)
TVL_RT_CLASS(COrderQueryRplyMsg)
TVL_RT_CLASS(COrderQueryRqstMsg)
TVL_RT_CLASS(COrderRecordRplyMsg)
TVL_RT_CLASS(COrderRecordRqstMsg)
TVL_RT_CLASS(COrderUpdateItem)
TVL_RT_CLASS(COrderUpdateMsg)
#endif

#if TVL_RT_HAS_tvl_msg_routing
#include "msg/routing/RoutingItem.h"
#include "msg/routing/RoutingMsgs.h"
TVL_RT_CLASS(CRoutingItem)
TVL_RT_CLASS(CRoutingRplyMsg)
TVL_RT_CLASS(CRoutingRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_dest
#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
TVL_RT_CLASS(CDestListRplyMsg)
TVL_RT_CLASS(CDestListRqstMsg)
TVL_RT_CLASS(CPropDestItem)
TVL_RT_CLASS(CPropDestListMaintRqstMsg)
TVL_RT_CLASS(CPropDestListRplyMsg)
TVL_RT_CLASS(CPropDestListRqstMsg)
#endif
