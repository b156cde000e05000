// The bounded little-endian reader and the growing writer of binary records.
#include "msg/base/ByteIO.h"

#include <cstring>

namespace tvl::msg {

std::uint32_t ByteReader::U32() {
    if (!Need(4))
        return 0;
    // Each byte is widened before its shift, since a top byte of 0x80 or more would otherwise
    // reach the sign bit of an int. Bytes 01 02 00 00 give 513.
    std::uint32_t v = std::uint32_t(p_[0]) | (std::uint32_t(p_[1]) << 8) | (std::uint32_t(p_[2]) << 16) |
                      (std::uint32_t(p_[3]) << 24);
    p_ += 4;
    return v;
}

double ByteReader::Double() {
    if (!Need(8))
        return 0.0;
    std::uint64_t bits = 0;
    // Starting from the last byte puts p_[0] lowest, whatever the host's byte order.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p_[i];
    p_ += 8;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Reached from Put only when out_ is set.
void ByteWriter::Append(const void* p, std::size_t n) { out_->append(static_cast<const char*>(p), n); }

void ByteWriter::PutU16At(std::size_t at, std::uint16_t v) {
    PutU8At(at, static_cast<std::uint8_t>(v & 0xFF));
    PutU8At(at + 1, static_cast<std::uint8_t>(v >> 8));
}

// Overwrites four bytes already written; it does not extend the output.
void ByteWriter::PutU32At(std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i)
        PutU8At(at + i, static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

} // namespace tvl::msg
