// Frame boundaries of the byte stream: reads only the header of each frame, checks every digit of
// a text header and the start byte of a compact one.
#include "testserver/FrameSplitter.h"

namespace tvl::testserver {
namespace {

constexpr std::size_t kTextHeader = 16;
constexpr std::size_t kCompactHeader = 3;

bool Digits(const char* p, std::size_t n, std::size_t& value) {
    value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        value = value * 10 + static_cast<std::size_t>(p[i] - '0');
    }
    return true;
}

}  // namespace

bool FrameSplitter::Append(const char* data, std::size_t len) {
    if (pos_ > 0 && pos_ == buf_.size()) {
        buf_.clear();
        pos_ = 0;
    } else if (pos_ > 64 * 1024) {
        buf_.erase(0, pos_);
        pos_ = 0;
    }
    if (Held() + len > kMaxHeld)
        return false;
    buf_.append(data, len);
    return true;
}

FrameSplitter::Status FrameSplitter::Next(std::string& frame) {
    const std::size_t held = Held();
    if (held == 0)
        return Status::NeedMore;
    const char* p = buf_.data() + pos_;
    std::size_t total = 0;
    if (p[0] == '1') {
        // Check what has arrived of the fixed header before waiting for the rest of it.
        static constexpr char kShape[] = "1=000000~2=0000~";
        for (std::size_t i = 0; i < held && i < kTextHeader; ++i) {
            const bool digit = kShape[i] == '0';
            if (digit ? (p[i] < '0' || p[i] > '9') : p[i] != kShape[i])
                return Status::Malformed;
        }
        if (held < kTextHeader)
            return Status::NeedMore;
        std::size_t body = 0;
        Digits(p + 2, 6, body);
        total = kTextHeader + body;
    } else if (p[0] == '2') {
        if (held < kCompactHeader)
            return Status::NeedMore;
        total = kCompactHeader + static_cast<unsigned char>(p[1]);
    } else {
        return Status::Malformed;
    }
    if (held < total)
        return Status::NeedMore;
    frame.assign(p, total);
    pos_ += total;
    return Status::Frame;
}

}  // namespace tvl::testserver
