// Field groups that several order classes carry in the same order (the stored record, algorithm,
// option, settlement and market-data fields); tvl::msg::ConcatFields joins them into one class's field table.
#pragma once
#include <array>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::orders {

// The stored record of an order from Acct to RecordId: the maintenance request and the record
// reply carry it alike.
struct OrderRecordData {
    // Members stand in the order of RecordFields, and each default is the empty or zero value that
    // its table entry assumes. A different default here needs the same value in the entry.
    std::string Acct;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string ExchClOrdId;
    std::string ExchOrderId;
    std::string ExchOrderId2;
    char Side = 0;
    std::string Sym;
    char ListingExch = 0;
    std::string Dest;
    std::string ExecBroker;
    std::string Giveup;
    double UrStpdPrice = 0.0;
    int CumExecQty = 0;
    // An average seldom ends on a short decimal: 100 at 10.00 and 200 at 10.01 give 10.00666...,
    // which is why its entry alone in this block asks for the G15 format.
    double AvgExecPrice = 0.0;
    std::string RecCreateTime;
    std::string ReplaceTime;
    std::string UpdateTime;
    int Status = 0;  // an OrderStatus value
    // Read by its value, not by the mere presence of the field, so a record can state that it is
    // not open.
    bool Open = false;
    int Qty = 0;
    int MinQty = 0;
    int LvsQty = 0;
    int OrigLvsQty = 0;
    int Display = 0;
    int RefreshQty = 0;
    double LmtPrice = 0.0;
    double StpPrice = 0.0;
    int PriceType = 0;  // a PriceTypes value
    char Tif = 0;
    int TifSeconds = 0;
    std::string ExecInst;
    char AcctType = 0;
    // Date and time stay as text, exactly as received; nothing in this block parses them.
    std::string OrderDate;
    std::string OrderTime;
    int RecordId = 0;
};

// OrderRecordData's fields in write order.
template <class C>
constexpr auto RecordFields() {
    using F = FieldDef<C>;
    // C can be any class with members of these names, usually by deriving from OrderRecordData,
    // whose member pointers convert to the derived class. The array deduces its length, so a new
    // field needs only its entry here and its member in the struct. Entry order is the order on
    // the wire, so moving a line changes the message of every class that uses the block.
    return std::array{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::ClOrdId, &C::ClOrdId),
        F::Text(MsgTags::ExchClOrdId, &C::ExchClOrdId),
        F::Text(MsgTags::ExchOrderId, &C::ExchOrderId),
        F::Text(MsgTags::ExchOrderId2, &C::ExchOrderId2),
        F::Char(MsgTags::Side, &C::Side),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Char(MsgTags::ListingExch, &C::ListingExch),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::ExecBroker, &C::ExecBroker),
        F::Text(MsgTags::Giveup, &C::Giveup),
        F::Double(MsgTags::UrStpdPrice, &C::UrStpdPrice),
        F::Int(MsgTags::CumExecQty, &C::CumExecQty),
        F::Double(MsgTags::AvgExecPrice, &C::AvgExecPrice).G15(),
        F::Text(MsgTags::RecCreateTime, &C::RecCreateTime),
        F::Text(MsgTags::ReplaceTime, &C::ReplaceTime),
        F::Text(MsgTags::UpdateTime, &C::UpdateTime),
        F::Int(MsgTags::Status, &C::Status),
        F::Flag(MsgTags::Open, &C::Open).ReadValueOne(),
        F::Int(MsgTags::Qty, &C::Qty),
        F::Int(MsgTags::MinQty, &C::MinQty),
        F::Int(MsgTags::LvsQty, &C::LvsQty),
        F::Int(MsgTags::OrigLvsQty, &C::OrigLvsQty),
        F::Int(MsgTags::Display, &C::Display),
        F::Int(MsgTags::RefreshQty, &C::RefreshQty),
        F::Double(MsgTags::LmtPrice, &C::LmtPrice),
        F::Double(MsgTags::StpPrice, &C::StpPrice),
        F::Int(MsgTags::PriceType, &C::PriceType),
        F::Char(MsgTags::Tif, &C::Tif),
        F::Int(MsgTags::TifSeconds, &C::TifSeconds),
        F::Text(MsgTags::ExecInst, &C::ExecInst),
        F::Char(MsgTags::AcctType, &C::AcctType),
        F::Text(MsgTags::OrderDate, &C::OrderDate),
        F::Text(MsgTags::OrderTime, &C::OrderTime),
        F::Int(MsgTags::RecordId, &C::RecordId),
    };
}

