// The steady row layout: a pass is marked only when an input of the box layout's arithmetic moved.
#include "gui/controls/SteadyBoxLayout.h"

#include <QWidget>

CSteadyHBoxLayout::ItemState CSteadyHBoxLayout::ItemAt(int i) const
{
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
    return is;
}

CSteadyHBoxLayout::OwnState CSteadyHBoxLayout::Own() const
{
    OwnState s;
    s.margins = contentsMargins();
    s.spacing = spacing();
    s.direction = static_cast<int>(direction());
    s.constraint = static_cast<int>(sizeConstraint());
    s.alignment = static_cast<int>(alignment());
    if (const QWidget* w = parentWidget())
        s.widgetDirection = static_cast<int>(w->layoutDirection());
    return s;
}

CSteadyHBoxLayout::State CSteadyHBoxLayout::Snapshot() const
{
    State s;
    s.valid = true;
    const int n = count();
    s.items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        s.items.push_back(ItemAt(i));
    s.own = Own();
    return s;
}

bool CSteadyHBoxLayout::SameItem(int i, const ItemState& last) const
{
    // The size hint first: a text that changes a label's size differs there, and the rest of the
    // item's reads (each of which asks a changed label for its sizes again) are then not needed.
    QLayoutItem* item = itemAt(i);
    return item->sizeHint() == last.hint && item->minimumSize() == last.min && item->maximumSize() == last.max &&
           static_cast<int>(item->expandingDirections()) == last.expanding &&
           static_cast<int>(item->alignment()) == last.alignment && stretch(i) == last.stretch &&
           item->isEmpty() == last.empty && item->hasHeightForWidth() == last.heightForWidth;
}

bool CSteadyHBoxLayout::SameAsLast() const
{
    const int n = count();
    if (!m_Last.valid || n != static_cast<int>(m_Last.items.size()) || !(Own() == m_Last.own))
        return false;
    for (int i = 0; i < n; ++i)
        if (!SameItem(i, m_Last.items[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

void CSteadyHBoxLayout::invalidate()
{
    if (m_nHeld > 0) {
        m_bInvalidatedWhileHeld = true;
        return;
    }
    if (SameAsLast())
        return;
    m_Last.valid = false;
    ++m_nInvalidations;
    QHBoxLayout::invalidate();
}

void CSteadyHBoxLayout::Release()
{
    if (m_nHeld > 0 && --m_nHeld == 0 && m_bInvalidatedWhileHeld) {
        m_bInvalidatedWhileHeld = false;
        invalidate();
    }
}

void CSteadyHBoxLayout::setGeometry(const QRect& rect)
{
    QHBoxLayout::setGeometry(rect);
    m_Last = Snapshot();
}
