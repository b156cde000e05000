// CNewsHeadlineItem: one past headline in a headline reply (service, date and sequence number name
// it; time, hot flag, the symbols concerned, quote type, the headline text, the entitlement).
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/marketdata/news/NewsFields.h"

class CNewsHeadlineItem : public tvl::msg::news::NewsHeadlineData {
public:
    int QuoteEntitlement0 = 127;

    virtual ~CNewsHeadlineItem() = default;
    static const tvl::msg::FieldTable<CNewsHeadlineItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
