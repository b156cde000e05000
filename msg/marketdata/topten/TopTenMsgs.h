// The top-ten messages (subscription request, reply and later pushes of a market's movers) and the
// ETF/UTP symbol list, whose symbols travel in a packed body.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CTopTenRqstMsg : public CBaseMsg {
public:
    std::string Sym;
    int Registering = 2;
    bool SnapQuote = false;

    CTopTenRqstMsg() : CBaseMsg(MsgTypes::TopTenRqstMsg) { Object = "-QUOTES-"; }
    explicit CTopTenRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::TopTenRqstMsg) { TransferData(received); }
    CTopTenRqstMsg(const CTopTenRqstMsg&) = default;
    CTopTenRqstMsg& operator=(const CTopTenRqstMsg&) = default;
    static const tvl::msg::FieldTable<CTopTenRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = "-QUOTES-";
    }
};

// The members of a top-ten list; the reply and the push share them.
template <MsgTypes Type>
class CTopTenListMsg : public CBaseMsg {
public:
    std::string Sym;  // names the list
    char Exch = 0;
    // One tag 332 field per non-empty entry, in list order.
    std::vector<std::string> SymList;

    CTopTenListMsg() : CBaseMsg(Type) {}
    explicit CTopTenListMsg(CBaseMsg* received) : CBaseMsg(Type) { TransferData(received); }
    static const tvl::msg::FieldTable<CTopTenListMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // A pushed list goes out under its own name when no Object is set.
    void BeforeEncode() {
        if (Type == MsgTypes::TopTenMsg && Object.empty())
            Object = Sym;
    }
};

using CTopTenRplyMsg = CTopTenListMsg<MsgTypes::TopTenRplyMsg>;
using CTopTenMsg = CTopTenListMsg<MsgTypes::TopTenMsg>;

class CEtfUtpListMsg : public CBaseMsg {
public:
    // Most symbols the 16-bit count of the body can carry.
    static constexpr std::size_t kMaxSymbols = 65535;

    std::vector<std::string> SymList;

    CEtfUtpListMsg() : CBaseMsg(MsgTypes::EtfUtpListMsg) { Compressed = true; }
    explicit CEtfUtpListMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::EtfUtpListMsg) { TransferData(received); }
    void Clear() { SymList.clear(); }
    // False when the routing part cannot travel or the list holds more than 65,535 symbols (a
    // longer list would wrap its count).
    bool TvlEncode(std::string& out) override;
    // False when the body does not inflate, is short or counts more symbols than it holds.
    bool TvlDecode(const char* text) override;
};
