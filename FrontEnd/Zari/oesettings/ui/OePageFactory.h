// The one way both settings sheets make the order-entry pages: a page of the table found by its
// class, made and filled from the store for the station, and written back after OK.
#pragma once
#include "FrontEnd/Zari/oesettings/ui/OePageTable.h"

#include <string>
#include <vector>

struct OeMadePage {
    const OePageEntry* entry = nullptr;
    CTreePropPage* page = nullptr;
    // Writes the page's values to the store (the table's writer).
    void Apply(const OePageEnv& env) const { entry->apply(*page, env); }
};

// The table's entry of a page by its class name; null when the table has no maker for it.
const OePageEntry* FindOePage(const std::string& className);
// Makes the page filled from the store; an empty result when the table has no maker for it.
OeMadePage MakeOePage(const std::string& className, const OePageEnv& env);
// Whether the sheet adds the page of the class for this station (the table's condition; true for a
// class the table does not know).
bool OePageShown(const std::string& className, const OePageEnv& env);
// Every page of the table that has a maker and that the station shows, in the table's order.
std::vector<OeMadePage> MakeShownOePages(const OePageEnv& env);
