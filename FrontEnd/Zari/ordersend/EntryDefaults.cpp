// Entry-window extras and destination defaults of a new order: locate, received time, minimum
// and display quantity, discretion, peg, and the instructions a destination demands.
#include "FrontEnd/Zari/ordersend/EntryDefaults.h"

#include <ctime>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/orders/OrderMsg.h"

namespace {

// Completes a newly created order in two stages: values deposited by the entry window are copied
// first, then the destination's defaults are looked up and the helpers settle each field, with a
// deposited value going before the destination's. Without a destination record the second stage is
// left out. Times become local hours, minutes and seconds, and a zero time becomes empty text.
std::string Hms(std::int64_t t) {
    if (t == 0)
        return {};
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H%M%S", &tm);
    return buf;
}

// Keeps the instructions parted by single spaces: G with 2 added becomes "G 2". The trim removes
// the leading space an empty text would gain.
void AppendInst(std::string& inst, char letter) {
    inst += ' ';
    inst += letter;
    const auto b = inst.find_first_not_of(' ');
    const auto e = inst.find_last_not_of(' ');
    inst = b == std::string::npos ? std::string{} : inst.substr(b, e - b + 1);
}

} // namespace

void COrderSender::ApplyMinQtyDefault(COrderMsg& order, int destMinQty) {
    if (m_bSuppressDestDefaults)
        return;
    int value = m_EntryExtras.Present ? m_EntryExtras.MinQty : -2;
    if (value == -2) {
        // The first pass without a deposited value sets the mark and takes only a positive
        // destination minimum, and not over a G already present. A later pass with the mark set
        // goes on below, where a destination value of -1 counts too.
        if (!m_bDestMinPending) {
            m_bDestMinPending = true;
            if (order.ExecInst.find('G') == std::string::npos && destMinQty > 0)
                order.MinQty = destMinQty;
            return;
        }
        value = destMinQty;
    } else {
        m_bDestMinPending = true;
    }
    if (value == -1) {
        order.MinQty = order.Qty;
        order.ExecInst.assign(1, 'G');
    } else if (value > 0) {
        order.MinQty = value;
    }
}

void COrderSender::ApplyDisplayDefault(COrderMsg& order, int destDisplay) {
    const int extras = m_EntryExtras.Present ? m_EntryExtras.Display : -2;
    // A deposited 0 is a real value and wins. The destination only fills a negative Display: for
    // 500 shares its 100 gives 100, its -1 gives 500.
    if (extras >= -1)
        order.Display = extras == -1 ? order.Qty : extras;
    else if (order.Display < 0)
        order.Display = destDisplay < 0 ? order.Qty : destDisplay;
}

bool COrderSender::ApplyDiscretionDefault(COrderMsg& order, double destDiscretion, bool on) {
    const int t = order.PriceType;
    // These types take no discretion here. Type 14 is listed because ApplyPegDefaults sets its
    // discretion, and it alone of them returns false.
    if (t == 1 || t == 2 || t == 3 || t == 4 || t == 15 || t == 14)
        return t != 14;
    if (m_EntryExtras.Present)
        order.Discretion = m_EntryExtras.Discretion;
    else if (on)
        order.Discretion = destDiscretion;
    return false;
}

void COrderSender::ApplyPegDefaults(COrderMsg& order, char pegLetter, double pegDiff, double pegLimit) {
    if (order.PriceType != 14)
        return;
    // Deposited peg values replace the order's even when zero, whereas the destination's below
    // only fill gaps and respect a peg letter already there.
    if (m_EntryExtras.Present) {
        order.Discretion = m_EntryExtras.Discretion;
        order.PegDiff = m_EntryExtras.PegDiff;
        order.LmtPrice = m_EntryExtras.PegLimit;
        if (m_EntryExtras.PegLetter)
            AppendInst(order.ExecInst, m_EntryExtras.PegLetter);
        return;
    }
    if (order.ExecInst.find_first_of("RPMT") == std::string::npos && pegLetter)
        AppendInst(order.ExecInst, pegLetter);
    if (order.PegDiff == 0)
        order.PegDiff = pegDiff;
    if (order.LmtPrice == 0)
        order.LmtPrice = pegLimit;
}

void COrderSender::AddWorkInst(COrderMsg& order, bool on) {
    if (on)
        AppendInst(order.ExecInst, '2');
}

void COrderSender::AddParticipateInst(COrderMsg& order, bool on) {
    if (on)
        AppendInst(order.ExecInst, '6');
}

void COrderSender::ApplyEntryDefaults(COrderMsg& order) {
    if (!order.IsReason(MsgReasons::Create))
        return;
    if (m_EntryExtras.Present) {
        if (host_.PermWord(2) & 0x40) {
            order.LocateBroker = m_EntryExtras.LocateBroker;
            order.LocateQty = m_EntryExtras.LocateQty;
            order.LocateTime = Hms(m_EntryExtras.LocateTime);
        }
        if (m_EntryExtras.RcvdTimePresent)
            order.OrderRcvdTime = Hms(m_EntryExtras.RcvdTime);
    }
    // The flag follows the final broker text, so one already on the order sets it as well.
    if (!order.LocateBroker.empty())
        order.OrderFlags |= 0x2;
    else
        order.OrderFlags &= ~0x2;
    tvl::ordersend::DestDefaults dest;
    if (!host_.FindDestDefaults(order.Dest, order.Instrument, dest))
        return;
    const CQuoteInfo* quote = host_.FindQuote(order.Sym, order.Instrument);
    // This must precede the steps that append letters, because its all-or-none case overwrites the
    // whole ExecInst with G.
    ApplyMinQtyDefault(order, dest.MinQty);
    ApplyDiscretionDefault(order, dest.Discretion, dest.DiscretionOn);
    if (order.PriceType == 14)
        ApplyPegDefaults(order, dest.PegLetter, dest.PegDiff, host_.ParsePriceText(dest.PegPriceText, dest.PegOffset, quote));
    AddWorkInst(order, dest.Work);
    AddParticipateInst(order, dest.Participate);
    ApplyDisplayDefault(order, dest.Display);
}
