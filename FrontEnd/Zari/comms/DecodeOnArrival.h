// Decoding on the quote connection's worker: level 1 quotes and book lines are made into their class
// there, so the UI thread does not pay for it and the received queue can fold superseded states of one key.
#pragma once
#include <memory>

class CBaseMsg;

namespace tvl::comms {

// The decoded quote or book line for a received frame of either; anything else, and a frame that
// does not decode (the UI thread reports it as before, given a bare message), comes back as it went
// in. A quote or book line object whose base part was read from its frame is decoded in place.
std::unique_ptr<CBaseMsg> DecodeOnArrival(std::unique_ptr<CBaseMsg> received);

}  // namespace tvl::comms
