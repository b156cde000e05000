// The ordinary text cell (its attributes, fall-back to the default cell, in-place editing) and the
// default cell, which measures its font to give the grid's default margin, width and height.
#include "gui/grid/GridCell.h"

#include <QApplication>
#include <QFontMetrics>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/InPlaceEdit.h"

CGridCell::CGridCell() = default;

void CGridCell::SetText(const std::string& text)
{
    if (text == m_strText)
        return;
    m_strText = text;
    m_qText = QString::fromUtf8(text.data(), int(text.size()));
    m_nTextWidth = -1;
}

int CGridCell::GetTextWidth(const QFont& font) const
{
    if (m_nTextWidth < 0 || !(m_widthFont == font)) {
        m_widthFont = font;
        m_nTextWidth = QFontMetrics(font).horizontalAdvance(m_qText);
    }
    return m_nTextWidth;
}

void CGridCell::SetFont(const QFont* font)
{
    if (font)
        m_plfFont = *font;
    else
        m_plfFont.reset();
}

unsigned CGridCell::GetFormat() const
{
    if (m_nFormat == unsigned(-1)) {
        const CGridDefaultCell* def = GetDefaultCell();
        return def ? def->GetFormat() : 0;
    }
    return m_nFormat;
}

unsigned CGridCell::GetMargin() const
{
    if (m_nMargin == unsigned(-1)) {
        const CGridDefaultCell* def = GetDefaultCell();
        return def ? def->GetMargin() : 0;
    }
    return m_nMargin;
}

const QFont* CGridCell::GetFont() const
{
    if (m_plfFont)
        return &*m_plfFont;
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

const QFont& CGridCell::GetFontObject() const
{
    if (m_plfFont)
        return *m_plfFont;
    if (const CGridDefaultCell* def = GetDefaultCell())
        return def->GetFontObject();
    static const QFont fallback;
    return fallback;
}

void CGridCell::Reset()
{
    CGridCellBase::Reset();
    m_strText.clear();
    m_qText.clear();
    m_nTextWidth = -1;
    m_lParam = 0;
    m_nImage = -1;
    m_nFormat = unsigned(-1);
    m_crFgClr = m_crBkClr = CLR_DEFAULT;
    m_plfFont.reset();
    m_nMargin = unsigned(-1);
    m_bEditing = false;
    m_pGrid = nullptr;
    m_pEditWnd = nullptr;
}

bool CGridCell::Edit(int nRow, int nCol, QRect rect, QPoint, int nID, int nChar)
{
    if (m_bEditing) {
        if (auto* ed = qobject_cast<CInPlaceEdit*>(m_pEditWnd.data()))
            ed->HandleChar(nChar);
        return true;
    }
    const unsigned fmt = GetFormat();
    const unsigned style = (fmt & DT_RIGHT) ? ES_RIGHT : (fmt & DT_CENTER) ? ES_CENTER : ES_LEFT;
    m_bEditing = true;
    m_pEditWnd = new CInPlaceEdit(GetGrid(), rect, style, nID, nRow, nCol, GetText(), nChar);
    return true;
}

void CGridCell::EndEdit()
{
    if (auto* ed = qobject_cast<CInPlaceEdit*>(m_pEditWnd.data()))
        ed->EndEdit();
}

void CGridCell::OnEndEdit()
{
    m_bEditing = false;
    m_pEditWnd = nullptr;
}

CGridDefaultCell::CGridDefaultCell()
{
    m_nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    m_crFgClr = m_crBkClr = CLR_DEFAULT;
    const QFont f = QApplication::font();
    SetFont(&f);
}

void CGridDefaultCell::SetFont(const QFont* font)
{
    if (!font)
        return;
    m_Font = *font;
    CGridCell::SetFont(font);
    const QFontMetrics fm(m_Font);
    m_nMargin = unsigned(fm.horizontalAdvance(QLatin1Char(' ')));
    m_Size.setWidth(fm.horizontalAdvance(QStringLiteral(" XXXXXXXXXXXX ")));
    if (CGridCtrl* grid = GetGrid())
        m_Size.setHeight(int(fm.height() * grid->GetHeightMulti()));
    else
        m_Size.setHeight(fm.height() * 4 / 3);
}
