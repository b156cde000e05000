// Appends tag=value~ fields to a growing text and refuses values the format cannot carry ('~', NUL
// and other control characters): the failure sticks, so an encoder checks ok() once at the end.
#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/ShortDecimal.h"
#if defined(__SSE2__) && defined(__GLIBCXX__)
#include <emmintrin.h>
#define TVL_FIELDWRITER_SSE2 1
#endif

namespace tvl::msg {

// How a double is written: "%.<digits>lg" (or "%.<digits>lf" when fixed), of the value plus 1e-15
// when offset is set (0 itself is never shifted).
struct DoubleFormat {
    std::uint8_t digits = 10;
    bool fixed = false;
    bool offset = true;
};

// True when a text value can travel: no '~', no NUL, no other control character (bytes >= 0x80,
// UTF-8, are fine).
bool IsValidFieldValue(std::string_view v);

class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : out_(out) {}

    // An empty text fails like a bad one: an empty value is malformed for every reader.
    void Text(int tag, std::string_view v);
    void Int(int tag, long long v);
    void UInt(int tag, unsigned long long v);
    void Char(int tag, char c);
    void Double(int tag, double v, DoubleFormat f = {});
    // The same with the tag's text made beforehand: "<tag>=" (a field table keeps one per entry).
    void Text(std::string_view tagEq, std::string_view v);
    void Int(std::string_view tagEq, long long v);
    void UInt(std::string_view tagEq, unsigned long long v);
    void Char(std::string_view tagEq, char c);
    void Double(std::string_view tagEq, double v, DoubleFormat f = {});
    // A table entry's text member: the same as Text(tagEq, v), for a tagEq whose storage holds 16
    // characters (a table keeps each tag text in 16). A std::string's buffer holds at least 16 bytes
    // too, so a short value is checked and copied as one 16-byte block, in one pass.
    void EntryText(std::string_view tagEq, const std::string& v);
    // The same for a table entry's numbers and chars: the tag's 16 characters copied whole.
    void EntryInt(std::string_view tagEq, long long v) { EntryInteger(tagEq, v); }
    // A table's 32-bit members: the 32-bit conversion without a range test; a count, quantity or
    // id under 10,000 (either sign) from digit pairs, any other value by the general writer.
    void EntryInt32(std::string_view tagEq, std::int32_t v) { EntryInt32Inline(tagEq, v); }
    void EntryUInt32(std::string_view tagEq, std::uint32_t v) { EntryUInt32Inline(tagEq, v); }
    // The same always inline, for a short table's compiled walk (a large one's would outgrow the
    // instruction cache: it lets the compiler choose).
    [[gnu::always_inline]] void EntryInt32Inline(std::string_view tagEq, std::int32_t v) {
        const std::uint32_t a = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
        if (!EntrySmallInteger(tagEq, a, v < 0))
            EntryInteger(tagEq, v);
    }
    [[gnu::always_inline]] void EntryUInt32Inline(std::string_view tagEq, std::uint32_t v) {
        if (!EntrySmallInteger(tagEq, v, false))
            EntryInteger(tagEq, v);
    }
    void EntryChar(std::string_view tagEq, char c);
    // A compiled walk's run of number and char entries, written at a cursor the caller keeps in a
    // register: room for n characters made once (the stage flushed first when it lacks them), and
    // the stage's length stored once at the run's end. Kept in the writer, the length would be
    // stored and read again through memory between every two entries, one chain of them. Null when
    // not staging or n is more than the stage holds.
    char* RunBegin(std::size_t n) { return StageRoom(n); }
    void RunEnd(char* p) { staged_ = static_cast<std::size_t>(p - stage_); }
    // The entries at a run's cursor p, as EntryInt32, EntryUInt32, EntryChar and EntryDouble write
    // them, each within the room those take (40, 40, 24 and 56 characters; tagEq's storage 16
    // characters, at most 16 of them): the cursor after the entry. A value the inline step does not
    // take goes to the general writer, which may flush, so the cursor is read again after it.
    [[gnu::always_inline]] char* RunInt32(char* p, std::string_view tagEq, std::int32_t v) {
        const std::uint32_t a = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
        if (a < 10000u)
            return PutSmallInteger(p, tagEq, a, v < 0);
        RunEnd(p);
        EntryInteger(tagEq, v);
        return stage_ + staged_;
    }
    [[gnu::always_inline]] char* RunUInt32(char* p, std::string_view tagEq, std::uint32_t v) {
        if (v < 10000u)
            return PutSmallInteger(p, tagEq, v, false);
        RunEnd(p);
        EntryInteger(tagEq, v);
        return stage_ + staged_;
    }
    [[gnu::always_inline]] char* RunChar(char* p, std::string_view tagEq, char c) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != '~' && u != 0x7F) {
            PutTag(p, tagEq);
            p[tagEq.size()] = c;
            p[tagEq.size() + 1] = '~';
            return p + tagEq.size() + 2;
        }
        RunEnd(p);
        Char(tagEq, c);
        return stage_ + staged_;
    }
    // For a format EntryDouble takes in its short step (not fixed, 1 to 15 digits).
    [[gnu::always_inline]] char* RunDouble(char* p, std::string_view tagEq, double v, DoubleFormat f) {
        PutTag(p, tagEq);
        const double x = v != 0.0 && f.offset ? v + 1e-15 : v;
        if (char* end = tvl::shortg::WriteShortG6(p + tagEq.size(), x, f.digits)) {
            *end = '~';
            return end + 1;
        }
        RunEnd(p);
        EntryDoubleOther(tagEq, v, f);
        return stage_ + staged_;
    }
    // A table entry's double: the tag's 16 characters copied whole, the text written in place; a
    // usual price in one inline step (shortg::WriteShortG6), any other value out of line.
    void EntryDouble(std::string_view tagEq, double v, DoubleFormat f);
    // Bytes appended as they are: a binary block, or text built elsewhere (never checked).
    void Raw(std::string_view bytes) {
        Flush();
        out_.append(bytes);
    }

    // Bytes of text built elsewhere (never checked), staged like a field when staging and there is
    // room: a frame's fixed pieces then reach the text with the fields, in one copy.
    void StageRaw(std::string_view bytes) {
        if (char* p = StageRoom(bytes.size())) {
            std::memcpy(p, bytes.data(), bytes.size());
            staged_ += bytes.size();
            return;
        }
        Raw(bytes);
    }
    // Characters written so far, staged ones included.
    std::size_t size() const { return out_.size() + staged_; }

    bool ok() const { return ok_; }
    void Fail() { ok_ = false; }
    // The text written so far (staged fields included); a hook may append to it directly.
    std::string& out() {
        Flush();
        return out_;
    }

    // Between BeginStage and EndStage, fields are gathered in a buffer of the writer and appended
    // to the text in one piece when it fills and at EndStage. The table walker stages its plain
    // fields and ends the stage before every hook or list, which may hold the text itself.
    void BeginStage() { staging_ = true; }
    void EndStage() {
        Flush();
        staging_ = false;
    }

