// The 32-bit entitlement, feature and region words of a station: the bit numbering of the 128-bit
// entitlement and 256-bit feature sets, and the table entry for words that travel in signed form.
#pragma once
#include <cstdint>
#include <string_view>

#include "msg/base/MessageCodec.h"
#include "platform/core/Numbers.h"

namespace tvl::msg::station {

// A word held unsigned but written as its signed 32-bit value ("%d"): the station maintenance
// request's readers expect that form (bit 31 alone reads -2147483648). Both forms read back.
template <class T, MsgTags Tag, std::uint32_t T::*Member, std::uint32_t Default = 0, bool Always = false>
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

// An unsigned word ("%u") left out at 0 whatever its default (the entitlement masks of station
// maintenance default to the set 0-60 but are still left out when cleared).
template <class T, MsgTags Tag, std::uint32_t T::*Member, std::uint32_t Default>
FieldDef<T> NonZeroWordField() {
    return FieldDef<T>::Hook(
        Tag,
        [](const T& obj, FieldWriter& w) {
            if (obj.*Member != 0)
                w.UInt(static_cast<int>(Tag), obj.*Member);
            return true;
        },
        [](T& obj, std::string_view v) {
            obj.*Member = tvl::AtoU32(v);
            return true;
        },
        [](T& obj) { obj.*Member = Default; });
}

// Entitlement n is bit n mod 32 of QuoteEntitlement<n div 32>; null for n outside 0..127.
template <class T>
auto* QuoteEntitlementWord(T& s, int n) {
    decltype(&s.QuoteEntitlement0) words[] = {&s.QuoteEntitlement0, &s.QuoteEntitlement1, &s.QuoteEntitlement2,
                                              &s.QuoteEntitlement3};
    return n >= 0 && n < 128 ? words[n / 32] : nullptr;
}
// Feature n is bit n mod 32 of Features, Features2 ... Features8 (word n div 32); null outside 0..255.
template <class T>
auto* FeatureWord(T& s, int n) {
    decltype(&s.Features) words[] = {&s.Features,  &s.Features2, &s.Features3, &s.Features4,
                                     &s.Features5, &s.Features6, &s.Features7, &s.Features8};
    return n >= 0 && n < 256 ? words[n / 32] : nullptr;
}

inline std::uint32_t BitOf(int n) { return std::uint32_t{1} << (n % 32); }

template <class T>
bool HasQuoteEntitlement(const T& s, int n) {
    const auto* w = QuoteEntitlementWord(s, n);
    return w != nullptr && (*w & BitOf(n)) != 0;
}
template <class T>
void SetQuoteEntitlement(T& s, int n, bool on = true) {
    if (auto* w = QuoteEntitlementWord(s, n))
        *w = on ? (*w | BitOf(n)) : (*w & ~BitOf(n));
}
template <class T>
bool HasFeature(const T& s, int n) {
    const auto* w = FeatureWord(s, n);
    return w != nullptr && (*w & BitOf(n)) != 0;
}
template <class T>
void SetFeature(T& s, int n, bool on = true) {
    if (auto* w = FeatureWord(s, n))
        *w = on ? (*w | BitOf(n)) : (*w & ~BitOf(n));
}

} // namespace tvl::msg::station
