// Restyling one widget for a new value of a property its style sheet selects on.
#include "gui/skin/StyleState.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace tvlgui {

void SetStyleState(QWidget* w, const char* name, const QString& value)
{
    if (w == nullptr || w->property(name).toString() == value)
        return;
    w->setProperty(name, value);
    // A new sheet would style every child again (and make each combo box build its drop-down list);
    // the property only changes which of the sheet's rules select this widget.
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

} // namespace tvlgui
