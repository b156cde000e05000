// Frame boundaries of the byte stream: the connection layer's header reader finds each frame; this
// keeps the held bytes and bounds them.
#include "testserver/FrameSplitter.h"

#include "FrontEnd/Zari/comms/FrameHeader.h"

namespace tvl::testserver {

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
    if (p[0] == '1') {
        // A peer always writes the padded header; refuse a broken one as soon as it shows rather than
        // waiting for sixteen bytes that may never come.
        static constexpr char kShape[] = "1=000000~2=0000~";
        for (std::size_t i = 0; i < held && i < sizeof kShape - 1; ++i) {
            const bool digit = kShape[i] == '0';
            if (digit ? (p[i] < '0' || p[i] > '9') : p[i] != kShape[i])
                return Status::Malformed;
        }
    }
    tvl::comms::FrameHeader h = tvl::comms::PeekFrame(p, held);
    if (h.status == tvl::comms::FrameStatus::HeaderError)
        return Status::Malformed;
    if (h.status != tvl::comms::FrameStatus::Ready)
        return Status::NeedMore;
    frame.assign(p, static_cast<std::size_t>(h.frameLen));
    pos_ += static_cast<std::size_t>(h.frameLen);
    return Status::Frame;
}

}  // namespace tvl::testserver
