// Field tables of the routing request and reply; the request's Object defaults to its account and
// the reply reads an entry under any list marker.
#include "msg/routing/RoutingMsgs.h"

#include "msg/base/ListRules.h"

void CRoutingRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

const tvl::msg::FieldTable<CRoutingRqstMsg>& CRoutingRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CRoutingRqstMsg>;
    static const tvl::msg::FieldTable<CRoutingRqstMsg> table{{
        F::Text(MsgTags::Acct, &CRoutingRqstMsg::Acct),
    }};
    return table;
}

const tvl::msg::FieldTable<CRoutingRplyMsg>& CRoutingRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CRoutingRplyMsg>;
    static const tvl::msg::FieldTable<CRoutingRplyMsg> table{{
        F::Text(MsgTags::Acct, &CRoutingRplyMsg::Acct),
        F::List<&CRoutingRplyMsg::RoutingList>(ListTypes::RoutingItem),
    }};
    return table;
}
