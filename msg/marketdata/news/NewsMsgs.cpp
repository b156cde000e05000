// Field tables of the news messages and of the headline item.
#include "msg/marketdata/news/NewsMsgs.h"

#include "msg/base/TextListField.h"

using tvl::msg::TextListField;

const tvl::msg::FieldTable<CNewsHeadlineItem>& CNewsHeadlineItem::Fields() {
    using C = CNewsHeadlineItem;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Int(MsgTags::QuoteEntitlement0, &C::QuoteEntitlement0, 127).Always(),
            },
            tvl::msg::news::NewsHeadlineFields<C>()));
    return table;
}

const tvl::msg::FieldTable<CNewsHeadlineMsg>& CNewsHeadlineMsg::Fields() {
    using C = CNewsHeadlineMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            std::array{
                F::UInt(MsgTags::QuoteEntitlement0, &C::QuoteEntitlement0, 127).Always(),
            },
            tvl::msg::news::NewsHeadlineFields<C>()));
    return table;
}

const tvl::msg::FieldTable<CNewsHeadlineRqstMsg>& CNewsHeadlineRqstMsg::Fields() {
    using C = CNewsHeadlineRqstMsg;
    static const tvl::msg::FieldTable<C> table(tvl::msg::news::NewsQueryFields<C>(),
                                               {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}

const tvl::msg::FieldTable<CNewsHeadlineRplyMsg>& CNewsHeadlineRplyMsg::Fields() {
    using C = CNewsHeadlineRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            tvl::msg::news::NewsQueryFields<C>(),
            std::array{
                F::List<&C::ItemList>(ListTypes::NewsHeadlineItem).Reserve(180),
            }),
        {.compress = true});
    return table;
}

const tvl::msg::FieldTable<CNewsStoryRqstMsg>& CNewsStoryRqstMsg::Fields() {
    using C = CNewsStoryRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Service, &C::Service),
        F::Text(MsgTags::Date, &C::Date),
        F::Text(MsgTags::SeqNo, &C::SeqNo),
        F::Int(MsgTags::Flags, &C::Flags),
    }};
    return table;
}

const tvl::msg::FieldTable<CNewsStoryRplyMsg>& CNewsStoryRplyMsg::Fields() {
    using C = CNewsStoryRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Service, &C::Service),
            F::Text(MsgTags::Date, &C::Date),
            F::Text(MsgTags::SeqNo, &C::SeqNo),
            F::Text(MsgTags::Time, &C::Time),
            F::Flag(MsgTags::Hot, &C::Hot),
            F::Text(MsgTags::NewsSource, &C::NewsSource),
            F::Text(MsgTags::OrigSource, &C::OrigSource),
            F::Char(MsgTags::TempPerm, &C::TempPerm),
            F::Int(MsgTags::HeadlineLen, &C::HeadlineLen),
            TextListField<C, MsgTags::Key, &C::Key, tvl::msg::EmptyText::Skip>(),
            F::Text(MsgTags::Text, &C::Text),
            F::Int(MsgTags::Flags, &C::Flags),
        },
        {.compress = true, .maxValueLen = kMaxStoryLen}};
    return table;
}
