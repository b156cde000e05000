// The one encoder and the one decoder of every message and item class: they walk the class's
// FieldTable, call its hooks, frame its lists, compress its body and apply the value rules.
//
// A message class T provides `static const FieldTable<T>& Fields()` and, when it needs them, these
// optional members (found by name; leave out the ones you do not need):
//   void BeforeEncode();     // e.g. a default Object: if (Object.empty()) Object = Acct;
//   void AfterDecode();      // e.g. derived values after all fields are read
//   tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
//                            // tags that are not in the table (unbracketed lists, odd framing);
//                            // NotMine hands the tag on to TvlDecodeCommonInfo
// Item classes provide Fields() and may have AfterDecode() and DecodeOther() too (NotMine ignores).
#pragma once
#include <atomic>
#include <bit>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "msg/base/BaseMsg.h"
#include "msg/base/FieldTable.h"
#include "platform/core/Numbers.h"

namespace tvl::msg {

// Compressing classes: OrigBodyLen, the deflated body behind the base part (or the base part alone
// for an empty body, with Compressed cleared as peers expect). False when the body is too long or
// does not deflate.
bool AppendCompressedBody(CBaseMsg& msg, std::string& out, std::string_view body, int level);

// Takes the reason fields (MsgReason, MsgRejectReason) that stand at the start of text, behind
// "12=1~" and before a deflated or binary body (which never starts with a digit), into msg and
// moves text past them.
void TakeLeadingReasons(CBaseMsg& msg, std::string_view& text);

namespace detail {

// The thread's spare frame buffer for EncodeMessage, and the handing of a replaced buffer to it
// (buffers of large frames are let go rather than held by the thread).
inline std::string& SpareFrameBuffer() {
    thread_local std::string spare;
    return spare;
}
inline void KeepSpareFrameBuffer(std::string& old) {
    if (old.capacity() <= 64 * 1024)
        SpareFrameBuffer() = std::move(old);
}

// The numeric write rules (Int, UInt, Int64, Double): whether a value is written.
template <class V>
bool WantsWrite(WriteRule rule, V v, V def) {
    switch (rule) {
    case WriteRule::Always: return true;
    case WriteRule::NonNegative: return v >= 0;
    case WriteRule::Positive: return v > 0;
    case WriteRule::NonZero: return v != 0;
    case WriteRule::NotDefault: break;
    }
    return v != def;
}

// A plain entry (not a hook or list): written when its rule says so. tagEq is the table's own tag
// text of the entry (FieldTable::tagText), whose storage holds 16 characters. InlineIntegers: the
// 32-bit integers' writer always inline (a short table's compiled walk).
template <class T, bool InlineIntegers = false>
[[gnu::always_inline]] inline void EncodePlain(const T& obj, const FieldDef<T>& d, std::string_view tagEq,
                                               FieldWriter& w) {
    const auto write = d.write;
    switch (d.kind) {
    case Kind::Text:
    case Kind::Time:
    case Kind::Date: {
        const std::string& v = obj.*d.text;
        // Most defaults are empty: a non-empty value then differs without a comparison.
        if (!v.empty() && (write == WriteRule::Always || d.defText[0] == '\0' || v != d.defText))
            w.EntryText(tagEq, v);
        return;
    }
    case Kind::Int: {
        long long v = obj.*d.i32;
        if (WantsWrite(write, v, d.defInt)) {
            if constexpr (InlineIntegers)
                w.EntryInt32Inline(tagEq, static_cast<std::int32_t>(v));
            else
                w.EntryInt32(tagEq, static_cast<std::int32_t>(v));
        }
        return;
    }
    case Kind::UInt: {
        // A 32-bit word fits a long long, so the sign rules read as for Int (NonNegative: always).
        long long v = obj.*d.u32;
        if (WantsWrite(write, v, d.defInt)) {
            if constexpr (InlineIntegers)
                w.EntryUInt32Inline(tagEq, static_cast<std::uint32_t>(v));
            else
                w.EntryUInt32(tagEq, static_cast<std::uint32_t>(v));
        }
        return;
    }
    case Kind::Int64: {
        long long v = obj.*d.i64;
        if (WantsWrite(write, v, d.defInt))
            w.EntryInt(tagEq, v);
        return;
    }
    case Kind::Char: {
        char v = obj.*d.ch;
        if (v != 0 && (write == WriteRule::Always || v != static_cast<char>(d.defInt)))
            w.EntryChar(tagEq, v);
        return;
    }
    case Kind::Flag: {
        bool v = obj.*d.flag;
        if (write == WriteRule::Always || v != (d.defInt != 0))
            w.EntryChar(tagEq, v ? '1' : '0');
        return;
    }
    case Kind::Double: {
        double v = obj.*d.dbl;
        if (WantsWrite(write, v, d.defDouble))
            w.EntryDouble(tagEq, v, d.dfmt);
        return;
    }
    case Kind::Hook:
    case Kind::List: return;
    }
}

template <class T>
bool EncodeEntry(const T& obj, const FieldDef<T>& d, std::string_view tagEq, FieldWriter& w) {
    switch (d.kind) {
    case Kind::Hook:
        if (d.hookEncode != nullptr && !d.hookEncode(obj, w))
            w.Fail();
        return w.ok();
    case Kind::List:
        if (!d.listEncode(obj, d, w))
            w.Fail();
        return w.ok();
    default: EncodePlain(obj, d, tagEq, w); return true;
    }
}

// Entry i of the walk, whose skip test said it may be written: a plain field straight into the
// writer's buffer by the table's plan; a hook or list, which may write to the text itself, after
// every field before it. False when a hook or list failed.
template <class T>
[[gnu::always_inline]] inline bool EncodeLive(const T& obj, const FieldTable<T>& table, const EncodeOp* ops,
                                              std::size_t i, FieldWriter& w) {
    const EncodeOp& op = ops[i];
    const char* m = reinterpret_cast<const char*>(&obj) + op.offset;
    const std::string_view tagEq(op.head, op.tagLen());
    switch (op.code()) {
    case EncodeOpCode::Text: w.EntryText(tagEq, *std::launder(reinterpret_cast<const std::string*>(m))); break;
    case EncodeOpCode::Int32: {
        std::int32_t v;
        std::memcpy(&v, m, sizeof v);
        w.EntryInt32(tagEq, v);
        break;
    }
    case EncodeOpCode::UInt32: {
        std::uint32_t v;
        std::memcpy(&v, m, sizeof v);
        w.EntryUInt32(tagEq, v);
        break;
    }
    case EncodeOpCode::Int64: {
        std::int64_t v;
        std::memcpy(&v, m, sizeof v);
        w.EntryInt(tagEq, v);
        break;
    }
    case EncodeOpCode::Char: w.EntryChar(tagEq, *m); break;
    case EncodeOpCode::Flag: {
        bool v;
        std::memcpy(&v, m, sizeof v);
        w.EntryChar(tagEq, v ? '1' : '0');
        break;
    }
    case EncodeOpCode::Double: {
        double v;
        std::memcpy(&v, m, sizeof v);
        if (v != op.def)
            w.EntryDouble(tagEq, v, op.dfmt);
        break;
    }
    case EncodeOpCode::DoubleAlways: {
        double v;
        std::memcpy(&v, m, sizeof v);
        w.EntryDouble(tagEq, v, op.dfmt);
        break;
    }
    case EncodeOpCode::Plain: EncodePlain(obj, table.fields()[i], tagEq, w); break;
    case EncodeOpCode::Special: {
        const FieldDef<T>& d = table.fields()[i];
        // A list's own writer stages its items' fields like the walk (it reaches the text only to
        // reserve, through out(), which flushes first), so an empty list costs no flush; a hook
        // may hold the text itself and gets it with every field before it.
        if (d.kind != Kind::List)
            w.EndStage();
        const bool ok = EncodeEntry(obj, d, tagEq, w);
        w.BeginStage();
        if (!ok) {
            w.EndStage();
            return false;
        }
        break;
    }
    }
    return true;
}

// The bits of the entries that may be written, from the table's skip blocks: one 16-byte compare
// per block, and only a block that differs looks at its entries.
template <class T>
[[gnu::always_inline]] inline void LiveEntries(const T& obj, const SkipBlocks& b, std::uint64_t* live) {
    const char* base = reinterpret_cast<const char*>(&obj);
    for (std::size_t k = 0; k < b.words; ++k) {
        std::uint64_t bits = b.always[k];
#if TVL_FIELDWRITER_SSE2
        // Both words of a pair in one register: a word is zero when both its halves compare equal
        // to zero; the bits of the others are gathered.
        __m128i acc = _mm_setzero_si128();
        for (std::uint32_t j = b.firstZeroPair[k]; j < b.firstZeroPair[k + 1]; ++j) {
            const SkipBlocks::ZeroPair& z = b.zeroPairs[j];
            const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + z.offset[0]));
            const __m128i x = _mm_castpd_si128(
                _mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(base + z.offset[1])));
            const __m128i eq32 = _mm_cmpeq_epi32(x, _mm_setzero_si128());
            const __m128i eq = _mm_and_si128(eq32, _mm_shuffle_epi32(eq32, _MM_SHUFFLE(2, 3, 0, 1)));
            acc = _mm_or_si128(acc, _mm_andnot_si128(eq, _mm_load_si128(reinterpret_cast<const __m128i*>(z.bits))));
        }
        alignas(16) std::uint64_t halves[2];
        _mm_store_si128(reinterpret_cast<__m128i*>(halves), acc);
        bits |= halves[0] | halves[1];
#else
        for (std::uint32_t j = b.firstZeroPair[k]; j < b.firstZeroPair[k + 1]; ++j) {
            const SkipBlocks::ZeroPair& z = b.zeroPairs[j];
            for (int h = 0; h < 2; ++h) {
                std::uint64_t x;
                std::memcpy(&x, base + z.offset[h], sizeof x);
                bits |= x != 0 ? z.bits[h] : 0;
            }
        }
#endif
        live[k] = bits;
    }
    const std::size_t blocks = b.offsets.size();
    for (std::size_t k = 0; k < blocks; ++k) {
        const char* at = base + b.offsets[k];
#if TVL_FIELDWRITER_SSE2
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(b.masks[k].b));
        const __m128i p = _mm_load_si128(reinterpret_cast<const __m128i*>(b.patterns[k].b));
        const unsigned diff =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(x, m), p))) ^ 0xFFFFu;
