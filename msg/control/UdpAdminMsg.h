// An administrative command (CUdpAdminMsg, UdpAdminCmds: status, shutdown) aimed at processes
// by their types and by their process ids.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "utility/enums/ProcessTypes.h"

class CUdpAdminMsg : public CBaseMsg {
public:
    int UdpAdminCmd = 0;
    // Filled by callers directly; one field each on the wire, in list order.
    std::vector<ProcessTypes> ProcessTypeList;
    std::vector<std::string> PidList;

    CUdpAdminMsg() : CBaseMsg(MsgTypes::UdpAdminMsg) {}
    explicit CUdpAdminMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CUdpAdminMsg(const CUdpAdminMsg&) = delete;
    CUdpAdminMsg& operator=(const CUdpAdminMsg&) = delete;
    ~CUdpAdminMsg() override = default;

    static const tvl::msg::FieldTable<CUdpAdminMsg>& Fields();
    // False when a process id is empty (it could not be read back) or holds a character that
    // cannot travel.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
