// The symbol field's three looks (quick mode, the loaded symbol, a typed one) in one sheet, the look
// chosen by a property, so that a look's change does not style the box anew and build its list.
#pragma once

class QWidget;

namespace l1ui {

// Shows look ("quick", "loaded", "typed"; "" none of them) on the symbol field, a combo box: the
// first call gives it the sheet of the skin's colours, later ones switch the property.
void ShowSymbolLook(QWidget* field, const char* look);

} // namespace l1ui
