// The quote list's selection: flags on the rows and a mark, changed only through clicks, keys and the
// rubber band so that the commands read one answer for "the selected row".
#include "FrontEnd/Zari/quotelists/SwSelection.h"
#include "FrontEnd/Zari/quotelists/SwList.h"

#include <algorithm>

namespace tvl::quotelists {

// Maps a drag's keys and mode to an action, and keeps a list's selection as flags on its rows.
// There is no separate index list to keep in step: each query scans the rows, and each change
// rewrites their flags. The mark is the Focused flag, which doubles as the anchor for Shift
// clicks.
SwDrag SwDragKind(bool alt, bool ctrl, int clickDrag)
{
    if (alt)
        return SwDrag::MoveRow;
    if (ctrl || clickDrag == 0)
        return SwDrag::DragOut;
    return clickDrag == 1 ? SwDrag::RubberBand : SwDrag::Nothing;
}

std::vector<int> CSwSelection::Rows() const
{
    std::vector<int> rows;
    for (int i = 0; i < m_List.Count(); ++i)
        if (m_List.Row(i)->Selected)
            rows.push_back(i);
    return rows;
}

int CSwSelection::Mark() const
{
    for (int i = 0; i < m_List.Count(); ++i)
        if (m_List.Row(i)->Focused)
            return i;
    return -1;
}

bool CSwSelection::Contains(int row) const
{
    const CSwRow* r = m_List.Row(row);
    return r && r->Selected;
}

int CSwSelection::Count() const
{
    int n = 0;
    for (int i = 0; i < m_List.Count(); ++i)
        n += m_List.Row(i)->Selected ? 1 : 0;
    return n;
}

int CSwSelection::Single() const
{
    // Two or more selected rows give -1 just as none does, so a command for one row does not pick
    // among several.
    const std::vector<int> rows = Rows();
    return rows.size() == 1 ? rows.front() : -1;
}

void CSwSelection::SetMark(int row)
{
    // Writes every row, so at most one keeps the mark; -1 matches no row and takes it away.
    for (int i = 0; i < m_List.Count(); ++i)
        m_List.Row(i)->Focused = i == row;
}

void CSwSelection::Clear()
{
    for (int i = 0; i < m_List.Count(); ++i)
        m_List.Row(i)->Selected = false;
}

void CSwSelection::SelectOnly(int row)
{
    for (int i = 0; i < m_List.Count(); ++i)
        m_List.Row(i)->Selected = i == row;
    SetMark(m_List.Row(row) ? row : -1);
}

void CSwSelection::Click(int row, bool ctrl, bool shift)
{
    CSwRow* r = m_List.Row(row);
    if (!r) {
        // A plain click off the rows clears the selection but leaves the mark; with Ctrl or Shift
        // held nothing changes.
        if (!ctrl && !shift)
            Clear();
        return;
    }
    const int anchor = Mark();
    // Without a mark there is no anchor, so a Shift click is then handled as a Ctrl or plain
    // click.
    if (shift && anchor >= 0) {
        for (int i = 0; i < m_List.Count(); ++i) {
            const bool inRange = i >= std::min(anchor, row) && i <= std::max(anchor, row);
            // With the mark on row 2, Shift on row 5 leaves just rows 2 to 5 selected; Ctrl and
            // Shift together add them and keep the rest.
            if (inRange || !ctrl)
                m_List.Row(i)->Selected = inRange || (ctrl && m_List.Row(i)->Selected);
        }
        return;
    }
    if (ctrl) {
        r->Selected = !r->Selected;
        SetMark(row);
        return;
    }
    SelectOnly(row);
}

void CSwSelection::SelectAll()
{
    for (int i = 0; i < m_List.Count(); ++i)
        m_List.Row(i)->Selected = true;
}

void CSwSelection::Band(int startY, int currentY, int rowHeight, int rowUnderPointer)
{
    const int lo = std::min(startY, currentY), hi = std::max(startY, currentY);
    for (int i = 0; i < m_List.Count(); ++i) {
        const int top = i * rowHeight, bottom = top + rowHeight;
        // With a row height of 20, a band from 25 to 45 takes row 1 (its bottom, 40, is inside)
        // and row 2 (its top, 40, is inside), but not row 0, which ends at 20.
        m_List.Row(i)->Selected = rowHeight > 0 && ((top > lo && top < hi) || (bottom > lo && bottom < hi));
    }
    // A band that stays within one row crosses no edge, so that row is selected only through the
    // pointer.
    if (CSwRow* r = m_List.Row(rowUnderPointer)) {
        r->Selected = true;
        SetMark(rowUnderPointer);
    }
}

} // namespace tvl::quotelists
