// CAcctGroupIdItem: the short account record (identity, group ids, commission name, balances) of
// account replies and account lists.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CAcctGroupIdItem {
public:
    std::string Acct;
    std::string Description;
    std::string GroupId;
    std::string BoGroupId;
    double NetLiq = 0.0;
    double MaintExcess = 0.0;
    int SeqNo = 0;
    std::string CommName;
    double Equity = 0.0;
    double SMA = 0.0;
    double CashAvailable = 0.0;

    CAcctGroupIdItem() = default;
    CAcctGroupIdItem(const CAcctGroupIdItem&) = default;
    explicit CAcctGroupIdItem(const CAcctGroupIdItem* other) : CAcctGroupIdItem(*other) {}
    CAcctGroupIdItem& operator=(const CAcctGroupIdItem&) = default;
    CAcctGroupIdItem& operator=(const CAcctGroupIdItem* other) { return *this = *other; }
    virtual ~CAcctGroupIdItem() = default;

    static const tvl::msg::FieldTable<CAcctGroupIdItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
