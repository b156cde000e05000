// CTradeAllocRqstMsg and its CTradeAllocItem: executed trades (by order record id) allocated to
// target accounts, one item per target, sent from the allocation dialog.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CTradeAllocItem {
public:
    std::string Acct;
    std::string Sym;
    char Side = 0;
    int Qty = 0;
    // Written with 15 significant digits, where the trades' own prices have 10.
    double ExecPrice = 0.0;
    std::string Dest;
    std::string CommName;
    char CommType = 0;
    double CommRate = 0.0;
    std::string BoAcct;
    int Flags = 0;
    std::string Currency;
    std::string Underlying;
    std::string Maturity;
    double StrikePrice = 0.0;
    char OpenClose = 0;
    char PutCall = 0;
    char CoverUncover = 0;

    CTradeAllocItem() = default;
    CTradeAllocItem(const CTradeAllocItem&) = default;
    CTradeAllocItem& operator=(const CTradeAllocItem&) = default;
    virtual ~CTradeAllocItem() = default;

    static const tvl::msg::FieldTable<CTradeAllocItem>& Fields();
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

class CTradeAllocRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    bool OldClear = false;
    bool NewClear = false;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    char Source = 0;
    std::string Text;
    // One 108 field each, in list order, 0 included.
    std::vector<int> OrderRecordIdList;
    tvl::msg::ItemList<CTradeAllocItem> TradeAllocItemList;

    CTradeAllocRqstMsg() : CBaseMsg(MsgTypes::TradeAllocRqstMsg) {}
    explicit CTradeAllocRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeAllocRqstMsg(const CTradeAllocRqstMsg&) = delete;
    CTradeAllocRqstMsg& operator=(const CTradeAllocRqstMsg&) = delete;
    ~CTradeAllocRqstMsg() override = default;

    static const tvl::msg::FieldTable<CTradeAllocRqstMsg>& Fields();
    // The defaults, both lists emptied.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};
