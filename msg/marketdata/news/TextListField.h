// A repeated text field (one "tag=value~" per non-empty entry, in list order; each received field
// appends) declared as a hook of a class's field table.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "msg/base/MessageCodec.h"

namespace tvl::msg {

template <class T, std::vector<std::string> T::*M, MsgTags Tag>
struct TextListField {
    static bool Encode(const T& o, FieldWriter& w) {
        for (const auto& s : o.*M)
            if (!s.empty())
                w.Text(static_cast<int>(Tag), s);
        return true;
    }
    static bool Decode(T& o, std::string_view v) {
        (o.*M).emplace_back(v);
        return true;
    }
    static void Reset(T& o) { (o.*M).clear(); }
    static FieldDef<T> Def() { return FieldDef<T>::Hook(Tag, Encode, Decode, Reset); }
};

} // namespace tvl::msg
