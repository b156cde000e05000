// Field tables of the position item, the pushed position message and the paged request and reply,
// in the record's wire order.
#include "msg/account/Position.h"

#include "msg/base/ListRules.h"

// Money amounts travel with twelve significant digits in the pushed message as in the reply's items:
// ten digits would cut cents off amounts from 100 million up, and every reader parses them as numbers.

const tvl::msg::FieldTable<CPositionItem>& CPositionItem::Fields() {
    using F = tvl::msg::FieldDef<CPositionItem>;
    using C = CPositionItem;
    static const tvl::msg::FieldTable<CPositionItem> table{{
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
        F::Char(MsgTags::Instrument, &C::Instrument, 'E'),
        F::Double(MsgTags::MarkToMkt, &C::MarkToMkt),
        F::Double(MsgTags::MarginReq, &C::MarginReq),
        F::Double(MsgTags::MarginRelease, &C::MarginRelease),
        F::Int(MsgTags::Flags, &C::Flags),
        tvl::msg::ReadPast<CPositionItem>(MsgTags::EndListItem2),
    }};
    return table;
}

void CPositionMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

const tvl::msg::FieldTable<CPositionMsg>& CPositionMsg::Fields() {
    using F = tvl::msg::FieldDef<CPositionMsg>;
    using C = CPositionMsg;
    static const tvl::msg::FieldTable<CPositionMsg> table{{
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
        F::Double(MsgTags::MarkToMkt, &C::MarkToMkt),
        F::Double(MsgTags::MarginReq, &C::MarginReq),
        F::Double(MsgTags::MarginRelease, &C::MarginRelease),
        F::Int(MsgTags::Flags, &C::Flags),
    }};
    return table;
}

void CPositionRqstMsg::BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }

const tvl::msg::FieldTable<CPositionRqstMsg>& CPositionRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CPositionRqstMsg>;
    using C = CPositionRqstMsg;
    static const tvl::msg::FieldTable<CPositionRqstMsg> table{{
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Char(MsgTags::RqstType, &C::RqstType, '>'),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Int(MsgTags::RecordCnt, &C::RecordCnt, INT_MAX),
    }};
    return table;
}

const tvl::msg::FieldTable<CPositionRplyMsg>& CPositionRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CPositionRplyMsg>;
    using C = CPositionRplyMsg;
    static const tvl::msg::FieldTable<CPositionRplyMsg> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::RqstRecordId, &C::RqstRecordId),
            F::Int(MsgTags::RqstRecordCnt, &C::RqstRecordCnt, INT_MAX),
            F::Text(MsgTags::FileName, &C::FileName),
            F::List<&C::PositionList>(ListTypes::PositionItem).Reserve(140),
        },
        {.compress = true}};
    return table;
}
