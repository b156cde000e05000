// Field tables of the symbol item and of the symbol information, lookup and futures list messages.
#include "msg/marketdata/symbol/SymMsgs.h"

#include "msg/base/TextListField.h"

namespace {

using tvl::msg::FieldWriter;
using S = CSymItem;

// EncodeSym, DecodeSym and ResetSym are the three hooks of one table entry: write, read and set
// back. An empty symbol is left out without being an error, so the hook still returns true.
bool EncodeSym(const S& s, FieldWriter& w) {
    if (!s.Sym.empty())
        w.Text(static_cast<int>(MsgTags::Sym), s.Sym);
    return true;
}
// A received symbol is also the item's other two names until they come themselves.
bool DecodeSym(S& s, std::string_view v) {
    // Decoding a symbol overwrites HyperSym and ActivSym, so it has to come before them. If Sym
    // "ABC" arrived after HyperSym "ABC.X", the latter would be lost.
    s.Sym.assign(v);
    s.HyperSym.assign(v);
    s.ActivSym.assign(v);
    return true;
}
// Clears Sym alone, because the other two names have reset hooks of their own in the table.
void ResetSym(S& s) {
    s.Sym.clear();
}

// One pair of templates serves both alternate names; the member pointer picks the string and Tag
// the field it is written under.
template <std::string S::*M, MsgTags Tag>
bool EncodeAltName(const S& s, FieldWriter& w) {
    const std::string& v = s.*M;
    // A name equal to Sym is redundant, since DecodeSym restores it. With Sym "ABC", HyperSym
    // "ABC" and ActivSym "ABC.A", only Sym and ActivSym are written. An empty name is left out as
    // well, and so arrives as a copy of Sym.
    if (!v.empty() && v != s.Sym)
        w.Text(static_cast<int>(Tag), v);
    return true;
}
template <std::string S::*M>
bool DecodeAltName(S& s, std::string_view v) {
    (s.*M).assign(v);
    return true;
}
template <std::string S::*M>
void ResetAltName(S& s) {
    (s.*M).clear();
}

// Serves requests that add no fields to the base. Each message type gets its own instantiation and
// therefore its own static table.
template <class T>
const tvl::msg::FieldTable<T>& NoFields() {
    static const tvl::msg::FieldTable<T> table{std::initializer_list<tvl::msg::FieldDef<T>>{}};
    return table;
}

} // namespace

const tvl::msg::FieldTable<CSymItem>& CSymItem::Fields() {
    using F = tvl::msg::FieldDef<S>;
    // Keep Sym ahead of the two alternate names, as the decode hooks depend on that order.
    // NoOffset makes the two margin multipliers go out exactly.
    static const tvl::msg::FieldTable<S> table{{
        F::Hook(MsgTags::Sym, EncodeSym, DecodeSym, ResetSym),
        F::Hook(MsgTags::HyperSym, EncodeAltName<&S::HyperSym, MsgTags::HyperSym>, DecodeAltName<&S::HyperSym>,
                ResetAltName<&S::HyperSym>),
        F::Hook(MsgTags::ActivSym, EncodeAltName<&S::ActivSym, MsgTags::ActivSym>, DecodeAltName<&S::ActivSym>,
                ResetAltName<&S::ActivSym>),
        F::Text(MsgTags::Category, &S::Category),
        F::Text(MsgTags::CompanyName, &S::CompanyName),
        F::Double(MsgTags::TickInc, &S::TickInc),
        F::Int(MsgTags::Decimals, &S::Decimals),
        F::Double(MsgTags::PointValue, &S::PointValue),
        F::Double(MsgTags::Margin, &S::Margin),
        F::Double(MsgTags::MarginMulti, &S::MarginMulti).NoOffset(),
        F::Int(MsgTags::MarginPct, &S::MarginPct),
        F::Double(MsgTags::MarginMultiPm, &S::MarginMultiPm).NoOffset(),
        F::Int(MsgTags::MarginPctPm, &S::MarginPctPm),
    }};
    return table;
}

const tvl::msg::FieldTable<CSymInfoRqstMsg>& CSymInfoRqstMsg::Fields() {
    return NoFields<CSymInfoRqstMsg>();
}

const tvl::msg::FieldTable<CFuturesSymListRqstMsg>& CFuturesSymListRqstMsg::Fields() {
    return NoFields<CFuturesSymListRqstMsg>();
}

const tvl::msg::FieldTable<CSymInfoRplyMsg>& CSymInfoRplyMsg::Fields() {
    using C = CSymInfoRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    // The first initializer holds the fields, the second the table's options. Compression is asked
    // for here and also by Compressed in the reply's default constructor.
    static const tvl::msg::FieldTable<C> table{
        {F::List<&C::SymItemList>(ListTypes::SymItem).Reserve(40)},
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<CSymLookupRqstMsg>& CSymLookupRqstMsg::Fields() {
    using C = CSymLookupRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Text, &C::Text),
        F::Char(MsgTags::Type, &C::Type),
    }};
    return table;
}

const tvl::msg::FieldTable<CSymLookupRplyMsg>& CSymLookupRplyMsg::Fields() {
    using C = CSymLookupRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Text, &C::Text),
            F::Char(MsgTags::Type, &C::Type),
            F::List<&C::SymItemList>(ListTypes::SymItem).Reserve(100),
        },
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<CFuturesSymListRplyMsg>& CFuturesSymListRplyMsg::Fields() {
    using C = CFuturesSymListRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    // Sym is both this message's own repeated field and a field inside each CSymItem, so the plain
    // symbols are listed ahead of the items.
    static const tvl::msg::FieldTable<C> table{
        {
            tvl::msg::TextListField<C, MsgTags::Sym, &C::SymList, tvl::msg::EmptyText::Skip>(),
            F::List<&C::SymItemList>(ListTypes::SymItem).Reserve(110),
        },
        {.compress = true}};
    return table;
}
