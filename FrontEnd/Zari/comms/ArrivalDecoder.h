// One connection's hand-over of received frames to the queue: read, decoded on arrival, then queued
// or folded; a folded quote's object and frame buffer take the next quote, so a burst allocates none.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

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
    // a quote is read into the object of the last one folded, when there is one, else into a new
    // quote; a book line into a new book line. Null when the frame's routing or base section does
    // not decode.
    std::unique_ptr<CBaseMsg> Read(std::string_view frame, int type);
    // What one Queue call added to source's part of the queue: a frame of its own, with the bytes
    // the queue counts for it, or nothing (it folded into a waiting state).
    struct Appended {
        bool frame = false;
        std::size_t bytes = 0;
    };
    // Decodes received (DecodeOnArrival) and queues it as source's; the queue's count after it.
    int Queue(CReceivedMsgQueue& queue, std::unique_ptr<CBaseMsg> received, CSocketThread* source,
              std::int64_t arrivedNs, Appended* appended = nullptr);

private:
    std::unique_ptr<CQuoteMsg> spare_;  // a folded quote's object, for the next quote
};
