// Audit-log messages: one record pushed as it happens (CLogMsg), the request for a range of records
// (CLogListRqstMsg) and the reply (CLogListRplyMsg) carrying CLogItem records.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

// Defines the audit-log record and the three messages around it, and ties each to the generic
// coders through its Fields() table. To send, fill the members and call TvlEncode. To receive,
// construct the matching type from the CBaseMsg pointer, then call TvlDecode, which fills the
// members. The reply collects CLogItem records in LogList and is read back with GetFirstLogItem
// and GetNextLogItem. CLogItem itself is no message: it has no routing part, and its coders return
// int where those of the messages return bool.
class CLogItem {
public:
    std::string Acct;
    std::string Time;
    std::string LogMsg;
    int OrderRecordId = 0;
    int RecordId = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    char Instrument = 0;
    char Type = 0;
    char SubType = 0;
    char Side = 0;
    std::string Dest;
    int Flags = 0;
    int BasketRecordId = 0;
    std::string MasterGroupId;

    CLogItem() = default;
    CLogItem(const CLogItem&) = default;
    // The pointer is dereferenced at once, so it must not be null. The constructor is explicit,
    // which keeps a pointer from turning into a record unnoticed.
    explicit CLogItem(const CLogItem* other) : CLogItem(*other) {}
    CLogItem& operator=(const CLogItem&) = default;
    // Assigning a pointer copies the contents of the record it points to, not the address; the
    // pointer must not be null.
    CLogItem& operator=(const CLogItem* other) { return *this = *other; }
    // Virtual, so that a derived record can be deleted through a CLogItem pointer.
    virtual ~CLogItem() = default;

    static const tvl::msg::FieldTable<CLogItem>& Fields();
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// Object: the account when empty. Entitlement starts at 127 and is left out only at 0.
class CLogMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string Time;
    std::string LogMsg;
    int OrderRecordId = 0;
    int RecordId = 0;
    std::string Station;
    char StationType = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    char Type = 0;
    char SubType = 0;
    char Side = 0;
    std::string Dest;
    int Flags = 0;
    int Entitlement = 127;
    int BasketRecordId = 0;
    char Action = 0;
    std::string MasterGroupId;

    CLogMsg() : CBaseMsg(MsgTypes::LogMsg) {}
    // Only the received message's base data is taken over here. The members above keep their
    // starting values until TvlDecode is called.
    explicit CLogMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CLogMsg(const CLogMsg&) = default;
    CLogMsg& operator=(const CLogMsg&) = default;
    ~CLogMsg() override = default;

    static const tvl::msg::FieldTable<CLogMsg>& Fields();
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The text argument is ignored; decoding works from what the message object already holds.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compressed fields in the base part, plain body; Object "<Station>-S" when empty.
class CLogListRqstMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Date;
    char RqstType = 0;
    int LogRecordId = 0;
    int RecordCnt = 0;
    int OrderRecordId = 0;
    bool Origin = false;
    int BasketRecordId = 0;
    int Flags = 0;

    // Compressed is set only for a request built for sending. The receiving constructor does not
    // set it and relies on what TransferData brings.
    CLogListRqstMsg() : CBaseMsg(MsgTypes::LogListRqstMsg) { Compressed = true; }
    explicit CLogListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CLogListRqstMsg(const CLogListRqstMsg&) = default;
    CLogListRqstMsg& operator=(const CLogListRqstMsg&) = default;
    ~CLogListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CLogListRqstMsg>& Fields();
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compresses its body when Compressed is set; any BeginListItem value opens a record.
class CLogListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    std::string Date;
    char RqstType = 0;
    int RqstLogRecordId = 0;
    int RqstRecordCnt = 0;
    int OrderRecordId = 0;
    int BasketRecordId = 0;
    int Flags = 0;
    tvl::msg::ItemList<CLogItem> LogList;

    // Compressed is not set here, unlike in the request, so a sender that wants the list
    // compressed has to set it.
    CLogListRplyMsg() : CBaseMsg(MsgTypes::LogListRplyMsg) {}
    explicit CLogListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CLogListRplyMsg() override = default;

    int GetLogItemCount() const { return LogList.GetCount(); }
    // The walk position is kept in the list, since GetNextLogItem takes no argument. Start each
    // walk here, and do not nest two walks over the same reply, because the inner one would move
    // the outer one.
    CLogItem* GetFirstLogItem() { return LogList.GetFirst(); }
    CLogItem* GetNextLogItem() { return LogList.GetNext(); }
    // The result is true in every case and says nothing about the item; the pointer goes to the
    // list unchecked.
    bool AddLogItem(CLogItem* item) {
        LogList.Add(item);
        return true;
    }

    static const tvl::msg::FieldTable<CLogListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
