// A list of plain texts carried as one field per element (destination names, stations, accounts,
// news keys, symbols): one table entry that writes every element in list order and appends every received field.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "msg/base/MessageCodec.h"

namespace tvl::msg {

// What an empty element does on the way out: it cannot travel, so it either fails the encode
// (Refuse) or is left out of the frame (Skip).
enum class EmptyText : std::uint8_t { Refuse, Skip };

// Writes "Tag=<element>~" per element. Decoding appends each field of the tag (duplicates
// included); Clear empties the list.
// Member is a pointer to a std::vector<std::string> member of T or of one of its bases.
template <class T, MsgTags Tag, auto Member, EmptyText Empty = EmptyText::Refuse>
FieldDef<T> TextListField() {
    return FieldDef<T>::Hook(
        Tag,
        [](const T& obj, FieldWriter& w) {
            for (const auto& v : obj.*Member)
                if (Empty == EmptyText::Refuse || !v.empty())
                    w.Text(static_cast<int>(Tag), v);
            return w.ok();
        },
        [](T& obj, std::string_view v) {
            (obj.*Member).emplace_back(v);
            return true;
        },
        [](T& obj) { (obj.*Member).clear(); });
}

} // namespace tvl::msg
