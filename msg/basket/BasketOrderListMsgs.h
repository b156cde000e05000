// CBasketOrderListRqstMsg and CBasketOrderListRplyMsg: the orders and/or trades of one basket; the
// reply carries them as order update items and trade update items, its body compressed when asked.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"

class CBasketOrderListRqstMsg : public CBaseMsg {
public:
    std::string Station;
    int BasketRecordId = 0;
    bool Orders = false;
    bool Trades = false;

    CBasketOrderListRqstMsg() : CBaseMsg(MsgTypes::BasketOrderListRqstMsg) {}
    explicit CBasketOrderListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CBasketOrderListRqstMsg(const CBasketOrderListRqstMsg&) = default;
    CBasketOrderListRqstMsg& operator=(const CBasketOrderListRqstMsg&) = default;
    ~CBasketOrderListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CBasketOrderListRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Station + "-S";
    }
};

class CBasketOrderListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    int BasketRecordId = 0;
    // Written first, each between 25=12~ and 26=12~.
    tvl::msg::ItemList<COrderUpdateItem> OrderUpdateItemList;
    // Written after all orders, each between 25=14~ and 26=14~.
    tvl::msg::ItemList<CTradeUpdateItem> TradeUpdateItemList;

    CBasketOrderListRplyMsg() : CBaseMsg(MsgTypes::BasketOrderListRplyMsg) { Compressed = true; }
    explicit CBasketOrderListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CBasketOrderListRplyMsg(const CBasketOrderListRplyMsg&) = delete;
    CBasketOrderListRplyMsg& operator=(const CBasketOrderListRplyMsg&) = delete;
    ~CBasketOrderListRplyMsg() override = default;

    static const tvl::msg::FieldTable<CBasketOrderListRplyMsg>& Fields();
    // Station empty, record id 0, both lists emptied.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // An item marker of another kind starts no item: the fields behind it are read as the reply's.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Station + "-S";
    }
};
