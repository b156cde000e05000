// Fills the "%s" and "%d" places of a text from the language library with given texts, in order,
// without printf: a translation whose places do not match its arguments can never read past them.
#pragma once
#include <string>
#include <vector>

namespace tvl {

// "%%" is a percent sign; a conversion with any flags, width or precision is one place; a place
// without an argument left stays empty.
std::string FormatResText(const std::string& format, const std::vector<std::string>& args);

} // namespace tvl
