// One zlib inflate stream that lives as long as a connection: a server that switches compression on
// sends the rest of its byte stream deflated, flushed at message boundaries.
#pragma once
#include <cstddef>
#include <cstdint>

struct z_stream_s;

namespace tvl::net {

class InflateStream {
public:
    InflateStream();
    ~InflateStream();
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    bool Valid() const { return valid_; }

    struct Step {
        std::size_t consumed = 0;  // input bytes used
        std::size_t produced = 0;  // output bytes written
        int status = 0;            // the zlib result: 0 ok, 1 stream end, -5 no progress possible, <0 error
        bool failed() const { return status != 0 && status != 1 && status != -5; }
    };
    // Inflates with sync flush as much as fits into out.
    Step Inflate(const std::uint8_t* in, std::size_t inLen, std::uint8_t* out, std::size_t outLen);

private:
    z_stream_s* zs_;
    bool valid_ = false;
};

}  // namespace tvl::net
