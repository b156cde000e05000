// The quote family's flag block writer; the other small coders are inline in the header. Every
// read is bounded by the reader.
#include "msg/marketdata/quote/QuoteCoders.h"

namespace tvl::msg::quote {

void EncodeFlagBlock(ByteWriter& w, const std::uint8_t* bytes, std::size_t cap) {
    w.U8(static_cast<std::uint8_t>(cap));
    for (std::size_t i = 0; i < cap; ++i)
        w.U8(bytes[i]);
}

} // namespace tvl::msg::quote
