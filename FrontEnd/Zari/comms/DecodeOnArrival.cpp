// Decoding on the quote connection's worker; the symbol conversions stay on the UI thread, which
// owns the tables they read.
#include "FrontEnd/Zari/comms/DecodeOnArrival.h"

#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

#include <type_traits>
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

// An object of the frame's class whose base part was read from the frame: its own members made anew
// (the object may have held an earlier one) and decoded. A frame that does not decode goes
// back in a bare message, as from any other path.
template <class Decoded>
std::unique_ptr<CBaseMsg> DecodeInPlace(std::unique_ptr<CBaseMsg> received) {
    auto* msg = static_cast<Decoded*>(received.get());
    if constexpr (std::is_same_v<Decoded, CQuoteMsg>)
        msg->ResetQuoteMembers();
    else
        msg->Clear();
    if (msg->TvlDecode(nullptr))
        return received;
    auto bare = std::make_unique<CBaseMsg>();
    bare->TransferData(msg);
    return bare;
}

// A message read into class Decoded: decoded in place when its frame is of that class's type, else
// made bare for the switch below.
template <class Decoded>
bool TakeInPlace(std::unique_ptr<CBaseMsg>& received, MsgTypes type) {
    if (typeid(*received) != typeid(Decoded))
        return false;
    if (received->MsgType == static_cast<int>(type)) {
        received = DecodeInPlace<Decoded>(std::move(received));
        return true;
    }
    auto bare = std::make_unique<CBaseMsg>();
    bare->TransferData(received.get());
    received = std::move(bare);
    return false;
}

}  // namespace

std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received) {
    if (!received || !received->RawMsg)
        return received;
    if (TakeInPlace<CQuoteMsg>(received, MsgTypes::QuoteMsg) ||
        TakeInPlace<CBookUpdateMsg>(received, MsgTypes::BookUpdateMsg))
        return received;
    switch (static_cast<MsgTypes>(received->MsgType)) {
    case MsgTypes::QuoteMsg: return Decode<CQuoteMsg>(std::move(received));
    case MsgTypes::BookUpdateMsg: return Decode<CBookUpdateMsg>(std::move(received));
    default: return received;
    }
}

}  // namespace tvl::comms
