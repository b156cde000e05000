// The replies whose only own field is a Text for the user (bullet, bullet routing and conversion
// maintenance): one template, an alias per message type.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

template <MsgTypes Type>
class TTextRplyMsg : public CBaseMsg {
public:
    std::string Text;

    TTextRplyMsg() : CBaseMsg(Type) {}
    explicit TTextRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    TTextRplyMsg(const TTextRplyMsg&) = default;
    TTextRplyMsg& operator=(const TTextRplyMsg&) = default;
    ~TTextRplyMsg() override = default;

    static const tvl::msg::FieldTable<TTextRplyMsg>& Fields() {
        using F = tvl::msg::FieldDef<TTextRplyMsg>;
        static const tvl::msg::FieldTable<TTextRplyMsg> table{{
            F::Text(MsgTags::Text, &TTextRplyMsg::Text),
        }};
        return table;
    }
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

using CBulletMaintRplyMsg = TTextRplyMsg<MsgTypes::BulletMaintRplyMsg>;
using CBulletRoutingMaintRplyMsg = TTextRplyMsg<MsgTypes::BulletRoutingMaintRplyMsg>;
using CConversionMaintRplyMsg = TTextRplyMsg<MsgTypes::ConversionMaintRplyMsg>;
