// The key message (CCryptKeyMsg): carries an encryption key as text from one peer to the other.
// It holds a secret: the class has no log text, and the key travels only in the frame.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CCryptKeyMsg : public CBaseMsg {
public:
    std::string CryptKey;

    CCryptKeyMsg() : CBaseMsg(MsgTypes::CryptKeyMsg) {}
    explicit CCryptKeyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CCryptKeyMsg(const CCryptKeyMsg&) = default;
    CCryptKeyMsg& operator=(const CCryptKeyMsg&) = default;
    ~CCryptKeyMsg() override = default;

    static const tvl::msg::FieldTable<CCryptKeyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
