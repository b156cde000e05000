// Field table of the general event message: the record id and trigger price go out only when
// ValidFields says so.
#include "msg/orders/GeneralEventMsg.h"

#include "platform/core/Numbers.h"

namespace {

using C = CGeneralEventMsg;

bool EncodeOrderRecordId(const C& m, tvl::msg::FieldWriter& w) {
    // The flag alone decides, so a record id of 0 still goes out when its bit is set.
    if ((m.ValidFields & C::kValidOrderRecordId) != 0)
        w.Int(static_cast<int>(MsgTags::OrderRecordId), m.OrderRecordId);
    return true;
}
bool DecodeOrderRecordId(C& m, std::string_view v) {
    // Decoding stores the value without touching ValidFields, which has a field of its own.
    m.OrderRecordId = tvl::Atoi(v);
    return true;
}
void ResetOrderRecordId(C& m) { m.OrderRecordId = 0; }

bool EncodeTriggerPrice(const C& m, tvl::msg::FieldWriter& w) {
    // The price needs its bit and a value other than zero. With ValidFields 3, record id 0 and
    // price 0.0, the id is written and the price is not.
    if ((m.ValidFields & C::kValidTriggerPrice) != 0 && m.TriggerPrice != 0.0)
        w.Double(static_cast<int>(MsgTags::TriggerPrice), m.TriggerPrice, {.offset = false});
    return true;
}
bool DecodeTriggerPrice(C& m, std::string_view v) {
    m.TriggerPrice = tvl::Atof(v);
    return true;
}
void ResetTriggerPrice(C& m) { m.TriggerPrice = 0.0; }

} // namespace

const tvl::msg::FieldTable<CGeneralEventMsg>& CGeneralEventMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    // Event and ValidFields are marked Always, so they are sent even when 0 and the receiver sees
    // which optional values were declared.
    static const tvl::msg::FieldTable<C> table{{
        F::Int(MsgTags::Event, &C::Event).Always(),
        F::Int(MsgTags::ValidFields, &C::ValidFields).Always(),
        F::Hook(MsgTags::OrderRecordId, EncodeOrderRecordId, DecodeOrderRecordId, ResetOrderRecordId),
        F::Hook(MsgTags::TriggerPrice, EncodeTriggerPrice, DecodeTriggerPrice, ResetTriggerPrice),
    }};
    return table;
}
