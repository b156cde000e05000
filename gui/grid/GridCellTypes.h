// Cell types with typed editors: check box, drop-down lists (plain, price, quantity), time picker,
// and the integer, decimal, quantity and upper-case text cells.
#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "gui/grid/GridCell.h"
#include "gui/grid/InPlaceList.h"

// Gives grid cells their own ways of editing a value. The check cell opens no editor: a click
// inside the box flips the value, using the rectangle kept from the last draw. The other cells
// create an editor widget in Edit and attach it with SetEditing. The drop-down cells share one
// Edit and vary it through ListMode and ConfigureList, while the text cells choose the editor's
// style, mode and settings. Assignment takes the type-specific fields only from a source of a
// matching type.
class CGridCellCheck : public CGridCell {
public:
    int SetCheck(int bChecked = 1);
    int GetCheck() const { return m_bChecked; }
    CGridCellBase& operator=(const CGridCellBase& other) override;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    bool GetTextRect(QRect& rect) override;
    QSize GetCellExtent(QPainter* pDC) override;
    // Returns true without opening anything; OnClick does the changing.
    bool Edit(int, int, QRect, QPoint, int, int) override { return true; }
    void OnClick(QPoint pointCellRelative) override;
    QRect GetCheckPlacement() const; // the box inside the last drawn cell rectangle

private:
    int m_bChecked = 0;
    // Cell rectangle of the last Draw in viewport coordinates, empty until then.
    QRect m_Rect;
};

class CGridCellCombo : public CGridCell {
public:
    void SetOptions(const std::vector<std::string>& options) { m_Strings = options; }
    const std::vector<std::string>& GetOptions() const { return m_Strings; }
    void SetStyle(unsigned dwStyle) { m_dwStyle = dwStyle; }
    unsigned GetStyle() const { return m_dwStyle; }
    CGridCellBase& operator=(const CGridCellBase& other) override;
    // The edit box inside the open list, or null; not the list itself.
    QWidget* GetEditWnd() const override;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    QSize GetCellExtent(QPainter* pDC) override;
    bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) override;
    void EndEdit() override;

protected:
    // Read by Edit when it creates the list, so an override takes effect the next time the list
    // opens.
    virtual int ListMode() const { return INPLACELIST_PLAIN; }
    // Called by Edit once the list exists and is attached; the place for a subclass to pass on its
    // settings.
    virtual void ConfigureList(CInPlaceList*) {}
    std::vector<std::string> m_Strings;
    unsigned m_dwStyle = CBS_DROPDOWN;
};

// A drop-down for prices. The increments and flags are only stored here; ConfigureList copies them
// into the edit box each time a list opens, so a setter called while one is open waits for the
// next.
class CGridCellComboPrice : public CGridCellCombo {
public:
    void SetIncAmt(double d) { m_dIncAmt = d; }
    double GetIncAmt() const { return m_dIncAmt; }
    void SetIncAmtLR(double d) { m_dIncAmtLR = d; }
    double GetIncAmtLR() const { return m_dIncAmtLR; }
    void SetShiftIncAmt(double d) { m_dShiftIncAmt = d; }
    double GetShiftIncAmt() const { return m_dShiftIncAmt; }
    void SetShiftIncAmtLR(double d) { m_dShiftIncAmtLR = d; }
    double GetShiftIncAmtLR() const { return m_dShiftIncAmtLR; }
    void SetAllowEdit(bool b) { m_bAllowEdit = b; }
    bool GetAllowEdit() const { return m_bAllowEdit; }
    void SetNegative(bool b) { m_bNegative = b; }
    bool GetNegative() const { return m_bNegative; }
    CGridCellBase& operator=(const CGridCellBase& other) override;

protected:
    int ListMode() const override { return INPLACELIST_PRICE; }
    void ConfigureList(CInPlaceList* list) override;

private:
    double m_dIncAmt = 0.01, m_dIncAmtLR = 0, m_dShiftIncAmt = 0, m_dShiftIncAmtLR = 0;
    bool m_bAllowEdit = true, m_bNegative = false;
};

// Differs from the plain combo in the list mode alone; options, style and assignment are
// inherited.
class CGridCellComboQty : public CGridCellCombo {
protected:
    int ListMode() const override { return INPLACELIST_QTY; }
};

class CGridCellDateTime : public CGridCell {
public:
    CGridCellDateTime();
    explicit CGridCellDateTime(unsigned dwStyle);
    void Init(unsigned dwStyle);
    void SetTime(std::time_t time);
    // A reference to the stored time: writing through it does not refresh the text, which SetTime
    // does.
    std::time_t& GetTime() { return m_cTime; }
    CGridCellBase& operator=(const CGridCellBase& other) override;
    // Here the picker itself is the edit window, unlike the combo, which returns an inner edit
    // box.
    QWidget* GetEditWnd() const override { return m_pEditWnd; }
    QSize GetCellExtent(QPainter* pDC) override;
    bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) override;
    void EndEdit() override;

private:
    std::time_t m_cTime;
    // Selects the text format in SetTime and is passed to the picker with bit 0 added.
    unsigned m_dwStyle = 0;
};

// Right-aligned integer cell. The sign flag reaches the editor when it opens, so changing it does
// not affect one already open.
class CGridCellNumeric : public CGridCell {
public:
    void SetNegative(bool b) { m_bNegative = b; }
    CGridCellBase& operator=(const CGridCellBase& other) override;
    bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) override;

private:
    bool m_bNegative = false;
};

class CGridCellDouble : public CGridCell {
public:
    void SetPrecision(int n) { m_nPrecision = n; }
    void SetNegative(bool b) { m_bNegative = b; }
    CGridCellBase& operator=(const CGridCellBase& other) override;
    bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) override;

private:
    // Handed to the editor as its number of decimals on opening; it does not reformat the cell's
    // text.
    int m_nPrecision = 99;
    bool m_bNegative = false;
};

// Has no fields of its own, so the inherited assignment is enough.
class CGridCellQty : public CGridCell {
public:
    bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) override;
};

class CGridCellUpper : public CGridCell {
public:
    bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) override;
};
