// Control ids and tab-order focus moves shared by the edits and combos.
#include "gui/controls/Notify.h"

#include <QComboBox>
#include <QVariant>
#include <QWidget>

void SetTvlCtrlId(QWidget* w, int id) { w->setProperty("ctrlId", id); }

int GetTvlCtrlId(const QObject* w)
{
    const QVariant v = w ? w->property("ctrlId") : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

void TvlGoToNextCtrl(QWidget* from)
{
    if (!from || !from->parentWidget())
        return;
    QWidget* start = from;
    if (auto* combo = qobject_cast<QComboBox*>(from->parentWidget()))
        start = combo;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (start->isAncestorOf(w) || w->window() != start->window())
            continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
