// The one field the connection layer reads of a compression message, taken from the body with the
// message library's field parser.
#include "FrontEnd/Zari/comms/CompressionSwitch.h"

#include "msg/base/BaseMsg.h"

namespace tvl::comms {

bool CompressionSwitchesOn(const CBaseMsg& msg) {
    if (msg.MsgType != kCompressionMsgType || !msg.RawMsg) return false;
    std::string_view text = msg.RawView();
    if (msg.BodyOffset < 0 || static_cast<std::size_t>(msg.BodyOffset) > text.size()) return false;
    text.remove_prefix(static_cast<std::size_t>(msg.BodyOffset));
    bool on = false;
    while (!text.empty()) {
        int tag = 0;
        std::string_view value;
        int used = CBaseMsg::TvlFieldParse(text, tag, value, CBaseMsg::kMaxValueLen);
        if (used <= 0) break;
        if (tag == 543) on = !value.empty() && value[0] == '1';
        text.remove_prefix(static_cast<std::size_t>(used));
    }
    return on;
}

}  // namespace tvl::comms