#else
        unsigned diff = 0;
        for (std::size_t j = 0; j < 16; ++j)
            diff |= static_cast<unsigned>((static_cast<std::uint8_t>(at[j]) & b.masks[k].b[j]) != b.patterns[k].b[j])
                    << j;
#endif
        if (diff != 0) {
            for (std::uint32_t e = b.firstMember[k]; e < b.firstMember[k + 1]; ++e) {
                const SkipBlocks::Member& mem = b.members[e];
                if ((diff & mem.bytes) != 0)
                    live[mem.index / 64] |= 1ull << (mem.index % 64);
            }
        }
    }
}

template <class T>
bool EncodeFields(const T& obj, const FieldTable<T>& table, FieldWriter& w) {
    const auto fields = table.fields();
    const SkipCheck* skip = table.skipChecks(obj);
    const SkipBlocks& blocks = table.skipBlocks();
    const EncodeOp* ops = table.encodeOps();
    w.BeginStage();
    if (blocks.usable) {
        std::uint64_t live[SkipBlocks::kMaxWords];
        LiveEntries(obj, blocks, live);
        for (std::size_t k = 0; k < blocks.words; ++k) {
            for (std::uint64_t bits = live[k]; bits != 0; bits &= bits - 1)
                if (!EncodeLive(obj, table, ops, k * 64 + static_cast<std::size_t>(std::countr_zero(bits)), w))
                    return false;
        }
        w.EndStage();
        return w.ok();
    }
    const char* base = reinterpret_cast<const char*>(&obj);
    // Per run of 64 entries: first the bits of the entries that may be written (no branch per
    // entry), then those entries alone, in table order.
    for (std::size_t start = 0; start < fields.size(); start += 64) {
        const std::size_t n = fields.size() - start < 64 ? fields.size() - start : 64;
        std::uint64_t live = 0;
        // From the last entry down, so that each bit enters by a shift of one.
        for (std::size_t j = n; j-- > 0;) {
            const SkipCheck& c = skip[start + j];
            std::uint64_t bytes;
            std::memcpy(&bytes, base + c.offset, sizeof bytes);
            live = (live << 1) | static_cast<std::uint64_t>((bytes & c.mask) != c.pattern);
        }
        while (live != 0) {
            const std::size_t i = start + static_cast<std::size_t>(std::countr_zero(live));
            live &= live - 1;
            if (!EncodeLive(obj, table, ops, i, w))
                return false;
        }
    }
    w.EndStage();
    return w.ok();
}

