// A clicked cell becomes its column's condition, the list rebuilt at once.
#include "FrontEnd/Zari/desk/model/DeskColumnFilter.h"

#include "FrontEnd/Zari/desk/model/DeskOrderFilter.h"

namespace tvl::desk {

// Turns a clicked cell into the condition of its column. It finds or creates the column's item,
// empties one that is reused, and fills it according to the column's type. The heading and the
// list are redone last, when the item is complete.
void CDeskColumnFilter::SetCellCondition(int id, const std::string& cellText, const std::string& date,
                                         const std::string& time, const std::string& yesText)
{
    if (cellText.empty() || GetColumnType(id) == 0)
        return;
    CFilterItem* item = Find(id);
    if (item == nullptr) {
        StoreNew(id, std::make_unique<CFilterItem>());
        // The new item was moved into StoreNew, so the pointer to fill is looked up again.
        item = Find(id);
    } else {
        item->Clear();
    }
    item->m_strPattern = cellText;
    item->m_nKind = GetColumnType(id);
    item->m_strDate = date;
    item->m_strTime = time;
    switch (item->m_nKind) {
    case 1: item->m_dNumber = DeskLeadingNumber(cellText); break;
    case 3: item->AddValue(cellText); break;
    case 6: item->m_nFlagValue = cellText == yesText ? 1 : 0; break;
    // The kind changes only after the text is stored, so a type 8 cell ends as kind 2 with no
    // number parsed.
    case 8: item->m_nKind = 2; break;
    default: break;
    }
    Modified = true;
    RewriteHeading(id);
    owner_.RebuildList();
}

} // namespace tvl::desk
