// Decoding on the quote connection's worker: level 1 quotes and book lines are made into their class
// there, so the UI thread does not pay for it and the received queue can fold superseded states of one key.
#pragma once
#include <memory>

class CBaseMsg;
class CQuoteMsg;

namespace tvl::comms {

// The decoded quote or book line for a received frame of either; anything else, and a frame that
// does not decode (the UI thread reports it as before), comes back as it went in.
std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received);
// The same, a quote decoded into spare when there is one (spare is then moved out; it is kept when
// the frame does not decode).
std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received, std::unique_ptr<CQuoteMsg>& spare);

}  // namespace tvl::comms
