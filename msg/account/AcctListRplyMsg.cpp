// Field table of the short account list of a station: its items follow the station with no
// framing, each started by its account.
#include "msg/account/AcctListRplyMsg.h"

#include "msg/base/ListRules.h"

namespace {

bool EncodeAccts(const CAcctListRplyMsg& m, tvl::msg::FieldWriter& w) {
    return tvl::msg::EncodeUnframed(m.AcctList, w, 50);
}

} // namespace

bool CAcctListRplyMsg::AddAcct(const std::string& acct, const std::string& groupId) {
    auto* item = new CAcctGroupIdItem;
    item->Acct = acct;
    item->GroupId = groupId;
    return AddAcct(item);
}

void CAcctListRplyMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Station); }

tvl::msg::HookResult CAcctListRplyMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    return tvl::msg::DecodeKeyedItem(AcctList, static_cast<int>(MsgTags::Acct), tag, value, rd);
}

const tvl::msg::FieldTable<CAcctListRplyMsg>& CAcctListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctListRplyMsg>;
    static const tvl::msg::FieldTable<CAcctListRplyMsg> table{
        {
            F::Text(MsgTags::Station, &CAcctListRplyMsg::Station),
            F::Hook(MsgTags::Acct, EncodeAccts, nullptr),
        },
        {.compress = true}};
    return table;
}
