// The one field the connection layer reads of a compression message, decoded by the message's own
// class from a copy of the received frame (the caller keeps its message untouched).
#include "FrontEnd/Zari/comms/CompressionSwitch.h"

#include "msg/base/BaseMsg.h"
#include "msg/control/CompressionMsg.h"

namespace tvl::comms {

bool CompressionSwitchesOn(const CBaseMsg& msg) {
    if (msg.MsgType != kCompressionMsgType || !msg.RawMsg) return false;
    CBaseMsg copy(msg);
    CCompressionMsg typed(&copy);
    // A frame that does not decode switches nothing.
    return typed.TvlDecode(nullptr) && typed.CompressMsgs;
}

}  // namespace tvl::comms
