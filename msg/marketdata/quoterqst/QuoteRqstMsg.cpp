// Field table of the quote request and the rules that turn its symbols into quote keys by level,
// time-and-sales type, instrument and market.
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {

using tvl::msg::FieldWriter;
using C = CQuoteRqstMsg;

// The part of a symbol before its first '@'.
std::string BaseSym(const std::string& s) { return s.substr(0, s.find('@')); }

bool EncodeSyms(const C& m, FieldWriter& w) {
    w.out().reserve(w.out().size() + 32 * m.SymList.size());
    for (const auto& entry : m.SymList)
        w.Text(static_cast<int>(MsgTags::Sym), m.SymKey(entry));
    return w.ok();
}
bool DecodeSym(C& m, std::string_view v) {
    m.SymList.emplace_back(v);
    return true;
}
void ResetSyms(C& m) { m.SymList.clear(); }

} // namespace

const tvl::msg::FieldTable<CQuoteRqstMsg>& CQuoteRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Int(MsgTags::RqstId, &C::RqstId),
            // Written whenever set, so the default '*' travels (Clear restores it).
            F::Char(MsgTags::Market, &C::Market),
            F::Int(MsgTags::Level, &C::Level, 1).Always(),
            F::Flag(MsgTags::Registering, &C::Registering).ReadValueOne(),
            F::Flag(MsgTags::SnapQuote, &C::SnapQuote).ReadValueOne(),
            F::Char(MsgTags::TimeSalesType, &C::TimeSalesType, 'N'),
            F::Int(MsgTags::RecordCnt, &C::RecordCnt),
            F::Int(MsgTags::RqstFields, &C::RqstFields, -1),
            F::Int(MsgTags::FundamentalData, &C::FundamentalData),
            F::Text(MsgTags::Time, &C::Time),
            F::Char(MsgTags::RqstType, &C::RqstType),
            F::Int(MsgTags::SpecialInst, &C::SpecialInst),
            F::Int(MsgTags::LongTime, &C::LongTime),
            F::Int(MsgTags::Registration, &C::Registration, 2),
            F::Text(MsgTags::Id, &C::Id),
            F::Hook(MsgTags::Sym, EncodeSyms, DecodeSym, ResetSyms),
        },
        {.compress = true}};
    return table;
}

void CQuoteRqstMsg::Clear() {
    tvl::msg::ResetFields(*this);
    Market = '*';
    symPos_ = 0;
}

void CQuoteRqstMsg::AddSym(const std::string& sym, const std::string& source) {
    SymList.push_back(source.empty() ? sym : BaseSym(sym) + "@" + source);
}

std::string CQuoteRqstMsg::GetFirstSym() {
    symPos_ = 0;
    return GetNextSym();
}

std::string CQuoteRqstMsg::GetNextSym() {
    return symPos_ < SymList.size() ? SymList[symPos_++] : std::string();
}

std::string CQuoteRqstMsg::SymKey(const std::string& entry) const {
    if (Level == 2) {
        const char* suffix = Instrument == 'O' ? "@^" : (SpecialInst & 4) != 0 ? "@r" : "@2";
        return BaseSym(entry) + suffix;
    }
    if (TimeSalesType == 'L' || TimeSalesType == 'Q')
        return BaseSym(entry) + "@&";
    if (TimeSalesType == 'T')
        return BaseSym(entry) + "@t";
    if (entry.find('@') != std::string::npos)
        return entry;
    return entry + '@' + Market;
}
