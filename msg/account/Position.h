// Positions: the record of one account in one symbol as a list item (CPositionItem) and as a pushed
// message (CPositionMsg), and the paged request (CPositionRqstMsg) and reply (CPositionRplyMsg).
#pragma once
#include <climits>
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/account/PositionFields.h"

class CPositionItem : public tvl::msg::account::PositionData {
public:
    char Instrument = 'E';

    CPositionItem() = default;
    CPositionItem(const CPositionItem&) = default;
    explicit CPositionItem(const CPositionItem* other) : CPositionItem(*other) {}
    CPositionItem& operator=(const CPositionItem&) = default;
    virtual ~CPositionItem() = default;

    static const tvl::msg::FieldTable<CPositionItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26); an EndListItem2 is read past.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// The record's fields without Instrument, which travels in the base part. Object: the account.
class CPositionMsg : public CBaseMsg, public tvl::msg::account::PositionData {
public:

    CPositionMsg() : CBaseMsg(MsgTypes::PositionMsg) {}
    // Takes a received frame over (see TransferData); decode with TvlDecode. Out of line: built in
    // its own frame, the members' initial values are stores relative to this object.
    explicit CPositionMsg(CBaseMsg* received);
    CPositionMsg(const CPositionMsg&) = default;
    CPositionMsg& operator=(const CPositionMsg&) = default;
    ~CPositionMsg() override = default;

    static const tvl::msg::FieldTable<CPositionMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override;
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Carries the Compressed flag from its default constructor; its own fields always travel as text.
class CPositionRqstMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Acct;
    std::string Sym;
    char RqstType = '>';
    int RecordId = 0;
    int RecordCnt = INT_MAX;

    CPositionRqstMsg() : CBaseMsg(MsgTypes::PositionRqstMsg) { Compressed = true; }
    explicit CPositionRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CPositionRqstMsg(const CPositionRqstMsg&) = default;
    CPositionRqstMsg& operator=(const CPositionRqstMsg&) = default;
    ~CPositionRqstMsg() override = default;

    static const tvl::msg::FieldTable<CPositionRqstMsg>& Fields();
    // Object: the station followed by "-S".
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Every BeginListItem opens a position item, whatever its value.
class CPositionRplyMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Acct;
    std::string Sym;
    char RqstType = '>';
    int RqstRecordId = 0;
    int RqstRecordCnt = INT_MAX;
    std::string FileName;
    tvl::msg::ItemList<CPositionItem> PositionList;

    CPositionRplyMsg() : CBaseMsg(MsgTypes::PositionRplyMsg) {}
    explicit CPositionRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CPositionRplyMsg() override = default;

    // The reply owns the item.
    void AddPositionItem(CPositionItem* item) { PositionList.Add(item); }
    CPositionItem* GetFirstPositionItem() { return PositionList.GetFirst(); }
    CPositionItem* GetNextPositionItem() { return PositionList.GetNext(); }
    int GetPositionItemCount() const { return PositionList.GetCount(); }

    static const tvl::msg::FieldTable<CPositionRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
