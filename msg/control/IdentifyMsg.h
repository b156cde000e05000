// Who the sending process is (CIdentifyMsg): id, type, host, address, version and its quote-stream
// options.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CIdentifyMsg : public CBaseMsg {
public:
    std::string Pid;
    int ProcessType = 0;
    int SubProcessType = 0;
    int ThreadId = 0;
    std::string LocalHostName;
    std::string LocalIp;
    int LocalPort = 0;
    // The body's own database number; the routing section's CBaseMsg::DbsNo is separate.
    int DbsNo = 0;
    char QuoteProvider = 0;
    int Version = 0;
    bool SuperUser = false;
    int FastServer = 0;
    bool CompressMsgs = false;
    std::string QuoteId;
    bool Multicast = false;
    char QuoteSource = 0;
    bool OneQuoteOneMsg = false;

    CIdentifyMsg() : CBaseMsg(MsgTypes::IdentifyMsg) {}
    explicit CIdentifyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CIdentifyMsg(const CIdentifyMsg&) = default;
    CIdentifyMsg& operator=(const CIdentifyMsg&) = default;
    ~CIdentifyMsg() override = default;

    static const tvl::msg::FieldTable<CIdentifyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
