// Commission schedules: the schedule item, the station's list reply and the maintenance request
// and reply of one schedule (the list request is the station-only CCommListRqstMsg).
#pragma once
#include <string>

#include "msg/account/StationRqstMsg.h"
#include "msg/base/MessageCodec.h"
#include "msg/account/CommFields.h"

class CCommItem : public tvl::msg::account::CommScheduleData {
public:
    bool PassThru = false;  // read as set only from the value "1"
    int Flags = 0;

    CCommItem() = default;
    CCommItem(const CCommItem&) = default;
    CCommItem& operator=(const CCommItem&) = default;
    virtual ~CCommItem() = default;

    static const tvl::msg::FieldTable<CCommItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26); an EndListItem2 is read past.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// Compressed by default; every BeginListItem opens a schedule, whatever its value.
class CCommListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    tvl::msg::ItemList<CCommItem> CommList;

    CCommListRplyMsg() : CBaseMsg(MsgTypes::CommListRplyMsg) { Compressed = true; }
    explicit CCommListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CCommListRplyMsg() override = default;

    static const tvl::msg::FieldTable<CCommListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Object "-ALLCOMMS-" when empty; both masks travel always. Any field 170 sets PassThru.
class CCommMaintRqstMsg : public CBaseMsg, public tvl::msg::account::CommScheduleData {
public:
    char Action = 0;
    bool PassThru = false;
    int Flags = 0;
    int FieldMask = 1;
    int FlagsMask = 3;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    CCommMaintRqstMsg() : CBaseMsg(MsgTypes::CommMaintRqstMsg) {}
    explicit CCommMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CCommMaintRqstMsg(const CCommMaintRqstMsg&) = default;
    CCommMaintRqstMsg& operator=(const CCommMaintRqstMsg&) = default;
    ~CCommMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CCommMaintRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // A request without the fields 296 and 302 reads both masks as 0.
    bool TvlDecode(const char*) override {
        FieldMask = 0;
        FlagsMask = 0;
        return tvl::msg::DecodeMessage(*this);
    }
};

class CCommMaintRplyMsg : public CBaseMsg, public tvl::msg::account::CommScheduleData {
public:
    int Result = 0;
    char Action = 0;
    bool PassThru = false;
    std::string Text;
    int Flags = 0;

    CCommMaintRplyMsg() : CBaseMsg(MsgTypes::CommMaintRplyMsg) {}
    explicit CCommMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CCommMaintRplyMsg(const CCommMaintRplyMsg&) = default;
    CCommMaintRplyMsg& operator=(const CCommMaintRplyMsg&) = default;
    ~CCommMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<CCommMaintRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
