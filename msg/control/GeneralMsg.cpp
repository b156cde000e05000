// Field table of the general message: read from the frame's first byte, with long values.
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
