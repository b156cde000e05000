// CAoeGridColumns: which column type each grid column of an order pane shows, rebuilt from a layout
// of (type, width) pairs, read back from the grid, and the sorted column that follows its type.
#pragma once
#include <QString>
#include <QTableWidget>

#include <functional>
#include <utility>
#include <vector>

class CAoeGridColumns {
public:
    using Layout = std::vector<std::pair<int, int>>;   // (column type, width) in display order; 0 hides
    using Heading = std::function<std::pair<QString, Qt::Alignment>(int type)>;

    int GridColumnOf(int type) const;
    int TypeOf(int gridColumn) const;   // -1 outside the grid's columns
    int Count() const { return static_cast<int>(m_types.size()); }

    // Rebuilds the grid's columns from layout (types below typeCount, each once, in its order),
    // filling set meanwhile; the sorted column follows its type or is dropped with it.
    void Apply(QTableWidget& grid, bool& filling, const Layout& layout, int typeCount, const Heading& heading);
    Layout Read(const QTableWidget& grid) const;
    // The layout in the header's visual order, as after the trader dragged a column.
    Layout ReadVisual(const QTableWidget& grid) const;

    // A click on the heading of gridColumn: sorts on it, ascending unless it was sorted already;
    // false for a column that shows no type.
    bool SortOn(int gridColumn);
    bool Sorted() const { return m_sortColumn >= 0; }
    int SortType() const { return TypeOf(m_sortColumn); }
    bool Ascending() const { return m_ascending; }

private:
    std::vector<int> m_types;   // column type of each grid column
    int m_sortColumn = -1;
    bool m_ascending = true;
};