private:
    static constexpr std::size_t kStage = 512;
    // Room for n more characters in the stage (flushed first when it is nearly full), or null when
    // not staging or n is too long for it.
    char* StageRoom(std::size_t n) {
        if (!staging_ || n > kStage)
            return nullptr;
        if (kStage - staged_ < n)
            Flush();
        return stage_ + staged_;
    }
    // The digits of v at p (room for 24): a value that fits 32 bits takes the 32-bit conversion,
    // whose divisions are cheaper (most members are 32-bit words, held in 64 by the table).
    template <class V>
    static char* WriteInteger(char* p, V v) {
        if constexpr (sizeof(V) <= 4)
            return std::to_chars(p, p + 24, v).ptr;
        using Narrow = std::conditional_t<std::is_signed_v<V>, std::int32_t, std::uint32_t>;
        if (v == static_cast<V>(static_cast<Narrow>(v)))
            return std::to_chars(p, p + 24, static_cast<Narrow>(v)).ptr;
        return std::to_chars(p, p + 24, v).ptr;
    }
    // "<tag>=<digits of a>~" staged, with a '-' first when negative, for a under 10,000 (one or two
    // digit pairs); false (nothing written) for a larger value, or when not staging or near the
    // stage's end, which the general writer takes.
    [[gnu::always_inline]] bool EntrySmallInteger(std::string_view tagEq, std::uint32_t a, bool negative) {
        const std::size_t t = tagEq.size();
        if (a >= 10000u || !staging_ || t > 16 || kStage - staged_ < 40)
            return false;
        staged_ = static_cast<std::size_t>(PutSmallInteger(stage_ + staged_, tagEq, a, negative) - stage_);
        return true;
    }
    // The tag's text at p: its first 8 bytes when it fits them (one store for a table's constant
    // tag), else its 16.
    [[gnu::always_inline]] static void PutTag(char* p, std::string_view tagEq) {
        if (tagEq.size() <= 8)
            std::memcpy(p, tagEq.data(), 8);
        else
            std::memcpy(p, tagEq.data(), 16);
    }
    // "<tag>=<digits of a>~" at p, a under 10,000, with a '-' first when negative: the end.
    [[gnu::always_inline]] static char* PutSmallInteger(char* p, std::string_view tagEq, std::uint32_t a,
                                                        bool negative) {
        const std::size_t t = tagEq.size();
        PutTag(p, tagEq);
        p += t;
        *p = '-';
        p += negative ? 1 : 0;
        const std::uint32_t hi = a / 100u, lo = a % 100u;
        const std::uint32_t lead = hi != 0 ? hi : lo;  // the first pair written
        const bool single = lead < 10u;
        std::memcpy(p, tvl::shortg::kDigitPairs + 2 * lead + (single ? 1 : 0), 2);
        p += single ? 1 : 2;
        if (hi != 0) {
            std::memcpy(p, tvl::shortg::kDigitPairs + 2 * lo, 2);
            p += 2;
        }
        *p++ = '~';
        return p;
    }
    // One integer field, signed or not: staged when there is room, else straight to the text.
    template <class V>
    void IntegerField(std::string_view tagEq, V v);
    template <class V>
    [[gnu::noinline]] void EntryInteger(std::string_view tagEq, V v) {
        const std::size_t t = tagEq.size();
        if (staging_ && t <= 16) {
            // 16 tag bytes, at most 20 digits and '~'.
            if (kStage - staged_ < 40)
                Flush();
            char* p = stage_ + staged_;
            std::memcpy(p, tagEq.data(), 16);
            char* end = WriteInteger(p + t, v);
            *end++ = '~';
            staged_ = static_cast<std::size_t>(end - stage_);
            return;
        }
        if constexpr (std::is_signed_v<V>)
            Int(tagEq, static_cast<long long>(v));
        else
            UInt(tagEq, static_cast<unsigned long long>(v));
    }
    // EntryDouble's other values and formats.
    void EntryDoubleOther(std::string_view tagEq, double v, DoubleFormat f);
    void Flush() {
        if (staged_ != 0) {
            out_.append(stage_, staged_);
            staged_ = 0;
        }
    }

    std::string& out_;
    bool ok_ = true;
    bool staging_ = false;
    std::size_t staged_ = 0;
    char stage_[kStage];
};