template <class T>
bool EncodeFields(const T& obj, FieldWriter& w) {
    return EncodeFields(obj, T::Fields(), w);
}

// A text value into its member, the library's replace compiled in place: left to the optimiser,
// most classes' walks call it out of line for every text field.
[[gnu::flatten]] inline void AssignText(std::string& s, std::string_view v) { s.assign(v.data(), v.size()); }

// Stores one value by its entry. Done, NotMine (a list entry for another marker) or Fail.
template <class T>
HookResult DecodeEntry(T& obj, const FieldDef<T>& d, FieldReader& rd, std::string_view v) {
    switch (d.kind) {
    case Kind::Text:
    case Kind::Time:
    case Kind::Date: AssignText(obj.*d.text, v); return HookResult::Done;
    case Kind::Int: obj.*d.i32 = ReadInt(v); return HookResult::Done;
    case Kind::UInt: obj.*d.u32 = ReadU32(v); return HookResult::Done;
    case Kind::Int64: obj.*d.i64 = ReadInt64(v); return HookResult::Done;
    case Kind::Char: obj.*d.ch = v.empty() ? 0 : v[0]; return HookResult::Done;
    case Kind::Flag:
        switch (d.read) {
        case ReadRule::FirstCharOne: obj.*d.flag = !v.empty() && v[0] == '1'; break;
        case ReadRule::ValueIsOne: obj.*d.flag = v == "1"; break;
        default: obj.*d.flag = true; break;
        }
        return HookResult::Done;
    case Kind::Double: obj.*d.dbl = ReadDouble(v); return HookResult::Done;
    case Kind::Hook:
        if (d.hookDecode == nullptr)
            return HookResult::NotMine;
        return d.hookDecode(obj, v) ? HookResult::Done : HookResult::Fail;
    case Kind::List: return d.listDecode(obj, d, rd, v);
    }
    return HookResult::NotMine;
}

