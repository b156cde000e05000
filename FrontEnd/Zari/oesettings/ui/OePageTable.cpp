// The sheet's page table: the pages of this folder made and written through their models.
#include "FrontEnd/Zari/oesettings/ui/OePageTable.h"

#include "FrontEnd/Zari/oesettings/ui/GridPages.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

namespace {

// Holds the sheet's pages in one constant table that is built on the first call. An entry joins a
// condition on the station with a maker that loads from env.settings and a writer that saves
// there, so that pointer must be set before either runs. ModelPage generates the pair for pages
// whose Values() load and save themselves; the other pages bring lambdas of their own.
bool Always(const OePageEnv&)
{
    return true;
}

// A page over a value-table model: filled from the store when made, written back after OK
// (a page never shown writes back what it was given).
template <class Page>
OePageEntry ModelPage(int order, const char* name, std::function<bool(const OePageEnv&)> shown)
{
    return {order, name, std::move(shown),
            [](const OePageEnv& env) -> CTreePropPage* {
                // The constructor runs before the load, so station flags it hands to the model are
                // in place when the values arrive.
                auto* p = new Page(env);
                p->Values().LoadFrom(*env.settings);
                return p;
            },
            [](CTreePropPage& page, const OePageEnv& env) { static_cast<Page&>(page).Values().SaveTo(*env.settings); }};
}

} // namespace

const std::vector<OePageEntry>& OePageTable()
{
    // With futures, managerMode and listOe at their defaults except managerMode on, and options
    // on, the pages made are 6, 7, 9, 10, 12, 14, 16, 17 and 18.
    static const std::vector<OePageEntry> table = {
        {1, "CGsGeneralPg", Always, nullptr, nullptr},
        {2, "CGsQuotesPg", Always, nullptr, nullptr},
        {3, "CGsNotifPg", Always, nullptr, nullptr},
        {4, "CGenOesPage", Always, nullptr, nullptr}, // made and written by the sheet's run itself
        {5, "CHotkeysPage", Always, nullptr, nullptr},
        {6, "COesListingExchPg", Always,
         [](const OePageEnv& env) -> CTreePropPage* { return new COesListingExchPg(env); },
         [](CTreePropPage& p, const OePageEnv& env) { static_cast<COesListingExchPg&>(p).Apply(*env.settings); }},
        {7, "COesDestPg", Always, [](const OePageEnv& env) -> CTreePropPage* { return new COesDestPg(env); },
         [](CTreePropPage& p, const OePageEnv& env) { static_cast<COesDestPg&>(p).Apply(*env.settings); }},
        {8, "CPriceTypesPg", Always, nullptr, nullptr},
        ModelPage<CLevelOnePg>(9, "CLevelOnePg", Always),
        ModelPage<CLevelTwoPg>(10, "CLevelTwoPg", Always),
        ModelPage<CFoePg>(11, "CFoePg", [](const OePageEnv& env) { return env.futures; }),
        ModelPage<COptionsOePg>(12, "COptionsOePg", [](const OePageEnv& env) { return env.options; }),
        ModelPage<CBasketPg>(13, "CBasketPg", [](const OePageEnv& env) { return !env.managerMode; }),
        ModelPage<CQuickOePage>(14, "CQuickOePage", Always),
        {15, "COesQuickKeysPg", [](const OePageEnv& env) { return env.listOe; },
         [](const OePageEnv& env) -> CTreePropPage* {
             // This constructor takes no env, so ModelPage, which calls new Page(env), does not
             // fit.
             auto* p = new COesQuickKeysPg;
             p->Values().LoadFrom(*env.settings);
             return p;
         },
         [](CTreePropPage& p, const OePageEnv& env) { static_cast<COesQuickKeysPg&>(p).Values().SaveTo(*env.settings); }},
        ModelPage<COesKeyboardPg>(16, "COesKeyboardPg", Always),
        ModelPage<CMessagesPage>(17, "CMessagesPage", Always),
        {18, "CMiscOesPage", Always,
         [](const OePageEnv& env) -> CTreePropPage* {
             auto* p = new CMiscOesPage(env);
             p->Values().LoadFrom(*env.settings);
             return p;
         },
         [](CTreePropPage& p, const OePageEnv& env) {
             // SaveAll stands first in the condition, so the values are written even when no
             // refresh callback is set.
             if (static_cast<CMiscOesPage&>(p).Values().SaveAll(*env.settings) && env.refreshCache)
                 env.refreshCache();
         }},
    };
    return table;
}
