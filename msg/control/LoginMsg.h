// The login request and its answer (CLoginMsg) and the server list item the answer carries
// (CLoginServerItem).
#pragma once
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

// One server a logged-in client may connect to next.
class CLoginServerItem {
public:
    std::string Station;
    std::string ServerType;
    std::string Region;
    std::string Ip;
    int Port = 0;
    int PingTime = 0;
    int RecordId = 0;

    CLoginServerItem() = default;
    CLoginServerItem(const CLoginServerItem&) = default;
    explicit CLoginServerItem(const CLoginServerItem* other) { *this = *other; }
    CLoginServerItem& operator=(const CLoginServerItem&) = default;
    CLoginServerItem& operator=(const CLoginServerItem* other) { return *this = *other; }
    virtual ~CLoginServerItem() = default;

    static const tvl::msg::FieldTable<CLoginServerItem>& Fields();
    // Appends the fields (no list markers); the number of characters appended, -1 when refused.
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including the end marker; characters consumed, -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// The password and single-sign-on fields travel as ordinary fields because the server expects
// them; the received frame that holds them is wiped once it is decoded, and no text of this
// class is ever written to a log.
class CLoginMsg : public CBaseMsg {
public:
    std::string Pid;
    std::string Password;
    int ProcessType = 0;
    std::string LocalHostName;
    std::string LocalIp;
    int LocalPort = 0;
    bool Chart = false;
    char QuoteProvider = 0;
    bool IniDataXch = false;
    int Version = 0;
    bool SuperUser = false;
    std::string QcsIp;
    bool ReplaceLogin = false;
    int LoginFlags = 0;
    std::string Brand;
    char StationType = 0;
    bool AllowAcctMaint = false;
    std::string Time;
    std::string PriorTradingDate;
    std::string Text;
    std::string MarketOpenTime;
    std::string MarketCloseTime;
    int Flags = 0;
    std::string Text1;
    std::string SettlementDate;
    std::string SsoPayload;
    std::string SsoSignature;
    std::string SsoBrowserSignature;
    int Features = 0;
    int Features2 = 0;
    int Features3 = 0;
    int Features4 = 0;
    int Features5 = 0;
    int Features6 = 0;
    int Features7 = 0;
    int Features8 = 0;
    std::uint32_t QuoteEntitlement0 = 0;
    std::uint32_t QuoteEntitlement1 = 0;
    std::uint32_t QuoteEntitlement2 = 0;
    std::uint32_t QuoteEntitlement3 = 0;
    // The servers of the answer; callers walk it themselves.
    tvl::msg::ItemList<CLoginServerItem> ServerList;

    CLoginMsg() : CBaseMsg(MsgTypes::LoginMsg) {}
    explicit CLoginMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CLoginMsg() override;

    static const tvl::msg::FieldTable<CLoginMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

    // A login is routed by the station: "<Pid>-S" when no Object was given.
    void BeforeEncode();
    // The received frame holds the credentials: wipe and drop it.
    void AfterDecode();
};
