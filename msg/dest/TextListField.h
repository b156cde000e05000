// A list of plain texts carried as one field per element (destination names, stations, accounts):
// one table entry that writes every element in list order and appends every received field.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::family {

// Writes "Tag=<element>~" per element; an empty element cannot travel and fails the encode.
// Decoding appends each field of the tag (duplicates included); Clear empties the list.
template <class T, MsgTags Tag, std::vector<std::string> T::*Member>
FieldDef<T> TextListField() {
    return FieldDef<T>::Hook(
        Tag,
        [](const T& obj, FieldWriter& w) {
            for (const auto& v : obj.*Member)
                w.Text(static_cast<int>(Tag), v);
            return w.ok();
        },
        [](T& obj, std::string_view v) {
            (obj.*Member).emplace_back(v);
            return true;
        },
        [](T& obj) { (obj.*Member).clear(); });
}

} // namespace tvl::msg::family
