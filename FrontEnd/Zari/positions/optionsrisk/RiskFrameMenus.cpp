// The options risk window's menus: the rows' right-button menu, the menu bar that command 32804
// shows and hides, and the header strip's window menu; each popup enables its commands as it opens.
#include "FrontEnd/Zari/positions/optionsrisk/RiskCommands.h"
#include "FrontEnd/Zari/positions/dialogparts/PosWindowMenu.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tvl::positions {

// Enabled states are worked out once, while the menu is built, so a menu kept for a later click
// would show stale ones; build a new one for each opening. The menu is a child of the frame, which
// deletes it at the latest with itself, unless the caller deletes it sooner.
QMenu* COptionsRiskFrame::BuildContextMenu()
{
    auto* menu = new QMenu(this);
    struct Item {
        unsigned id;
        const char* text;
    };
    // The command texts come from the menu resource, which this build does not carry: plain names.
    const Item items[] = {
        {kOrOpenPositions, "Positions"}, {kOrTas, "Time and Sales"}, {kOrChart, "Chart"},
        {kOrStockChart, "Stock Chart"}, {0, nullptr}, {kOrInsertBlank, "Insert Separator"},
        {kOrDeleteBlank, "Delete Separator"}, {kOrMoveUp, "Move Up"}, {kOrMoveDown, "Move Down"},
        {kOrHide, "Hide Rows"}, {kOrShowHidden, "Show Hidden Rows"},
        {0, nullptr}, {kOrFilterOnCell, "Filter on Cell"}, {kOrNewFilter, "Clear Filter"},
        {kOrReloadFilter, "Reload Filter"}, {0, nullptr}, {kOrCopy, "Copy"}, {kOrSelectAll, "Select All"},
        {kOrPrint, "Print..."}, {kOrPreview, "Print Preview"}, {kOrSettings, "Settings..."},
    };
    for (const Item& item : items) {
        // Id 0 marks a separator in the table, so no real command may use 0.
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromLatin1(item.text));
        a->setProperty("command", item.id);
        a->setEnabled(IsCommandEnabled(item.id));
        // The lambda takes a copy of the id because the table and the loop's reference are gone by
        // the time the action fires.
        const unsigned id = item.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    return menu;
}

// The popups are rebuilt each time the bar is shown. Clearing comes first on both paths, so
// showing the bar again does not add a second set of popups and a hidden bar holds none.
void COptionsRiskFrame::ToggleMenu()
{
    QMenuBar* bar = menuBar();
    bar->clear();
    if (bar->isVisible()) {
        bar->hide();
        return;
    }
    const PosMenuPopups p = AddMenuPopups(bar, [this](int id) { return Res(id); }, false);
    FillMenuPopups(p.Commands, p.Filter, p.View, p.Settings);
    bar->show();
}

// The menu bar's commands come from the same FillMenuPopups, so a command added there appears in
// both places. The caller gets a menu parented to the frame.
QMenu* COptionsRiskFrame::BuildWindowMenu()
{
    auto* menu = new QMenu(this);
    const PosMenuPopups p = AddMenuPopups(menu, [this](int id) { return Res(id); }, true);
    FillMenuPopups(p.Commands, p.Filter, p.View, p.Settings);
    menu->addSeparator();
    AddWindowPopup(menu, this, [this](int id) { return Res(id); });
    menu->addSeparator();
    // Closing goes through close(), so closeEvent runs as it does for any other way of closing the
    // window.
    menu->addAction(QString::fromStdString(Res(2616)), this, [this] { close(); });
    menu->addAction(QString::fromStdString(Res(2617)), this, [this] {
        // Without a mainCommand service the exit entry stays in the menu and does nothing.
        if (services_.mainCommand)
            services_.mainCommand(57665);  // the application's exit
    });
    return menu;
}

// One table fills all four popups, and entries appear in each popup in table order. The four
// pointers are used unchecked and must not be null.
void COptionsRiskFrame::FillMenuPopups(QMenu* commands, QMenu* filter, QMenu* view, QMenu* settings)
{
    // The row commands, the filter, the view and the settings; each popup asks again as it opens.
    struct Item {
        QMenu* menu;
        unsigned id;
        const char* text;
    };
    const Item items[] = {
        {commands, kOrOpenPositions, "Positions"}, {commands, kOrTas, "Time and Sales"}, {commands, kOrChart, "Chart"},
        {commands, kOrStockChart, "Stock Chart"}, {commands, kOrCopy, "Copy"}, {commands, kOrSelectAll, "Select All"},
        {commands, kOrPrint, "Print..."}, {commands, kOrPrintDirect, "Print"}, {commands, kOrPreview, "Print Preview"},
        {filter, kOrEditCondition, nullptr}, {filter, kOrRemoveCondition, nullptr}, {filter, kOrNewFilter, "New Filter"},
        {filter, kOrOpenFilter, "Open Filter..."}, {filter, kOrSaveFilter, "Save Filter"},
        {filter, kOrSaveFilterAs, "Save Filter As..."},
        {filter, kOrReloadFilter, "Reload Filter"}, {filter, kOrFilterOnCell, "Filter on Cell"},
        {view, kOrToggleMenu, "Menu"}, {view, kOrHide, "Hide Rows"}, {view, kOrShowHidden, "Show Hidden Rows"},
        {settings, kOrSettings, "Settings..."},
    };
    for (const Item& item : items) {
        // A null text means the name comes from the resources: 6327 for kOrEditCondition, 6328 for
        // any other entry. A further entry with a null text would therefore get the 6328 name
        // unless this choice is extended.
        const QString text = item.text != nullptr
                                 ? QString::fromLatin1(item.text)
                                 : QString::fromStdString(Res(item.id == kOrEditCondition ? 6327 : 6328));
        QAction* a = item.menu->addAction(text);
        a->setProperty("command", item.id);
        if (item.id == kOrToggleMenu) {
            a->setCheckable(true);
            a->setChecked(menuBar()->isVisible());
        }
        const unsigned id = item.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    // Selection and filter can change between two openings, so enabling is asked for again at each
    // aboutToShow. This is what lets a menu bar stay up for a long time with correct states.
    for (QMenu* popup : {commands, filter, view, settings})
        connect(popup, &QMenu::aboutToShow, this, [this, popup] {
            // Actions without a command property, such as separators, read as 0 and are left
            // alone.
            for (QAction* a : popup->actions())
                if (const unsigned id = a->property("command").toUInt(); id != 0)
                    a->setEnabled(IsCommandEnabled(id));
        });
}

} // namespace tvl::positions
