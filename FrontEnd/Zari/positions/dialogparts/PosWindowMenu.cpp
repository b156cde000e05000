// The position windows' window popup.
#include "FrontEnd/Zari/positions/dialogparts/PosWindowMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tvl::positions {

QMenu* AddWindowPopup(QMenu* menu, QWidget* window, const std::function<std::string(int)>& text)
{
    auto label = [&](int id) { return QString::fromStdString(text(id)); };
    QMenu* win = menu->addMenu(label(2615));
    QAction* restore = win->addAction(label(2607), window, [window] { window->showNormal(); });
    restore->setEnabled(window->isMinimized() || window->isMaximized());
    win->addAction(label(2608))->setEnabled(false);  // moved by the header strip
    win->addAction(label(2609))->setEnabled(false);  // sized by its border
    win->addAction(label(2610), window, [window] { window->showMinimized(); });
    win->addAction(label(2611), window, [window] { window->showMaximized(); });
    win->addSeparator();
    win->addAction(label(2612), window, [window] { window->close(); });
    return win;
}

} // namespace tvl::positions
