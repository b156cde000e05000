// Opening-position maintenance: the request that sets the opening position, close price and
// mark-to-market value of an account's position in a symbol, and the server's reply.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

// Object: the account.
class COpeningPositionMaintRqstMsg : public CBaseMsg {
public:
    // Doubles as the default for Object, through BeforeEncode.
    std::string Acct;
    std::string Sym;
    // An int, so the opening position is a whole number; the price and value beside it are
    // doubles.
    int Position = 0;
    double ClosePrice = 0.0;
    // Declared beside ClosePrice but written after the origin fields: the table in Fields(), not
    // the order of members, decides the wire order.
    double MarkToMkt = 0.0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    COpeningPositionMaintRqstMsg() : CBaseMsg(MsgTypes::OpeningPositionMaintRqstMsg) {}
    // Starts as Unknown instead of the request's own type because the contents are taken over from
    // the received message by TransferData.
    explicit COpeningPositionMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COpeningPositionMaintRqstMsg(const COpeningPositionMaintRqstMsg&) = default;
    COpeningPositionMaintRqstMsg& operator=(const COpeningPositionMaintRqstMsg&) = default;
    ~COpeningPositionMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<COpeningPositionMaintRqstMsg>& Fields();
    // Works through the field table, so a new member needs an entry in Fields() to be reset as
    // well as to be written and read.
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // Ignores its argument and decodes what the message already holds, so passing another text
    // here has no effect.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// Object: the account.
class COpeningPositionMaintRplyMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string Sym;

    COpeningPositionMaintRplyMsg() : CBaseMsg(MsgTypes::OpeningPositionMaintRplyMsg) {}
    explicit COpeningPositionMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COpeningPositionMaintRplyMsg(const COpeningPositionMaintRplyMsg&) = default;
    COpeningPositionMaintRplyMsg& operator=(const COpeningPositionMaintRplyMsg&) = default;
    ~COpeningPositionMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<COpeningPositionMaintRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    // Gives the reply the same default Object as the request, so both carry the account there
    // unless the sender chose otherwise.
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
