// CBookRplyMsg: a book snapshot, text header fields and then the entries as packed records behind
// the count field; compressed by default.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/marketdata/book/BookItem.h"

// Roles the windows read: SourceNo() = QuoteEntitlement0 (the book's source number, compared with
// the trader's quote entitlements; 127 needs none), DisplayType (the book kind), Origin (copied into
// entries without a participant), PriceDisplay, Underlying.
class CBookRplyMsg : public CBaseMsg {
public:
    int QuoteEntitlement0 = 127;
    std::string Origin;
    std::string Sym;
    int DisplayType = 0;
    int PriceDisplay = 14;
    std::string Underlying;
    tvl::msg::ItemList<CBookItem> BookItemList;

    CBookRplyMsg() : CBaseMsg(MsgTypes::BookRplyMsg) { Compressed = true; }
    explicit CBookRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::BookRplyMsg) { TransferData(received); }
    CBookRplyMsg(const CBookRplyMsg&) = delete;
    CBookRplyMsg& operator=(const CBookRplyMsg&) = delete;
    ~CBookRplyMsg() override = default;

    static const tvl::msg::FieldTable<CBookRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    // False when a text cannot travel or an entry's record exceeds 255 bytes.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // False for a malformed field, a count the records behind it do not fill, or a broken record.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    bool TvlEncodeText(std::string&) { return true; }
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);

    void AddBookItem(CBookItem* item) { BookItemList.Add(item); }
    int GetBookItemCount() const { return BookItemList.GetCount(); }
    CBookItem* GetFirstBookItem() { return BookItemList.GetFirst(); }
    CBookItem* GetNextBookItem() { return BookItemList.GetNext(); }

    int SourceNo() const { return QuoteEntitlement0; }
};
