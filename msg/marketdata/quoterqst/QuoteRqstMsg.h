// The quote request (CQuoteRqstMsg): registers a list of quote keys, asks for a one-time snapshot of
// them, or, with neither flag, withdraws them.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CQuoteRqstMsg : public CBaseMsg {
public:
    int RqstId = 0;
    char Market = '*';
    int Level = 1;
    bool Registering = false;
    bool SnapQuote = false;
    char TimeSalesType = 'N';
    int RecordCnt = 0;
    int RqstFields = -1;
    int FundamentalData = 0;
    std::string Time;
    char RqstType = 0;
    int SpecialInst = 0;
    int LongTime = 0;
    int Registration = 2;
    std::string Id;
    // The symbols as added; each is turned into a quote key only when it is written.
    std::vector<std::string> SymList;

    CQuoteRqstMsg() : CBaseMsg(MsgTypes::QuoteRqstMsg) { Object = "-QUOTES-"; }
    explicit CQuoteRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CQuoteRqstMsg(const CQuoteRqstMsg&) = delete;
    CQuoteRqstMsg& operator=(const CQuoteRqstMsg&) = delete;
    ~CQuoteRqstMsg() override = default;

    static const tvl::msg::FieldTable<CQuoteRqstMsg>& Fields();
    // Every field to its default, the symbols dropped, the iteration reset.
    void Clear();
    // With a source: the symbol's part before its first '@', '@' and the source; else as given.
    void AddSym(const std::string& sym, const std::string& source);
    // The first symbol ("" for none), the iteration then on the second; GetNextSym goes on from there.
    std::string GetFirstSym();
    std::string GetNextSym();

    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

    // The quote key a list entry is written as, by Level, TimeSalesType, Instrument and Market.
    std::string SymKey(const std::string& entry) const;

private:
    std::size_t symPos_ = 0;
};
