// CBasketItem: one basket record (name, issues, quantities, dollars, values, status) as an item of
// the basket list reply.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/basket/BasketRecordFields.h"

class CBasketItem : public tvl::msg::basket::BasketRecordData {
public:
    CBasketItem() = default;
    CBasketItem(const CBasketItem&) = default;
    CBasketItem& operator=(const CBasketItem&) = default;
    virtual ~CBasketItem() = default;

    static const tvl::msg::FieldTable<CBasketItem>& Fields();
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads the record's fields up to and including the end marker; other tags are ignored.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
