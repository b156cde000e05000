// Static text painting and dialog-bar edit colouring.
#include "gui/controls/TvlStatic.h"

#include "gui/controls/Notify.h"
#include "gui/skin/Skin.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Draws a label as a pixmap or as one line of coloured text with optional edge lines, and colours
// the edits of a dialog bar. A pixmap replaces text and lines alike; otherwise PaintText fills the
// ground first and paintEvent draws the lines over it. In the bar, each added child schedules
// UpdateEditBrush.
CTvlStatic::CTvlStatic(QWidget* parent) : QFrame(parent), m_clrText(SkinPalette::Text), m_clrBk(SkinPalette::Background) {}

CTvlStatic::CTvlStatic(const QString& text, QWidget* parent) : CTvlStatic(parent) { m_strText = text; }

void CTvlStatic::PaintText(QPainter* p, const QRect& rect) const
{
    // The painter belongs to the caller, so its font and pen are put back at the end.
    p->save();
    p->setFont(font());
    p->fillRect(rect, ColorRefToQColor(m_clrBk));
    QRect r = rect;
    // Alignment 0 is left, 1 centre and 2 right; left and right text keeps one pixel off its edge.
    if (m_nAlign == 0)
        r.adjust(1, 0, 0, 0);
    else if (m_nAlign == 2)
        r.adjust(0, 0, -1, 0);
    const Qt::Alignment h = m_nAlign == 1 ? Qt::AlignHCenter : m_nAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
    p->setPen(ColorRefToQColor(m_clrText));
    p->drawText(r, h | Qt::AlignVCenter | Qt::TextSingleLine, m_strText);
    p->restore();
}

void CTvlStatic::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_pixmap.isNull()) {
        p.drawPixmap(rect(), m_pixmap);
        return;
    }
    PaintText(&p, rect());
    // The right separator takes precedence: with it set, a sunken frame's edges are not drawn.
    if (m_bRightSeparator) {
        p.setPen(ColorRefToQColor(SkinPalette::Separator));
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    } else if (frameShadow() == QFrame::Sunken) {
        p.setPen(ColorRefToQColor(SkinPalette::Separator));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(ColorRefToQColor(SkinPalette::Light));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
}

QSize CTvlStatic::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(m_strText) + 8, fm.height() + 4);
}

void CTvlDlgBar::UpdateEditBrush()
{
    const QColor bk = ColorRefToQColor(m_clrEditBk);
    for (QWidget* w : findChildren<QWidget*>()) {
        const int id = GetCtrlId(w);
        // An id of 0 never matches, so an m_nEditId of 0 does not colour the widgets without an
        // id.
        if (id != 0 && (id == m_nEditId || id == 1001)) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Base, bk);
            w->setPalette(pal);
            w->setAutoFillBackground(true);
        }
    }
}

void CTvlDlgBar::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    // Qt reports a child while it is still being constructed, before its id can be set, so the
    // colouring waits for the event loop.
    if (e->added())
        QTimer::singleShot(0, this, [this] { UpdateEditBrush(); });
}

void CTvlDlgBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit leftButtonDown(e->position().toPoint());
    QWidget::mousePressEvent(e);
}
