// A widget's look switched between the states its own style sheet names by a property
// (`Widget[name="value"] { ... }`): the widget alone is styled again, not every control inside it.
#pragma once

class QString;
class QWidget;

namespace tvlgui {

// Sets the property `name` of w to value and, when that changes it, styles w again.
void SetStyleState(QWidget* w, const char* name, const QString& value);

} // namespace tvlgui
