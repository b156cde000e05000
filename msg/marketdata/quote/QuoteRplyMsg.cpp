// Field table of the quote reply and its item body: the count field, then the item blocks in the
// form that SpecialInst chooses, read back with every length checked.
#include "msg/marketdata/quote/QuoteRplyMsg.h"

#include "platform/core/Numbers.h"

namespace {

using tvl::msg::FieldWriter;
using C = CQuoteRplyMsg;

bool EncodeItems(const C& m, FieldWriter& w) {
    w.Int(static_cast<int>(MsgTags::BeginListItem), m.GetQuoteItemCount());
    std::string& out = w.out();
    out.reserve(out.size() + 256 * static_cast<std::size_t>(m.GetQuoteItemCount()));
    for (const auto& item : m.QuoteItemList) {
        int n = m.LongItemBlocks() ? item->TvlEncode2(out) : item->TvlEncode(out);
        if (n <= 0)
            return false;
    }
    return true;
}

} // namespace

const tvl::msg::FieldTable<CQuoteRplyMsg>& CQuoteRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Int(MsgTags::RqstId, &C::RqstId),
            F::Char(MsgTags::Market, &C::Market),
            F::Int(MsgTags::Level, &C::Level, 1).Always(),
            F::Flag(MsgTags::Registering, &C::Registering).ReadValueOne(),
            F::Flag(MsgTags::SnapQuote, &C::SnapQuote).ReadValueOne(),
            // Written whenever set, so the default 'N' travels (Clear restores it).
            F::Char(MsgTags::TimeSalesType, &C::TimeSalesType),
            F::Int(MsgTags::RecordCnt, &C::RecordCnt),
            F::Text(MsgTags::Time, &C::Time),
            F::Char(MsgTags::RqstType, &C::RqstType),
            F::Int(MsgTags::RqstFields, &C::RqstFields),
            F::Text(MsgTags::CompanyName, &C::CompanyName),
            F::Int(MsgTags::AvgVolume, &C::AvgVolume),
            F::Text(MsgTags::Underlying, &C::Underlying),
            F::Int(MsgTags::SpecialInst, &C::SpecialInst),
            F::Int(MsgTags::Registration, &C::Registration, 2),
            F::Int(MsgTags::SharesPerContract, &C::SharesPerContract),
            F::Int(MsgTags::RegFlags, &C::RegFlags),
            // The count and the item blocks; decoded by DecodeOther, which takes the blocks too.
            F::Hook(MsgTags::BeginListItem, EncodeItems, nullptr),
        },
        {.compress = true}};
    return table;
}

void CQuoteRplyMsg::Clear() {
    tvl::msg::ResetFields(*this);
    TimeSalesType = 'N';
    QuoteItemList.Clear();
}

tvl::msg::HookResult CQuoteRplyMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    if (tag != static_cast<int>(MsgTags::BeginListItem))
        return tvl::msg::HookResult::NotMine;
    int count = tvl::Atoi(value);
    if (count < 0)
        return tvl::msg::HookResult::Fail;
    std::string_view rest = rd.Rest();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<CQuoteItem>();
        int n = LongItemBlocks() ? item->TvlDecode2(rest) : item->TvlDecode(rest);
        if (n <= 0)
            return tvl::msg::HookResult::Fail;
        rest.remove_prefix(static_cast<std::size_t>(n));
        QuoteItemList.Add(std::move(item));
    }
    // Nothing after the items is read.
    rd.Advance(rd.Rest().size());
    return tvl::msg::HookResult::Done;
}
