// A symbol entry box: typed letters become upper case, lower case while Shift, Ctrl or Alt is held;
// the edit shortcuts (copy, cut, paste, undo, select all) keep working.
#pragma once
#include <QLineEdit>

namespace tvl::bundlex {

class SymbolBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Places a dialog 100 twips right of and below its owner's top-left corner.
void PlaceBesideOwner(QWidget* dialog, QWidget* owner);

} // namespace tvl::bundlex
