// CBasketListRqstMsg and CBasketListRplyMsg: the baskets of a station and date, one basket item
// per basket in the reply, whose body is compressed when asked.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/basket/BasketItem.h"

class CBasketListRqstMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Date;

    CBasketListRqstMsg() : CBaseMsg(MsgTypes::BasketListRqstMsg) {}
    explicit CBasketListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CBasketListRqstMsg(const CBasketListRqstMsg&) = default;
    CBasketListRqstMsg& operator=(const CBasketListRqstMsg&) = default;
    ~CBasketListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CBasketListRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Station + "-S";
    }
};

class CBasketListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Date;
    tvl::msg::ItemList<CBasketItem> BasketItemList;

    CBasketListRplyMsg() : CBaseMsg(MsgTypes::BasketListRplyMsg) { Compressed = true; }
    explicit CBasketListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CBasketListRplyMsg(const CBasketListRplyMsg&) = delete;
    CBasketListRplyMsg& operator=(const CBasketListRplyMsg&) = delete;
    ~CBasketListRplyMsg() override = default;

    static const tvl::msg::FieldTable<CBasketListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Station + "-S";
    }
};
