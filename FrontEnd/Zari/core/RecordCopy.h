// One copier for the record copies: walks the destination's field table and takes each field
// from the source field of the same tag, except the fields a copy excludes and its cross pairs.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "msg/base/FieldTable.h"

namespace tvl::shell {

// A field copied between two different tags: destination ← source.
struct CrossPair {
    MsgTags Dst;
    MsgTags Src;
};

// What a copy leaves out and which fields it pairs across names.
struct CopyRule {
    std::initializer_list<MsgTags> Excluded;
    std::initializer_list<CrossPair> Pairs;
};

namespace detail {

// One field's value: texts as texts, numbers and characters as values.
struct FieldValue {
    bool IsText = false;
    bool IsDouble = false;
    std::string Text;
    long long Int = 0;
    double Dbl = 0.0;
};

inline bool IsTextKind(tvl::msg::Kind k) {
    return k == tvl::msg::Kind::Text || k == tvl::msg::Kind::Time || k == tvl::msg::Kind::Date;
}
inline bool IsValueKind(tvl::msg::Kind k) { return k != tvl::msg::Kind::Hook && k != tvl::msg::Kind::List; }

template <class T>
const tvl::msg::FieldDef<T>* FirstValueField(const tvl::msg::FieldTable<T>& table, int tag) {
    for (const auto* d = table.Find(tag); d != nullptr; d = table.Next(d))
        if (IsValueKind(d->kind))
            return d;
    return nullptr;
}

template <class T>
FieldValue Read(const T& obj, const tvl::msg::FieldDef<T>& d) {
    using tvl::msg::Kind;
    FieldValue v;
    switch (d.kind) {
    case Kind::Text: case Kind::Time: case Kind::Date: v.IsText = true; v.Text = obj.*(d.text); break;
    case Kind::Int: v.Int = obj.*(d.i32); break;
    case Kind::UInt: v.Int = obj.*(d.u32); break;
    case Kind::Int64: v.Int = obj.*(d.i64); break;
    case Kind::Char: v.Int = obj.*(d.ch); break;
    case Kind::Flag: v.Int = (obj.*(d.flag)) ? 1 : 0; break;
    case Kind::Double: v.IsDouble = true; v.Dbl = obj.*(d.dbl); break;
    default: break;
    }
    return v;
}

// False when the kinds do not meet (a text into a number or the reverse): the field is left alone.
template <class T>
bool Write(T& obj, const tvl::msg::FieldDef<T>& d, const FieldValue& v) {
    using tvl::msg::Kind;
    if (IsTextKind(d.kind) != v.IsText)
        return false;
    // A double outside the integer range (or not a number) gives 0 rather than an undefined value.
    const bool inRange = v.Dbl >= -9.2e18 && v.Dbl <= 9.2e18;
    const long long i = v.IsDouble ? (inRange ? static_cast<long long>(v.Dbl) : 0) : v.Int;
    switch (d.kind) {
    case Kind::Text: case Kind::Time: case Kind::Date: obj.*(d.text) = v.Text; break;
    case Kind::Int: obj.*(d.i32) = static_cast<int>(i); break;
    case Kind::UInt: obj.*(d.u32) = static_cast<std::uint32_t>(i); break;
    case Kind::Int64: obj.*(d.i64) = static_cast<std::int64_t>(i); break;
    case Kind::Char: obj.*(d.ch) = static_cast<char>(i); break;
    case Kind::Flag: obj.*(d.flag) = i != 0; break;
    case Kind::Double: obj.*(d.dbl) = v.IsDouble ? v.Dbl : static_cast<double>(v.Int); break;
    default: return false;
    }
    return true;
}

} // namespace detail

// Copies every value field of dst's table from src's field of the same tag (or of the tag a cross
// pair names); lists and hooked fields are left to the caller. The base part is not touched.
template <class D, class S>
void CopyByTag(D& dst, const S& src, const CopyRule& rule) {
    const auto& dstTable = D::Fields();
    const auto& srcTable = S::Fields();
    for (const auto& df : dstTable.fields()) {
        if (!detail::IsValueKind(df.kind))
            continue;
        bool excluded = false;
        for (MsgTags t : rule.Excluded)
            excluded = excluded || static_cast<int>(t) == df.tag;
        if (excluded)
            continue;
        int srcTag = df.tag;
        for (const CrossPair& p : rule.Pairs)
            if (static_cast<int>(p.Dst) == df.tag)
                srcTag = static_cast<int>(p.Src);
        const auto* sf = detail::FirstValueField(srcTable, srcTag);
        if (sf != nullptr)
            detail::Write(dst, df, detail::Read(src, *sf));
    }
}

} // namespace tvl::shell
