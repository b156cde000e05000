// CQuoteStatusMsg: reports whether a quote source is up, by its id and a flag; both fields are
// always written.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CQuoteStatusMsg : public CBaseMsg {
public:
    std::string QuoteId;
    bool IsQuoteUp = false;

    CQuoteStatusMsg() : CBaseMsg(MsgTypes::QuoteStatusMsg) {}
    explicit CQuoteStatusMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::QuoteStatusMsg) {
        TransferData(received);
        QuoteId.clear();
        IsQuoteUp = false;
    }
    CQuoteStatusMsg(const CQuoteStatusMsg&) = default;
    CQuoteStatusMsg& operator=(const CQuoteStatusMsg&) = default;
    ~CQuoteStatusMsg() override = default;

    static const tvl::msg::FieldTable<CQuoteStatusMsg>& Fields();

    // Both fields always: "563=<id>~53=<0|1>~", the id field even when it is empty.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // Reads the empty id field "563=~" that peers send for no id; false for any other bad field.
    bool TvlDecode(const char* text) override;
};
