// The steady row layout: a pass is marked only when an input of the box layout's arithmetic moved.
#include "gui/controls/SteadyBoxLayout.h"

#include <QWidget>

CSteadyHBoxLayout::State CSteadyHBoxLayout::Snapshot() const
{
    State s;
    s.valid = true;
    const int n = count();
    s.items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        QLayoutItem* item = itemAt(i);
        ItemState is;
        is.hint = item->sizeHint();
        is.min = item->minimumSize();
        is.max = item->maximumSize();
        is.expanding = static_cast<int>(item->expandingDirections());
        is.alignment = static_cast<int>(item->alignment());
        is.stretch = stretch(i);
        is.empty = item->isEmpty();
        is.heightForWidth = item->hasHeightForWidth();
        s.items.push_back(is);
    }
    s.margins = contentsMargins();
    s.spacing = spacing();
    s.direction = static_cast<int>(direction());
    s.constraint = static_cast<int>(sizeConstraint());
    s.alignment = static_cast<int>(alignment());
    if (const QWidget* w = parentWidget())
        s.widgetDirection = static_cast<int>(w->layoutDirection());
    return s;
}

void CSteadyHBoxLayout::invalidate()
{
    if (m_Last.valid && Snapshot() == m_Last)
        return;
    m_Last.valid = false;
    ++m_nInvalidations;
    QHBoxLayout::invalidate();
}

void CSteadyHBoxLayout::setGeometry(const QRect& rect)
{
    QHBoxLayout::setGeometry(rect);
    m_Last = Snapshot();
}
