// Field table of the quote status message, and its decoder, which also takes the empty id field
// that the encoder writes (an empty value is malformed for the generic field parser).
#include "msg/marketdata/quote/QuoteStatusMsg.h"

namespace {

using tvl::msg::FieldWriter;
using C = CQuoteStatusMsg;

constexpr std::string_view kEmptyQuoteId = "563=~";

bool EncodeQuoteId(const C& m, FieldWriter& w) {
    if (m.QuoteId.empty())
        w.Raw(kEmptyQuoteId);
    else
        w.Text(static_cast<int>(MsgTags::QuoteId), m.QuoteId);
    return w.ok();
}
bool DecodeQuoteId(C& m, std::string_view v) {
    m.QuoteId.assign(v);
    return true;
}

} // namespace

const tvl::msg::FieldTable<CQuoteStatusMsg>& CQuoteStatusMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Hook(MsgTags::QuoteId, EncodeQuoteId, DecodeQuoteId, [](C& m) { m.QuoteId.clear(); }),
        F::Flag(MsgTags::IsQuoteUp, &C::IsQuoteUp).Always().ReadValueOne(),
    }};
    return table;
}

bool CQuoteStatusMsg::TvlDecode(const char*) {
    std::string_view all = RawView();
    if (!RawMsg || BodyOffset < 0 || static_cast<std::size_t>(BodyOffset) > all.size())
        return false;
    tvl::msg::FieldReader rd(all.substr(static_cast<std::size_t>(BodyOffset)));
    for (;;) {
        int tag = 0;
        std::string_view v;
        int r = rd.Next(tag, v);
        if (r == 0)
            return true;
        if (r < 0) {
            if (!rd.Rest().starts_with(kEmptyQuoteId))
                return false;
            QuoteId.clear();
            rd.Advance(kEmptyQuoteId.size());
            continue;
        }
        tvl::msg::HookResult h = tvl::msg::DecodeItemField(*this, tag, v, rd);
        if (h == tvl::msg::HookResult::Fail)
            return false;
        if (h == tvl::msg::HookResult::NotMine)
            TvlDecodeCommonInfo(tag, v);
    }
}
