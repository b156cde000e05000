// A whole registration table (CRegistrationTableMsg): for each routing key, the message types
// registered for it, as a nested list; it encodes from and decodes into a CRegistration.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "utility/registry/Registration.h"

class CRegistrationTableMsg : public CBaseMsg {
public:
    CRegistration Registry;

    CRegistrationTableMsg() : CBaseMsg(MsgTypes::RegistrationTableMsg) {}
    explicit CRegistrationTableMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CRegistrationTableMsg(const CRegistrationTableMsg&) = delete;
    CRegistrationTableMsg& operator=(const CRegistrationTableMsg&) = delete;
    ~CRegistrationTableMsg() override = default;

    static const tvl::msg::FieldTable<CRegistrationTableMsg>& Fields();
    // The base part and the final header, with no table.
    bool TvlEncode(std::string& out) override;
    // The table of registry (keys holding '@' never; with a filter, only the keys in it).
    bool TvlEncode(std::string& out, const CRegistration* registry, const std::vector<std::string>* filter = nullptr);
    // Rebuilds Registry from the body; a list stored under a key replaces the one stored before.
    bool TvlDecode(const char*) override;

    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);

private:
    // What the table decoder is building.
    std::optional<std::string> curKey_;
    std::unique_ptr<CMsgTypeList> curList_;
    std::unique_ptr<CMsgType> curEntry_;
};
