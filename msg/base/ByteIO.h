// Little-endian byte reader and writer for binary records (quote items, books, charts, compact
// frames): the reader checks every length against the end of its buffer and fails for good after.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl::msg {

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const void* data, std::size_t size)
        : p_(static_cast<const std::uint8_t*>(data)), end_(p_ + size), begin_(p_) {}
    explicit ByteReader(std::string_view bytes) : ByteReader(bytes.data(), bytes.size()) {}

    // A read past the end returns 0 (or leaves the output empty) and turns ok() false for good.
    // Inline: the compact quote decoder reads most of its bytes through these.
    std::uint8_t U8() { return Need(1) ? *p_++ : 0; }
    std::uint16_t U16() {
        if (!Need(2))
            return 0;
        std::uint16_t v = static_cast<std::uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        return v;
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    double Double();
    // n raw bytes as a view into the buffer.
    std::string_view Bytes(std::size_t n) {
        if (!Need(n))
            return {};
        std::string_view v(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return v;
    }
    void Skip(std::size_t n) { Bytes(n); }
    // The next byte without consuming it (0 and failure at the end).
    std::uint8_t Peek() { return Need(1) ? *p_ : 0; }

    bool ok() const { return ok_; }
    void Fail() { ok_ = false; }
    std::size_t remaining() const { return ok_ ? static_cast<std::size_t>(end_ - p_) : 0; }
    std::size_t consumed() const { return static_cast<std::size_t>(p_ - begin_); }
    const std::uint8_t* pos() const { return p_; }

private:
    bool Need(std::size_t n) {
        if (!ok_ || static_cast<std::size_t>(end_ - p_) < n) {
            ok_ = false;
            return false;
        }
        return true;
    }
    const std::uint8_t* p_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    const std::uint8_t* begin_ = nullptr;
    bool ok_ = true;
};

// Appends to a growing byte string; it never fails, the caller bounds the total (a compact frame's
// 258 bytes, a block's length byte).
class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(out) {}
    void U8(std::uint8_t v) { out_ += static_cast<char>(v); }
    void U16(std::uint16_t v);
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Double(double v);
    void Bytes(std::string_view b) { out_.append(b); }
    // Overwrites already written bytes (a length or a presence word filled in last).
    void PutU8At(std::size_t at, std::uint8_t v) { out_[at] = static_cast<char>(v); }
    void PutU16At(std::size_t at, std::uint16_t v);
    void PutU32At(std::size_t at, std::uint32_t v);
    std::size_t size() const { return out_.size(); }
    std::string& out() { return out_; }

private:
    std::string& out_;
};

} // namespace tvl::msg
