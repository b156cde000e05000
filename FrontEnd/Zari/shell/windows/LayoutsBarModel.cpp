// The layouts bar's slots and their stored form.
#include "FrontEnd/Zari/shell/windows/LayoutsBarModel.h"

namespace tvl::windows {

// Holds the paths behind the buttons in a fixed set of slots and translates between slots,
// commands, captions and the stored text. A slot is free when its path is empty, and adding,
// saving and placing buttons all rest on that rule. Slot numbers are checked before use, and a bad
// one gives 0, -1, false or no change.
int CLayoutsBarModel::SlotToCommand(int slot) { return slot >= 0 && slot < kSlots ? kFirstCommand + slot : 0; }

int CLayoutsBarModel::CommandToSlot(int command)
{
    // Commands 1868 to 1879 give slots 0 to 11; 1880 gives -1.
    return command >= kFirstCommand && command < kFirstCommand + kSlots ? command - kFirstCommand : -1;
}

std::string CLayoutsBarModel::Caption(const std::string& path)
{
    const auto sep = path.find_last_of("\\/");
    const auto dot = path.find_last_of('.');
    // A dot inside a folder name is no extension: "C:\v1.2\Morning" has an empty caption, while
    // ".\Layouts\Morning.lyt" gives "Morning".
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep))
        return {};
    const size_t from = sep == std::string::npos ? 0 : sep + 1;
    return path.substr(from, dot - from);
}

bool CLayoutsBarModel::IsStorablePath(const std::string& path)
{
    return !path.empty() && path.find_first_of(",\r\n") == std::string::npos;
}

void CLayoutsBarModel::LoadFromText(const std::string& text)
{
    ClearPaths();
    int slot = 0;
    size_t from = 0;
    while (from <= text.size() && slot < kSlots) {
        auto comma = text.find(',', from);
        if (comma == std::string::npos)
            comma = text.size();
        // Empty pieces take no slot, so "a,,b," loads a into slot 0 and b into slot 1.
        if (comma > from)
            m_Paths[static_cast<size_t>(slot++)] = text.substr(from, comma - from);
        from = comma + 1;
    }
}

std::string CLayoutsBarModel::SaveToText() const
{
    std::string text;
    for (const auto& p : m_Paths)
        text += p + ",";
    return text;
}

int CLayoutsBarModel::FirstEmptySlot() const
{
    for (int n = 0; n < kSlots; ++n)
        if (m_Paths[static_cast<size_t>(n)].empty())
            return n;
    return kSlots;
}

CLayoutsBarModel::AddResult CLayoutsBarModel::Add(const std::string& path)
{
    // Tested before the search for a free slot, so a bad path is Refused even when the bar is
    // full.
    if (!IsStorablePath(path))
        return AddResult::Refused;
    const int n = FirstEmptySlot();
    if (n == kSlots)
        return AddResult::Full;
    m_Paths[static_cast<size_t>(n)] = path;
    return AddResult::Added;
}

bool CLayoutsBarModel::Change(int slot, const std::string& path)
{
    if (slot < 0 || slot >= kSlots || !IsStorablePath(path))
        return false;
    m_Paths[static_cast<size_t>(slot)] = path;
    return true;
}

void CLayoutsBarModel::Remove(int slot)
{
    if (slot >= 0 && slot < kSlots)
        m_Paths[static_cast<size_t>(slot)].clear();
}

void CLayoutsBarModel::Order(const std::vector<int>& order)
{
    // Built aside, because writing into m_Paths directly would overwrite paths still to be moved.
    // A slot missing from the order loses its path.
    std::array<std::string, kSlots> next;
    size_t i = 0;
    for (int n : order)
        if (n >= 0 && n < kSlots && i < next.size())
            next[i++] = m_Paths[static_cast<size_t>(n)];
    m_Paths = std::move(next);
}

std::vector<std::pair<int, int>> CLayoutsBarModel::ButtonPlaces() const
{
    std::vector<std::pair<int, int>> places;
    int x = 0;
    for (int n = 0; n < kSlots; ++n)
        if (!m_Paths[static_cast<size_t>(n)].empty()) {
            places.emplace_back(n, x);
            // Moves on for used slots only: slots 0, 3 and 4 stand at 0, 101 and 202.
            x += kButtonStep;
        }
    return places;
}

} // namespace tvl::windows
