// Field appending for the text form: locale-independent numbers and the value check that keeps a
// frame readable by peers that do not unescape anything.
#include "msg/base/FieldWriter.h"

#include "msg/base/FieldTable.h"

#include "platform/core/Numbers.h"

#include <array>
#include <charconv>
#include <cstring>

namespace tvl::msg {

namespace {

// The bytes a text value cannot carry: '~', NUL and the other control characters.
constexpr auto kBadByte = [] {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 0x20; ++c)
        t[static_cast<std::size_t>(c)] = 1;
    t['~'] = 1;
    t[0x7F] = 1;
    return t;
}();

// n bytes from src to dst without a library call for the short ones (most tags and values): two
// overlapping words cover any length from a word to two words.
inline void CopyShort(char* dst, const char* src, std::size_t n) {
    if (n >= 8 && n <= 16) {
        std::uint64_t a, b;
        std::memcpy(&a, src, 8);
        std::memcpy(&b, src + n - 8, 8);
        std::memcpy(dst, &a, 8);
        std::memcpy(dst + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t a, b;
        std::memcpy(&a, src, 4);
        std::memcpy(&b, src + n - 4, 4);
        std::memcpy(dst, &a, 4);
        std::memcpy(dst + n - 4, &b, 4);
    } else if (n < 4) {
        if (n != 0) {  // 1 to 3 bytes: first, middle and last cover them
            dst[0] = src[0];
            dst[n / 2] = src[n / 2];
            dst[n - 1] = src[n - 1];
        }
    } else {
        std::memcpy(dst, src, n);
    }
}

} // namespace

bool IsValidFieldValue(std::string_view v) {
    unsigned bad = 0;
    for (unsigned char c : v)
        bad |= kBadByte[c];
    return bad == 0;
}

int StringLengthWordOffset() {
    // Three probes of different lengths: the one word that holds each probe's length in all three.
    // Each holds 15 characters first, so that every byte of its inline buffer is written before the
    // scan reads it (an unwritten byte could pass for a second candidate).
    std::string empty(15, '#'), three(15, '#'), eleven(15, '#');
    empty.clear();
    three.assign("abc");
    eleven.assign("abcdefghijk");
    auto wordAt = [](const std::string& s, std::size_t off) {
        std::uint64_t w = 0;
        std::memcpy(&w, reinterpret_cast<const char*>(&s) + off, sizeof w);
        return w;
    };
    int found = -1;
    for (std::size_t off = 0; off + 8 <= sizeof(std::string); off += alignof(std::size_t)) {
        if (wordAt(empty, off) == 0 && wordAt(three, off) == 3 && wordAt(eleven, off) == 11) {
            if (found >= 0)
                return -1;  // two candidates: judge texts by their full rule
            found = static_cast<int>(off);
        }
    }
    return found;
}

std::size_t TagText(int tag, char* buf) {
    char* end = std::to_chars(buf, buf + 12, tag).ptr;
    *end++ = '=';
    return static_cast<std::size_t>(end - buf);
}

void AppendDouble(std::string& out, double v, DoubleFormat f) {
    if (v != 0.0 && f.offset)
        v += 1e-15;
    if (f.fixed)
        tvl::AppendDoubleF(out, v, f.digits);
    else
        tvl::AppendDoubleG(out, v, f.digits);
}

void FieldWriter::Text(std::string_view tagEq, std::string_view v) {
    if (v.empty()) {
        ok_ = false;
        return;
    }
    // The value is checked by comparisons the compiler runs many bytes at a time, then copied.
    unsigned bad = 0;
    for (unsigned char c : v)
        bad |= static_cast<unsigned>(c < 0x20) | static_cast<unsigned>(c == '~') | static_cast<unsigned>(c == 0x7F);
    if (bad != 0) {
        ok_ = false;
        return;
    }
    const std::size_t n = tagEq.size() + v.size() + 1;
    if (char* p = StageRoom(n)) {
        CopyShort(p, tagEq.data(), tagEq.size());
        CopyShort(p + tagEq.size(), v.data(), v.size());
        p[n - 1] = '~';
        staged_ += n;
        return;
    }
    Flush();
    out_.append(tagEq);
    out_.append(v);
    out_ += '~';
}

namespace {
// "<tagEq><v>~" at p: the characters written (at most 16 + 21 + 1).
template <class V>
std::size_t WriteIntField(char* p, std::string_view tagEq, V v) {
    CopyShort(p, tagEq.data(), tagEq.size());
    char* end = std::to_chars(p + tagEq.size(), p + tagEq.size() + 24, v).ptr;
    *end++ = '~';
    return static_cast<std::size_t>(end - p);
}
} // namespace

template <class V>
void FieldWriter::IntegerField(std::string_view tagEq, V v) {
    // A tag's text is at most 7 characters ("999999="); a longer one is taken on the slow path.
    if (tagEq.size() <= 16) {
        if (char* p = StageRoom(48)) {
            staged_ += WriteIntField(p, tagEq, v);
            return;
        }
    }
    Flush();
    char buf[32];
    out_.append(tagEq);
    out_.append(buf, WriteIntField(buf, {}, v));
}

void FieldWriter::Int(std::string_view tagEq, long long v) { IntegerField(tagEq, v); }
void FieldWriter::UInt(std::string_view tagEq, unsigned long long v) { IntegerField(tagEq, v); }

void FieldWriter::Char(std::string_view tagEq, char c) {
    if (kBadByte[static_cast<unsigned char>(c)] != 0) {
        ok_ = false;
        return;
    }
    const std::size_t n = tagEq.size() + 2;
    if (char* p = StageRoom(n)) {
        CopyShort(p, tagEq.data(), tagEq.size());
        p[n - 2] = c;
        p[n - 1] = '~';
        staged_ += n;
        return;
    }
    Flush();
    out_.append(tagEq);
    out_ += c;
    out_ += '~';
}

void FieldWriter::Double(std::string_view tagEq, double v, DoubleFormat f) {
    if (!f.fixed && f.digits <= 17) {
        if (char* p = StageRoom(tagEq.size() + 40)) {
            const double x = v != 0.0 && f.offset ? v + 1e-15 : v;
            CopyShort(p, tagEq.data(), tagEq.size());
            if (char* end = tvl::WriteDoubleG(p + tagEq.size(), x, f.digits)) {
                *end++ = '~';
                staged_ += static_cast<std::size_t>(end - p);
                return;
            }
        }
    }
    Flush();
    out_.append(tagEq);
    AppendDouble(out_, v, f);
    out_ += '~';
}

void FieldWriter::EntryDoubleOther(std::string_view tagEq, double v, DoubleFormat f) {
    const std::size_t t = tagEq.size();
    if (staging_ && t <= 16 && !f.fixed && f.digits <= 17) {
        // 16 tag bytes, the writer's 32, and '~'.
        if (kStage - staged_ < 56)
            Flush();
        char* p = stage_ + staged_;
        std::memcpy(p, tagEq.data(), 16);
        const double x = v != 0.0 && f.offset ? v + 1e-15 : v;
        // At precisions 1 to 15 EntryDouble has tried the short step on the same value.
        const bool pastScale6 = f.digits >= 1 && f.digits <= 15;
        if (char* end = pastScale6 ? tvl::WriteDoubleGPastScale6(p + t, x, f.digits)
                                   : tvl::WriteDoubleG(p + t, x, f.digits)) {
            *end++ = '~';
            staged_ = static_cast<std::size_t>(end - stage_);
            return;
        }
    }
    Double(tagEq, v, f);
}

void FieldWriter::Text(int tag, std::string_view v) {
    char t[16];
    Text(std::string_view(t, TagText(tag, t)), v);
}

void FieldWriter::Int(int tag, long long v) {
    char t[16];
    Int(std::string_view(t, TagText(tag, t)), v);
}

void FieldWriter::UInt(int tag, unsigned long long v) {
    char t[16];
    UInt(std::string_view(t, TagText(tag, t)), v);
}

void FieldWriter::Char(int tag, char c) {
    char t[16];
    Char(std::string_view(t, TagText(tag, t)), c);
}

void FieldWriter::Double(int tag, double v, DoubleFormat f) {
    char t[16];
    Double(std::string_view(t, TagText(tag, t)), v, f);
}

} // namespace tvl::msg
