// Small helpers of the order-message tests: the own fields of an encoded frame (what follows the
// routing section) and a hand-written frame around a routing section and body.
#pragma once
#include <string>
#include <string_view>

#include "tests/msg/support/FrameText.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace ordertest {

using tvltest::BodyOf;

// Encodes a message and returns its own fields.
template <class T>
std::string BodyOfEncoded(T& msg) {
    return BodyOf(tvltest::Encode(msg));
}

// A frame of the given type with Object "OBJ" and the given body.
inline std::string Frame(int type, std::string_view body) {
    return tvltest::TextFrame(type, "3=OBJ~12=1~" + std::string(body));
}

} // namespace ordertest
