// Field tables of the position item, the pushed position message and the paged request and reply,
// in the record's wire order.
#include "msg/account/Position.h"

#include "msg/base/CompiledFields.h"
#include "msg/base/ListRules.h"

// Money amounts travel with twelve significant digits in the pushed message as in the reply's items:
// ten digits would cut cents off amounts from 100 million up, and every reader parses them as numbers.

const tvl::msg::FieldTable<CPositionItem>& CPositionItem::Fields() {
    using F = tvl::msg::FieldDef<CPositionItem>;
    using C = CPositionItem;
    static const tvl::msg::FieldTable<CPositionItem> table(
        tvl::msg::ConcatFields(
            tvl::msg::account::PositionFields<C>(),
            std::array{
                F::Char(MsgTags::Instrument, &C::Instrument, 'E'),
            },
            tvl::msg::account::PositionMarginFields<C>(),
            std::array{
                tvl::msg::ReadPast<CPositionItem>(MsgTags::EndListItem2),
            }));
    return table;
}

void CPositionMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, Acct); }

CPositionMsg::CPositionMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }

namespace {

// The pushed position's fields in write order, once: its FieldTable (and so its decoder) is made
// from them, and its encoder walks them as compiled code.
constexpr auto kPositionMsgFields = tvl::msg::ConcatFields(tvl::msg::account::PositionFields<CPositionMsg>(),
                                                           tvl::msg::account::PositionMarginFields<CPositionMsg>());

} // namespace

const tvl::msg::FieldTable<CPositionMsg>& CPositionMsg::Fields() {
    static const tvl::msg::FieldTable<CPositionMsg> table(kPositionMsgFields);
    return table;
}

bool CPositionMsg::TvlEncode(std::string& out) { return tvl::msg::EncodeMessageCompiled<kPositionMsgFields>(*this, out); }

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
