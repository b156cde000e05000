// Menu 376 of the Level 1 window: its "Commands" and "Settings" popups, in the window's own menu
// bar (command 32804 shows and hides it) and at the head of the context menu, and their commands;
// and the window's symbol loads that reach its link group.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "gui/controls/MenuBarPopups.h"
#include "gui/format/ResText.h"

#include <QMenu>
#include <QMenuBar>

namespace {
QString MenuText(int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); }
} // namespace

QAction* CLevelOneFrame::AddMenu376Command(QMenu* menu, unsigned id, const char* english, bool checkable)
{
    QAction* a = menu->addAction(MenuText(static_cast<int>(id), english), this, [this, id] { OnCommand(id); });
    a->setProperty("command", id);
    a->setCheckable(checkable);
    return a;
}

void CLevelOneFrame::FillCommands376(QMenu* commands)
{
    AddMenu376Command(commands, 32920, "Order Settings...", false);
    AddMenu376Command(commands, 32776, "Columns...", false);
    AddMenu376Command(commands, 33102, "Reset Column Widths", false);
    commands->addSeparator();
    AddMenu376Command(commands, ID_START_LINKING, "Link Windows", false);
}

void CLevelOneFrame::FillSettings376(QMenu* settings)
{
    AddMenu376Command(settings, 33101, "Quote Bar", true);
    AddMenu376Command(settings, 33104, "Status Bar", true);
    AddMenu376Command(settings, 32804, "Menu Bar", true);
    AddMenu376Command(settings, ID_TITLE_BAR, "Title Bar", false);
    // The check marks follow the window each time the popup opens.
    connect(settings, &QMenu::aboutToShow, settings, [this, settings] { CheckSettings376(settings); });
}

void CLevelOneFrame::CheckSettings376(QMenu* settings)
{
    for (QAction* a : settings->actions()) {
        const unsigned id = a->property("command").toUInt();
        if (id == 33101)
            a->setChecked(!m_pQuoteBar->isHidden());
        else if (id == 33104)
            a->setChecked(!m_pStatus->isHidden());
        else if (id == 32804)
            a->setChecked(!menuBar()->isHidden());
    }
}

void CLevelOneFrame::FillMenu376(QMenu* commands, QMenu* settings)
{
    FillCommands376(commands);
    FillSettings376(settings);
}

void CLevelOneFrame::AddMenu376Popups(QMenu* menu)
{
    QMenu* commands = menu->addMenu(MenuText(2613, "Commands"));
    QMenu* settings = menu->addMenu(MenuText(2614, "Settings"));
    FillMenu376(commands, settings);
}

void CLevelOneFrame::ShowMenuBar(bool on)
{
    QMenuBar* bar = menuBar();
    if (on && bar->actions().isEmpty()) {
        // The bar holds its two titles alone until a trader first reaches for it (a popup is a
        // styled window of its own, and most windows' bars are never opened): the popups are made
        // then, each filled when it first opens.
        bar->addAction(MenuText(2613, "Commands"));
        bar->addAction(MenuText(2614, "Settings"));
        if (!m_bMenuBarWatched) {
            tvlgui::MakePopupsAtFirstUse(bar, [this] { MakeMenuBarPopups(); });
            m_bMenuBarWatched = true;
        }
    }
    bar->setVisible(on);
    m_Settings.ControlBars[1] = on ? 1 : 0;
    if (!on) {
        // Later: a command of one of the popups may be what hides the bar.
        for (QAction* title : bar->actions())
            if (QMenu* popup = title->menu())
                popup->deleteLater();
        bar->clear();
    }
}

void CLevelOneFrame::MakeMenuBarPopups()
{
    const QList<QAction*> titles = menuBar()->actions();
    if (titles.size() != 2 || titles[0]->menu() != nullptr)
        return;
    // (A slot connected while aboutToShow is emitted waits for the next opening, so the first
    // opening sets the checks itself.)
    auto* commands = new QMenu(titles[0]->text(), menuBar());
    auto* settings = new QMenu(titles[1]->text(), menuBar());
    connect(commands, &QMenu::aboutToShow, commands, [this, commands] {
        if (commands->isEmpty())
            FillCommands376(commands);
    });
    connect(settings, &QMenu::aboutToShow, settings, [this, settings] {
        if (!settings->isEmpty())
            return;
        FillSettings376(settings);
        CheckSettings376(settings);
    });
    titles[0]->setMenu(commands);
    titles[1]->setMenu(settings);
}

void CLevelOneFrame::ChangeSymbol(const std::string& symbol, bool broadcast)
{
    ChangeSymbol(symbol);
    if (!broadcast || GetLinkGroup() <= 0 || m_Row.Symbol.empty())
        return;
    if (BroadcastLinkedSymbol)
        BroadcastLinkedSymbol(m_Row.Symbol, GetLinkGroup());
    else if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList())
        list->BroadcastLinkedSymbol(m_Row.Symbol, "", GetLinkGroup(), nullptr, this, 0, 0.0, 0);
}

void CLevelOneFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    const std::string symbol = text1.find(".O") != std::string::npos ? text2 : text1;
    if (symbol.empty())
        return;
    Form().SetText(L1Field::Symbol, symbol);
    ChangeSymbol(symbol, false);
}

bool CLevelOneFrame::OnMenuCommand(unsigned id)
{
    switch (id) {
    case 32776: OnColumnSettings(); return true;
    case 32804: ShowMenuBar(menuBar()->isHidden()); return true;
    case 33101:
        m_pQuoteBar->setVisible(m_pQuoteBar->isHidden());
        m_Settings.ShowQuote = !m_pQuoteBar->isHidden();
        return true;
    case 33102:
        // The default widths of the shown columns; the saved widths are ignored.
        m_pQuoteBar->ResetColumnWidths();
        return true;
    case 33104:
        m_pStatus->setVisible(m_pStatus->isHidden());
        m_Settings.ControlBars[3] = m_pStatus->isHidden() ? 0 : 1;
        return true;
    default: return false;
    }
}
