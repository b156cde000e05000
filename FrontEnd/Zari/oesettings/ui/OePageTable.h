// The one table of the order-entry settings sheet's pages, in the order the sheet adds them: each
// page's class name, when it is added, how it is made and filled from the store, and how its values
// are written after OK. Pages that another sheet builds stand in the table without a maker.
#pragma once
#include "FrontEnd/Zari/oesettings/ui/OePageEnv.h"

#include <functional>
#include <vector>

class CGlobalSettings;
class CTreePropPage;

struct OePageEntry {
    int order;              // the page's place in the sheet (1 to 18)
    const char* className;
    // Whether the sheet adds the page for this station.
    std::function<bool(const OePageEnv&)> shown;
    // Makes the page with the store's values in it (null: built elsewhere).
    std::function<CTreePropPage*(const OePageEnv&)> make;
    // Writes the page's values after OK (null: the sheet's own steps write it).
    std::function<void(CTreePropPage&, const OePageEnv&)> apply;
};

const std::vector<OePageEntry>& OePageTable();
