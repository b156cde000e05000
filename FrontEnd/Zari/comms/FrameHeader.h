// Finding frame boundaries in a received byte stream: the 16-character text header ("1=%06d~2=%04d~")
// or the 3-byte compact header, read only as far as needed to know a frame's length and type.
#pragma once
#include <cstddef>

namespace tvl::comms {

constexpr int kTextHeaderLen = 16;
constexpr int kCompactHeaderLen = 3;
constexpr int kMaxTextBodyLen = 999999;

enum class FrameStatus {
    NeedMore,     // the header (or the frame) has not fully arrived
    Ready,        // a whole frame is held
    HeaderError,  // no valid header: the stream cannot be followed any more
};

struct FrameHeader {
    FrameStatus status = FrameStatus::NeedMore;
    int frameLen = 0;  // 0 while the header itself is incomplete
    int bodyLen = 0;
    int msgType = 0;
    int bodyOffset = 0;
    char encoding = '1';
};

// Looks at the frame that starts at data, of which held bytes have arrived.
FrameHeader PeekFrame(const char* data, std::size_t held);

}  // namespace tvl::comms
