// CBasketUpdateMsg: one changed basket record from the server, with its log text and the sender's
// process, host and address.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/basket/BasketRecordFields.h"

class CBasketUpdateMsg : public CBaseMsg, public tvl::msg::basket::BasketRecordData {
public:
    // The holder's own values; never encoded.
    int LocalValue1 = 0;
    int LocalValue2 = 0;
    std::string LogMsg;
    int LogRecordId = 0;
    char Type = 0;
    char SubType = 0;
    int LogFlags = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    CBasketUpdateMsg() : CBaseMsg(MsgTypes::BasketUpdateMsg) {}
    explicit CBasketUpdateMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CBasketUpdateMsg(const CBasketUpdateMsg&) = default;
    CBasketUpdateMsg& operator=(const CBasketUpdateMsg&) = default;
    ~CBasketUpdateMsg() override = default;

    static const tvl::msg::FieldTable<CBasketUpdateMsg>& Fields();
    void Clear() {
        tvl::msg::ResetFields(*this);
        LocalValue1 = 0;
        LocalValue2 = 0;
    }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Station + "-S";
    }
};
