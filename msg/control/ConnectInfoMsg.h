// Where a client is to connect (CConnectInfoMsg): the order server's and the quote server's
// address and port.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CConnectInfoMsg : public CBaseMsg {
public:
    std::string CsIp;
    int CsPort = 0;
    std::string QcsIp;
    int QcsPort = 0;

    CConnectInfoMsg() : CBaseMsg(MsgTypes::ConnectInfoMsg) {}
    explicit CConnectInfoMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CConnectInfoMsg(const CConnectInfoMsg&) = default;
    CConnectInfoMsg& operator=(const CConnectInfoMsg&) = default;
    ~CConnectInfoMsg() override = default;

    static const tvl::msg::FieldTable<CConnectInfoMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
