// Factory rows of the order messages: orders, order updates of every market, order lists, records,
// maintenance and query replies, acknowledgements, order ids and general events.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace tvl::zari {

using namespace conv;

// Fills the message type table with the rows for order traffic. A row for messages coming in ties
// a type to the class made for it and, where one is given, a converter that turns symbols and
// times into the local form; a row for messages going out turns them back into the server's form.
// Replies that hold lists run the same OrderSet over each item as a single update does, so an
// order looks alike whichever way it arrived.
void RegisterOrdersFamily(CMsgTypeTable& t) {
    t.In<COrderMsg>(MsgTypes::OrderMsg, [](COrderMsg& m, const Host& h) {
        Sym(m.Sym, h);
        Sym(m.Underlying, h);
        Time(m.OrderTime, h);
        Time(m.LocateTime, h);
        Time(m.OrderRcvdTime, h);
        Time(m.OrderSentTime, h);
        Time(m.StartTime, h);
        Time(m.EndTime, h);
    });
    // Five types share one class and one converter, so a field added to the update is converted
    // for every market by a change in OrderSet alone.
    for (MsgTypes type : {MsgTypes::OrderUpdateMsg, MsgTypes::BulletOrderUpdateMsg, MsgTypes::FuturesOrderUpdateMsg,
                          MsgTypes::OptionsOrderUpdateMsg, MsgTypes::ForexOrderUpdateMsg})
        t.In<COrderUpdateMsg>(type, [](COrderUpdateMsg& m, const Host& h) { OrderSet(m, h); });
    t.In<COrderListRplyMsg>(MsgTypes::OrderListRplyMsg, [](COrderListRplyMsg& m, const Host& h) {
        EachItem(m.OrderUpdateItemList, [&](COrderUpdateItem& i) { OrderSet(i, h); });
    });
    t.In<CAckMsg>(MsgTypes::AckMsg, [](CAckMsg& m, const Host& h) {
        Sym(m.Sym, h);
        Time(m.Time, h);
    });
    t.In<COrderRecordRplyMsg>(MsgTypes::OrderRecordRplyMsg, [](COrderRecordRplyMsg& m, const Host& h) {
        Sym(m.Sym, h);
        Sym(m.Underlying, h);
        Time(m.UpdateTime, h);
        Time(m.OrderTime, h);
        Time(m.RecCreateTime, h);
        Time(m.ReplaceTime, h);
        Time(m.OrderRcvdTime, h);
        Time(m.StartTime, h);
        Time(m.EndTime, h);
    });
    // No converter is given, so this row leaves the fields as decoded.
    t.In<COrderMaintRplyMsg>(MsgTypes::OrderMaintRplyMsg);
    t.In<COrderIdMsg>(MsgTypes::OrderIdMsg);
    t.In<COrderQueryRplyMsg>(MsgTypes::OrderQueryRplyMsg, [](COrderQueryRplyMsg& m, const Host& h) {
        EachItem(m.OrderUpdateItemList, [&](COrderUpdateItem& i) { OrderSet(i, h); });
    });
    t.In<CGeneralEventMsg>(MsgTypes::GeneralEventMsg);

    // The same two symbols and six times as in the row for incoming orders, turned the other way.
    // A field added to one list needs its pair in the other, or it would go out in the local form.
    t.Out<COrderMsg>(MsgTypes::OrderMsg, [](COrderMsg& m, const Host& h) {
        SymOut(m.Sym, h);
        SymOut(m.Underlying, h);
        TimeOut(m.OrderTime, h);
        TimeOut(m.LocateTime, h);
        TimeOut(m.OrderRcvdTime, h);
        TimeOut(m.OrderSentTime, h);
        TimeOut(m.StartTime, h);
        TimeOut(m.EndTime, h);
    });
    t.Out<COrderMaintRqstMsg>(MsgTypes::OrderMaintRqstMsg, [](COrderMaintRqstMsg& m, const Host& h) {
        SymOut(m.Sym, h);
        TimeOut(m.OrderTime, h);
        TimeOut(m.ReplaceTime, h);
        TimeOut(m.UpdateTime, h);
        TimeOut(m.RecCreateTime, h);
        TimeOut(m.OrderRcvdTime, h);
    });
    t.Out<COrderQueryRqstMsg>(MsgTypes::OrderQueryRqstMsg, [](COrderQueryRqstMsg& m, const Host& h) {
        SymOut(m.Sym, h);
        TimeOut(m.Time, h);
    });
}

} // namespace tvl::zari
