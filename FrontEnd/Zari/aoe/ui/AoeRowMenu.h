// The row menu of the order panes: built fresh at each right click from (command, text id) items,
// each enabled as the pane says and run through the pane's command.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class QEvent;
class QMenu;
class QObject;
class QPoint;
class QTableWidget;
class QWidget;

struct AoeRowMenuCommands {
    std::function<std::string(unsigned textId)> Text;
    std::function<bool(unsigned id)> Enabled;
    std::function<void(unsigned id)> Run;
};

// Pops up a new menu in place of old (which goes), the grid's current row moved to row first when
// it is a data row; a 0 command is a separator. The new menu, owned by owner.
QMenu* AoePopupRowMenu(QWidget& owner, QMenu* old, QTableWidget& grid, int row, const QPoint& global,
                       std::initializer_list<std::pair<unsigned, unsigned>> items, const AoeRowMenuCommands& commands);

// A right click on the grid's rows or below them: show gets the row under it (-1 below the rows);
// true when the event was taken.
bool AoeTakeRowClick(QTableWidget& grid, QObject* watched, QEvent* event,
                     const std::function<void(int row, const QPoint& global)>& show);
