// Field tables of the station list request and reply.
#include "msg/station/StationListMsgs.h"

#include "msg/base/ListRules.h"

void CStationListRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, "-ALLSTATIONS-"); }

const tvl::msg::FieldTable<CStationListRqstMsg>& CStationListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CStationListRqstMsg>;
    using C = CStationListRqstMsg;
    static const tvl::msg::FieldTable<CStationListRqstMsg> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Station, &C::Station),
        F::Flag(MsgTags::Trader, &C::Trader, true).Always().ReadValueOne(),
        F::Flag(MsgTags::Manager, &C::Manager, true).Always().ReadValueOne(),
        F::Flag(MsgTags::SuperManager, &C::SuperManager, true).Always().ReadValueOne(),
        F::Flag(MsgTags::FullRecord, &C::FullRecord, true).Always().ReadValueOne(),
        F::Flag(MsgTags::Csd, &C::Csd).Always().ReadValueOne(),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Text(MsgTags::LastStation, &C::LastStation),
        F::Int(MsgTags::RecordCnt, &C::RecordCnt),
    }};
    return table;
}

void CStationListRplyMsg::BeforeEncode() {
    for (const auto& item : StationList)
        item->MsgVersion = MsgVersion;
}

const tvl::msg::FieldTable<CStationListRplyMsg>& CStationListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CStationListRplyMsg>;
    using C = CStationListRplyMsg;
    static const tvl::msg::FieldTable<CStationListRplyMsg> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::Station, &C::Station),
            F::Text(MsgTags::DbsPid, &C::DbsPid),
            F::Int(MsgTags::DbsNo, &C::DbsNo),
            F::Flag(MsgTags::Trader, &C::Trader, true).Always().ReadValueOne(),
            F::Flag(MsgTags::Manager, &C::Manager, true).Always().ReadValueOne(),
            F::Flag(MsgTags::SuperManager, &C::SuperManager, true).Always().ReadValueOne(),
            F::Flag(MsgTags::FullRecord, &C::FullRecord, true).Always().ReadValueOne(),
            F::Int(MsgTags::Flags, &C::Flags),
            F::Text(MsgTags::LastStation, &C::LastStation),
            F::Int(MsgTags::RecordCnt, &C::RecordCnt),
            F::List<&C::StationList>(ListTypes::StationItem).MatchMarker().Reserve(1536),
        },
        {.compress = true}};
    return table;
}
