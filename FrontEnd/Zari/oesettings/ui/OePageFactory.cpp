// Making the order-entry pages from the page table, for the order-entry sheet and the global sheet.
#include "FrontEnd/Zari/oesettings/ui/OePageFactory.h"

// Finds entries of the page table by class name and turns them into pages. Making passes over
// entries without a maker, while the shown test looks at every entry, so it also answers for pages
// that are built elsewhere.
const OePageEntry* FindOePage(const std::string& className)
{
    for (const OePageEntry& e : OePageTable())
        if (e.make && className == e.className)
            return &e;
    return nullptr;
}

OeMadePage MakeOePage(const std::string& className, const OePageEnv& env)
{
    const OePageEntry* e = FindOePage(className);
    if (!e)
        return {};
    // The entry pointer may be kept, as the table is a static that stays unchanged.
    return {e, e->make(env)};
}

bool OePageShown(const std::string& className, const OePageEnv& env)
{
    for (const OePageEntry& e : OePageTable())
        if (className == e.className)
            return !e.shown || e.shown(env);
    return true;
}

std::vector<OeMadePage> MakeShownOePages(const OePageEnv& env)
{
    std::vector<OeMadePage> made;
    for (const OePageEntry& e : OePageTable())
        if (e.make && e.shown(env))
            made.push_back({&e, e.make(env)});
    return made;
}
