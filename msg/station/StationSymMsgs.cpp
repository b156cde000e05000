// Field tables of the station symbol list messages; the reply's items are keyed by Station.
#include "msg/station/StationSymMsgs.h"

#include "msg/base/ListRules.h"

const tvl::msg::FieldTable<CStationSymItem>& CStationSymItem::Fields() {
    using F = tvl::msg::FieldDef<CStationSymItem>;
    static const tvl::msg::FieldTable<CStationSymItem> table{{
        F::Text(MsgTags::Station, &CStationSymItem::Station),
        F::Text(MsgTags::Sym, &CStationSymItem::Sym),
        F::Text(MsgTags::PrimeBkr, &CStationSymItem::PrimeBkr),
        F::Int(MsgTags::Flags, &CStationSymItem::Flags),
    }};
    return table;
}

void CStationSymListRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, "-STATIONSYMLIST-"); }

const tvl::msg::FieldTable<CStationSymListRqstMsg>& CStationSymListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CStationSymListRqstMsg>;
    static const tvl::msg::FieldTable<CStationSymListRqstMsg> table{{
        F::Text(MsgTags::Station, &CStationSymListRqstMsg::Station),
    }};
    return table;
}

namespace {

constexpr int kReservePerItem = 25;

// An item without its station or symbol would put an empty value on the wire, which no reader
// accepts: such a reply is refused.
bool EncodeItems(const CStationSymListRplyMsg& m, tvl::msg::FieldWriter& w) {
    for (const auto& item : m.StationSymList) {
        if (item->Station.empty() || item->Sym.empty())
            return false;
    }
    return tvl::msg::EncodeUnframed(m.StationSymList, w, kReservePerItem);
}

} // namespace

tvl::msg::HookResult CStationSymListRplyMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    return tvl::msg::DecodeKeyedItem(StationSymList, static_cast<int>(MsgTags::Station), tag, value, rd);
}

const tvl::msg::FieldTable<CStationSymListRplyMsg>& CStationSymListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CStationSymListRplyMsg>;
    static const tvl::msg::FieldTable<CStationSymListRplyMsg> table{
        {
            // Encode only: received fields reach the items through DecodeOther.
            F::Hook(MsgTags::Station, EncodeItems, nullptr),
        },
        {.compress = true}};
    return table;
}
