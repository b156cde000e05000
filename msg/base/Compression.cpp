// Body compression over zlib, with every result checked and the inflated size capped.
#include "msg/base/Compression.h"

#include <zlib.h>

namespace tvl::msg {

bool CompressBody(std::string_view body, int level, std::string& out) {
    uLongf room = compressBound(static_cast<uLong>(body.size()));
    std::string buf(room, '\0');
    int rc = compress2(reinterpret_cast<Bytef*>(buf.data()), &room, reinterpret_cast<const Bytef*>(body.data()),
                       static_cast<uLong>(body.size()), level);
    if (rc != Z_OK)
        return false;
    out.append(buf.data(), room);
    return true;
}

bool InflateBody(std::string_view in, int origLen, std::string& out) {
    out.clear();
    if (origLen < 0 || origLen > kMaxInflatedBodyLen)
        return false;
    if (origLen == 0)
        return in.empty();
    // Deflate packs at most about 1032 bytes into one: a longer claim is a lie, refused before the
    // room is allocated.
    if (static_cast<std::size_t>(origLen) > in.size() * 1032 + 64)
        return false;
    out.resize(static_cast<std::size_t>(origLen));
    uLongf got = static_cast<uLongf>(origLen);
    int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &got, reinterpret_cast<const Bytef*>(in.data()),
                        static_cast<uLong>(in.size()));
    if (rc != Z_OK || got != static_cast<uLongf>(origLen)) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace tvl::msg
