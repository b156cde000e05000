// 32-bit words held unsigned but written in signed form, as the readers of some requests expect
// (feature and region words of station maintenance): the table entry that writes and reads them.
#pragma once
#include <cstdint>
#include <string_view>

#include "msg/base/MessageCodec.h"
#include "platform/core/Numbers.h"

namespace tvl::msg {

// A word held unsigned but written as its signed 32-bit value ("%d"): bit 31 alone reads
// -2147483648. Both forms read back. Written when it differs from Default, or always.
// Member is a pointer to a std::uint32_t member of T or of one of its bases (a shared field group).
template <class T, MsgTags Tag, auto Member, std::uint32_t Default = 0, bool Always = false>
FieldDef<T> SignedWordField() {
    return FieldDef<T>::Hook(
        Tag,
        [](const T& obj, FieldWriter& w) {
            std::uint32_t v = obj.*Member;
            if (Always || v != Default)
                w.Int(static_cast<int>(Tag), static_cast<std::int32_t>(v));
            return true;
        },
        [](T& obj, std::string_view v) {
            obj.*Member = tvl::AtoU32(v);
            return true;
        },
        [](T& obj) { obj.*Member = Default; });
}

// Bit n mod 32 of a word of a multi-word bit set.
inline std::uint32_t BitOf(int n) { return std::uint32_t{1} << (n % 32); }

} // namespace tvl::msg
