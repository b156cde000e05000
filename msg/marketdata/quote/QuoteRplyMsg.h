// CQuoteRplyMsg: the snapshot answer to a quote request, a text message whose list body carries one
// binary quote item block per symbol behind the count field.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/marketdata/quote/QuoteItem.h"

class CQuoteRplyMsg : public CBaseMsg {
public:
    // SpecialInst bit: the items travel as two-byte-length blocks.
    static constexpr int kLongItemBlocks = 0x200;

    int RqstId = 0;
    char Market = 0;
    int Level = 1;
    bool Registering = false;
    bool SnapQuote = false;
    char TimeSalesType = 'N';
    int RecordCnt = 0;
    std::string Time;
    char RqstType = 0;
    int RqstFields = 0;
    std::string CompanyName;
    int AvgVolume = 0;
    std::string Underlying;
    int SpecialInst = 0;
    int Registration = 2;
    int SharesPerContract = 0;
    int RegFlags = 0;
    tvl::msg::ItemList<CQuoteItem> QuoteItemList;

    CQuoteRplyMsg() : CBaseMsg(MsgTypes::QuoteRplyMsg) { Compressed = true; }
    explicit CQuoteRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::QuoteRplyMsg) {
        TransferData(received);  // the own members start at their defaults
    }
    CQuoteRplyMsg(const CQuoteRplyMsg&) = delete;
    CQuoteRplyMsg& operator=(const CQuoteRplyMsg&) = delete;
    ~CQuoteRplyMsg() override = default;

    static const tvl::msg::FieldTable<CQuoteRplyMsg>& Fields();
    // The defaults; every item deleted, the iteration reset.
    void Clear();

    void AddQuoteItem(CQuoteItem* item) { QuoteItemList.Add(item); }
    CQuoteItem* GetFirstQuoteItem() { return QuoteItemList.GetFirst(); }
    CQuoteItem* GetNextQuoteItem() { return QuoteItemList.GetNext(); }
    int GetQuoteItemCount() const { return QuoteItemList.GetCount(); }

    // False when an item does not fit the block form that SpecialInst chooses (a one-byte-length
    // block over 255 bytes): send such items with SpecialInst bit 0x200.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // False for a malformed field, a count that the blocks behind it do not fill, or a broken block.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
    bool LongItemBlocks() const { return (SpecialInst & kLongItemBlocks) != 0; }
};
