// Field table of the order update message: the shared order fields with the message's own action,
// log, routing-copy and origin fields between them.
#include "msg/orders/OrderUpdateMsg.h"

#include "msg/base/CompiledFields.h"

COrderUpdateMsg::COrderUpdateMsg(CBaseMsg* received) : CBaseMsg(received, MsgTypes::Unknown) {}

namespace {

// The update's fields in write order, once: its FieldTable (and so its decoder) is made from them,
// and its encoder walks them as compiled code.
constexpr auto kUpdateFields = [] {
    using namespace tvl::msg::orders;
    using C = COrderUpdateMsg;
    using F = tvl::msg::FieldDef<C>;
    return tvl::msg::ConcatFields(
            // Written whenever it is not 0, so a new update carries "146=C~".
            std::array{F::Char(MsgTags::Action, &C::Action, 'C').Always()}, UpdateIdFields<C>(),
            std::array{F::Text(MsgTags::Sym, &C::Sym), F::Char(MsgTags::ListingExch, &C::ListingExch)},
            UpdateTermsFields<C>(),
            std::array{F::Text(MsgTags::LogMsg, &C::LogMsg), F::Int(MsgTags::LogRecordId, &C::LogRecordId)},
            UpdateRecordFields<C>(),
            std::array{
                F::Int(MsgTags::DbsNo, &C::DbsNo),
                F::Char(MsgTags::Type, &C::Type),
                F::Char(MsgTags::SubType, &C::SubType),
                F::Int(MsgTags::Flags, &C::Flags),
            },
            UpdateFlagFields<C>(),
            std::array{
                F::Text(MsgTags::OriginPid, &C::OriginPid),
                F::Text(MsgTags::OriginHostName, &C::OriginHostName),
                F::Text(MsgTags::OriginIp, &C::OriginIp),
            },
            UpdateCreatorFields<C>(), UpdateTailFields<C>());
}();

} // namespace

const tvl::msg::FieldTable<COrderUpdateMsg>& COrderUpdateMsg::Fields() {
    static const tvl::msg::FieldTable<COrderUpdateMsg> table(kUpdateFields, {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}

bool COrderUpdateMsg::TvlEncode(std::string& out) {
    return tvl::msg::EncodeMessageCompiled<kUpdateFields>(*this, out);
}
