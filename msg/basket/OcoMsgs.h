// One-cancels-other groups: COcoItem names an order (and its group), COcoMaintRqstMsg forms or
// dissolves a group of an account's orders, COcoMaintRplyMsg answers with the group's number.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class COcoItem {
public:
    // Written always, the default 'E' included.
    char Instrument = 'E';
    int OrderRecordId = 0;
    int OcoId = 0;

    COcoItem() = default;
    COcoItem(const COcoItem&) = default;
    COcoItem& operator=(const COcoItem&) = default;
    // The same order outside any group: OcoId is 0.
    explicit COcoItem(const COcoItem* other) {
        if (other != nullptr) {
            Instrument = other->Instrument;
            OrderRecordId = other->OrderRecordId;
        }
    }
    virtual ~COcoItem() = default;

    static const tvl::msg::FieldTable<COcoItem>& Fields();
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

class COcoMaintRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    char Action = 0;
    int Flags = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    tvl::msg::ItemList<COcoItem> OcoItemList;

    COcoMaintRqstMsg() : CBaseMsg(MsgTypes::OcoMaintRqstMsg) {}
    explicit COcoMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COcoMaintRqstMsg(const COcoMaintRqstMsg&) = delete;
    COcoMaintRqstMsg& operator=(const COcoMaintRqstMsg&) = delete;
    ~COcoMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<COcoMaintRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

class COcoMaintRplyMsg : public CBaseMsg {
public:
    char Action = 0;
    int Result = 0;
    int OcoId = 0;
    std::string Text;

    COcoMaintRplyMsg() : CBaseMsg(MsgTypes::OcoMaintRplyMsg) {}
    explicit COcoMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COcoMaintRplyMsg(const COcoMaintRplyMsg&) = default;
    COcoMaintRplyMsg& operator=(const COcoMaintRplyMsg&) = default;
    ~COcoMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<COcoMaintRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
