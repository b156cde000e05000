// The packed record of a bar; the time travels as two or six digit-pair bytes behind a count byte.
#include "msg/marketdata/chart/ChartItem.h"

namespace {

using namespace tvl::msg::packed;
using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;
using C = CChartItem;
using D = Def<C>;

int PairValue(std::string_view s, std::size_t at) {
    int v = 0;
    for (std::size_t i = at; i < at + 2 && i < s.size(); ++i)
        v = s[i] >= '0' && s[i] <= '9' ? v * 10 + (s[i] - '0') : v * 10;
    return v;
}

// Up to four characters: the first pair and the last pair; longer: five pairs and the last pair.
void EncodeBarTime(const C& o, ByteWriter& w, int) {
    std::string_view t = o.Time;
    std::size_t last = t.size() >= 2 ? t.size() - 2 : 0;
    if (t.size() <= 4) {
        w.U8(2);
        w.U8(static_cast<std::uint8_t>(PairValue(t, 0)));
        w.U8(static_cast<std::uint8_t>(PairValue(t, last)));
        return;
    }
    w.U8(6);
    for (std::size_t i = 0; i < 5; ++i)
        w.U8(static_cast<std::uint8_t>(PairValue(t, 2 * i)));
    w.U8(static_cast<std::uint8_t>(PairValue(t, last)));
}

bool DecodeBarTime(C& o, ByteReader& r, int) {
    std::uint8_t n = r.U8();
    std::string_view b = r.Bytes(n);
    if (!r.ok())
        return false;
    ByteReader digits(b);
    return DecodeDigitBytes(digits, n == 6 ? 6 : (n >= 2 ? 2 : n), o.Time);
}

constexpr Field<C> kRecord[] = {
    D::Price<&C::High>(0, NotZero<&C::High>),
    D::Price<&C::Low>(1, NotZero<&C::Low>),
    D::Price<&C::Open>(2, NotZero<&C::Open>),
    D::Price<&C::Close>(3, NotZero<&C::Close>),
    D::I32<&C::Volume>(4, NotZero<&C::Volume>),
    D::Hook(5, NotEmpty<&C::Time>, EncodeBarTime, DecodeBarTime),
    D::I32<&C::BarValue>(6, NotZero<&C::BarValue>),
    D::ShortText<&C::BarText>(7, NotEmpty<&C::BarText>),
};

} // namespace

std::span<const Field<CChartItem>> CChartItem::Record() {
    return kRecord;
}

int CChartItem::TvlEncode(std::string& out, int priceDisplay) const {
    return EncodeRecord(*this, Record(), out, 1, 2, priceDisplay);
}

int CChartItem::TvlDecode(std::string_view bytes, int priceDisplay) {
    return DecodeRecord(*this, Record(), bytes, 1, priceDisplay);
}