template <class T>
HookResult DecodeTag(T& obj, const FieldTable<T>& table, int tag, std::string_view v, FieldReader& rd) {
    for (const FieldDef<T>* d = table.Find(tag); d != nullptr; d = table.Next(d)) {
        HookResult r = DecodeEntry(obj, *d, rd, v);
        if (r != HookResult::NotMine)
            return r;
    }
    if constexpr (requires { obj.DecodeOther(tag, v, rd); })
        return obj.DecodeOther(tag, v, rd);
    return HookResult::NotMine;
}

// The routing section's own table (the fields between the header and "12=1~").
const FieldTable<CBaseMsg>& RoutingFieldTable();
// The routing section's fields by the general walk of that table (the base part's encoder takes a
// shorter way for the usual section; the two write the same bytes).
bool EncodeRoutingByTable(const CBaseMsg& m, FieldWriter& w);

// A decoder that starts at the frame's first byte reads the header and routing fields again, so that
// the class's own members for routing tags (an order's own DbsNo beside the base part's) get the
// routing section's values. The routing section was read into the base part already; when the class
// reads every routing tag it knows the way the routing table does, those values are copied from the
// base part for the tags the section carried, and the second pass is skipped. `usable` is false when
// a class reads a routing tag differently, knows a header tag, or reads unknown tags itself.
template <class T>
struct RoutingCopyPlan {
    bool usable = false;
    // (entry of the class, index of the routing table's entry) for members that are not the base part's.
    std::vector<std::pair<const FieldDef<T>*, int>> copies;
};

