// Switches compression of a connection's messages on or off (CCompressionMsg); the connection
// layer acts on it.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CCompressionMsg : public CBaseMsg {
public:
    bool CompressMsgs = false;

    CCompressionMsg() : CBaseMsg(MsgTypes::CompressionMsg) {}
    explicit CCompressionMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CCompressionMsg(const CCompressionMsg&) = default;
    CCompressionMsg& operator=(const CCompressionMsg&) = default;
    ~CCompressionMsg() override = default;

    static const tvl::msg::FieldTable<CCompressionMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
