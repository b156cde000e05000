// The non-template parts of the message walkers: the text a decoder reads, compressed bodies on the
// way out and in.
#include "msg/base/MessageCodec.h"

#include "msg/base/Compression.h"

namespace tvl::msg {

bool AppendCompressedBody(CBaseMsg& msg, std::string& out, std::string_view body, int level) {
    if (body.size() > static_cast<std::size_t>(kMaxInflatedBodyLen))
        return false;
    msg.OrigBodyLen = static_cast<std::int32_t>(body.size());
    if (body.empty()) {
        // The base part keeps its 267 and 266 fields; the header is the plain 16-character one.
        msg.Compressed = false;
        return true;
    }
    return CompressBody(body, level, out);
}

void TakeLeadingReasons(CBaseMsg& msg, std::string_view& text) {
    // The reason fields end where the first non-field (or another field) begins.
    for (;;) {
        if (text.empty() || text[0] < '0' || text[0] > '9')
            break;
        int tag = 0;
        std::string_view value;
        int n = CBaseMsg::TvlFieldParse(text, tag, value, CBaseMsg::kMaxValueLen);
        if (n <= 0 || (tag != static_cast<int>(MsgTags::MsgReason) && tag != static_cast<int>(MsgTags::MsgRejectReason)))
            break;
        msg.TvlDecodeCommonInfo(tag, value);
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}


bool MessageText(const CBaseMsg& msg, DecodeFrom from, std::string_view& text) {
    if (!msg.RawMsg)
        return false;
    std::string_view all = *msg.RawMsg;
    std::size_t start = from == DecodeFrom::FrameStart ? 0 : static_cast<std::size_t>(msg.BodyOffset);
    if (msg.BodyOffset < 0 || start > all.size())
        return false;
    text = all.substr(start);
    return true;
}

bool InflateMessageText(CBaseMsg& msg, std::string_view& text, std::string& inflated) {
    // The base part puts the reasons behind "12=1~", before the deflated bytes.
    std::string_view deflated = text;
    TakeLeadingReasons(msg, deflated);
    if (!InflateBody(deflated, msg.OrigBodyLen, inflated))
        return false;
    text = inflated;
    return true;
}

} // namespace tvl::msg
