// Field tables of the trade query request and reply, the reply's account list and its decoding of
// the selection alone.
#include "msg/trades/TradeQueryMsgs.h"

namespace {

// Binds the members of the query request and reply to wire tags, in tables that encoding, decoding
// and clearing all share. Accounts are a repeated plain field rather than a list of items, so
// three hook functions write, append and empty them. DecodeMainBody walks the same reply table but
// stops early, which works because the accounts stand ahead of the trades.
constexpr int kTagEndList = static_cast<int>(MsgTags::EndList);

// An empty list writes nothing, not even the terminator. Accounts A1 and A2 give
// "54=A1~54=A2~24=20~".
bool EncodeAccts(const CTradeQueryRplyMsg& m, tvl::msg::FieldWriter& w) {
    if (m.AcctNameList.empty())
        return true;
    for (const auto& a : m.AcctNameList)
        w.Text(static_cast<int>(MsgTags::Acct), a);
    w.Int(kTagEndList, static_cast<int>(ListTypes::AcctList));
    return w.ok();
}

// Runs once per account field, so order and duplicates are kept as received.
bool DecodeAcct(CTradeQueryRplyMsg& m, std::string_view v) {
    m.AcctNameList.emplace_back(v);
    return true;
}

// Clear() reaches this through the table; a caller that decodes twice into one object needs it in
// between, or the accounts add up.
void ResetAccts(CTradeQueryRplyMsg& m) { m.AcctNameList.clear(); }

} // namespace

const tvl::msg::FieldTable<CTradeQueryRqstMsg>& CTradeQueryRqstMsg::Fields() {
    using C = CTradeQueryRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    // The third arguments '>' and 1 repeat the initializers in the class; change both places
    // together.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Date(MsgTags::Date, &C::Date),
            F::Text(MsgTags::Time, &C::Time),
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Text(MsgTags::Dest, &C::Dest),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Int(MsgTags::RecordCnt, &C::RecordCnt),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::Registering, &C::Registering, 1),
            F::Text(MsgTags::Id, &C::Id),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}

const tvl::msg::FieldTable<CTradeQueryRplyMsg>& CTradeQueryRplyMsg::Fields() {
    using C = CTradeQueryRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    // Keep the account hook ahead of the trade list: DecodeMainBody takes the first EndList for
    // the end of the accounts.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Date(MsgTags::Date, &C::Date),
            F::Int(MsgTags::RqstRecordId, &C::RqstRecordId),
            F::Int(MsgTags::RqstRecordCnt, &C::RqstRecordCnt),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::Registering, &C::Registering, 1),
            F::Text(MsgTags::Id, &C::Id),
            F::Hook(MsgTags::Acct, EncodeAccts, DecodeAcct, ResetAccts),
            F::List<&C::TradeUpdateItemList>(ListTypes::TradeUpdateItem).Reserve(220),
        },
        {.compress = true}};
    return table;
}

bool CTradeQueryRplyMsg::DecodeMainBody() {
    std::string_view text;
    std::string inflated;
    // Inflation runs only for a compressed reply whose text was found. The buffer is declared
    // outside the condition because text may view it until parsing ends.
    if (!tvl::msg::MessageText(*this, tvl::msg::DecodeFrom::BodyOffset, text) ||
        (Compressed && !tvl::msg::InflateMessageText(*this, text, inflated)))
        return false;
    static constexpr int kStops[] = {kTagEndList};
    // Item markers are plain fields here: the trades' own fields are read as the reply's.
    static constexpr int kMarkers[] = {static_cast<int>(MsgTags::BeginListItem)};
    return tvl::msg::DecodeFieldsUntil(*this, text, kStops, kMarkers);
}
