// COrderIdMsg: the order server gives an order its client, exchange and record ids, with a
// confirmation code.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class COrderIdMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string ClOrdId;
    std::string ExchClOrdId;
    std::string ExchOrderId;
    std::string ExchOrderId2;
    int RecordId = 0;
    char MsgConfirm = 0;
    std::string SenderPid;

    COrderIdMsg() : CBaseMsg(MsgTypes::OrderIdMsg) {}
    explicit COrderIdMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderIdMsg(const COrderIdMsg&) = default;
    COrderIdMsg& operator=(const COrderIdMsg&) = default;
    ~COrderIdMsg() override = default;

    static const tvl::msg::FieldTable<COrderIdMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // Reads from the frame's first byte; false without a received frame.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};
