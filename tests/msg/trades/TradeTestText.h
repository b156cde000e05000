// Small helpers of the trade, basket and exchange message tests: the class fields of an encoded
// text frame, and a frame built by hand from its routing section and body.
#pragma once
#include <string>
#include <string_view>

namespace tvltest {

// What follows the end of the routing section ("12=1~"): the class's own fields (and reasons).
inline std::string BodyOf(std::string_view frame) {
    auto at = frame.find("~12=1~");
    return at == std::string_view::npos ? std::string() : std::string(frame.substr(at + 6));
}

} // namespace tvltest
