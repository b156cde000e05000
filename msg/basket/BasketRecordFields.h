// The basket record that the basket item and the basket update message share, and its nineteen
// table entries in write order.
#pragma once
#include <array>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::basket {

// Default status of a basket record; it is not written.
inline constexpr int kDefaultBasketStatus = 3;

struct BasketRecordData {
    std::string Station;
    std::string BasketName;
    std::string Time;
    int Issues = 0;
    int OpenIssues = 0;
    int Qty = 0;
    int LvsQty = 0;
    int CumExecQty = 0;
    double DollarsBot = 0.0;
    double DollarsSld = 0.0;
    int Status = kDefaultBasketStatus;
    double ValueLast = 0.0;
    double ValueBid = 0.0;
    double ValueAsk = 0.0;
    std::string Index;
    int RecordId = 0;
    int Flags = 0;
    int Delta = 0;
    double Multiplier = 0.0;
};

template <class C>
std::array<FieldDef<C>, 19> BasketRecordFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::BasketName, &C::BasketName),
        F::Text(MsgTags::Time, &C::Time),
        F::Int(MsgTags::Issues, &C::Issues),
        F::Int(MsgTags::OpenIssues, &C::OpenIssues),
        F::Int(MsgTags::Qty, &C::Qty),
        F::Int(MsgTags::LvsQty, &C::LvsQty),
        F::Int(MsgTags::CumExecQty, &C::CumExecQty),
        F::Double(MsgTags::DollarsBot, &C::DollarsBot),
        F::Double(MsgTags::DollarsSld, &C::DollarsSld),
        F::Int(MsgTags::Status, &C::Status, kDefaultBasketStatus),
        F::Double(MsgTags::ValueLast, &C::ValueLast),
        F::Double(MsgTags::ValueBid, &C::ValueBid),
        F::Double(MsgTags::ValueAsk, &C::ValueAsk),
        F::Text(MsgTags::Index, &C::Index),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Int(MsgTags::Delta, &C::Delta),
        F::Double(MsgTags::Multiplier, &C::Multiplier),
    };
}

} // namespace tvl::msg::basket