template <class T>
const RoutingCopyPlan<T>& RoutingPlan() {
    static const RoutingCopyPlan<T> plan = [] {
        RoutingCopyPlan<T> p;
        if constexpr (requires(T& t, int tag, std::string_view v, FieldReader& rd) { t.DecodeOther(tag, v, rd); }) {
            return p;
        } else {
            const auto& mine = T::Fields();
            for (int tag : {1, 2, static_cast<int>(MsgTags::EndOfRoutingInfo)})
                if (mine.Find(tag) != nullptr)
                    return p;
            const auto routing = RoutingFieldTable().fields();
            if (routing.size() > 32)
                return p;
            for (std::size_t i = 0; i < routing.size(); ++i) {
                const auto& r = routing[i];
                for (const FieldDef<T>* d = mine.Find(r.tag); d != nullptr; d = mine.Next(d)) {
                    if (d->kind != r.kind || d->read != r.read)
                        return p;
                    bool sameMember = false;
                    switch (r.kind) {
                    case Kind::Int: sameMember = d->i32 == static_cast<int T::*>(r.i32); break;
                    case Kind::Char: sameMember = d->ch == static_cast<char T::*>(r.ch); break;
                    case Kind::Flag: sameMember = d->flag == static_cast<bool T::*>(r.flag); break;
                    case Kind::Text: sameMember = d->text == static_cast<std::string T::*>(r.text); break;
                    default: return p;  // hooks and others: read them again
                    }
                    if (!sameMember)
                        p.copies.emplace_back(d, static_cast<int>(i));
                }
            }
            p.usable = true;
            return p;
        }
    }();
    return plan;
}

// Copies the routing section's values from the base part into the class's own members, as a second
// read of that section would have set them.
template <class T>
void CopyRoutingValues(T& msg, const RoutingCopyPlan<T>& plan) {
    const auto routing = RoutingFieldTable().fields();
    for (const auto& [d, i] : plan.copies) {
        if ((msg.RoutingSeen & (1u << i)) == 0)
            continue;
        const auto& r = routing[static_cast<std::size_t>(i)];
        const CBaseMsg& base = msg;
        switch (r.kind) {
        case Kind::Int: msg.*(d->i32) = base.*(r.i32); break;
        case Kind::Char: msg.*(d->ch) = base.*(r.ch); break;
        case Kind::Flag: msg.*(d->flag) = base.*(r.flag); break;
        case Kind::Text: msg.*(d->text) = base.*(r.text); break;
        default: break;
        }
    }
}

inline bool IsItemEnd(int tag) {
    return tag == static_cast<int>(MsgTags::EndListItem) || tag == static_cast<int>(MsgTags::EndListItem2);
}

} // namespace detail

// The text a decoder of this message reads: the frame from BodyOffset, or from its first byte. False
// (text untouched) without a frame, or with a BodyOffset outside it.
bool MessageText(const CBaseMsg& msg, DecodeFrom from, std::string_view& text);

// For a frame whose body is deflated (Compressed set): takes the reason fields that stand before the
// deflated bytes, inflates the rest into `inflated` and points text at it. False when it does not inflate.
bool InflateMessageText(CBaseMsg& msg, std::string_view& text, std::string& inflated);

namespace detail {

// The walk of DecodeFieldsUntil over a table in hand; without Filtered (a whole message's decode)
// no field is tested against stop or common-only tags. Terminated: text runs to the end of a
// std::string, whose NUL ends the field scans (see ParseFieldAt).
template <bool Filtered, bool Terminated = false, class T>
bool DecodeFieldsWith(T& msg, const FieldTable<T>& table, std::string_view text, std::span<const int> stopTags,
                      std::span<const int> commonOnlyTags) {
    auto contains = [](std::span<const int> tags, int tag) {
        for (int t : tags)
            if (t == tag)
                return true;
        return false;
    };
    FieldReader rd(text, table.options().maxValueLen);
    for (;;) {
        int tag = 0;
        std::string_view v;
        int r = rd.template Next<Terminated>(tag, v);
        if (r <= 0)
            return r == 0;
        if (Filtered && contains(stopTags, tag))
            return true;
        HookResult h = Filtered && contains(commonOnlyTags, tag) ? HookResult::NotMine
                                                                  : detail::DecodeTag(msg, table, tag, v, rd);
        if (h == HookResult::Fail)
            return false;
        if (h == HookResult::NotMine)
            msg.TvlDecodeCommonInfo(tag, v);
    }
}

} // namespace detail

