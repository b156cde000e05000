// Turning one complete received frame into a bare CBaseMsg for the message factory: header, routing
// section (text form) or base section (compact form), and the raw frame itself.
#pragma once
#include <string>

class CBaseMsg;

namespace tvl::comms {

// False for a frame whose routing or base section cannot be decoded.
bool MsgFromFrame(std::string frame, CBaseMsg& msg);

}  // namespace tvl::comms
