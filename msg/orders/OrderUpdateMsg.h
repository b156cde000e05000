// COrderUpdateMsg: the order server's report of the current state of one order (identity, terms,
// state and fills, algorithm, option and spread data, the quote at the time).
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderUpdateFields.h"

class COrderUpdateMsg : public CBaseMsg, public tvl::msg::orders::OrderUpdateData {
public:
    char Action = 'C';
    std::string LogMsg;
    int LogRecordId = 0;
    // The update's own DbsNo beside the base part's: decoding from the frame start gives it the
    // base part's value, which a DbsNo of the body then overrides.
    int DbsNo = 0;
    char Type = 0;
    char SubType = 0;
    int Flags = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    COrderUpdateMsg() : CBaseMsg(MsgTypes::OrderUpdateMsg) {}
    // Takes a received frame over (see TransferData); decode with TvlDecode. Out of line: built in
    // its own frame, the members' initial values are stores relative to this object.
    explicit COrderUpdateMsg(CBaseMsg* received);
    COrderUpdateMsg(const COrderUpdateMsg&) = default;
    COrderUpdateMsg& operator=(const COrderUpdateMsg&) = default;
    ~COrderUpdateMsg() override = default;

    static const tvl::msg::FieldTable<COrderUpdateMsg>& Fields();
    // Every own member back to its default; the base part is kept.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};
