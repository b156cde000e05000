// CMdxListRqst2Msg subscribes to market-status lists of symbols; CMdxListRply2Msg returns their
// entries (CMdx2Item). Both carry packed bodies behind the text routing section.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "msg/base/BaseMsg.h"
#include "msg/base/ItemList.h"
#include "msg/marketdata/alert/Mdx2Item.h"

class CMdxListRqst2Msg : public CBaseMsg {
public:
    // Most symbols the 16-bit count of the body can carry.
    static constexpr std::size_t kMaxSymbols = 65535;

    std::vector<std::string> SymList;
    bool Snapshot = false;
    int RegisterMode = 2;
    std::uint8_t Selector = 0;

    CMdxListRqst2Msg() : CBaseMsg(MsgTypes::MdxListRqst2Msg) {
        Object = "-ALERT-";
        Binary = true;
    }
    explicit CMdxListRqst2Msg(CBaseMsg* received) : CBaseMsg(MsgTypes::MdxListRqst2Msg) { TransferData(received); }
    CMdxListRqst2Msg(const CMdxListRqst2Msg&) = delete;
    CMdxListRqst2Msg& operator=(const CMdxListRqst2Msg&) = delete;
    ~CMdxListRqst2Msg() override = default;

    void Clear();
    // False when the routing part cannot travel or the list holds more than 65,535 symbols.
    bool TvlEncode(std::string& out) override;
    // False when the body is short or runs past the frame.
    bool TvlDecode(const char* text) override;
};

class CMdxListRply2Msg : public CBaseMsg {
public:
    std::string Source;
    int QuoteEntitlement0 = 127;
    std::uint8_t Selector = 0;
    tvl::msg::ItemList<CMdx2Item> MdxItemList;

    CMdxListRply2Msg() : CBaseMsg(MsgTypes::MdxListRply2Msg) { Compressed = true; }
    explicit CMdxListRply2Msg(CBaseMsg* received) : CBaseMsg(MsgTypes::MdxListRply2Msg) {
        TransferData(received);
        Binary = true;
    }
    CMdxListRply2Msg(const CMdxListRply2Msg&) = delete;
    CMdxListRply2Msg& operator=(const CMdxListRply2Msg&) = delete;
    ~CMdxListRply2Msg() override = default;

    void Clear();
    // False when the routing part cannot travel or an entry's record exceeds 65,535 bytes.
    bool TvlEncode(std::string& out) override;
    // False when the body does not inflate, is short, or holds fewer records than it counts.
    bool TvlDecode(const char* text) override;

    void AddMdxItem(CMdx2Item* item) { MdxItemList.Add(item); }
    int GetMdxItemCount() const { return MdxItemList.GetCount(); }
    CMdx2Item* GetFirstMdxItem() { return MdxItemList.GetFirst(); }
    CMdx2Item* GetNextMdxItem() { return MdxItemList.GetNext(); }
};
