// The options chain window's spread-pane commands and context menus: the spread list file and its
// dialogs, deleting spreads and legs, legs added or locked, widths and the P/L column, and the
// chain cells' and symbol tabs' menus.
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include "FrontEnd/Zari/optchain/spreads/OcSpreadCommands.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadEdits.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadFile.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadList.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadTypes.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcLoadProgress.h"
#include "FrontEnd/Zari/optchain/ui/OcServices.h"
#include "FrontEnd/Zari/optchain/ui/OcSpreadView.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"

#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <QFileDialog>
#include <chrono>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>

namespace tvl::optchain {

namespace {
// Puts the path where the text holds its first "%s": "Close %s" with "ABC" gives "Close ABC". A
// text without the mark gets a blank and the path added at its end, so the message still names the
// file or tab. The text is taken by value, so the caller's string stays as it was.
std::string WithPath(std::string text, const std::string& path)
{
    const auto at = text.find("%s");
    return at == std::string::npos ? text + " " + path : text.replace(at, 2, path);
}

// "Name (*.txt)|*.txt|All files (*.*)|*.*||" as the dialog's own filter list.
QString DialogFilter(const std::string& pairs)
{
    // Only the name half of each pair is kept, since Qt reads the patterns from the parentheses in
    // the name. The sample above gives "Name (*.txt);;All files (*.*)". The closing double bar
    // leaves an empty name (bar == from), which ends the loop.
    QStringList out;
    std::size_t from = 0;
    while (from < pairs.size()) {
        const auto bar = pairs.find('|', from);
        if (bar == std::string::npos || bar == from)
            break;
        const auto next = pairs.find('|', bar + 1);
        out << QString::fromStdString(pairs.substr(from, bar - from));
        // A last pattern without a closing bar moves from to the end of the string, so the loop
        // stops after that pair.
        from = next == std::string::npos ? pairs.size() : next + 1;
    }
    return out.join(";;");
}
} // namespace

// popup() returns at once instead of waiting for a choice, so the menu has to outlive this call.
// It deletes itself on closing, which keeps the menus built anew for each click from piling up
// under the window; the caller must not hold on to the pointer.
void COptionsChainFrame::PopUp(QMenu* menu, const QPoint& global)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}

// Asks the spreads module whether a command may run, given the clicked spread and leg and the
// trader's entitlement bits. Without a send host the bits are 0. BuildSpreadMenu uses the answer
// to grey an entry, and RunSpreadCommand asks again before acting.
bool COptionsChainFrame::SpreadCommandEnabled(unsigned id) const
{
    spreads::ISpreadSendHost* host = m_Services.SpreadSender();
    const std::uint32_t ent = host ? host->Entitlement1() : 0;
    spreads::SpreadClick click{m_nClickSpread, m_nClickLeg};
    // Send and Delete Spread are judged by the focused spread instead of the one under the mouse.
    // RunSpreadCommand deletes the focused spread, so the test and the deletion must look at the
    // same one.
    if (id == spreads::ID_SPREAD_SEND || id == spreads::ID_DELETE_SPREAD)
        click.Spread = m_pSpreadView->FocusedSpread();
    return spreads::SpreadCommandEnabled(*m_pSpreads, click, ent, id);
}

