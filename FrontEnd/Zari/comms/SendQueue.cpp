// Filling and taking from the send queue.
#include "FrontEnd/Zari/comms/SendQueue.h"

#include <algorithm>

void CSendQueue::Append(const char* bytes, std::size_t len) {
    while (len > 0) {
        if (bufs_.empty() || bufs_.back()->Free() == 0) StartNewBuffer();
        CTvlSendBuf& tail = *bufs_.back();
        std::size_t n = std::min(len, tail.Free());
        // n never exceeds the reserved space left, so the insert cannot reallocate and move bytes
        // already stored.
        tail.Data.insert(tail.Data.end(), bytes, bytes + n);
        bytes += n;
        len -= n;
    }
}

void CSendQueue::AppendWhole(const char* bytes, std::size_t len) {
    // A short message leaves free space here, which a later Append fills unless StartNewBuffer
    // comes first.
    auto buf = std::make_unique<CTvlSendBuf>(std::max(len, kSendBufSize));
    buf->Data.assign(bytes, bytes + len);
    bufs_.push_back(std::move(buf));
}
