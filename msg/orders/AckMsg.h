// CAckMsg: the order server acknowledges an order, naming it by account, symbol, sequence number,
// ids and record numbers, with a confirmation code, a time, a text and a limit price.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CAckMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string Sym;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string ParentClOrdId;
    std::string OldParentClOrdId;
    std::string OrderId;
    std::string OrderId2;
    int TankIndexRecNo = 0;
    int OrderRecordId = 0;
    char MsgConfirm = 0;
    // The acknowledgement's own DbsNo, read from the body only; the base part keeps its own.
    int DbsNo = 0;
    std::string Giveup;
    std::string Time;
    std::string Text;
    double LmtPrice = 0.0;
    std::string OriginPid;

    CAckMsg() : CBaseMsg(MsgTypes::AckMsg) {}
    explicit CAckMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CAckMsg(const CAckMsg&) = default;
    CAckMsg& operator=(const CAckMsg&) = default;
    ~CAckMsg() override = default;

    static const tvl::msg::FieldTable<CAckMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};
