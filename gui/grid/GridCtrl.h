// The grid control: rows and columns of cell objects with fixed heading rows and columns, virtual
// mode, selection, in-place editing, clipboard, drag and drop, sorting, files and printing.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPointer>

#include "gui/grid/GridCell.h"
#include "gui/grid/GridDefs.h"

// Declares a scrollable Qt grid that stores its cells row by row in owning pointers and keeps
// focus, selection and settings beside them. Input arrives as Qt events and is passed to
// Win32-style handlers that tests can also call directly; the pointer's progress is held in a
// single mouse mode. Notifications go out through one handler function, and posted messages leave
// as a signal. Row heights and column widths sit in plain vectors, with running positions derived
// from them behind dirty flags. Simple settings are inline and store a value, with a repaint or
// scroll bar reset where the line says so.
class QMimeData;
// A forward declaration is enough for the pointer in Print, so files that include this header do
// not need the Qt print headers.
class QPrinter;
// Held here by pointer alone; code that calls it or deletes it needs the full class definition
// first.
class CTitleTip;

// A view that takes the rows dragged between grids; a grid hands such drops to the view holding it.
class IGridDropView {
public:
    // Being virtual makes the interface polymorphic, which the dynamic_cast in CGridCtrl::OnDrop
    // relies on. An implementer is found only if it is also a QWidget and is the grid's parent or
    // the parent of that parent.
    virtual ~IGridDropView() = default;
    // The point is passed on exactly as the grid received it, so it is not mapped into the view's
    // own coordinates.
    virtual bool OnDrop(const QMimeData* data, int dropEffect, QPoint point) = 0;
};

// Mouse modes of the pointer state machine.
enum : int {
    // These are consecutive numbers and not bits, so a mode is compared with == and exactly one
    // holds at a time. MOUSE_SELECT_CELLS, for example, is 4 and MOUSE_DRAGGING is 14.
    MOUSE_NOTHING = 0, MOUSE_SELECT_ALL, MOUSE_SELECT_COL, MOUSE_SELECT_ROW, MOUSE_SELECT_CELLS,
    MOUSE_SCROLLING_CELLS, MOUSE_OVER_ROW_DIVIDE, MOUSE_SIZING_ROW, MOUSE_OVER_COL_DIVIDE,
    MOUSE_SIZING_COL, MOUSE_PREPARE_COLDRAG, MOUSE_DRAGGING_COL, MOUSE_PREPARE_EDIT,
    MOUSE_PREPARE_DRAG, MOUSE_DRAGGING,
};

// GetNextItem flags.
enum : unsigned {
    // State flags lie below 0x100 and direction flags start there, so the two groups combine with
    // | without clashing: GVNI_SELECTED | GVNI_BELOW is 0x202. GVNI_ALL works out as 0xE00, which
    // does not contain GVNI_ABOVE, and GVNI_AREA as 0xA00.
    GVNI_FOCUSED = 0x01, GVNI_SELECTED = 0x02, GVNI_DROPHILITED = 0x04, GVNI_READONLY = 0x08,
    GVNI_FIXED = 0x10, GVNI_MODIFIED = 0x20, GVNI_ABOVE = 0x100, GVNI_BELOW = 0x200,
    GVNI_TOLEFT = 0x400, GVNI_TORIGHT = 0x800, GVNI_ALL = GVNI_BELOW | GVNI_TOLEFT | GVNI_TORIGHT,
    GVNI_AREA = GVNI_BELOW | GVNI_TORIGHT,
};

// Two independent bits: 1 | 2 gives GVL_BOTH, so one direction is tested with & and not with ==.
enum : int { GVL_NONE = 0, GVL_HORZ = 1, GVL_VERT = 2, GVL_BOTH = 3 };
// GVS_DEFAULT carries neither bit, so it can be told apart from a real choice. The auto-size
// methods take it as their default argument, while the stored style m_nAutoSizeColumnStyle starts
// at GVS_BOTH.
enum : int { GVS_HEADER = 1, GVS_DATA = 2, GVS_BOTH = 3, GVS_DEFAULT = 0 };

// Owns its cells, while the image list, callback and compare function are borrowed pointers. Row
// and column indexes start at 0 and count the fixed headings too. The virtual methods are the
// places where a derived grid can change cell creation, editing, clipboard, drag or printing.
class CGridCtrl : public QAbstractScrollArea {
    Q_OBJECT
public:
    using NotifyHandler = std::function<LRESULT(NMHDR*)>;
    using GRIDCALLBACK = bool (*)(GV_DISPINFO*, LPARAM);
    using PFNLVCOMPARE = int (*)(const CGridCellBase*, const CGridCellBase*, LPARAM);

