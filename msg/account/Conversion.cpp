// Field table of the conversion request, which converts a quantity of a position; its Object
// defaults to the account.
#include "msg/account/Conversion.h"

#include "msg/base/ListRules.h"

void CConversionMaintRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

const tvl::msg::FieldTable<CConversionMaintRqstMsg>& CConversionMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CConversionMaintRqstMsg>;
    using C = CConversionMaintRqstMsg;
    static const tvl::msg::FieldTable<CConversionMaintRqstMsg> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::Conversion, &C::Conversion),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
    }};
    return table;
}
