// Field appending for the text form: locale-independent numbers and the value check that keeps a
// frame readable by peers that do not unescape anything.
#include "msg/base/FieldWriter.h"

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

} // namespace

bool IsValidFieldValue(std::string_view v) {
    unsigned bad = 0;
    for (unsigned char c : v)
        bad |= kBadByte[c];
    return bad == 0;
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
    out_.append(tagEq);
    out_.append(v);
    out_ += '~';
}

void FieldWriter::Int(std::string_view tagEq, long long v) {
    char buf[48];
    std::memcpy(buf, tagEq.data(), tagEq.size());
    char* end = std::to_chars(buf + tagEq.size(), buf + sizeof buf, v).ptr;
    *end++ = '~';
    out_.append(buf, end);
}

void FieldWriter::UInt(std::string_view tagEq, unsigned long long v) {
    char buf[48];
    std::memcpy(buf, tagEq.data(), tagEq.size());
    char* end = std::to_chars(buf + tagEq.size(), buf + sizeof buf, v).ptr;
    *end++ = '~';
    out_.append(buf, end);
}

void FieldWriter::Char(std::string_view tagEq, char c) {
    if (kBadByte[static_cast<unsigned char>(c)] != 0) {
        ok_ = false;
        return;
    }
    char buf[24];
    std::memcpy(buf, tagEq.data(), tagEq.size());
    char* end = buf + tagEq.size();
    *end++ = c;
    *end++ = '~';
    out_.append(buf, end);
}

void FieldWriter::Double(std::string_view tagEq, double v, DoubleFormat f) {
    out_.append(tagEq);
    AppendDouble(out_, v, f);
    out_ += '~';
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
