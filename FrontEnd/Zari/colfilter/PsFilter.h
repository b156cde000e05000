// The column filters of the position summary window (keys are its column numbers minus one) and
// of the options risk window (keys are its heading items), over their rows' texts and sort values.
#pragma once
#include "FrontEnd/Zari/colfilter/ColumnFilter.h"

namespace tvl::monitor {

class CPsFilter : public CColumnFilter {
public:
    explicit CPsFilter(IFilterOwner& owner) : CColumnFilter(owner, 23) {}
    int GetColumnType(int key) const override;
    int GetListKind(int key) const override;
    bool IsSymbolColumn(int key) const override { return key == 0 || key == 58; }
    bool MatchesRow(IFilterRow& row);
    // Filters a column on one cell's text: the column's condition is cleared (or made), takes the
    // text, the cell's value for a number column, the text into its value set for a text column;
    // the heading shows it and the list is rebuilt. An empty text does nothing.
    void FilterOnCell(int key, const std::string& text, double value);

protected:
    int ItemForKey(int key) const override { return key + 1; }
    int KeyForItem(int item) const override { return item - 1; }
};

class COrFilter : public CColumnFilter {
public:
    explicit COrFilter(IFilterOwner& owner) : CColumnFilter(owner, 23) {}
    int GetColumnType(int key) const override;
    int GetListKind(int key) const override { return key == 1 ? 1 : 0; }
    bool IsSymbolColumn(int key) const override { return key == 0; }
    bool MatchesRow(IFilterRow& row);

protected:
    int ItemForKey(int key) const override { return key; }
    int KeyForItem(int item) const override { return item; }
};

} // namespace tvl::monitor
