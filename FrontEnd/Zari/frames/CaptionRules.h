// How a window's caption is decorated: the mode prefixes, the trader name and the link-group suffix
// around the window's own title. Running it on its own result changes nothing.
#pragma once
#include <string>

namespace tvl::frames {

struct CaptionParts {
    int LinkGroup = 0;          // above 0: " - (n)" is appended
    std::string TraderName;     // put in front with " - " when not empty
    std::string TestPrefix;     // shown in front while TestMode is on
    bool TestMode = false;
    std::string DemoPrefix;     // shown in front of everything while DemoMode is on
    bool DemoMode = false;
};

std::string BuildCaption(const std::string& title, const CaptionParts& parts);

// Removes every occurrence of `what` from `text` (nothing for an empty `what`).
void EraseAll(std::string& text, const std::string& what);

} // namespace tvl::frames
