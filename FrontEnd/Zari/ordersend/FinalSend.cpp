// The send step: cancel/replace tracking, the locate of short sales, the completion of the order,
// the swipe hand-off, the change and send rates, and the write on the order-server connection.
#include <cstdio>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/ResFormat.h"

// Takes an order that has passed the gate, or a cancel that bypassed its checks, to the order
// server. SendChecked records cancels and changes, asks the locate question for short equity sales
// and hands on to SendOrder, which completes the message, registers new orders and either writes
// it or queues a copy. TakeSendSlot limits writes per clock second through m_nRateSecond and
// m_nRateCount, and OnSendTimer drains queue_ under the same limit. A new order is registered
// before it is written, so both write paths take the record back when the write fails.
std::string COrderSender::SendChecked(COrderMsg& order, const void* context, const void* window, bool transmit) {
    const bool isCancel = order.IsReason(MsgReasons::Cancel);
    const bool isReplace = order.IsReason(MsgReasons::Replace);
    if (isCancel || isReplace) {
        if (isReplace && !isCancel) {
            order.ClearReason();
            order.AddReason(MsgReasons::Replace);
        }
        host_.SaveCxlOrderMsg(order);
    }
    const bool isShort = order.Side == 'E' || order.Side == 'T';
    if (order.Instrument == 'E' && isShort &&
        (order.IsReason(MsgReasons::Create) || order.IsReason(MsgReasons::Replace)) && !(order.OrderFlags & 0x2)) {
        const CAcctItem* account = host_.FindAccount(order.Acct);
        // A satellite's order asks on the satellite's connection: it has no window here.
        const void* connection = window == nullptr ? context : nullptr;
        if (account && (account->Flags & 0x1000) && !host_.ConfirmNysePlusOrder(order, connection, window))
            return {};
    }
    return SendOrder(order, context, window, transmit);
}

// The id is the trader, the local time without its first three digits, and a counter:
// 20310405093015 gives "10405093015". The counter tells apart ids made within one second; 999999
// is still used, then it wraps to 0.
std::string COrderSender::NewTempId() {
    const std::string stamp = host_.LocalDateTime();
    int& counter = host_.TempIdCounter();
    const std::string id =
        host_.TraderId() + "-" + (stamp.size() > 3 ? stamp.substr(3) : std::string{}) + "-" + std::to_string(counter);
    if (++counter > 999999)
        counter = 0;
    return id;
}

void COrderSender::StampMarketPrices(COrderMsg& order) {
    if (const CQuoteInfo* q = host_.FindQuote(order.Sym, order.Instrument)) {
        order.LastPrice = q->LastPrice;
        order.BidPrice = q->BidPrice;
        order.AskPrice = q->AskPrice;
    }
}

// The second is stored even when the answer is false; it equals the stored one then, so a refused
// attempt does not lengthen the wait.
bool COrderSender::IsFirstSendThisSecond(const std::string& key) {
    const std::int64_t now = host_.NowSeconds();
    const bool first = host_.LastSendTime(key) != now;
    host_.SetLastSendTime(key, now);
    return first;
}

// Each call stands left of "&& ok" so that the second key is stamped even when the first has
// failed. The "*" keeps a text key "123" apart from record id 123. A record id of 0 or less and an
// empty key are not checked.
bool COrderSender::CheckChangeRate(int recordId, const std::string& key) {
    bool ok = true;
    if (recordId > 0)
        ok = IsFirstSendThisSecond(std::to_string(recordId)) && ok;
    if (!key.empty())
        ok = IsFirstSendThisSecond("*" + key) && ok;
    return ok;
}

bool COrderSender::TakeSendSlot() {
    // Traders with this permission bit skip the limit, and their orders are not counted.
    if (host_.PermWord(1) & 0x10000000)
        return true;
    const std::int64_t now = host_.NowSeconds();
    if (now != m_nRateSecond) {
        m_nRateSecond = now;
        // The order that opens a new second takes the first slot itself, so the count starts at 1,
        // not 0.
        m_nRateCount = 1;
        return true;
    }
    if (m_nRateCount >= kMaxOrdersPerSecond)
        return false;
    ++m_nRateCount;
    return true;
}

bool COrderSender::Write(COrderMsg& order) {
    // StampSource has to come first: the origin host and address below are copied from the source
    // fields it fills.
    host_.StampSource(order);
    order.OriginPid = host_.TraderId();
    order.OriginHostName = order.SourceHostName;
    order.OriginIp = order.SourceIp;
    return host_.SendToServer(order);
}

void COrderSender::OnSendTimer() {
    bool unwritten = false;
    // The queue is tested before the slot, so an empty queue uses up no slot. The loop ends when
    // nothing waits or the second is full.
    while (!queue_.empty() && TakeSendSlot()) {
        std::unique_ptr<COrderMsg> order = std::move(queue_.front());
        queue_.pop_front();
        // Its window was told it was sent; one that cannot leave is not kept as pending either,
        // and the status line says so in place of the waiting text.
        if (!Write(*order)) {
            if (order->IsReason(MsgReasons::Create))
                host_.ForgetSentOrder(*order);
            unwritten = true;
            continue;
        }
        if (order->IsReason(MsgReasons::Create))
            host_.PostLocalOrderUpdate(*order, 'A');
    }
    // The failure text wins over clearing the line. With orders still waiting and no failure, the
    // waiting text stays.
    if (unwritten)
        host_.SetStatusText(kNotWritten);
    else if (queue_.empty())
        host_.SetStatusText({});
    if (!queue_.empty())
        host_.StartSendTimer(100);
}

