// CSymItem: one symbol's reference data (names, tick, decimals, point value, margins), a text list
// item of the symbol information, lookup and futures list replies.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CSymItem {
public:
    std::string Sym;
    // Left out when equal to Sym; a received Sym fills both until they come themselves.
    std::string HyperSym;
    std::string ActivSym;
    std::string Category;
    std::string CompanyName;
    double TickInc = 0.0;
    int Decimals = 0;
    double PointValue = 0.0;
    double Margin = 0.0;
    double MarginMulti = 0.0;
    int MarginPct = 0;
    double MarginMultiPm = 0.0;
    int MarginPctPm = 0;

    CSymItem() = default;
    CSymItem(const CSymItem&) = default;
    CSymItem& operator=(const CSymItem&) = default;
    virtual ~CSymItem() = default;

    static const tvl::msg::FieldTable<CSymItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
