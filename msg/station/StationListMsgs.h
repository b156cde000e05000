// The station list request (CStationListRqstMsg) with its selection flags, and the reply
// (CStationListRplyMsg) carrying station records.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/station/StationItem.h"

// Goes out with the Compressed fields in its base part but a plain body; MsgVersion 502; Object
// "-ALLSTATIONS-" when empty. The five selection flags travel always, as 1 or 0.
class CStationListRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string Station;
    bool Trader = true;
    bool Manager = true;
    bool SuperManager = true;
    bool FullRecord = true;
    bool Csd = false;
    int Flags = 0;
    std::string LastStation;
    int RecordCnt = 0;

    CStationListRqstMsg() : CBaseMsg(MsgTypes::StationListRqstMsg) {
        Compressed = true;
        MsgVersion = 502;
    }
    explicit CStationListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CStationListRqstMsg(const CStationListRqstMsg&) = default;
    CStationListRqstMsg& operator=(const CStationListRqstMsg&) = default;
    ~CStationListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CStationListRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Compresses its body when Compressed is set. Every record is written for the reply's MsgVersion.
class CStationListRplyMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string Station;
    std::string DbsPid;
    // The reply's own field in the body, apart from the common DbsNo of the base part.
    int DbsNo = 0;
    bool Trader = true;
    bool Manager = true;
    bool SuperManager = true;
    bool FullRecord = true;
    int Flags = 0;
    std::string LastStation;
    int RecordCnt = 0;
    tvl::msg::ItemList<CStationItem> StationList;

    CStationListRplyMsg() : CBaseMsg(MsgTypes::StationListRplyMsg) {}
    explicit CStationListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CStationListRplyMsg() override = default;

    void AddStationItem(CStationItem* item) { StationList.Add(item); }
    int GetStationItemCount() const { return StationList.GetCount(); }
    CStationItem* GetFirstStationItem() { return StationList.GetFirst(); }
    CStationItem* GetNextStationItem() { return StationList.GetNext(); }

    static const tvl::msg::FieldTable<CStationListRplyMsg>& Fields();
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
