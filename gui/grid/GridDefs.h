// Shared types of the grid control: cell ids and ranges, colours, state and format bits, item and
// notification records, and the codes the grid sends to its owner.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/ui/WindowMessage.h"

#include <QColor>
#include <QFont>
#include <QRect>

class CGridCtrl;
class QObject;

using COLORREF = std::uint32_t;
using LRESULT = std::intptr_t;
using LPARAM = std::intptr_t;

constexpr COLORREF CLR_DEFAULT = 0xFF000000u;
constexpr COLORREF RGB(int r, int g, int b) { return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16); }
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }
inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Cell state bits.
enum : unsigned {
    GVIS_FOCUSED = 0x01, GVIS_SELECTED = 0x02, GVIS_DROPHILITED = 0x04, GVIS_READONLY = 0x08,
    GVIS_FIXED = 0x10, GVIS_FIXEDROW = 0x20, GVIS_FIXEDCOL = 0x40, GVIS_MODIFIED = 0x80,
};

// Item mask bits of GV_ITEM.
enum : unsigned {
    GVIF_TEXT = 0x001, GVIF_IMAGE = 0x002, GVIF_PARAM = 0x004, GVIF_STATE = 0x008, GVIF_BKCLR = 0x010,
    GVIF_FGCLR = 0x020, GVIF_FORMAT = 0x040, GVIF_FONT = 0x080, GVIF_MARGIN = 0x100,
    GVIF_ALL = 0x1FF,
};

// Text format bits, with the values the windows store in settings.
enum : unsigned {
    DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000,
};

// Virtual keys the grid and its editors speak.
enum : int {
    VK_LBUTTON = 1, VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32,
    VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39,
    VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F2 = 113,
};

// Scroll codes.
enum : int {
    SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2, SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_LEFT = 6,
    SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8,
};
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_BOTH = 3 };

// Messages posted to the owner (PostedToOwner signal).
enum : unsigned {
    WM_GRID_COLUMNMOVED = WM_APP + 0x20C, WM_GRID_SCROLLBARSRESET = WM_APP + 0x20D,
};
enum : unsigned { GRID_PING_LBUTTONDOWN = 0x0201, GRID_PING_MOUSEMOVE = 0x0200, GRID_PING_RBUTTONDOWN = 0x0204, BN_CLICKED = 0 };

// Notification codes (WM_NOTIFY records). The texts are UTF-8 wide strings, so the grid sends the
// wide-character values of the codes that have two forms, as the front end does.
enum : int {
    NM_CLICK = -2, NM_DBLCLK = -3, NM_RCLICK = -5,
    LVN_ITEMCHANGING = -100, LVN_ITEMCHANGED = -101, LVN_DELETEITEM = -103, LVN_COLUMNCLICK = -108,
    LVN_BEGINDRAG = -109, LVN_ODCACHEHINT = -113,
    LVN_BEGINLABELEDITA = -105, LVN_ENDLABELEDITA = -106, LVN_GETDISPINFOA = -150, HDN_ENDTRACKA = -307,
    LVN_BEGINLABELEDITW = -175, LVN_ENDLABELEDITW = -176, LVN_GETDISPINFOW = -177, HDN_ENDTRACKW = -327,
    GVN_BEGINLABELEDIT = LVN_BEGINLABELEDITW, GVN_ENDLABELEDIT = LVN_ENDLABELEDITW,
    GVN_GETDISPINFO = LVN_GETDISPINFOW, GVN_ENDTRACK = HDN_ENDTRACKW,
    GVN_SELCHANGING = LVN_ITEMCHANGING, GVN_SELCHANGED = LVN_ITEMCHANGED, GVN_COLUMNCLICK = LVN_COLUMNCLICK,
    GVN_BEGINDRAG = LVN_BEGINDRAG, GVN_DELETEITEM = LVN_DELETEITEM, GVN_ODCACHEHINT = LVN_ODCACHEHINT,
};

