// Field tables of the commission messages: item PassThru read from "1" only, maintenance PassThru
// read from presence, always-written masks.
#include "msg/account/Comm.h"

#include "msg/base/ListRules.h"

const tvl::msg::FieldTable<CCommItem>& CCommItem::Fields() {
    using F = tvl::msg::FieldDef<CCommItem>;
    using C = CCommItem;
    static const tvl::msg::FieldTable<CCommItem> table{{
        F::Text(MsgTags::CommName, &C::CommName),
        F::Text(MsgTags::CommGroupId, &C::CommGroupId),
        F::Text(MsgTags::Description, &C::Description),
        F::Double(MsgTags::Rate, &C::Rate),
        F::Char(MsgTags::Unit, &C::Unit),
        F::Double(MsgTags::Min, &C::Min),
        F::Double(MsgTags::Max, &C::Max),
        F::Double(MsgTags::Addition, &C::Addition),
        F::Flag(MsgTags::PassThru, &C::PassThru).ReadValueOne(),
        F::Int(MsgTags::Flags, &C::Flags),
        tvl::msg::ReadPast<CCommItem>(MsgTags::EndListItem2),
    }};
    return table;
}

const tvl::msg::FieldTable<CCommListRplyMsg>& CCommListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CCommListRplyMsg>;
    static const tvl::msg::FieldTable<CCommListRplyMsg> table{
        {
            F::Text(MsgTags::Station, &CCommListRplyMsg::Station),
            F::List<&CCommListRplyMsg::CommList>(ListTypes::CommItem).Reserve(64),
        },
        {.compress = true}};
    return table;
}

void CCommMaintRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, "-ALLCOMMS-"); }

const tvl::msg::FieldTable<CCommMaintRqstMsg>& CCommMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CCommMaintRqstMsg>;
    using C = CCommMaintRqstMsg;
    static const tvl::msg::FieldTable<CCommMaintRqstMsg> table{
        {
            F::Char(MsgTags::Action, &C::Action),
            F::Text(MsgTags::CommName, &C::CommName),
            F::Text(MsgTags::CommGroupId, &C::CommGroupId),
            F::Text(MsgTags::Description, &C::Description),
            F::Double(MsgTags::Rate, &C::Rate),
            F::Char(MsgTags::Unit, &C::Unit),
            F::Double(MsgTags::Min, &C::Min),
            F::Double(MsgTags::Max, &C::Max),
            F::Double(MsgTags::Addition, &C::Addition),
            F::Flag(MsgTags::PassThru, &C::PassThru),
            F::Int(MsgTags::FieldMask, &C::FieldMask, 1).Always(),
            F::Int(MsgTags::FlagsMask, &C::FlagsMask, 3).Always(),
            F::Int(MsgTags::Flags, &C::Flags),
            F::Text(MsgTags::OriginPid, &C::OriginPid),
            F::Text(MsgTags::OriginHostName, &C::OriginHostName),
            F::Text(MsgTags::OriginIp, &C::OriginIp),
        },
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<CCommMaintRplyMsg>& CCommMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CCommMaintRplyMsg>;
    using C = CCommMaintRplyMsg;
    static const tvl::msg::FieldTable<CCommMaintRplyMsg> table{
        {
            F::Int(MsgTags::Result, &C::Result),
            F::Char(MsgTags::Action, &C::Action),
            F::Text(MsgTags::CommName, &C::CommName),
            F::Text(MsgTags::CommGroupId, &C::CommGroupId),
            F::Text(MsgTags::Description, &C::Description),
            F::Double(MsgTags::Rate, &C::Rate),
            F::Char(MsgTags::Unit, &C::Unit),
            F::Double(MsgTags::Min, &C::Min),
            F::Double(MsgTags::Max, &C::Max),
            F::Double(MsgTags::Addition, &C::Addition),
            F::Flag(MsgTags::PassThru, &C::PassThru),
            F::Int(MsgTags::Flags, &C::Flags),
            F::Text(MsgTags::Text, &C::Text),
        },
        {.compress = true}};
    return table;
}