    // Explicit, because every argument has a default and a plain int would otherwise convert
    // silently into a grid.
    explicit CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0, QWidget* parent = nullptr);
    ~CGridCtrl() override;

    // Window.
    bool Create(const QRect& rect, QWidget* parent, int nID);
    void SetDlgCtrlID(int nID);
    int GetDlgCtrlID() const { return m_nID; }
    // Receives every notification record (WM_NOTIFY); the answer is the owner's result.
    void SetNotifyHandler(NotifyHandler handler) { m_notify = std::move(handler); }
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage, QObject* idFrom = nullptr);
    // A grid held inside this one (control id 100): its clicks, right clicks, edits and column
    // sizing reach this grid's owner with the child grid as their sender id.
    void AttachChildGrid(CGridCtrl* child);

    // Structure.
    int GetRowCount() const { return m_nRows; }
    // Includes the fixed columns. With 5 columns of which 1 is fixed, the data columns are 1 to 4.
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    bool SetRowCount(int nRows = 10);
    bool SetColumnCount(int nCols = 10);
    bool SetFixedRowCount(int nFixedRows = 1);
    bool SetFixedColumnCount(int nFixedCols = 1);
    int InsertRow(const std::string& heading, int nRow = -1);
    // The default column of -1 is no valid index, so it cannot be mistaken for a real position. In
    // Win32 text formatting DT_VCENTER works together with DT_SINGLELINE, so a caller passing its
    // own format should keep the two side by side.
    int InsertColumn(const std::string& heading, unsigned nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int nColumn = -1);
    // A caller that deletes many rows can pass false and call ResetScrollBars once at the end.
    bool DeleteRow(int nRow, bool bResetScrollBars = true);
    bool DeleteColumn(int nColumn);
    bool DeleteNonFixedRows();
    bool DeleteAllItems();

    // Cells and types.
    bool SetDefaultCellType(const CGridCellClass* cls);
    bool SetCellType(int nRow, int nCol, const CGridCellClass* cls);
    // Returns a raw pointer that the caller does not own. Do not delete it, and do not keep it
    // across a call that may replace or remove the cell. The callers in the clipboard code test it
    // for null before use.
    CGridCellBase* GetCell(int nRow, int nCol) const;
    // The cell comes in by value as a unique_ptr, so the caller gives up ownership with std::move
    // and its own pointer is null afterwards.
    bool SetCell(int nRow, int nCol, std::unique_ptr<CGridCellBase> cell, std::unique_ptr<CGridCellBase>* replaced = nullptr);
    // The four combinations of the two flags match the four default cell members. The pointer is
    // writable although the method is const, which is why those members are mutable.
    CGridDefaultCell* GetDefaultCell(bool bFixedRow, bool bFixedCol) const;
    // Being in either a heading row or a heading column is enough. The index is not range checked:
    // row -1 is below a fixed count of 0 and so answers true, which means IsValid has to be asked
    // first when the cell may not exist.
    bool IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }
    // Checks the indexes alone. A hidden row or column still passes, so code that must skip hidden
    // cells also tests GetRowHeight and GetColumnWidth, as copy and paste do.
    bool IsValid(int nRow, int nCol) const { return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols; }
    bool IsValid(const CCellID& c) const { return IsValid(c.row, c.col); }
    bool IsValid(const CCellRange& r) const;
    // For a grid without rows or columns the upper bounds come out as -1, below the lower bounds
    // of 0, so a loop from minimum to maximum runs zero times.
    CCellRange GetCellRange() const { return CCellRange(0, 0, m_nRows - 1, m_nCols - 1); }

    // Items.
    bool SetItem(const GV_ITEM* pItem);
    bool GetItem(GV_ITEM* pItem) const;
    bool SetItemText(int nRow, int nCol, const std::string& text);
    // The arguments are taken by value. The body stands at the end of this header, after the
    // include that declares Format, because a template must be visible wherever it is used.
    template <class... A>
    bool SetItemTextFmt(int nRow, int nCol, const char* fmt, A... args);
    std::string GetItemText(int nRow, int nCol) const;
    bool SetItemData(int nRow, int nCol, LPARAM lParam);
    LPARAM GetItemData(int nRow, int nCol) const;
    bool SetItemImage(int nRow, int nCol, int nImage);
    int GetItemImage(int nRow, int nCol) const;
    bool SetItemState(int nRow, int nCol, unsigned state);
    unsigned GetItemState(int nRow, int nCol) const;
    bool SetItemFormat(int nRow, int nCol, unsigned nFormat);
    unsigned GetItemFormat(int nRow, int nCol) const;
    bool SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    bool SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    bool SetItemFont(int nRow, int nCol, const QFont* font);
    const QFont* GetItemFont(int nRow, int nCol) const;
    bool SetItemEnable(int nRow, int nCol, bool bEnable);
    bool SetItemCanBeEnabled(int nRow, int nCol, bool b);
    bool CanCellBeEnabled(int nRow, int nCol) const;
    bool IsCellEditable(int nRow, int nCol) const;
    bool IsCellEditable(const CCellID& c) const { return IsCellEditable(c.row, c.col); }
    bool IsItemEditing(int nRow, int nCol) const;
    QSize GetTextExtent(int nRow, int nCol, const std::string& text) const;
    QSize GetCellTextExtent(int nRow, int nCol) const { return GetTextExtent(nRow, nCol, GetItemText(nRow, nCol)); }
    bool GetTextRect(int nRow, int nCol, QRect& rect);
    // The default indexes of -1 name no cell, since valid rows and columns start at 0.
    void SetModified(bool bModified = true, int nRow = -1, int nCol = -1);
    bool GetModified(int nRow = -1, int nCol = -1) const;

    // Modes and filters.
    void SetVirtualMode(bool b);
    bool GetVirtualMode() const { return m_bVirtualMode; }
    // A plain function pointer, so a lambda with captures does not fit; context for the callback
    // travels in lParam. Both are replaced together, which keeps a function from being paired with
    // the parameter of an earlier one.
    void SetCallbackFunc(GRIDCALLBACK fn, LPARAM lParam) { m_pfnCallback = fn; m_lParam = lParam; }
    GRIDCALLBACK GetCallbackFunc() const { return m_pfnCallback; }
    void SetListMode(bool b = true);
    bool GetListMode() const { return m_bListMode; }
    void SetFiltered(int nCol, bool b);
    bool GetFiltered(int nCol) const;
    void ClearFiltered();

    // Settings.
    void SetGridBkColor(COLORREF c) { m_crGridBkColour = c; Refresh(); }
    COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    // A second name for the grid background. Both setters write the same field, so the last call
    // decides what both getters return.
    void SetBkColor(COLORREF c) { SetGridBkColor(c); }
    COLORREF GetBkColor() const { return m_crGridBkColour; }
    void SetGridLineColor(COLORREF c) { m_crGridLineColour = c; Refresh(); }
    COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    // Likewise a second name, here for the line colour.
    void SetGridColor(COLORREF c) { SetGridLineColor(c); }
    COLORREF GetGridColor() const { return m_crGridLineColour; }
    void SetTitleTipBackClr(COLORREF c) { m_crTTipBackClr = c; }
    COLORREF GetTitleTipBackClr() const { return m_crTTipBackClr; }
    void SetTitleTipTextClr(COLORREF c) { m_crTTipTextClr = c; }
    COLORREF GetTitleTipTextClr() const { return m_crTTipTextClr; }
    // Changes the default cell for unfixed cells. No repaint is requested on this line, unlike the
    // grid colour setters.
    void SetTextColor(COLORREF c) { m_cellDefault.SetTextClr(c); }
    COLORREF GetTextColor() const { return m_cellDefault.GetTextClr(); }
    void SetTextBkColor(COLORREF c) { m_cellDefault.SetBackClr(c); }
    COLORREF GetTextBkColor() const { return m_cellDefault.GetBackClr(); }
    void SetFixedTextColor(COLORREF c);
    // Reads the fixed row default alone, although there are three default cells for fixed
    // positions. If these are ever given different colours, this getter reports just one of them.
    COLORREF GetFixedTextColor() const { return m_cellFixedRowDef.GetTextClr(); }
    void SetFixedBkColor(COLORREF c);
    COLORREF GetFixedBkColor() const { return m_cellFixedRowDef.GetBackClr(); }
    void SetDefCellMargin(int n);
    int GetDefCellMargin() const { return int(m_cellDefault.GetMargin()); }
    void SetDefCellHeight(int n);
    int GetDefCellHeight() const { return m_cellDefault.GetHeight(); }
    void SetDefCellWidth(int n);
    int GetDefCellWidth() const { return m_cellDefault.GetWidth(); }
    void SetGridFont(const QFont& font); // the grid's font: every default cell re-measures
    const QFont& GetGridFont() const { return m_cellDefault.GetFontObject(); }
    void SetGridLines(int n) { m_nGridLines = n; Refresh(); }
    int GetGridLines() const { return m_nGridLines; }
    // The cut and paste commands stop early when this is false, and ID_EDIT_CUT is then reported
    // as disabled. Copying does not look at it.
    void SetEditable(bool b = true) { m_bEditable = b; }
    bool IsEditable() const { return m_bEditable; }
    // Lets OnBeginDrag start a real Qt drag and lets OnDrop paste the dropped text into this grid.
    void EnableDragAndDrop(bool b = true) { m_bAllowDragAndDrop = b; }
    bool GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    // Offers drops to an IGridDropView above the grid. When this is the only drag flag set,
    // OnBeginDrag sends GVN_BEGINDRAG and enters the dragging mode but starts no Qt drag.
    void EnableTvlDragAndDrop(bool b = true) { m_bTvlDragAndDrop = b; }
    bool GetTvlDragAndDrop() const { return m_bTvlDragAndDrop; }
    // While set, a drag over the grid replaces the row selection with the single row under the
    // pointer, so the earlier selection is lost even if nothing is dropped.
    void EnableHighlightDropRow(bool b = true) { m_bHighlightDropRow = b; }
    bool GetHighlightDropRow() const { return m_bHighlightDropRow; }
    // Sets the flag and the Qt frame together, so the two agree as long as the frame is changed
    // through this method.
    void SetClientEdge(bool b = true) { m_bClientEdge = b; setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame); }
    bool GetClientEdge() const { return m_bClientEdge; }
    void SetSingleRowSelection(bool b = true) { m_bSingleRowSelection = b; }
    // The stored flag counts only in list mode. After SetSingleRowSelection(true) with list mode
    // off this still returns false, and it starts to return true once list mode is switched on.
    bool GetSingleRowSelection() const { return m_bSingleRowSelection && m_bListMode; }
    void SetSingleColSelection(bool b = true) { m_bSingleColSelection = b; }
    bool GetSingleColSelection() const { return m_bSingleColSelection; }
    // Resets the selection on both sides of the switch, so the reset runs once under the old
    // setting and once under the new one.
    void EnableSelection(bool b = true) { ResetSelectedRange(); m_bEnableSelection = b; ResetSelectedRange(); }
    bool IsSelectable() const { return m_bEnableSelection; }
    void SetFixedRowSelection(bool b) { m_bFixedRowSelection = b; }
    bool GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedColumnSelection(bool b) { m_bFixedColumnSelection = b; }
    bool GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetHeaderSort(bool b = true) { m_bSortOnClick = b; }
    bool GetHeaderSort() const { return m_bSortOnClick; }
    void SetHandleTabKey(bool b = true) { m_bHandleTabKey = b; }
    bool GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetDoubleBuffering(bool b = true) { m_bDoubleBuffer = b; }
    bool GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void EnableTitleTips(bool b = true) { m_bTitleTips = b; }
    bool GetTitleTips() const { return m_bTitleTips; }
    void EnableWysiwygPrinting(bool b = true) { m_bWysiwygPrinting = b; }
    bool GetWysiwygPrinting() const { return m_bWysiwygPrinting; }
    void EnableHiddenColUnhide(bool b = true) { m_bHiddenColUnhide = b; }
    bool GetHiddenColUnhide() const { return m_bHiddenColUnhide; }
    void EnableHiddenRowUnhide(bool b = true) { m_bHiddenRowUnhide = b; }
    bool GetHiddenRowUnhide() const { return m_bHiddenRowUnhide; }
    void EnableColumnHide(bool b = true) { m_bAllowColHide = b; }
    bool GetColumnHide() const { return m_bAllowColHide; }
    void EnableRowHide(bool b = true) { m_bAllowRowHide = b; }
    bool GetRowHide() const { return m_bAllowRowHide; }
    void SetTrackFocusCell(bool b) { m_bTrackFocusCell = b; }
    bool GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(bool b) { m_bFrameFocus = b; }
    bool GetFrameFocusCell() const { return m_bFrameFocus; }
    void SetFocusHoverCell(bool b) { m_bFocusHover = b; }
    void SetAutoSizeStyle(int n = GVS_BOTH) { m_nAutoSizeColumnStyle = n; }
    int GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    // Rebuilds the scroll bars at once, so the setting does not wait for the next change of size.
    void SetShowScrollBars(bool b) { m_bShowScrollBars = b; ResetScrollBars(); }
    void SetHeightMulti(double d) { m_dHeightMulti = d; }
    double GetHeightMulti() const { return m_dHeightMulti; }
    void SetRowResize(bool b = true) { m_bAllowRowResize = b; }
    bool GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnResize(bool b = true) { m_bAllowColumnResize = b; }
    bool GetColumnResize() const { return m_bAllowColumnResize; }
    void SetMouseWheel(bool b) { m_bMouseWheel = b; }
    bool GetMouseWheel() const { return m_bMouseWheel; }
    void SetWheelScrollLines(int n) { m_nRowsPerWheelNotch = n; }
    void SetFrozenColumn(int n) { m_nFrozenColumn = n; }
    int GetFrozenColumn() const { return m_nFrozenColumn; }
    void SetPostDrawCells(bool b) { m_bPostDrawCells = b; }
    bool GetPostDrawCells() const { return m_bPostDrawCells; }
    void SetColumnDrag(bool b) { m_bColumnDrag = b; }
    bool GetColumnDrag() const { return m_bColumnDrag; }
    int GetDragTargetColumn() const { return m_nDragTargetCol; }
    bool GetDropAfter() const { return m_bDropAfter; }
    // Returns the previous mode so that a caller can put it back later. It changes nothing else:
    // the button flags, the timer and the resize line stay as they are.
    int SetMouseMode(int n) { int old = m_MouseMode; m_MouseMode = n; return old; }
    int GetMouseMode() const { return m_MouseMode; }
    void SetShadedPrintOut(bool b = true) { m_bShadedPrintOut = b; }
    bool GetShadedPrintOut() const { return m_bShadedPrintOut; }
    // Seven ints in a row, so the compiler cannot notice two that are swapped. The order is
    // header, footer, left, right, top, bottom, gap, and the getter uses the same one.
    void SetPrintMarginInfo(int header, int footer, int left, int right, int top, int bottom, int gap);
    void GetPrintMarginInfo(int& header, int& footer, int& left, int& right, int& top, int& bottom, int& gap) const;
    // Stores the address and makes no copy. The vector has to outlive its use by the grid, or be
    // replaced by another list or null before it is destroyed.
    void SetImageList(const std::vector<QPixmap>* images) { m_pImageList = images; }
    const std::vector<QPixmap>* GetImageList() const { return m_pImageList; }

    // Geometry and scrolling.
    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    bool SetRowHeight(int nRow, int height, bool bResetScrollBars = true);
    bool SetColumnWidth(int nCol, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    // Wider than int because the sum of many heights can exceed it: 100 million rows of 25 pixels
    // make 2,500,000,000, above the 32-bit limit of 2,147,483,647.
    long long GetVirtualHeight() const;
    long long GetVirtualWidth() const;
    int GetNextVisibleCol(int nCol) const;
    CCellID GetTopleftNonFixedCell(bool bForce = false);
    CCellRange GetVisibleNonFixedCellRange(QRect* pRect = nullptr, bool bForce = false);
    CCellRange GetUnobstructedNonFixedCellRange(bool bForce = false);
    int GetRowCountPerPage();
    bool GetCellOrigin(int nRow, int nCol, QPoint* p);
    bool GetCellOrigin(const CCellID& c, QPoint* p) { return GetCellOrigin(c.row, c.col, p); }
    bool GetCellRect(int nRow, int nCol, QRect* r);
    bool GetCellRect(const CCellID& c, QRect* r) { return GetCellRect(c.row, c.col, r); }
    bool GetCellRangeRect(const CCellRange& range, QRect* r);
    CCellID GetCellFromPt(QPoint point, bool bAllowFixedCellCheck = true);
    QPoint GetPointClicked(int nRow, int nCol, QPoint point);
    bool IsCellVisible(int nRow, int nCol);
    bool IsCellVisible(const CCellID& c) { return IsCellVisible(c.row, c.col); }
    // The union of the rectangles of a row's cells in view (those IsCellVisible takes), empty when
    // none is: one look at the scroll position and the client area for the whole row.
    QRect GetRowVisibleRect(int nRow);
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(const CCellID& c) { EnsureVisible(c.row, c.col); }
    void ResetScrollBars();
    void EnableScrollBars(int nBar, bool bEnable = true);
    // Bit 1 of the state stands for the horizontal bar and bit 2 for the vertical one, so a state
    // of 3 means both are shown.
    bool IsVisibleHScroll() const { return m_nBarState & 1; }
    bool IsVisibleVScroll() const { return m_nBarState & 2; }
    int GetScrollPos32(int nBar, bool bGetTrackPos = false) const;
    bool SetScrollPos32(int nBar, int nPos, bool bRedraw = true);
    void OnHScroll(int nSBCode, int nPos = 0);
    void OnVScroll(int nSBCode, int nPos = 0);
    void OnScroll(int nBar, int nSBCode, int nPos);
    QRect GetClientRect() const;

    // Sizing.
    bool AutoSizeColumn(int nCol, int nAutoSizeStyle = GVS_DEFAULT, bool bResetScroll = true);
    bool AutoSizeRow(int nRow, bool bResetScroll = true);
    void AutoSizeColumns(int nAutoSizeStyle = GVS_DEFAULT);
    void AutoSizeRows();
    void AutoSize(int nAutoSizeStyle = GVS_DEFAULT);
    void ExpandColumnsToFit(bool bExpandFixed = true);
    void ExpandRowsToFit(bool bExpandFixed = true);
    void ExpandToFit(bool bExpandFixed = true);
    void ExpandLastColumn();

    // Drawing.
    void Refresh();
    void SetRedraw(bool bAllowDraw, bool bResetScrollBars = false);
    bool GetRedraw() const { return m_bAllowDraw; }
    bool RedrawCell(int nRow, int nCol);
    bool RedrawCell(const CCellID& c) { return RedrawCell(c.row, c.col); }
    bool RedrawRow(int row);
    bool RedrawColumn(int col);
    bool InvalidateCellRect(int row, int col);
    bool InvalidateCellRect(const CCellID& c) { return InvalidateCellRect(c.row, c.col); }
    bool InvalidateCellRect(const CCellRange& r);
    virtual void OnDraw(QPainter* pDC);
    // cells false leaves the scrolled cells' area to the cells, which paint their own ground.
    void EraseBkgnd(QPainter* pDC, bool cells = true);

    // Focus and selection.
    CCellID SetFocusCell(CCellID cell);
    CCellID SetFocusCell(int nRow, int nCol) { return SetFocusCell(CCellID(nRow, nCol)); }
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    CCellID GetLeftClickDownCell() const { return m_LeftClickDownCell; }
    void SetLeftClickDownCell(CCellID c) { m_LeftClickDownCell = c; }
    CCellID GetSelectionStartCell() const { return m_SelectionStartCell; }
    void SetSelectionStartCell(CCellID c) { m_SelectionStartCell = c; }
    void SetSelectedRange(const CCellRange& r, bool bForceRepaint = false, bool bSelectCells = true);
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint = false, bool bSelectCells = true);
    void ResetSelectedRange();
    void SelectAllCells();
    void SelectRow(int row, bool bSelect);
    CCellRange GetSelectedCellRange() const;
    bool IsCellSelected(int nRow, int nCol) const;
    bool IsCellSelected(const CCellID& c) const { return IsCellSelected(c.row, c.col); }
    // Counts cells and not rows: a selected block of 2 rows by 3 columns gives 6.
    int GetSelectedCount() const { return int(m_SelectedCellMap.size()); }
    CCellID GetNextItem(CCellID cell, unsigned nFlags) const;
    void SaveSelectedRows(std::vector<int>& rows) const;
    void RestoreSelectedRows(const std::vector<int>& rows, int nRow, bool bDeleted);

    // Editing.
    virtual void OnEditCell(int nRow, int nCol, QPoint point, int nChar);
    virtual void OnEndEditCell(int nRow, int nCol, const std::string& text);
    virtual bool ValidateEdit(int nRow, int nCol, const std::string& text);
    virtual void EndEditing();
    LRESULT OnEndInPlaceEdit(GV_DISPINFO* pDispInfo); // the editors' end-of-edit record

    // Clipboard and drag and drop.
    virtual void CutSelectedText();
    // The result is a new object that belongs to the caller, who must hand it to the clipboard or
    // a drag, or delete it. It is null when the selection is no valid range.
    virtual QMimeData* CopyTextFromGrid();
    // Default arguments of a virtual method follow the type the call is made through, so an
    // override should repeat the same default to avoid two behaviours.
    virtual bool PasteTextToGrid(CCellID cell, const QMimeData* data, bool bSelectPastedCells = true);
    virtual void OnBeginDrag();
    // The answer is one of the DROPEFFECT values, which the Qt event handlers translate into a Qt
    // drop action.
    virtual int OnDragEnter(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point);
    virtual int OnDragOver(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point);
    virtual void OnDragLeave();
    virtual bool OnDrop(const QMimeData* data, int dropEffect, QPoint point);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    void ClearCells(CCellRange selection);
    // A picture of the focus cell for a derived grid's own drag feedback; null without one.
    virtual QPixmap CreateDragImage(QPoint* pHotSpot);
    bool IsCommandEnabled(int nCommandId) const; // update state of the edit commands
    void OnCommand(int nCommandId);
    std::string GetRangeText(const CCellRange& range) const; // the clipboard text of a range

    // Sorting, files, auto-fill.
    void SetSortColumn(int nCol);
    int GetSortColumn() const { return m_nSortColumn; }
    void SetSortAscending(bool b) { m_bAscending = b; }
    bool GetSortAscending() const { return m_bAscending; }
    void SetCompareFunction(PFNLVCOMPARE fn) { m_pfnCompare = fn; }
    bool SortItems(int nCol, bool bAscending, LPARAM data = 0);
    bool SortItems(PFNLVCOMPARE pfnCompare, LPARAM data, bool bAscending, LPARAM extra = 0);
    bool Save(const std::string& fileName, char sep = ',');
    bool Load(const std::string& fileName, char sep = ',');
    void AutoFill();

    // Printing.
    void Print(QPrinter* printer = nullptr);
    virtual void OnBeginPrinting(QPainter* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(QPainter* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(QPainter* pDC, CPrintInfo* pInfo);

    // Test and owner helpers.
    int GetPaintedCellCount() const { return m_nCellsDrawn; } // cells drawn by the last paint
    // While OnDraw paints its cells (after filling the cell area): cells may copy their texts'
    // pixels from the text cache until some text of this paint has spilled outside its cell.
    bool IsPaintingCells() const { return m_bPaintingCells; }
    // The resolution of the device OnDraw paints into, read once at its start (invalid outside it).
    QSize PaintDpi() const { return m_PaintDpi; }
    bool TextOverhangs() const { return m_bTextOverhangs; }
    void SetTextOverhangs() { m_bTextOverhangs = true; }
    // Every text drawn by shaping it again (the cache's result is then compared against it in tests).
    void SetTextCacheEnabled(bool b) { m_bTextCache = b; }

signals:
    // A message posted (asynchronously) to the owner: WM_COMMAND pings, scroll copies, column moves.
    void PostedToOwner(unsigned message, qint64 wParam, qint64 lParam);

protected:
    // Ownership of the new cell passes to the caller, so an override can return its own cell
    // class.
    virtual std::unique_ptr<CGridCellBase> CreateCell(int nRow, int nCol);
    virtual void DestroyCell(int nRow, int nCol);
    // The cell comes by non-const reference, so an override can change which cell its caller goes
    // on with.
    virtual void OnFixedRowClick(CCellID& cell);
    virtual void OnFixedColumnClick(CCellID& cell);
    void OnSelecting(const CCellID& cell);
    void SelectColumns(CCellID cell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectRows(CCellID cell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectCells(CCellID cell, bool bForceRedraw = false, bool bSelectCells = true);
    bool MouseOverRowResizeArea(QPoint point);
    bool MouseOverColumnResizeArea(QPoint point);
    bool MouseOverColumnDragArea(QPoint point);
    void ValidateAndModifyCellContents(int nRow, int nCol, const std::string& text);
    // Puts the changed text in the cell; keeps it (modified, redrawn) when it validates and the owner
    // accepts GVN_ENDLABELEDIT, otherwise puts old back.
    void CommitCellText(int nRow, int nCol, const std::string& text, const std::string& old);
    bool SortItems(PFNLVCOMPARE pfnCompare, int nCol, bool bAscending, LPARAM data, int low, int high);
    virtual void PrintColumnHeadings(QPainter* pDC, CPrintInfo* pInfo);
    virtual void PrintHeader(QPainter* pDC, CPrintInfo* pInfo);
    virtual void PrintFooter(QPainter* pDC, CPrintInfo* pInfo);
    virtual void PrintRowButtons(QPainter* pDC, CPrintInfo* pInfo);
    // The row, the rectangle and the first flag are references, so their changes carry over to the
    // caller and from one call to the next.
    virtual void PrintFixedRowCells(int nStartColumn, int nStopColumn, int& row, QRect& rect, QPainter* pDC, bool& bFirst);
    void PostToOwner(unsigned message, qint64 wParam, qint64 lParam);
    void SendCacheHint(const CCellRange& range);

    // Qt events.
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Called by Qt when a scroll bar moves. The base version is what would repaint the viewport,
    // so the override has to take care of that itself.
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Receives ticks from every timer started on this object, so they are told apart by timer id.
    void timerEvent(QTimerEvent* e) override;
    // Qt asks this for Tab and Shift+Tab before the key press is delivered. Answering true ends
    // the matter there, while false lets the key reach keyPressEvent.
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

public:
    // Win32-style input entry points; the Qt events call these, tests may call them directly.
    void OnLButtonDown(Qt::KeyboardModifiers mods, QPoint point);
    void OnMouseMove(Qt::KeyboardModifiers mods, QPoint point);
    void OnLButtonUp(Qt::KeyboardModifiers mods, QPoint point);
    void OnLButtonDblClk(Qt::KeyboardModifiers mods, QPoint point);
    void OnRButtonDown(QPoint point);
    void OnRButtonUp(QPoint point);
    void OnMouseWheel(int zDelta);
    void OnKeyDown(int nChar, Qt::KeyboardModifiers mods);
    void OnCaptureChanged();
    bool CancelColumnDrag(); // Escape during a heading drag
    void OnAutoScrollTimer(QPoint cursorPos);

private:
    // CGridCell may touch the private members, so a change to them has to be checked against that
    // class too.
    friend class CGridCell;
    using Row = std::vector<std::unique_ptr<CGridCellBase>>;

    void DiscardEditors(); // closes an open in-place editor without storing its text
    void EnsurePositions() const;
    // With heights 20, 0 and 30 the positions are 0, 20 and 20: a hidden row shares its position
    // with the row after it.
    long long RowPos(int row) const; // sum of the heights of the rows before `row`
    long long ColPos(int col) const;
    // Belongs after each change to a row height or to the number of rows; otherwise the cached
    // positions keep describing the old layout.
    void MarkRowsDirty() { m_bRowPosDirty = true; }
    void MarkColsDirty() { m_bColPosDirty = true; }
    // Packs the column into the upper 32 bits and the row into the lower, so row 2, column 1
    // becomes 4294967298. The inner cast to 32 bits matters for negative rows: widened directly,
    // -1 would fill the upper half and destroy the column. Maps with this key run column by
    // column, and by row within a column.
    static std::uint64_t SelKey(int row, int col) { return (std::uint64_t(std::uint32_t(col)) << 32) | std::uint32_t(row); }
    // lastFont is a reference to a pointer, so what one call stores there is seen by the caller
    // and by the next call. The font it points to must live as long as the run of calls.
    void PaintCell(QPainter* pDC, CGridCellBase* cell, int row, int col, const QRect& rect, const QFont*& lastFont);
    void ShowTitleTip(const CCellID& cell);
    void DrawTrackLine(QPainter* p);
    Qt::KeyboardModifiers m_mods;

    int m_nID = 0;
    // Empty until SetNotifyHandler is called. Calling an empty std::function throws, so it has to
    // be tested before use.
    NotifyHandler m_notify;
    // The fixed counts are part of the totals and not added to them: 10 rows with 1 fixed leave
    // rows 1 to 9 for data.
    int m_nRows = 0, m_nFixedRows = 0, m_nCols = 0, m_nFixedCols = 0;
    // One entry for each row or column, which must stay in step with the counts above.
    std::vector<int> m_arRowHeights, m_arColWidths;
    // Derived from the sizes above, and mutable so that const geometry queries can refill them
    // when needed.
    mutable std::vector<long long> m_rowPos, m_colPos;
    // Both start as dirty because the position vectors are still empty and must be built before
    // their first use.
    mutable bool m_bRowPosDirty = true, m_bColPosDirty = true;
    // Indexed by row and then by column. Erasing a row destroys its cells with it, and raw
    // pointers to them then dangle.
    std::vector<Row> m_RowData;
    const CGridCellClass* m_pRtcDefault = nullptr;
    mutable CGridDefaultCell m_cellDefault, m_cellFixedColDef, m_cellFixedRowDef, m_cellFixedRowColDef;
    const std::vector<QPixmap>* m_pImageList = nullptr;
    CCellID m_idCurrentCell, m_idTopLeftCell, m_LeftClickDownCell, m_SelectionStartCell;
    // Ordered by SelKey. Editing a cell can change the selection, so a loop that edits walks over
    // a copy of the map.
    std::map<std::uint64_t, CCellID> m_SelectedCellMap, m_PrevSelectedCellMap;
    // Has a fixed size whatever the column count is, so an index has to lie between 0 and 99.
    unsigned char m_Filtered[100] = {};
    CTitleTip* m_pTitleTip = nullptr;
    // A QPointer turns null when its grid is deleted first, so an entry has to be tested before it
    // is used.
    std::vector<QPointer<CGridCtrl>> m_childGrids; // their forwarders point here; cut when this grid goes

    COLORREF m_crGridBkColour, m_crGridLineColour, m_crTTipBackClr = CLR_DEFAULT, m_crTTipTextClr = CLR_DEFAULT;
    bool m_bVirtualMode = false;
    GRIDCALLBACK m_pfnCallback = nullptr;
    LPARAM m_lParam = 0;
    int m_nGridLines = GVL_BOTH;
    bool m_bEditable = true, m_bModified = false, m_bAllowDragAndDrop = false, m_bTvlDragAndDrop = false;
    bool m_bHighlightDropRow = false, m_bListMode = false, m_bClientEdge = true;
    bool m_bSingleRowSelection = false, m_bSingleColSelection = false, m_bAllowDraw = true;
    bool m_bEnableSelection = true, m_bFixedRowSelection = true, m_bFixedColumnSelection = true;
    bool m_bSortOnClick = false, m_bHandleTabKey = true, m_bDoubleBuffer = true, m_bTitleTips = true;
    bool m_bWysiwygPrinting = false, m_bHiddenColUnhide = true, m_bHiddenRowUnhide = true;
    bool m_bAllowColHide = true, m_bAllowRowHide = true, m_bTrackFocusCell = true, m_bFrameFocus = true;
    bool m_bFocusHover = false, m_bShowScrollBars = true, m_bAllowRowResize = true, m_bAllowColumnResize = true;
    bool m_bMouseWheel = true, m_bPostDrawCells = false, m_bColumnDrag = false, m_bShadedPrintOut = true;
    int m_nAutoSizeColumnStyle = GVS_BOTH;
    double m_dHeightMulti = 1.33;
    int m_nRowsPerWheelNotch = 3;
    // Columns count from 0, so -1 stands for no column, here and in the drag and sort columns
    // below.
    int m_nFrozenColumn = -1;
    int m_nDragSourceCol = -1, m_nDragTargetCol = -1;
    bool m_bDropAfter = false;
    int m_MouseMode = MOUSE_NOTHING;
    bool m_bLMouseButtonDown = false, m_bRMouseButtonDown = false;
    QPoint m_LeftClickDownPoint, m_LastMousePoint;
    // Sends its ticks to timerEvent and not to a signal, and stops by itself when it is destroyed
    // with the grid.
    QBasicTimer m_autoScrollTimer;
    int m_nTimerID = 0;
    int m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    int m_nSortColumn = -1;
    bool m_bAscending = true;
    PFNLVCOMPARE m_pfnCompare = nullptr;
    int m_nBarState = 0;
    int m_nVScrollMax = 0, m_nHScrollMax = 0;
    bool m_bInResetScrollBars = false;
    int m_trackLine = -1; // position of the resize line while sizing (x or y), -1 when none
    // In row highlight mode the drag handlers store the cell under the pointer here. OnDrop pastes
    // at this cell and does not look the position up again from the drop point.
    CCellID m_LastDragOverCell;
    int m_nCellsDrawn = 0;
    // Cell rectangles invalidated since the last OnDraw; at kMaxPendingRects the whole view is.
    void InvalidateViewportRect(const QRect& rect);
    static constexpr int kMaxPendingRects = 64;
    // Counts the rectangles without storing them. It has to return to zero with each paint, or the
    // limit would soon be reached for good.
    int m_nPendingRects = 0;
    bool m_bPaintingCells = false;
    // A default QSize is -1 by -1, which isValid() rejects, and that marks the time outside
    // painting.
    QSize m_PaintDpi;
    bool m_bTextOverhangs = false;
    bool m_bTextCache = true;

    // Printing.
    int m_nHeaderHeight = 2, m_nFooterHeight = 2, m_nLeftMargin = 4, m_nRightMargin = 4;
    int m_nTopMargin = 1, m_nBottomMargin = 1, m_nGap = 1;
    QFont m_PrinterFont;
    QSize m_CharSize, m_PaperSize, m_LogicalPageSize;
    int m_nPageHeight = 0, m_nPageWidth = 0, m_nCurrPrintRow = 0, m_nPrintColumn = 0;
    int m_nNumPages = 0, m_nPageMultiplier = 1;
};

#include "platform/core/Format.h"
// Format builds the whole string first, so the cell is set once through the ordinary SetItemText
// path. The format text and the argument types have to match what Format expects.
template <class... A>
bool CGridCtrl::SetItemTextFmt(int nRow, int nCol, const char* fmt, A... args)
{
    return SetItemText(nRow, nCol, Format(fmt, args...));
}
