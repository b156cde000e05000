// Field table of the book request.
#include "msg/marketdata/book/BookRqstMsg.h"

const tvl::msg::FieldTable<CBookRqstMsg>& CBookRqstMsg::Fields() {
    using C = CBookRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Origin, &C::Origin),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Flag(MsgTags::SnapQuote, &C::SnapQuote).ReadFirstCharOne(),
        F::Int(MsgTags::Registering, &C::Registering, 2),
        F::Int(MsgTags::DisplayType, &C::DisplayType),
    }};
    return table;
}
