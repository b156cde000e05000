// Field tables of the audit-log record and the log, log list request and log list reply messages.
#include "msg/log/LogMsgs.h"

#include "msg/base/ListRules.h"

// Binds the members of the log record and of the three log messages to the tags they travel under.
// The generic coders called from TvlEncode and TvlDecode work from these tables, so one table
// serves both directions. Each Fields() builds its table on the first call and hands out the same
// object afterwards. The BeforeEncode methods supply a default Object for the message types that
// have one.
const tvl::msg::FieldTable<CLogItem>& CLogItem::Fields() {
    using F = tvl::msg::FieldDef<CLogItem>;
    using C = CLogItem;
    // A function-local static is initialised once, even when several threads make the first call,
    // and the returned reference stays valid afterwards. A member added to the class travels only
    // once it also has a row here.
    static const tvl::msg::FieldTable<CLogItem> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Time, &C::Time),
        F::Text(MsgTags::LogMsg, &C::LogMsg),
        F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
        F::Char(MsgTags::Instrument, &C::Instrument),
        F::Char(MsgTags::Type, &C::Type),
        F::Char(MsgTags::SubType, &C::SubType),
        F::Char(MsgTags::Side, &C::Side),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
        F::Text(MsgTags::MasterGroupId, &C::MasterGroupId),
    }};
    return table;
}

// The default comes from Acct, so the account must be set before encoding; an Object that is
// already filled is kept.
void CLogMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

const tvl::msg::FieldTable<CLogMsg>& CLogMsg::Fields() {
    using F = tvl::msg::FieldDef<CLogMsg>;
    using C = CLogMsg;
    // This table is separate from that of CLogItem, and a member meant for both needs a row in
    // each. Station, StationType, Entitlement and Action exist only here, Instrument only in the
    // record.
    static const tvl::msg::FieldTable<CLogMsg> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Time, &C::Time),
        F::Text(MsgTags::LogMsg, &C::LogMsg),
        F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Text(MsgTags::Station, &C::Station),
        F::Char(MsgTags::StationType, &C::StationType),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
        F::Char(MsgTags::Type, &C::Type),
        F::Char(MsgTags::SubType, &C::SubType),
        F::Char(MsgTags::Side, &C::Side),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Int(MsgTags::Flags, &C::Flags),
        // Written whenever not 0, so the starting value 127 travels.
        F::Int(MsgTags::Entitlement, &C::Entitlement),
        F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
        F::Char(MsgTags::Action, &C::Action),
        F::Text(MsgTags::MasterGroupId, &C::MasterGroupId),
    }};
    return table;
}

// Station must be set before encoding, because the default is built from it: "TR01" gives the
// Object "TR01-S".
void CLogListRqstMsg::BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }

const tvl::msg::FieldTable<CLogListRqstMsg>& CLogListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CLogListRqstMsg>;
    using C = CLogListRqstMsg;
    // LogRecordId and RecordCnt use other tags here than in the reply, which returns them as
    // RqstLogRecordId and RqstRecordCnt. Origin has no counterpart in the reply.
    static const tvl::msg::FieldTable<CLogListRqstMsg> table{{
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::Date, &C::Date),
        F::Char(MsgTags::RqstType, &C::RqstType),
        F::Int(MsgTags::LogRecordId, &C::LogRecordId),
        F::Int(MsgTags::RecordCnt, &C::RecordCnt),
        F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
        F::Flag(MsgTags::Origin, &C::Origin).ReadValueOne(),
        F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
        F::Int(MsgTags::Flags, &C::Flags),
    }};
    return table;
}

const tvl::msg::FieldTable<CLogListRplyMsg>& CLogListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CLogListRplyMsg>;
    using C = CLogListRplyMsg;
    // The reply repeats the request's values next to the records, so a receiver can match it to
    // what was asked. The compress option belongs to this table alone among the four; the request
    // table has none.
    static const tvl::msg::FieldTable<CLogListRplyMsg> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Text(MsgTags::Date, &C::Date),
            F::Char(MsgTags::RqstType, &C::RqstType),
            F::Int(MsgTags::RqstLogRecordId, &C::RqstLogRecordId),
            F::Int(MsgTags::RqstRecordCnt, &C::RqstRecordCnt),
            F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
            F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
            F::Int(MsgTags::Flags, &C::Flags),
            F::List<&C::LogList>(ListTypes::LogItem).Reserve(160),
        },
        {.compress = true}};
    return table;
}
