// Mail between stations: a message (CMailMsg), the new-mail notice (CNewMailMsg), the request for
// stored messages (CMailListRqstMsg) and the reply (CMailListRplyMsg) with CMailItem records.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CMailItem {
public:
    std::string Text;
    std::string Time;
    std::string Station;
    char StationType = 0;
    int RecordId = 0;
    std::string OriginPid;

    CMailItem() = default;
    CMailItem(const CMailItem&) = default;
    CMailItem& operator=(const CMailItem&) = default;
    virtual ~CMailItem() = default;

    static const tvl::msg::FieldTable<CMailItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// No default Object; the recipients travel as one StationList field (504) each.
class CMailMsg : public CBaseMsg {
public:
    std::string Text;
    std::string Time;
    std::string Station;
    char StationType = 0;
    std::string OriginPid;
    int Flags = 0;
    std::vector<std::string> StationList;

    CMailMsg() : CBaseMsg(MsgTypes::MailMsg) {}
    explicit CMailMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CMailMsg(const CMailMsg&) = delete;
    CMailMsg& operator=(const CMailMsg&) = delete;
    ~CMailMsg() override = default;

    static const tvl::msg::FieldTable<CMailMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// No default Object; the recipients travel as one Station field (34) each. Propagate starts set
// and travels always, as 1 or 0; it reads set only when its value starts with '1'.
class CNewMailMsg : public CBaseMsg {
public:
    std::string Id;
    std::vector<std::string> StationList;
    char StationType = 0;
    std::string Text;
    std::string Time;
    int Flags = 0;
    bool Propagate = true;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    CNewMailMsg() : CBaseMsg(MsgTypes::NewMailMsg) {}
    explicit CNewMailMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CNewMailMsg(const CNewMailMsg&) = delete;
    CNewMailMsg& operator=(const CNewMailMsg&) = delete;
    ~CNewMailMsg() override = default;

    static const tvl::msg::FieldTable<CNewMailMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compressed fields in the base part, plain body; Object "<Station>-S" when empty.
class CMailListRqstMsg : public CBaseMsg {
public:
    std::string Station;
    char RqstType = 0;
    int RecordCnt = 0;
    int RecordId = 0;

    CMailListRqstMsg() : CBaseMsg(MsgTypes::MailListRqstMsg) { Compressed = true; }
    explicit CMailListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CMailListRqstMsg(const CMailListRqstMsg&) = default;
    CMailListRqstMsg& operator=(const CMailListRqstMsg&) = default;
    ~CMailListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CMailListRqstMsg>& Fields();
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compresses its body when Compressed is set; any BeginListItem value opens a record.
class CMailListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    char RqstType = 0;
    int RqstRecordCnt = 0;
    tvl::msg::ItemList<CMailItem> MailList;

    CMailListRplyMsg() : CBaseMsg(MsgTypes::MailListRplyMsg) {}
    explicit CMailListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CMailListRplyMsg() override = default;

    int GetMailItemCount() const { return MailList.GetCount(); }
    CMailItem* GetFirstMailItem() { return MailList.GetFirst(); }
    CMailItem* GetNextMailItem() { return MailList.GetNext(); }
    bool AddMailItem(CMailItem* item) {
        MailList.Add(item);
        return true;
    }

    static const tvl::msg::FieldTable<CMailListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
