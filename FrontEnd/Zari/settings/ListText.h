// The comma-separated list texts of the settings: a list without repeats, a list of tokens that
// keeps repeats, and the join that writes either back.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tvl::settings {

// Splits at commas, dropping empty pieces and pieces already taken; the order is kept.
std::vector<std::string> CommaTextToList(std::string_view text);
// Splits at commas, dropping empty pieces only.
std::vector<std::string> CommaTextToTokens(std::string_view text);
// The non-empty texts joined by single commas, without a comma at the end.
std::string ListToCommaText(const std::vector<std::string>& list);

} // namespace tvl::settings