QMenu* COptionsChainFrame::BuildSpreadMenu(int spread, int leg)
{
    // The click has to be stored before the first add(): each entry's enabled state is worked out
    // from these two members, and the leg commands read them again when an entry is chosen.
    m_nClickSpread = spread;
    m_nClickLeg = leg;
    auto* menu = new QMenu(this);
    menu->setObjectName("OcSpreadContextMenu");
    auto add = [&](unsigned id, int text, const char* english) {
        QAction* a = menu->addAction(QString::fromStdString(m_Services.ResText(text, english)));
        a->setData(id);
        a->setEnabled(SpreadCommandEnabled(id));
        connect(a, &QAction::triggered, this, [this, id] { RunSpreadCommand(id); });
        return a;
    };
    add(spreads::ID_SPREAD_SEND, 63909, "Send");
    menu->addSeparator();
    add(spreads::ID_ADD_OPTION_LEG, 63914, "Add Option Leg");
    add(spreads::ID_ADD_STOCK_LEG, 63915, "Add Stock Leg");
    add(spreads::ID_LOCK_STOCK_LEG, 63916, "Lock/Unlock Stock Leg");
    add(spreads::ID_DELETE_LEG, 63917, "Delete Leg");
    menu->addSeparator();
    add(spreads::ID_DELETE_SPREAD, 63912, "Delete Spread");
    add(spreads::ID_DELETE_ALL, 63913, "Delete All Spreads");
    add(spreads::ID_SELECT_ALL, 63920, "Select All");
    add(spreads::ID_EXPAND_ALL, 3694, "Expand All");
    add(spreads::ID_COLLAPSE_ALL, 3695, "Collapse All");
    menu->addSeparator();
    add(spreads::ID_SPREAD_LOAD, 63910, "Load Spread List...");
    add(spreads::ID_SPREAD_SAVE, 63911, "Save Spread List...");
    menu->addSeparator();
    add(spreads::ID_RESET_WIDTHS, 63918, "Reset Column Widths");
    QAction* pnl = add(spreads::ID_PNL_GRAPH, 63919, "Show P/L Graph");
    pnl->setCheckable(true);
    // The tick only shows the current state. RunSpreadCommand flips m_bPnlShown itself and does
    // not read the action's checked value.
    pnl->setChecked(m_bPnlShown);
    return menu;
}

// Runs the load or save dialog, starting from the last list path. The path argument is written
// only when the result is true, so a cancelled dialog leaves it untouched.
bool COptionsChainFrame::RunFileDialog(bool save, std::string& path)
{
    QFileDialog dlg(this, QString(), QString::fromStdString(m_strListPath),
                    DialogFilter(m_Services.ResText(2754, "Text files (*.txt)|*.txt|All files (*.*)|*.*||")));
    dlg.setObjectName(save ? "OcSaveSpreadList" : "OcLoadSpreadList");
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The resource text carries the dot; taking off its first character turns ".txt" into the
    // suffix "txt".
    dlg.setDefaultSuffix(QString::fromStdString(m_Services.ResText(2755, ".txt")).remove(0, 1));
    // An accepted dialog with no file chosen counts as cancelled, which also keeps front() off an
    // empty list.
    if (!m_Services.RunSheet(dlg) || dlg.selectedFiles().isEmpty())
        return false;
    path = dlg.selectedFiles().front().toStdString();
    return true;
}

// Sends one request for each leg that has a record with a symbol key, passing "*" for a stock leg
// and "O" for an option leg. Legs without a record or key are passed over, and two legs on the
// same symbol send two requests.
void COptionsChainFrame::RequestListQuotes()
{
    for (const COcSpread& sp : m_pSpreads->Spreads())
        for (const COcLeg& l : sp.Legs)
            if (l.Record && !l.Record->SymbolKey.empty())
                m_Services.RequestLegQuote(l.Record->SymbolKey, l.Stock ? "*" : "O");
}

// Replaces the current list with the file's spreads; nothing is merged. The list is cleared before
// the file is read, so an unreadable file leaves an empty list and returns false. The path is
// remembered in both cases and becomes the next dialog's starting point. A list that was cut short
// still returns true, after a warning.
bool COptionsChainFrame::LoadSpreadFile(const std::string& path)
{
    m_strListPath = path;
    m_pSpreads->Clear();
    std::vector<std::string> lines;
    const std::string caption = m_Services.ResText(3010, "Options Chain");
    if (spreads::ReadSpreadFile(path, lines) != spreads::SpreadFileResult::Ok) {
        m_pSpreadView->Refresh();
        m_Services.Warn(caption, WithPath(m_Services.ResText(3521, "The file %s could not be opened."), path));
        return false;
    }
    COcLoadProgress progress(this, [this](int id, const char* english) { return m_Services.ResText(id, english); });
    const spreads::ListLoad load = spreads::LoadSpreadFileLines(
        *m_pSpreads, lines, m_Services.ListSeparator(), [this](const std::string& s) { return m_Services.FindQuote(s); },
        [&progress] { progress.Step(); });
    // From here on the spreads are in the model but not yet complete: qualifier ids, open/close
    // values and the symbol filter are settled first, then quotes and leg choices are asked for,
    // and only then is the view refreshed.
    spreads::ResolveQualifierIds(*m_pSpreads, m_Services.SpreadCellChoices());
    m_pSpreads->UpdateLoadedOpenClose(m_Settings.KeepOC);
    const COcRow& under = m_pModel->Underlying();
    // With no quote for the underlying, the filter gets an empty symbol along with the FilterBySym
    // setting.
    m_pSpreads->ApplySymbolFilter(under.Quote ? under.Quote->Sym : std::string(), m_Settings.FilterBySym);
    RequestListQuotes();
    FillSpreadChoices(-1);
    m_pSpreadView->Refresh();
    m_pSpreadView->SelectAllSpreads();
    // The progress display goes away before the overflow warning, so that it does not stay up
    // beside the message.
    progress.Hide();
    if (load.Overflow)
        m_Services.Warn(m_Services.ResText(416, "Warning"),
                        m_Services.ResText(63921, "Unable to load entire spread list.  Number of spreads in list exceeds maximum allowable."));
    return true;
}

