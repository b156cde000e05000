// The position windows' window popup.
#include "FrontEnd/Zari/positions/dialogparts/PosWindowMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace tvl::positions {

// Builds the popup for the window's state at this moment: the enabled flags are read once and do
// not follow later changes, so a popup kept and shown again after a minimise or maximise would
// offer the wrong commands. The window is the context object of each action, so Qt drops the
// connections when it is destroyed. The parent menu owns the returned popup.
QMenu* AddWindowPopup(QMenu* menu, QWidget* window, const std::function<std::string(int)>& text)
{
    auto label = [&](int id) { return QString::fromStdString(text(id)); };
    QMenu* win = menu->addMenu(label(2615));
    QAction* restore = win->addAction(label(2607), window, [window] { window->showNormal(); });
    restore->setEnabled(window->isMinimized() || window->isMaximized());
    // Moving and sizing hand the window to the window system, as its border and title bar would.
    const bool normal = !window->isMinimized() && !window->isMaximized();
    QAction* move = win->addAction(label(2608), window, [window] {
        // windowHandle() is null until the widget has a native window, so the command then does
        // nothing.
        if (QWindow* w = window->windowHandle())
            w->startSystemMove();
    });
    move->setEnabled(normal);
    QAction* size = win->addAction(label(2609), window, [window] {
        if (QWindow* w = window->windowHandle())
            w->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
    });
    size->setEnabled(normal);
    win->addAction(label(2610), window, [window] { window->showMinimized(); })->setEnabled(!window->isMinimized());
    win->addAction(label(2611), window, [window] { window->showMaximized(); })->setEnabled(!window->isMaximized());
    win->addSeparator();
    win->addAction(label(2612), window, [window] { window->close(); });
    return win;
}

} // namespace tvl::positions
