// Field table of the account record, in wire order: enforcement levels default to -1 and travel
// from 0 up, money balances travel with twelve significant digits.
#include "msg/account/AcctItem.h"

const tvl::msg::FieldTable<CAcctItem>& CAcctItem::Fields() {
    using F = tvl::msg::FieldDef<CAcctItem>;
    using C = CAcctItem;
    static const tvl::msg::FieldTable<CAcctItem> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Text(MsgTags::Acct, &C::Acct),
                F::Text(MsgTags::Description, &C::Description),
                F::Text(MsgTags::GroupId, &C::GroupId),
            },
            tvl::msg::account::AcctServerFields<C>(),
            std::array{
                F::Flag(MsgTags::PassThru, &C::PassThru).ReadValueOne(),
            },
            tvl::msg::account::AcctOptionsCommFields<C>(),
            std::array{
                F::Flag(MsgTags::CarryOverPosition, &C::CarryOverPosition).ReadValueOne(),
                F::Double(MsgTags::ExposureLmt, &C::ExposureLmt),
                F::Text(MsgTags::ClearId, &C::ClearId),
                F::Flag(MsgTags::HardToBorrow, &C::HardToBorrow),
                F::Text(MsgTags::BoGroupId, &C::BoGroupId),
                F::Text(MsgTags::AggregateId, &C::AggregateId),
                F::Int(MsgTags::Flags, &C::Flags),
                F::Double(MsgTags::NetLiq, &C::NetLiq).G12(),
                F::Double(MsgTags::MaintExcess, &C::MaintExcess).G12(),
            },
            tvl::msg::account::AcctUserFields<C>(),
            std::array{
                F::Text(MsgTags::UpdatePid, &C::UpdatePid),
                F::Text(MsgTags::UpdateIp, &C::UpdateIp),
                F::Int(MsgTags::SeqNo, &C::SeqNo),
            },
            tvl::msg::account::AcctLossFields<C>(),
            tvl::msg::account::AcctBuyPowerFields<C>(),
            std::array{
                F::Int(MsgTags::Flags3, &C::Flags3),
            },
            tvl::msg::account::AcctLimitFields<C>(),
            std::array{
                F::Double(MsgTags::SMA, &C::SMA).G12(),
                F::Double(MsgTags::CashAvailable, &C::CashAvailable).G12(),
            }));
    return table;
}
