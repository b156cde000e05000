// COrderUpdateItem: the current state of one order as a list item of the order list, order query
// and basket order list replies; the front end's order cache keeps these items.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderUpdateFields.h"

class COrderUpdateItem : public tvl::msg::orders::OrderUpdateData {
public:
    char Instrument = 'E';
    double TriggerPrice = 0.0;
    // The holder's own value (the order cache hangs a record of its own here); never encoded.
    void* ExtraData = nullptr;

    COrderUpdateItem() = default;
    // A cleared item, then assigned from other: ExtraData stays null.
    explicit COrderUpdateItem(const COrderUpdateItem* other) {
        if (other != nullptr)
            *this = *other;
    }
    // Copies every member, ExtraData included.
    COrderUpdateItem(const COrderUpdateItem&) = default;
    // Copies every member but ExtraData, which becomes null.
    COrderUpdateItem& operator=(const COrderUpdateItem& other) {
        if (this != &other) {
            static_cast<OrderUpdateData&>(*this) = other;
            Instrument = other.Instrument;
            TriggerPrice = other.TriggerPrice;
            ExtraData = nullptr;
        }
        return *this;
    }
    virtual ~COrderUpdateItem() = default;

    static const tvl::msg::FieldTable<COrderUpdateItem>& Fields();
    void Clear() {
        tvl::msg::ResetFields(*this);
        ExtraData = nullptr;
    }
    // Appends the item's fields; the characters appended (0 for a default item), -1 when a value
    // cannot travel.
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including the first EndListItem; the characters consumed, -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
