// Position conversion: converts a quantity of an account's position in a symbol. The reply is the
// text-only CConversionMaintRplyMsg.
#pragma once
#include <string>

#include "msg/account/TextRplyMsg.h"
#include "msg/base/MessageCodec.h"

// Object: the account.
class CConversionMaintRqstMsg : public CBaseMsg {
public:
    // Also the source of Object: BeforeEncode uses it when Object is empty, so set it before
    // encoding.
    std::string Acct;
    std::string Sym;
    // Quantity to convert, held as an int, so fractions cannot be expressed.
    int Conversion = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    CConversionMaintRqstMsg() : CBaseMsg(MsgTypes::ConversionMaintRqstMsg) {}
    explicit CConversionMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CConversionMaintRqstMsg(const CConversionMaintRqstMsg&) = default;
    CConversionMaintRqstMsg& operator=(const CConversionMaintRqstMsg&) = default;
    ~CConversionMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CConversionMaintRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The text argument is ignored. DecodeMessage gets only the message itself, which must
    // therefore already hold the received body, as after construction from a CBaseMsg.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