// Writes the list as text lines and remembers the path even when writing fails. A spread whose
// fields contain the list separator is left out, because its line could not be split again on
// loading; the others are still written, the user is warned and the result is true.
bool COptionsChainFrame::SaveSpreadFile(const std::string& path)
{
    m_strListPath = path;
    bool fits = true;
    const std::vector<std::string> lines = spreads::SpreadFileLines(*m_pSpreads, m_Services.ListSeparator(), &fits);
    const std::string caption = m_Services.ResText(3010, "Options Chain");
    std::string error;
    if (spreads::WriteSpreadFile(path, lines, &error) != spreads::SpreadFileResult::Ok) {
        m_Services.Warn(caption, WithPath(m_Services.ResText(4749, "The file %s could not be written."), path));
        return false;
    }
    if (!fits)
        m_Services.Warn(caption, m_Services.ResText(63512, "A spread whose fields hold the list separator was not saved."));
    return true;
}

// Runs one spread command. True means the id was dealt with, which includes a disabled command and
// a question answered with no; false is left for an enabled id that has no case here. Cases that
// break go on to the shared Refresh at the end, while those that return either leave the list
// alone or see to the view themselves.
bool COptionsChainFrame::RunSpreadCommand(unsigned id)
{
    if (!SpreadCommandEnabled(id))
        return true; // a disabled command does nothing
    const int focus = m_pSpreadView->FocusedSpread();
    switch (id) {
    case spreads::ID_SPREAD_SEND:
        OnSendSpreads();
        return true;
    case spreads::ID_SPREAD_LOAD: {
        std::string path;
        if (RunFileDialog(false, path))
            LoadSpreadFile(path);
        return true;
    }
    case spreads::ID_SPREAD_SAVE: {
        std::string path;
        if (RunFileDialog(true, path))
            SaveSpreadFile(path);
        return true;
    }
    case spreads::ID_EXPAND_ALL:
    case spreads::ID_COLLAPSE_ALL:
        // One call serves both commands: the comparison is true for Expand All and false for
        // Collapse All.
        spreads::SetAllExpanded(*m_pSpreads, id == spreads::ID_EXPAND_ALL);
        break;
    case spreads::ID_DELETE_SPREAD:
        m_pSpreads->RemoveSpread(focus);
        break;
    case spreads::ID_DELETE_ALL:
        // Declining returns before Clear and the refresh, so neither the list nor the view
        // changes.
        if (!m_Services.Ask(m_Services.ResText(3010, "Options Chain"), m_Services.ResText(3508, "Delete all entries?")))
            return true;
        m_pSpreads->Clear();
        break;
    case spreads::ID_ADD_OPTION_LEG:
        spreads::AddOptionLeg(*m_pSpreads, m_nClickSpread);
        // Only the spread that gained the leg needs its choices filled, so its index is passed
        // instead of -1.
        FillSpreadChoices(m_nClickSpread);
        break;
    case spreads::ID_ADD_STOCK_LEG: {
        const COcRow& under = m_pModel->Underlying();
        // The underlying row is handed over only when it has a quote; otherwise AddStockLeg gets a
        // null pointer.
        spreads::AddStockLeg(*m_pSpreads, m_nClickSpread, under.Quote ? &under : nullptr);
        break;
    }
    case spreads::ID_LOCK_STOCK_LEG:
        spreads::ToggleStockLock(*m_pSpreads, m_nClickSpread, m_nClickLeg);
        break;
    case spreads::ID_DELETE_LEG:
        spreads::DeleteLeg(*m_pSpreads, m_nClickSpread, m_nClickLeg);
        // The stored index no longer names the clicked leg. Setting it to -1 keeps a later leg
        // command from hitting another leg that has taken its place.
        m_nClickLeg = -1;
        break;
    case spreads::ID_RESET_WIDTHS:
        m_pSpreadView->ResetColumnWidths(m_bPnlShown);
        return true;
    case spreads::ID_PNL_GRAPH:
        // The member and the setting are changed together, so the menu's tick and the stored
        // preference agree with the column shown.
        m_bPnlShown = !m_bPnlShown;
        m_Settings.PnlGraph = m_bPnlShown;
        m_pSpreadView->ShowPnlColumn(m_bPnlShown);
        return true;
    case spreads::ID_SELECT_ALL:
        m_pSpreadView->SelectAllSpreads();
        return true;
    default:
        return false;
    }
    m_pSpreadView->Refresh();
    return true;
}

