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

// What the title bar (and so a task bar) shows: the document title with the window kind's name
// after it, before the link-group suffix, as the framework names a frame after its document. A
// title that already names its kind, an empty kind name and a title of its kind's name alone stay
// as they are; an empty title shows the kind's name.
std::string ShownCaption(const std::string& title, const std::string& kindName);

// Removes every occurrence of `what` from `text` (nothing for an empty `what`).
void EraseAll(std::string& text, const std::string& what);

} // namespace tvl::frames
