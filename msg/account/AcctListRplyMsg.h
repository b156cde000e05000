// The short account list of a station (CAcctListRplyMsg): an unbracketed list of CAcctGroupIdItem,
// each started by its Acct field. The request is the station-only CAcctListRqstMsg.
#pragma once
#include <string>

#include "msg/account/AcctGroupIdItem.h"
#include "msg/account/StationRqstMsg.h"
#include "msg/base/MessageCodec.h"

class CAcctListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    tvl::msg::ItemList<CAcctGroupIdItem> AcctList;

    CAcctListRplyMsg() : CBaseMsg(MsgTypes::AcctListRplyMsg) {}
    explicit CAcctListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CAcctListRplyMsg() override = default;

    int GetAcctCount() const { return AcctList.GetCount(); }
    CAcctGroupIdItem* GetFirstAcct() { return AcctList.GetFirst(); }
    CAcctGroupIdItem* GetNextAcct() { return AcctList.GetNext(); }
    // The message owns the item.
    bool AddAcct(CAcctGroupIdItem* item) {
        AcctList.Add(item);
        return true;
    }
    bool AddAcct(const std::string& acct, const std::string& groupId);

    static const tvl::msg::FieldTable<CAcctListRplyMsg>& Fields();
    // An empty Object becomes the station itself.
    void BeforeEncode();
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
