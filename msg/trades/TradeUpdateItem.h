// CTradeUpdateItem: one trade as a list item of the trade list, trade query and basket order list
// replies; the front end's trade cache keeps these items.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/trades/TradeUpdateFields.h"

class CTradeUpdateItem : public tvl::msg::trades::TradeUpdateData {
public:
    char Instrument = 'E';
    // The holder's own value; never encoded.
    void* ExtraData = nullptr;

    CTradeUpdateItem() = default;
    // A cleared item, then assigned from other: ExtraData stays null.
    explicit CTradeUpdateItem(const CTradeUpdateItem* other) {
        if (other != nullptr)
            *this = *other;
    }
    // Copies every member, ExtraData included.
    CTradeUpdateItem(const CTradeUpdateItem&) = default;
    // Copies every field; ExtraData becomes null.
    CTradeUpdateItem& operator=(const CTradeUpdateItem& other) {
        if (this != &other) {
            static_cast<TradeUpdateData&>(*this) = other;
            Instrument = other.Instrument;
            ExtraData = nullptr;
        }
        return *this;
    }
    virtual ~CTradeUpdateItem() = default;

    static const tvl::msg::FieldTable<CTradeUpdateItem>& Fields();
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
