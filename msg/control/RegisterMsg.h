// A subscription (CRegisterMsg): registers, or with Registering false withdraws, a list of routing
// keys for a list of message types.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"

class CRegisterMsg : public CBaseMsg {
public:
    bool Registering = true;
    std::vector<std::string> RegisterObjects;
    std::vector<MsgTypes> RegisterMsgTypes;

    CRegisterMsg() : CBaseMsg(MsgTypes::RegisterMsg) {}
    explicit CRegisterMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CRegisterMsg(const CRegisterMsg&) = delete;
    CRegisterMsg& operator=(const CRegisterMsg&) = delete;
    ~CRegisterMsg() override = default;

    // Appends the key, or the key followed by "-S" (a station key) when station is true.
    void AddObject(const std::string& object, bool station) {
        RegisterObjects.push_back(station ? object + "-S" : object);
    }
    void ClearObjects() { RegisterObjects.clear(); }
    int GetObjectCount() const { return static_cast<int>(RegisterObjects.size()); }
    void AddMsgType(MsgTypes type) { RegisterMsgTypes.push_back(type); }
    void ClearMsgTypes() { RegisterMsgTypes.clear(); }
    int GetMsgTypeCount() const { return static_cast<int>(RegisterMsgTypes.size()); }
    // Empties both lists; Registering stays as it is.
    void Clear() {
        ClearObjects();
        ClearMsgTypes();
    }

    static const tvl::msg::FieldTable<CRegisterMsg>& Fields();
    // False when a key is empty (it could not be read back) or holds a character that cannot travel.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