// Control id of every in-place editor.
constexpr int IDC_INPLACE_CONTROL = 8;

// Edit commands routed to the grid.
enum : int { ID_EDIT_COPY = 57634, ID_EDIT_CUT = 57635, ID_EDIT_PASTE = 57637, ID_EDIT_SELECT_ALL = 57642 };

// Drop effects.
enum : int { DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2 };

class CCellID {
public:
    int row = -1, col = -1;
    CCellID() = default;
    CCellID(int nRow, int nCol) : row(nRow), col(nCol) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID& o) const { return row == o.row && col == o.col; }
    bool operator!=(const CCellID& o) const { return !(*this == o); }
};

class CCellRange {
public:
    CCellRange(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1) { Set(minRow, minCol, maxRow, maxCol); }
    void Set(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1)
    {
        m_nMinRow = minRow; m_nMinCol = minCol; m_nMaxRow = maxRow; m_nMaxCol = maxCol;
    }
    bool IsValid() const { return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= 0 && m_nMaxCol >= 0 && m_nMinRow <= m_nMaxRow && m_nMinCol <= m_nMaxCol; }
    bool InRange(int row, int col) const { return row >= m_nMinRow && row <= m_nMaxRow && col >= m_nMinCol && col <= m_nMaxCol; }
    bool InRange(const CCellID& c) const { return InRange(c.row, c.col); }
    CCellID GetTopLeft() const { return {m_nMinRow, m_nMinCol}; }
    CCellRange Intersect(const CCellRange& r) const
    {
        return CCellRange(std::max(m_nMinRow, r.m_nMinRow), std::max(m_nMinCol, r.m_nMinCol),
                          std::min(m_nMaxRow, r.m_nMaxRow), std::min(m_nMaxCol, r.m_nMaxCol));
    }
    int GetMinRow() const { return m_nMinRow; }
    int GetMinCol() const { return m_nMinCol; }
    int GetMaxRow() const { return m_nMaxRow; }
    int GetMaxCol() const { return m_nMaxCol; }
    void SetMinRow(int v) { m_nMinRow = v; }
    void SetMinCol(int v) { m_nMinCol = v; }
    void SetMaxRow(int v) { m_nMaxRow = v; }
    void SetMaxCol(int v) { m_nMaxCol = v; }
    bool operator==(const CCellRange& o) const
    {
        return m_nMinRow == o.m_nMinRow && m_nMinCol == o.m_nMinCol && m_nMaxRow == o.m_nMaxRow && m_nMaxCol == o.m_nMaxCol;
    }

private:
    int m_nMinRow, m_nMinCol, m_nMaxRow, m_nMaxCol;
};

// Attribute record of one cell (SetItem, GetItem, display requests of virtual mode).
struct GV_ITEM {
    int row = 0, col = 0;
    unsigned mask = 0;
    unsigned nState = 0;
    unsigned nFormat = 0;
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    LPARAM lParam = 0;
    QFont lfFont;
    unsigned nMargin = 0;
    std::string strText;
};

// Notification header: the grid (or editor) that sends, its control id and the code.
struct NMHDR {
    QObject* hwndFrom = nullptr;
    std::intptr_t idFrom = 0;
    int code = 0;
};
struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};
struct GV_DISPINFO {
    NMHDR hdr;
    GV_ITEM item;
};
struct GV_CACHEHINT {
    NMHDR hdr;
    CCellRange range;
};

// Print information passed to the print steps.
struct CPrintInfo {
    QRect m_rectDraw;
    int m_nCurPage = 1;
    int m_nMinPage = 1;
    int m_nMaxPage = 1;
    int GetMinPage() const { return m_nMinPage; }
    int GetMaxPage() const { return m_nMaxPage; }
    void SetMaxPage(int n) { m_nMaxPage = n; }
};

// Qt alignment and text flags for a DrawText-style format word.
int GridFormatToQt(unsigned nFormat);
