// The grid columns of the order panes: a layout turned into headings, widths and hidden columns,
// and the sort that keeps to its column type across a rebuild.
#include "FrontEnd/Zari/aoe/ui/AoeGridColumns.h"
#include "FrontEnd/Zari/aoe/ui/AoeHeadingFit.h"

#include <QHeaderView>

#include <algorithm>

// Maps grid columns to column types through m_types, where the index is the grid column and the
// value its type; -1 stands for no match in either direction. Apply rebuilds that map and the grid
// from a layout, and the two readers turn the grid back into a layout Apply accepts. SortOn
// records the sorted grid column, which Apply carries over by its type, as column numbers change
// in a rebuild.
int CAoeGridColumns::GridColumnOf(int type) const
{
    const auto at = std::find(m_types.begin(), m_types.end(), type);
    return at == m_types.end() ? -1 : static_cast<int>(at - m_types.begin());
}

int CAoeGridColumns::TypeOf(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < Count() ? m_types[static_cast<std::size_t>(gridColumn)] : -1;
}

void CAoeGridColumns::Apply(QTableWidget& grid, bool& filling, const Layout& layout, int typeCount,
                            const Heading& heading)
{
    // Read before m_types is cleared: afterwards the old column number could not be turned into a
    // type.
    const int sortType = TypeOf(m_sortColumn);
    m_types.clear();
    for (const auto& [id, width] : layout)
        if (id >= 0 && id < typeCount && GridColumnOf(id) < 0)
            m_types.push_back(id);
    filling = true;
    grid.clear();
    QHeaderView* h = grid.horizontalHeader();
    h->setSectionsMovable(false);
    grid.setColumnCount(Count());
    // Logical and visual order are the same again after a rebuild.
    for (int v = 0; v < h->count(); ++v)
        if (h->logicalIndex(v) != v)
            h->moveSection(h->visualIndex(v), v);
    for (int g = 0; g < Count(); ++g) {
        const auto [title, align] = heading(m_types[static_cast<std::size_t>(g)]);
        auto* head = new QTableWidgetItem(title);
        head->setTextAlignment(align | Qt::AlignVCenter);
        grid.setHorizontalHeaderItem(g, head);
    }
    // Positions are settled, so widths can follow. Layout {(5,80),(3,0),(5,40)} makes column 0 of
    // type 5 and a hidden column 1 of type 3; the repeated type keeps its first place and takes
    // its last width.
    for (const auto& [id, width] : layout) {
        const int g = GridColumnOf(id);
        if (g < 0)
            continue;
        grid.setColumnHidden(g, width <= 0);
        if (width > 0)
            grid.setColumnWidth(g, AoeFittedWidth(grid, g, width));
    }
    h->setSectionsMovable(true);
    filling = false;
    m_sortColumn = GridColumnOf(sortType);
}

CAoeGridColumns::Layout CAoeGridColumns::Read(const QTableWidget& grid) const
{
    Layout out;
    for (int g = 0; g < Count(); ++g)
        out.emplace_back(m_types[static_cast<std::size_t>(g)], grid.isColumnHidden(g) ? 0 : grid.columnWidth(g));
    return out;
}

// After the last of the types 5, 3, 7 is dragged to the front this yields 7, 5, 3, which Apply
// turns into the logical order.
CAoeGridColumns::Layout CAoeGridColumns::ReadVisual(const QTableWidget& grid) const
{
    Layout out;
    const QHeaderView* h = grid.horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int g = h->logicalIndex(v);
        out.emplace_back(TypeOf(g), grid.isColumnHidden(g) ? 0 : grid.columnWidth(g));
    }
    return out;
}

bool CAoeGridColumns::SortOn(int gridColumn)
{
    if (TypeOf(gridColumn) < 0)
        return false;
    // A second click on the sorted column flips the direction; another column starts ascending.
    m_ascending = gridColumn == m_sortColumn ? !m_ascending : true;
    m_sortColumn = gridColumn;
    return true;
}
