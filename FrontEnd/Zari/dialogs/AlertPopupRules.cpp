// Alert popup rules: value histories and the placement of a new popup.
#include "FrontEnd/Zari/dialogs/AlertPopupRules.h"

namespace tvl::dialogs {

void CPopupHistories::Clear()
{
    for (auto& r : m_rows)
        r.clear();
}

// A row outside 0 to 2 is ignored, so the value is dropped without any sign to the caller.
void CPopupHistories::Show(int row, const std::string& value)
{
    if (row >= 0 && row < 3)
        m_rows[row].push_back(value);
}

// Steps every row back by one value and tells whether any row still has one to show. Rows holding
// 2, 1 and 0 values become 1, 0 and 0, which returns true; the next call empties them and returns
// false.
bool CPopupHistories::Pop()
{
    bool left = false;
    for (auto& r : m_rows) {
        if (r.empty())
            continue;
        r.pop_back();
        left = left || !r.empty();
    }
    return left;
}

// Null means a bad row or an empty one. The pointer refers to the stored string, so use it before
// the next Pop or Clear.
const std::string* CPopupHistories::Current(int row) const
{
    if (row < 0 || row >= 3 || m_rows[row].empty())
        return nullptr;
    return &m_rows[row].back();
}

PopupPlace PlaceAlertPopup(const std::optional<PopupRect>& remembered, bool othersOpen,
                           const std::optional<PopupRect>& lastPopup, int width, int height, const PopupRect& screen,
                           const std::function<bool(int, int)>& onAMonitor)
{
    // A remembered position wins outright, with no check against the screen or the monitors.
    if (remembered)
        return {remembered->left, remembered->top};
    const PopupPlace centred{screen.left + (screen.Width() - width) / 2, screen.top + (screen.Height() - height) / 2};
    if (!othersOpen || !lastPopup)
        return centred;
    const PopupRect shifted{lastPopup->left + 10, lastPopup->top + 10, lastPopup->right + 10, lastPopup->bottom + 10};
    // Without a monitor test, or when it rejects the shifted lower right corner, the popup is
    // centred. Otherwise a last popup at left 100 puts the new one at 130.
    if (onAMonitor && onAMonitor(shifted.right, shifted.bottom))
        return {shifted.left + 20, shifted.top + 20};
    return centred;
}

namespace {
constexpr int kIdsLast = 3585, kIdsChange = 3586;
}

MarketAlertRows MarketAlertRowsFor(int firstField, int secondField, const std::string& price, const std::string& change)
{
    MarketAlertRows rows;
    // A nonzero field leaves its row at the defaults of MarketAlertRows.
    if (firstField == 0) {
        rows.labelIds[0] = kIdsLast;
        rows.values[0] = price;
    }
    // With no distinct second field, change moves up to the second row: fields 0 and 0 give last,
    // then change.
    if (secondField < 0 || secondField == firstField) {
        rows.labelIds[1] = kIdsChange;
        rows.values[1] = change;
        rows.thirdRow = false;
        return rows;
    }
    if (secondField == 0) {
        rows.labelIds[1] = kIdsLast;
        rows.values[1] = price;
    }
    rows.labelIds[2] = kIdsChange;
    rows.values[2] = change;
    return rows;
}

double MarketAlertPrice(double firstPrice, double secondPrice, int flags) { return (flags & 1) ? firstPrice : secondPrice; }

std::string MarketAlertCaption(const std::string& symbol, const std::string& description)
{
    return symbol + " - " + description;
}

} // namespace tvl::dialogs
