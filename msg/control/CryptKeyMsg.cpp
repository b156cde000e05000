// Field table of the key message.
#include "msg/control/CryptKeyMsg.h"

const tvl::msg::FieldTable<CCryptKeyMsg>& CCryptKeyMsg::Fields() {
    using F = tvl::msg::FieldDef<CCryptKeyMsg>;
    static const tvl::msg::FieldTable<CCryptKeyMsg> table{{
        F::Text(MsgTags::CryptKey, &CCryptKeyMsg::CryptKey),
    }};
    return table;
}
