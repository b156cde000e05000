// The price keywords an order window's price list offers: the keywords the trader enabled, in a
// fixed order, with the closing types and the swipe keyword by the station's entitlements.
#pragma once
#include <functional>
#include <string>
#include <vector>

// text(id) gives the keyword's text in the current language. Each of (Last), (Bid), (Ask), MKT,
// MKT CLO, PEG, (YClo), (OpB), (OpA) that the enabled list holds (an empty list enables all); then
// MTL and CLO with the closing price types offered and enabled; then (Current) with the swipe
// entitlement, whatever the list says.
std::vector<std::string> PriceKeywordChoices(const std::vector<std::string>& enabled, bool closingTypes, bool swipe,
                                             const std::function<std::string(int id)>& text);
