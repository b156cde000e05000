// CTradeQueryRqstMsg and CTradeQueryRplyMsg: trades selected by date, time, account, symbol and
// destination under an identifier that the reply returns with the accounts and the trades.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/trades/TradeUpdateItem.h"

class CTradeQueryRqstMsg : public CBaseMsg {
public:
    std::string Date;
    std::string Time;
    std::string Acct;
    std::string Sym;
    std::string Dest;
    int RecordId = 0;
    int RecordCnt = 0;
    char RqstType = '>';
    int Registering = 1;
    std::string Id;

    // Sets Compressed: the base part then carries the compression fields; the body stays plain.
    CTradeQueryRqstMsg() : CBaseMsg(MsgTypes::TradeQueryRqstMsg) { Compressed = true; }
    explicit CTradeQueryRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeQueryRqstMsg(const CTradeQueryRqstMsg&) = default;
    CTradeQueryRqstMsg& operator=(const CTradeQueryRqstMsg&) = default;
    ~CTradeQueryRqstMsg() override = default;

    static const tvl::msg::FieldTable<CTradeQueryRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

class CTradeQueryRplyMsg : public CBaseMsg {
public:
    std::string Date;
    int RqstRecordId = 0;
    int RqstRecordCnt = 0;
    char RqstType = '>';
    int Registering = 1;
    std::string Id;
    // Travels as one 54 field per account and an EndList 24=20~ behind them.
    std::vector<std::string> AcctNameList;
    tvl::msg::ItemList<CTradeUpdateItem> TradeUpdateItemList;

    CTradeQueryRplyMsg() : CBaseMsg(MsgTypes::TradeQueryRplyMsg) {}
    explicit CTradeQueryRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeQueryRplyMsg(const CTradeQueryRplyMsg&) = delete;
    CTradeQueryRplyMsg& operator=(const CTradeQueryRplyMsg&) = delete;
    ~CTradeQueryRplyMsg() override = default;

    static const tvl::msg::FieldTable<CTradeQueryRplyMsg>& Fields();
    // The defaults, both lists emptied.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // The selection and the accounts without building trade items: reads up to the first EndList
    // field. A reply without an account list is read to its end, so the trades' accounts are then
    // appended to AcctNameList as well. Neither decoder empties AcctNameList first.
    bool DecodeMainBody();
};
