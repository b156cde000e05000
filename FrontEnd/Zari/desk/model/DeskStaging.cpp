// Staged desk orders made from client orders.
#include "FrontEnd/Zari/desk/model/DeskStaging.h"

#include <cstdio>

namespace tvl::desk {

std::unique_ptr<CDeskStageOrder> MakeStagedOrder(const COrderUpdateItem& c, int qty, const std::string& batchId,
                                                 const std::string& locateTime, bool routedToDesk) {
    auto s = std::make_unique<CDeskStageOrder>();
    s->Sym = c.Sym;
    s->Qty = qty;
    s->Instrument = c.Instrument;
    // A client order that itself has a parent passes that parent's id on: parent 0 and record 512
    // give "512", parent 300 and record 512 give "300".
    s->Reference = std::to_string(c.ParentRecordId > 0 ? c.ParentRecordId : c.RecordId);
    auto num = [](double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        return std::string(buf);
    };
    s->SetField(54, c.Acct);
    s->SetField(58, c.Side ? std::string(1, c.Side) : std::string());
    // Prices that are zero or negative are left out; readers of the record take an absent price as
    // 0.
    if (c.LmtPrice > 0)
        s->SetField(62, num(c.LmtPrice));
    if (c.StpPrice > 0)
        s->SetField(63, num(c.StpPrice));
    if (c.PriceType)
        s->SetField(64, std::to_string(c.PriceType));
    s->SetField(66, c.Tif ? std::string(1, c.Tif) : std::string());
    // Without tag 68 the destination reads as empty, and IsOrderComplete refuses the order until
    // one is entered.
    if (!routedToDesk)
        s->SetField(68, c.Dest);
    // Bit 0x400 of the client order is not carried over; the other flags are, including the one
    // FillDeskFields reads for the forwarding choice.
    if (c.OrderFlags)
        s->SetField(323, std::to_string(c.OrderFlags & ~0x400));
    // The brokers are the client's: the piece shows them in its cells and sends them.
    s->SetField(122, c.ExecBroker);
    s->SetField(339, c.CommName);
    s->SetField(377, batchId);
    s->SetField(444, c.LocateBroker);
    s->SetField(568, locateTime);
    return s;
}

} // namespace tvl::desk
