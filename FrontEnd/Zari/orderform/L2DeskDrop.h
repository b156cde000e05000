// The desk-order text dropped on a Level 2 window ("_TVL~side~symbol~price~qty~account~record~flag~
// tif~dest~"), read field by field with every field bounded.
#pragma once
#include <optional>
#include <string>

namespace tvl::level2 {

struct L2DeskDropText {
    std::string side, symbol, price;
    int qty = 0;
    std::string dest;
    int recordId = 0;
    int flag = 0;
    std::string tif, acct;
};

inline constexpr std::size_t kDeskFieldMax = 255;  // a longer field ends the read there

// Whether the text is a desk-order drop at all.
bool IsDeskDropText(const std::string& text);
// The fields up to the first missing or malformed one (numbers 0 and texts empty after it); none
// when the text is no desk-order drop.
std::optional<L2DeskDropText> ParseDeskDrop(const std::string& text);

} // namespace tvl::level2