// Fills the legs' choices from the chain cache, and asks for the chain when the cache cannot
// supply it. A negative spread means the whole list, otherwise just that one. The reply comes back
// through OnSpreadReply, which fills the choices that were missing here.
void COptionsChainFrame::FillSpreadChoices(int spread)
{
    // The steady clock keeps request timing unaffected by changes to the system time.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // With spread 2 in a list of 5, i starts at 2 and the loop ends at 3, as 3 is not the wanted
    // index. With spread 7 it ends before the first pass, so an index past the end is harmless; -1
    // runs from 0 to 4.
    for (int i = spread < 0 ? 0 : spread; i < m_pSpreads->Count() && (spread < 0 || i == spread); ++i) {
        if (spreads::FillLegChoices(*m_pSpreads, i, -1, *m_pChainCache))
            continue;
        const std::string& under = m_pSpreads->Spread(i).Underlying;
        // The cache decides, by underlying and time, whether a request may go out now. This
        // matters when several spreads share an underlying, since each of them comes through here.
        if (!m_pChainCache->TakeRequest(under, now))
            continue;
        CQuoteRqstMsg rqst;
        spreads::FillChainRequest(rqst, under);
        m_Services.RequestQuote(rqst, false);
    }
}

// Handles two kinds of reply. One that names an underlying is an option chain: it goes into the
// cache and refills the spreads on that underlying. Any other is treated as news about leg quotes,
// and the legs are resolved again from the quote cache.
void COptionsChainFrame::OnSpreadReply(CQuoteRplyMsg& reply)
{
    if (!reply.Underlying.empty()) {
        if (!m_pChainCache->Store(reply))
            return;
        for (int i = 0; i < m_pSpreads->Count(); ++i)
            if (m_pSpreads->Spread(i).Underlying == reply.Underlying)
                spreads::FillLegChoices(*m_pSpreads, i, -1, *m_pChainCache);
        m_pSpreadView->Refresh();
        return;
    }
    if (spreads::ResolveLegQuotes(*m_pSpreads, [this](const std::string& s) { return m_Services.FindQuote(s); },
                                  m_Services.Today(), *m_pChainCache, m_Settings.KeepOC)) {
        // Newly resolved legs may now have choices to fill. The pane is only marked dirty here,
        // unlike the chain branch above, which refreshes at once.
        FillSpreadChoices(-1);
        m_bSpreadsDirty = true;
    }
}

// Brings a leg back in line after one of its cells was edited. A new expiry changes what the other
// cells can offer, so the choices are refilled before the leg is resolved to a symbol.
void COptionsChainFrame::OnLegEdited(int spread, int leg, int column)
{
    if (column == spreads::kLegColExpiry)
        spreads::FillLegChoices(*m_pSpreads, spread, leg, *m_pChainCache);
    AdoptLegSymbol(spreads::ResolveEditedLeg(*m_pSpreads, spread, leg, *m_pChainCache));
    m_pSpreadView->Refresh();
}

// Takes over the symbol an edited leg resolved to. The index is rebuilt even for an empty symbol,
// because the edit may have taken the leg off its former one.
void COptionsChainFrame::AdoptLegSymbol(const std::string& symbol)
{
    m_pSpreads->RebuildLegIndex();
    if (symbol.empty())
        return;
    // The lookup passed below answers for this symbol alone and gives null for any other, so the
    // quote is offered only to legs on the edited series.
    if (CQuoteInfo* q = m_Services.FindQuote(symbol)) {
        // The cache knows the series already: the leg is whole again at once.
        spreads::ResolveLegQuotes(*m_pSpreads, [q, symbol](const std::string& s) { return s == symbol ? q : nullptr; },
                                  m_Services.Today(), *m_pChainCache, m_Settings.KeepOC);
        spreads::FlushLegQuotes(*m_pSpreads, m_Services.FormatOptions().Decimals);
    }
    // The quote is requested even after a cache hit.
    m_Services.RequestLegQuote(symbol, "O");
}

