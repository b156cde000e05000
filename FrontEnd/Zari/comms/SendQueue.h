// The send queue of a connection: 64 KiB buffers filled completely before a new one is taken, written
// out from the head when the socket can take more.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

constexpr std::size_t kSendBufSize = 65536;

// One queued buffer. A message larger than the inline size (TLS only) gets a buffer of its exact
// length, so a TLS write can be repeated with the same bytes.
class CTvlSendBuf {
public:
    explicit CTvlSendBuf(std::size_t capacity = kSendBufSize) { Data.reserve(capacity); }
    virtual ~CTvlSendBuf() = default;

    std::size_t Free() const { return Data.capacity() - Data.size(); }
    const char* SendPtr() const { return Data.data() + Sent; }
    std::size_t Unsent() const { return Data.size() - Sent; }
    std::size_t Stored() const { return Data.size(); }

    std::vector<char> Data;  // the stored bytes; capacity fixed at construction
    std::size_t Sent = 0;    // bytes of Data already written
};

class CSendQueue {
public:
    std::size_t Count() const { return bufs_.size(); }
    bool Empty() const { return bufs_.empty(); }
    CTvlSendBuf* Head() { return bufs_.empty() ? nullptr : bufs_.front().get(); }
    void PopHead() { bufs_.pop_front(); }
    void Clear() { bufs_.clear(); }

    // Fills the tail buffer's free space, then new 64 KiB buffers.
    void Append(const char* bytes, std::size_t len);
    // The whole message in one new buffer (at least 64 KiB, larger when the message is).
    void AppendWhole(const char* bytes, std::size_t len);
    // A new empty buffer at the tail, so later appends never touch the buffers before it.
    void StartNewBuffer() { bufs_.push_back(std::make_unique<CTvlSendBuf>()); }

private:
    std::deque<std::unique_ptr<CTvlSendBuf>> bufs_;
};
