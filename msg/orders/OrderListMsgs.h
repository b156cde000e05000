// COrderListRqstMsg and COrderListRplyMsg: the orders of a station fetched in bulk, paged by record
// id; the reply carries one order update item per order, its body compressed when asked.
#pragma once
#include <climits>
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderUpdateItem.h"

class COrderListRqstMsg : public CBaseMsg {
public:
    std::string Station;
    char RqstType = '>';
    int RecordId = 0;
    int RecordCnt = INT_MAX;
    std::string Date;

    // Sets Compressed: the routing part then carries the compression fields; the request's own
    // body always travels as plain text.
    COrderListRqstMsg() : CBaseMsg(MsgTypes::OrderListRqstMsg) { Compressed = true; }
    explicit COrderListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderListRqstMsg(const COrderListRqstMsg&) = default;
    COrderListRqstMsg& operator=(const COrderListRqstMsg&) = default;
    ~COrderListRqstMsg() override = default;

    static const tvl::msg::FieldTable<COrderListRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // The default Object is the station followed by "-S".
    void BeforeEncode() {
        if (Object.empty())
            Object = Station + "-S";
    }
};

class COrderListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    char RqstType = '>';
    int RqstRecordId = 0;
    int RqstRecordCnt = INT_MAX;
    std::string Date;
    std::string FileName;
    // The reply's own DbsNo, read from the body; the base part keeps its own.
    int DbsNo = 0;
    tvl::msg::ItemList<COrderUpdateItem> OrderUpdateItemList;

    COrderListRplyMsg() : CBaseMsg(MsgTypes::OrderListRplyMsg) {}
    explicit COrderListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderListRplyMsg(const COrderListRplyMsg&) = delete;
    COrderListRplyMsg& operator=(const COrderListRplyMsg&) = delete;
    ~COrderListRplyMsg() override = default;

    static const tvl::msg::FieldTable<COrderListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The items of an earlier decode are deleted first, so decoding again does not list them twice.
    bool TvlDecode(const char*) override {
        OrderUpdateItemList.Clear();
        return tvl::msg::DecodeMessage(*this);
    }

    // The reply owns an added item from then on.
    void AddOrderUpdateItem(COrderUpdateItem* item) { OrderUpdateItemList.Add(item); }
    COrderUpdateItem* GetFirstOrderUpdateItem() { return OrderUpdateItemList.GetFirst(); }
    COrderUpdateItem* GetNextOrderUpdateItem() { return OrderUpdateItemList.GetNext(); }
    int GetOrderUpdateItemCount() const { return OrderUpdateItemList.GetCount(); }
};
