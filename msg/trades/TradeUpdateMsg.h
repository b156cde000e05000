// CTradeUpdateMsg: one trade made or changed, sent by the server on the order and account
// connection; Action says what happened to the trade record.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/trades/TradeUpdateFields.h"

class CTradeUpdateMsg : public CBaseMsg, public tvl::msg::trades::TradeUpdateData {
public:
    char Action = 'C';
    std::string LogMsg;
    int LogRecordId = 0;
    // The trade's own database number, apart from the base part's: a routing-section 239 lands here
    // too, since the decoder reads from the frame's start, and the body's 239 overrides it.
    int DbsNo = 0;
    char Type = 0;
    char SubType = 0;
    int Flags = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    std::string AcctUser1;
    std::string AcctUser2;
    std::string AcctUser3;
    std::string AcctUser4;
    std::string AcctUser5;

    CTradeUpdateMsg() : CBaseMsg(MsgTypes::TradeUpdateMsg) {}
    // Takes a received frame over (see TransferData); decode with TvlDecode. Out of line: built in
    // its own frame, the members' initial values are stores relative to this object.
    explicit CTradeUpdateMsg(CBaseMsg* received);
    CTradeUpdateMsg(const CTradeUpdateMsg&) = default;
    CTradeUpdateMsg& operator=(const CTradeUpdateMsg&) = default;
    ~CTradeUpdateMsg() override = default;

    static const tvl::msg::FieldTable<CTradeUpdateMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // The account is the default Object, and stays in Object after encoding.
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};
