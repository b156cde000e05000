// The end of a login (CLogoutMsg): a reason code and the station. Its decoder reads the frame
// from its first byte, so the header and routing fields pass through it too.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CLogoutMsg : public CBaseMsg {
public:
    int LogoutReason = 0;
    std::string Station;

    CLogoutMsg() : CBaseMsg(MsgTypes::LogoutMsg) {}
    explicit CLogoutMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CLogoutMsg(const CLogoutMsg&) = default;
    CLogoutMsg& operator=(const CLogoutMsg&) = default;
    ~CLogoutMsg() override = default;

    static const tvl::msg::FieldTable<CLogoutMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
