// The login connection fields that the login status item and the station item carry alike: members
// and table entries, so that each field is declared once.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::control {

// A station's login: the program's version and process type, and the order server (Cs) and quote
// server (Qcs) it is connected to.
struct ServerConnectionData {
    int Version = 0;
    int ProcessType = 0;
    std::string CsPid;
    std::string CsHost;
    std::string CsIp;
    int CsPort = 0;
    std::string QcsPid;
    std::string QcsHost;
    std::string QcsIp;
    int QcsPort = 0;
};

// ServerConnectionData's fields in write order.
template <class C>
std::array<FieldDef<C>, 10> ServerConnectionFields() {
    using F = FieldDef<C>;
    return {
        F::Int(MsgTags::Version, &C::Version),
        F::Int(MsgTags::ProcessType, &C::ProcessType),
        F::Text(MsgTags::CsPid, &C::CsPid),
        F::Text(MsgTags::CsHost, &C::CsHost),
        F::Text(MsgTags::CsIp, &C::CsIp),
        F::Int(MsgTags::CsPort, &C::CsPort),
        F::Text(MsgTags::QcsPid, &C::QcsPid),
        F::Text(MsgTags::QcsHost, &C::QcsHost),
        F::Text(MsgTags::QcsIp, &C::QcsIp),
        F::Int(MsgTags::QcsPort, &C::QcsPort),
    };
}

} // namespace tvl::msg::control
