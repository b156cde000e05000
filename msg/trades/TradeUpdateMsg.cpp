// Field table of the trade update message: the shared trade fields with the message's own action,
// log, database, type, origin and account user fields in between.
#include "msg/trades/TradeUpdateMsg.h"

#include "msg/base/CompiledFields.h"

CTradeUpdateMsg::CTradeUpdateMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }

namespace {

// The trade update's fields in write order, once: its FieldTable (and so its decoder) is made from
// them, and its encoder walks them as compiled code.
constexpr auto kTradeUpdateFields = [] {
    using namespace tvl::msg::trades;
    using C = CTradeUpdateMsg;
    using F = tvl::msg::FieldDef<C>;
    return tvl::msg::ConcatFields(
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
            TradeTailFields<C>());
}();

} // namespace

const tvl::msg::FieldTable<CTradeUpdateMsg>& CTradeUpdateMsg::Fields() {
    static const tvl::msg::FieldTable<CTradeUpdateMsg> table(kTradeUpdateFields,
                                                             {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}

bool CTradeUpdateMsg::TvlEncode(std::string& out) {
    return tvl::msg::EncodeMessageCompiled<kTradeUpdateFields>(*this, out);
}
