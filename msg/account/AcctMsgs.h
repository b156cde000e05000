// The account request (CAcctRqstMsg), paged by LastAcct, its reply (CAcctRplyMsg) with full and short
// account records, and the pushed balance update of one account (CAcctBalanceUpdateMsg).
#pragma once
#include <string>

#include "msg/account/AcctGroupIdItem.h"
#include "msg/account/AcctItem.h"
#include "msg/base/MessageCodec.h"

// Travels with the Compressed flag in its base part but a plain body.
class CAcctRqstMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Acct;
    int Flags = 0;
    std::string LastAcct;
    int RecordCnt = 0;

    CAcctRqstMsg() : CBaseMsg(MsgTypes::AcctRqstMsg) { Compressed = true; }
    explicit CAcctRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CAcctRqstMsg(const CAcctRqstMsg&) = default;
    CAcctRqstMsg& operator=(const CAcctRqstMsg&) = default;
    ~CAcctRqstMsg() override = default;

    static const tvl::msg::FieldTable<CAcctRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compressed only when its sender sets the flag. Accounts travel between 25=21~ and 26=21~, short
// records between 656=40~ and 657=40~; markers of other values are skipped.
class CAcctRplyMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Acct;
    tvl::msg::ItemList<CAcctItem> AcctList;
    tvl::msg::ItemList<CAcctGroupIdItem> AcctGroupIdList;
    int Flags = 0;
    std::string LastAcct;
    int RecordCnt = 0;

    CAcctRplyMsg() : CBaseMsg(MsgTypes::AcctRplyMsg) {}
    explicit CAcctRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CAcctRplyMsg() override = default;

    int GetAcctCount() const { return AcctList.GetCount(); }
    CAcctItem* GetFirstAcct() { return AcctList.GetFirst(); }
    CAcctItem* GetNextAcct() { return AcctList.GetNext(); }

    static const tvl::msg::FieldTable<CAcctRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

class CAcctBalanceUpdateMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string GroupId;
    double MaintExcess = 0.0;
    double Equity = 0.0;
    double MaintReq = 0.0;
    double MktValue = 0.0;

    CAcctBalanceUpdateMsg() : CBaseMsg(MsgTypes::AcctBalanceUpdateMsg) {}
    explicit CAcctBalanceUpdateMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CAcctBalanceUpdateMsg(const CAcctBalanceUpdateMsg&) = default;
    CAcctBalanceUpdateMsg& operator=(const CAcctBalanceUpdateMsg&) = default;
    ~CAcctBalanceUpdateMsg() override = default;

    static const tvl::msg::FieldTable<CAcctBalanceUpdateMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
