// Field table of the key message: one text field, written when set, read as it
// stands.
#include "msg/control/CryptKeyMsg.h"

const tvl::msg::FieldTable<CCryptKeyMsg>& CCryptKeyMsg::Fields() {
    using F = tvl::msg::FieldDef<CCryptKeyMsg>;
    static const tvl::msg::FieldTable<CCryptKeyMsg> table{{
        F::Text(MsgTags::CryptKey, &CCryptKeyMsg::CryptKey),
    }};
    return table;
}
