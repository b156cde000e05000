// One connection's hand-over of received frames to the queue: read, decoded on arrival, then queued
// or folded; a folded quote's object and frame buffer take the next quote, and the objects the UI
// thread hands back take the next quotes and book lines, so a flood allocates none.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FrontEnd/Zari/comms/SpentMsgs.h"

class CBaseMsg;
class CQuoteMsg;
class CReceivedMsgQueue;
class CSocketThread;

class CArrivalDecoder {
public:
    CArrivalDecoder();
    ~CArrivalDecoder();
    CArrivalDecoder(const CArrivalDecoder&) = delete;
    CArrivalDecoder& operator=(const CArrivalDecoder&) = delete;

    // The message of one complete frame of the given type as the connection cuts it (MsgFromFrame):
    // a quote is read into the object of the last one folded or handed back, when there is one,
    // else into a new quote; a book line likewise. Null when the frame's routing or base section
    // does not decode.
    std::unique_ptr<CBaseMsg> Read(std::string_view frame, int type);
    // What one Queue call added to source's part of the queue: a frame of its own, with the bytes
    // the queue counts for it, or nothing (it folded into a waiting state).
    struct Appended {
        bool frame = false;
        std::size_t bytes = 0;
    };
    // Decodes received (DecodeOnArrival) and queues it as source's; the queue's count after it.
    // After a frame that found no object of its class kept, takes what the UI thread handed back
    // to queue.
    int Queue(CReceivedMsgQueue& queue, std::unique_ptr<CBaseMsg> received, CSocketThread* source,
              std::int64_t arrivedNs, Appended* appended = nullptr);

private:
    CSpentMsgs stash_;  // folded and handed-back objects, for the next frames
    bool wanting_ = false;  // a frame found no object of its class in the stash
};
