// Field tables of the trade allocation request and its item, and the request's list of order
// record ids.
#include "msg/trades/TradeAllocMsgs.h"

#include "platform/core/Numbers.h"

namespace {

// Writes the list as a run of fields that share one tag, with no count in front. The ids 7, 0, 7
// give three OrderRecordId fields, duplicate included, and an empty list adds none.
bool EncodeRecordIds(const CTradeAllocRqstMsg& m, tvl::msg::FieldWriter& w) {
    for (int id : m.OrderRecordIdList)
        w.Int(static_cast<int>(MsgTags::OrderRecordId), id);
    return w.ok();
}

// Takes one received value and appends it, so a run of repeated fields rebuilds the list in
// arrival order, the reverse of EncodeRecordIds. Nothing is emptied here.
bool DecodeRecordId(CTradeAllocRqstMsg& m, std::string_view v) {
    m.OrderRecordIdList.push_back(tvl::Atoi(v));
    return true;
}

// The hook entry names no member, so the table cannot restore this list by itself. Without this
// function, ids decoded after a Clear() would join the old ones.
void ResetRecordIds(CTradeAllocRqstMsg& m) { m.OrderRecordIdList.clear(); }

} // namespace

const tvl::msg::FieldTable<CTradeAllocItem>& CTradeAllocItem::Fields() {
    using C = CTradeAllocItem;
    using F = tvl::msg::FieldDef<C>;
    // ExecPrice alone asks for G15: 12.3456789012 keeps its last digits, where 10 significant
    // digits would give 12.3456789.
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Char(MsgTags::Side, &C::Side),
        F::Int(MsgTags::Qty, &C::Qty),
        F::Double(MsgTags::ExecPrice, &C::ExecPrice).G15(),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::CommName, &C::CommName),
        F::Char(MsgTags::CommType, &C::CommType),
        F::Double(MsgTags::CommRate, &C::CommRate),
        F::Text(MsgTags::BoAcct, &C::BoAcct),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Text(MsgTags::Currency, &C::Currency),
        F::Text(MsgTags::Underlying, &C::Underlying),
        F::Text(MsgTags::Maturity, &C::Maturity),
        F::Double(MsgTags::StrikePrice, &C::StrikePrice),
        F::Char(MsgTags::OpenClose, &C::OpenClose),
        F::Char(MsgTags::PutCall, &C::PutCall),
        F::Char(MsgTags::CoverUncover, &C::CoverUncover),
    }};
    return table;
}

const tvl::msg::FieldTable<CTradeAllocRqstMsg>& CTradeAllocRqstMsg::Fields() {
    using C = CTradeAllocRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    // Acct here is the request's own account, which BeforeEncode also uses as the default Object.
    // The target accounts are in the items, under the same tag.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Flag(MsgTags::OldClear, &C::OldClear),
            F::Flag(MsgTags::NewClear, &C::NewClear),
            F::Text(MsgTags::OriginPid, &C::OriginPid),
            F::Text(MsgTags::OriginHostName, &C::OriginHostName),
            F::Text(MsgTags::OriginIp, &C::OriginIp),
            F::Char(MsgTags::Source, &C::Source),
            F::Text(MsgTags::Text, &C::Text),
            F::Hook(MsgTags::OrderRecordId, EncodeRecordIds, DecodeRecordId, ResetRecordIds),
            F::List<&C::TradeAllocItemList>(ListTypes::TradeAllocItem).Reserve(128),
        },
        {.compress = true}};
    return table;
}
