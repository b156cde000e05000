// The order form's background by its side: navy for a buy, maroon for a sell, grey for none. One
// style sheet names the three and is set once; a new side switches a property of the form alone.
#pragma once
#include <QColor>
#include <string>

class QWidget;

namespace l1ui {

// formClass: the form's class as the sheet selects it; texts: the selector of its light texts.
void ShowSideLook(QWidget* form, const char* formClass, const char* texts, const std::string& side);
// The colour the sheet gives the form's light texts, for a text the form paints itself.
QColor SideTextColour();

} // namespace l1ui
