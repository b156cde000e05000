// Most level 1 frames of a burst fold into a waiting state and are dropped at once: their object
// is taken back and made the next quote, in place of a new one each frame.
#include "FrontEnd/Zari/comms/ArrivalDecoder.h"

#include <typeinfo>

#include "FrontEnd/Zari/comms/DecodeOnArrival.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "msg/marketdata/quote/QuoteMsg.h"

CArrivalDecoder::CArrivalDecoder() = default;
CArrivalDecoder::~CArrivalDecoder() = default;

int CArrivalDecoder::Queue(CReceivedMsgQueue& queue, std::unique_ptr<CBaseMsg> received, CSocketThread* source,
                           std::int64_t arrivedNs) {
    std::unique_ptr<CBaseMsg> spent;
    const int count =
        queue.QueueMsg(CMsgPair{tvl::comms::DecodeOnArrival(std::move(received), spare_), source, arrivedNs}, &spent);
    // Only a quote of exactly its class is made again: nothing of a derived class stays behind.
    if (spent && !spare_ && typeid(*spent) == typeid(CQuoteMsg))
        spare_.reset(static_cast<CQuoteMsg*>(spent.release()));
    return count;
}