// The algorithm parameters and the option terms of an order: the order, the order update (message
// and item) and the order record carry them alike.
struct OrderAlgoData {
    // The members up to SizeMax belong to AlgoFields and the rest to OptionFields. Deriving from
    // this struct sends nothing by itself: a class must also join the blocks into its own table.
    std::string Strategy;
    std::string StartTime;
    std::string EndTime;
    int Duration = 0;
    int MaxPctVolume = 0;
    int MinPctVolume = 0;
    int ExecAggression = 0;
    double PctPerSlice = 0.0;
    int PingInterval = 0;
    int RefreshInterval = 0;
    double Premium = 0.0;
    double Ratio = 0.0;
    double CashComponent = 0.0;
    std::string PairId;
    int IgnorePrintsSize = 0;
    int IgnorePrintsPct = 0;
    int PriceTolerance = 0;
    double Tilt = 0.0;
    int QtyToleranceSize = 0;
    // The -1 is stated twice, here for a new object and in the table entry for the value that is
    // not sent. If the entry used 0 instead, a sender's 0 would be left out and the receiver would
    // stay at -1, reading a chosen value as not set.
    int MarketStructure = -1;
    // Follows the same rule as MarketStructure: 0 is a real choice and -1 is not.
    int OrderCompletion = -1;
    // Has the ordinary default, so here 0 does mean not set, unlike the two members before it.
    int Auction = 0;
    // A target of 0.0 is a real value and is sent, so the unset mark has to lie outside the valid
    // range. Its entry is also marked NonNegative, which fits a negative number standing for no
    // target.
    double TargetPctVolume = -1.0;
    // Unlike TargetPctVolume, a price of 0.0 counts as not set.
    double TargetPrice = 0.0;
    std::string EspAoePriceType;
    double ReactPrice = 0.0;
    int QtyTolerancePct = 0;
    std::string SorPreference;
    double MaxHighPctDeviation = 0.0;
    double MaxLowPctDeviation = 0.0;
    double ExecPriceLmt = 0.0;
    double AvgPriceLmt = 0.0;
    // For this flag and the next three, a received field turns the member true whatever value it
    // carries, so a sender says false by leaving the field out.
    bool Moo = false;
    bool Moc = false;
    bool OpportunisticTrade = false;
    bool TakeLiquidity = false;
    int SizeLow = 0;
    int SizeMax = 0;
    // Option terms.
    std::string Underlying;
    std::string Maturity;
    double StrikePrice = 0.0;
    char OpenClose = 0;
    char PutCall = 0;
    char CoverUncover = 0;
};

// Strategy (366) to SizeMax (472). -1 means "not set" for MarketStructure, OrderCompletion and
// TargetPctVolume, so their 0 is sent; Tilt goes out exactly; the four flags read by presence.
template <class C>
constexpr auto AlgoFields() {
    using F = FieldDef<C>;
    // Every entry must have the type FieldDef<C>, modifiers such as NoOffset and NonNegative
    // included, or the array's element type cannot be deduced. Keep the -1 defaults in step with
    // the initializers in OrderAlgoData.
    return std::array{
        F::Text(MsgTags::Strategy, &C::Strategy),
        F::Text(MsgTags::StartTime, &C::StartTime),
        F::Text(MsgTags::EndTime, &C::EndTime),
        F::Int(MsgTags::Duration, &C::Duration),
        F::Int(MsgTags::MaxPctVolume, &C::MaxPctVolume),
        F::Int(MsgTags::MinPctVolume, &C::MinPctVolume),
        F::Int(MsgTags::ExecAggression, &C::ExecAggression),
        F::Double(MsgTags::PctPerSlice, &C::PctPerSlice),
        F::Int(MsgTags::PingInterval, &C::PingInterval),
        F::Int(MsgTags::RefreshInterval, &C::RefreshInterval),
        F::Double(MsgTags::Premium, &C::Premium),
        F::Double(MsgTags::Ratio, &C::Ratio),
        F::Double(MsgTags::CashComponent, &C::CashComponent),
        F::Text(MsgTags::PairId, &C::PairId),
        F::Int(MsgTags::IgnorePrintsSize, &C::IgnorePrintsSize),
        F::Int(MsgTags::IgnorePrintsPct, &C::IgnorePrintsPct),
        F::Int(MsgTags::PriceTolerance, &C::PriceTolerance),
        F::Double(MsgTags::Tilt, &C::Tilt).NoOffset(),
        F::Int(MsgTags::QtyToleranceSize, &C::QtyToleranceSize),
        F::Int(MsgTags::MarketStructure, &C::MarketStructure, -1),
        F::Int(MsgTags::OrderCompletion, &C::OrderCompletion, -1),
        F::Int(MsgTags::Auction, &C::Auction),
        F::Double(MsgTags::TargetPctVolume, &C::TargetPctVolume, -1.0).NonNegative(),
        F::Double(MsgTags::TargetPrice, &C::TargetPrice),
        F::Text(MsgTags::EspAoePriceType, &C::EspAoePriceType),
        F::Double(MsgTags::ReactPrice, &C::ReactPrice),
        F::Int(MsgTags::QtyTolerancePct, &C::QtyTolerancePct),
        F::Text(MsgTags::SorPreference, &C::SorPreference),
        F::Double(MsgTags::MaxHighPctDeviation, &C::MaxHighPctDeviation),
        F::Double(MsgTags::MaxLowPctDeviation, &C::MaxLowPctDeviation),
        F::Double(MsgTags::ExecPriceLmt, &C::ExecPriceLmt),
        F::Double(MsgTags::AvgPriceLmt, &C::AvgPriceLmt),
        F::Flag(MsgTags::Moo, &C::Moo),
        F::Flag(MsgTags::Moc, &C::Moc),
        F::Flag(MsgTags::OpportunisticTrade, &C::OpportunisticTrade),
        F::Flag(MsgTags::TakeLiquidity, &C::TakeLiquidity),
        F::Int(MsgTags::SizeLow, &C::SizeLow),
        F::Int(MsgTags::SizeMax, &C::SizeMax),
    };
}

