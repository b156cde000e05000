// Fuzz entry for received frames: the bytes go through the connection layer's steps and then the
// generic table decoder of a flat, a list and a compressing class, and the compact coders.
#include <cstddef>
#include <cstdint>
#include <string>

#include "msg/base/StopBit.h"
#include "tests/msg/base/SampleMsgs.h"

namespace {

template <class T>
void DecodeAs(const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return;
    T msg(&base);
    msg.TvlDecode(nullptr);
    // What decoded must encode again (or be refused cleanly).
    std::string out;
    msg.TvlEncode(out);
    CBaseMsg copy(msg);
    (void)copy;
}

void WalkCoders(const std::string& bytes) {
    tvl::msg::ByteReader r(bytes);
    std::string s;
    std::int32_t v = 0;
    std::uint8_t bits[5];
    std::size_t kept = 0;
    while (r.ok() && r.remaining() > 0) {
        switch (r.U8() % 7) {
        case 0: tvl::msg::DecodeStopBitInt(r, v); break;
        case 1: tvl::msg::DecodeStopBitString(r, s); break;
        case 2: tvl::msg::DecodeStopBitBytes(r, bits, sizeof bits, kept); break;
        case 3: tvl::msg::DecodeLenString(r, s); break;
        case 4: tvl::msg::DecodeIntLenString(r, s); break;
        case 5: tvl::msg::DecodeTime3(r, s); break;
        default: tvl::msg::DecodeDate4(r, s); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string frame(reinterpret_cast<const char*>(data), size);
    DecodeAs<CSampleMsg>(frame);
    DecodeAs<CSampleListRplyMsg>(frame);
    DecodeAs<CSampleLogoutMsg>(frame);
    CBaseMsg whole;
    std::string text(frame.c_str());
    whole.TvlDecode(text.c_str());
    std::string obj;
    CBaseMsg::TvlDecodeObject(frame, obj, size > 20 ? 20 : 0);
    if (!frame.empty() && frame[0] == '2') {
        CBaseMsg probe;
        probe.TvlDecodeObject2(frame.data() + 1, frame.size() - 1, obj);
    }
    WalkCoders(frame);
    return 0;
}
