// Sorting of the grid (the request to the owner and the row sort the owner calls), saving to and
// loading from delimited text files, and filling an empty window with default cells.
#include <fstream>
#include <iterator>
#include <sstream>

#include <QMessageBox>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/GridErrors.h"
#include "gui/grid/GridText.h"

namespace tvlgrid {
namespace {
// Function-local static, so the reporter is built on the first call and is ready however early in
// the run that call comes. It starts default-constructed; until SetErrorReporter stores a
// callable, ReportError takes its message box branch.
ErrorReporter& Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}
} // namespace

// Hands back the previous reporter so a caller can install its own for a while and put the old one
// back later. Passing an empty reporter brings the message box back.
ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter old = std::move(Reporter());
    Reporter() = std::move(reporter);
    return old;
}

void ReportError(const std::string& message)
{
    if (Reporter())
        Reporter()(message);
    else
        QMessageBox::warning(nullptr, QString(), QString::fromStdString(message));
}
} // namespace tvlgrid

// Records the column and invalidates the row 0 cells of the old and the new one; no row moves
// here. A negative column means that no column is marked as sorted.
void CGridCtrl::SetSortColumn(int nCol)
{
    if (m_nSortColumn >= 0)
        InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = nCol;
    if (nCol >= 0)
        InvalidateCellRect(0, nCol);
    Refresh();
}

// Compares nothing itself: it stores column and direction, drops selection and focus, and asks the
// owner to sort through GVN_COLUMNCLICK. The column must be stored before the message goes out,
// because the overload taking a compare function reads m_nSortColumn. Without m_pfnCompare the
// result is false, yet the new column and direction stay set.
bool CGridCtrl::SortItems(int nCol, bool bAscending, LPARAM data)
{
    (void)data;
    SetSortColumn(nCol);
    SetSortAscending(bAscending);
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    if (!m_pfnCompare)
        return false;
    SendMessageToParent(0, nCol, GVN_COLUMNCLICK);
    return true;
}

// Sorts by the column SetSortColumn stored, from the first non-fixed row to the last, so fixed
// rows keep their places.
bool CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, LPARAM data, bool bAscending, LPARAM extra)
{
    (void)extra;
    if (!pfnCompare || m_bVirtualMode)
        return false;
    const bool ok = SortItems(pfnCompare, m_nSortColumn, bAscending, data, m_nFixedRows, -1);
    if (ok && !m_SelectedCellMap.empty()) {
        // Selection states moved with their cells; the map follows them to their new rows.
        m_SelectedCellMap.clear();
        for (int r = 0; r < m_nRows; ++r)
            for (int c = 0; c < m_nCols; ++c)
                if (m_RowData[r][c] && (m_RowData[r][c]->GetState() & GVIS_SELECTED))
                    m_SelectedCellMap[SelKey(r, c)] = CCellID(r, c);
    }
    return ok;
}

// Recursive quicksort over rows low to high inclusive; a high of -1 stands for the last row. Equal
// rows may change order. With values 3, 1, 2, 0 in rows 1 to 4, the pivot is row 2 (value 1);
// swapping rows 1 and 4 gives 0, 1, 2, 3, after which lo is 3 and hi is 1, and the recursion
// covers rows 3 to 4.
bool CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, bool bAscending, LPARAM data, int low, int high)
{
    if (nCol < 0 || nCol >= m_nCols || m_bVirtualMode)
        return false;
    if (high == -1)
        high = m_nRows - 1;
    if (low >= high)
        return false;
    // The pivot is held by cell address, not by row number. Swapping rows moves the owning
    // pointers while the cell objects stay where they are, so the address holds through the
    // partition.
    const CGridCellBase* pivot = m_RowData[(low + high) / 2][nCol].get();
    int lo = low, hi = high;
    auto cmp = [&](int row, const CGridCellBase* other) { return pfnCompare(m_RowData[row][nCol].get(), other, data); };
    while (lo <= hi) {
        if (bAscending) {
            while (lo < high && cmp(lo, pivot) < 0)
                ++lo;
            while (hi > low && cmp(hi, pivot) > 0)
                --hi;
        } else {
            while (lo < high && cmp(lo, pivot) > 0)
                ++lo;
            while (hi > low && cmp(hi, pivot) < 0)
                --hi;
        }
        if (lo <= hi) {
            // Rows that compare equal are left alone, which also covers lo == hi. Both indexes
            // still advance afterwards, or the loop would not end.
            if (cmp(lo, m_RowData[hi][nCol].get()) != 0) {
                std::swap(m_RowData[lo], m_RowData[hi]);
                // Heights live in a separate array and have to travel with their rows.
                std::swap(m_arRowHeights[lo], m_arRowHeights[hi]);
                MarkRowsDirty();
            }
            ++lo;
            --hi;
        }
    }
    // With low at 0, hi can end at -1, which a nested call would read as the last row; this test
    // keeps it from getting there.
    if (low < hi)
        SortItems(pfnCompare, nCol, bAscending, data, low, hi);
    if (lo < high)
        SortItems(pfnCompare, nCol, bAscending, data, lo, high);
    return true;
}

