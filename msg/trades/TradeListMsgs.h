// CTradeListRqstMsg and CTradeListRplyMsg: the trades of a station, account, symbol and date fetched
// in bulk, paged by record id; the reply carries one trade update item per trade.
#pragma once
#include <climits>
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/trades/TradeUpdateItem.h"

class CTradeListRqstMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Acct;
    std::string Sym;
    std::string Date;
    bool PriorTradingDate = false;
    char RqstType = '>';
    int RecordId = 0;
    int RecordCnt = INT_MAX;

    // Sets Compressed: the base part then carries the compression fields; the request's own body
    // always travels as plain text.
    CTradeListRqstMsg() : CBaseMsg(MsgTypes::TradeListRqstMsg) { Compressed = true; }
    explicit CTradeListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeListRqstMsg(const CTradeListRqstMsg&) = default;
    CTradeListRqstMsg& operator=(const CTradeListRqstMsg&) = default;
    ~CTradeListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CTradeListRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // The default Object is the station followed by "-S".
    void BeforeEncode() {
        if (Object.empty())
            Object = Station + "-S";
    }
};

class CTradeListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Acct;
    std::string Sym;
    std::string Date;
    char RqstType = '>';
    int RqstRecordId = 0;
    int RqstRecordCnt = INT_MAX;
    // The reply's own database number, read from the body; the base part keeps its own.
    int DbsNo = 0;
    tvl::msg::ItemList<CTradeUpdateItem> TradeUpdateItemList;

    CTradeListRplyMsg() : CBaseMsg(MsgTypes::TradeListRplyMsg) {}
    explicit CTradeListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeListRplyMsg(const CTradeListRplyMsg&) = delete;
    CTradeListRplyMsg& operator=(const CTradeListRplyMsg&) = delete;
    ~CTradeListRplyMsg() override = default;

    static const tvl::msg::FieldTable<CTradeListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

    // The reply owns an added item from then on.
    void AddTradeUpdateItem(CTradeUpdateItem* item) { TradeUpdateItemList.Add(item); }
    CTradeUpdateItem* GetFirstTradeUpdateItem() { return TradeUpdateItemList.GetFirst(); }
    CTradeUpdateItem* GetNextTradeUpdateItem() { return TradeUpdateItemList.GetNext(); }
    int GetTradeUpdateItemCount() const { return TradeUpdateItemList.GetCount(); }
};
