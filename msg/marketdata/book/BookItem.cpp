// The packed record of a book entry: a length byte, two presence bytes and the present fields.
#include "msg/marketdata/book/BookItem.h"

namespace {

using namespace tvl::msg::packed;
using C = CBookItem;
using D = Def<C>;

constexpr Field<C> kRecord[] = {
    D::Byte<&C::Side>(0, NotZero<&C::Side>),
    D::I32<&C::Size>(1, NotZero<&C::Size>),
    D::Price<&C::Price>(2, NotZero<&C::Price>),
    D::Time3<&C::Time>(3, NotEmpty<&C::Time>),
    D::ShortText<&C::MarketMakerId>(4, NotEmpty<&C::MarketMakerId>),
    D::ShortText<&C::EntryId>(5, NotEmpty<&C::EntryId>),
    D::I32<&C::ExtraNo>(6, NonNegative<&C::ExtraNo>),
};

} // namespace

std::span<const Field<CBookItem>> CBookItem::Record() {
    return kRecord;
}

int CBookItem::TvlEncode(std::string& out, int priceDisplay) const {
    return EncodeRecord(*this, Record(), out, 1, 2, priceDisplay);
}

int CBookItem::TvlDecode(std::string_view bytes, int priceDisplay) {
    return DecodeRecord(*this, Record(), bytes, 1, priceDisplay);
}
