// The three side words the order rules compare side texts against, from the language library.
#pragma once
#include <string>

namespace l1 {
std::string BuyWord();       // 2709
std::string SellWord();      // 2710
std::string ShortWord();     // 2711
std::string SellPriceWord(); // 2894: the word that picks the sell-side default price
bool Contains(const std::string& text, const std::string& word);
inline bool IsBuySide(const std::string& side) { return Contains(side, BuyWord()); }
} // namespace l1
