// Field tables of the mail record and the mail, new-mail, mail list request and reply messages.
#include "msg/mail/MailMsgs.h"

#include "msg/base/TextListField.h"
#include "msg/base/ListRules.h"

// Binds the members of the mail record and of the four mail messages to the tags they travel
// under, for writing and reading alike. Recipient lists use a text list field, which repeats one
// tag per entry, while the reply nests whole CMailItem records. Each table is built on the first
// call of its Fields() and shared afterwards.
const tvl::msg::FieldTable<CMailItem>& CMailItem::Fields() {
    using F = tvl::msg::FieldDef<CMailItem>;
    using C = CMailItem;
    // A record carries a RecordId, which CMailMsg lacks, but neither Flags nor the recipient list.
    static const tvl::msg::FieldTable<CMailItem> table{{
        F::Text(MsgTags::Text, &C::Text),
        F::Text(MsgTags::Time, &C::Time),
        F::Text(MsgTags::Station, &C::Station),
        F::Char(MsgTags::StationType, &C::StationType),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
    }};
    return table;
}

const tvl::msg::FieldTable<CMailMsg>& CMailMsg::Fields() {
    using F = tvl::msg::FieldDef<CMailMsg>;
    using C = CMailMsg;
    // Station and StationList are separate tags: a message to two stations has one Station field
    // and two StationList fields.
    static const tvl::msg::FieldTable<CMailMsg> table{{
        F::Text(MsgTags::Text, &C::Text),
        F::Text(MsgTags::Time, &C::Time),
        F::Text(MsgTags::Station, &C::Station),
        F::Char(MsgTags::StationType, &C::StationType),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Int(MsgTags::Flags, &C::Flags),
        tvl::msg::TextListField<C, MsgTags::StationList, &C::StationList>(),
    }};
    return table;
}

const tvl::msg::FieldTable<CNewMailMsg>& CNewMailMsg::Fields() {
    using F = tvl::msg::FieldDef<CNewMailMsg>;
    using C = CNewMailMsg;
    // The list takes the Station tag here, so this message has no single Station beside it.
    // Propagate is written even when false: it starts as true, and a missing field could not tell
    // the receiver otherwise.
    static const tvl::msg::FieldTable<CNewMailMsg> table{{
        F::Text(MsgTags::Id, &C::Id),
        tvl::msg::TextListField<C, MsgTags::Station, &C::StationList>(),
        F::Char(MsgTags::StationType, &C::StationType),
        F::Text(MsgTags::Text, &C::Text),
        F::Text(MsgTags::Time, &C::Time),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Flag(MsgTags::Propagate, &C::Propagate, true).Always().ReadFirstCharOne(),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
    }};
    return table;
}

// Station must be filled before encoding, as the default Object is built from it.
void CMailListRqstMsg::BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }

const tvl::msg::FieldTable<CMailListRqstMsg>& CMailListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CMailListRqstMsg>;
    using C = CMailListRqstMsg;
    // The reply returns RecordCnt under the tag RqstRecordCnt and does not repeat RecordId.
    static const tvl::msg::FieldTable<CMailListRqstMsg> table{{
        F::Text(MsgTags::Station, &C::Station),
        F::Char(MsgTags::RqstType, &C::RqstType),
        F::Int(MsgTags::RecordCnt, &C::RecordCnt),
        F::Int(MsgTags::RecordId, &C::RecordId),
    }};
    return table;
}

const tvl::msg::FieldTable<CMailListRplyMsg>& CMailListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CMailListRplyMsg>;
    using C = CMailListRplyMsg;
    // The compress option only allows a compressed body; the message's Compressed member, which
    // its constructors do not set themselves, decides whether it is used.
    static const tvl::msg::FieldTable<CMailListRplyMsg> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Char(MsgTags::RqstType, &C::RqstType),
            F::Int(MsgTags::RqstRecordCnt, &C::RqstRecordCnt),
            F::List<&C::MailList>(ListTypes::MailItem).Reserve(100),
        },
        {.compress = true}};
    return table;
}
