// Interest rates: one rate for one date (CInterestRateItem), the table request and reply, the
// maintenance request carrying the whole edited table, and its reply.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

// The rate is a fraction (0.0525 for 5.25 per cent) written with four decimals.
class CInterestRateItem {
public:
    std::string Date;
    double Rate = 0.0;

    CInterestRateItem() = default;
    CInterestRateItem(const CInterestRateItem&) = default;
    CInterestRateItem& operator=(const CInterestRateItem&) = default;
    virtual ~CInterestRateItem() = default;

    static const tvl::msg::FieldTable<CInterestRateItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26); an EndListItem2 is read past.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// Object "-INTEREST-RATE-" when empty; no own fields.
class CInterestRateRqstMsg : public CBaseMsg {
public:
    CInterestRateRqstMsg() : CBaseMsg(MsgTypes::InterestRateRqstMsg) {}
    explicit CInterestRateRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CInterestRateRqstMsg(const CInterestRateRqstMsg&) = default;
    CInterestRateRqstMsg& operator=(const CInterestRateRqstMsg&) = default;
    ~CInterestRateRqstMsg() override = default;

    static const tvl::msg::FieldTable<CInterestRateRqstMsg>& Fields();
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// The two table messages: compressed by default, items between 25=34~ and 26=34~ (read with any
// marker value). The maintenance request also defaults its Object.
template <MsgTypes Type, bool DefaultObject>
class TInterestRateTableMsg : public CBaseMsg {
public:
    tvl::msg::ItemList<CInterestRateItem> InterestRateList;

    TInterestRateTableMsg() : CBaseMsg(Type) { Compressed = true; }
    explicit TInterestRateTableMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~TInterestRateTableMsg() override = default;

    static const tvl::msg::FieldTable<TInterestRateTableMsg>& Fields() {
        using F = tvl::msg::FieldDef<TInterestRateTableMsg>;
        static const tvl::msg::FieldTable<TInterestRateTableMsg> table{
            {F::template List<&TInterestRateTableMsg::InterestRateList>(ListTypes::InterestRateItem).Reserve(32)},
            {.compress = true}};
        return table;
    }
    // Empties the list, deleting its items.
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode() {
        if (DefaultObject && Object.empty())
            Object = "-INTEREST-RATE-";
    }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

using CInterestRateRplyMsg = TInterestRateTableMsg<MsgTypes::InterestRateRplyMsg, false>;
using CInterestRateMaintRqstMsg = TInterestRateTableMsg<MsgTypes::InterestRateMaintRqstMsg, true>;

// A negative Result means the maintenance failed.
class CInterestRateMaintRplyMsg : public CBaseMsg {
public:
    int Result = 0;

    CInterestRateMaintRplyMsg() : CBaseMsg(MsgTypes::InterestRateMaintRplyMsg) {}
    explicit CInterestRateMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CInterestRateMaintRplyMsg(const CInterestRateMaintRplyMsg&) = default;
    CInterestRateMaintRplyMsg& operator=(const CInterestRateMaintRplyMsg&) = default;
    ~CInterestRateMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<CInterestRateMaintRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
