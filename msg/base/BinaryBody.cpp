// Framing of binary bodies inside text frames, with the compression and the checked inflation of
// the message framework.
#include "msg/base/BinaryBody.h"

#include "msg/base/MessageCodec.h"

namespace tvl::msg {

bool EncodeBinaryMessage(CBaseMsg& msg, std::string_view body, bool compressing, std::string& out) {
    std::string text;
    if (!msg.CBaseMsg::TvlEncode(text))
        return false;
    if (compressing && msg.Compressed) {
        if (!AppendCompressedBody(msg, text, body, 9))
            return false;
    } else {
        text.append(body);
    }
    if (!msg.TvlFinalEncode(text))
        return false;
    out = std::move(text);
    return true;
}

bool ReceivedBinaryBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body) {
    std::string_view text;
    if (!MessageText(msg, DecodeFrom::BodyOffset, text))
        return false;
    if (compressing && msg.Compressed) {
        if (!InflateMessageText(msg, text, storage))
            return false;
        body = text;
        return true;
    }
    // The reason fields stand between "12=1~" and the binary bytes, which never start with a digit.
    TakeLeadingReasons(msg, text);
    body = text;
    return true;
}

} // namespace tvl::msg
