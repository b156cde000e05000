// Caption decoration of every window.
#include "FrontEnd/Zari/frames/CaptionRules.h"

#include <algorithm>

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

std::string ShownCaption(const std::string& title, const std::string& kindName)
{
    if (kindName.empty() || title.find(kindName) != std::string::npos)
        return title;
    std::string text = title;
    std::string suffix;
    if (const std::size_t cut = text.rfind(" - ("); cut != std::string::npos && text.back() == ')') {
        suffix = text.substr(cut);
        text.erase(cut);
    }
    // A symbol's brackets with no symbol yet ("[]") and the blanks around an empty part go, and
    // so does the separator of an empty part (a trader name before an empty title).
    EraseAll(text, "[]");
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    if (text.rfind("- ", 0) == 0)
        text.erase(0, 2);
    if (text == "-" || (text.size() >= 2 && text.compare(text.size() - 2, 2, " -") == 0))
        text.erase(text.size() < 2 ? 0 : text.size() - 2);
    return (text.empty() ? kindName : text + " - " + kindName) + suffix;
}

} // namespace tvl::frames
