// Field groups that several order classes carry in the same order (algorithm, option, settlement and
// market-data fields); tvl::msg::ConcatFields joins them into one class's field table.
#pragma once
#include <array>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::orders {

// The algorithm parameters and the option terms of an order: the order, the order update (message
// and item) and the order record carry them alike.
struct OrderAlgoData {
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
    int MarketStructure = -1;
    int OrderCompletion = -1;
    int Auction = 0;
    double TargetPctVolume = -1.0;
    double TargetPrice = 0.0;
    std::string EspAoePriceType;
    double ReactPrice = 0.0;
    int QtyTolerancePct = 0;
    std::string SorPreference;
    double MaxHighPctDeviation = 0.0;
    double MaxLowPctDeviation = 0.0;
    double ExecPriceLmt = 0.0;
    double AvgPriceLmt = 0.0;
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
auto AlgoFields() {
    using F = FieldDef<C>;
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
auto OptionFields() {
    using F = FieldDef<C>;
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
auto SettlementFields() {
    using F = FieldDef<C>;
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
auto MarketFields() {
    using F = FieldDef<C>;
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
    std::string SpreadId;
    std::string OrderRcvdTime;
    std::string Currency;
    std::string SettCurrency;
    std::string FutSettDate;
    double LastPrice = 0.0;
    double BidPrice = 0.0;
    double AskPrice = 0.0;
    std::string RiskFactor;
    int MinCrossQty = 0;
    double SpeedPrice = 0.0;
    double SpeedTarget = 0.0;
    double GetDonePrice = 0.0;
    char Mode = 0;
    char Scaling = 0;
    char CrossLmtPrice = 0;
};

} // namespace tvl::msg::orders
