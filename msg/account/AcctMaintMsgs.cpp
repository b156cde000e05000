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
    static const tvl::msg::FieldTable<CAcctMaintRqstMsg> table{
        {
            F::Char(MsgTags::Action, &C::Action),
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::OldAcct, &C::OldAcct),
            F::Text(MsgTags::Description, &C::Description),
            F::Text(MsgTags::GroupId, &C::GroupId),
            F::Text(MsgTags::ClearId, &C::ClearId),
            F::Text(MsgTags::ServerId, &C::ServerId),
            F::Text(MsgTags::BoAcct, &C::BoAcct),
            F::Char(MsgTags::AcctType, &C::AcctType),
            F::Char(MsgTags::AcctClass, &C::AcctClass),
            F::Char(MsgTags::Origin, &C::Origin),
            F::Char(MsgTags::OatsAcctType, &C::OatsAcctType),
            F::Int(MsgTags::ShortSaleEnforcement, &C::ShortSaleEnforcement, -1).NonNegative(),
            F::Int(MsgTags::LongSaleEnforcement, &C::LongSaleEnforcement, -1).NonNegative(),
            F::Text(MsgTags::CommName, &C::CommName),
            F::Double(MsgTags::Rate, &C::Rate),
            F::Char(MsgTags::Unit, &C::Unit),
            F::Double(MsgTags::Min, &C::Min),
            F::Double(MsgTags::Max, &C::Max),
            F::Double(MsgTags::Addition, &C::Addition),
            F::Flag(MsgTags::PassThru, &C::PassThru),
            F::Text(MsgTags::OptionsCommName, &C::OptionsCommName),
            F::Double(MsgTags::OptionsRate, &C::OptionsRate),
            F::Char(MsgTags::OptionsUnit, &C::OptionsUnit),
            F::Double(MsgTags::OptionsMin, &C::OptionsMin),
            F::Double(MsgTags::OptionsMax, &C::OptionsMax),
            F::Double(MsgTags::OptionsAddition, &C::OptionsAddition),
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
            F::Text(MsgTags::User1, &C::User1),
            F::Text(MsgTags::User2, &C::User2),
            F::Text(MsgTags::User3, &C::User3),
            F::Text(MsgTags::User4, &C::User4),
            F::Text(MsgTags::User5, &C::User5),
            F::Double(MsgTags::Equity, &C::Equity),
            F::Char(MsgTags::Instrument, &C::Instrument, 'E'),
            F::Text(MsgTags::UpdateTime, &C::UpdateTime),
            F::Flag(MsgTags::NoRisk, &C::NoRisk),
            F::Double(MsgTags::MaxLoss, &C::MaxLoss),
            F::Double(MsgTags::MaxLossLite, &C::MaxLossLite),
            F::Char(MsgTags::MaxLossAction, &C::MaxLossAction, 'N'),
            F::Double(MsgTags::MinBal, &C::MinBal),
            F::Char(MsgTags::MinBalAction, &C::MinBalAction, 'N'),
            F::Int(MsgTags::AcctStatus, &C::AcctStatus),
            F::Int(MsgTags::Flags2Mask, &C::Flags2Mask, kDefaultFlags2Mask).Always(),
            F::Int(MsgTags::Flags2, &C::Flags2),
            F::Text(MsgTags::Notes, &C::Notes),
            F::Int(MsgTags::GetBuyPower, &C::GetBuyPower),
            F::Double(MsgTags::DayMulti, &C::DayMulti),
            F::Double(MsgTags::NightMulti, &C::NightMulti),
            F::Double(MsgTags::DayBuyPower, &C::DayBuyPower),
            F::Double(MsgTags::DayBuyPowerLite, &C::DayBuyPowerLite),
            F::Double(MsgTags::NightBuyPower, &C::NightBuyPower),
            F::Double(MsgTags::NightBuyPowerLite, &C::NightBuyPowerLite),
            F::Int(MsgTags::MaxOptionsPos, &C::MaxOptionsPos),
            F::Double(MsgTags::ExchSurplus, &C::ExchSurplus),
            F::Int(MsgTags::Flags3Mask, &C::Flags3Mask, kDefaultFlags3Mask).Always(),
            F::Int(MsgTags::Flags3, &C::Flags3),
            F::Int(MsgTags::Flags4Mask, &C::Flags4Mask).Always(),
            F::Int(MsgTags::Flags4, &C::Flags4),
            F::Char(MsgTags::LmpAction, &C::LmpAction),
            F::Int(MsgTags::LmpThreshold, &C::LmpThreshold),
            F::Int(MsgTags::LmpPercent, &C::LmpPercent),
            F::Text(MsgTags::BaseCurrency, &C::BaseCurrency, "USD"),
            F::Double(MsgTags::MinSymPrice, &C::MinSymPrice),
            F::Double(MsgTags::MaxSymPrice, &C::MaxSymPrice),
            F::Int(MsgTags::MaxOpenOrders, &C::MaxOpenOrders),
            F::Int(MsgTags::MaxOpenOrdersLite, &C::MaxOpenOrdersLite),
            F::Int(MsgTags::MaxOpenQty, &C::MaxOpenQty),
            F::Double(MsgTags::DayFloatBp, &C::DayFloatBp),
            F::Double(MsgTags::NightFloatBp, &C::NightFloatBp),
            F::Double(MsgTags::MaxLossPct, &C::MaxLossPct),
            F::Double(MsgTags::MaxLossPctLite, &C::MaxLossPctLite),
            F::Int(MsgTags::MaxQty, &C::MaxQty),
            F::Int(MsgTags::MaxOptionsQty, &C::MaxOptionsQty),
            F::Double(MsgTags::MaxDollar, &C::MaxDollar),
            F::Double(MsgTags::MaxOptionsDollar, &C::MaxOptionsDollar),
            F::Double(MsgTags::AwayValue, &C::AwayValue),
            F::Double(MsgTags::OptionsAwayValue, &C::OptionsAwayValue),
            F::Int(MsgTags::AwayUnit, &C::AwayUnit),
            F::Int(MsgTags::OptionsAwayUnit, &C::OptionsAwayUnit),
            F::Char(MsgTags::LiteMode, &C::LiteMode),
            F::Int(MsgTags::MinAvgDailyVol, &C::MinAvgDailyVol),
            F::Text(MsgTags::Text, &C::Text),
            F::Double(MsgTags::SMA, &C::SMA).G12(),
            F::Double(MsgTags::CashAvailable, &C::CashAvailable).G12(),
            F::List<&C::RoutingList>(ListTypes::RoutingItem).MatchMarker(),
            F::List<&C::RiskList>(ListTypes::RiskItem).MatchMarker(),
            F::List<&C::MarginTierList>(ListTypes::MarginTierItem).MatchMarker(),
        },
        {.compress = true}};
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
