// COrderQueryRqstMsg and COrderQueryRplyMsg: the orders selected by account, symbol, destination
// and time, paged by record id; the reply carries a list of account names and one order update
// item per order, its body compressed when asked.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderUpdateItem.h"

class COrderQueryRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string Sym;
    std::string Dest;
    std::string Time;
    int RecordId = 0;
    int RecordCnt = 0;
    char RqstType = '>';
    int Registering = 1;
    std::string Id;
    bool Open = false;

    // Sets Compressed: the routing part then carries the compression fields; the request's own
    // body always travels as plain text.
    COrderQueryRqstMsg() : CBaseMsg(MsgTypes::OrderQueryRqstMsg) { Compressed = true; }
    explicit COrderQueryRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderQueryRqstMsg(const COrderQueryRqstMsg&) = default;
    COrderQueryRqstMsg& operator=(const COrderQueryRqstMsg&) = default;
    ~COrderQueryRqstMsg() override = default;

    static const tvl::msg::FieldTable<COrderQueryRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

class COrderQueryRplyMsg : public CBaseMsg {
public:
    int RqstRecordId = 0;
    int RqstRecordCnt = 0;
    char RqstType = '>';
    int Registering = 1;
    std::string Id;
    bool Open = false;
    // The accounts the reply covers: "54=" fields closed by "24=20~".
    std::vector<std::string> AcctNameList;
    tvl::msg::ItemList<COrderUpdateItem> OrderUpdateItemList;

    COrderQueryRplyMsg() : CBaseMsg(MsgTypes::OrderQueryRplyMsg) {}
    explicit COrderQueryRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderQueryRplyMsg(const COrderQueryRplyMsg&) = delete;
    COrderQueryRplyMsg& operator=(const COrderQueryRplyMsg&) = delete;
    ~COrderQueryRplyMsg() override = default;

    static const tvl::msg::FieldTable<COrderQueryRplyMsg>& Fields();
    // Fields to their defaults; both lists emptied, the items deleted.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The accounts and items of an earlier decode are dropped first.
    bool TvlDecode(const char*) override {
        AcctNameList.clear();
        OrderUpdateItemList.Clear();
        return tvl::msg::DecodeMessage(*this);
    }
    // The paging values, Id, Open and the account list without building order items: reading
    // stops at the end of the account list, or at the first order item when there is no account
    // list (the items' own accounts are not the reply's). False only for a malformed field.
    bool DecodeMainBody();
};
