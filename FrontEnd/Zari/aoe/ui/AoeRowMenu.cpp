// The order panes' row menu and the right click that opens it, on a data row or below the rows
// so that an empty list still offers its commands.
#include "FrontEnd/Zari/aoe/ui/AoeRowMenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>

QMenu* AoePopupRowMenu(QWidget& owner, QMenu* old, QTableWidget& grid, int row, const QPoint& global,
                       std::initializer_list<std::pair<unsigned, unsigned>> items, const AoeRowMenuCommands& commands)
{
    if (old)
        old->deleteLater();
    auto* menu = new QMenu(&owner);
    if (row >= 0)
        grid.setCurrentCell(row, std::max(0, grid.currentColumn()));
    for (const auto& [id, text] : items) {
        if (id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromStdString(commands.Text(text)));
        a->setData(id);
        a->setEnabled(commands.Enabled(id));
        QObject::connect(a, &QAction::triggered, &owner, [run = commands.Run, id = id] { run(id); });
    }
    menu->popup(global);
    return menu;
}

bool AoeTakeRowClick(QTableWidget& grid, QObject* watched, QEvent* event,
                     const std::function<void(int row, const QPoint& global)>& show)
{
    if (watched != grid.viewport() || event->type() != QEvent::ContextMenu)
        return false;
    auto* e = static_cast<QContextMenuEvent*>(event);
    show(grid.rowAt(e->pos().y()), e->globalPos());
    return true;
}
