// The inflate stream over zlib, with the library's default window, fed in pieces as they arrive.
#include "platform/net/InflateStream.h"

#include <zlib.h>

#include <climits>

namespace tvl::net {

// Keeps one zlib state across calls, so each Inflate continues where the last stopped; after a
// failed init every call returns Z_STREAM_ERROR.
InflateStream::InflateStream() : zs_(new z_stream{}) { valid_ = inflateInit(zs_) == Z_OK; }

InflateStream::~InflateStream() {
    if (valid_) inflateEnd(zs_);
    delete zs_;
}

InflateStream::Step InflateStream::Inflate(const std::uint8_t* in, std::size_t inLen, std::uint8_t* out,
                                           std::size_t outLen) {
    Step step;
    if (!valid_) {
        step.status = Z_STREAM_ERROR;
        return step;
    }
    // The zlib counters are 32-bit. Input beyond the cap is not lost: consumed stays below the
    // caller's length, and the caller passes the rest again.
    if (inLen > UINT_MAX) inLen = UINT_MAX;
    if (outLen > UINT_MAX) outLen = UINT_MAX;
    zs_->next_in = const_cast<Bytef*>(in);
    zs_->avail_in = static_cast<uInt>(inLen);
    zs_->next_out = out;
    zs_->avail_out = static_cast<uInt>(outLen);
    step.status = inflate(zs_, Z_SYNC_FLUSH);
    step.consumed = inLen - zs_->avail_in;
    step.produced = outLen - zs_->avail_out;
    return step;
}

}  // namespace tvl::net
