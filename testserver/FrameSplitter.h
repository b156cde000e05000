// Cuts a received byte stream into whole protocol frames: the 16-character text header
// "1=dddddd~2=dddd~" or the 3-byte compact header, and nothing else.
#pragma once
#include <cstddef>
#include <string>

namespace tvl::testserver {

class FrameSplitter {
public:
    enum class Status { Frame, NeedMore, Malformed };

    // Appends received bytes. False when the held bytes would exceed the buffer limit: the stream
    // cannot be a well-behaved peer any more.
    bool Append(const char* data, std::size_t len);
    // Takes the next whole frame into frame. Malformed means the stream cannot be followed: the
    // connection must be closed.
    Status Next(std::string& frame);
    std::size_t Held() const { return buf_.size() - pos_; }

    // One text frame may announce at most 999999 body bytes; the buffer holds a little more.
    static constexpr std::size_t kMaxHeld = 1024 * 1024 + 64;

private:
    std::string buf_;
    std::size_t pos_ = 0;
};

}  // namespace tvl::testserver
