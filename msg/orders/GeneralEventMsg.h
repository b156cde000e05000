// CGeneralEventMsg: an event by its code, optionally about an order (record id) and a trigger
// price; ValidFields says which optional values the message carries.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CGeneralEventMsg : public CBaseMsg {
public:
    static constexpr int kValidOrderRecordId = 0x1;
    static constexpr int kValidTriggerPrice = 0x2;

    int Event = 0;
    int ValidFields = 0;
    int OrderRecordId = 0;
    double TriggerPrice = 0.0;

    CGeneralEventMsg() : CBaseMsg(MsgTypes::GeneralEventMsg) {}
    explicit CGeneralEventMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CGeneralEventMsg(const CGeneralEventMsg&) = default;
    CGeneralEventMsg& operator=(const CGeneralEventMsg&) = default;
    ~CGeneralEventMsg() override = default;

    static const tvl::msg::FieldTable<CGeneralEventMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The four values are read whatever ValidFields says.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
