// Price types from the labels of the order windows. Labels that are keywords travel as the
// resource id the window showed, so no translation can change what they mean.
#pragma once
#include <string>

class COrderMsg;
class CQuoteInfo;

namespace tvl::ordersend {

class IGateHost;

// The fixed label of price type 28 (the same in every language).
inline constexpr const char* kPriceType28Label = "OFFX";

// A label as the window shows it: the resource id of a keyword label, or 0 with the typed text.
struct PriceLabel {
    int ResId = 0;
    std::string Text;
};

// Sets PriceType, LmtPrice, StpPrice, the trailing fields and the flags of the order from the two
// labels and the offset; a typed price is read with the quote record at hand.
void ApplyPriceType(const IGateHost& host, COrderMsg& order, const PriceLabel& price, const PriceLabel& type,
                    double offset, const CQuoteInfo* quote);

// The price type of a basket row's label: percent keywords before the plain ones.
int PriceTypeFromLabel(const IGateHost& host, const PriceLabel& label);

} // namespace tvl::ordersend
