// Field tables of the login message and its server item, and the wiping of a decoded login's
// frame.
#include "msg/control/LoginMsg.h"

#include "msg/control/WipeText.h"

// Describes the login message and its server items to the codec and keeps credentials from
// lingering in memory. CLoginMsg's table names ServerList as a nested list, whose items go through
// the table of CLoginServerItem. BeforeEncode settles the routing key ahead of encoding, and
// AfterDecode wipes the received frame once the fields are read. The decoded secrets then live on
// in the members until the destructor wipes them.
const tvl::msg::FieldTable<CLoginServerItem>& CLoginServerItem::Fields() {
    using F = tvl::msg::FieldDef<CLoginServerItem>;
    using C = CLoginServerItem;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::ServerType, &C::ServerType),
        F::Text(MsgTags::Region, &C::Region),
        F::Text(MsgTags::Ip, &C::Ip),
        F::Int(MsgTags::Port, &C::Port),
        F::Int(MsgTags::PingTime, &C::PingTime),
        F::Int(MsgTags::RecordId, &C::RecordId),
    }};
    return table;
}

const tvl::msg::FieldTable<CLoginMsg>& CLoginMsg::Fields() {
    using F = tvl::msg::FieldDef<CLoginMsg>;
    using C = CLoginMsg;
    // QuoteEntitlement0 to 3 use UInt because their members are std::uint32_t and can hold values
    // above 2,147,483,647, the top of a 32-bit int.
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Pid, &C::Pid),
        F::Text(MsgTags::Password, &C::Password),
        F::Int(MsgTags::ProcessType, &C::ProcessType),
        F::Text(MsgTags::LocalHostName, &C::LocalHostName),
        F::Text(MsgTags::LocalIp, &C::LocalIp),
        F::Int(MsgTags::LocalPort, &C::LocalPort),
        F::Flag(MsgTags::Chart, &C::Chart),
        F::Char(MsgTags::QuoteProvider, &C::QuoteProvider),
        F::Char(MsgTags::StationType, &C::StationType),
        F::Flag(MsgTags::AllowAcctMaint, &C::AllowAcctMaint).ReadValueOne(),
        F::Text(MsgTags::Time, &C::Time),
        F::Text(MsgTags::PriorTradingDate, &C::PriorTradingDate),
        F::Text(MsgTags::Text, &C::Text),
        F::Int(MsgTags::Version, &C::Version),
        F::Flag(MsgTags::SuperUser, &C::SuperUser),
        F::Flag(MsgTags::IniDataXch, &C::IniDataXch),
        F::Text(MsgTags::QcsIp, &C::QcsIp),
        F::Flag(MsgTags::ReplaceLogin, &C::ReplaceLogin),
        F::Int(MsgTags::LoginFlags, &C::LoginFlags),
        F::Text(MsgTags::Brand, &C::Brand),
        F::Text(MsgTags::MarketOpenTime, &C::MarketOpenTime),
        F::Text(MsgTags::MarketCloseTime, &C::MarketCloseTime),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Text(MsgTags::Text1, &C::Text1),
        F::Text(MsgTags::SettlementDate, &C::SettlementDate),
        F::Text(MsgTags::SsoPayload, &C::SsoPayload),
        F::Text(MsgTags::SsoSignature, &C::SsoSignature),
        F::Text(MsgTags::SsoBrowserSignature, &C::SsoBrowserSignature),
        F::Int(MsgTags::Features, &C::Features),
        F::Int(MsgTags::Features2, &C::Features2),
        F::Int(MsgTags::Features3, &C::Features3),
        F::Int(MsgTags::Features4, &C::Features4),
        F::Int(MsgTags::Features5, &C::Features5),
        F::Int(MsgTags::Features6, &C::Features6),
        F::Int(MsgTags::Features7, &C::Features7),
        F::Int(MsgTags::Features8, &C::Features8),
        F::UInt(MsgTags::QuoteEntitlement0, &C::QuoteEntitlement0),
        F::UInt(MsgTags::QuoteEntitlement1, &C::QuoteEntitlement1),
        F::UInt(MsgTags::QuoteEntitlement2, &C::QuoteEntitlement2),
        F::UInt(MsgTags::QuoteEntitlement3, &C::QuoteEntitlement3),
        F::List<&C::ServerList>(ListTypes::LoginServerItem),
    }};
    return table;
}

// The body runs before the members are destroyed, so the four strings still own their text when it
// is zeroed. A new member that holds a secret needs its own line here.
CLoginMsg::~CLoginMsg() {
    tvl::msg::WipeText(Password);
    tvl::msg::WipeText(SsoPayload);
    tvl::msg::WipeText(SsoSignature);
    tvl::msg::WipeText(SsoBrowserSignature);
}

void CLoginMsg::BeforeEncode() {
    // Pid "AB12" gives Object "AB12-S". The result stays in the message, so encoding it again
    // after Pid changes keeps the first key.
    if (Object.empty())
        Object = Pid + "-S";
}

void CLoginMsg::AfterDecode() {
    // RawMsg can be empty, hence the test. The wipe has to come before reset(), after which the
    // text can no longer be reached from here. Password and the other text members are separate
    // strings and keep their values.
    if (RawMsg) {
        tvl::msg::WipeText(*RawMsg);
        RawMsg.reset();
    }
}
