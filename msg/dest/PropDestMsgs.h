// Proprietary destinations: the record (CPropDestItem), its list request and reply, and the
// maintenance request that sends a changed list to the server.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CPropDestItem {
public:
    std::string Dest;
    std::string Description;
    char Type = 0;
    // Left out when 0; unlike a routing entry there is no 'E' default.
    char Instrument = 0;
    std::string RealDest;
    std::string OrderTime;
    std::string DestType;
    std::string Currency;
    int Flags = 0;
    int Region = 0;

    CPropDestItem() = default;
    CPropDestItem(const CPropDestItem&) = default;
    CPropDestItem& operator=(const CPropDestItem&) = default;
    virtual ~CPropDestItem() = default;

    static const tvl::msg::FieldTable<CPropDestItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// No default Object.
class CPropDestListRqstMsg : public CBaseMsg {
public:
    std::string Station;

    CPropDestListRqstMsg() : CBaseMsg(MsgTypes::PropDestListRqstMsg) {}
    explicit CPropDestListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CPropDestListRqstMsg(const CPropDestListRqstMsg&) = default;
    CPropDestListRqstMsg& operator=(const CPropDestListRqstMsg&) = default;
    ~CPropDestListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CPropDestListRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compresses its body when Compressed is set; records bracketed by 25=33~ ... 26=33~.
class CPropDestListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    tvl::msg::ItemList<CPropDestItem> PropDestList;

    CPropDestListRplyMsg() : CBaseMsg(MsgTypes::PropDestListRplyMsg) {}
    explicit CPropDestListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CPropDestListRplyMsg() override = default;

    static const tvl::msg::FieldTable<CPropDestListRplyMsg>& Fields();
    // Deletes every record; Station keeps its value.
    void Clear() { PropDestList.Clear(); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// MsgVersion 502. FlagsMask (7 by default) travels always; a received request without it reads 3.
class CPropDestListMaintRqstMsg : public CBaseMsg {
public:
    static constexpr int kDefaultFlagsMask = 7;
    static constexpr int kMissingFlagsMask = 3;

    int FlagsMask = kDefaultFlagsMask;
    tvl::msg::ItemList<CPropDestItem> PropDestList;

    CPropDestListMaintRqstMsg() : CBaseMsg(MsgTypes::PropDestListMaintRqstMsg) { MsgVersion = 502; }
    explicit CPropDestListMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CPropDestListMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CPropDestListMaintRqstMsg>& Fields();
    // Deletes every record; FlagsMask keeps its value.
    void Clear() { PropDestList.Clear(); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // A mask that was sent, 0 included, is kept; only a request without the field reads 3.
    bool TvlDecode(const char*) override {
        FlagsMask = kMissingFlagsMask;
        return tvl::msg::DecodeMessage(*this);
    }
};
