// COrderRecordRqstMsg and COrderRecordRplyMsg: a request for the stored record of one order (by
// account and record id) and the server's answer with the whole record.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderFieldBlocks.h"

// Carries the lookup of one stored order and the record that answers it. A sender fills the
// members and calls TvlEncode; a receiver constructs the message from the received one, which
// hands its frame over, and then calls TvlDecode, which works on that frame and ignores its
// pointer argument. Both directions go through the class's field table.
class COrderRecordRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    int RecordId = 0;

    COrderRecordRqstMsg() : CBaseMsg(MsgTypes::OrderRecordRqstMsg) {}
    // The order fields keep their defaults until TvlDecode has run; taking the frame over does not
    // fill them.
    explicit COrderRecordRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderRecordRqstMsg(const COrderRecordRqstMsg&) = default;
    COrderRecordRqstMsg& operator=(const COrderRecordRqstMsg&) = default;
    ~COrderRecordRqstMsg() override = default;

    static const tvl::msg::FieldTable<COrderRecordRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        // Only an empty Object is filled: with Acct "A1" it becomes "A1", while a value set by the
        // sender stays.
        if (Object.empty())
            Object = Acct;
    }
};

// Most of the record lives in the three inherited blocks. A member declared here under a name used
// in a block would hide the block's, and the table's &C::name would then bind to the new one.
class COrderRecordRplyMsg : public CBaseMsg,
                            public tvl::msg::orders::OrderRecordData,
                            public tvl::msg::orders::OrderAlgoData,
                            public tvl::msg::orders::OrderMarketData {
public:
    int ParentRecordId = 0;
    char CommType = 0;
    double CommRate = 0.0;
    int OrderFlags = 0;
    int OrderFlags2 = 0;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    std::string CommName;
    std::string Station;
    std::string BatchId;
    int AllocId = 0;
    std::string User;
    double TrailAmt = 0.0;
    double TrailInc = 0.0;
    int TrailId = 0;
    std::string LocateBroker;
    int LegRatioQty = 0;
    std::string BasketName;
    int BasketRecordId = 0;
    std::string BoAcct;
    double Real = 0.0;
    int OcoId = 0;
    std::string GoodTilDate;
    std::string SettlementDate;
    std::string Fix1;
    std::string Fix2;

    COrderRecordRplyMsg() : CBaseMsg(MsgTypes::OrderRecordRplyMsg) {}
    explicit COrderRecordRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderRecordRplyMsg(const COrderRecordRplyMsg&) = default;
    COrderRecordRplyMsg& operator=(const COrderRecordRplyMsg&) = default;
    ~COrderRecordRplyMsg() override = default;

    static const tvl::msg::FieldTable<COrderRecordRplyMsg>& Fields();
    // Goes by the field table, so the base part, Object included, is kept.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
