// Factory rows of the book messages: book updates and book replies and snapshots in, book and book
// snapshot requests out.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"

namespace tvl::zari {

using namespace conv;

void RegisterBookFamily(CMsgTypeTable& t) {
    t.In<CBookUpdateMsg>(MsgTypes::BookUpdateMsg, [](CBookUpdateMsg& m, const Host& h) {
        SplitObjectAndSymToLocal(m.Object, m.Sym, h);
    });
    auto reply = [](CBookRplyMsg& m, const Host& h) {
        Sym(m.Sym, h);
        Sym(m.Underlying, h);
    };
    t.In<CBookRplyMsg>(MsgTypes::BookRplyMsg, reply);
    t.In<CBookRplyMsg>(MsgTypes::BookSnapUpdateMsg, reply);

    auto request = [](CBookRqstMsg& m, const Host& h) { SymOut(m.Sym, h); };
    t.Out<CBookRqstMsg>(MsgTypes::BookRqstMsg, request);
    t.Out<CBookRqstMsg>(MsgTypes::BookSnapRqstMsg, request);
}

} // namespace tvl::zari
