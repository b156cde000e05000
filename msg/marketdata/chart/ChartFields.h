// The request part that the chart request and the chart reply carry alike: members and table
// entries, so that each field is declared once.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::chart {

// What a chart request asks for and its reply echoes: exchange, fields, span, bar size, the least
// number of bars, the request type and the record id.
struct ChartQueryData {
    char Exch = 0;
    int RqstFields = 0;
    int Duration = 0;
    std::string StartTime;
    std::string EndTime;
    // 5, 6 and 7: daily, weekly and monthly bars; otherwise Interval is the bar length in minutes.
    int Granularity = 0;
    int Interval = 0;
    int MinItems = 100;
    char RqstType = 0;
    int RecordId = 0;
};

// Exch through RecordId (MinItems starts at 100 but is left out only at 0, so a request that says
// nothing gets 100).
template <class C>
std::array<FieldDef<C>, 10> ChartQueryFields() {
    using F = FieldDef<C>;
    return {
        F::Char(MsgTags::Exch, &C::Exch),
        F::Int(MsgTags::RqstFields, &C::RqstFields),
        F::Int(MsgTags::Duration, &C::Duration),
        F::Text(MsgTags::StartTime, &C::StartTime),
        F::Text(MsgTags::EndTime, &C::EndTime),
        F::Int(MsgTags::Granularity, &C::Granularity),
        F::Int(MsgTags::Interval, &C::Interval),
        F::Int(MsgTags::MinItems, &C::MinItems, 100).NonZero(),
        F::Char(MsgTags::RqstType, &C::RqstType),
        F::Int(MsgTags::RecordId, &C::RecordId),
    };
}

} // namespace tvl::msg::chart
