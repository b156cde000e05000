// The bar's body laid out at its own minimum width or the bar's, whichever is wider.
#include "gui/controls/ClipBar.h"

#include <QEvent>

#include <algorithm>

CClipBar::CClipBar(QWidget* parent) : QWidget(parent), m_pBody(new QWidget(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize CClipBar::sizeHint() const { return m_pBody->sizeHint(); }

QSize CClipBar::minimumSizeHint() const { return {0, m_pBody->minimumSizeHint().height()}; }

bool CClipBar::event(QEvent* e)
{
    // The body's rows changed (a row shown or hidden, a box refilled): the bar's size follows.
    if (e->type() == QEvent::LayoutRequest) {
        updateGeometry();
        PlaceBody();
    }
    return QWidget::event(e);
}

void CClipBar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PlaceBody();
}

void CClipBar::PlaceBody() { m_pBody->setGeometry(0, 0, std::max(width(), m_pBody->minimumSizeHint().width()), height()); }
