// Fuzz entry for received trade, basket, one-cancels-other and exchange frames: the bytes go
// through the connection layer's steps, then every class decoder and its items; what decoded
// must encode again (or be refused cleanly) and the exchange report must format its log line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "msg/basket/BasketItem.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/basket/OcoMsgs.h"
#include "msg/exchange/ExchMsg.h"
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace {

template <class T>
void DecodeAs(const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return;
    T msg(&base);
    msg.TvlDecode(nullptr);
    std::string out;
    msg.TvlEncode(out);
    if constexpr (requires { msg.FormatLog(true); }) {
        (void)msg.FormatLog(true);
        (void)msg.FormatLog(false);
    }
    if constexpr (requires { msg.DecodeMainBody(); }) {
        T again(&base);
        again.RawMsg = msg.RawMsg;
        again.DecodeMainBody();
    }
}

template <class Item>
void DecodeItemText(const std::string& text) {
    Item item;
    if (item.TvlDecode(text.c_str()) >= 0) {
        std::string out;
        item.TvlEncode(out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string frame(reinterpret_cast<const char*>(data), size);
    DecodeAs<CTradeUpdateMsg>(frame);
    DecodeAs<CTradeListRqstMsg>(frame);
    DecodeAs<CTradeListRplyMsg>(frame);
    DecodeAs<CTradeQueryRqstMsg>(frame);
    DecodeAs<CTradeQueryRplyMsg>(frame);
    DecodeAs<CTradeMaintRqstMsg>(frame);
    DecodeAs<CTradeMaintRplyMsg>(frame);
    DecodeAs<CTradeAllocRqstMsg>(frame);
    DecodeAs<CTradeRecordRqstMsg>(frame);
    DecodeAs<CTradeRecordRplyMsg>(frame);
    DecodeAs<CBasketListRqstMsg>(frame);
    DecodeAs<CBasketListRplyMsg>(frame);
    DecodeAs<CBasketOrderListRqstMsg>(frame);
    DecodeAs<CBasketOrderListRplyMsg>(frame);
    DecodeAs<CBasketOrderMsg>(frame);
    DecodeAs<CBasketUpdateMsg>(frame);
    DecodeAs<COcoMaintRqstMsg>(frame);
    DecodeAs<COcoMaintRplyMsg>(frame);
    DecodeAs<CExchMsg>(frame);
    // Item decoders read the C text behind a marker: up to the first NUL.
    std::string text(frame.c_str());
    DecodeItemText<CTradeUpdateItem>(text);
    DecodeItemText<CTradeAllocItem>(text);
    DecodeItemText<CBasketItem>(text);
    DecodeItemText<COcoItem>(text);
    return 0;
}
