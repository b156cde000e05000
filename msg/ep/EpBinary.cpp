// Length-prefixed texts, presence sections and the binary body framing of the EP messages.
#include "msg/ep/EpBinary.h"

#include "msg/base/MessageCodec.h"

namespace tvl::msg::ep {

void PutText(ByteWriter& w, std::string_view s) {
    if (s.size() > kMaxTextLen)
        s = s.substr(0, kMaxTextLen);
    w.U8(static_cast<std::uint8_t>(s.size()));
    w.Bytes(s);
}

bool GetText(ByteReader& r, std::string& out) {
    std::size_t n = r.U8();
    std::string_view chars = r.Bytes(n);
    if (!r.ok())
        return false;
    out.assign(chars);
    return true;
}

bool GetSection(ByteReader& r, std::uint32_t& bits) {
    std::size_t n = r.U8();
    std::string_view map = r.Bytes(n);
    if (!r.ok())
        return false;
    bits = 0;
    for (std::size_t i = 0; i < map.size() && i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(map[i])) << (8 * i);
    return true;
}

bool EncodeBinaryMessage(CBaseMsg& msg, std::string_view body, bool compressing, std::string& out) {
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

bool BinaryBody(CBaseMsg& msg, bool compressing, std::string& storage, std::string_view& body) {
    std::string_view all = msg.RawView();
    if (!msg.RawMsg || msg.BodyOffset < 0 || static_cast<std::size_t>(msg.BodyOffset) > all.size())
        return false;
    std::string_view text = all.substr(static_cast<std::size_t>(msg.BodyOffset));
    if (compressing && msg.Compressed) {
        if (!detail::InflateMessageBody(msg, text, storage))
            return false;
        body = storage;
        return true;
    }
    // The base part's reason fields stand between "12=1~" and the binary body, which never starts
    // with a digit (its first byte is a bitmap length of 1 or 2).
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
    body = text;
    return true;
}

} // namespace tvl::msg::ep
