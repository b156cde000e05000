// The keep-alive (CPingMsg): nothing but the header, always "1=000000~2=0001~" whatever its
// routing members hold.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CPingMsg : public CBaseMsg {
public:
    CPingMsg() : CBaseMsg(MsgTypes::PingMsg) {}
    explicit CPingMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CPingMsg(const CPingMsg&) = default;
    CPingMsg& operator=(const CPingMsg&) = default;
    ~CPingMsg() override = default;

    static const tvl::msg::FieldTable<CPingMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // A ping has nothing to read.
    bool TvlDecode(const char*) override { return true; }
};
