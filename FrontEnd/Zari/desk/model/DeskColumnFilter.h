// What the desk's two column filters share: the quick filter that turns a clicked cell into its
// column's condition.
#pragma once
#include "FrontEnd/Zari/colfilter/ColumnFilter.h"

#include <string>

namespace tvl::desk {

class CDeskColumnFilter : public tvl::monitor::CColumnFilter {
public:
    using CColumnFilter::CColumnFilter;

protected:
    // The condition of column id takes the cell's text (as a number, a value of the set, a yes/no by
    // yesText, or a text for a price column) with the row's "YYYYMMDD" date and "HHMMSS" time; an
    // empty text or a column without a type does nothing.
    void SetCellCondition(int id, const std::string& cellText, const std::string& date, const std::string& time,
                          const std::string& yesText);
};

} // namespace tvl::desk
