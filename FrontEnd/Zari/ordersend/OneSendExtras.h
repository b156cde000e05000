// The entry window's one-send values held in the gate for the length of one send: the gate
// applies them (and leaves the trader's minimum and discretion standing), then they are reset.
#pragma once
#include "FrontEnd/Zari/ordersend/OrderSender.h"

namespace tvl::ordersend {

class OneSendExtras {
public:
    // Null sender or no extras: nothing is held.
    OneSendExtras(COrderSender* sender, const EntryExtras* extras) : sender_(extras ? sender : nullptr)
    {
        if (sender_) {
            sender_->m_EntryExtras = *extras;
            sender_->m_EntryExtras.Present = true;
        }
    }
    ~OneSendExtras()
    {
        if (sender_)
            sender_->m_EntryExtras = EntryExtras{};
    }
    OneSendExtras(const OneSendExtras&) = delete;
    OneSendExtras& operator=(const OneSendExtras&) = delete;

private:
    COrderSender* sender_;
};

} // namespace tvl::ordersend
