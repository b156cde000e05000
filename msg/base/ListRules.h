// Table helpers for lists and requests: fields an item reads past instead of ending at, unbracketed
// lists whose key field starts an item, and the default Objects of requests.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "msg/base/MessageCodec.h"

namespace tvl::msg {

// An entry that reads a tag and does nothing with it, so that an item decoder walks past a marker
// (EndListItem2, or EndListItem for items without a closing field) instead of stopping there.
template <class T>
FieldDef<T> ReadPast(MsgTags tag) {
    return FieldDef<T>::Hook(tag, nullptr, [](T&, std::string_view) { return true; });
}

// One field of an unbracketed list: keyTag starts a new item holding that field, the item's other
// tags fill the newest item and are dropped while there is none. NotMine for tags the item does not
// know. created (when given) receives the new item.
template <class Item>
HookResult DecodeKeyedItem(ItemList<Item>& list, int keyTag, int tag, std::string_view value, FieldReader& rd,
                           Item** created = nullptr) {
    if (tag != keyTag && Item::Fields().Find(tag) == nullptr)
        return HookResult::NotMine;
    if (tag == keyTag) {
        auto item = std::make_unique<Item>();
        HookResult r = DecodeItemField(*item, tag, value, rd);
        if (created != nullptr)
            *created = item.get();
        list.Add(std::move(item));
        return r == HookResult::Fail ? HookResult::Fail : HookResult::Done;
    }
    if (list.empty())
        return HookResult::Done;
    Item* newest = list.At(static_cast<std::size_t>(list.GetCount() - 1));
    return DecodeItemField(*newest, tag, value, rd) == HookResult::Fail ? HookResult::Fail : HookResult::Done;
}

// Items of an unbracketed list written one after another by their own tables, with no framing.
template <class Item>
bool EncodeUnframed(const ItemList<Item>& list, FieldWriter& w, int reservePerItem) {
    w.out().reserve(w.out().size() + static_cast<std::size_t>(reservePerItem) * list.GetCount());
    for (const auto& item : list) {
        if (!EncodeItemFields(*item, w))
            return false;
    }
    return w.ok();
}

// Default Objects of requests: a fixed key, or a field of the message, when Object is empty.
inline void DefaultObject(std::string& object, std::string_view value) {
    if (object.empty())
        object.assign(value);
}
inline void DefaultStationObject(std::string& object, const std::string& station) {
    if (object.empty())
        object = station + "-S";
}

} // namespace tvl::msg
