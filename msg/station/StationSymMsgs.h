// Station symbol lists: the request (CStationSymListRqstMsg) and the reply
// (CStationSymListRplyMsg) with one CStationSymItem per station and symbol.
#pragma once
#include <string>
#include <string_view>

#include "msg/base/MessageCodec.h"

// Station and Sym are both required: the reply's encoder refuses an item without either.
class CStationSymItem {
public:
    std::string Station;
    std::string Sym;
    std::string PrimeBkr;
    int Flags = 0;

    CStationSymItem() = default;
    CStationSymItem(const CStationSymItem&) = default;
    CStationSymItem& operator=(const CStationSymItem&) = default;
    virtual ~CStationSymItem() = default;

    static const tvl::msg::FieldTable<CStationSymItem>& Fields();
};

// Object "-STATIONSYMLIST-" when empty.
class CStationSymListRqstMsg : public CBaseMsg {
public:
    std::string Station;

    CStationSymListRqstMsg() : CBaseMsg(MsgTypes::StationSymListRqstMsg) {}
    explicit CStationSymListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CStationSymListRqstMsg(const CStationSymListRqstMsg&) = default;
    CStationSymListRqstMsg& operator=(const CStationSymListRqstMsg&) = default;
    ~CStationSymListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CStationSymListRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compressed by default. Items travel unbracketed: a Station field starts an item.
class CStationSymListRplyMsg : public CBaseMsg {
public:
    tvl::msg::ItemList<CStationSymItem> StationSymList;

    CStationSymListRplyMsg() : CBaseMsg(MsgTypes::StationSymListRplyMsg) { Compressed = true; }
    explicit CStationSymListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CStationSymListRplyMsg() override = default;

    static const tvl::msg::FieldTable<CStationSymListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
};
