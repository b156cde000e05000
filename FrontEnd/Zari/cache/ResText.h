// Fills the "%s" and "%d" places of a language-library text with given texts in order, so that a
// translated text whose places do not match its arguments can never read past them.
#pragma once
#include <string>
#include <vector>

namespace tvl::cache {

// "%%" is a percent sign; any other "%" sequence (flags, width, precision, conversion) is one
// place; a place without an argument left stays empty.
std::string FormatResText(const std::string& format, const std::vector<std::string>& args);

} // namespace tvl::cache
