// Custom routes and destination keys: the table operations and the dialogs' OK checks.
#include "FrontEnd/Zari/oesettings/core/Routes.h"

#include "platform/core/Format.h"

#include <utility>

// Rows lacking a source or a target are dropped on the way in, so they are also gone from
// Result().
CCustomRoutingModel::CCustomRoutingModel(const RouteRows& map, char instrument) : m_instrument(instrument)
{
    for (const auto& [source, target] : map)
        if (!source.empty() && !target.empty())
            m_rows.emplace_back(source, target);
}

// An index out of range deletes nothing, yet the route is still added. A valid edit moves the
// route to the end, so row numbers held by the caller shift.
void CCustomRoutingModel::Edit(int row, const std::string& source, const std::string& target)
{
    Delete(row);
    Add(source, target);
}

void CCustomRoutingModel::Delete(int row)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows.erase(m_rows.begin() + row);
}

// Discards the current rows and maps each destination to itself.
void CCustomRoutingModel::Reset(const DestRecords& dests)
{
    m_rows.clear();
    for (const std::string& d : DestChoices(dests, m_instrument))
        m_rows.emplace_back(d, d);
}

// Exact, case-sensitive comparison over all rows, including the one being edited; CheckRoute makes
// the exception for that.
bool CCustomRoutingModel::HasSource(const std::string& source) const
{
    for (const auto& r : m_rows)
        if (r.first == source)
            return true;
    return false;
}

// Rows may repeat a source, the result may not. The first occurrence fixes the place and the last
// one the target: A to X, B to Y, A to Z gives A to Z, B to Y.
RouteRows CCustomRoutingModel::Result() const
{
    RouteRows out;
    for (const auto& [source, target] : m_rows) {
        bool replaced = false;
        for (auto& o : out)
            if (o.first == source) {
                o.second = target;
                replaced = true;
            }
        if (!replaced)
            out.emplace_back(source, target);
    }
    return out;
}

// Empty fields are reported before duplicates, and the source before the target. The third number
// is the control the failure belongs to.
OesCheckFailure CheckRoute(const CCustomRoutingModel& table, bool adding, const std::string& starting,
                           const std::string& source, const std::string& target)
{
    if (source.empty())
        return {4462, 4463, 1479};
    if (target.empty())
        return {4464, 4463, 1480};
    // While editing, the old row is still in the table, so an unchanged source would find itself
    // and be refused as a duplicate.
    if (!adding && source == starting)
        return {};
    if (table.HasSource(source))
        return {4465, 4463, 1479};
    return {};
}

std::vector<int> RouteSourceExtraIds()
{
    return {5708, 5709};
}

int RouteTargetExtraId()
{
    return 2600;
}

// Nineteen capitals; B, C, H, K, M, S and T are left out. The list is built once, on the first
// call, and shared by reference.
const std::vector<std::string>& CDestKeyTable::KeyLetters()
{
    static const std::vector<std::string> letters = {"A", "D", "E", "F", "G", "I", "J", "L", "N", "O",
                                                     "P", "Q", "R", "U", "V", "W", "X", "Y", "Z"};
    return letters;
}

// The destination list sets the order and the pairs supply the keys. A destination without a pair
// yields no row.
void CDestKeyTable::Load(const std::vector<std::string>& storedDests, const RouteRows& keyToDest)
{
    m_rows.clear();
    for (const std::string& dest : storedDests)
        for (const auto& [key, d] : keyToDest)
            if (d == dest) {
                // Stops at the first key, so a destination mapped from several keys still gives a
                // single row.
                m_rows.emplace_back(key, dest);
                break;
            }
}

void CDestKeyTable::Replace(int row, const std::string& key, const std::string& dest)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows[static_cast<std::size_t>(row)] = {key, dest};
}

void CDestKeyTable::Delete(int row)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows.erase(m_rows.begin() + row);
}

// Returns the row's new position so that the selection can follow it: row 2 swaps with row 1 and 1
// is returned. The top row or an invalid index comes back unchanged.
int CDestKeyTable::MoveUp(int row)
{
    if (row <= 0 || row >= static_cast<int>(m_rows.size()))
        return row;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row - 1)]);
    return row - 1;
}

// The last row has no successor, so it is returned unchanged, as is an invalid index.
int CDestKeyTable::MoveDown(int row)
{
    if (row < 0 || row + 1 >= static_cast<int>(m_rows.size()))
        return row;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row + 1)]);
    return row + 1;
}

// When adding, `editing` is ignored and all rows count. When editing, that row is skipped so it
// can keep its own key.
bool CDestKeyTable::KeyInUse(const std::string& key, bool adding, int editing) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if ((adding || static_cast<int>(i) != editing) && m_rows[i].first == key)
            return true;
    return false;
}

bool CDestKeyTable::DestInUse(const std::string& dest, bool adding, int editing) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if ((adding || static_cast<int>(i) != editing) && m_rows[i].second == dest)
            return true;
    return false;
}

// Each pair ends with a comma, the last one too: keys A and D for X1 and X2 give "A_X1,D_X2,". An
// empty table gives an empty text.
std::string CDestKeyTable::Compose() const
{
    std::string text;
    for (const auto& [key, dest] : m_rows)
        if (!key.empty() && !dest.empty())
            text += Format("%s_%s,", key.c_str(), dest.c_str());
    return text;
}

// Checks the key's form, then that a destination is present, then that both are unused. The order
// decides which message the user sees when several rules are broken.
OesCheckFailure CheckDestKey(const CDestKeyTable& table, bool adding, int editing, const std::string& key,
                             const std::string& dest)
{
    if (key.empty())
        return {4640, 4641, 1564};
    if (key.size() > 1)
        return {-1, 4641, 1564}; // the framework's standard "at most one character" message
    if (dest.empty())
        return {2896, 4641, 1162};
    if (table.KeyInUse(key, adding, editing))
        return {4642, 4641, 1564};
    if (table.DestInUse(dest, adding, editing))
        return {4444, 4641, 1162};
    return {};
}
