// The time picker editor: sized to "23:59:59" at the cell's top left, edits hours, minutes and
// seconds, and ends on Tab, Enter, Escape (restoring the time) or Ctrl with an arrow.
#include "gui/grid/InPlaceDateTime.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/InPlaceCommon.h"

CInPlaceDateTime::CInPlaceDateTime(CGridCtrl* parent, QRect rect, unsigned dwStyle, int nID, int nRow, int nColumn,
                                   COLORREF, COLORREF, std::time_t* pcTime, int nFirstChar, const std::string& initText)
    : QDateTimeEdit(parent->viewport()), m_pGrid(parent), m_nRow(nRow), m_nCol(nColumn), m_pcTime(pcTime),
      m_cInitTime(*pcTime), m_sInitText(initText)
{
    (void)dwStyle;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InPlaceDateTime"));
    setProperty("ctrlId", nID);
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setFont(parent->GetGridFont());
    setDateTime(QDateTime::fromSecsSinceEpoch(*pcTime));
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(QStringLiteral("23:59:59")) + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * 2;
    const int h = fm.height() * 4 / 3 + 2 * 2;
    setGeometry(QRect(rect.topLeft(), QSize(w, h)));
    show();
    setFocus(Qt::OtherFocusReason);
    if (nFirstChar > 31 && nFirstChar != VK_RETURN && !(nFirstChar >= VK_PRIOR && nFirstChar <= VK_DOWN)) {
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(char16_t(nFirstChar))));
        QDateTimeEdit::keyPressEvent(&ev);
    }
}

void CInPlaceDateTime::EndWithKey(int key)
{
    if (key == VK_ESCAPE) {
        *m_pcTime = m_cInitTime;
        setDateTime(QDateTime::fromSecsSinceEpoch(m_cInitTime));
    }
    m_nLastChar = key;
    m_pGrid->setFocus();
    EndEdit();
}

void CInPlaceDateTime::keyPressEvent(QKeyEvent* e)
{
    m_bKeySeen = true;
    if (const int vk = InPlaceEndKey(*e, m_bExitOnArrows)) {
        EndWithKey(vk);
        return;
    }
    QDateTimeEdit::keyPressEvent(e);
    e->accept(); // the editor takes every key; none reaches the grid behind it
}

bool CInPlaceDateTime::event(QEvent* e)
{
    if (QKeyEvent* k = InPlaceTabPress(e)) {
        keyPressEvent(k);
        return true;
    }
    return QDateTimeEdit::event(e);
}

void CInPlaceDateTime::focusOutEvent(QFocusEvent* e)
{
    QDateTimeEdit::focusOutEvent(e);
    EndEdit();
}

void CInPlaceDateTime::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (m_nLastChar != VK_ESCAPE) {
        // The picked time of day replaces the cell's, on the cell's own date.
        QDateTime dt = QDateTime::fromSecsSinceEpoch(*m_pcTime);
        dt.setTime(time());
        *m_pcTime = dt.toSecsSinceEpoch();
    }
    GV_DISPINFO dispinfo = InPlaceEndNotice(this, m_nRow, m_nCol,
                                            m_nLastChar == VK_ESCAPE ? m_sInitText : text().toStdString(), m_nLastChar);
    hide();
    m_pGrid->OnEndInPlaceEdit(&dispinfo);
    deleteLater();
}
