// Field tables of the order query request and reply, the reply's account list, and the reply's
// reading of its main body without the order items.
#include "msg/orders/OrderQueryMsgs.h"

namespace {

using R = COrderQueryRplyMsg;

constexpr int kAcctTag = static_cast<int>(MsgTags::Acct);

bool EncodeAccts(const R& m, tvl::msg::FieldWriter& w) {
    // An empty list writes no closing EndList either, which is why DecodeMainBody needs a second
    // stop. Accounts A1 and B2 give "54=A1~54=B2~24=20~".
    if (m.AcctNameList.empty())
        return true;
    for (const auto& a : m.AcctNameList)
        w.Text(kAcctTag, a);
    w.Int(static_cast<int>(MsgTags::EndList), static_cast<int>(ListTypes::AcctList));
    return w.ok();
}

// Runs once per Acct field: it appends in order of arrival and keeps duplicates. Nothing is
// cleared here, so both decode methods must empty the list first.
bool DecodeAcct(R& m, std::string_view v) {
    m.AcctNameList.emplace_back(v);
    return true;
}

void ResetAccts(R& m) { m.AcctNameList.clear(); }

} // namespace

const tvl::msg::FieldTable<COrderQueryRqstMsg>& COrderQueryRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderQueryRqstMsg>;
    using C = COrderQueryRqstMsg;
    // The '>' and 1 repeat the member initializers of the class; if they differed, a cleared
    // request would not equal a new one.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Text(MsgTags::Dest, &C::Dest),
            F::Text(MsgTags::Time, &C::Time),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Int(MsgTags::RecordCnt, &C::RecordCnt),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::Registering, &C::Registering, 1),
            F::Text(MsgTags::Id, &C::Id),
            F::Flag(MsgTags::Open, &C::Open),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}

const tvl::msg::FieldTable<COrderQueryRplyMsg>& COrderQueryRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<R>;
    // The account hook stands before the item list, so the accounts' EndList precedes the first
    // item; DecodeMainBody relies on that.
    static const tvl::msg::FieldTable<R> table{
        {
            F::Int(MsgTags::RqstRecordId, &R::RqstRecordId),
            F::Int(MsgTags::RqstRecordCnt, &R::RqstRecordCnt),
            F::Char(MsgTags::RqstType, &R::RqstType, '>'),
            F::Int(MsgTags::Registering, &R::Registering, 1),
            F::Text(MsgTags::Id, &R::Id),
            F::Flag(MsgTags::Open, &R::Open),
            F::Hook(MsgTags::Acct, EncodeAccts, DecodeAcct, ResetAccts),
            F::List<&R::OrderUpdateItemList>(ListTypes::OrderUpdateItem).Reserve(200),
        },
        {.compress = true}};
    return table;
}

bool COrderQueryRplyMsg::DecodeMainBody() {
    std::string_view text;
    if (!tvl::msg::MessageText(*this, tvl::msg::DecodeFrom::BodyOffset, text))
        return false;
    AcctNameList.clear();
    // Declared outside the condition because text may refer to it after inflating and is still
    // read in the return statement.
    std::string inflated;
    if (Compressed && !tvl::msg::InflateMessageText(*this, text, inflated))
        return false;
    // Without the BeginListItem stop, a reply with no account list would run into the first item,
    // and DecodeAcct would add that item's Acct to the reply's accounts.
    static constexpr int kStops[] = {static_cast<int>(MsgTags::EndList), static_cast<int>(MsgTags::BeginListItem)};
    return tvl::msg::DecodeFieldsUntil(*this, text, kStops);
}
