// Caption decoration of every window.
#include "FrontEnd/Zari/frames/CaptionRules.h"

namespace tvl::frames {

void EraseAll(std::string& text, const std::string& what)
{
    if (what.empty())
        return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

std::string BuildCaption(const std::string& title, const CaptionParts& parts)
{
    std::string text = title;
    if (std::size_t cut = text.find(" - ("); cut != std::string::npos)
        text.erase(cut);
    if (parts.LinkGroup > 0)
        text += " - (" + std::to_string(parts.LinkGroup) + ")";
    // Without a trader name there is nothing to strip: " - " alone is part of the title itself.
    if (!parts.TraderName.empty()) {
        const std::string trader = parts.TraderName + " - ";
        EraseAll(text, trader);
        text = trader + text;
    }
    EraseAll(text, parts.TestPrefix);
    if (parts.TestMode)
        text = parts.TestPrefix + text;
    EraseAll(text, parts.DemoPrefix);
    if (parts.DemoMode)
        text = parts.DemoPrefix + text;
    return text;
}

} // namespace tvl::frames
