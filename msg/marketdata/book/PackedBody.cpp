// Framing of packed bodies inside text frames, with the compression and the checked inflation of
// the message framework.
#include "msg/marketdata/book/PackedBody.h"

#include "msg/base/MessageCodec.h"

namespace tvl::msg::packed {

bool EncodePackedMessage(CBaseMsg& msg, std::string_view body, std::string& out, bool compressing) {
    std::string text;
    if (!msg.CBaseMsg::TvlEncode(text))
        return false;
    if (compressing && msg.Compressed) {
        if (!detail::AppendCompressedBody(msg, text, body, 9))
            return false;
    } else {
        text.append(body);
    }
    if (!msg.TvlFinalEncode(text))
        return false;
    out = std::move(text);
    return true;
}

namespace {

std::string_view AfterRouting(const CBaseMsg& msg) {
    std::string_view all = msg.RawView();
    if (msg.BodyOffset < 0 || static_cast<std::size_t>(msg.BodyOffset) > all.size())
        return {};
    return all.substr(static_cast<std::size_t>(msg.BodyOffset));
}

} // namespace

bool ReceivedTextBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body) {
    if (!msg.RawMsg || msg.BodyOffset < 0 || static_cast<std::size_t>(msg.BodyOffset) > msg.RawMsg->size())
        return false;
    body = AfterRouting(msg);
    if (compressing && msg.Compressed) {
        if (!detail::InflateMessageBody(msg, body, storage))
            return false;
        body = storage;
    }
    return true;
}

bool ReceivedPackedBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body) {
    if (!msg.RawMsg || msg.BodyOffset < 0 || static_cast<std::size_t>(msg.BodyOffset) > msg.RawMsg->size())
        return false;
    body = AfterRouting(msg);
    if (compressing && msg.Compressed) {
        if (!detail::InflateMessageBody(msg, body, storage))
            return false;
        body = storage;
        return true;
    }
    // The reason fields stand between "12=1~" and the packed bytes, which never start with a digit.
    for (;;) {
        if (body.empty() || body[0] < '0' || body[0] > '9')
            break;
        int tag = 0;
        std::string_view value;
        int n = CBaseMsg::TvlFieldParse(body, tag, value, CBaseMsg::kMaxValueLen);
        if (n <= 0 ||
            (tag != static_cast<int>(MsgTags::MsgReason) && tag != static_cast<int>(MsgTags::MsgRejectReason)))
            break;
        msg.TvlDecodeCommonInfo(tag, value);
        body.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace tvl::msg::packed
