// Field table of the routing entry: 'E' is the instrument left out on the wire, and only
// EndListItem ends an entry (an EndListItem2 inside it is read past).
#include "msg/routing/RoutingItem.h"

#include "msg/base/ListRules.h"

const tvl::msg::FieldTable<CRoutingItem>& CRoutingItem::Fields() {
    using F = tvl::msg::FieldDef<CRoutingItem>;
    static const tvl::msg::FieldTable<CRoutingItem> table{{
        F::Text(MsgTags::Dest, &CRoutingItem::Dest),
        F::Text(MsgTags::Giveup, &CRoutingItem::Giveup),
        F::Char(MsgTags::Instrument, &CRoutingItem::Instrument, 'E'),
        tvl::msg::ReadPast<CRoutingItem>(MsgTags::EndListItem2),
    }};
    return table;
}
