// CCloseOrdersMsg: a request to close orders, narrowed by a destination and a list of giveups, with
// a GTC flag and the origin of the request.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CCloseOrdersMsg : public CBaseMsg {
public:
    std::string Dest;
    // One "69=" field per entry, in the order added or received.
    std::vector<std::string> GiveupList;
    bool Gtc = false;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    CCloseOrdersMsg() : CBaseMsg(MsgTypes::CloseOrdersMsg) {}
    explicit CCloseOrdersMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CCloseOrdersMsg(const CCloseOrdersMsg&) = delete;
    CCloseOrdersMsg& operator=(const CCloseOrdersMsg&) = delete;
    ~CCloseOrdersMsg() override = default;

    static const tvl::msg::FieldTable<CCloseOrdersMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The giveups of an earlier decode are dropped first, so a second decode does not repeat them.
    bool TvlDecode(const char*) override {
        GiveupList.clear();
        giveupPos_ = kNoPos;
        return tvl::msg::DecodeMessage(*this);
    }

    void AddGiveup(const std::string& giveup) { GiveupList.push_back(giveup); }
    // The first giveup (empty when there is none); the position moves behind it.
    std::string GetFirstGiveup();
    // The giveup at the position, which moves on; empty before GetFirstGiveup and at the end.
    std::string GetNextGiveup();
    int GetGiveupCount() const { return static_cast<int>(GiveupList.size()); }

private:
    static constexpr std::size_t kNoPos = static_cast<std::size_t>(-1);
    std::size_t giveupPos_ = kNoPos;
};
