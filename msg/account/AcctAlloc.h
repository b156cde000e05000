// Account allocations: parent-child links with a rate (CAcctAllocItem), their list reply and the
// maintenance of one parent's children. The list request is the station-only CAcctAllocListRqstMsg.
#pragma once
#include <string>

#include "msg/account/StationRqstMsg.h"
#include "msg/base/MessageCodec.h"

// No framing of its own: in a list, Parent (or Child in a maintenance request) starts an item.
class CAcctAllocItem {
public:
    std::string Parent;
    std::string Child;
    double Rate = 0.0;

    CAcctAllocItem() = default;
    CAcctAllocItem(const CAcctAllocItem&) = default;
    CAcctAllocItem& operator=(const CAcctAllocItem&) = default;
    virtual ~CAcctAllocItem() = default;

    static const tvl::msg::FieldTable<CAcctAllocItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads to the end of the text (list markers are read past); -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

class CAcctAllocListRplyMsg : public CBaseMsg {
public:
    tvl::msg::ItemList<CAcctAllocItem> AcctAllocList;

    CAcctAllocListRplyMsg() : CBaseMsg(MsgTypes::AcctAllocListRplyMsg) {}
    explicit CAcctAllocListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CAcctAllocListRplyMsg() override = default;

    static const tvl::msg::FieldTable<CAcctAllocListRplyMsg>& Fields();
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// The children travel as Child and Rate pairs; each received child takes the Parent read before it.
class CAcctAllocMaintRqstMsg : public CBaseMsg {
public:
    char Action = 0;
    std::string Station;
    std::string Parent;
    tvl::msg::ItemList<CAcctAllocItem> AcctAllocList;

    CAcctAllocMaintRqstMsg() : CBaseMsg(MsgTypes::AcctAllocMaintRqstMsg) {}
    explicit CAcctAllocMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CAcctAllocMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CAcctAllocMaintRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    // An empty Object becomes the parent account.
    void BeforeEncode();
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

class CAcctAllocMaintRplyMsg : public CBaseMsg {
public:
    int Result = 0;
    std::string Text;

    CAcctAllocMaintRplyMsg() : CBaseMsg(MsgTypes::AcctAllocMaintRplyMsg) {}
    explicit CAcctAllocMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CAcctAllocMaintRplyMsg(const CAcctAllocMaintRplyMsg&) = default;
    CAcctAllocMaintRplyMsg& operator=(const CAcctAllocMaintRplyMsg&) = default;
    ~CAcctAllocMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<CAcctAllocMaintRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
