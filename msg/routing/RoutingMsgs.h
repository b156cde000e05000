// The routing request (CRoutingRqstMsg) for one account's routing entries and its reply
// (CRoutingRplyMsg) carrying them.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/routing/RoutingItem.h"

class CRoutingRqstMsg : public CBaseMsg {
public:
    std::string Acct;

    CRoutingRqstMsg() : CBaseMsg(MsgTypes::RoutingRqstMsg) {}
    explicit CRoutingRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CRoutingRqstMsg(const CRoutingRqstMsg&) = default;
    CRoutingRqstMsg& operator=(const CRoutingRqstMsg&) = default;
    ~CRoutingRqstMsg() override = default;

    static const tvl::msg::FieldTable<CRoutingRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Never compressed; every BeginListItem opens an entry, whatever its value.
class CRoutingRplyMsg : public CBaseMsg {
public:
    std::string Acct;
    tvl::msg::ItemList<CRoutingItem> RoutingList;

    CRoutingRplyMsg() : CBaseMsg(MsgTypes::RoutingRplyMsg) {}
    explicit CRoutingRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CRoutingRplyMsg() override = default;

    int GetRoutingCount() const { return RoutingList.GetCount(); }
    CRoutingItem* GetFirstRouting() { return RoutingList.GetFirst(); }
    CRoutingItem* GetNextRouting() { return RoutingList.GetNext(); }

    static const tvl::msg::FieldTable<CRoutingRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
