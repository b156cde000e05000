// CBasketOrderMsg: the order-level parameters of a basket (name, issues, quantity, delta,
// multiplier, price type and modifier, values, index and identity, cover destinations, origin).
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CBasketOrderMsg : public CBaseMsg {
public:
    std::string BasketName;
    // Issues and Qty are written only when positive.
    int Issues = 0;
    int Qty = 0;
    int Delta = 0;
    double Multiplier = 0.0;
    int PriceType = 0;
    double PriceModifier = 0.0;
    double ValueLast = 0.0;
    double ValueBid = 0.0;
    double ValueAsk = 0.0;
    std::string Index;
    std::string BasketId;
    std::string ListedCoverDest;
    std::string OtcCoverDest;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    int RecordId = 0;
    std::string Text;

    CBasketOrderMsg() : CBaseMsg(MsgTypes::BasketOrderMsg) {}
    // Takes a received frame over (see TransferData); decode with TvlDecode. Out of line: built in
    // its own frame, the members' initial values are stores relative to this object.
    explicit CBasketOrderMsg(CBaseMsg* received);
    CBasketOrderMsg(const CBasketOrderMsg&) = default;
    CBasketOrderMsg& operator=(const CBasketOrderMsg&) = default;
    ~CBasketOrderMsg() override = default;

    static const tvl::msg::FieldTable<CBasketOrderMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = OriginPid + "-S";
    }
};
