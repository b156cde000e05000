// The header reader of the connections. A text header is "1=<len>~2=<type>~" within its first 16
// characters; a body length outside 0..999999 cannot be written by a peer and ends the stream.
#include "FrontEnd/Zari/comms/FrameHeader.h"

#include <charconv>
#include <string_view>

namespace tvl::comms {

namespace {

// Reads "<tag>=<number>~" at the front of text; advances text behind the '~'.
bool ReadNumberField(std::string_view& text, char tag, long long& value) {
    if (text.size() < 2 || text[0] != tag || text[1] != '=') return false;
    text.remove_prefix(2);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end == last || *end != '~') return false;
    text.remove_prefix(static_cast<std::size_t>(end - first) + 1);
    return true;
}

// The header as every peer writes it, "1=dddddd~2=dddd~": read digit by digit, with what the field
// reader would make of it; false for any other spelling, which the field reader then takes.
bool ReadPlainHeader(const char* p, long long& bodyLen, long long& type) {
    if (p[1] != '=' || p[8] != '~' || p[9] != '2' || p[10] != '=' || p[15] != '~') return false;
    long long len = 0, t = 0;
    for (int i = 2; i < 8; ++i) {
        const unsigned d = static_cast<unsigned char>(p[i]) - static_cast<unsigned>('0');
        if (d > 9) return false;
        len = len * 10 + d;
    }
    for (int i = 11; i < 15; ++i) {
        const unsigned d = static_cast<unsigned char>(p[i]) - static_cast<unsigned>('0');
        if (d > 9) return false;
        t = t * 10 + d;
    }
    bodyLen = len;
    type = t;
    return true;
}

}  // namespace

FrameHeader PeekFrame(const char* data, std::size_t held) {
    FrameHeader h;
    if (held == 0) return h;
    if (data[0] == '1') {
        if (held < static_cast<std::size_t>(kTextHeaderLen)) return h;
        std::string_view text(data, kTextHeaderLen);
        long long bodyLen = 0, type = 0;
        if (!ReadPlainHeader(data, bodyLen, type) &&
            (!ReadNumberField(text, '1', bodyLen) || !ReadNumberField(text, '2', type) || bodyLen < 0 ||
             bodyLen > kMaxTextBodyLen)) {
            h.status = FrameStatus::HeaderError;
            return h;
        }
        h.bodyLen = static_cast<int>(bodyLen);
        h.msgType = static_cast<int>(type);
        h.frameLen = h.bodyLen + kTextHeaderLen;
        h.bodyOffset = kTextHeaderLen;
        h.encoding = '1';
    } else if (data[0] == '2') {
        if (held < static_cast<std::size_t>(kCompactHeaderLen)) return h;
        h.bodyLen = static_cast<unsigned char>(data[1]);
        h.msgType = static_cast<unsigned char>(data[2]);
        h.frameLen = h.bodyLen + kCompactHeaderLen;
        h.bodyOffset = kCompactHeaderLen;
        h.encoding = '2';
    } else {
        h.status = FrameStatus::HeaderError;
        return h;
    }
    h.status = held >= static_cast<std::size_t>(h.frameLen) ? FrameStatus::Ready : FrameStatus::NeedMore;
    return h;
}

}  // namespace tvl::comms