std::string COrderSender::SendOrder(COrderMsg& order, const void* context, const void* window, bool transmit) {
    // Cleared first and set again just where the order is accepted, so a refusal leaves it null.
    taken_ = nullptr;
    if (transmit && (!host_.IsLoggedIn() || !host_.HasOrderConnection()))
        return Refuse(context, window, order,
                      host_.IsLoggedIn() ? "Not connected to the order server." : "Not logged in.");
    if (Setting("OES-Misc", "DayToExt", false))
        order.OrderFlags |= 0x400000;
    tvl::ordersend::MdxFacts mdx;
    char key[64];
    // The key is symbol, underscore and listing exchange: "XYZ" on 'N' gives "XYZ_N", and a blank
    // stands in for an unset exchange. The symbol is cut at 40 characters, which keeps the key
    // within the buffer.
    std::snprintf(key, sizeof key, "%.40s_%c", order.Sym.c_str(), order.ListingExch ? order.ListingExch : ' ');
    if (host_.FindMdxInfo(key, mdx)) {
        order.Imbalance = mdx.Imbalance;
        order.HaltReason = mdx.HaltReason;
        if (IsRestrictedStatus(mdx.Status))
            order.OrderFlags2 |= 0x2;
    }
    const bool isCreate = order.IsReason(MsgReasons::Create);
    const bool isReplace = order.IsReason(MsgReasons::Replace);
    if (isCreate) {
        StampMarketPrices(order);
        // A swipe order is refused before anything is registered.
        const bool swipe = order.Dest == "SWIPE" && (host_.PermWord(1) & 0x20000) && !host_.IsBrazilSymbol(order.Sym);
        std::string swipeList;
        if (swipe) {
            if (order.LmtPrice <= 0 && order.PriceType != 5)
                return Refuse(context, window, order, Res(3296));
            if (order.ExecBroker.empty())
                order.ExecBroker = host_.GetSetting("OES-Misc", order.Instrument == 'O' ? "DefSwipeOpt" : "DefSwipe", "");
            // Options look up their own list, the broker's name with "_^" added: "ABC" becomes
            // "ABC_^". The refusal below names the broker without the suffix.
            swipeList = order.ExecBroker + (order.Instrument == 'O' ? "_^" : "");
            if (!host_.SwipeListExists(swipeList))
                return Refuse(context, window, order, tvl::FormatResText(Res(3297), {order.ExecBroker}));
        }
        if (order.TempId.empty())
            order.TempId = NewTempId();
        // A display quantity out of range shows the whole order: 800 of 500 becomes 500, while 0
        // stays 0. Changes do the same against LvsQty.
        if (order.Display < 0 || order.Display > order.Qty)
            order.Display = order.Qty;
        host_.AddSentOrder(order);
        if (swipe) {
            // A swipe order ends here: it is registered and handed over, but takes no send slot
            // and is not written by this method.
            host_.AddSwipeOrder(order);
            taken_ = &order;
            std::string id;
            id.swap(order.TempId);
            return id;
        }
    } else {
        if (isReplace && (order.Display < 0 || order.Display > order.LvsQty))
            order.Display = order.LvsQty;
        // A second cancel or change of the same record within one clock second is refused, also
        // when the two are of different kinds.
        if (!CheckChangeRate(order.RecordId, {})) {
            std::string line;
            if (!host_.FindOrderLine(order.RecordId, line))
                line = Res(3299) + std::to_string(order.RecordId);
            host_.ShowOrderAlert(context, window, Res(3298), host_.AppTitle(), line);
            return {};
        }
    }
    if (host_.HasOrderConnection() && transmit) {
        // Orders beyond the rate wait in order for the timer; nothing here waits in a nested loop.
        if (!queue_.empty() || !TakeSendSlot()) {
            auto copy = std::make_unique<COrderMsg>();
            host_.CopyOrderMsg(*copy, order);
            queue_.push_back(std::move(copy));
            host_.SetStatusText(Res(order.IsReason(MsgReasons::Cancel) ? 7419 : 7420));
            host_.StartSendTimer(100);
        } else {
            if (!Write(order)) {
                if (isCreate)
                    host_.ForgetSentOrder(order);
                return Refuse(context, window, order, kNotWritten);
            }
            if (isCreate)
                host_.PostLocalOrderUpdate(order, 'A');
        }
    }
    // A cancel or change without a TempId returns an empty string just as a refusal does; taken_
    // is what tells them apart.
    taken_ = &order;
    std::string id;
    id.swap(order.TempId);
    if (isReplace && (order.OrderFlags2 & 0x10))
        return "OK";
    return id;
}
