// Length-prefixed texts and presence sections of the EP messages.
#include "msg/ep/EpBinary.h"


namespace tvl::msg::ep {

void PutText(ByteWriter& w, std::string_view s) {
    // Cutting has to come before the length byte is written. A text of 300 bytes would otherwise
    // announce 44 (300 - 256), and the reader would take the remainder for the next values.
    if (s.size() > kMaxTextLen)
        s = s.substr(0, kMaxTextLen);
    w.U8(static_cast<std::uint8_t>(s.size()));
    w.Bytes(s);
}

bool GetText(ByteReader& r, std::string& out) {
    std::size_t n = r.U8();
    std::string_view chars = r.Bytes(n);
    // Checked before the assignment, so out keeps its old value when the data ends early.
    if (!r.ok())
        return false;
    out.assign(chars);
    return true;
}

bool GetSection(ByteReader& r, std::uint32_t& bits) {
    std::size_t n = r.U8();
    std::string_view map = r.Bytes(n);
    if (!r.ok())
        return false;
    bits = 0;
    // Low byte first: bitmap bytes 05 01 give 0x0105. Bytes past the fourth are consumed but
    // ignored. The inner cast stops a byte of 0x80 or more from being sign-extended into the
    // higher bits.
    for (std::size_t i = 0; i < map.size() && i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(map[i])) << (8 * i);
    return true;
}

} // namespace tvl::msg::ep
