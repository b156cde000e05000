// Add, Delete and Clear of the carded trade entry's list editor.
#include "FrontEnd/Zari/level1/cardedte/core/CteListModel.h"

#include <cctype>

#include "gui/format/NumberFormat.h"

namespace {
// Edits the in-memory name list behind the list editor, with Selected as an index into Entries.
// Add compares names through this byte-by-byte test, and Delete relies on CanDelete for the range
// check.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

// Only blank names are ruled out here; Add can still answer HasComma or Duplicate.
bool CCteListModel::CanAdd(const std::string& name) const { return !tvlgui::Trim(name).empty(); }

CCteListModel::AddResult CCteListModel::Add(const std::string& raw)
{
    const std::string name = tvlgui::Trim(raw);
    if (name.empty())
        return AddResult::Nothing;
    if (name.find(',') != std::string::npos)
        return AddResult::HasComma;
    for (const CCteListEntry& e : Entries)
        if (SameIgnoringCase(e.Name, name))
            return AddResult::Duplicate;
    Entries.push_back({name, false});
    return AddResult::Added;
}

void CCteListModel::Delete()
{
    if (!CanDelete())
        return;
    Entries.erase(Entries.begin() + Selected);
    // The index would now point at the following entry, so a second Delete does nothing until
    // something is selected again.
    Selected = -1;
}
