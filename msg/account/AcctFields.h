// The field groups that the account item and the account maintenance request carry alike: members
// and table entries, so that each shared field is declared once.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::account {

// The parts of an account record that the account item and the account maintenance request carry
// alike (the item and the request each add their own fields and masks between them; each declares
// Instrument itself, which the request's base part carries too).
struct AcctRecordData {
    // Holds the shared account members and, beside them, the table entries that code them. Each
    // function template returns one run of entries for a class C and names the members through C,
    // so C can inherit them from AcctRecordData and join the runs with entries of its own. The six
    // runs cover every member of the struct once, plus Instrument, which C has to supply. A new
    // member therefore needs a declaration here, an entry in one run and a larger array size
    // there.
    std::string ServerId;
    std::string BoAcct;
    char AcctType = 0;
    char AcctClass = 0;
    char Origin = 0;
    char OatsAcctType = 0;
    // Starts at -1 rather than 0, so that 0 remains a value distinct from the default. The table
    // entry repeats the -1, and the two have to stay equal.
    int ShortSaleEnforcement = -1;
    int LongSaleEnforcement = -1;
    std::string CommName;
    // This is the stock schedule's rate; the options schedule keeps its own in OptionsRate, so
    // setting one leaves the other alone.
    double Rate = 0.0;
    char Unit = 0;
    double Min = 0.0;
    double Max = 0.0;
    double Addition = 0.0;
    std::string OptionsCommName;
    double OptionsRate = 0.0;
    char OptionsUnit = 0;
    double OptionsMin = 0.0;
    double OptionsMax = 0.0;
    double OptionsAddition = 0.0;
    std::string User1;
    std::string User2;
    std::string User3;
    std::string User4;
    std::string User5;
    double Equity = 0.0;
    std::string UpdateTime;
    double MaxLoss = 0.0;
    double MaxLossLite = 0.0;
    // Starts as the letter 'N', not as a zero char like AcctType or Unit. Code that tests for "no
    // value" with 0 would not match a new record.
    char MaxLossAction = 'N';
    double MinBal = 0.0;
    char MinBalAction = 'N';
    int AcctStatus = 0;
    int Flags2 = 0;
    std::string Notes;
    // A stored number despite its verb-like name; it is coded as an Int field like its neighbours.
    int GetBuyPower = 0;
    double DayMulti = 0.0;
    double NightMulti = 0.0;
    double DayBuyPower = 0.0;
    // The Lite members are stored and coded separately from their namesakes. Nothing here derives
    // one from the other, so a change to DayBuyPower does not carry over.
    double DayBuyPowerLite = 0.0;
    double NightBuyPower = 0.0;
    double NightBuyPowerLite = 0.0;
    int MaxOptionsPos = 0;
    double ExchSurplus = 0.0;
    int Flags4 = 0;
    char LmpAction = 0;
    int LmpThreshold = 0;
    int LmpPercent = 0;
    // A new record already names a currency, so an empty string here means that something set it
    // so. AcctLimitFields gives the same default.
    std::string BaseCurrency = "USD";
    double MinSymPrice = 0.0;
    double MaxSymPrice = 0.0;
    int MaxOpenOrders = 0;
    int MaxOpenOrdersLite = 0;
    int MaxOpenQty = 0;
    double DayFloatBp = 0.0;
    double NightFloatBp = 0.0;
    // Coded with the limits in AcctLimitFields, not beside MaxLoss in AcctLossFields.
    double MaxLossPct = 0.0;
    double MaxLossPctLite = 0.0;
    int MaxQty = 0;
    int MaxOptionsQty = 0;
    double MaxDollar = 0.0;
    double MaxOptionsDollar = 0.0;
    double AwayValue = 0.0;
    double OptionsAwayValue = 0.0;
    // An int, while Unit and OptionsUnit are chars, so its entry has to be F::Int.
    int AwayUnit = 0;
    int OptionsAwayUnit = 0;
    char LiteMode = 0;
    int MinAvgDailyVol = 0;
};

// The server, the classification and the stock commission schedule: ServerId through Addition.
template <class C>
std::array<FieldDef<C>, 14> AcctServerFields() {
    using F = FieldDef<C>;
    // The array size in the return type has to follow the list. One entry too many does not
    // compile, but one too few can leave a value-initialised entry at the end if the element type
    // allows it.
    return {
        F::Text(MsgTags::ServerId, &C::ServerId),
        F::Text(MsgTags::BoAcct, &C::BoAcct),
        F::Char(MsgTags::AcctType, &C::AcctType),
        F::Char(MsgTags::AcctClass, &C::AcctClass),
        F::Char(MsgTags::Origin, &C::Origin),
        F::Char(MsgTags::OatsAcctType, &C::OatsAcctType),
        F::Int(MsgTags::ShortSaleEnforcement, &C::ShortSaleEnforcement, -1).NonNegative(),
        F::Int(MsgTags::LongSaleEnforcement, &C::LongSaleEnforcement, -1).NonNegative(),
        F::Text(MsgTags::CommName, &C::CommName),
        F::Double(MsgTags::Rate, &C::Rate),
        F::Char(MsgTags::Unit, &C::Unit),
        F::Double(MsgTags::Min, &C::Min),
        F::Double(MsgTags::Max, &C::Max),
        F::Double(MsgTags::Addition, &C::Addition),
    };
}

