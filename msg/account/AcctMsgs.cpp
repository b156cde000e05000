// Field tables of the account request, the account reply with its two differently framed lists,
// and the balance update.
#include "msg/account/AcctMsgs.h"

#include "msg/base/ListRules.h"

void CAcctRqstMsg::BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }

const tvl::msg::FieldTable<CAcctRqstMsg>& CAcctRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctRqstMsg>;
    static const tvl::msg::FieldTable<CAcctRqstMsg> table{{
        F::Text(MsgTags::Station, &CAcctRqstMsg::Station),
        F::Text(MsgTags::Acct, &CAcctRqstMsg::Acct),
        F::Int(MsgTags::Flags, &CAcctRqstMsg::Flags),
        F::Text(MsgTags::LastAcct, &CAcctRqstMsg::LastAcct),
        F::Int(MsgTags::RecordCnt, &CAcctRqstMsg::RecordCnt),
    }};
    return table;
}

const tvl::msg::FieldTable<CAcctRplyMsg>& CAcctRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctRplyMsg>;
    static const tvl::msg::FieldTable<CAcctRplyMsg> table{
        {
            F::Text(MsgTags::Station, &CAcctRplyMsg::Station),
            F::Text(MsgTags::Acct, &CAcctRplyMsg::Acct),
            F::Int(MsgTags::Flags, &CAcctRplyMsg::Flags),
            F::Text(MsgTags::LastAcct, &CAcctRplyMsg::LastAcct),
            F::Int(MsgTags::RecordCnt, &CAcctRplyMsg::RecordCnt),
            F::List<&CAcctRplyMsg::AcctList>(ListTypes::AcctItem).MatchMarker().Reserve(150),
            F::List<&CAcctRplyMsg::AcctGroupIdList>(ListTypes::AcctGroupIdItem)
                .Markers(MsgTags::BeginListItem2, MsgTags::EndListItem2)
                .MatchMarker()
                .Reserve(150),
        },
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<CAcctBalanceUpdateMsg>& CAcctBalanceUpdateMsg::Fields() {
    using F = tvl::msg::FieldDef<CAcctBalanceUpdateMsg>;
    using C = CAcctBalanceUpdateMsg;
    static const tvl::msg::FieldTable<CAcctBalanceUpdateMsg> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::GroupId, &C::GroupId),
        F::Double(MsgTags::MaintExcess, &C::MaintExcess),
        F::Double(MsgTags::Equity, &C::Equity),
        F::Double(MsgTags::MaintReq, &C::MaintReq),
        F::Double(MsgTags::MktValue, &C::MktValue),
    }};
    return table;
}
