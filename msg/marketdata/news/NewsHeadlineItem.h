// CNewsHeadlineItem: one past headline in a headline reply (service, date and sequence number name
// it; time, hot flag, the symbols concerned, quote type, the headline text, the entitlement).
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CNewsHeadlineItem {
public:
    int QuoteEntitlement0 = 127;
    std::string Service;
    std::string Date;
    std::string SeqNo;
    std::string Time;
    bool Hot = false;
    std::vector<std::string> Key;
    char QuoteType = 0;
    std::string Text;

    virtual ~CNewsHeadlineItem() = default;
    static const tvl::msg::FieldTable<CNewsHeadlineItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
