// Decoding on the quote connection's worker; the symbol conversions stay on the UI thread, which
// owns the tables they read.
#include "FrontEnd/Zari/comms/DecodeOnArrival.h"

#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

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

// A quote decoded into an object of an earlier one, made as new from received first.
std::unique_ptr<CBaseMsg> DecodeInto(std::unique_ptr<CBaseMsg> received, std::unique_ptr<CQuoteMsg>& spare) {
    spare->TakeReceived(received.get());
    if (spare->TvlDecode(nullptr))
        return std::move(spare);
    received->TransferData(spare.get());
    return received;
}

}  // namespace

std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received, std::unique_ptr<CQuoteMsg>& spare) {
    if (spare && received && received->RawMsg && received->MsgType == static_cast<int>(MsgTypes::QuoteMsg))
        return DecodeInto(std::move(received), spare);
    return DecodeOnArrival(std::move(received));
}

std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received) {
    if (!received || !received->RawMsg)
        return received;
    switch (static_cast<MsgTypes>(received->MsgType)) {
    case MsgTypes::QuoteMsg: return Decode<CQuoteMsg>(std::move(received));
    case MsgTypes::BookUpdateMsg: return Decode<CBookUpdateMsg>(std::move(received));
    default: return received;
    }
}

}  // namespace tvl::comms
