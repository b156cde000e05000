// The list editor of the carded trade entry without its widgets: names with their favourite
// ticks, Add with its refusals, Delete, Clear all, the enable rules and the save.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/level1/cardedte/core/CteListFile.h"

class CCteListModel {
public:
    enum class AddResult { Added, Nothing, Duplicate, HasComma };

    std::vector<CCteListEntry> Entries;
    int Selected = -1;

    // The trimmed name appended unticked; an empty one does nothing. A name equal to one listed
    // (case ignored, as a list box compares) is a duplicate; a comma would split the name on reading.
    AddResult Add(const std::string& name);
    void Delete();
    void Clear() { Entries.clear(), Selected = -1; }
    bool CanAdd(const std::string& name) const;
    bool CanDelete() const { return Selected >= 0 && Selected < static_cast<int>(Entries.size()); }
    bool CanClear() const { return !Entries.empty(); }
};
