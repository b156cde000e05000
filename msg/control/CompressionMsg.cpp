// Field table of the compression message: the switch always travels, as 1 or 0, and reads true
// when its first character is '1'.
#include "msg/control/CompressionMsg.h"

const tvl::msg::FieldTable<CCompressionMsg>& CCompressionMsg::Fields() {
    using F = tvl::msg::FieldDef<CCompressionMsg>;
    static const tvl::msg::FieldTable<CCompressionMsg> table{{
        F::Flag(MsgTags::CompressMsgs, &CCompressionMsg::CompressMsgs).Always().ReadFirstCharOne(),
    }};
    return table;
}
