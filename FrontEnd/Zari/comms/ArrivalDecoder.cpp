// Most level 1 frames of a burst fold into a waiting state and are dropped at once: their object
// is taken back and made the next quote. Other quotes and book lines are read into their own class,
// into the objects the UI thread has handed back when there are any.
#include "FrontEnd/Zari/comms/ArrivalDecoder.h"

#include <string>

#include "FrontEnd/Zari/comms/DecodeOnArrival.h"
#include "FrontEnd/Zari/comms/FrameToMsg.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

CArrivalDecoder::CArrivalDecoder() = default;
CArrivalDecoder::~CArrivalDecoder() = default;

std::unique_ptr<CBaseMsg> CArrivalDecoder::Read(std::string_view frame, int type) {
    // The class the decode on arrival makes, so that it decodes in place instead of into a second
    // object with the frame moved over.
    std::unique_ptr<CBaseMsg> msg;
    if (type == static_cast<int>(MsgTypes::QuoteMsg)) {
        msg = stash_.TakeQuote();
        if (!msg) {
            msg = std::make_unique<CQuoteMsg>();
            wanting_ = true;
        }
    } else if (type == static_cast<int>(MsgTypes::BookUpdateMsg)) {
        msg = stash_.TakeBook();
        if (!msg) {
            msg = std::make_unique<CBookUpdateMsg>();
            wanting_ = true;
        }
    } else
        msg = std::make_unique<CBaseMsg>();
    // The frame goes into the buffer the object's last frame had.
    std::string bytes = msg->RawMsg ? std::move(*msg->RawMsg) : std::string();
    bytes.assign(frame);
    if (!tvl::comms::MsgFromFrame(std::move(bytes), *msg))
        return nullptr;
    return msg;
}

int CArrivalDecoder::Queue(CReceivedMsgQueue& queue, std::unique_ptr<CBaseMsg> received, CSocketThread* source,
                           std::int64_t arrivedNs, Appended* appended) {
    std::unique_ptr<CBaseMsg> spent;
    CMsgPair pair{tvl::comms::DecodeOnArrival(std::move(received)), source, arrivedNs};
    const std::size_t bytes = CReceivedMsgQueue::BytesOf(pair);
    const int count = queue.QueueMsg(std::move(pair), &spent);
    // Only a message that folded is handed back.
    if (appended != nullptr)
        *appended = spent ? Appended{} : Appended{true, bytes};
    // A folded quote's object takes the next quote (the stash keeps only the exact classes).
    stash_.Keep(std::move(spent), CReceivedMsgQueue::kTakeBackBatch);
    if (wanting_) {
        wanting_ = false;
        queue.TakeBack(stash_);
    }
    return count;
}
