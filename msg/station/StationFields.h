// The field groups that the station item, the station maintenance request and the station
// configuration carry alike: members and table entries, so that each shared field is declared once.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::station {

// The station's identity, type, password and trading limits.
struct StationLimitsData {
    std::string Station;
    std::string Description;
    std::string ServerId;
    char TraderType = 0;
    char StationType = 0;
    bool AllowAcctMaint = false;
    std::string Password;
    int ShareLimit = 0;
    double DollarLimit = 0.0;
    int Status = 0;
};

// The quote entitlement words (entitlements 0-127), the feature words (features 0-255) and the
// region word.
struct StationWordsData {
    std::uint32_t QuoteEntitlement0 = 0;
    std::uint32_t QuoteEntitlement1 = 0;
    std::uint32_t QuoteEntitlement2 = 0;
    std::uint32_t QuoteEntitlement3 = 0;
    std::uint32_t Features = 0;
    std::uint32_t Features2 = 0;
    std::uint32_t Features3 = 0;
    std::uint32_t Features4 = 0;
    std::uint32_t Features5 = 0;
    std::uint32_t Features6 = 0;
    std::uint32_t Features7 = 0;
    std::uint32_t Features8 = 0;
    std::uint32_t RegionFlags = 0;
};

// Tax code, contact address and the equity-plus login.
struct StationContactData {
    char TaxCode = 0;
    std::string Name;
    std::string Email;
    std::string Street;
    std::string City;
    std::string State;
    std::string ZipCode;
    std::string Country;
    std::string NyseVan;
    std::string EqpUserName;
    std::string EqpPassword;
    std::string EqpUserGroup;
    std::string EqpIp;
    int EqpPort = 0;
};

// StationLimitsData: Station through Status.
template <class C>
constexpr std::array<FieldDef<C>, 10> StationLimitsFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::Description, &C::Description),
        F::Text(MsgTags::ServerId, &C::ServerId),
        F::Char(MsgTags::TraderType, &C::TraderType),
        F::Char(MsgTags::StationType, &C::StationType),
        F::Flag(MsgTags::AllowAcctMaint, &C::AllowAcctMaint).ReadValueOne(),
        F::Text(MsgTags::Password, &C::Password),
        F::Int(MsgTags::ShareLimit, &C::ShareLimit),
        F::Double(MsgTags::DollarLimit, &C::DollarLimit),
        F::Int(MsgTags::Status, &C::Status),
    };
}

// The four quote entitlement words, unsigned.
template <class C>
constexpr std::array<FieldDef<C>, 4> QuoteEntitlementFields() {
    using F = FieldDef<C>;
    return {
        F::UInt(MsgTags::QuoteEntitlement0, &C::QuoteEntitlement0),
        F::UInt(MsgTags::QuoteEntitlement1, &C::QuoteEntitlement1),
        F::UInt(MsgTags::QuoteEntitlement2, &C::QuoteEntitlement2),
        F::UInt(MsgTags::QuoteEntitlement3, &C::QuoteEntitlement3),
    };
}

// The eight feature words, unsigned (station maintenance writes them signed instead).
template <class C>
constexpr std::array<FieldDef<C>, 8> FeatureWordFields() {
    using F = FieldDef<C>;
    return {
        F::UInt(MsgTags::Features, &C::Features),
        F::UInt(MsgTags::Features2, &C::Features2),
        F::UInt(MsgTags::Features3, &C::Features3),
        F::UInt(MsgTags::Features4, &C::Features4),
        F::UInt(MsgTags::Features5, &C::Features5),
        F::UInt(MsgTags::Features6, &C::Features6),
        F::UInt(MsgTags::Features7, &C::Features7),
        F::UInt(MsgTags::Features8, &C::Features8),
    };
}

// StationContactData: TaxCode through EqpPort.
template <class C>
constexpr std::array<FieldDef<C>, 14> StationContactFields() {
    using F = FieldDef<C>;
    return {
        F::Char(MsgTags::TaxCode, &C::TaxCode),
        F::Text(MsgTags::Name, &C::Name),
        F::Text(MsgTags::Email, &C::Email),
        F::Text(MsgTags::Street, &C::Street),
        F::Text(MsgTags::City, &C::City),
        F::Text(MsgTags::State, &C::State),
        F::Text(MsgTags::ZipCode, &C::ZipCode),
        F::Text(MsgTags::Country, &C::Country),
        F::Text(MsgTags::NyseVan, &C::NyseVan),
        F::Text(MsgTags::EqpUserName, &C::EqpUserName),
        F::Text(MsgTags::EqpPassword, &C::EqpPassword),
        F::Text(MsgTags::EqpUserGroup, &C::EqpUserGroup),
        F::Text(MsgTags::EqpIp, &C::EqpIp),
        F::Int(MsgTags::EqpPort, &C::EqpPort),
    };
}

} // namespace tvl::msg::station
