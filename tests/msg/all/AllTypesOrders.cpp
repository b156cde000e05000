// Orders, routing and destinations:
// their part of the every-type round trip, compiled apart so no compile holds every class at once.
#include "tests/msg/all/AllTypesRoundTrip.h"

#if defined(TVL_HAVE_TVL_MSG_ORDERS)
#include "msg/orders/AckMsg.h"
#include "msg/orders/CloseOrdersMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_ROUTING)
#include "msg/routing/RoutingMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_DEST)
#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
#endif

namespace alltypes {

void AddOrdersClasses(ClassMap& classes) {
#if defined(TVL_HAVE_TVL_MSG_ORDERS)
    TVL_CLASS(CAckMsg, AckMsg)
    TVL_CLASS(CCloseOrdersMsg, CloseOrdersMsg)
    TVL_CLASS(CGeneralEventMsg, GeneralEventMsg)
    TVL_CLASS(COrderIdMsg, OrderIdMsg)
    TVL_CLASS(COrderListRqstMsg, OrderListRqstMsg)
    TVL_CLASS(COrderListRplyMsg, OrderListRplyMsg)
    TVL_CLASS(COrderMaintRqstMsg, OrderMaintRqstMsg)
    TVL_CLASS(COrderMaintRplyMsg, OrderMaintRplyMsg)
    TVL_CLASS(COrderMsg, OrderMsg)
    TVL_CLASS(COrderQueryRqstMsg, OrderQueryRqstMsg)
    TVL_CLASS(COrderQueryRplyMsg, OrderQueryRplyMsg)
    TVL_CLASS(COrderRecordRqstMsg, OrderRecordRqstMsg)
    TVL_CLASS(COrderRecordRplyMsg, OrderRecordRplyMsg)
    TVL_CLASS(COrderUpdateMsg, OrderUpdateMsg)
    TVL_CLASS(COrderUpdateMsg, OptionsOrderUpdateMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_ROUTING)
    TVL_CLASS(CRoutingRqstMsg, RoutingRqstMsg)
    TVL_CLASS(CRoutingRplyMsg, RoutingRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_DEST)
    TVL_CLASS(CDestListRqstMsg, DestListRqstMsg)
    TVL_CLASS(CDestListRplyMsg, DestListRplyMsg)
    TVL_CLASS(CPropDestListRqstMsg, PropDestListRqstMsg)
    TVL_CLASS(CPropDestListRplyMsg, PropDestListRplyMsg)
    TVL_CLASS(CPropDestListMaintRqstMsg, PropDestListMaintRqstMsg)
#endif
    (void)classes;
}

} // namespace alltypes
