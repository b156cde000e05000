// Text frames whose body is packed bytes: the base part, then the bytes (deflated when the message
// is Compressed); and, on receipt, the bytes behind the routing section and its reason fields.
#pragma once
#include <string>
#include <string_view>

#include "msg/base/BaseMsg.h"

namespace tvl::msg::packed {

// Base part + body (deflated at level 9 when compressing and Compressed is set; an empty body then
// clears Compressed) + final header. On false out is unchanged.
bool EncodePackedMessage(CBaseMsg& msg, std::string_view body, std::string& out, bool compressing);

// The packed body of a received frame: reasons before it are taken into msg; a compressed body is
// inflated into storage (checked). False when there is no frame or inflation fails.
bool ReceivedPackedBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body);

// The text behind the routing section of a received frame (inflated when compressing and
// Compressed), for classes that read text fields and then packed records.
bool ReceivedTextBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body);

} // namespace tvl::msg::packed
