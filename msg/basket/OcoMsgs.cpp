// Field tables of the one-cancels-other item, request and reply.
#include "msg/basket/OcoMsgs.h"

const tvl::msg::FieldTable<COcoItem>& COcoItem::Fields() {
    using C = COcoItem;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Char(MsgTags::Instrument, &C::Instrument, 'E').Always(),
        F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
        F::Int(MsgTags::OcoId, &C::OcoId),
    }};
    return table;
}

const tvl::msg::FieldTable<COcoMaintRqstMsg>& COcoMaintRqstMsg::Fields() {
    using C = COcoMaintRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Char(MsgTags::Action, &C::Action),
            F::Int(MsgTags::Flags, &C::Flags),
            F::Text(MsgTags::OriginPid, &C::OriginPid),
            F::Text(MsgTags::OriginHostName, &C::OriginHostName),
            F::Text(MsgTags::OriginIp, &C::OriginIp),
            F::List<&C::OcoItemList>(ListTypes::OcoItem).Reserve(64),
        },
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<COcoMaintRplyMsg>& COcoMaintRplyMsg::Fields() {
    using C = COcoMaintRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Char(MsgTags::Action, &C::Action),
            F::Int(MsgTags::Result, &C::Result),
            F::Int(MsgTags::OcoId, &C::OcoId),
            F::Text(MsgTags::Text, &C::Text),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
