// A message sent as a connection sends it: encoded into a frame (its final header written when the
// encoder left a placeholder), handed to the connection's sender, its buffer then given back.
#pragma once

#include <string>
#include <string_view>

#include "msg/base/BaseMsg.h"

// False when the message does not encode or the sender fails. The frame is built in the buffer of the
// last frame this thread sent, and this one's buffer is kept for the next.
template <class Sender>
bool SendAsFrame(CBaseMsg& msg, Sender&& send)
{
    std::string text;
    const bool ok = msg.TvlEncode(text) && !text.empty() && (text[0] != ' ' || msg.TvlFinalEncode(text)) &&
                    send(std::string_view(text));
    RecycleFrameBuffer(text);
    return ok;
}
