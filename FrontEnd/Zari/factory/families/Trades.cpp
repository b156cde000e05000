// Factory rows of the trade messages: trade updates of every market, trade lists, records,
// maintenance and query replies, and trade allocation requests.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::zari {

using namespace conv;

// Fills the message type table with the rows for trade traffic, in the same two directions as the
// order rows: converters on incoming messages make symbols and times local, those on outgoing
// messages put them in the server's form. Single updates, list replies and query replies all pass
// through TradeSet, one trade at a time, while record replies and requests name their fields one
// by one.
void RegisterTradesFamily(CMsgTypeTable& t) {
    // The four market types differ only in their number here; class and converter are the same.
    for (MsgTypes type : {MsgTypes::TradeUpdateMsg, MsgTypes::FuturesTradeUpdateMsg, MsgTypes::OptionsTradeUpdateMsg,
                          MsgTypes::ForexTradeUpdateMsg})
        t.In<CTradeUpdateMsg>(type, [](CTradeUpdateMsg& m, const Host& h) { TradeSet(m, h); });
    // The reply has a symbol of its own besides those in its items, so both have to be converted.
    t.In<CTradeListRplyMsg>(MsgTypes::TradeListRplyMsg, [](CTradeListRplyMsg& m, const Host& h) {
        Sym(m.Sym, h);
        EachItem(m.TradeUpdateItemList, [&](CTradeUpdateItem& i) { TradeSet(i, h); });
    });
    t.In<CTradeRecordRplyMsg>(MsgTypes::TradeRecordRplyMsg, [](CTradeRecordRplyMsg& m, const Host& h) {
        Sym(m.Sym, h);
        Sym(m.Underlying, h);
        Time(m.UpdateTime, h);
        Time(m.OrderTime, h);
        Time(m.TradeTime, h);
        Time(m.RecCreateTime, h);
    });
    t.In<CTradeMaintRplyMsg>(MsgTypes::TradeMaintRplyMsg);
    t.In<CTradeQueryRplyMsg>(MsgTypes::TradeQueryRplyMsg, [](CTradeQueryRplyMsg& m, const Host& h) {
        EachItem(m.TradeUpdateItemList, [&](CTradeUpdateItem& i) { TradeSet(i, h); });
    });
    t.In<CTradeAllocRqstMsg>(MsgTypes::TradeAllocRqstMsg);

    t.Out<CTradeListRqstMsg>(MsgTypes::TradeListRqstMsg, [](CTradeListRqstMsg& m, const Host& h) { SymOut(m.Sym, h); });
    // Each field is named by hand, so a symbol or time added to this request goes out in the local
    // form until it is listed here.
    t.Out<CTradeMaintRqstMsg>(MsgTypes::TradeMaintRqstMsg, [](CTradeMaintRqstMsg& m, const Host& h) {
        SymOut(m.Sym, h);
        SymOut(m.Underlying, h);
        TimeOut(m.OrderTime, h);
        TimeOut(m.TradeTime, h);
        TimeOut(m.RecCreateTime, h);
        TimeOut(m.UpdateTime, h);
        TimeOut(m.OrderRcvdTime, h);
    });
    t.Out<CTradeQueryRqstMsg>(MsgTypes::TradeQueryRqstMsg, [](CTradeQueryRqstMsg& m, const Host& h) {
        SymOut(m.Sym, h);
        TimeOut(m.Time, h);
    });
    // The symbols sit in the items, so the converter works through the list and touches nothing on
    // the message itself.
    t.Out<CTradeAllocRqstMsg>(MsgTypes::TradeAllocRqstMsg, [](CTradeAllocRqstMsg& m, const Host& h) {
        EachItem(m.TradeAllocItemList, [&](CTradeAllocItem& i) {
            SymOut(i.Sym, h);
            SymOut(i.Underlying, h);
        });
    });
}

} // namespace tvl::zari
