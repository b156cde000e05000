// The fields of a position record that the position item and the pushed position message share:
// members and table entries, so that each shared field is declared once.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::account {

// One account's position in one symbol, as the position item and the pushed position message carry it
// (the item adds Instrument, which the message carries in its base part).
struct PositionData {
    std::string Acct;
    std::string Sym;
    int SharesBot = 0;
    int SharesSld = 0;
    int TicketsBot = 0;
    int TicketsSld = 0;
    double DollarsBot = 0.0;
    double DollarsSld = 0.0;
    double Real = 0.0;
    int DayOpeningPos = 0;
    double PositionCost = 0.0;
    double DayPositionCost = 0.0;
    int RecordId = 0;
    int OpeningPosition = 0;
    double ClosePrice = 0.0;
    int SharesSldLong = 0;
    int SharesSldShort = 0;
    int TicketsSldLong = 0;
    int TicketsSldShort = 0;
    double DollarsSldLong = 0.0;
    double DollarsSldShort = 0.0;
    int Locate = 0;
    std::string LocateBroker;
    double MarkToMkt = 0.0;
    double MarginReq = 0.0;
    double MarginRelease = 0.0;
    int Flags = 0;
};

// Acct through LocateBroker: the counts, amounts, cost and opening data of the position.
template <class C>
constexpr std::array<FieldDef<C>, 23> PositionFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::SharesBot, &C::SharesBot),
        F::Int(MsgTags::SharesSld, &C::SharesSld),
        F::Int(MsgTags::TicketsBot, &C::TicketsBot),
        F::Int(MsgTags::TicketsSld, &C::TicketsSld),
        F::Double(MsgTags::DollarsBot, &C::DollarsBot).G12(),
        F::Double(MsgTags::DollarsSld, &C::DollarsSld).G12(),
        F::Double(MsgTags::Real, &C::Real).G12(),
        F::Int(MsgTags::DayOpeningPos, &C::DayOpeningPos),
        F::Double(MsgTags::PositionCost, &C::PositionCost).G12(),
        F::Double(MsgTags::DayPositionCost, &C::DayPositionCost).G12(),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Int(MsgTags::OpeningPosition, &C::OpeningPosition),
        F::Double(MsgTags::ClosePrice, &C::ClosePrice),
        F::Int(MsgTags::SharesSldLong, &C::SharesSldLong),
        F::Int(MsgTags::SharesSldShort, &C::SharesSldShort),
        F::Int(MsgTags::TicketsSldLong, &C::TicketsSldLong),
        F::Int(MsgTags::TicketsSldShort, &C::TicketsSldShort),
        F::Double(MsgTags::DollarsSldLong, &C::DollarsSldLong).G12(),
        F::Double(MsgTags::DollarsSldShort, &C::DollarsSldShort).G12(),
        F::Int(MsgTags::Locate, &C::Locate),
        F::Text(MsgTags::LocateBroker, &C::LocateBroker),
    };
}

// The mark-to-market and margin amounts and the flags.
template <class C>
constexpr std::array<FieldDef<C>, 4> PositionMarginFields() {
    using F = FieldDef<C>;
    return {
        F::Double(MsgTags::MarkToMkt, &C::MarkToMkt),
        F::Double(MsgTags::MarginReq, &C::MarginReq),
        F::Double(MsgTags::MarginRelease, &C::MarginRelease),
        F::Int(MsgTags::Flags, &C::Flags),
    };
}

} // namespace tvl::msg::account
