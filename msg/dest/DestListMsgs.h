// The plain destination list: the request (CDestListRqstMsg) and the reply (CDestListRplyMsg)
// with the names of the destinations and of the bullet destinations.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

// Object "<Station>-S" when empty.
class CDestListRqstMsg : public CBaseMsg {
public:
    std::string Station;

    CDestListRqstMsg() : CBaseMsg(MsgTypes::DestListRqstMsg) {}
    explicit CDestListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CDestListRqstMsg(const CDestListRqstMsg&) = default;
    CDestListRqstMsg& operator=(const CDestListRqstMsg&) = default;
    ~CDestListRqstMsg() override = default;

    static const tvl::msg::FieldTable<CDestListRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// One Dest field (68) per destination, one BulletDest field (312) per bullet destination.
class CDestListRplyMsg : public CBaseMsg {
public:
    std::string Station;
    std::vector<std::string> DestList;
    std::vector<std::string> BulletDestList;

    CDestListRplyMsg() : CBaseMsg(MsgTypes::DestListRplyMsg) {}
    explicit CDestListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CDestListRplyMsg(const CDestListRplyMsg&) = delete;
    CDestListRplyMsg& operator=(const CDestListRplyMsg&) = delete;
    ~CDestListRplyMsg() override = default;

    // Appends the name unless the list holds it already (exact comparison); always true.
    bool AddDest(const std::string& dest);
    int GetDestCount() const { return static_cast<int>(DestList.size()); }
    // A copy of the name at the cursor, the cursor moved on; empty when there is none.
    std::string GetFirstDest();
    std::string GetNextDest();

    static const tvl::msg::FieldTable<CDestListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

private:
    std::size_t cursor_ = 0;
};
