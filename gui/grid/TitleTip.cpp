// The title tip: placed over the cell, hidden when the pointer leaves the cell, and passing a click
// on itself to the grid beneath at the same position.
#include "gui/grid/TitleTip.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

CTitleTip::CTitleTip(QWidget* parent) : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_pParentWnd(parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
}

void CTitleTip::Show(QRect rectTitle, const std::string& text, QRect rectHover, const QFont& font, COLORREF crText, COLORREF crBack)
{
    if (isVisible() || !Wanted(rectTitle, text, font))
        return;
    m_text = QLatin1Char(' ') + QString::fromStdString(text) + QLatin1Char(' ');
    setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(m_text);
    auto* area = qobject_cast<QAbstractScrollArea*>(m_pParentWnd);
    QWidget* base = area ? area->viewport() : m_pParentWnd;
    m_rectHover = rectHover.adjusted(0, 0, 1, 1).translated(-rectTitle.topLeft());
    m_crText = crText;
    m_crBack = crBack;
    setGeometry(QRect(base->mapToGlobal(rectTitle.topLeft()), QSize(width, rectTitle.height())));
    show();
}

bool CTitleTip::Wanted(const QRect& rectTitle, const std::string& text, const QFont& font)
{
    if (rectTitle.isEmpty() || !QApplication::focusWidget())
        return false;
    const int width = QFontMetrics(font).horizontalAdvance(QLatin1Char(' ') + QString::fromStdString(text) + QLatin1Char(' '));
    return rectTitle.right() < rectTitle.left() + width; // else the text fits its cell
}

void CTitleTip::Hide()
{
    if (isVisible())
        hide();
}

void CTitleTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_crBack == CLR_DEFAULT ? palette().toolTipBase().color() : ToQColor(m_crBack));
    p.setPen(m_crText == CLR_DEFAULT ? palette().toolTipText().color() : ToQColor(m_crText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

void CTitleTip::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_rectHover.contains(e->position().toPoint()))
        Hide();
}

void CTitleTip::mousePressEvent(QMouseEvent* e)
{
    // The click belongs to the cell beneath: hide and hand it on at the same screen position.
    Hide();
    auto* area = qobject_cast<QAbstractScrollArea*>(m_pParentWnd);
    QWidget* base = area ? area->viewport() : m_pParentWnd;
    const QPointF local = base->mapFromGlobal(e->globalPosition());
    QMouseEvent press(QEvent::MouseButtonPress, local, e->globalPosition(), e->button(), e->buttons(), e->modifiers());
    QApplication::sendEvent(base, &press);
}
