// Field tables of the allocation messages: unbracketed lists keyed by Parent (list reply) or by
// Child (maintenance request, whose items do not repeat the request's Parent).
#include "msg/account/AcctAlloc.h"

#include "msg/base/ListRules.h"

namespace {

// Maps account allocations to tagged fields and back, with no count or frame around the items.
// Sending goes through the hook encoders in the tables; receiving goes through DecodeOther, which
// passes item tags to DecodeKeyedItem with the tag that starts a new item. That key is Parent in
// the list reply and Child in the maintenance request, so the order of fields within an item
// matters.
constexpr int kReservePerItem = 50;

bool EncodeAllocs(const CAcctAllocListRplyMsg& m, tvl::msg::FieldWriter& w) {
    return tvl::msg::EncodeUnframed(m.AcctAllocList, w, kReservePerItem);
}

bool EncodeChildren(const CAcctAllocMaintRqstMsg& m, tvl::msg::FieldWriter& w) {
    // Room is added to what the buffer already holds: three children reserve 150 bytes more. It is
    // only an estimate, and longer text still fits.
    w.out().reserve(w.out().size() + static_cast<std::size_t>(kReservePerItem) * m.AcctAllocList.GetCount());
    for (const auto& item : m.AcctAllocList) {
        if (!item->Child.empty())
            w.Text(static_cast<int>(MsgTags::Child), item->Child);
        // A zero rate is not sent; a newly made item on the receiving side already starts at 0.0.
        if (item->Rate != 0.0)
            w.Double(static_cast<int>(MsgTags::Rate), item->Rate);
    }
    return w.ok();
}

} // namespace

const tvl::msg::FieldTable<CAcctAllocItem>& CAcctAllocItem::Fields() {
    using F = tvl::msg::FieldDef<CAcctAllocItem>;
    static const tvl::msg::FieldTable<CAcctAllocItem> table{{
        F::Text(MsgTags::Parent, &CAcctAllocItem::Parent),
        F::Text(MsgTags::Child, &CAcctAllocItem::Child),
        F::Double(MsgTags::Rate, &CAcctAllocItem::Rate),
        tvl::msg::ReadPast<CAcctAllocItem>(MsgTags::EndListItem),
        tvl::msg::ReadPast<CAcctAllocItem>(MsgTags::EndListItem2),
    }};
    return table;
}

tvl::msg::HookResult CAcctAllocListRplyMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    // Tags other than the three item fields are refused here, so they cannot land in an item.
    if (tag != static_cast<int>(MsgTags::Parent) && tag != static_cast<int>(MsgTags::Child) &&
        tag != static_cast<int>(MsgTags::Rate))
        return tvl::msg::HookResult::NotMine;
    return tvl::msg::DecodeKeyedItem(AcctAllocList, static_cast<int>(MsgTags::Parent), tag, value, rd);
}

const tvl::msg::FieldTable<CAcctAllocListRplyMsg>& CAcctAllocListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctAllocListRplyMsg>;
    static const tvl::msg::FieldTable<CAcctAllocListRplyMsg> table{
        {F::Hook(MsgTags::Parent, EncodeAllocs, nullptr)}, {.compress = true}};
    return table;
}

void CAcctAllocMaintRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Parent); }

tvl::msg::HookResult CAcctAllocMaintRqstMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    // Parent is not claimed here, unlike in the list reply, because it is a field of the request
    // itself and has its own table entry.
    if (tag != static_cast<int>(MsgTags::Child) && tag != static_cast<int>(MsgTags::Rate))
        return tvl::msg::HookResult::NotMine;
    CAcctAllocItem* created = nullptr;
    auto r = tvl::msg::DecodeKeyedItem(AcctAllocList, static_cast<int>(MsgTags::Child), tag, value, rd, &created);
    // created is set only when this field began an item, so the copy is made once per child. A
    // Parent that arrives later does not reach children already read.
    if (created != nullptr)
        created->Parent = Parent;
    return r;
}

const tvl::msg::FieldTable<CAcctAllocMaintRqstMsg>& CAcctAllocMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctAllocMaintRqstMsg>;
    using C = CAcctAllocMaintRqstMsg;
    // Parent stands ahead of the children because each received child copies the Parent known at
    // that moment. The last function of the Child hook empties the list.
    static const tvl::msg::FieldTable<CAcctAllocMaintRqstMsg> table{
        {
            F::Char(MsgTags::Action, &C::Action),
            F::Text(MsgTags::Station, &C::Station),
            F::Text(MsgTags::Parent, &C::Parent),
            F::Hook(MsgTags::Child, EncodeChildren, nullptr, [](C& m) { m.AcctAllocList.Clear(); }),
        },
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<CAcctAllocMaintRplyMsg>& CAcctAllocMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctAllocMaintRplyMsg>;
    static const tvl::msg::FieldTable<CAcctAllocMaintRplyMsg> table{{
        F::Int(MsgTags::Result, &CAcctAllocMaintRplyMsg::Result),
        F::Text(MsgTags::Text, &CAcctAllocMaintRplyMsg::Text),
    }};
    return table;
}
