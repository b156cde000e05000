// The ordinary text cell that stores every attribute, and the default cell whose attributes every
// cell of its kind falls back to.
#pragma once
#include <optional>

#include <QFont>
#include <QPointer>
#include <QString>

#include "gui/grid/GridCellBase.h"

class CGridCell : public CGridCellBase {
public:
    CGridCell();
    ~CGridCell() override = default;

    void SetText(const std::string& text) override;
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(LPARAM lParam) override { m_lParam = lParam; }
    void SetFormat(unsigned nFormat) override { m_nFormat = nFormat; }
    void SetTextClr(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackClr(COLORREF clr) override { m_crBkClr = clr; }
    void SetFont(const QFont* font) override;
    void SetMargin(unsigned nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCtrl* grid) override { m_pGrid = grid; }
    void SetCoords(int, int) override {}

    const std::string& GetText() const override { return m_strText; }
    const QString& GetQText() const override { return m_qText; }
    int GetTextWidth(const QFont& font) const override;
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    unsigned GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    const QFont* GetFont() const override;
    const QFont& GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    QWidget* GetEditWnd() const override { return m_pEditWnd; }
    unsigned GetMargin() const override;
    bool IsDefaultFont() const override { return !m_plfFont.has_value(); }
    bool IsEditing() const override { return m_bEditing; }

    void Reset() override;
    bool Edit(int nRow, int nCol, QRect rect, QPoint point, int nID, int nChar) override;
    void EndEdit() override;
    void OnEndEdit() override;

    // Used by the cell types that open their own editors.
    void SetEditing(QWidget* editor) { m_bEditing = true; m_pEditWnd = editor; }

protected:
    std::string m_strText;
    QString m_qText; // the text in the painter's form, kept with the text so painting converts nothing
    mutable QFont m_widthFont;  // the font of the cached width
    mutable int m_nTextWidth = -1;
    LPARAM m_lParam = 0;
    int m_nImage = -1;
    unsigned m_nFormat = unsigned(-1);
    COLORREF m_crFgClr = CLR_DEFAULT;
    COLORREF m_crBkClr = CLR_DEFAULT;
    std::optional<QFont> m_plfFont;
    unsigned m_nMargin = unsigned(-1);
    bool m_bEditing = false;
    CGridCtrl* m_pGrid = nullptr;
    QPointer<QWidget> m_pEditWnd;
};

class CGridDefaultCell : public CGridCell {
public:
    CGridDefaultCell();

    virtual unsigned GetStyle() const { return m_dwStyle; }
    virtual void SetStyle(unsigned s) { m_dwStyle = s; }
    virtual int GetWidth() const { return m_Size.width(); }
    virtual int GetHeight() const { return m_Size.height(); }
    virtual void SetWidth(int w) { m_Size.setWidth(w); }
    virtual void SetHeight(int h) { m_Size.setHeight(h); }

    void SetData(LPARAM) override {}
    void SetState(unsigned) override {}
    unsigned GetState() const override { return m_nState | GVIS_READONLY; }
    void SetCoords(int, int) override {}
    void SetFont(const QFont* font) override;
    const QFont* GetFont() const override { return &m_Font; }
    const QFont& GetFontObject() const override { return m_Font; }
    unsigned GetFormat() const override { return m_nFormat; }
    unsigned GetMargin() const override { return m_nMargin; }

private:
    QSize m_Size{30, 10};
    QFont m_Font;
    unsigned m_dwStyle = 0;
};
