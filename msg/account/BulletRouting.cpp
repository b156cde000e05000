// Field tables of the bullet routing entry and the table messages, with the table's pair coder
// shared by the list reply and the maintenance request.
#include "msg/account/BulletRouting.h"

#include "msg/base/ListRules.h"
#include "platform/core/Numbers.h"

// A table entry whose give-up is empty travels as its Qty alone: "69=~" would be a field no reader
// accepts, while the Qty field on its own reads back as the same entry.

namespace {

constexpr int kReservePerItem = 32;

bool EncodeQtyAlone(const CBulletRoutingItem& item, tvl::msg::FieldWriter& w) {
    if (item.Qty > 0)
        w.Int(static_cast<int>(MsgTags::Qty), item.Qty);
    return true;
}
bool DecodeQty(CBulletRoutingItem& item, std::string_view v) {
    item.Qty = tvl::Atoi(v);
    return true;
}
void ResetQty(CBulletRoutingItem& item) { item.Qty = 0; }

} // namespace

const tvl::msg::FieldTable<CBulletRoutingItem>& CBulletRoutingItem::Fields() {
    using F = tvl::msg::FieldDef<CBulletRoutingItem>;
    static const tvl::msg::FieldTable<CBulletRoutingItem> table{{
        F::Hook(MsgTags::Qty, EncodeQtyAlone, DecodeQty, ResetQty),
        F::Text(MsgTags::Giveup, &CBulletRoutingItem::Giveup),
        tvl::msg::ReadPast<CBulletRoutingItem>(MsgTags::EndListItem),
        tvl::msg::ReadPast<CBulletRoutingItem>(MsgTags::EndListItem2),
    }};
    return table;
}

void CBulletRoutingListRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, "-BULLETDB-"); }

const tvl::msg::FieldTable<CBulletRoutingListRqstMsg>& CBulletRoutingListRqstMsg::Fields() {
    static const tvl::msg::FieldTable<CBulletRoutingListRqstMsg> table{{}};
    return table;
}

namespace tvl::msg::bullet {

bool EncodeTable(const ItemList<CBulletRoutingItem>& list, FieldWriter& w) {
    w.out().reserve(w.out().size() + static_cast<std::size_t>(kReservePerItem) * list.GetCount());
    for (const auto& item : list) {
        w.Int(static_cast<int>(MsgTags::Qty), item->Qty);
        if (!item->Giveup.empty())
            w.Text(static_cast<int>(MsgTags::Giveup), item->Giveup);
    }
    return w.ok();
}

HookResult DecodeTableField(ItemList<CBulletRoutingItem>& list, int tag, std::string_view value, FieldReader& rd) {
    if (tag != static_cast<int>(MsgTags::Qty) && tag != static_cast<int>(MsgTags::Giveup))
        return HookResult::NotMine;
    return DecodeKeyedItem(list, static_cast<int>(MsgTags::Qty), tag, value, rd);
}

} // namespace tvl::msg::bullet