// Decodes fields from text into a message by its table (DecodeOther and TvlDecodeCommonInfo take
// the rest) until the end of the text, or until a field whose tag is in stopTags: true then. Tags in
// commonOnlyTags skip the table and go to TvlDecodeCommonInfo (e.g. item markers read as plain fields).
// False at a malformed field or a failing hook; what was read before it stays. No AfterDecode.
// For partial decoders, e.g. a reply's header fields up to its list:
//   std::string_view text; std::string inflated;
//   if (!MessageText(*this, DecodeFrom::BodyOffset, text) || (Compressed && !InflateMessageText(*this, text, inflated)))
//       return false;
//   static constexpr int kStop[] = {static_cast<int>(MsgTags::EndList)};
//   return DecodeFieldsUntil(*this, text, kStop);
template <class T>
bool DecodeFieldsUntil(T& msg, std::string_view text, std::span<const int> stopTags,
                       std::span<const int> commonOnlyTags = {}) {
    return detail::DecodeFieldsWith<true>(msg, T::Fields(), text, stopTags, commonOnlyTags);
}

// An item's fields without markers, for hooks that frame a list themselves (BeginList/EndList pairs).
template <class Item>
bool EncodeItemFields(const Item& item, FieldWriter& w) {
    return detail::EncodeFields(item, w);
}

// One field into an item by the item's table, for unbracketed lists (a key tag starts an item in
// DecodeOther, the following tags fill the newest one). NotMine when the item has no such tag.
template <class Item>
HookResult DecodeItemField(Item& item, int tag, std::string_view value, FieldReader& rd) {
    return detail::DecodeTag(item, Item::Fields(), tag, value, rd);
}

// Every field of the table back to its default; lists emptied (their items deleted).
template <class T>
void ResetFields(T& obj) {
    for (const auto& d : T::Fields().fields()) {
        switch (d.kind) {
        case Kind::Text:
        case Kind::Time:
        case Kind::Date: obj.*d.text = d.defText; break;
        case Kind::Int: obj.*d.i32 = static_cast<int>(d.defInt); break;
        case Kind::UInt: obj.*d.u32 = static_cast<std::uint32_t>(d.defInt); break;
        case Kind::Int64: obj.*d.i64 = d.defInt; break;
        case Kind::Char: obj.*d.ch = static_cast<char>(d.defInt); break;
        case Kind::Flag: obj.*d.flag = d.defInt != 0; break;
        case Kind::Double: obj.*d.dbl = d.defDouble; break;
        case Kind::Hook:
            if (d.hookReset)
                d.hookReset(obj);
            break;
        case Kind::List: d.listReset(obj); break;
        }
    }
}

// Appends an item's fields (no markers) and returns the characters appended; -1 (out unchanged)
// when a value cannot travel.
template <class T>
int EncodeItem(const T& item, std::string& out) {
    std::size_t before = out.size();
    FieldWriter w(out);
    if (!detail::EncodeFields(item, w)) {
        out.resize(before);
        return -1;
    }
    return static_cast<int>(out.size() - before);
}

// Reads an item's fields from text up to and including its end marker (26 or 657, whatever their
// value); returns the characters consumed (all of them when the text ends first), -1 when malformed.
template <class T>
int DecodeItem(T& item, std::string_view text, int maxLen = CBaseMsg::kMaxValueLen) {
    const auto& table = T::Fields();
    FieldReader rd(text, maxLen);
    for (;;) {
        int tag = 0;
        std::string_view v;
        int r = rd.Next(tag, v);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        if (table.Find(tag) == nullptr && detail::IsItemEnd(tag))
            break;
        if (detail::DecodeTag(item, table, tag, v, rd) == HookResult::Fail)
            return -1;
    }
    if constexpr (requires { item.AfterDecode(); })
        item.AfterDecode();
    return static_cast<int>(rd.consumed());
}

template <class T>
int DecodeItem(T& item, const char* text) {
    return text == nullptr ? -1 : DecodeItem(item, std::string_view(text));
}

