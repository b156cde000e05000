// Field table of the book reply; the count field and the entry records are one hook.
#include "msg/marketdata/book/BookRplyMsg.h"

#include "msg/base/RecordList.h"

namespace {

using C = CBookRplyMsg;

bool EncodeItems(const C& m, tvl::msg::FieldWriter& w) {
    return tvl::msg::packed::EncodeRecordList(m.BookItemList, m.PriceDisplay, 50, w);
}

} // namespace

const tvl::msg::FieldTable<CBookRplyMsg>& CBookRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Int(MsgTags::QuoteEntitlement0, &C::QuoteEntitlement0, 127).Always(),
            F::Text(MsgTags::Origin, &C::Origin),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Int(MsgTags::DisplayType, &C::DisplayType),
            F::Int(MsgTags::PriceDisplay, &C::PriceDisplay, 14),
            F::Text(MsgTags::Underlying, &C::Underlying),
            // The count and the records; read back by DecodeOther.
            F::Hook(MsgTags::BeginListItem, EncodeItems, nullptr, [](C& m) { m.BookItemList.Clear(); }),
        },
        {.compress = true}};
    return table;
}

tvl::msg::HookResult CBookRplyMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    if (tag != static_cast<int>(MsgTags::BeginListItem))
        return tvl::msg::HookResult::NotMine;
    return tvl::msg::packed::DecodeRecordList(BookItemList, value, PriceDisplay, rd);
}
