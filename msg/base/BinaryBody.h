// Text frames whose body is binary (packed records, EP records): the base part, then the bytes
// (deflated when the message is Compressed); and, on receipt, the bytes behind the routing section.
#pragma once
#include <string>
#include <string_view>

#include "msg/base/BaseMsg.h"

namespace tvl::msg {

// Base part + body (deflated at level 9 when compressing and Compressed is set; an empty body then
// clears Compressed) + final header. False (out unchanged) when the base part cannot be built or
// the frame would be too long.
bool EncodeBinaryMessage(CBaseMsg& msg, std::string_view body, bool compressing, std::string& out);

// The binary body of a received frame: the reason fields before it are taken into msg; a compressed
// body (compressing and Compressed set) is inflated into storage (checked). False when there is no
// frame or inflation fails.
bool ReceivedBinaryBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body);

} // namespace tvl::msg
