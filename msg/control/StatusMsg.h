// A process's state report (CStatusMsg): its state, the state of its links, its start time and a
// text. Decoded from the frame's first byte.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CStatusMsg : public CBaseMsg {
public:
    int ProcessState = 0;
    int LinkState = 0;
    std::string ProcessStartTime;
    int ActiveLinkCount = 0;
    std::string Text;
    int Flags = 0;
    int Gaps = 0;

    CStatusMsg() : CBaseMsg(MsgTypes::StatusMsg) {}
    explicit CStatusMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CStatusMsg(const CStatusMsg&) = default;
    CStatusMsg& operator=(const CStatusMsg&) = default;
    ~CStatusMsg() override = default;

    static const tvl::msg::FieldTable<CStatusMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
