// COrderLegItem: one leg of a multi-leg option order, carried in the order's LegList between
// "25=37~" and "26=37~".
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class COrderLegItem {
public:
    char LegInstrument = 0;
    std::string LegSym;
    std::string LegMaturity;
    double LegStrikePrice = 0.0;
    char LegOpenClose = 0;
    char LegPutCall = 0;
    char LegSide = 0;
    int LegRatioQty = 0;
    double LastPrice = 0.0;
    double BidPrice = 0.0;
    double AskPrice = 0.0;
    int SeqNo = 0;
    int OrderRecordId = 0;
    std::string ClOrdId;
    std::string LegTempId;

    COrderLegItem() = default;
    COrderLegItem(const COrderLegItem&) = default;
    COrderLegItem& operator=(const COrderLegItem&) = default;
    virtual ~COrderLegItem() = default;

    static const tvl::msg::FieldTable<COrderLegItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    // Appends the leg's fields; the characters appended, -1 when a value cannot travel.
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including the leg's EndListItem; the characters consumed, -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
