// The bit numbering of a station's 128-bit quote entitlement set and 256-bit feature set over its
// 32-bit words (the words' table entries are in msg/base/WordFields.h).
#pragma once
#include <cstdint>

#include "msg/base/WordFields.h"

namespace tvl::msg::station {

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

using tvl::msg::BitOf;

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
