// Field table of the bullet request, which sets the located quantity of a position; its Object
// defaults to the account.
#include "msg/account/Bullet.h"

#include "msg/base/ListRules.h"

void CBulletMaintRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

const tvl::msg::FieldTable<CBulletMaintRqstMsg>& CBulletMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CBulletMaintRqstMsg>;
    using C = CBulletMaintRqstMsg;
    static const tvl::msg::FieldTable<CBulletMaintRqstMsg> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::Locate, &C::Locate),
        F::Text(MsgTags::LocateBroker, &C::LocateBroker),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
    }};
    return table;
}
