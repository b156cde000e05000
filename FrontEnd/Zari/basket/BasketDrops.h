// What a drop on the basket window brings: desk orders ("_TVL~" pieces split at "|") become the
// lines of a new basket, any other text is a grid payload whose symbols make one.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tvl::basket {

inline constexpr std::size_t kDropTextMax = 4096;
inline constexpr std::size_t kDeskFieldLimit = 51;

// The lines of the dropped desk orders, each from its desk record; the quantity as qtyOf gives it
// (record id, dragged quantity). None when the text holds no desk order, or when a field is longer
// than a desk field can be (the drop is refused whole rather than cut).
std::unique_ptr<CTemplate> BasketFromDeskDrop(const std::string& text, const std::string& windowValueText,
                                              const std::function<int(int, int)>& qtyOf);
// The entries of a grid payload whose symbol is set, as (first-list text, second-list partner);
// the symbol is the first text, or its partner when the first is empty.
std::vector<std::pair<std::string, std::string>> GridDropEntries(const std::string& text);
std::vector<std::string> SymbolsFromGridDrop(const std::string& text);

} // namespace tvl::basket
