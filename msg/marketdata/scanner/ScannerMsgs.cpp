// The scanner hit's two records (the reply item's packed record, the live hit's compact section)
// and the field tables of the scanner messages.
#include "msg/marketdata/scanner/ScannerMsgs.h"

#include "msg/base/StopBit.h"
#include "msg/base/RecordList.h"
#include "msg/base/TextListField.h"

namespace {

using namespace tvl::msg::packed;
using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;

template <std::uint8_t Flag>
bool HasFlag(const auto& h) {
    return (h.HighLowFlags & Flag) != 0;
}
template <class T>
bool EntitlementNot127(const T& h) {
    return h.QuoteEntitlement0 != 127;
}
template <class T>
bool InstrumentNotE(const T& h) {
    return h.Instrument != 'E';
}

using I = CScannerItem;
using DI = Def<I>;
constexpr Field<I> kItem[] = {
    DI::ShortText<&I::Sym>(0, NotEmpty<&I::Sym>),
    DI::Byte<&I::QuoteEntitlement0>(1, EntitlementNot127<I>),
    DI::Byte<&I::Instrument>(2, InstrumentNotE<I>),
    DI::ByteBlock<&I::HighLowFlags>(3, Always),
    DI::Price<&I::HighPrice>(4, HasFlag<kNewHigh>),
    DI::Price<&I::LowPrice>(5, HasFlag<kNewLow>),
    DI::Price<&I::High52Week>(6, HasFlag<kNew52WeekHigh>),
    DI::Price<&I::Low52Week>(7, HasFlag<kNew52WeekLow>),
    DI::ShortText<&I::Time>(8, NotEmpty<&I::Time>),
    DI::I32<&I::LastSize>(9, NonNegative<&I::LastSize>),
};

using S = CScannerMsg;
using DS = Def<S>;
constexpr Field<S> kCompact[] = {
    DS::SbString<&S::Sym>(0, NotEmpty<&S::Sym>),
    DS::Byte<&S::QuoteEntitlement0>(1, Always),
    DS::Byte<&S::Instrument>(2, InstrumentNotE<S>),
    DS::ByteBlock<&S::HighLowFlags>(3, Always),
    DS::SbPrice<&S::HighPrice>(4, HasFlag<kNewHigh>),
    DS::SbPrice<&S::LowPrice>(5, HasFlag<kNewLow>),
    DS::SbPrice<&S::High52Week>(6, HasFlag<kNew52WeekHigh>),
    DS::SbPrice<&S::Low52Week>(7, HasFlag<kNew52WeekLow>),
    DS::SbString<&S::Time>(8, NotEmpty<&S::Time>),
    DS::SbInt<&S::LastSize>(9, NonNegative<&S::LastSize>),
};

using R = CScannerRplyMsg;

bool EncodeHits(const R& m, tvl::msg::FieldWriter& w) {
    return EncodeRecordListWith(m.ScannerItemList, 64, w,
                                [](const CScannerItem& i, std::string& out) { return i.TvlEncode(out); });
}

template <class T>
const tvl::msg::FieldTable<T>& NoFields() {
    static const tvl::msg::FieldTable<T> table{std::initializer_list<tvl::msg::FieldDef<T>>{}};
    return table;
}

} // namespace

std::span<const Field<CScannerItem>> CScannerItem::Record() {
    return kItem;
}

int CScannerItem::TvlEncode(std::string& out) const {
    return EncodeRecord(*this, Record(), out, 1, 4, kScannerPriceCode);
}

int CScannerItem::TvlDecode(std::string_view bytes) {
    return DecodeRecord(*this, Record(), bytes, 1, kScannerPriceCode);
}

std::span<const Field<CScannerMsg>> CScannerMsg::CompactRecord() {
    return kCompact;
}

void CScannerMsg::Clear() {
    Sym.clear();
    QuoteEntitlement0 = 127;
    HighLowFlags = 0;
    HighPrice = LowPrice = High52Week = Low52Week = 0.0;
    Time.clear();
    LastSize = 0;
}

bool CScannerMsg::TvlDecode(const char*) {
    std::string_view raw = RawView();
    if (!raw.empty() && raw[0] == '2')
        return TvlDecode2();
    return true;
}

int CScannerMsg::TvlEncode2(std::string& out) {
    if (Object.empty())
        Object = kScannerObject;
    std::string frame;
    if (CBaseMsg::TvlEncode2(frame) == 0)
        return 0;
    ByteWriter w(frame);
    std::size_t at = w.size();
    for (int i = 0; i < kPresenceBytes; ++i)
        w.U8(0);
    std::uint64_t mask = EncodeFields(*this, CompactRecord(), w, kScannerPriceCode);
    PutCompactPresence(w, at, mask, kPresenceBytes);
    if (!TvlFinalEncode2(frame))
        return 0;
    out = std::move(frame);
    return static_cast<int>(out.size());
}

bool CScannerMsg::TvlDecode2() {
    std::string_view all = RawView();
    if (BodyOffset < 0 || static_cast<std::size_t>(BodyOffset) > all.size())
        return false;
    ByteReader r(all.substr(static_cast<std::size_t>(BodyOffset)));
    std::uint8_t bits[kPresenceBytes] = {};
    std::size_t kept = 0;
    if (!tvl::msg::DecodeStopBitBytes(r, bits, kPresenceBytes, kept))
        return false;
    return DecodeFields(*this, CompactRecord(), r, CompactMask(bits, kept), kScannerPriceCode);
}

const tvl::msg::FieldTable<CScannerRqstMsg>& CScannerRqstMsg::Fields() {
    using C = CScannerRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{F::Int(MsgTags::Registering, &C::Registering, 2)}};
    return table;
}

const tvl::msg::FieldTable<CScannerRplyMsg>& CScannerRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<R>;
    static const tvl::msg::FieldTable<R> table{
        {F::Hook(MsgTags::BeginListItem, EncodeHits, nullptr, [](R& m) { m.ScannerItemList.Clear(); })},
        {.compress = true}};
    return table;
}

tvl::msg::HookResult CScannerRplyMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    if (tag != static_cast<int>(MsgTags::BeginListItem))
        return tvl::msg::HookResult::NotMine;
    return DecodeRecordListWith(ScannerItemList, value, rd,
                                [](CScannerItem& i, std::string_view bytes) { return i.TvlDecode(bytes); });
}

const tvl::msg::FieldTable<CScannerListRqstMsg>& CScannerListRqstMsg::Fields() {
    return NoFields<CScannerListRqstMsg>();
}

const tvl::msg::FieldTable<CScannerListRplyMsg>& CScannerListRplyMsg::Fields() {
    using C = CScannerListRplyMsg;
    static const tvl::msg::FieldTable<C> table{{tvl::msg::TextListField<C, MsgTags::Sym, &C::Sym, tvl::msg::EmptyText::Skip>()}};
    return table;
}
