// Factory rows of the market alert and market-data-exchange list messages of every region, and the
// list requests that go out with their symbols in the server form.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterAlertFamily(CMsgTypeTable& t) {
    for (MsgTypes type : {MsgTypes::Alert2Msg, MsgTypes::NasdaqAlertMsg, MsgTypes::BovespaAlertMsg, MsgTypes::TmxAlertMsg,
                          MsgTypes::ArcaAlertMsg})
        t.In<CAlert2Msg>(type, [](CAlert2Msg& m, const Host& h) { Sym(m.Sym, h); });
    t.In<CMdxListRqst2Msg>(MsgTypes::MdxListRqst2Msg);
    for (MsgTypes type : {MsgTypes::MdxListRply2Msg, MsgTypes::NasdaqMdxListRplyMsg, MsgTypes::BovespaMdxListRplyMsg,
                          MsgTypes::TmxMdxListRplyMsg, MsgTypes::ArcaMdxListRplyMsg})
        t.In<CMdxListRply2Msg>(type, [](CMdxListRply2Msg& m, const Host& h) {
            EachItem(m.MdxItemList, [&](CMdx2Item& i) { Sym(i.Sym, h); });
        });

    for (MsgTypes type : {MsgTypes::MdxListRqst2Msg, MsgTypes::NasdaqMdxListRqstMsg, MsgTypes::BovespaMdxListRqstMsg,
                          MsgTypes::TmxMdxListRqstMsg, MsgTypes::ArcaMdxListRqstMsg})
        t.Out<CMdxListRqst2Msg>(type, [](CMdxListRqst2Msg& m, const Host& h) { EachSymOut(m.SymList, h); });
}

} // namespace tvl::zari
