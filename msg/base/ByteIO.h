// Little-endian byte reader and writer for binary records (quote items, books, charts, compact
// frames): the reader checks every length against the end of its buffer and fails for good after.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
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
// 258 bytes, a block's length byte). Or writes into a fixed buffer (a compact frame built on the
// stack): bytes past its end are counted, not written, so size() still tells the whole length and
// the caller refuses a frame that did not fit. Always inlined: the compact quote writes every byte
// through a writer on its stack, which then stays in registers and keeps only the buffer's path.
class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(&out) {}
    ByteWriter(std::uint8_t* buf, std::size_t cap) : buf_(buf), cap_(cap) {}
    [[gnu::always_inline]] void U8(std::uint8_t v) {
        if (out_ != nullptr) {
            *out_ += static_cast<char>(v);
            return;
        }
        if (n_ < cap_)
            buf_[n_] = v;
        ++n_;
    }
    [[gnu::always_inline]] void U16(std::uint16_t v) { Word(v, 2); }
    [[gnu::always_inline]] void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    [[gnu::always_inline]] void U32(std::uint32_t v) { Word(v, 4); }
    [[gnu::always_inline]] void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    [[gnu::always_inline]] void Double(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Word(bits, 8);
    }
    [[gnu::always_inline]] void Bytes(std::string_view b) { Put(b.data(), b.size()); }
    // The n (at most 8) low bytes of a word, the lowest first: one store of the whole word into a
    // buffer with room (the bytes come from a register, not from bytes stored one by one).
    [[gnu::always_inline]] void Word(std::uint64_t bytes, std::size_t n) {
        if (out_ == nullptr && n_ <= cap_ && cap_ - n_ >= 8) {
            std::memcpy(buf_ + n_, &bytes, 8);
            n_ += n;
            return;
        }
        std::uint8_t b[8];
        for (std::size_t i = 0; i < 8; ++i)
            b[i] = static_cast<std::uint8_t>(bytes >> (8 * i));
        Put(b, n);
    }
    // Overwrites already written bytes (a length or a presence word filled in last).
    [[gnu::always_inline]] void PutU8At(std::size_t at, std::uint8_t v) {
        if (out_ != nullptr)
            (*out_)[at] = static_cast<char>(v);
        else if (at < cap_)
            buf_[at] = v;
    }
    void PutU16At(std::size_t at, std::uint16_t v);
    void PutU32At(std::size_t at, std::uint32_t v);
    std::size_t size() const { return out_ != nullptr ? out_->size() : n_; }
    // The string written to (a writer over a string only).
    std::string& out() { return *out_; }

private:
    [[gnu::always_inline]] void Put(const void* p, std::size_t n) {
        if (out_ != nullptr) {
            Append(p, n);
            return;
        }
        if (n_ <= cap_ && n <= cap_ - n_)
            std::memcpy(buf_ + n_, p, n);
        n_ += n;
    }

    // The string's path, out of line so that the buffer's path stays small where it is inlined.
    void Append(const void* p, std::size_t n);

    std::string* out_ = nullptr;
    std::uint8_t* buf_ = nullptr;
    std::size_t cap_ = 0;
    std::size_t n_ = 0;
};

} // namespace tvl::msg
