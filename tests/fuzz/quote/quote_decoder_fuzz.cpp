// Fuzz entry for the quote family: the bytes are taken as a received frame and decoded as each
// quote message, and as a quote item block in both forms; whatever decoded must encode again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"

namespace {

template <class T>
void DecodeAs(const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return;
    T msg(&base);
    msg.TvlDecode(nullptr);
    std::string out;
    msg.TvlEncode(out);
    if constexpr (requires { msg.TvlEncode2(out); })
        msg.TvlEncode2(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    DecodeAs<CQuoteMsg>(bytes);
    DecodeAs<CQuote2Msg>(bytes);
    DecodeAs<CQuoteRplyMsg>(bytes);
    DecodeAs<CQuoteStatusMsg>(bytes);
    for (bool wide : {false, true}) {
        CQuoteItem item;
        int n = wide ? item.TvlDecode2(bytes) : item.TvlDecode(bytes);
        if (n > 0) {
            std::string out;
            wide ? item.TvlEncode2(out) : item.TvlEncode(out);
        }
    }
    return 0;
}
