// Field table of the trade update message: the shared trade fields with the message's own action,
// log, database, type, origin and account user fields in between.
#include "msg/trades/TradeUpdateMsg.h"

CTradeUpdateMsg::CTradeUpdateMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }

const tvl::msg::FieldTable<CTradeUpdateMsg>& CTradeUpdateMsg::Fields() {
    using namespace tvl::msg::trades;
    using C = CTradeUpdateMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(tvl::msg::ConcatFields(
            std::array{F::Char(MsgTags::Action, &C::Action, 'C').Always()}, TradeTermsFields<C>(),
            std::array{F::Text(MsgTags::LogMsg, &C::LogMsg), F::Int(MsgTags::LogRecordId, &C::LogRecordId)},
            TradeRecordFields<C>(), std::array{F::Int(MsgTags::DbsNo, &C::DbsNo)}, TradeBillFields<C>(),
            std::array{F::Char(MsgTags::Type, &C::Type), F::Char(MsgTags::SubType, &C::SubType),
                       F::Int(MsgTags::Flags, &C::Flags)},
            TradeFlagFields<C>(),
            std::array{F::Text(MsgTags::OriginPid, &C::OriginPid), F::Text(MsgTags::OriginHostName, &C::OriginHostName),
                       F::Text(MsgTags::OriginIp, &C::OriginIp)},
            TradeCommFields<C>(),
            std::array{F::Text(MsgTags::AcctUser1, &C::AcctUser1), F::Text(MsgTags::AcctUser2, &C::AcctUser2),
                       F::Text(MsgTags::AcctUser3, &C::AcctUser3), F::Text(MsgTags::AcctUser4, &C::AcctUser4),
                       F::Text(MsgTags::AcctUser5, &C::AcctUser5)},
            TradeTailFields<C>()),
        {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}
