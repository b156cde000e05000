// CAcctItem: the full account record of account replies (identity, classification, commission
// schedules, limits, buying power, balances, audit fields).
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CAcctItem {
public:
    std::string Acct;
    std::string Description;
    std::string GroupId;
    std::string ServerId;
    std::string BoAcct;
    char AcctType = 0;
    char AcctClass = 0;
    char Origin = 0;
    char OatsAcctType = 0;
    int ShortSaleEnforcement = -1;
    int LongSaleEnforcement = -1;
    double ExposureLmt = 0.0;
    bool HardToBorrow = false;
    std::string ClearId;
    std::string BoGroupId;
    std::string AggregateId;
    int Flags = 0;
    char LiteMode = 0;
    std::string CommName;
    double Rate = 0.0;
    char Unit = 0;
    double Min = 0.0;
    double Max = 0.0;
    double Addition = 0.0;
    bool PassThru = false;
    std::string OptionsCommName;
    double OptionsRate = 0.0;
    char OptionsUnit = 0;
    double OptionsMin = 0.0;
    double OptionsMax = 0.0;
    double OptionsAddition = 0.0;
    bool CarryOverPosition = false;
    double NetLiq = 0.0;
    double MaintExcess = 0.0;
    std::string User1;
    std::string User2;
    std::string User3;
    std::string User4;
    std::string User5;
    double Equity = 0.0;
    char Instrument = 'E';
    std::string UpdateTime;
    std::string UpdatePid;
    std::string UpdateIp;
    int SeqNo = 0;
    double MaxLoss = 0.0;
    double MaxLossLite = 0.0;
    char MaxLossAction = 'N';
    double MinBal = 0.0;
    char MinBalAction = 'N';
    int AcctStatus = 0;
    int Flags2 = 0;
    std::string Notes;
    int GetBuyPower = 0;
    double DayMulti = 0.0;
    double NightMulti = 0.0;
    double DayBuyPower = 0.0;
    double DayBuyPowerLite = 0.0;
    double NightBuyPower = 0.0;
    double NightBuyPowerLite = 0.0;
    int MaxOptionsPos = 0;
    double ExchSurplus = 0.0;
    int Flags3 = 0;
    int Flags4 = 0;
    char LmpAction = 0;
    int LmpThreshold = 0;
    int LmpPercent = 0;
    std::string BaseCurrency = "USD";
    double MinSymPrice = 0.0;
    double MaxSymPrice = 0.0;
    int MaxOpenOrders = 0;
    int MaxOpenOrdersLite = 0;
    int MaxOpenQty = 0;
    double DayFloatBp = 0.0;
    double NightFloatBp = 0.0;
    double MaxLossPct = 0.0;
    double MaxLossPctLite = 0.0;
    int MaxQty = 0;
    int MaxOptionsQty = 0;
    double MaxDollar = 0.0;
    double MaxOptionsDollar = 0.0;
    double AwayValue = 0.0;
    double OptionsAwayValue = 0.0;
    int AwayUnit = 0;
    int OptionsAwayUnit = 0;
    int MinAvgDailyVol = 0;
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