namespace detail {

// EncodeMessage with the class's fields written by encodeFields(msg, writer) -> bool: the table's
// walk, or the same table compiled entry by entry (CompiledFields.h).
template <class T, class EncodeFieldsFn>
bool EncodeMessageBy(T& msg, std::string& out, EncodeFieldsFn encodeFields) {
    if constexpr (requires { msg.BeforeEncode(); })
        msg.BeforeEncode();
    const auto& table = T::Fields();
    // One buffer for the whole frame, sized by the last frame of this class: the thread's spare
    // (the buffer of the last frame it replaced) when it has one, so that a connection encoding
    // into the same string frame after frame allocates nothing. out is left as it was on failure.
    static std::atomic<std::size_t> lastSize{256};
    std::string& spare = SpareFrameBuffer();
    std::string text = std::move(spare);
    text.clear();
    text.reserve(lastSize.load(std::memory_order_relaxed) + 32);
    const bool ok = [&] {
        // The base part is staged with the class's fields: one copy of the whole frame into text.
        FieldWriter w(text);
        if (!msg.TvlEncodeBase(w))
            return false;
        if (table.options().compress && msg.Compressed) {
            w.EndStage();
            std::string body;
            FieldWriter bw(body);
            if (!encodeFields(msg, bw) || !AppendCompressedBody(msg, text, body, table.options().compressLevel))
                return false;
        } else if (!encodeFields(msg, w)) {
            return false;
        }
        return msg.TvlFinalEncode(text);
    }();
    if (!ok) {
        KeepSpareFrameBuffer(text);
        return false;
    }
    lastSize.store(text.size(), std::memory_order_relaxed);
    KeepSpareFrameBuffer(out);
    out = std::move(text);
    return true;
}

} // namespace detail

// A message's whole text frame: BeforeEncode, base part, fields and lists in table order, the
// compressed body for compressing classes, the final header. On false, out is left unchanged.
template <class T>
bool EncodeMessage(T& msg, std::string& out) {
    return detail::EncodeMessageBy(msg, out, [](const T& m, FieldWriter& w) { return detail::EncodeFields(m, w); });
}

// Decodes a message's own fields from its RawMsg (inflating first for a compressing class): true
// when every field up to the end was well formed. Members read before a malformed field keep
// their values; nothing is reset first.
template <class T>
bool DecodeMessage(T& msg) {
    const auto& table = T::Fields();
    DecodeFrom from = table.options().from;
    // BodyOffset past the 16-character text header means the routing section has been read.
    if (from == DecodeFrom::FrameStart && msg.BodyOffset > 16 && msg.RawMsg && !msg.RawMsg->empty() &&
        (*msg.RawMsg)[0] == '1') {
        const auto& plan = detail::RoutingPlan<T>();
        if (plan.usable) {
            detail::CopyRoutingValues(msg, plan);
            from = DecodeFrom::BodyOffset;
        }
    }
    std::string_view text;
    if (!MessageText(msg, from, text))
        return false;
    std::string inflated;
    if (table.options().compress && msg.Compressed && !InflateMessageText(msg, text, inflated))
        return false;
    // text is the rest of RawMsg or the whole inflated body: either way it ends at a std::string's NUL.
    bool ok = detail::DecodeFieldsWith<false, true>(msg, table, text, {}, {});
    if constexpr (requires { msg.AfterDecode(); })
        msg.AfterDecode();
    return ok;
}

template <class T>
template <auto Member>
constexpr FieldDef<T> FieldDef<T>::List(ListTypes itemType) {
    using ListT = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    using Item = std::remove_pointer_t<decltype(std::declval<ListT&>().At(0))>;
    FieldDef f;
    f.tag = static_cast<int>(MsgTags::BeginListItem);
    f.endTag = static_cast<int>(MsgTags::EndListItem);
    f.kind = Kind::List;
    f.listType = static_cast<int>(itemType);
    f.listEncode = [](const T& obj, const FieldDef& d, FieldWriter& w) {
        const auto& list = obj.*Member;
        if (list.GetCount() == 0)
            return w.ok();
        if (d.reservePerItem > 0)
            w.out().reserve(w.out().size() + static_cast<std::size_t>(d.reservePerItem) * list.GetCount());
        for (const auto& item : list) {
            w.Int(d.tag, d.listType);
            if (!detail::EncodeFields(*item, w))
                return false;
            w.Int(d.endTag, d.listType);
        }
        return w.ok();
    };
    f.listDecode = [](T& obj, const FieldDef& d, FieldReader& rd, std::string_view v) {
        if (d.matchMarker && tvl::Atoi(v) != d.listType)
            return HookResult::NotMine;
        auto item = std::make_unique<Item>();
        int n = DecodeItem(*item, rd.Rest(), rd.maxLen());
        if (n < 0)
            return HookResult::Fail;
        rd.Advance(static_cast<std::size_t>(n));
        (obj.*Member).Add(std::move(item));
        return HookResult::Done;
    };
    f.listReset = [](T& obj) { (obj.*Member).Clear(); };
    return f;
}

} // namespace tvl::msg
