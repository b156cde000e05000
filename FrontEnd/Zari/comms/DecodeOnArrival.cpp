// Decoding on the quote connection's worker; the symbol conversions stay on the UI thread, which
// owns the tables they read.
#include "FrontEnd/Zari/comms/DecodeOnArrival.h"

#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

#include <typeinfo>

namespace tvl::comms {

namespace {

// The received frame made into its class; a frame that does not decode goes back bare, with its
// frame, for the UI thread's decode to report.
template <class Decoded>
std::unique_ptr<CBaseMsg> Decode(std::unique_ptr<CBaseMsg> received) {
    auto decoded = std::make_unique<Decoded>(received.get());
    if (decoded->TvlDecode(nullptr))
        return decoded;
    received->TransferData(decoded.get());
    return received;
}

// A quote object whose base part was read from the frame: its own members made anew and decoded.
// A frame that does not decode goes back in a bare message, as from any other path.
std::unique_ptr<CBaseMsg> DecodeInPlace(std::unique_ptr<CBaseMsg> received) {
    auto* quote = static_cast<CQuoteMsg*>(received.get());
    quote->ResetQuoteMembers();
    if (quote->TvlDecode(nullptr))
        return received;
    auto bare = std::make_unique<CBaseMsg>();
    bare->TransferData(quote);
    return bare;
}

}  // namespace

std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received) {
    if (!received || !received->RawMsg)
        return received;
    if (typeid(*received) == typeid(CQuoteMsg)) {
        if (received->MsgType == static_cast<int>(MsgTypes::QuoteMsg))
            return DecodeInPlace(std::move(received));
        auto bare = std::make_unique<CBaseMsg>();
        bare->TransferData(received.get());
        received = std::move(bare);
    }
    switch (static_cast<MsgTypes>(received->MsgType)) {
    case MsgTypes::QuoteMsg: return Decode<CQuoteMsg>(std::move(received));
    case MsgTypes::BookUpdateMsg: return Decode<CBookUpdateMsg>(std::move(received));
    default: return received;
    }
}

}  // namespace tvl::comms
