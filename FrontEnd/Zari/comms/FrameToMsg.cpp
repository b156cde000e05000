// A frame with an empty body has no routing or base section to decode; only its header is taken.
#include "FrontEnd/Zari/comms/FrameToMsg.h"

#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "msg/base/BaseMsg.h"

namespace tvl::comms {

bool MsgFromFrame(std::string frame, CBaseMsg& msg) {
    if (frame.size() == static_cast<std::size_t>(kCompactHeaderLen) && frame[0] == '2' && frame[1] == 0) {
        msg.Clear(true);
        if (msg.TvlDecodeHeader2(frame.data(), frame.size()) != 0) return false;
        msg.RawMsg = std::move(frame);
        return true;
    }
    return BaseMsgFromFrame(std::move(frame), msg);
}

}  // namespace tvl::comms
