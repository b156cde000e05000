// The three line forms of a basket file: the template line (tags 10 to 14), the item line (tags 1
// to 9, 15 to 21) and the plain comma or TAB line of an imported list.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::basket {

// Tags 10 to 14 where set, then "\n"; empty when none is set. Values that would break the line
// (a "~" or a line end) or pass its limit are left out and their tags added to refused.
std::string FormatTemplateLine(const CTemplate& basket, std::vector<int>* refused = nullptr);

// The template line's settings, or none when the line sets none of tags 10 to 14. The fields before
// a malformed one count.
std::unique_ptr<CTemplate> ParseTemplateLine(std::string_view line);
// An item line, or none unless it holds tags 1 and 8. "#" in the price reads back as "%".
std::unique_ptr<CTemplateItem> ParseItemLine(std::string_view line);
// Symbol, quantity, destination and price split at "," or TAB (a field holds at most 127
// characters); none unless the symbol is set and the quantity is above 0.
std::unique_ptr<CTemplateItem> ParseDelimitedLine(std::string_view line);

} // namespace tvl::basket
