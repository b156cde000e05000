// The font pick over the non-native font dialog, so tests and every desktop see the same dialog.
#include "gui/controls/FontPick.h"

#include <QFontDialog>

bool PickFont(QWidget* parent, QFont& font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (ok)
        font = chosen;
    return ok;
}