// Underlying (473) to CoverUncover (478).
template <class C>
constexpr auto OptionFields() {
    using F = FieldDef<C>;
    // Kept apart from AlgoFields although the members share a struct, so a class can place other
    // fields between the two blocks or leave this one out.
    return std::array{
        F::Text(MsgTags::Underlying, &C::Underlying),
        F::Text(MsgTags::Maturity, &C::Maturity),
        F::Double(MsgTags::StrikePrice, &C::StrikePrice),
        F::Char(MsgTags::OpenClose, &C::OpenClose),
        F::Char(MsgTags::PutCall, &C::PutCall),
        F::Char(MsgTags::CoverUncover, &C::CoverUncover),
    };
}

// SpreadId (661), OrderRcvdTime, Currency, SettCurrency, FutSettDate.
template <class C>
constexpr auto SettlementFields() {
    using F = FieldDef<C>;
    // The members are in OrderMarketData, declared further down. That works because the names in C
    // are looked up only when a class instantiates the template, by which time C must be complete.
    return std::array{
        F::Text(MsgTags::SpreadId, &C::SpreadId),
        F::Text(MsgTags::OrderRcvdTime, &C::OrderRcvdTime),
        F::Text(MsgTags::Currency, &C::Currency),
        F::Text(MsgTags::SettCurrency, &C::SettCurrency),
        F::Text(MsgTags::FutSettDate, &C::FutSettDate),
    };
}

// The quote at the time of the order and the speed parameters: LastPrice (37) to CrossLmtPrice (703).
template <class C>
constexpr auto MarketFields() {
    using F = FieldDef<C>;
    // Shares its struct with SettlementFields but is joined separately, so a class that derives
    // from OrderMarketData and lists only one block carries only that block's fields.
    return std::array{
        F::Double(MsgTags::LastPrice, &C::LastPrice),
        F::Double(MsgTags::BidPrice, &C::BidPrice),
        F::Double(MsgTags::AskPrice, &C::AskPrice),
        F::Text(MsgTags::RiskFactor, &C::RiskFactor),
        F::Int(MsgTags::MinCrossQty, &C::MinCrossQty),
        F::Double(MsgTags::SpeedPrice, &C::SpeedPrice),
        F::Double(MsgTags::SpeedTarget, &C::SpeedTarget),
        F::Double(MsgTags::GetDonePrice, &C::GetDonePrice),
        F::Char(MsgTags::Mode, &C::Mode),
        F::Char(MsgTags::Scaling, &C::Scaling),
        F::Char(MsgTags::CrossLmtPrice, &C::CrossLmtPrice),
    };
}

// Members of SettlementFields and MarketFields.
struct OrderMarketData {
    // The first five members belong to SettlementFields, and those from LastPrice on to
    // MarketFields.
    std::string SpreadId;
    std::string OrderRcvdTime;
    std::string Currency;
    std::string SettCurrency;
    std::string FutSettDate;
    // The three quote prices use 0.0 for not set, so a receiver cannot tell a missing quote from a
    // quote of zero.
    double LastPrice = 0.0;
    double BidPrice = 0.0;
    double AskPrice = 0.0;
    // Held and sent as text, unlike the numeric members around it, so code that calculates with it
    // has to convert it first.
    std::string RiskFactor;
    int MinCrossQty = 0;
    double SpeedPrice = 0.0;
    double SpeedTarget = 0.0;
    double GetDonePrice = 0.0;
    char Mode = 0;
    char Scaling = 0;
    // A single character, not a price, despite its name; 0 means not set, as for Mode and Scaling.
    char CrossLmtPrice = 0;
};

} // namespace tvl::msg::orders
