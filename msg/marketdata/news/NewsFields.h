// The field groups that several news classes carry alike (the live headline message and the headline
// item; the headline request and its reply): members and table entries, each declared once.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/base/TextListField.h"

namespace tvl::msg::news {

// One headline: its service, date, sequence number and time, keys, quote type and text.
struct NewsHeadlineData {
    std::string Service;
    std::string Date;
    std::string SeqNo;
    std::string Time;
    bool Hot = false;
    std::vector<std::string> Key;
    char QuoteType = 0;
    std::string Text;
};

// NewsHeadlineData's fields in write order (each Key element one field; empty ones are left out).
template <class C>
std::array<FieldDef<C>, 8> NewsHeadlineFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Service, &C::Service),
        F::Text(MsgTags::Date, &C::Date),
        F::Text(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::Time, &C::Time),
        F::Flag(MsgTags::Hot, &C::Hot),
        TextListField<C, MsgTags::Key, &C::Key, tvl::msg::EmptyText::Skip>(),
        F::Char(MsgTags::QuoteType, &C::QuoteType),
        F::Text(MsgTags::Text, &C::Text),
    };
}

// The selection of a headline request, echoed by its reply: key, quote type, service, date, source,
// hot only and the number of headlines asked for.
struct NewsQueryData {
    std::string Key;
    char QuoteType = 0;
    std::string Service;
    std::string Date;
    std::string NewsSource;
    bool Hot = false;
    int RqstRecordCnt = 0;
};

// NewsQueryData's fields in write order.
template <class C>
std::array<FieldDef<C>, 7> NewsQueryFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::Key, &C::Key),
        F::Char(MsgTags::QuoteType, &C::QuoteType),
        F::Text(MsgTags::Service, &C::Service),
        F::Text(MsgTags::Date, &C::Date),
        F::Text(MsgTags::NewsSource, &C::NewsSource),
        F::Flag(MsgTags::Hot, &C::Hot),
        F::Int(MsgTags::RqstRecordCnt, &C::RqstRecordCnt),
    };
}

} // namespace tvl::msg::news
