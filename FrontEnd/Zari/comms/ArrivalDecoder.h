// One connection's hand-over of received frames to the queue: decoded on arrival, then queued or
// folded; a folded quote's object is kept and decodes the next quote, so a burst allocates none.
#pragma once
#include <cstdint>
#include <memory>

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

    // Decodes received (DecodeOnArrival) and queues it as source's; the queue's count after it.
    int Queue(CReceivedMsgQueue& queue, std::unique_ptr<CBaseMsg> received, CSocketThread* source,
              std::int64_t arrivedNs);

private:
    std::unique_ptr<CQuoteMsg> spare_;  // a folded quote's object, for the next quote
};
