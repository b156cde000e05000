// The table of stations and where each is logged in (CLoginStatusMsg) and its row
// (CLoginStatusItem). Rows travel without list markers: each starts with its Station field.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/control/ServerConnectionFields.h"

class CLoginStatusItem : public tvl::msg::control::ServerConnectionData {
public:
    std::string Station;
    bool LoggedIn = false;
    std::string Brand;

    CLoginStatusItem() = default;
    CLoginStatusItem(const CLoginStatusItem&) = default;
    CLoginStatusItem& operator=(const CLoginStatusItem&) = default;
    virtual ~CLoginStatusItem() = default;

    static const tvl::msg::FieldTable<CLoginStatusItem>& Fields();
};

class CLoginStatusMsg : public CBaseMsg {
public:
    bool Reconcile = false;
    tvl::msg::ItemList<CLoginStatusItem> StatusList;

    CLoginStatusMsg() : CBaseMsg(MsgTypes::LoginStatusMsg) {}
    explicit CLoginStatusMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CLoginStatusMsg() override { Clear(); }

    static const tvl::msg::FieldTable<CLoginStatusMsg>& Fields();
    // Reconcile false, every item deleted.
    void Clear() { tvl::msg::ResetFields(*this); }
    // False (nothing written) when an item has no Station: its row could not be read back.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

    // "<first station>-S" when no Object was given and there are items.
    void BeforeEncode();
    // Tag 34 starts a row; the row tags fill the newest row (and are ignored before the first).
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
};
