// Margin tiers: an account's margin values by side above a floor price (CMarginTierItem) and the
// reply that lists them (CMarginTierRplyMsg); the request is the station-only CMarginTierRqstMsg.
#pragma once
#include <string>

#include "msg/account/StationRqstMsg.h"
#include "msg/base/MessageCodec.h"

class CMarginTierItem {
public:
    char Instrument = 0;  // the null character by default here, not 'E'
    std::string Acct;
    char Side = 0;
    double FloorPrice = 0.0;
    char Type1 = 0;
    double Value1 = 0.0;
    char Type2 = 0;
    double Value2 = 0.0;

    CMarginTierItem() = default;
    CMarginTierItem(const CMarginTierItem&) = default;
    explicit CMarginTierItem(const CMarginTierItem* other) : CMarginTierItem(*other) {}
    CMarginTierItem& operator=(const CMarginTierItem&) = default;
    virtual ~CMarginTierItem() = default;

    static const tvl::msg::FieldTable<CMarginTierItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26); an EndListItem2 is read past.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// Compressed by default; every BeginListItem opens a tier, whatever its value.
class CMarginTierRplyMsg : public CBaseMsg {
public:
    std::string Station;
    tvl::msg::ItemList<CMarginTierItem> MarginTierList;

    CMarginTierRplyMsg() : CBaseMsg(MsgTypes::MarginTierRplyMsg) { Compressed = true; }
    explicit CMarginTierRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CMarginTierRplyMsg() override = default;

    static const tvl::msg::FieldTable<CMarginTierRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
