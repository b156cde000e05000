// CRoutingItem: one routing entry (destination, give-up, instrument type) as carried by routing
// replies, account maintenance requests and station records.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CRoutingItem {
public:
    std::string Dest;
    std::string Giveup;
    char Instrument = 'E';

    // A null text gives an empty field.
    explicit CRoutingItem(const char* dest = nullptr, const char* giveup = nullptr, char instrument = 'E')
        : Dest(dest != nullptr ? dest : ""), Giveup(giveup != nullptr ? giveup : ""), Instrument(instrument) {}
    CRoutingItem(const CRoutingItem&) = default;
    explicit CRoutingItem(const CRoutingItem* other) : CRoutingItem(*other) {}
    CRoutingItem& operator=(const CRoutingItem&) = default;
    CRoutingItem& operator=(const CRoutingItem* other) { return *this = *other; }
    virtual ~CRoutingItem() = default;

    static const tvl::msg::FieldTable<CRoutingItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26) or to the end of the text; -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
