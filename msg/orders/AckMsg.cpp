// Field table of the acknowledgement message.
#include "msg/orders/AckMsg.h"

// Ties the members of an acknowledgement to their tags in one table, which encoding, decoding and
// Clear share. A member without an entry here would be neither sent nor received.
const tvl::msg::FieldTable<CAckMsg>& CAckMsg::Fields() {
    using F = tvl::msg::FieldDef<CAckMsg>;
    using C = CAckMsg;
    // Built on the first call and then shared by all acknowledgements, so it must not depend on
    // one message's values.
    static const tvl::msg::FieldTable<CAckMsg> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::ClOrdId, &C::ClOrdId),
        F::Text(MsgTags::ParentClOrdId, &C::ParentClOrdId),
        F::Text(MsgTags::OldParentClOrdId, &C::OldParentClOrdId),
        F::Text(MsgTags::OrderId, &C::OrderId),
        F::Text(MsgTags::OrderId2, &C::OrderId2),
        F::Int(MsgTags::TankIndexRecNo, &C::TankIndexRecNo),
        F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
        F::Char(MsgTags::MsgConfirm, &C::MsgConfirm),
        F::Int(MsgTags::DbsNo, &C::DbsNo),
        F::Text(MsgTags::Giveup, &C::Giveup),
        F::Text(MsgTags::Time, &C::Time),
        F::Text(MsgTags::Text, &C::Text),
        F::Double(MsgTags::LmtPrice, &C::LmtPrice),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
    }};
    return table;
}
