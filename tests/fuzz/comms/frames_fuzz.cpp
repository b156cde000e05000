// Fuzz target of the connection layer's frame boundary search: any byte stream, cut into frames the way
// a socket's receive buffer is, must never read past what was held nor loop without progress.
#include "FrontEnd/Zari/comms/FrameHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Copy into an exact-size buffer so any overread is seen by the address checker.
    std::vector<char> held(data, data + size);
    std::size_t at = 0;
    while (at < held.size()) {
        tvl::comms::FrameHeader h = tvl::comms::PeekFrame(held.data() + at, held.size() - at);
        if (h.status != tvl::comms::FrameStatus::Ready)
            break;
        if (h.frameLen <= 0 || static_cast<std::size_t>(h.frameLen) > held.size() - at)
            std::abort();  // a Ready frame must lie inside what was held
        at += static_cast<std::size_t>(h.frameLen);
    }
    return 0;
}
