// Field table of the general message: read from the frame's first byte, with values of up to
// 131,072 characters.
#include "msg/control/GeneralMsg.h"

const tvl::msg::FieldTable<CGeneralMsg>& CGeneralMsg::Fields() {
    using F = tvl::msg::FieldDef<CGeneralMsg>;
    static const tvl::msg::FieldTable<CGeneralMsg> table{
        {
            F::Int(MsgTags::Action, &CGeneralMsg::Action),
            F::Text(MsgTags::Value, &CGeneralMsg::Value),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart, .maxValueLen = kMaxValueLen}};
    return table;
}
