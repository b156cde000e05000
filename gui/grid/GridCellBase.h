// The abstract grid cell: the virtual operations through which the grid reads, writes, sizes, draws,
// prints and edits a cell, and the runtime class from which the grid creates cells of a type.
#pragma once
#include <memory>
#include <typeinfo>
#include <string>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "gui/grid/GridDefs.h"

class QPainter;
class QWidget;
class CGridCellBase;
class CGridDefaultCell;

// A cell type the grid can create by class; `Of<T>()` gives the one class object of a type.
struct CGridCellClass {
    const char* name;
    std::unique_ptr<CGridCellBase> (*create)();
    template <class T>
    static const CGridCellClass* Of()
    {
        static const CGridCellClass cls{typeid(T).name(), [] { return std::unique_ptr<CGridCellBase>(new T); }};
        return &cls;
    }
};
#define RUNTIME_CLASS(T) (CGridCellClass::Of<T>())

class CGridCellBase {
public:
    CGridCellBase() = default;
    virtual ~CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = delete;

    virtual void SetText(const std::string& text) = 0;
    virtual void SetImage(int nImage) = 0;
    virtual void SetData(LPARAM lParam) = 0;
    virtual void SetState(unsigned nState) { m_nState = nState; }
    virtual void SetFormat(unsigned nFormat) = 0;
    virtual void SetTextClr(COLORREF clr) = 0;
    virtual void SetBackClr(COLORREF clr) = 0;
    virtual void SetFont(const QFont* font) = 0;
    virtual void SetMargin(unsigned nMargin) = 0;
    virtual void SetGrid(CGridCtrl* grid) = 0;
    virtual void SetCoords(int nRow, int nCol) = 0;
    virtual void SetCanBeEnabled(bool b) { m_bCanBeEnabled = b; }

    virtual const std::string& GetText() const = 0;
    virtual const QString& GetQText() const = 0;
    // Width of the text in the font, measured once per text and font (painting asks every time).
    virtual int GetTextWidth(const QFont& font) const;
    virtual const std::string& GetTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual unsigned GetState() const { return m_nState; }
    virtual unsigned GetFormat() const = 0;
    virtual COLORREF GetTextClr() const = 0;
    virtual COLORREF GetBackClr() const = 0;
    virtual const QFont* GetFont() const = 0;
    virtual const QFont& GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual QWidget* GetEditWnd() const = 0;
    virtual unsigned GetMargin() const = 0;
    virtual bool GetCanBeEnabled() const { return m_bCanBeEnabled; }
    virtual CGridDefaultCell* GetDefaultCell() const;
    virtual bool IsDefaultFont() const = 0;
    virtual bool IsEditing() const = 0;
    bool IsFocused() const { return GetState() & GVIS_FOCUSED; }
    bool IsFixed() const { return GetState() & GVIS_FIXED; }
    bool IsFixedCol() const { return GetState() & GVIS_FIXEDCOL; }
    bool IsFixedRow() const { return GetState() & GVIS_FIXEDROW; }
    bool IsSelected() const { return GetState() & GVIS_SELECTED; }
    bool IsReadOnly() const { return GetState() & GVIS_READONLY; }
    bool IsModified() const { return GetState() & GVIS_MODIFIED; }
    bool IsDropHighlighted() const { return GetState() & GVIS_DROPHILITED; }

    // Copies the attributes of another cell (the grid first); post-draw and can-be-enabled stay.
    virtual CGridCellBase& operator=(const CGridCellBase& other);
    virtual void Reset();

    virtual bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true);
    // True when the next Draw covers every pixel of its rectangle and the one past its right and
    // bottom edges with its own ground; the grid then need not erase beneath the cell first.
    virtual bool PaintsOwnGround() const { return false; }
    virtual bool GetTextRect(QRect& rect);
    virtual bool GetTipTextRect(QRect& rect) { return GetTextRect(rect); }
    virtual QSize GetTextExtent(const std::string& text, QPainter* pDC = nullptr);
    virtual QSize GetCellExtent(QPainter* pDC);

    virtual bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) { (void)nRow; (void)nCol; (void)rect; (void)point; (void)nID; (void)nChar; return false; }
    virtual bool ValidateEdit(const std::string& text) { (void)text; return true; }
    virtual void EndEdit() {}
    virtual bool PrintCell(QPainter* pDC, int nRow, int nCol, QRect rect);
    virtual void OnEndEdit() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    virtual void OnClick(QPoint) {}
    virtual void OnClickDown(QPoint) {}
    virtual void OnRClick(QPoint) {}
    virtual void OnDblClick(QPoint) {}
    virtual bool OnSetCursor(QWidget* w);

    int m_nPostDraw = 0;

protected:
    unsigned m_nState = 0;
    bool m_bCanBeEnabled = true;
};
