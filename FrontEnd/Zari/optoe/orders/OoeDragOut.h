// The option dragged out of the options window: the series with its class in the first list and the
// underlying in the second, as the symbol payload every window reads.
#pragma once
#include <functional>
#include <string>

namespace tvl::optoe {

// The payload text, or empty when the option symbol or the underlying is empty. `join` gives a root
// with its class ("IBM 270115C00185000" -> "IBM 270115C00185000.O").
std::string OptionDragText(const std::string& optionSymbol, const std::string& underlying,
                           const std::function<std::string(const std::string&, char)>& join);

} // namespace tvl::optoe
