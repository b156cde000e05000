// Appends tag=value~ fields to a growing text and refuses values the format cannot carry ('~', NUL
// and other control characters): the failure sticks, so an encoder checks ok() once at the end.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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
    // Bytes appended as they are: a binary block, or text built elsewhere (never checked).
    void Raw(std::string_view bytes) { out_.append(bytes); }

    bool ok() const { return ok_; }
    void Fail() { ok_ = false; }
    std::string& out() { return out_; }

private:
    void Tag(int tag);
    std::string& out_;
    bool ok_ = true;
};

// The double text alone, as FieldWriter::Double writes it.
void AppendDouble(std::string& out, double v, DoubleFormat f);

} // namespace tvl::msg
