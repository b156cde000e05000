// The price type and limit of an order from the price text of a form: a market keyword, a number,
// or a quote keyword with an offset ("(Ask) + .01").
#pragma once
#include <string>

class COrderMsg;
class CQuoteInfo;

namespace tvl::windowhosts {

// Sets PriceType and LmtPrice. A text that names no price (or a quote keyword without a quote
// price) leaves the order without a price type, so the order gate refuses it instead of sending
// something the trader did not ask for.
void ApplyOrderPriceText(COrderMsg& order, const std::string& priceText, const CQuoteInfo* quote);

} // namespace tvl::windowhosts
