// Field tables of account maintenance, in wire order: the record's fields interleaved with the
// always-written masks, then the routing (23), risk (31) and margin-tier (38) lists.
#include "msg/account/AcctMaintMsgs.h"

#include "msg/base/ListRules.h"

void CAcctMaintRqstMsg::BeforeEncode() {
    tvl::msg::DefaultObject(Object, "-ALLACCTS-");
    if (ShortSaleEnforcement == 3)
        Flags |= 1;
}

const tvl::msg::FieldTable<CAcctMaintRqstMsg>& CAcctMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctMaintRqstMsg>;
    using C = CAcctMaintRqstMsg;
    static const tvl::msg::FieldTable<CAcctMaintRqstMsg> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Char(MsgTags::Action, &C::Action),
                F::Text(MsgTags::Acct, &C::Acct),
                F::Text(MsgTags::OldAcct, &C::OldAcct),
                F::Text(MsgTags::Description, &C::Description),
                F::Text(MsgTags::GroupId, &C::GroupId),
                F::Text(MsgTags::ClearId, &C::ClearId),
            },
            tvl::msg::account::AcctServerFields<C>(),
            std::array{
                F::Flag(MsgTags::PassThru, &C::PassThru),
            },
            tvl::msg::account::AcctOptionsCommFields<C>(),
            std::array{
                F::Flag(MsgTags::CarryOverPosition, &C::CarryOverPosition),
                F::Double(MsgTags::ExposureLmt, &C::ExposureLmt),
                F::Flag(MsgTags::HardToBorrow, &C::HardToBorrow),
                F::Text(MsgTags::BoGroupId, &C::BoGroupId),
                F::Text(MsgTags::AggregateId, &C::AggregateId),
                F::Int(MsgTags::FieldMask, &C::FieldMask, kDefaultFieldMask).Always(),
                F::Int(MsgTags::FlagsMask, &C::FlagsMask, kDefaultFlagsMask).Always(),
                F::Int(MsgTags::Flags, &C::Flags),
                F::Double(MsgTags::NetLiq, &C::NetLiq).G12(),
                F::Double(MsgTags::MaintExcess, &C::MaintExcess).G12(),
                F::Int(MsgTags::UpdateFields, &C::UpdateFields),
                F::Flag(MsgTags::NoRouting, &C::NoRouting),
                F::Text(MsgTags::OriginPid, &C::OriginPid),
                F::Text(MsgTags::OriginHostName, &C::OriginHostName),
                F::Text(MsgTags::OriginIp, &C::OriginIp),
            },
            tvl::msg::account::AcctUserFields<C>(),
            std::array{
                F::Flag(MsgTags::NoRisk, &C::NoRisk),
            },
            tvl::msg::account::AcctLossFields<C>(),
            std::array{
                F::Int(MsgTags::Flags2Mask, &C::Flags2Mask, kDefaultFlags2Mask).Always(),
            },
            tvl::msg::account::AcctBuyPowerFields<C>(),
            std::array{
                F::Int(MsgTags::Flags3Mask, &C::Flags3Mask, kDefaultFlags3Mask).Always(),
                F::Int(MsgTags::Flags3, &C::Flags3),
                F::Int(MsgTags::Flags4Mask, &C::Flags4Mask).Always(),
            },
            tvl::msg::account::AcctLimitFields<C>(),
            std::array{
                F::Text(MsgTags::Text, &C::Text),
                F::Double(MsgTags::SMA, &C::SMA).G12(),
                F::Double(MsgTags::CashAvailable, &C::CashAvailable).G12(),
                F::List<&C::RoutingList>(ListTypes::RoutingItem).MatchMarker(),
                F::List<&C::RiskList>(ListTypes::RiskItem).MatchMarker(),
                F::List<&C::MarginTierList>(ListTypes::MarginTierItem).MatchMarker(),
            }),
        {.compress = true});
    return table;
}

const tvl::msg::FieldTable<CAcctMaintRplyMsg>& CAcctMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctMaintRplyMsg>;
    static const tvl::msg::FieldTable<CAcctMaintRplyMsg> table{{
        F::Char(MsgTags::Action, &CAcctMaintRplyMsg::Action),
        F::Text(MsgTags::Acct, &CAcctMaintRplyMsg::Acct),
        F::Text(MsgTags::Text, &CAcctMaintRplyMsg::Text),
    }};
    return table;
}
