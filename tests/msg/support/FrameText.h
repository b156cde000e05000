// Text helpers of the message tests: the class's own part of an encoded text frame (what follows the
// routing section), for golden-frame comparisons that need not restate the header and routing.
#pragma once
#include <string>
#include <string_view>

namespace tvltest {

// What follows the end of the routing section ("~12=1~"): the reasons and the class's own fields;
// empty when the frame has no routing end.
inline std::string BodyOf(std::string_view frame) {
    auto at = frame.find("~12=1~");
    return at == std::string_view::npos ? std::string() : std::string(frame.substr(at + 6));
}

} // namespace tvltest
