// Risk settings: one account's margin and limits per destination and product (CRiskItem), their
// request (CRiskListRqstMsg) and reply (CRiskListRplyMsg).
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CRiskItem {
public:
    std::string Acct;
    std::string Dest;
    std::string Product;
    char Type = 0;
    double Margin = 0.0;
    int MarginAdj = 0;
    int QtyLmt = 0;
    int PosLmt = 0;
    double DollarLmt = 0.0;
    double DayMulti = 0.0;
    double NightMulti = 0.0;
    // -2 by default, yet written whenever it is not 0: a default item carries "576=-2~".
    double PositionCostLmt = -2.0;
    int OpenOrderLmt = 0;

    CRiskItem() = default;
    CRiskItem(const CRiskItem&) = default;
    explicit CRiskItem(const CRiskItem* other) : CRiskItem(*other) {}
    CRiskItem& operator=(const CRiskItem&) = default;
    CRiskItem& operator=(const CRiskItem* other) { return *this = *other; }
    virtual ~CRiskItem() = default;

    static const tvl::msg::FieldTable<CRiskItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26); an EndListItem2 is read past.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// Object: the station followed by "-S", or the account when there is no station.
class CRiskListRqstMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Acct;

    CRiskListRqstMsg() : CBaseMsg(MsgTypes::RiskListRqstMsg) {}
    explicit CRiskListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CRiskListRqstMsg(const CRiskListRqstMsg&) = default;
    CRiskListRqstMsg& operator=(const CRiskListRqstMsg&) = default;
    ~CRiskListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CRiskListRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Never compressed; every BeginListItem opens a risk item, whatever its value.
class CRiskListRplyMsg : public CBaseMsg {
public:
    std::string Acct;
    tvl::msg::ItemList<CRiskItem> RiskList;

    CRiskListRplyMsg() : CBaseMsg(MsgTypes::RiskListRplyMsg) {}
    explicit CRiskListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CRiskListRplyMsg() override = default;

    int GetRiskItemCount() const { return RiskList.GetCount(); }
    CRiskItem* GetFirstRiskItem() { return RiskList.GetFirst(); }
    CRiskItem* GetNextRiskItem() { return RiskList.GetNext(); }

    static const tvl::msg::FieldTable<CRiskListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
