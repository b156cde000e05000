// Field appending for the text form: locale-independent numbers and the value check that keeps a
// frame readable by peers that do not unescape anything.
#include "msg/base/FieldWriter.h"

#include "platform/core/Numbers.h"

namespace tvl::msg {

bool IsValidFieldValue(std::string_view v) {
    for (unsigned char c : v) {
        if (c == '~' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

void AppendDouble(std::string& out, double v, DoubleFormat f) {
    if (v != 0.0 && f.offset)
        v += 1e-15;
    if (f.fixed)
        tvl::AppendDoubleF(out, v, f.digits);
    else
        tvl::AppendDoubleG(out, v, f.digits);
}

void FieldWriter::Tag(int tag) {
    tvl::AppendInt(out_, tag);
    out_ += '=';
}

void FieldWriter::Text(int tag, std::string_view v) {
    if (v.empty() || !IsValidFieldValue(v)) {
        ok_ = false;
        return;
    }
    Tag(tag);
    out_.append(v);
    out_ += '~';
}

void FieldWriter::Int(int tag, long long v) {
    Tag(tag);
    tvl::AppendInt(out_, v);
    out_ += '~';
}

void FieldWriter::UInt(int tag, unsigned long long v) {
    Tag(tag);
    tvl::AppendUInt(out_, v);
    out_ += '~';
}

void FieldWriter::Char(int tag, char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u == '~' || u < 0x20 || u == 0x7F) {
        ok_ = false;
        return;
    }
    Tag(tag);
    out_ += c;
    out_ += '~';
}

void FieldWriter::Double(int tag, double v, DoubleFormat f) {
    Tag(tag);
    AppendDouble(out_, v, f);
    out_ += '~';
}

} // namespace tvl::msg
