// CAcctItem: the full account record of account replies (identity, classification, commission
// schedules, limits, buying power, balances, audit fields).
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/account/AcctFields.h"

class CAcctItem : public tvl::msg::account::AcctRecordData {
public:
    char Instrument = 'E';
    std::string Acct;
    std::string Description;
    std::string GroupId;
    double ExposureLmt = 0.0;
    bool HardToBorrow = false;
    std::string ClearId;
    std::string BoGroupId;
    std::string AggregateId;
    int Flags = 0;
    bool PassThru = false;
    bool CarryOverPosition = false;
    double NetLiq = 0.0;
    double MaintExcess = 0.0;
    std::string UpdatePid;
    std::string UpdateIp;
    int SeqNo = 0;
    int Flags3 = 0;
    double SMA = 0.0;
    double CashAvailable = 0.0;

    CAcctItem() = default;
    CAcctItem(const CAcctItem&) = default;
    explicit CAcctItem(const CAcctItem* other) : CAcctItem(*other) {}
    CAcctItem& operator=(const CAcctItem&) = default;
    CAcctItem& operator=(const CAcctItem* other) { return *this = *other; }
    virtual ~CAcctItem() = default;

    static const tvl::msg::FieldTable<CAcctItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26) or EndListItem2 (657); -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};