// The options commission schedule: OptionsCommName through OptionsAddition.
template <class C>
std::array<FieldDef<C>, 6> AcctOptionsCommFields() {
    using F = FieldDef<C>;
    // Every options member has a tag of its own, so this run can share a table with the stock
    // schedule without the two being confused: Rate and OptionsRate are separate fields.
    return {
        F::Text(MsgTags::OptionsCommName, &C::OptionsCommName),
        F::Double(MsgTags::OptionsRate, &C::OptionsRate),
        F::Char(MsgTags::OptionsUnit, &C::OptionsUnit),
        F::Double(MsgTags::OptionsMin, &C::OptionsMin),
        F::Double(MsgTags::OptionsMax, &C::OptionsMax),
        F::Double(MsgTags::OptionsAddition, &C::OptionsAddition),
    };
}

// The user fields and the audit times: User1 through UpdateTime.
template <class C>
std::array<FieldDef<C>, 8> AcctUserFields() {
    using F = FieldDef<C>;
    // Instrument is not in AcctRecordData, so this run compiles only for a class that declares or
    // inherits it. Its default here is 'E', and the member's own initial value should agree.
    return {
        F::Text(MsgTags::User1, &C::User1),
        F::Text(MsgTags::User2, &C::User2),
        F::Text(MsgTags::User3, &C::User3),
        F::Text(MsgTags::User4, &C::User4),
        F::Text(MsgTags::User5, &C::User5),
        F::Double(MsgTags::Equity, &C::Equity),
        F::Char(MsgTags::Instrument, &C::Instrument, 'E'),
        F::Text(MsgTags::UpdateTime, &C::UpdateTime),
    };
}

// The loss limits and the account status: MaxLoss through AcctStatus.
template <class C>
std::array<FieldDef<C>, 6> AcctLossFields() {
    using F = FieldDef<C>;
    // The third argument is the field's default. Both action codes pass 'N' to match the struct;
    // changing it in one place only would make a new record differ from what the table takes as
    // default.
    return {
        F::Double(MsgTags::MaxLoss, &C::MaxLoss),
        F::Double(MsgTags::MaxLossLite, &C::MaxLossLite),
        F::Char(MsgTags::MaxLossAction, &C::MaxLossAction, 'N'),
        F::Double(MsgTags::MinBal, &C::MinBal),
        F::Char(MsgTags::MinBalAction, &C::MinBalAction, 'N'),
        F::Int(MsgTags::AcctStatus, &C::AcctStatus),
    };
}

// Flags2 and the buying power: Flags2 through ExchSurplus.
template <class C>
std::array<FieldDef<C>, 11> AcctBuyPowerFields() {
    using F = FieldDef<C>;
    // Flags2 and Flags4 are coded in different runs, as separate whole numbers, so a bit set in
    // one says nothing about the other.
    return {
        F::Int(MsgTags::Flags2, &C::Flags2),
        F::Text(MsgTags::Notes, &C::Notes),
        F::Int(MsgTags::GetBuyPower, &C::GetBuyPower),
        F::Double(MsgTags::DayMulti, &C::DayMulti),
        F::Double(MsgTags::NightMulti, &C::NightMulti),
        F::Double(MsgTags::DayBuyPower, &C::DayBuyPower),
        F::Double(MsgTags::DayBuyPowerLite, &C::DayBuyPowerLite),
        F::Double(MsgTags::NightBuyPower, &C::NightBuyPower),
        F::Double(MsgTags::NightBuyPowerLite, &C::NightBuyPowerLite),
        F::Int(MsgTags::MaxOptionsPos, &C::MaxOptionsPos),
        F::Double(MsgTags::ExchSurplus, &C::ExchSurplus),
    };
}

// Flags4, the loss-management, price, order, quantity and away limits: Flags4 through MinAvgDailyVol.
template <class C>
std::array<FieldDef<C>, 24> AcctLimitFields() {
    using F = FieldDef<C>;
    // Only BaseCurrency names a default in this run, "USD" as in the struct; the other members
    // start at zero there.
    return {
        F::Int(MsgTags::Flags4, &C::Flags4),
        F::Char(MsgTags::LmpAction, &C::LmpAction),
        F::Int(MsgTags::LmpThreshold, &C::LmpThreshold),
        F::Int(MsgTags::LmpPercent, &C::LmpPercent),
        F::Text(MsgTags::BaseCurrency, &C::BaseCurrency, "USD"),
        F::Double(MsgTags::MinSymPrice, &C::MinSymPrice),
        F::Double(MsgTags::MaxSymPrice, &C::MaxSymPrice),
        F::Int(MsgTags::MaxOpenOrders, &C::MaxOpenOrders),
        F::Int(MsgTags::MaxOpenOrdersLite, &C::MaxOpenOrdersLite),
        F::Int(MsgTags::MaxOpenQty, &C::MaxOpenQty),
        F::Double(MsgTags::DayFloatBp, &C::DayFloatBp),
        F::Double(MsgTags::NightFloatBp, &C::NightFloatBp),
        F::Double(MsgTags::MaxLossPct, &C::MaxLossPct),
        F::Double(MsgTags::MaxLossPctLite, &C::MaxLossPctLite),
        F::Int(MsgTags::MaxQty, &C::MaxQty),
        F::Int(MsgTags::MaxOptionsQty, &C::MaxOptionsQty),
        F::Double(MsgTags::MaxDollar, &C::MaxDollar),
        F::Double(MsgTags::MaxOptionsDollar, &C::MaxOptionsDollar),
        F::Double(MsgTags::AwayValue, &C::AwayValue),
        F::Double(MsgTags::OptionsAwayValue, &C::OptionsAwayValue),
        F::Int(MsgTags::AwayUnit, &C::AwayUnit),
        F::Int(MsgTags::OptionsAwayUnit, &C::OptionsAwayUnit),
        F::Char(MsgTags::LiteMode, &C::LiteMode),
        F::Int(MsgTags::MinAvgDailyVol, &C::MinAvgDailyVol),
    };
}

} // namespace tvl::msg::account
