// A general-purpose command (CGeneralMsg): an action code and a value text whose meanings the
// sending and receiving programs agree on.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CGeneralMsg : public CBaseMsg {
public:
    // Values up to this length read back (a longer one is malformed).
    static constexpr int kMaxValueLen = 131072;

    int Action = 0;
    std::string Value;

    CGeneralMsg() : CBaseMsg(MsgTypes::GeneralMsg) {}
    explicit CGeneralMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CGeneralMsg(const CGeneralMsg&) = default;
    CGeneralMsg& operator=(const CGeneralMsg&) = default;
    ~CGeneralMsg() override = default;

    static const tvl::msg::FieldTable<CGeneralMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
