// Fuzz entry of the order-message decoders: the bytes go through the connection layer's steps, then
// each order class decodes them, encodes what it read and logs it; list items decode on their own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "msg/orders/AckMsg.h"
#include "msg/orders/CloseOrdersMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace {

template <class T>
T* DecodeAs(const std::string& frame, std::unique_ptr<T>& keep) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return nullptr;
    keep = std::make_unique<T>(&base);
    keep->TvlDecode(nullptr);
    keep->TvlDecode(nullptr);
    std::string out;
    keep->TvlEncode(out);
    return keep.get();
}

template <class T>
void Decode(const std::string& frame) {
    std::unique_ptr<T> keep;
    DecodeAs<T>(frame, keep);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string frame(reinterpret_cast<const char*>(data), size);
    {
        std::unique_ptr<COrderMsg> order;
        if (COrderMsg* m = DecodeAs<COrderMsg>(frame, order)) {
            (void)m->FormatLog(true);
            (void)m->FormatLog(false);
            m->Clear();
        }
    }
    {
        std::unique_ptr<COrderQueryRplyMsg> query;
        if (COrderQueryRplyMsg* m = DecodeAs<COrderQueryRplyMsg>(frame, query))
            m->DecodeMainBody();
    }
    Decode<COrderIdMsg>(frame);
    Decode<CAckMsg>(frame);
    Decode<COrderMaintRqstMsg>(frame);
    Decode<COrderMaintRplyMsg>(frame);
    Decode<CCloseOrdersMsg>(frame);
    Decode<CGeneralEventMsg>(frame);
    Decode<COrderUpdateMsg>(frame);
    Decode<COrderListRqstMsg>(frame);
    Decode<COrderListRplyMsg>(frame);
    Decode<COrderQueryRqstMsg>(frame);
    Decode<COrderRecordRqstMsg>(frame);
    Decode<COrderRecordRplyMsg>(frame);
    // Items decode from any text (the bytes up to the first NUL, as the item decoders read them).
    std::string text(frame.c_str());
    COrderLegItem leg;
    leg.TvlDecode(text.c_str());
    COrderUpdateItem item;
    item.TvlDecode(text.c_str());
    return 0;
}
