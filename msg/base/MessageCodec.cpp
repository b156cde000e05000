// The non-template parts of the message walkers: the text a decoder reads, compressed bodies on the
// way out and in.
#include "msg/base/MessageCodec.h"

#include "msg/base/Compression.h"

namespace tvl::msg::detail {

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

bool InflateMessageBody(CBaseMsg& msg, std::string_view text, std::string& inflated) {
    // The base part puts the reasons behind "12=1~", before the deflated bytes. A deflate stream
    // never starts with a digit, so the reason fields end where the first non-field begins.
    std::size_t pos = 0;
    for (;;) {
        int tag = 0;
        std::string_view value;
        std::string_view rest = text.substr(pos);
        if (rest.empty() || rest[0] < '0' || rest[0] > '9')
            break;
        int n = CBaseMsg::TvlFieldParse(rest, tag, value, CBaseMsg::kMaxValueLen);
        if (n <= 0 || (tag != static_cast<int>(MsgTags::MsgReason) && tag != static_cast<int>(MsgTags::MsgRejectReason)))
            break;
        msg.TvlDecodeCommonInfo(tag, value);
        pos += static_cast<std::size_t>(n);
    }
    return InflateBody(text.substr(pos), msg.OrigBodyLen, inflated);
}

} // namespace tvl::msg::detail

namespace tvl::msg {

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
    if (!detail::InflateMessageBody(msg, text, inflated))
        return false;
    text = inflated;
    return true;
}

} // namespace tvl::msg