[[gnu::always_inline]] inline void FieldWriter::EntryText(std::string_view tagEq, const std::string& v) {
#if TVL_FIELDWRITER_SSE2
    const std::size_t n = v.size();
    const std::size_t t = tagEq.size();
    if (n - 1 < 16 && t <= 16 && staging_) {  // 1 to 16 characters
        // 16 tag bytes, then 16 value bytes over the tag's tail, then '~': at most 33 written.
        if (kStage - staged_ < 40)
            Flush();
        char* p = stage_ + staged_;
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.data()));
        // Control characters (min(c, 0x1F) == c), and '~' or DEL (c | 1 == 0x7F).
        const __m128i ctl = _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(0x1F)), x);
        const __m128i tilde = _mm_cmpeq_epi8(_mm_or_si128(x, _mm_set1_epi8(1)), _mm_set1_epi8(0x7F));
        const unsigned bad = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ctl, tilde))) & ((1u << n) - 1);
        if (bad != 0) {
            ok_ = false;
            return;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_loadu_si128(reinterpret_cast<const __m128i*>(tagEq.data())));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + t), x);
        p[t + n] = '~';
        staged_ += t + n + 1;
        return;
    }
#endif
    Text(tagEq, v);
}

[[gnu::always_inline]] inline void FieldWriter::EntryChar(std::string_view tagEq, char c) {
    const std::size_t t = tagEq.size();
    const auto u = static_cast<unsigned char>(c);
    if (staging_ && t <= 16 && u >= 0x20 && u != '~' && u != 0x7F) {
        if (kStage - staged_ < 24)
            Flush();
        char* p = stage_ + staged_;
        std::memcpy(p, tagEq.data(), 16);
        p[t] = c;
        p[t + 1] = '~';
        staged_ += t + 2;
        return;
    }
    Char(tagEq, c);
}

[[gnu::always_inline]] inline void FieldWriter::EntryDouble(std::string_view tagEq, double v, DoubleFormat f) {
    const std::size_t t = tagEq.size();
    if (staging_ && t <= 16 && !f.fixed && f.digits >= 1 && f.digits <= 15) {
        // 16 tag bytes, the writer's 32, and '~'.
        if (kStage - staged_ < 56)
            Flush();
        char* p = stage_ + staged_;
        std::memcpy(p, tagEq.data(), 16);
        const double x = v != 0.0 && f.offset ? v + 1e-15 : v;
        // WriteDoubleG's first step for these precisions (zero, infinities and NaN fail it too).
        if (char* end = tvl::shortg::WriteShortG6(p + t, x, f.digits)) {
            *end++ = '~';
            staged_ = static_cast<std::size_t>(end - stage_);
            return;
        }
    }
    EntryDoubleOther(tagEq, v, f);
}

// "<tag>=" of a tag into buf (at least 13 characters); returns its length.
std::size_t TagText(int tag, char* buf);

// The double text alone, as FieldWriter::Double writes it.
void AppendDouble(std::string& out, double v, DoubleFormat f);

} // namespace tvl::msg
