// The menus both position windows build alike: the four command popups of the menu bar and the
// window menu, and the window popup (restore, move and size, which the header strip and the border
// do, minimise, maximise and close).
#pragma once
#include <QMenu>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace tvl::positions {

struct PosMenuPopups {
    QMenu* Commands = nullptr;
    QMenu* Filter = nullptr;
    QMenu* View = nullptr;
    QMenu* Settings = nullptr;
};

// Adds the popups titled 2613, 3804, 3734 and 2614 to a menu bar or a menu (separated in a menu).
template <class Menu>
PosMenuPopups AddMenuPopups(Menu* menu, const std::function<std::string(int)>& text, bool separated)
{
    PosMenuPopups p;
    QMenu** targets[] = {&p.Commands, &p.Filter, &p.View, &p.Settings};
    const int ids[] = {2613, 3804, 3734, 2614};
    for (int i = 0; i < 4; ++i) {
        if (separated && i > 0)
            menu->addSeparator();
        *targets[i] = menu->addMenu(QString::fromStdString(text(ids[i])));
    }
    return p;
}

// Adds the popup titled by text 2615 to the menu, for the window; `text` gives a user text by id.
QMenu* AddWindowPopup(QMenu* menu, QWidget* window, const std::function<std::string(int)>& text);

} // namespace tvl::positions
