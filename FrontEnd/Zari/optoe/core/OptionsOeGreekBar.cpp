// Types 1-9: delta, gamma, theta, vega, rho, theoretical value, implied volatility, position delta
// and net change; a slot of 0 shows nothing.
#include "FrontEnd/Zari/optoe/core/OptionsOeGreekBar.h"

#include <algorithm>

namespace tvl::optoe {

// Slot values outside 1 to 9 and repeats are dropped, so each type ends up in exactly one of the
// two lists. Slots 1, 2, 0, 2, 7, 0, 0 give Shown 1, 2, 7 and Hidden 3, 4, 5, 6, 8, 9.
COoeGreekBarModel::COoeGreekBarModel(const std::array<int, kSlots>& greekSlots)
{
    for (int t = 1; t <= 9; ++t)
        if (std::find(greekSlots.begin(), greekSlots.end(), t) == greekSlots.end())
            m_Hidden.push_back(t);
    for (int t : greekSlots)
        if (t > 0 && t <= 9 && std::find(m_Shown.begin(), m_Shown.end(), t) == m_Shown.end())
            m_Shown.push_back(t);
}

bool COoeGreekBarModel::CanAdd(int i) const
{
    // Seven slots for nine types mean that a full bar still leaves two types hidden, so the size
    // check is what stops an eighth.
    return i >= 0 && i < static_cast<int>(m_Hidden.size()) && m_Shown.size() < kSlots;
}

bool COoeGreekBarModel::CanRemove(int i) const { return i >= 0 && i < static_cast<int>(m_Shown.size()); }

bool COoeGreekBarModel::Add(int i)
{
    if (!CanAdd(i))
        return false;
    // The type is copied over before the erase, which shifts the later entries down onto index i.
    m_Shown.push_back(m_Hidden[static_cast<std::size_t>(i)]);
    m_Hidden.erase(m_Hidden.begin() + i);
    return true;
}

bool COoeGreekBarModel::Remove(int i)
{
    if (!CanRemove(i))
        return false;
    // A removed type goes to the end, so Hidden is in type order only until the first removal.
    m_Hidden.push_back(m_Shown[static_cast<std::size_t>(i)]);
    m_Shown.erase(m_Shown.begin() + i);
    return true;
}

void COoeGreekBarModel::SetShownOrder(std::vector<int> types)
{
    // Only a reordering of what is shown is taken.
    std::vector<int> a = types, b = m_Shown;
    // Sorted copies compare the contents regardless of order: a list with a type missing, added or
    // repeated differs and is ignored.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a == b)
        m_Shown = std::move(types);
}

bool COoeGreekBarModel::Apply(std::array<int, kSlots>& greekSlots) const
{
    if (m_Shown.empty())
        return false;
    // Clearing first leaves 0 in the slots behind a list shorter than seven.
    greekSlots.fill(0);
    for (std::size_t i = 0; i < m_Shown.size() && i < kSlots; ++i)
        greekSlots[i] = m_Shown[i];
    return true;
}

int COoeGreekBarModel::NameId(int type)
{
    // The leading 0 lets the type index the table directly.
    static constexpr int kNames[] = {0, 2796, 6270, 6271, 6272, 6273, 6290, 6291, 6292, 3524};
    return type >= 1 && type <= 9 ? kNames[type] : 0;
}

} // namespace tvl::optoe
