// Reading and writing the stored tab order and the dialog's row operations.
#include "FrontEnd/Zari/oesettings/core/TabOrder.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

#include <string_view>
#include <utility>

namespace taborder {

namespace {
// Stored text becomes a fixed array of 30 field and flag pairs through Parse, CTabOrderModel turns
// the used pairs into rows that can be ticked and moved, and Result packs them back for Format to
// write. A negative half marks a pair as unused, so the model and Format both skip it. Row order
// is the tab order itself, with no separate sequence number.
constexpr int kFieldNames[25] = {2723, 3557, 3519, 2781, 3552, 3560, 4635, 2782, 4636, 3554, 4542, 4637, 3553,
                                 2651, 3576, 2980, 3565, 3564, 2822, 3562, 2730, 3561, 4638, 3566, 3563};
struct Later {
    int index, field;
};
// Each entry is the pair index to fill and the field to put there. The level-one default text has
// 15 items, filling pairs 0 to 14, so only index 15 is still free and receives field 24 with flag
// 0.
constexpr Later kLevelOneLater[] = {{13, 19}, {14, 20}, {15, 24}};
constexpr Later kLevelTwoLater[] = {{14, 19}, {15, 20}, {16, 21}, {17, 23}, {18, 24}, {19, 22}};
} // namespace

Pairs Empty()
{
    Pairs p;
    for (auto& e : p)
        e = {-1, -1};
    return p;
}

Pairs Parse(const std::string& text, int windowKind)
{
    Pairs p = Empty();
    std::string_view rest(text);
    int n = 0;
    while (n < kPairs) {
        const std::size_t comma = rest.find(',');
        // Only an item closed by a comma counts, and an empty item ends the list: "0_1,1_1" yields
        // pair 0 alone, and "0_1,,2_1," also stops after the first.
        if (comma == std::string_view::npos || comma == 0)
            break;
        const std::string_view item = rest.substr(0, comma);
        const std::size_t us = item.find('_');
        p[n][0] = tvl::Atoi(item.substr(0, us));
        // An item without an underscore is a bare field number with flag 0, so "7," gives {7, 0}.
        p[n][1] = us == std::string_view::npos ? 0 : tvl::Atoi(item.substr(us + 1));
        ++n;
        rest.remove_prefix(comma + 1);
    }
    auto append = [&p](const auto& later) {
        for (const Later& l : later)
            if (p[l.index][0] < 0)
                p[l.index] = {l.field, 0};
    };
    if (windowKind == kLevelOne)
        append(kLevelOneLater);
    else if (windowKind == kLevelTwo)
        append(kLevelTwoLater);
    return p;
}

std::string Format(const Pairs& pairs)
{
    std::string text;
    // Unused pairs leave no trace in the text, which closes gaps; the comma after the last item is
    // needed because Parse drops an item without one.
    for (const auto& e : pairs)
        if (e[0] >= 0 && e[1] >= 0)
            text += ::Format("%d_%d,", e[0], e[1]);
    return text;
}

int FieldNameId(int field)
{
    return field >= 0 && field < 25 ? kFieldNames[field] : 2886;
}

int CaptionId(int windowKind)
{
    return windowKind == kLevelOne ? 4633 : windowKind == kLevelTwo ? 4634 : 0;
}

CTabOrderModel::CTabOrderModel(const Pairs& pairs)
{
    for (const auto& e : pairs)
        if (e[0] >= 0 && e[1] >= 0)
            m_rows.push_back({e[0], e[1] != 0});
}

void CTabOrderModel::SetTabStop(int row, bool on)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows[static_cast<std::size_t>(row)].tabStop = on;
}

bool CTabOrderModel::Reorder(const std::vector<int>& order)
{
    if (order.size() != m_rows.size())
        return false;
    // Equal sizes, indices in range and no repeats together prove a permutation. The new rows are
    // built aside, so a failure halfway leaves m_rows untouched: for three rows {2, 0, 1} puts the
    // last first, while {0, 0, 1} is refused.
    std::vector<bool> seen(m_rows.size(), false);
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    for (int i : order) {
        if (i < 0 || i >= static_cast<int>(m_rows.size()) || seen[static_cast<std::size_t>(i)])
            return false;
        seen[static_cast<std::size_t>(i)] = true;
        rows.push_back(m_rows[static_cast<std::size_t>(i)]);
    }
    m_rows = std::move(rows);
    return true;
}

int CTabOrderModel::MoveUp(int row)
{
    if (!CanMoveUp(row))
        return row;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row - 1)]);
    return row - 1;
}

int CTabOrderModel::MoveDown(int row)
{
    if (!CanMoveDown(row))
        return row;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row + 1)]);
    return row + 1;
}

Pairs CTabOrderModel::Result() const
{
    // Starting from unused pairs leaves everything behind the last row at {-1, -1}, which Format
    // skips.
    Pairs p = Empty();
    for (std::size_t i = 0; i < m_rows.size() && i < static_cast<std::size_t>(kPairs); ++i)
        p[i] = {m_rows[i].field, m_rows[i].tabStop ? 1 : 0};
    return p;
}

} // namespace taborder
