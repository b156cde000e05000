// The ping's field table: it has no fields of its own, so the encoder writes the bare
// header.
#include "msg/control/PingMsg.h"

const tvl::msg::FieldTable<CPingMsg>& CPingMsg::Fields() {
    static const tvl::msg::FieldTable<CPingMsg> table{std::initializer_list<tvl::msg::FieldDef<CPingMsg>>{}};
    return table;
}
