// The font pick over the non-native font dialog, so tests and every desktop see the same dialog.
#include "gui/controls/FontPick.h"

#include "gui/controls/HeldDialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

bool PickFont(QWidget* parent, QFont& font, bool effects)
{
    QFont start = font;
    if (!effects) {
        start.setUnderline(false);
        start.setStrikeOut(false);
    }
    // Held on the heap: the parent may end inside the dialog's loop.
    CHeldDialog<QFontDialog> dialog(start, parent);
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    if (!effects)
        // The dialog's effects are its only check boxes, in a group of their own.
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            box->hide();
            if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()))
                group->hide();
        }
    if (dialog.Exec([](QDialog& d) { return d.exec(); }) != QDialog::Accepted)
        return false;
    font = dialog->selectedFont();
    if (!effects) {
        font.setUnderline(false);
        font.setStrikeOut(false);
    }
    return true;
}
