// CBookRqstMsg: asks for one symbol's book from one book source (snapshot, subscription or both).
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CBookRqstMsg : public CBaseMsg {
public:
    std::string Origin;  // the book source
    std::string Sym;
    bool SnapQuote = false;
    int Registering = 2;
    int DisplayType = 0;

    CBookRqstMsg() : CBaseMsg(MsgTypes::BookRqstMsg) {}
    explicit CBookRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::BookRqstMsg) { TransferData(received); }
    CBookRqstMsg(const CBookRqstMsg&) = default;
    CBookRqstMsg& operator=(const CBookRqstMsg&) = default;
    ~CBookRqstMsg() override = default;

    static const tvl::msg::FieldTable<CBookRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
