// Tab-order focus moves shared by the edits and combos.
#include "gui/controls/Notify.h"

#include <QComboBox>
#include <QWidget>

// Walks the focus chain once round from the starting control and focuses the first visible,
// enabled tab stop in its window.
void TvlGoToNextCtrl(QWidget* from)
{
    if (!from || !from->parentWidget())
        return;
    QWidget* start = from;
    if (auto* combo = qobject_cast<QComboBox*>(from->parentWidget()))
        start = combo;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        // Children of the start, such as a combo's edit field, are passed over.
        if (start->isAncestorOf(w) || w->window() != start->window())
            continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
