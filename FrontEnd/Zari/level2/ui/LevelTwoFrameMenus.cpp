// The Level 2 window's menus: the commands, settings and window pop-ups that the book's context
// menu and the window's own menu bar share, the menu bar's toggle, headings, scroll bars and
// the bars' tool tips.
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"

#include <QMenu>
#include <QMenuBar>

#include "FrontEnd/Zari/level2/model/L2Caption.h"

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "gui/controls/MenuBarPopups.h"

namespace tvl::level2 {

namespace {
// The window's system commands and their texts.
struct SystemCommand {
    int textId;
    unsigned command;
};
constexpr SystemCommand kSystemCommands[] = {{2607, CBaseFrame::SC_RESTORE},  {2608, CBaseFrame::SC_MOVE},
                                            {2609, CBaseFrame::SC_SIZE},     {2610, CBaseFrame::SC_MINIMIZE},
                                            {2611, CBaseFrame::SC_MAXIMIZE}};
// The bars the settings pop-up shows and hides, in its order (the command is also the item's text id).
constexpr int kBarCommands[] = {33146, 33147, 33162, 33148, 33161, 33220, 40202, 33358, 33170, 40209, 33104};
// The book modes the settings pop-up offers (the command is also the item's text id).
constexpr int kBookModeCommands[] = {33155, 33156, 33157, 33158};
} // namespace

QAction* CLevelTwoFrame::AddMenuCommand(QMenu* menu, int textId, int command, bool enabled, int checked) {
    QAction* a = menu->addAction(QString::fromStdString(host_->Text(textId)));
    a->setData(command);
    a->setEnabled(enabled);
    if (checked >= 0) {
        a->setCheckable(true);
        a->setChecked(checked != 0);
    }
    connect(a, &QAction::triggered, this, [this, command] { OnCommand(command); });
    return a;
}

void CLevelTwoFrame::FillCommandsMenu(QMenu* menu) {
    AddMenuCommand(menu, 32860, 32860, true);
    AddMenuCommand(menu, 33110, 33110, true);
    AddMenuCommand(menu, 33218, 33218, env_.hkButtonsAllowed && HotKeys() != nullptr);
    menu->addSeparator();
    AddMenuCommand(menu, 32862, 32862, true);
}

void CLevelTwoFrame::FillSettingsMenu(QMenu* menu) {
    for (int command : kBarCommands) {
        const bool shown = BarShown(command);
        // The desk bar's item is checked and disabled while it shows (hiding forgets the desk order
        // only through the bar's own rules); the third row is offered while the entry bar shows.
        const bool enabled = command == 33170 ? !shown : (command == 33162 ? !entry_->isHidden() : true);
        AddMenuCommand(menu, command, command, enabled, shown ? 1 : 0);
    }
    menu->addSeparator();
    for (int command : kBookModeCommands) {
        const L2BookModeItem item = L2BookModeMenuItem(command, BookMode());
        AddMenuCommand(menu, command, command, item.enabled, item.checked ? 1 : 0);
    }
    menu->addSeparator();
    AddMenuCommand(menu, 32917, 32917, true, view_->Settings().ShowHeader ? 1 : 0);
    AddMenuCommand(menu, 33160, 33160, true, view_->Settings().ShowScroll ? 1 : 0);
    AddMenuCommand(menu, 32837, 32837, true, view_->Settings().ToolTips ? 1 : 0);
    AddMenuCommand(menu, 32804, 32804, true, menuBar()->isVisible() ? 1 : 0);
}

std::vector<QWidget*> CLevelTwoFrame::AllBars() const {
    return {levelOne_, entry_, bbo_, openOrders_, status_, hkButtons_, exQuote_, depth_, desk_, canadian_};
}

void CLevelTwoFrame::ApplyToolTips() {
    // The frame watches every control of its bars; their tool tips show only with the setting on.
    barControlsWatched_ = true;
    for (QWidget* bar : AllBars()) {
        bar->installEventFilter(this);
        for (QWidget* w : bar->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
}

bool CLevelTwoFrame::SuppressToolTip(QObject* watched) const {
    if (view_->Settings().ToolTips)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr)
        return false;
    for (QWidget* bar : AllBars())
        if (w == bar || bar->isAncestorOf(w))
            return true;
    return false;
}

void CLevelTwoFrame::AddWindowMenus(QMenu* menu) {
    FillCommandsMenu(menu->addMenu(QString::fromStdString(host_->Text(2613))));
    menu->addSeparator();
    FillSettingsMenu(menu->addMenu(QString::fromStdString(host_->Text(2614))));
    menu->addSeparator();
    QMenu* window = menu->addMenu(QString::fromStdString(host_->Text(2615)));
    for (const SystemCommand& s : kSystemCommands)
        AddMenuCommand(window, s.textId, static_cast<int>(s.command), true);
    window->addSeparator();
    AddMenuCommand(window, 2612, CBaseFrame::SC_CLOSE, true);
    menu->addSeparator();
    AddMenuCommand(menu, 2616, 32893, true);
    AddMenuCommand(menu, 2617, kExitApplication, true);
}

bool CLevelTwoFrame::BarShown(int command) const {
    if (command == 33162)
        return view_->Settings().ThirdRow;
    const QWidget* bar = BarOf(command);
    return bar != nullptr && !bar->isHidden();
}

void CLevelTwoFrame::ShowMenuBar(bool show) {
    QMenuBar* bar = menuBar();
    bar->clear();
    // A bar shown before lets its titles and their popups go, later: a command of one of the popups
    // may be what hides the bar.
    for (QAction* title : {barCommands_.data(), barSettings_.data()})
        if (title != nullptr) {
            if (title->menu() != nullptr)
                title->menu()->deleteLater();
            title->deleteLater();
        }
    barCommands_ = barSettings_ = nullptr;
    if (show) {
        // The bar holds the titles alone until it is first pressed or keyed (a popup is a styled
        // window of its own; most windows' bars are never opened).
        barCommands_ = bar->addAction(QString::fromStdString(host_->Text(2613)));
        barSettings_ = bar->addAction(QString::fromStdString(host_->Text(2614)));
        for (QAction* title : {barCommands_.data(), barSettings_.data()})
            title->setParent(this);  // not the bar's own: the bar's clear would delete it at once
        if (!menuBarWatched_) {
            tvlgui::MakePopupsAtFirstUse(bar, [this] { MakeMenuBarPopups(); });
            menuBarWatched_ = true;
        }
    }
    bar->setVisible(show);
    view_->Settings().HasMenu = show;
}

void CLevelTwoFrame::MakeMenuBarPopups() {
    using Fill = void (CLevelTwoFrame::*)(QMenu*);
    const std::pair<QAction*, Fill> popups[] = {{barCommands_.data(), &CLevelTwoFrame::FillCommandsMenu},
                                                {barSettings_.data(), &CLevelTwoFrame::FillSettingsMenu}};
    for (const auto& [title, fill] : popups) {
        if (title == nullptr || title->menu() != nullptr)
            continue;
        // Filled when it opens, so its checks follow the bars.
        auto* menu = new QMenu(title->text(), menuBar());
        connect(menu, &QMenu::aboutToShow, this, [this, menu, fill = fill] {
            menu->clear();
            (this->*fill)(menu);
        });
        title->setMenu(menu);
    }
}

bool CLevelTwoFrame::OnWindowCommand(int id) {
    if (const int mode = L2BookModeOfCommand(id); mode != 0) {
        SetBookMode(mode, true);
        return true;
    }
    switch (id) {
    case 32804: ShowMenuBar(!menuBar()->isVisible()); return true;
    case 32917: {
        // The grids' heading row comes or goes: the rows are built again and the book asked again.
        CLevelTwoSettings& st = view_->Settings();
        st.ShowHeader = !st.ShowHeader;
        const std::string symbol = view_->Symbol();
        if (!symbol.empty())
            Subscribe(symbol, false, true);
        view_->SetUpGrids();
        RefreshBook();
        if (!symbol.empty())
            Subscribe(symbol, true, true);
        bookChanged_ = true;
        return true;
    }
    case 32837:
        view_->Settings().ToolTips = !view_->Settings().ToolTips;
        ApplyToolTips();
        return true;
    case 33160:
        view_->Settings().ShowScroll = !view_->Settings().ShowScroll;
        view_->ApplyColors();
        bookChanged_ = true;
        return true;
    default: return false;
    }
}

} // namespace tvl::level2
