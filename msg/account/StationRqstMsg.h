// The request classes whose only own field is the asking Station (account list, allocation list,
// margin tiers, commission lists): one template, an alias per message type.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/base/ListRules.h"

template <MsgTypes Type, bool CompressedByDefault>
class TStationRqstMsg : public CBaseMsg {
public:
    std::string Station;

    TStationRqstMsg() : CBaseMsg(Type) { Compressed = CompressedByDefault; }
    explicit TStationRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    TStationRqstMsg(const TStationRqstMsg&) = default;
    TStationRqstMsg& operator=(const TStationRqstMsg&) = default;
    ~TStationRqstMsg() override = default;

    static const tvl::msg::FieldTable<TStationRqstMsg>& Fields() {
        using F = tvl::msg::FieldDef<TStationRqstMsg>;
        static const tvl::msg::FieldTable<TStationRqstMsg> table{{
            F::Text(MsgTags::Station, &TStationRqstMsg::Station),
        }};
        return table;
    }
    void Clear() { tvl::msg::ResetFields(*this); }
    // An empty Object becomes the station followed by "-S" (just "-S" for an empty station).
    void BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// The account list request travels with the Compressed flag in its base part but a plain body.
using CAcctListRqstMsg = TStationRqstMsg<MsgTypes::AcctListRqstMsg, true>;
using CAcctAllocListRqstMsg = TStationRqstMsg<MsgTypes::AcctAllocListRqstMsg, false>;
using CMarginTierRqstMsg = TStationRqstMsg<MsgTypes::MarginTierRqstMsg, false>;
using CCommListRqstMsg = TStationRqstMsg<MsgTypes::CommListRqstMsg, false>;
