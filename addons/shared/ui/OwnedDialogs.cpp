// A dialog may close others as it closes, so each is held by a guarded pointer until its turn.
#include "addons/shared/ui/OwnedDialogs.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tvl::addons {

void CloseOwnedDialogs(QWidget& window) {
    const QList<QDialog*> found = window.findChildren<QDialog*>();
    std::vector<QPointer<QDialog>> dialogs(found.begin(), found.end());
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (*it && (*it)->isVisible())
            (*it)->reject();
}

} // namespace tvl::addons