QMenu* COptionsChainFrame::BuildChainMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName("OcChainContextMenu");
    // The focus is read once, while the menu is built; the enabled states below are not updated if
    // the selection moves while the menu is open.
    const bool focused = m_pView->GetFocusedOption() != nullptr;
    auto add = [&](QMenu* into, unsigned id, int text, const char* english, bool enabled) {
        QAction* a = into->addAction(QString::fromStdString(m_Services.ResText(text, english)));
        a->setData(id);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    add(menu, ID_OPEN_OPTION_ORDER, 63922, "Open Option Order", focused);
    add(menu, ID_LINK_SYMBOL, 63923, "Link Symbol", true);
    // Linking a price needs both a focused option to take it from and a link group above 0.
    add(menu, ID_LINK_PRICE, 63924, "Link Symbol and Price", focused && m_nLinkGroup > 0);
    menu->addSeparator();
    // A spread of each type around the focused option, by the trader's entitlements.
    spreads::ISpreadSendHost* host = m_Services.SpreadSender();
    const std::uint32_t ent = host ? host->Entitlement1() : 0;
    const COcRow* sel = m_pView->GetFocusedOption();
    const bool onCall = sel && sel->Quote && sel->Quote->PutCall == 'C';
    for (bool buy : {true, false}) {
        QMenu* sub = menu->addMenu(QString::fromStdString(m_Services.ResText(buy ? 63927 : 63928, buy ? "Buy Spread" : "Sell Spread")));
        // Walks the whole id range and keeps the ids that have a name and suit the submenu. The
        // buy pass takes buy types; the sell pass takes ids that are sell types and not buy types,
        // so an id that is neither appears in neither submenu.
        for (int id = 40902; id <= 40937; ++id) {
            if (spreads::SpreadTypeName(id).empty() || spreads::IsBuyType(id) != buy || (!buy && !spreads::IsSellType(id)))
                continue;
            const bool covered = COcSpreadModel::IsCoveredCall(id);
            // A covered call needs a focused call and either bit of 0x18000; the other types need
            // bit 0x8000 on a call or a put. With entitlement 0x10000 alone, only the covered call
            // types are enabled, and only on a call.
            const bool enabled = focused && (covered ? onCall && (ent & 0x18000) != 0 : (ent & 0x8000) != 0);
            QAction* a = sub->addAction(QString::fromStdString(spreads::SpreadTypeName(id)));
            a->setData(id);
            a->setEnabled(enabled);
            connect(a, &QAction::triggered, this, [this, id] { RunCommand(static_cast<unsigned>(id)); });
        }
    }
    menu->addSeparator();
    add(menu, ID_EXPAND_EXPIRIES, 3694, "Expand All", true);
    add(menu, ID_COLLAPSE_EXPIRIES, 3695, "Collapse All", true);
    // An expiry header row has no focused option, so the row test lets the strike commands work
    // from there too.
    add(menu, ID_ALL_STRIKES, 63925, "Show All Strikes", focused || m_pView->FocusedRow() > 0);
    add(menu, ID_NEAR_STRIKES, 63926, "Show Near Strikes", focused || m_pView->FocusedRow() > 0);
    menu->addSeparator();
    add(menu, ID_SETTINGS, 33172, "Properties...", true);
    return menu;
}

