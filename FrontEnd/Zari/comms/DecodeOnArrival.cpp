// Decoding on the quote connection's worker; the symbol conversions stay on the UI thread, which
// owns the tables they read.
#include "FrontEnd/Zari/comms/DecodeOnArrival.h"

#include "msg/marketdata/quote/QuoteMsg.h"

namespace tvl::comms {

std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received) {
    if (!received || received->MsgType != static_cast<int>(MsgTypes::QuoteMsg) || !received->RawMsg)
        return received;
    auto quote = std::make_unique<CQuoteMsg>(received.get());
    if (quote->TvlDecode(nullptr))
        return quote;
    // Handed back bare, with its frame, for the UI thread's decode to report.
    received->TransferData(quote.get());
    return received;
}

}  // namespace tvl::comms
