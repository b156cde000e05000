// Bullet maintenance: sets the located quantity and locate broker of an account's position in a
// symbol. The reply is the text-only CBulletMaintRplyMsg.
#pragma once
#include <string>

#include "msg/account/TextRplyMsg.h"
#include "msg/base/MessageCodec.h"

// Object: the account.
class CBulletMaintRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    std::string Sym;
    int Locate = 0;
    std::string LocateBroker;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;

    CBulletMaintRqstMsg() : CBaseMsg(MsgTypes::BulletMaintRqstMsg) {}
    explicit CBulletMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CBulletMaintRqstMsg(const CBulletMaintRqstMsg&) = default;
    CBulletMaintRqstMsg& operator=(const CBulletMaintRqstMsg&) = default;
    ~CBulletMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CBulletMaintRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
