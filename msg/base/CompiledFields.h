// The encoder's walk of a field table that is a constexpr array, compiled entry by entry: each
// entry's rule, member and tag are constants, so a field at its default costs one test and a branch.
//
// For a large class whose fields mostly stand at their defaults (an order sets about 20 of 177):
// the table's walk tests every entry's bytes from the plan it made at run time, this one from code.
// The entries are the same array the class's FieldTable (and so its decoder) is made from, and each
// is written by the same rule and entry writer as the walk's (EncodePlain), so the bytes are the same:
//
//   constexpr auto kFields = tvl::msg::ConcatFields(...);            // in the class's .cpp
//   const FieldTable<C>& C::Fields() { static const FieldTable<C> t(kFields, {...}); return t; }
//   bool C::TvlEncode(std::string& out) { return tvl::msg::EncodeMessageCompiled<kFields>(*this, out); }
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "msg/base/MessageCodec.h"

namespace tvl::msg {

namespace detail {

// "<tag>=" of a tag in 16 bytes (the entry writers copy a tag's 16 bytes whole), made at compile time.
struct ConstTagText {
    char s[16] = {};
    std::uint8_t n = 0;
};
constexpr ConstTagText MakeTagText(int tag) {
    ConstTagText t;
    char digits[12] = {};
    int n = 0;
    bool negative = tag < 0;
    long long v = negative ? -static_cast<long long>(tag) : tag;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    std::size_t at = 0;
    if (negative)
        t.s[at++] = '-';
    while (n > 0)
        t.s[at++] = digits[--n];
    t.s[at++] = '=';
    t.n = static_cast<std::uint8_t>(at);
    return t;
}

// Tables up to this many entries write their 32-bit integers by code inline in the walk: a short
// table's walk stays small enough, while an order's 177 entries so written would not.
inline constexpr std::size_t kInlineIntegersUpTo = 64;

template <const auto& Defs>
inline constexpr auto kTagTexts = [] {
    std::array<ConstTagText, std::size(Defs)> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = MakeTagText(Defs[i].tag);
    return a;
}();

// Entry I of the table, as the table's walk treats it (EncodeLive): a plain entry by its rule
// straight into the writer's stage; a hook after every field before it (it may hold the text
// itself); a list with its own staging writer. False when a hook or list failed.
template <class T, const auto& Defs, std::size_t I>
[[gnu::always_inline]] inline bool EncodeCompiledAt(const T& obj, FieldWriter& w) {
    constexpr const FieldDef<T>& d = Defs[I];
    constexpr const ConstTagText& tag = kTagTexts<Defs>[I];
    if constexpr (d.tag == 0) {
        return true;  // no field (a FieldTable drops such entries)
    } else if constexpr (d.kind == Kind::Hook || d.kind == Kind::List) {
        if constexpr (d.kind == Kind::Hook && d.hookEncode == nullptr) {
            return true;  // a hook that only reads writes nothing
        } else {
            // EncodeEntry's calls, made straight to the entry's own functions (constants here).
            if constexpr (d.kind == Kind::List) {
                if (!d.listEncode(obj, d, w))
                    w.Fail();
            } else {
                w.EndStage();
                if (!d.hookEncode(obj, w))
                    w.Fail();
            }
            const bool ok = w.ok();
            w.BeginStage();
            if (!ok) {
                w.EndStage();
                return false;
            }
            return true;
        }
    } else {
        EncodePlain<T, (std::size(Defs) <= kInlineIntegersUpTo)>(obj, d, std::string_view(tag.s, tag.n), w);
        return true;
    }
}

template <class T, const auto& Defs, std::size_t... I>
[[gnu::always_inline]] inline bool EncodeCompiledFields(const T& obj, FieldWriter& w, std::index_sequence<I...>) {
    w.BeginStage();
    if (!(EncodeCompiledAt<T, Defs, I>(obj, w) && ...))
        return false;
    w.EndStage();
    return w.ok();
}

} // namespace detail

// The fields of obj by the constexpr table Defs, compiled: the same bytes as EncodeFields over a
// FieldTable made from Defs.
template <const auto& Defs, class T>
bool EncodeFieldsCompiled(const T& obj, FieldWriter& w) {
    return detail::EncodeCompiledFields<T, Defs>(obj, w, std::make_index_sequence<std::size(Defs)>{});
}

// EncodeMessage with the class's fields by its constexpr table, compiled (T::Fields() must be the
// FieldTable made from Defs, for its options).
template <const auto& Defs, class T>
bool EncodeMessageCompiled(T& msg, std::string& out) {
    return detail::EncodeMessageBy(msg, out,
                                   [](const T& m, FieldWriter& w) { return EncodeFieldsCompiled<Defs>(m, w); });
}

} // namespace tvl::msg