QMenu* COptionsChainFrame::BuildHeadingMenu(bool onStrikes)
{
    auto* menu = new QMenu(this);
    menu->setObjectName("OcHeadingMenu");
    auto add = [&](QMenu* into, unsigned id, int text, const char* english, bool frame) {
        QAction* a = into->addAction(QString::fromStdString(m_Services.ResText(text, english)));
        a->setData(id);
        // The frame flag picks the route: window commands such as Move or Close go to
        // OnFrameCommand, the chain's own commands to RunCommand.
        connect(a, &QAction::triggered, this, [this, id, frame] {
            if (frame)
                OnFrameCommand(id);
            else
                RunCommand(id);
        });
        return a;
    };
    if (onStrikes) {
        add(menu, ID_EXPAND_EXPIRIES, 3694, "Expand All", false);
        add(menu, ID_COLLAPSE_EXPIRIES, 3695, "Collapse All", false);
        menu->addSeparator();
    }
    // The window's own commands, as its menu bar holds them: the spread commands first (enabled as
    // the bar's menu enables them), then the settings.
    if (auto* spreadMenu = findChild<QMenu*>("OcSpreadMenu")) {
        QMenu* commands = menu->addMenu(QString::fromStdString(m_Services.ResText(2613, "Commands")));
        // These are the same QAction objects the menu bar's menu holds, not copies, so their state
        // and handlers are shared. Forwarding aboutToShow sets off whatever the bar's menu does on
        // opening, which brings the enabled states up to date before this submenu appears.
        commands->addActions(spreadMenu->actions());
        connect(commands, &QMenu::aboutToShow, spreadMenu, &QMenu::aboutToShow);
        menu->addSeparator();
    }
    QMenu* own = menu->addMenu(QString::fromStdString(m_Services.ResText(2614, "Settings")));
    add(own, ID_SETTINGS, 33172, "Properties...", false);
    add(own, ID_START_LINKING, ID_START_LINKING, "Start Linking", false);
    add(own, ID_REMOVE_ALL_TABS, ID_REMOVE_ALL_TABS, "Remove All Tabs", false);
    QAction* menuItem = add(own, ID_SHOW_MENU, ID_SHOW_MENU, "Menu Bar", false);
    menuItem->setCheckable(true);
    // isHidden() tells whether the bar itself was hidden; isVisible() would also be false whenever
    // the window is not on screen.
    menuItem->setChecked(!menuBar()->isHidden());
    menu->addSeparator();
    QMenu* win = menu->addMenu(QString::fromStdString(m_Services.ResText(2615, "Window")));
    const bool minimised = isMinimized(), maximised = isMaximized();
    // These follow the usual window menu rules. A normal window offers everything but Restore; a
    // maximised one offers Restore and Minimize, with Move, Size and Maximize greyed.
    add(win, SC_RESTORE, 2607, "Restore", true)->setEnabled(minimised || maximised);
    add(win, SC_MOVE, 2608, "Move", true)->setEnabled(!minimised && !maximised);
    add(win, SC_SIZE, 2609, "Size", true)->setEnabled(!minimised && !maximised);
    add(win, SC_MINIMIZE, 2610, "Minimize", true)->setEnabled(!minimised);
    add(win, SC_MAXIMIZE, 2611, "Maximize", true)->setEnabled(!maximised);
    win->addSeparator();
    add(win, SC_CLOSE, 2612, "Close", true);
    menu->addSeparator();
    add(menu, ID_CLOSE_WINDOW, 2616, "Close Window", true);
    add(menu, ID_APP_EXIT, 2617, "Exit", false);
    return menu;
}

QMenu* COptionsChainFrame::BuildTabMenu(int tab)
{
    // Remembered because ID_REMOVE_TAB carries no tab index of its own when it reaches RunCommand.
    m_nRightClickedTab = tab;
    auto* menu = new QMenu(this);
    menu->setObjectName("OcTabContextMenu");
    QTabBar* tabs = m_pView->Tabs();
    // The Close entry appears only for a real tab that is not the current one. A click beside the
    // tabs (a negative index) leaves just Remove All Tabs.
    if (tab >= 0 && tab != tabs->currentIndex()) {
        QAction* a = menu->addAction(QString::fromStdString(WithPath(m_Services.ResText(6262, "Close %s"), tabs->tabText(tab).toStdString())));
        a->setData(static_cast<unsigned>(ID_REMOVE_TAB));
        connect(a, &QAction::triggered, this, [this] { RunCommand(ID_REMOVE_TAB); });
    }
    QAction* all = menu->addAction(QString::fromStdString(m_Services.ResText(ID_REMOVE_ALL_TABS, "Remove All Tabs")));
    all->setData(static_cast<unsigned>(ID_REMOVE_ALL_TABS));
    connect(all, &QAction::triggered, this, [this] { RunCommand(ID_REMOVE_ALL_TABS); });
    return menu;
}

} // namespace tvl::optchain
