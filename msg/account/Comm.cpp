// Field tables of the commission messages: item PassThru read from "1" only, maintenance PassThru
// read from presence, always-written masks.
#include "msg/account/Comm.h"

#include "msg/base/ListRules.h"

// Builds one field table per commission message, pairing each wire tag with the member that holds
// its value; the TvlEncode and TvlDecode calls in the classes work from these tables. Each table
// is a function-local static, built on the first call and then shared by reference, so it must
// stay constant. The eight schedule entries come from CommScheduleFields, so a change there
// reaches the item and both maintenance messages at once. The list reply nests the item's table
// through CommList.
const tvl::msg::FieldTable<CCommItem>& CCommItem::Fields() {
    using F = tvl::msg::FieldDef<CCommItem>;
    using C = CCommItem;
    // ReadValueOne makes the value count here: 170=0 leaves PassThru false, whereas the same field
    // in a maintenance message sets it.
    static const tvl::msg::FieldTable<CCommItem> table(
        tvl::msg::ConcatFields(
            tvl::msg::account::CommScheduleFields<C>(),
            std::array{
                F::Flag(MsgTags::PassThru, &C::PassThru).ReadValueOne(),
                F::Int(MsgTags::Flags, &C::Flags),
                tvl::msg::ReadPast<CCommItem>(MsgTags::EndListItem2),
            }));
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
    // Always sends both masks even at their defaults of 1 and 3. TvlDecode zeroes them before
    // reading, so a FieldMask of 1 left off the wire would arrive as 0.
    static const tvl::msg::FieldTable<CCommMaintRqstMsg> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Char(MsgTags::Action, &C::Action),
            },
            tvl::msg::account::CommScheduleFields<C>(),
            std::array{
                F::Flag(MsgTags::PassThru, &C::PassThru),
                F::Int(MsgTags::FieldMask, &C::FieldMask, 1).Always(),
                F::Int(MsgTags::FlagsMask, &C::FlagsMask, 3).Always(),
                F::Int(MsgTags::Flags, &C::Flags),
                F::Text(MsgTags::OriginPid, &C::OriginPid),
                F::Text(MsgTags::OriginHostName, &C::OriginHostName),
                F::Text(MsgTags::OriginIp, &C::OriginIp),
            }),
        {.compress = true});
    return table;
}

const tvl::msg::FieldTable<CCommMaintRplyMsg>& CCommMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CCommMaintRplyMsg>;
    using C = CCommMaintRplyMsg;
    // The compress option only allows compression: unlike CCommListRplyMsg, this class's
    // constructor does not set Compressed, so the sender has to.
    static const tvl::msg::FieldTable<CCommMaintRplyMsg> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Int(MsgTags::Result, &C::Result),
                F::Char(MsgTags::Action, &C::Action),
            },
            tvl::msg::account::CommScheduleFields<C>(),
            std::array{
                F::Flag(MsgTags::PassThru, &C::PassThru),
                F::Int(MsgTags::Flags, &C::Flags),
                F::Text(MsgTags::Text, &C::Text),
            }),
        {.compress = true});
    return table;
}
