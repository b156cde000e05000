// Field table of the close-orders message, with its repeated giveup field, and the giveup cursor.
#include "msg/orders/CloseOrdersMsg.h"

#include "msg/base/TextListField.h"

// Maps the close request to its tags and walks its giveups with a position kept in the message.
// GetFirstGiveup starts the walk.
const tvl::msg::FieldTable<CCloseOrdersMsg>& CCloseOrdersMsg::Fields() {
    using F = tvl::msg::FieldDef<CCloseOrdersMsg>;
    using C = CCloseOrdersMsg;
    static const tvl::msg::FieldTable<CCloseOrdersMsg> table{{
        F::Text(MsgTags::Dest, &C::Dest),
        tvl::msg::TextListField<C, MsgTags::Giveup, &C::GiveupList>(),
        F::Flag(MsgTags::Gtc, &C::Gtc),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
    }};
    return table;
}

std::string CCloseOrdersMsg::GetFirstGiveup() {
    if (GiveupList.empty()) {
        giveupPos_ = kNoPos;
        return {};
    }
    giveupPos_ = 1;
    return GiveupList.front();
}

std::string CCloseOrdersMsg::GetNextGiveup() {
    // With giveups A and B, the first call returns A and sets the position to 1, this one returns
    // B, and then empty strings follow. Use GetGiveupCount if an entry may itself be empty.
    if (giveupPos_ == kNoPos || giveupPos_ >= GiveupList.size())
        return {};
    return GiveupList[giveupPos_++];
}
