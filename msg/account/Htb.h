// Hard-to-borrow list maintenance: an entry (symbol, position limit, locate broker) of a named list,
// and the reply naming the lists concerned.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CHtbMaintRqstMsg : public CBaseMsg {
public:
    char Action = 0;
    std::string Station;
    std::string ListName;
    std::string Sym;
    int PosLmt = 0;
    std::string LocateBroker;

    CHtbMaintRqstMsg() : CBaseMsg(MsgTypes::HtbMaintRqstMsg) {}
    explicit CHtbMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CHtbMaintRqstMsg(const CHtbMaintRqstMsg&) = default;
    CHtbMaintRqstMsg& operator=(const CHtbMaintRqstMsg&) = default;
    ~CHtbMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CHtbMaintRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// One field 529 per list name, in list order. An empty name cannot travel: the encoder refuses it.
class CHtbMaintRplyMsg : public CBaseMsg {
public:
    char Action = 0;
    int Result = 0;
    std::string Text;
    std::string Sym;
    int PosLmt = 0;
    std::string LocateBroker;
    std::vector<std::string> ListNames;

    CHtbMaintRplyMsg() : CBaseMsg(MsgTypes::HtbMaintRplyMsg) {}
    explicit CHtbMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CHtbMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<CHtbMaintRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
