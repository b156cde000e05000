// The bullet routing table kept under "-BULLETDB-": its entry (quantity and give-up), the table
// request, the list reply and the maintenance request that carry a whole table.
#pragma once
#include <string>

#include "msg/account/TextRplyMsg.h"
#include "msg/base/MessageCodec.h"

class CBulletRoutingItem {
public:
    int Qty = 0;
    std::string Giveup;

    CBulletRoutingItem() = default;
    CBulletRoutingItem(const CBulletRoutingItem&) = default;
    CBulletRoutingItem& operator=(const CBulletRoutingItem&) = default;
    virtual ~CBulletRoutingItem() = default;

    static const tvl::msg::FieldTable<CBulletRoutingItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    // Alone, an entry writes Qty only when it is above 0 and Giveup when not empty.
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads to the end of the text (list markers are read past); -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// Object "-BULLETDB-" when empty; no own fields.
class CBulletRoutingListRqstMsg : public CBaseMsg {
public:
    CBulletRoutingListRqstMsg() : CBaseMsg(MsgTypes::BulletRoutingListRqstMsg) {}
    explicit CBulletRoutingListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CBulletRoutingListRqstMsg(const CBulletRoutingListRqstMsg&) = default;
    CBulletRoutingListRqstMsg& operator=(const CBulletRoutingListRqstMsg&) = default;
    ~CBulletRoutingListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CBulletRoutingListRqstMsg>& Fields();
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

namespace tvl::msg::bullet {
bool EncodeTable(const ItemList<CBulletRoutingItem>& list, FieldWriter& w);
HookResult DecodeTableField(ItemList<CBulletRoutingItem>& list, int tag, std::string_view value, FieldReader& rd);
} // namespace tvl::msg::bullet

// A whole table as an unbracketed list of "60=<Qty>~69=<Giveup>~" pairs, each started by its Qty
// (written also when 0). Compressed only when the sender sets the flag. The maintenance request
// also defaults its Object.
template <MsgTypes Type, bool DefaultObject>
class TBulletRoutingTableMsg : public CBaseMsg {
public:
    tvl::msg::ItemList<CBulletRoutingItem> BulletRoutingList;

    TBulletRoutingTableMsg() : CBaseMsg(Type) {}
    explicit TBulletRoutingTableMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~TBulletRoutingTableMsg() override = default;

    static const tvl::msg::FieldTable<TBulletRoutingTableMsg>& Fields() {
        using F = tvl::msg::FieldDef<TBulletRoutingTableMsg>;
        static const tvl::msg::FieldTable<TBulletRoutingTableMsg> table{
            {F::Hook(MsgTags::Qty, EncodeList, nullptr, ResetList)}, {.compress = true}};
        return table;
    }
    void BeforeEncode() {
        if (DefaultObject && Object.empty())
            Object = "-BULLETDB-";
    }
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
        return tvl::msg::bullet::DecodeTableField(BulletRoutingList, tag, value, rd);
    }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

private:
    static bool EncodeList(const TBulletRoutingTableMsg& m, tvl::msg::FieldWriter& w) {
        return tvl::msg::bullet::EncodeTable(m.BulletRoutingList, w);
    }
    static void ResetList(TBulletRoutingTableMsg& m) { m.BulletRoutingList.Clear(); }
};

using CBulletRoutingListRplyMsg = TBulletRoutingTableMsg<MsgTypes::BulletRoutingListRplyMsg, false>;
using CBulletRoutingMaintRqstMsg = TBulletRoutingTableMsg<MsgTypes::BulletRoutingMaintRqstMsg, true>;
