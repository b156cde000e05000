// Fills the "%s" and "%d" places of a resource text with given texts, in order; a translated text
// whose places do not match its arguments can never read past them.
#pragma once
#include <string>
#include <vector>

namespace tvl::shell {

// "%%" is a percent sign; a place without an argument left stays empty; other "%" sequences
// (width, precision) are taken as one place too.
std::string FormatResText(const std::string& format, const std::vector<std::string>& args);

} // namespace tvl::shell
