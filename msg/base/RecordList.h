// The count field "25=n~" followed by n packed records back to back, as the book, chart and scanner
// replies carry their entries; the records end the body.
#pragma once
#include <memory>
#include <string_view>

#include "msg/base/MessageCodec.h"
#include "platform/core/Numbers.h"

namespace tvl::msg::packed {

// The same with the item's own record coder: encode(item, out) -> length, -1 on failure.
template <class Item, class Encode>
bool EncodeRecordListWith(const ItemList<Item>& list, int reservePerItem, FieldWriter& w, Encode encode) {
    w.Int(static_cast<int>(MsgTags::BeginListItem), list.GetCount());
    std::string& out = w.out();
    out.reserve(out.size() + static_cast<std::size_t>(reservePerItem) * static_cast<std::size_t>(list.GetCount()));
    for (const auto& item : list)
        if (encode(*item, out) < 0)
            return false;
    return true;
}

// Writes the count and each item's record (item.TvlEncode(out, priceCode)); false when one fails.
template <class Item>
bool EncodeRecordList(const ItemList<Item>& list, int priceCode, int reservePerItem, FieldWriter& w) {
    return EncodeRecordListWith(list, reservePerItem, w,
                                [priceCode](const Item& i, std::string& out) { return i.TvlEncode(out, priceCode); });
}

// The same with the item's own record reader: decode(item, bytes) -> length, -1 when broken.
template <class Item, class Decode>
HookResult DecodeRecordListWith(ItemList<Item>& list, std::string_view count, FieldReader& rd, Decode decode) {
    int n = tvl::Atoi(count);
    if (n < 0)
        return HookResult::Fail;
    std::string_view rest = rd.Rest();
    for (int i = 0; i < n; ++i) {
        auto item = std::make_unique<Item>();
        int len = decode(*item, rest);
        if (len <= 0)
            return HookResult::Fail;
        rest.remove_prefix(static_cast<std::size_t>(len));
        list.Add(std::move(item));
    }
    rd.Advance(rd.Rest().size());
    return HookResult::Done;
}

// Reads the count's records from the text after the count field; nothing after them is read. Fail
// for a negative count, or records that are short, broken or fewer than the count says.
template <class Item>
HookResult DecodeRecordList(ItemList<Item>& list, std::string_view count, int priceCode, FieldReader& rd) {
    return DecodeRecordListWith(list, count, rd,
                                [priceCode](Item& i, std::string_view bytes) { return i.TvlDecode(bytes, priceCode); });
}

} // namespace tvl::msg::packed
