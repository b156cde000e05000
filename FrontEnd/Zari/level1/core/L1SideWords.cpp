// Side words from the language library, with English stand-ins when no library is loaded.
#include "FrontEnd/Zari/level1/core/L1SideWords.h"

#include "gui/format/ResText.h"

namespace l1 {
std::string BuyWord() { return GuiResText(2709, "BUY"); }
std::string SellWord() { return GuiResText(2710, "SELL"); }
std::string ShortWord() { return GuiResText(2711, "SSHRT"); }
std::string SellPriceWord() { return GuiResText(2894, "SELL"); }
bool Contains(const std::string& text, const std::string& word)
{
    return !word.empty() && text.find(word) != std::string::npos;
}
} // namespace l1
