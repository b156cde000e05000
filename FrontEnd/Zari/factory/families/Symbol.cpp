// Factory rows of the symbol messages: symbol lookups, futures symbol lists and symbol information
// (leveraged funds); a lookup by symbol goes out with its text in the server form.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/symbol/SymMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterSymbolFamily(CMsgTypeTable& t) {
    t.In<CSymLookupRplyMsg>(MsgTypes::SymLookupRplyMsg, [](CSymLookupRplyMsg& m, const Host& h) {
        EachItem(m.SymItemList, [&](CSymItem& i) { Sym(i.Sym, h); });
    });
    t.In<CFuturesSymListRqstMsg>(MsgTypes::FuturesSymListRqstMsg);
    t.In<CFuturesSymListRplyMsg>(MsgTypes::FuturesSymListRplyMsg, [](CFuturesSymListRplyMsg& m, const Host& h) {
        EachSym(m.SymList, h);
        EachItem(m.SymItemList, [&](CSymItem& i) { Sym(i.Sym, h); });
    });
    t.In<CSymInfoRplyMsg>(MsgTypes::LeveragedEtfMsg, [](CSymInfoRplyMsg& m, const Host& h) {
        EachItem(m.SymItemList, [&](CSymItem& i) { Sym(i.Sym, h); });
    });

    t.Out<CSymLookupRqstMsg>(MsgTypes::SymLookupRqstMsg, [](CSymLookupRqstMsg& m, const Host& h) {
        if (m.Type == 'S')
            SymOut(m.Text, h);
    });
}

} // namespace tvl::zari
