// The bounded little-endian reader and the growing writer of binary records.
#include "msg/base/ByteIO.h"

#include <cstring>

namespace tvl::msg {

std::uint32_t ByteReader::U32() {
    if (!Need(4))
        return 0;
    std::uint32_t v = std::uint32_t(p_[0]) | (std::uint32_t(p_[1]) << 8) | (std::uint32_t(p_[2]) << 16) |
                      (std::uint32_t(p_[3]) << 24);
    p_ += 4;
    return v;
}

double ByteReader::Double() {
    if (!Need(8))
        return 0.0;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p_[i];
    p_ += 8;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

void ByteWriter::U16(std::uint16_t v) {
    out_ += static_cast<char>(v & 0xFF);
    out_ += static_cast<char>(v >> 8);
}

void ByteWriter::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void ByteWriter::Double(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out_ += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void ByteWriter::PutU16At(std::size_t at, std::uint16_t v) {
    out_[at] = static_cast<char>(v & 0xFF);
    out_[at + 1] = static_cast<char>(v >> 8);
}

void ByteWriter::PutU32At(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out_[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace tvl::msg
