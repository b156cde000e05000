// Fills the one "%s" place holder of a user text from the language library without handing the
// text to printf, so a text with other '%' sequences can never read stray arguments.
#pragma once
#include <string>

namespace tvl::settings {

// The text with its first "%s" replaced by arg ("%%" becomes '%'); without a place holder, the text.
std::string FillPlaceholder(const std::string& text, const std::string& arg);

} // namespace tvl::settings
