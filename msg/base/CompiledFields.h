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

// The room entry I takes at a run's cursor (FieldWriter::RunInt32 and the others), or 0 when it is
// not written at one: a text's length has no bound, a hook or list holds the writer itself, and a
// 64-bit integer or a double in a format without the short step goes out of line anyway.
template <class T>
constexpr std::size_t RunRoom(const FieldDef<T>& d) {
    if (d.tag == 0 || MakeTagText(d.tag).n > 16)
        return 0;
    switch (d.kind) {
    case Kind::Int:
    case Kind::UInt: return 40;
    case Kind::Char:
    case Kind::Flag: return 24;
    case Kind::Double: return !d.dfmt.fixed && d.dfmt.digits >= 1 && d.dfmt.digits <= 15 ? 56 : 0;
    default: return 0;
    }
}

// A run's room at most: a few entries a run, so that making its room seldom flushes the stage early.
inline constexpr std::size_t kRunRoomUpTo = 240;

// For each entry of a short table, the end of the run that starts there: the entries from it that
// are written at a cursor, together within kRunRoomUpTo (the entry itself when it is not).
template <class T, const auto& Defs>
inline constexpr auto kRunEnds = [] {
    constexpr std::size_t n = std::size(Defs);
    std::array<std::size_t, n> ends{};
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i, room = 0;
        while (j < n && RunRoom<T>(Defs[j]) != 0 && room + RunRoom<T>(Defs[j]) <= kRunRoomUpTo)
            room += RunRoom<T>(Defs[j++]);
        ends[i] = j;
    }
    return ends;
}();

// Entry I at a run's cursor p, by the same rules as EncodePlain: the cursor after it.
template <class T, const auto& Defs, std::size_t I>
[[gnu::always_inline]] inline char* EncodeRunAt(const T& obj, FieldWriter& w, char* p) {
    constexpr const FieldDef<T>& d = Defs[I];
    constexpr const ConstTagText& tag = kTagTexts<Defs>[I];
    constexpr std::string_view tagEq(tag.s, tag.n);
    constexpr WriteRule write = d.write;
    if constexpr (d.kind == Kind::Int) {
        const long long v = obj.*d.i32;
        return WantsWrite(write, v, d.defInt) ? w.RunInt32(p, tagEq, static_cast<std::int32_t>(v)) : p;
    } else if constexpr (d.kind == Kind::UInt) {
        const long long v = obj.*d.u32;
        return WantsWrite(write, v, d.defInt) ? w.RunUInt32(p, tagEq, static_cast<std::uint32_t>(v)) : p;
    } else if constexpr (d.kind == Kind::Char) {
        const char v = obj.*d.ch;
        return v != 0 && (write == WriteRule::Always || v != static_cast<char>(d.defInt)) ? w.RunChar(p, tagEq, v) : p;
    } else if constexpr (d.kind == Kind::Flag) {
        const bool v = obj.*d.flag;
        return write == WriteRule::Always || v != (d.defInt != 0) ? w.RunChar(p, tagEq, v ? '1' : '0') : p;
    } else {
        static_assert(d.kind == Kind::Double);
        constexpr DoubleFormat f = d.dfmt;
        const double v = obj.*d.dbl;
        return WantsWrite(write, v, d.defDouble) ? w.RunDouble(p, tagEq, v, f) : p;
    }
}

// Entries First to First + sizeof...(K) - 1, a run: their room made once, each written at the cursor.
template <class T, const auto& Defs, std::size_t First, std::size_t... K>
[[gnu::always_inline]] inline void EncodeRun(const T& obj, FieldWriter& w, std::index_sequence<K...>) {
    constexpr std::size_t room = (RunRoom<T>(Defs[First + K]) + ...);
    char* p = w.RunBegin(room);
    if (p == nullptr) {
        (EncodeCompiledAt<T, Defs, First + K>(obj, w), ...);
        return;
    }
    ((p = EncodeRunAt<T, Defs, First + K>(obj, w, p)), ...);
    w.RunEnd(p);
}

// A short table's entries from I: its runs at a cursor, the others one by one.
template <class T, const auto& Defs, std::size_t I>
[[gnu::always_inline]] inline bool EncodeCompiledFrom(const T& obj, FieldWriter& w) {
    if constexpr (I == std::size(Defs)) {
        return true;
    } else if constexpr (constexpr std::size_t end = kRunEnds<T, Defs>[I]; end > I) {
        EncodeRun<T, Defs, I>(obj, w, std::make_index_sequence<end - I>{});
        return EncodeCompiledFrom<T, Defs, end>(obj, w);
    } else {
        if (!EncodeCompiledAt<T, Defs, I>(obj, w))
            return false;
        return EncodeCompiledFrom<T, Defs, I + 1>(obj, w);
    }
}

template <class T, const auto& Defs, std::size_t... I>
[[gnu::always_inline]] inline bool EncodeCompiledFields(const T& obj, FieldWriter& w, std::index_sequence<I...>) {
    w.BeginStage();
    if constexpr (sizeof...(I) <= kInlineIntegersUpTo) {
        if (!EncodeCompiledFrom<T, Defs, 0>(obj, w))
            return false;
    } else if (!(EncodeCompiledAt<T, Defs, I>(obj, w) && ...)) {
        return false;
    }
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