// Writes all rows, fixed ones included, so that Load finds the headings in the first record.
bool CGridCtrl::Save(const std::string& fileName, char sep)
{
    // Binary mode keeps the "\r\n" written below as it is on platforms that translate line ends.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) {
        tvlgrid::ReportError("Unable to open file " + fileName);
        return false;
    }
    std::vector<std::string> fields;
    for (int r = 0; r < m_nRows; ++r) {
        fields.clear();
        for (int c = 0; c < m_nCols; ++c)
            fields.push_back(GetItemText(r, c));
        out << tvlgrid::JoinRecord(fields, sep) << "\r\n";
    }
    // Closing flushes what is still buffered, so the stream is tested after it; a full disk may
    // show up no earlier than here.
    out.close();
    if (!out) {
        tvlgrid::ReportError("Unable to save grid list");
        return false;
    }
    return true;
}

// The first record gives the columns and their headings, the others become rows. The file is read
// and split before DeleteAllItems, so a failed open or read leaves the grid as it was. Fixed
// counts are 0 afterwards, and a caller that wants fixed headings sets them again.
bool CGridCtrl::Load(const std::string& fileName, char sep)
{
    if (m_bVirtualMode)
        return false;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        tvlgrid::ReportError("Unable to open file " + fileName);
        return false;
    }
    std::ostringstream buf;
    // For an empty file this sets the fail bit on buf, not the bad bit on in; the text is then
    // empty and the grid ends up cleared.
    buf << in.rdbuf();
    if (in.bad()) {
        tvlgrid::ReportError("Unable to load grid data");
        return false;
    }
    const auto records = tvlgrid::SplitRecords(buf.str(), sep);
    DeleteAllItems();
    for (size_t n = 0; n < records.size(); ++n) {
        const auto& fields = records[n];
        if (n == 0) {
            for (const std::string& f : fields)
                InsertColumn(f, DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
            continue;
        }
        // Every line makes its row, an empty one too, so the rows below keep their places.
        const int row = InsertRow(fields.empty() ? std::string() : fields[0]);
        // Field 0 went in with InsertRow. Fields beyond the last column are dropped, because
        // SetItemText finds no cell for them: with two headings, the third field of a line is
        // lost.
        for (size_t i = 1; i < fields.size(); ++i)
            SetItemText(row, int(i), fields[i]);
    }
    AutoSizeColumns(m_nAutoSizeColumnStyle);
    return true;
}

// The added 1 covers the strip left by the integer division: 300 pixels at a width of 80 give 3 +
// 1 = 4 columns. Default sizes of zero or less are turned away first, since they are the divisors.
void CGridCtrl::AutoFill()
{
    const QRect rect = GetClientRect();
    const int w = m_cellDefault.GetWidth(), h = m_cellDefault.GetHeight();
    if (w <= 0 || h <= 0)
        return;
    SetColumnCount(rect.width() / w + 1);
    SetRowCount(rect.height() / h + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandToFit();
}
