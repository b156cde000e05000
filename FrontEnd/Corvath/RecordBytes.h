// Bounded little-endian access to the service's byte records: a read past the end gives 0 (or an
// empty text) and a write past the end grows the record, so no layout can overrun its buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace corvath {

using Bytes = std::vector<std::uint8_t>;

class RecordView {
public:
    RecordView() = default;
    RecordView(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
    explicit RecordView(const Bytes& b) : p_(b.data()), n_(b.size()) {}

    std::size_t size() const { return n_; }
    bool Has(std::size_t off, std::size_t len) const { return off <= n_ && len <= n_ - off; }
    std::uint8_t U8(std::size_t off) const { return Has(off, 1) ? p_[off] : 0; }
    std::uint16_t U16(std::size_t off) const { return static_cast<std::uint16_t>(Raw(off, 2)); }
    std::int16_t I16(std::size_t off) const { return static_cast<std::int16_t>(Raw(off, 2)); }
    std::int32_t I32(std::size_t off) const { return static_cast<std::int32_t>(Raw(off, 4)); }
    std::uint32_t U32(std::size_t off) const { return static_cast<std::uint32_t>(Raw(off, 4)); }
    std::int64_t I64(std::size_t off) const { return static_cast<std::int64_t>(Raw(off, 8)); }
    double F64(std::size_t off) const {
        std::uint64_t v = Raw(off, 8);
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    // A zero-terminated text of at most max bytes at off (cut at the record's end).
    std::string Text(std::size_t off, std::size_t max) const {
        if (off >= n_) return {};
        std::size_t lim = std::min(max, n_ - off);
        const auto* s = reinterpret_cast<const char*>(p_ + off);
        std::size_t len = 0;
        while (len < lim && s[len] != 0) ++len;
        return std::string(s, len);
    }
    RecordView Sub(std::size_t off) const { return off <= n_ ? RecordView(p_ + off, n_ - off) : RecordView(); }
    RecordView Sub(std::size_t off, std::size_t len) const {
        if (off > n_) return {};
        return RecordView(p_ + off, std::min(len, n_ - off));
    }

private:
    std::uint64_t Raw(std::size_t off, std::size_t len) const {
        if (!Has(off, len)) return 0;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < len; ++i) v |= static_cast<std::uint64_t>(p_[off + i]) << (8 * i);
        return v;
    }
    const std::uint8_t* p_ = nullptr;
    std::size_t n_ = 0;
};

inline void PutRaw(Bytes& b, std::size_t off, std::uint64_t v, std::size_t len) {
    if (b.size() < off + len) b.resize(off + len, 0);
    for (std::size_t i = 0; i < len; ++i) b[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutU8(Bytes& b, std::size_t off, std::uint8_t v) { PutRaw(b, off, v, 1); }
inline void PutI16(Bytes& b, std::size_t off, std::int32_t v) { PutRaw(b, off, static_cast<std::uint16_t>(v), 2); }
inline void PutI32(Bytes& b, std::size_t off, std::int64_t v) { PutRaw(b, off, static_cast<std::uint32_t>(v), 4); }
inline void PutI64(Bytes& b, std::size_t off, std::int64_t v) { PutRaw(b, off, static_cast<std::uint64_t>(v), 8); }
inline void PutF64(Bytes& b, std::size_t off, double d) {
    std::uint64_t v;
    std::memcpy(&v, &d, sizeof v);
    PutRaw(b, off, v, 8);
}
// Writes the text zero-terminated into a field of width bytes (cut to width - 1).
inline void PutText(Bytes& b, std::size_t off, std::string_view s, std::size_t width) {
    if (b.size() < off + width) b.resize(off + width, 0);
    std::size_t n = std::min(s.size(), width - 1);
    std::memcpy(b.data() + off, s.data(), n);
    for (std::size_t i = n; i < width; ++i) b[off + i] = 0;
}

}  // namespace corvath
