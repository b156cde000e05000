// Field tables of opening-position maintenance; Objects default to the account and the
// mark-to-market value travels last.
#include "msg/account/OpeningPosition.h"

#include "msg/base/ListRules.h"

// Prepares and describes the opening-position request and its reply. Before encoding, each takes
// its Object from Acct if none was set, so Acct must be filled in first. The tables then fix which
// members travel and in what order.
void COpeningPositionMaintRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

const tvl::msg::FieldTable<COpeningPositionMaintRqstMsg>& COpeningPositionMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<COpeningPositionMaintRqstMsg>;
    using C = COpeningPositionMaintRqstMsg;
    static const tvl::msg::FieldTable<COpeningPositionMaintRqstMsg> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::Position, &C::Position),
        F::Double(MsgTags::ClosePrice, &C::ClosePrice),
        F::Text(MsgTags::OriginPid, &C::OriginPid),
        F::Text(MsgTags::OriginHostName, &C::OriginHostName),
        F::Text(MsgTags::OriginIp, &C::OriginIp),
        F::Double(MsgTags::MarkToMkt, &C::MarkToMkt),
    }};
    return table;
}

// An Object already present is kept, so a reply reused for another Acct keeps its earlier Object
// unless that is emptied first.
void COpeningPositionMaintRplyMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

const tvl::msg::FieldTable<COpeningPositionMaintRplyMsg>& COpeningPositionMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<COpeningPositionMaintRplyMsg>;
    // Only the account and symbol come back: the reply has no field for a result code, a text or
    // the values that were set.
    static const tvl::msg::FieldTable<COpeningPositionMaintRplyMsg> table{{
        F::Text(MsgTags::Acct, &COpeningPositionMaintRplyMsg::Acct),
        F::Text(MsgTags::Sym, &COpeningPositionMaintRplyMsg::Sym),
    }};
    return table;
}
