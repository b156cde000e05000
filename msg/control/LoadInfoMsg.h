// A server's load report (CLoadInfoMsg): data rate, clients, client limit, registration table size
// and state.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "utility/enums/ProcessStates.h"

class CLoadInfoMsg : public CBaseMsg {
public:
    std::string DbsPid;
    // The body's own database number; the routing section's CBaseMsg::DbsNo is separate.
    int DbsNo = 0;
    int ProcessType = 0;
    int SubProcessType = 0;
    std::string LocalIp;
    int LocalPort = 0;
    int DataRate = 0;
    int Clients = 0;
    int MaxClients = 0;
    int RegTableSize = 0;
    int Status = static_cast<int>(ProcessStates::Ok);

    CLoadInfoMsg() : CBaseMsg(MsgTypes::LoadInfoMsg) {}
    explicit CLoadInfoMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CLoadInfoMsg(const CLoadInfoMsg&) = default;
    CLoadInfoMsg& operator=(const CLoadInfoMsg&) = default;
    ~CLoadInfoMsg() override = default;

    static const tvl::msg::FieldTable<CLoadInfoMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
