// The stock watch frame: settings section and template rules, menu commands, subscriptions and
// registrations, the slots that feed the list, list files and the save question.
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/WindowPlace.h"
#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "FrontEnd/Zari/quotelists/SwListFile.h"
#include "FrontEnd/Zari/quotelists/SwHotkeys.h"
#include "FrontEnd/Zari/quotelists/SwOrderSides.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/quotelists/ui/AlertLegendDlg.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchServices.h"
#include "gui/payload/DragAndDropInfo.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quoterow/ui/SwSettingsSheet.h"
#include "gui/format/ResText.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/account/Position.h"
#include "platform/core/Format.h"
#include "platform/core/ResFormat.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>

#include <set>

namespace tvl::quotelists {

namespace {

// The value MessageBox returns for the Yes button. The cancel and close questions compare against
// it, so No and a dismissed box both count as a refusal.
constexpr int kYes = 6, kCancel = 2;

// The ids of the message types the window takes.
enum : int { kQuote = 13, kQuoteReply = 15, kPosition = 35, kStationConfig = 60, kNews = 76 };
// The same five types are registered under "-ALERT-" in RegisterKeys. The two lists must be
// changed together: a type registered there but absent here would arrive in OnSubscribedData and
// be dropped without a trace.
bool IsMarketAlert(int t) { return t == 90 || t == 167 || t == 181 || t == 190 || t == 193; }

} // namespace

std::string IStockWatchServices::ResText(int id, const char* english) const { return GuiResText(id, english); }

int IStockWatchServices::MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned style)
{
    return XMessageBox(owner, text, caption, style);
}

// Returns the chosen path, or an empty string when the dialog is cancelled. SaveListAs and
// OpenList take the empty string as "do nothing", so it must not come back for any other reason.
std::string IStockWatchServices::ChooseFile(QWidget* owner, bool save, const std::string& initial)
{
    // "description|pattern|..." of the language table: Qt reads the pattern from each description.
    const QStringList parts = QString::fromStdString(ResText(6068, "List files (*.lst)|*.lst|All files (*.*)|*.*||"))
                                  .split('|', Qt::SkipEmptyParts);
    QStringList filters;
    // Parts are taken in pairs, and a description left without a pattern is ignored. The default
    // text splits into four parts and gives "List files (*.lst) (*.lst)" and "All files (*.*)
    // (*.*)". Semicolons become spaces because Qt separates the patterns inside the brackets by
    // spaces.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + " (" + QString(parts[i + 1]).replace(";", " ") + ")";
    const QString nameFilter = filters.isEmpty() ? QString("*.lst") : filters.join(";;");
    QFileDialog dialog(owner);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added by Qt to a typed name that has no extension, so saving as "tech" with the default text
    // gives "tech.lst".
    dialog.setDefaultSuffix(QString::fromStdString(ResText(6201, "lst")));
    dialog.setNameFilter(nameFilter);
    dialog.selectFile(QString::fromStdString(initial));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // In front of every window, with its list's window under it: at the exit the main window was
    // brought forward last, and a dialog left behind it holds the exit unseen.
    if (owner) {
        owner->window()->raise();
        owner->window()->activateWindow();
    }
    // The zero timer fires once exec has shown the dialog and its event loop runs; raising it
    // before that would act on a window not yet on the screen. The dialog is also the timer's
    // context object, so the call is dropped if the dialog is already gone.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

bool IStockWatchServices::RunSheet(QDialog& sheet) { return sheet.exec() == QDialog::Accepted; }

// Builds the window from its settings section, then wires the view's callbacks to this frame. The
// list holds the rows, the view shows them, and the frame stands between: user input arrives
// through the callbacks and RunCommand, market data through OnSubscribedData and OnReply. The
// settings are loaded before the view exists, because its header, columns and bars are set up from
// them.
CStockWatchFrame::CStockWatchFrame(const CStockWatchEnv& env, QWidget* parent)
    : CBaseFrame(parent), m_Env(env), m_Services(*env.services)
{
    SetWindowKind(env.marketWatch ? 115 : 104);
    setObjectName("StockWatchFrame");
    // The section name also decides the file it lives in, see File: number 3 gives "StockWatch-3"
    // in the station's settings file, number 0 gives the template "StockWatch-0". The market watch
    // has a single section of its own.
    m_strSection = env.marketWatch ? std::string("MarketWatch-0") : Format("StockWatch-%d", env.number);
    m_Services.SetFrame(this);
    m_pList = std::make_unique<CSwList>(m_Services, m_Settings);
    const int precision = m_Services.AppPrecision();
    m_Settings.Load(File(m_strSection), m_strSection, true, env.marketWatch, precision);
    // These six values live in the frame while the window is open. SaveViewSettings copies them
    // back into m_Settings before writing, so a value added here needs its counterpart there or it
    // is lost at the next save.
    m_nLinkGroup = m_Settings.LinkGroup;
    m_bTabStop = m_Settings.Tabstop;
    m_bTopmost = m_Settings.Topmost;
    m_bSnapParent = m_Settings.SnapParent;
    m_nSnapGroup = m_Settings.SnapGroup;
    m_nSnapSide = m_Settings.SnapSide;
    // A window saved on top comes back on top.
    if (m_bTopmost)
        SetTopmost();

    m_pView = new CStockWatchView(*m_pList, m_Settings, this);
    m_pView->SetClickDrag(m_Services.ClickDrag());
    std::vector<std::string> titles(kSwColumns);
    // Text ids in column order: the index is the column id. The zeros at 18, 19 and 31 stand for
    // the columns titled with fixed words in the loop below, so inserting a column means moving
    // the table and those three numbers together. Titles from kSwDataColumns upward stay empty.
    static const int kTitleIds[kSwDataColumns] = {
        2619, 2834, 2835, 2841, 7333, 7334, 2609, 2840, 2838, 2839, 6700, 2843, 2623, 2741, 2844, 2845, 6699, 7457, 0,
        0,    2849, 2850, 2851, 2852, 2853, 2854, 2988, 3842, 6282, 6283, 6442, 0,    6534, 6018, 6055, 3918, 6056, 6453,
        6454, 6054, 6057, 2796, 6270, 6271, 6272, 6273, 6274, 6275, 6276, 6277, 6058, 6059, 6060, 6061, 6063, 6064,
        6278, 3830, 6065, 5021, 7378};
    for (int id = 0; id < kSwDataColumns; ++id)
        titles[id] = id == 18 ? "Avg Vol" : id == 19 ? "Spread" : id == 31 ? "VWAP" : m_Services.ResText(kTitleIds[id], "");
    m_pView->SetTitles(titles);
    m_pView->SetRowHilite(m_Services.RowHilite());
    m_pView->BuildColumns();
    m_pView->ShowHeader(m_Settings.ShowHeader);
    setCentralWidget(m_pView);
    // Two filters, because Qt sends key events to the view but mouse events to its viewport.
    // eventFilter tells them apart by the watched object.
    m_pView->installEventFilter(this);
    m_pView->viewport()->installEventFilter(this);
    m_pView->OnEditEnded = [this](int row, const std::string& text, bool cancelled) { OnEditEnded(row, text, cancelled); };
    m_pView->OnInsertKey = [this] { RunCommand(ID_INSERT_BLANK); };
    m_pView->OnDeleteKey = [this] { RunCommand(ID_DELETE); };
    m_pView->OnHeaderClicked = [this](int column) {
        // The list answers whether the click changed the sorting. The mark and the rows are
        // refreshed just in that case.
        if (m_pList->OnHeaderClick(column)) {
            UpdateSortMark();
            RowsMoved();
        }
    };
    m_pView->OnRowDoubleClicked = [this](int row, int column) { OnDoubleClick(row, column); };
    m_pView->OnContextMenu = [this](const QPoint& global) {
        // Built anew for each click, so the enabled states match the selection of that moment.
        // popup returns at once, so the menu has to outlive this callback; it deletes itself when
        // it closes.
        QMenu* menu = BuildContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(global);
    };
    m_pView->OnEnterKey = [this] { RunCommand(ID_EDIT); };
    // Drops are refused while this window is the active one, which keeps a drag begun in the
    // active list from landing in the same list and adding its symbols again.
    m_pView->AcceptDrop = [this] { return !isActiveWindow(); };
    m_pView->OnDropText = [this](const std::string& text) { return DropText(text); };
    m_pView->DragPayload = [this] { return DragText(); };
    // The header stands in for the title bar: a right-button drag moves the window, a right click
    // opens the window menu.
    new tvl::marketinfo::CHeaderDrag(*this, *m_pView->Header(),
                                     {{ID_NEW_LIST, "New List", ID_NEW_LIST},
                                      {ID_OPEN_LIST, "Open List...", ID_OPEN_LIST},
                                      {ID_SAVE_LIST, "Save List", ID_SAVE_LIST},
                                      {ID_SAVE_LIST_AS, "Save List As...", ID_SAVE_LIST_AS},
                                      {ID_SETTINGS, "Properties...", ID_SETTINGS},
                                      {ID_LEGEND, "Alert Legend...", ID_LEGEND},
                                      {ID_HEADER, "Headers", ID_HEADER},
                                      {ID_PRINT, "Print...", ID_PRINT}},
                                     [this](unsigned id) {
                                         // RunCommand answers false for an id it did not carry
                                         // out, and the id then goes on to the main window.
                                         if (!RunCommand(id))
                                             m_Services.MainCommand(id);
                                     });
    // Order hotkeys need both the host and the gate. Without either, m_pHotkeys stays null and
    // OnHotkeyCommand reports the key as not handled.
    if (m_Services.HotkeyOrderHost() != nullptr && m_Services.HotkeyOrderGate() != nullptr) {
        m_pHotkeys = std::make_unique<CSwHotkeys>(*m_Services.HotkeyOrderHost(), *m_Services.HotkeyOrderGate());
        m_pHotkeys->findHotkey = [this](unsigned command) { return m_Services.FindHotkey(command); };
        m_pHotkeys->runCommand = [this](unsigned command) { RunCommand(command); };
        m_pHotkeys->openOrderWindow = [this](int side) { OpenOrderWindow(side); };
        m_pHotkeys->globalAction = [this](const CHotKeyRow& hotkey) { m_Services.DoGlobalAction(hotkey); };
    }

    auto* bar = new CTvlStatusBar(this);
    bar->SetPanes({-1, 15});
    bar->SetPaneText(0, QString::fromStdString(m_Services.ResText(91, "Ready")));
    AttachStatusBar(bar);
    setStatusBar(bar);
    bar->setVisible(m_Settings.ShowStatus);
    m_nMailPane = 1;
    BuildMenu();
    menuBar()->setVisible(m_Settings.ShowMenu);
    // A window saved without its title bar comes back without it.
    if (!m_Settings.ShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);

    // The window's size from its section; the place too, except for a later window from the template.
    const std::string pos = GetPrivateProfileString(m_strSection.c_str(), "WindowPos", "", File(m_strSection).c_str());
    if (const auto place = tvl::frames::ParseWindowPos(pos)) {
        // The second argument of PlaceWindow says whether the position is used as well as the
        // size. It is false for a later stock watch opened from the template, which would
        // otherwise lie exactly over the first one. The market watch section also contains "-0"
        // but is exempt, so that window returns to its place.
        const bool templ = m_strSection.find("-0") != std::string::npos;
        PlaceWindow(*place, !(templ && !env.firstOfKind && !env.marketWatch));
    } else
        resize(560, 300);
    // Comes last because it may sort the list and refresh the view at once, so both must exist and
    // be set up.
    UpdateTimerFlags();
}

CStockWatchFrame::~CStockWatchFrame() = default;

std::string CStockWatchFrame::File(const std::string& section) const
{
    // Looks for "-0" anywhere in the name, so "StockWatch-0" and "MarketWatch-0" go to the
    // template file. "StockWatch-10" contains "-1" and not "-0", and stays in the station's
    // settings file.
    return section.find("-0") != std::string::npos ? std::string(kSwDefIni) : m_Services.SettingsFile();
}

QMenuBar* CStockWatchFrame::Menu() const { return menuBar(); }

void CStockWatchFrame::BuildMenu()
{
    auto add = [this](QMenu* m, unsigned id, const char* english, unsigned textId) {
        QAction* a = m->addAction(QString::fromStdString(m_Services.ResText(int(textId), english)));
        // The id is stored in the action so that the handler below can ask IsCommandOn about it
        // when the menu opens.
        a->setData(int(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        return a;
    };
    // Every command's text is the language table's entry under its own id.
    QMenu* file = menuBar()->addMenu(QString::fromStdString(m_Services.ResText(281, "Stock Watch")));
    add(file, ID_NEW_LIST, "&New List", ID_NEW_LIST);
    add(file, ID_OPEN_LIST, "&Open List...", ID_OPEN_LIST);
    add(file, ID_SAVE_LIST, "&Save List", ID_SAVE_LIST);
    add(file, ID_SAVE_LIST_AS, "Save List &As...", ID_SAVE_LIST_AS);
    file->addSeparator();
    add(file, ID_SETTINGS, "&Properties...", ID_SETTINGS);
    QMenu* win = menuBar()->addMenu(QString::fromStdString(m_Services.ResText(2615, "Window")));
    add(win, ID_LEVEL_ONE, "Level 1", ID_LEVEL_ONE);
    add(win, ID_LEVEL_TWO, "Level 2", ID_LEVEL_TWO);
    add(win, ID_TAS, "Time and Sales", ID_TAS);
    add(win, ID_CHART, "Chart Program", ID_CHART);
    add(win, ID_STOCK_CHART, "Chart", ID_STOCK_CHART);
    win->addSeparator();
    QAction* show = add(win, ID_SHOW_MENU, "Menu Bar", ID_SHOW_MENU);
    show->setCheckable(true);
    show->setChecked(true);
    add(win, ID_LINK, "Link Windows", ID_LINK);
    add(win, ID_LEGEND, "Alert Legend...", ID_LEGEND);
    // The enabled states are worked out each time the menu opens, since they depend on the
    // selected row. Separators carry no data and are skipped.
    connect(win, &QMenu::aboutToShow, this, [this, win] {
        for (QAction* a : win->actions())
            if (a->data().isValid() && a->data().toInt() != 0)
                a->setEnabled(IsCommandOn(unsigned(a->data().toInt())));
    });
}

// The one rule for which commands are possible now. The menus use it to grey their entries, and
// RunCommand asks it again, so a key or a double click cannot run what the menu shows as disabled.
// The row tests also protect RunCommand's code, which uses the row and its quote without checking
// them again.
bool CStockWatchFrame::IsCommandOn(unsigned id) const
{
    const int sel = m_pView->Selected();
    const CSwRow* r = m_pList->Row(sel);
    // Stricter than having a quote: the row must be a symbol row and the quote must already carry
    // its symbol. A text row, a blank row or a symbol still unanswered fails.
    const bool quoted = r && r->IsQuoteRow() && r->Quote && !r->Quote->Sym.empty();
    const std::vector<int> rows = m_pView->SelectedRows();
    bool anyQuoted = false, anyAlert = false;
    for (int i : rows) {
        const CSwRow* row = m_pList->Row(i);
        anyQuoted = anyQuoted || (row->IsQuoteRow() && row->Quote);
        anyAlert = anyAlert || row->Marks[CSwRow::kAlert] > 0;
    }
    switch (id) {
    case ID_LEVEL_ONE: case ID_LEVEL_TWO: case ID_TAS: case ID_CHART: case ID_STOCK_CHART: return r && r->Quote;
    // RunCommand reads r->Quote->Description for this command without a test of its own, so the
    // quoted condition must stay.
    case ID_SEND_GROUP: return m_nLinkGroup >= 1 && quoted;
    // Requires a selected row because the blank one is inserted at its index. Adding at the end is
    // left to the symbol and text commands.
    case ID_INSERT_BLANK: return r != nullptr;
    case ID_MOVE_UP: return m_pList->Count() > 1 && r && sel > 0;
    // With five rows the last index is 4, so a row can move down from 0 to 3. Moving up is the
    // mirror of this and needs an index above 0.
    case ID_MOVE_DOWN: return m_pList->Count() > 1 && r && sel < m_pList->Count() - 1;
    // Tests the mark and not the selection, and accepts no selected row at all, because
    // RemoveSelectedSymbol falls back to the mark. Two or more selected rows disable the command.
    case ID_DELETE: return m_pView->Selection().Mark() >= 0 && rows.size() <= 1;
    case ID_HILITE_SYMBOL: return m_Settings.HiliteType != 1 && m_Settings.FiniteHilite && !m_Settings.HiliteAll && quoted;
    case ID_CLEAR_ALERTS: return anyAlert;
    case ID_ORDER_BUY: case ID_ORDER_SELL: case ID_ORDER_SHORT:
        // With list order entry, selected rows of whatever kind enable the order commands, and
        // OpenOrderWindow sorts out the usable symbols. Without it, the single selected row must
        // be quoted.
        return m_Services.ListOrderEntry() ? !rows.empty() : quoted;
    case ID_CLOSE_ROW: case ID_CLOSE_ROW_HALF: return quoted;
    case ID_CANCEL_ALL: case ID_CANCEL_BUYS: case ID_CANCEL_SELLS: case ID_CANCEL_SHORTS: case ID_CANCEL_SELLS_SHORTS:
    case ID_CLOSE_100: case ID_CLOSE_75: case ID_CLOSE_50: case ID_CLOSE_25:
        return anyQuoted;
    case ID_CLOSE_EVERY: case ID_CLOSE_LONGS: case ID_CLOSE_SHORTS: case ID_CLOSE_CALLS: case ID_CLOSE_PUTS:
        return m_Services.StationType() != 'S';
    case ID_BASKET_BUY: case ID_BASKET_SELL: return rows.size() >= 2 && !m_Services.ManagerMode();
    default: return true;
    }
}

// Carries out a command from a menu, a key, the header or a double click. The first switch handles
// commands that check themselves or are possible at any time; the rest must pass IsCommandOn. True
// means the command was taken, even if the user then cancelled its dialog. False lets the caller
// offer the id elsewhere.
bool CStockWatchFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_LEVEL_ONE: case ID_LEVEL_TWO: case ID_TAS: case ID_CHART: case ID_STOCK_CHART: {
        const CSwRow* r = m_pList->Row(m_pView->Selected());
        if (!r || !r->Quote)
            return false;
        std::string sym = r->Symbol;
        // For an option whose quote has a description, the charts are opened with the quote's own
        // symbol in place of the text in the row. Level 1, Level 2 and Time and Sales keep the
        // row's symbol.
        if ((id == ID_CHART || id == ID_STOCK_CHART) && r->Quote->Instrument == 'O' && !r->Quote->Description.empty())
            sym = r->Quote->Sym;
        m_Services.OpenFor(int(id), sym, r->Quote->Instrument);
        return true;
    }
    case ID_SHOW_MENU: menuBar()->setVisible(!menuBar()->isVisible()); return true;
    case ID_LINK: return OnFrameCommand(ID_START_LINKING);
    case ID_NEW_LIST: NewList(); return true;
    case ID_OPEN_LIST: OpenList(); return true;
    case ID_SAVE_LIST:
        if (m_Settings.StockFile.empty())
            SaveListAs();
        else
            SaveList(m_Settings.StockFile);
        return true;
    case ID_SAVE_LIST_AS: SaveListAs(); return true;
    case ID_SETTINGS: OpenSettings(); return true;
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW:
        // The rows themselves go onto the pages (the list's own printing left them empty).
        m_pView->RunPrintCommand(id, this);
        return true;
    case ID_LEGEND:
        // One legend a window: a second command brings it up again.
        if (!m_pLegend) {
            m_pLegend = new CAlertLegendDlg(this);
            m_pLegend->show();
        }
        m_pLegend->raise();
        m_pLegend->activateWindow();
        return true;
    default: break;
    }
    if (!IsCommandOn(id))
        return false;
    const int sel = m_pView->Selected();
    CSwRow* r = m_pList->Row(sel);
    switch (id) {
    case ID_SEND_ALL:
        // Without a selected symbol row an empty symbol is sent. When there is no frame list
        // nothing is sent, yet the command still counts as handled.
        if (auto* list = tvl::frames::GetFrameList())
            list->NotifyLinkGroup(nullptr, this, r && r->IsQuoteRow() ? r->Symbol : std::string());
        return true;
    case ID_SEND_GROUP:
        if (auto* list = tvl::frames::GetFrameList())
            list->BroadcastLinkedSymbol(r->Symbol, r->Quote->Description, m_nLinkGroup, nullptr, this, 0, 0, 0);
        return true;
    case ID_ADD_SYMBOL: AddEntryRow(); return true;
    case ID_ADD_TEXT: {
        CSwRow text;
        text.TextRow = true;
        // The text row goes in at the selected row's index, or after the last row when nothing is
        // selected. RowsMoved must come before EditRow, because the view has to know the new row
        // before it can open an editor on it.
        const int at = sel >= 0 ? sel : m_pList->Count();
        m_pList->InsertRow(text, true, at);
        RowsMoved();
        m_pView->EditRow(at);
        return true;
    }
    case ID_ADD_SPREAD: {
        // A spread chosen in the spread list joins before the selected row, or at the end.
        const std::string name = m_Services.PickSpread(this);
        if (name.empty())
            return true;
        // A negative index means that the list is full. The message is shown and the command still
        // counts as taken, so it is not passed on to the main window.
        if (m_pList->InsertSpreadRow(name, sel) < 0) {
            m_Services.MessageBox(this, m_Services.ResText(6067, "The maximum number of symbols has been reached."),
                                  m_Services.ResText(281, "Stock Watch"), MB_ICONWARNING);
            return true;
        }
        RowsMoved();
        return true;
    }
    case ID_INSERT_BLANK:
        m_pList->InsertRow(CSwRow(), true, sel);
        RowsMoved();
        return true;
    case ID_EDIT:
        if (!r) {
            AddEntryRow();
            return true;
        }
        m_bNewEntry = true; // continued entry after this row
        // Arms the same chain of entries that AddEntryRow starts: if OnEditEnded sees this row
        // accepted, it opens a blank row beneath it. With row 2 edited, the next entry is row 3.
        m_nEntryRow = sel;
        m_pView->EditRow(sel);
        return true;
    case ID_MOVE_UP:
    case ID_MOVE_DOWN: {
        const int delta = id == ID_MOVE_UP ? -1 : 1;
        if (m_pList->MoveRow(sel, delta)) {
            // The selection follows the moved row, so repeated commands carry the same row on: row
            // 4 moved up is selected as row 3, and the next command moves it to 2.
            m_pView->Select(sel + delta);
            RowsMoved();
        }
        return true;
    }
    case ID_DELETE: RemoveSelectedSymbol(); return true;
    case ID_ORDER_BUY: OpenOrderWindow(kSideBuy); return true;
    case ID_ORDER_SELL: OpenOrderWindow(kSideSell); return true;
    case ID_ORDER_SHORT: OpenOrderWindow(kSideShort); return true;
    case ID_CANCEL_ALL: case ID_CANCEL_BUYS: case ID_CANCEL_SELLS: case ID_CANCEL_SHORTS: case ID_CANCEL_SELLS_SHORTS:
        CancelSelected(id);
        return true;
    case ID_CLOSE_ROW: case ID_CLOSE_ROW_HALF: case ID_CLOSE_100: case ID_CLOSE_75: case ID_CLOSE_50: case ID_CLOSE_25:
    case ID_CLOSE_EVERY: case ID_CLOSE_LONGS: case ID_CLOSE_SHORTS: case ID_CLOSE_CALLS: case ID_CLOSE_PUTS:
        ClosePositions(id);
        return true;
    case ID_HILITE_SYMBOL: m_pList->ToggleHiliteSymbol(sel); return true;
    case ID_HEADER:
        m_Settings.ShowHeader = !m_Settings.ShowHeader;
        m_pView->ShowHeader(m_Settings.ShowHeader);
        return true;
    case ID_CLEAR_ALERTS:
        m_pList->ClearAlerts(m_pView->SelectedRows());
        m_pView->Select(-1);
        return true;
    case ID_BASKET_BUY:
    case ID_BASKET_SELL: {
        std::vector<std::string> symbols;
        for (int i : m_pView->SelectedRows())
            if (const CSwRow* row = m_pList->Row(i); !row->Symbol.empty())
                symbols.push_back(row->Symbol);
        m_Services.OpenBasket(m_Services.ResText(id == ID_BASKET_BUY ? kSideBuy : kSideSell, id == ID_BASKET_BUY ? "Buy" : "Sell"),
                              symbols);
        return true;
    }
    case ID_CLEAR_ALL_ALERTS: {
        std::vector<int> all(std::size_t(m_pList->Count()));
        for (int i = 0; i < m_pList->Count(); ++i)
            all[std::size_t(i)] = i;
        m_pList->ClearAlerts(all);
        m_pView->Select(-1);
        m_pView->viewport()->update();
        return true;
    }
    // Whatever is left belongs to the base frame, whose answer also becomes the result here.
    default: return OnFrameCommand(id);
    }
}

// Has to follow each change of StockFile, as it does in NewList, LoadList and SaveList, or the
// caption would name the wrong list.
void CStockWatchFrame::ApplyCaption()
{
    // A list without a file is captioned by the trader; a loaded file names itself after the title.
    if (m_Settings.StockFile.empty()) {
        SetCaption(m_Services.TraderId());
        return;
    }
    SetCaption(m_Services.AppTitle() + " - [" + SwFileName(m_Settings.StockFile) + "] ");
}

void CStockWatchFrame::StartUp()
{
    ApplyCaption();
    SubscribeAll(true);
}

// Before the first quote reply the list is read from its file. Once a reply has come, the rows in
// memory count and their quotes are simply requested again, so a reconnection does not reload the
// file over changes not yet saved. The keys are registered either way.
void CStockWatchFrame::SubscribeAll(bool first)
{
    if (m_bReplyReceived)
        m_pList->RequestQuotes(true, first);
    else if (!m_Settings.StockFile.empty())
        LoadList(m_Settings.StockFile);
    RegisterKeys(true);
}

void CStockWatchFrame::RegisterKeys(bool on)
{
    // In manager mode the positions are not registered, and OnSubscribedData ignores position
    // messages under the same condition.
    if (!m_Services.ManagerMode())
        m_Services.RegisterKeys(m_Services.AccountKeys(), {kPosition}, on);
    m_Services.RegisterKeys({"-ALERT-"}, {90, 167, 181, 190, 193}, on);
    m_Services.RegisterKeys({"-NEWS-"}, {kNews}, on);
}

void CStockWatchFrame::Resubscribe() { SubscribeAll(false); }

// Hands each subscribed message to the list by its type number. The cast then checks the class, so
// a message whose number and class disagree is ignored. Nothing is painted here: OnSlowTick
// fetches the rows that need it.
void CStockWatchFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    const int type = msg->MsgType;
    if (type == kQuote) {
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            m_pList->OnQuote(*q);
    } else if (type == kPosition) {
        if (auto* p = dynamic_cast<CPositionMsg*>(msg); p && !m_Services.ManagerMode())
            m_pList->OnPosition(p->Sym, p->Instrument);
    } else if (type == kStationConfig) {
        // A station configuration message makes the list ask for all its quotes again.
        m_pList->RequestQuotes(true, true);
    } else if (type == kNews) {
        if (auto* n = dynamic_cast<CNewsHeadlineMsg*>(msg))
            m_pList->OnNewsHeadline(n->Key, int(n->QuoteEntitlement0));
    } else if (IsMarketAlert(type)) {
        if (auto* a = dynamic_cast<CAlert2Msg*>(msg))
            m_pList->OnMarketAlert(*a);
    }
}

void CStockWatchFrame::OnReply(CBaseMsg* msg)
{
    if (!msg || msg->MsgType != kQuoteReply)
        return;
    // From here on SubscribeAll asks for quotes in place of loading the file. It is set for the
    // first reply of this type, whatever symbol it answers.
    m_bReplyReceived = true;
    if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg))
        m_pList->OnQuoteReply(*r);
}

void CStockWatchFrame::OnSlowTick()
{
    // Rows are painted in batches: the list collects the rows touched by messages, and one tick
    // repaints them together. A row that gets twenty quotes between two ticks stands in the set
    // once.
    const std::set<int> rows = m_pList->TakeRepaint();
    if (!rows.empty())
        m_pView->RepaintRows(rows);
}

void CStockWatchFrame::OnTimer1s() { m_pList->CountDownHighlights(); }

// To be called after rows are inserted, removed or reordered, and before a row is edited by its
// new index. For changed values in rows that stay in place, RepaintRows is enough.
void CStockWatchFrame::RowsMoved()
{
    m_pView->RowsChanged();
}

// The alert is opaque here. The services turn it into a key, and an alert without a key is
// ignored.
void CStockWatchFrame::OnPriceAlert(void* alert)
{
    const std::string key = m_Services.PriceAlertKey(alert);
    if (!key.empty())
        m_pList->OnPriceAlert(key);
}

// Applied option rates concern just the rows whose quote is an option, so the others are not
// repainted.
void CStockWatchFrame::OnOptionRatesApplied()
{
    for (int i = 0; i < m_pList->Count(); ++i)
        if (const CSwRow* r = m_pList->Row(i); r && r->Quote && r->Quote->Instrument == 'O')
            m_pView->RepaintRows({i});
}

// Reads this window's own section again. The link group, topmost and snap values held by the frame
// are not taken from it; they keep their present state and are written out by the next save.
void CStockWatchFrame::OnSettingsChanged(int, int)
{
    m_Settings.Load(File(m_strSection), m_strSection, false, m_Env.marketWatch, m_Services.AppPrecision());
    m_pList->RefreshRows();
    m_pView->viewport()->update();
}

// Takes over the settings shared between the stock watch windows and applies them in full,
// including fonts, columns and sorting. They are then saved to this window's own section, because
// that is where the next start reads them from.
void CStockWatchFrame::OnStockWatchPropsChanged()
{
    m_Settings.ApplyShared(kSwDefIni, m_Services.AppPrecision());
    m_pList->ResetHilites();
    m_pList->RefreshRows();
    m_pView->ApplyFont();
    m_pView->BuildColumns();
    UpdateSortMark();
    UpdateTimerFlags();
    SaveViewSettings(false, false);
}

void CStockWatchFrame::OnQuoteInfoChanged(void* spread)
{
    // The pointer must really be a CSpreadInfo, since the cast cannot check it. Null is ignored.
    if (spread)
        m_pList->OnSpreadChanged(*static_cast<CSpreadInfo*>(spread));
}

void CStockWatchFrame::OnQuoteDescription(void* quote)
{
    const auto* q = static_cast<const CQuoteInfo*>(quote);
    // A description change matters just for a symbol in this list, which is then requested again.
    if (q && m_pList->FindQuoteRow(q->Sym) >= 0)
        m_pList->RequestSymbol(q->Sym, true);
}

bool CStockWatchFrame::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool ctrl = k->modifiers() & Qt::ControlModifier, shift = k->modifiers() & Qt::ShiftModifier;
        tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
        // Escape ends window linking (a symbol edit keeps its Escape, which cancels the edit).
        if (k->key() == Qt::Key_Escape && list && list->m_bLinkingMode && !m_pView->IsEditing()) {
            CancelLinking();
            return true;
        }
        // Qt reports Shift+Tab as Key_Backtab, so the direction is tested both by that key and by
        // the shift state. Returning true consumes the key; otherwise the view would also move its
        // own selection with the arrow.
        if (ctrl && list && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Right ||
                             k->key() == Qt::Key_Left)) {
            if (shift || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Left)
                list->ActivatePrevWindow(nullptr, this);
            else
                list->ActivateNextWindow(nullptr, this, 0, false);
            return true;
        }
    }
    // Clicks on the indicators in column 12. ColumnX is tested for a negative value before it is
    // used. With the column starting at 100 and 40 wide, a release at 130 counts and is passed on
    // as 30 within the cell. The event still goes on to the base, so normal selection is not
    // disturbed.
    if (o == m_pView->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const int x = m_pView->ColumnX(12);
        if (m->button() == Qt::LeftButton && x >= 0 && m->position().x() >= x &&
            m->position().x() < x + m_pView->Header()->sectionSize(12))
            OnIndicatorClick(m_pView->RowAt(m->position().toPoint()), static_cast<int>(m->position().x()) - x);
    }
    return CBaseFrame::eventFilter(o, e);
}

void CStockWatchFrame::OnIndicatorClick(int row, int xInCell)
{
    CSwRow* r = m_pList->Row(row);
    if (!r || !r->IsQuoteRow() || !r->Quote)
        return;
    using Open = CSwRow::IndicatorOpen;
    // The row decides from the position within the cell which indicator was hit, and in manager
    // mode the answer can differ. The call may change the row's state, which is why the row is
    // repainted below.
    const Open open = r->TakeIndicatorClick(xInCell, m_Services.ManagerMode());
    if (open == Open::Nothing)
        return;
    m_Services.OpenFor(open == Open::News ? ID_OPEN_NEWS : open == Open::Alerts ? ID_OPEN_ALERTS : ID_OPEN_MDX,
                       r->Symbol, r->Quote->Instrument);
    m_pView->RepaintRows({row});
}

// Gives link partners the selected symbol, or an empty string when nothing or a text row is
// selected.
std::string CStockWatchFrame::LinkSymbol() const
{
    const CSwRow* r = m_pList->Row(m_pView->Selected());
    return r && r->IsQuoteRow() ? r->Symbol : std::string();
}

void CStockWatchFrame::UpdateSortMark()
{
    // The last argument tells the view whether the list is sorted again on a timer; an interval of
    // -1 means it is not.
    m_pView->SetSortMarks(m_pList->SortColumn(), m_pList->SortAscending(), m_Settings.SortInterval != -1);
}

// Works out which ticks the frame wants. 0x2 is always set, and an interval of 0 to 5 adds its bit
// from the table: 2 gives 0x12, 4 gives 0x82, while -1 leaves 0x2. The list is also sorted at
// once. During an edit no bit is added and nothing is sorted, because the row being typed is known
// by its index and must not move.
void CStockWatchFrame::UpdateTimerFlags()
{
    static const unsigned kSortBits[] = {0x4, 0x8, 0x10, 0x20, 0x80, 0x100};
    m_nTimerFlags = 0x2;
    const int i = m_Settings.SortInterval;
    if (i >= 0 && i <= 5 && !m_pView->IsEditing()) {
        m_nTimerFlags |= kSortBits[i];
        m_pList->ResortNow();
        RowsMoved();
    }
}

// ---- symbol entry ----

void CStockWatchFrame::AddEntryRow()
{
    // A second add command during an edit is ignored; otherwise it would shift the row that is
    // being typed.
    if (m_pView->IsEditing())
        return;
    m_bNewEntry = false;
    // A selected row gives the place for the blank one, and -1 leaves it to the list. A negative
    // result means that the list is full.
    const int at = m_pList->InsertBlankRow(m_pView->Selected() >= 0 ? m_pView->Selected() : -1);
    if (at < 0) {
        m_Services.MessageBox(this, m_Services.ResText(6001, "The maximum number of symbols has been reached."),
                              m_Services.ResText(281, "Stock Watch"), MB_ICONWARNING);
        return;
    }
    m_bNewEntry = true;
    m_nEntryRow = at;
    m_nTimerFlags = 0x2; // no re-sort while a symbol is typed
    RowsMoved();
    m_pView->EditRow(at);
}

// Ends a symbol entry and, for continued entry, opens the next one. An empty or cancelled text
// removes a row that never had a symbol. Cancelling over an existing symbol keeps it. A refused
// symbol removes a new row but leaves an old one. An accepted symbol in a continued entry is
// followed by a new blank row.
void CStockWatchFrame::OnEditEnded(int row, const std::string& text, bool cancelled)
{
    CSwRow* r = m_pList->Row(row);
    // Read before the flag is cleared. Clearing it first thing means the chain goes on just where
    // it is armed again below, and each other way out ends it.
    const bool newEntry = m_bNewEntry && row == m_nEntryRow;
    m_bNewEntry = false;
    if (!r)
        return;
    const bool empty = text.find_first_not_of(" \t") == std::string::npos;
    if ((cancelled || empty) && r->Symbol.empty()) {
        m_pList->RemoveSymbol(row, true);
        RowsMoved();
        UpdateTimerFlags();
        return;
    }
    if (cancelled) {
        UpdateTimerFlags();
        return;
    }
    // Has to be noted before OnSymbolEdited, which may put the new symbol into the row. It decides
    // below whether a full list deserves a message.
    const bool replacing = !r->Symbol.empty();
    const CSwList::EditResult result = m_pList->OnSymbolEdited(row, text);
    if (result == CSwList::EditResult::Refused) {
        m_Services.MessageBox(this, m_Services.ResText(5741, "The symbol is not valid."),
                              m_Services.ResText(281, "Stock Watch"), MB_ICONWARNING);
        if (r->Symbol.empty())
            m_pList->RemoveSymbol(row, true);
        RowsMoved();
        UpdateTimerFlags();
        return;
    }
    m_pView->RepaintRows({row});
    if (newEntry && result == CSwList::EditResult::Applied) {
        // If row 3 was just accepted, the next blank row is 4. At the limit nothing is inserted
        // and -1 ends the chain.
        const int next = m_pList->BelowLimit() ? m_pList->InsertBlankRow(row + 1) : -1;
        RowsMoved();
        if (next >= 0) {
            m_bNewEntry = true;
            m_nEntryRow = next;
            // The next editor opens from the event loop, after the present one has finished
            // closing; opening it here would nest it in the end of the old edit. The return skips
            // UpdateTimerFlags, so a chain begun by AddEntryRow stays without re-sorting until its
            // last entry.
            QMetaObject::invokeMethod(this, [this, next] { m_pView->EditRow(next); }, Qt::QueuedConnection);
            return;
        }
        // A symbol typed over another one adds none: at the limit the entry just ends there.
        if (!replacing)
            m_Services.MessageBox(this, m_Services.ResText(6001, "The maximum number of symbols has been reached."),
                                  m_Services.ResText(281, "Stock Watch"), MB_ICONWARNING);
    }
    UpdateTimerFlags();
}

QDialog* CStockWatchFrame::Legend() const { return m_pLegend; }

void CStockWatchFrame::CancelSelected(unsigned id)
{
    std::vector<const CSwRow*> rows;
    for (int i : m_pView->SelectedRows())
        if (const CSwRow* r = m_pList->Row(i); r->IsQuoteRow() && r->Quote)
            rows.push_back(r);
    if (rows.empty())
        return;
    // Depends on the cancel ids being consecutive from ID_CANCEL_BUYS. An id two above it gives
    // mode 62 and text 2978; cancelling everything is 59 and has no word of its own.
    const int mode = id == ID_CANCEL_ALL ? 59 : 60 + int(id - ID_CANCEL_BUYS);
    const std::string kind = id == ID_CANCEL_ALL ? std::string(" ") : m_Services.ResText(2976 + int(id - ID_CANCEL_BUYS), "");
    if (m_Services.CancelConfirm()) {
        const std::string text = tvl::FormatResText(m_Services.ResText(6003, "Cancel all %s orders?"), {kind});
        const std::string title = tvl::FormatResText(m_Services.ResText(2937, "Cancel %s Orders"), {kind});
        // No is the default button, so pressing Enter by mistake cancels nothing.
        if (m_Services.MessageBox(this, text, title, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != kYes)
            return;
    }
    for (const CSwRow* r : rows)
        m_Services.CancelOrders(r->Symbol, mode, r->Quote->Instrument);
}

// Closes positions for all the close commands, driven by the table: the percentage, whether to
// ask, whether every row is meant, the code handed to the services, and the text id for the kind
// of position, with 0 for none. A new command needs a line here as well as a case in IsCommandOn
// and RunCommand.
void CStockWatchFrame::ClosePositions(unsigned id)
{
    struct Close {
        unsigned id;
        int percent;
        bool confirm, everyRow;
        int code, kindText;
    };
    static const Close kCloses[] = {
        {ID_CLOSE_ROW, 100, false, false, 19, 0},   {ID_CLOSE_ROW_HALF, 50, false, false, 19, 0},
        {ID_CLOSE_100, 100, true, false, 19, 0},    {ID_CLOSE_75, 75, true, false, 19, 0},
        {ID_CLOSE_50, 50, true, false, 19, 0},      {ID_CLOSE_25, 25, true, false, 19, 0},
        {ID_CLOSE_EVERY, 100, true, true, 19, 0},   {ID_CLOSE_LONGS, 100, true, true, 20, 6474},
        {ID_CLOSE_SHORTS, 100, true, true, 21, 2978}, {ID_CLOSE_CALLS, 100, true, true, 59, 6475},
        {ID_CLOSE_PUTS, 100, true, true, 58, 6476},
    };
    const Close* c = nullptr;
    for (const Close& k : kCloses)
        if (k.id == id)
            c = &k;
    if (!c)
        return;
    // The rows: the selected ones (the one selected for 33120 and 33121), every row for the close-all
    // commands, which select them all first; one close per symbol.
    if (c->everyRow)
        m_pView->SelectAll();
    std::vector<int> chosen = m_pView->SelectedRows();
    // These two act on one row even when several are selected, because they close without a
    // question.
    if (id == ID_CLOSE_ROW || id == ID_CLOSE_ROW_HALF)
        chosen = m_pView->Selected() >= 0 ? std::vector<int>{m_pView->Selected()} : std::vector<int>{};
    std::vector<const CSwRow*> rows;
    std::set<std::string> seen;
    for (int i : chosen) {
        const CSwRow* r = m_pList->Row(i);
        // A symbol may stand in the list more than once, and a 50% close sent twice would close
        // more than half. The set lets the first row through and turns away the repeats. The quote
        // is tested before the insertion, so a row without one does not use up the symbol for a
        // later row that has it.
        if (r->IsQuoteRow() && r->Quote && seen.insert(r->Symbol).second)
            rows.push_back(r);
    }
    if (rows.empty())
        return;
    if (c->confirm && m_Services.CloseConfirm()) {
        const std::string kind = c->kindText ? m_Services.ResText(c->kindText, "") : std::string(" ");
        // Appended to the question just for partial closes: 75 gives " (75%)", while 100 gives
        // nothing.
        const std::string pct = c->percent == 100 ? std::string() : ::Format(" (%d%%)", c->percent);
        const std::string text = tvl::FormatResText(m_Services.ResText(6004, "Close %s positions by %s?"), {kind, pct});
        const std::string title = tvl::FormatResText(m_Services.ResText(6005, "Close %s Positions"), {kind});
        if (m_Services.MessageBox(this, text, title, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != kYes)
            return;
    }
    // 33120 and 33121 close without a question, as they always did: the server checks the rights.
    for (const CSwRow* r : rows)
        m_Services.ClosePositions(r->Symbol, r->Quote->Instrument, r->Quote->PutCall, c->percent, c->code);
}

// The entries are greyed by the state at the time of the call, so the menu must be shown at once
// and not kept. The caller has to see to its deletion.
QMenu* CStockWatchFrame::BuildContextMenu()
{
    auto* menu = new QMenu(this);
    auto add = [&](unsigned id, const char* english) {
        QAction* a = menu->addAction(QString::fromStdString(m_Services.ResText(int(id), english)));
        a->setData(int(id));
        a->setEnabled(IsCommandOn(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        return a;
    };
    add(ID_ADD_SYMBOL, "Add Symbol");
    add(ID_ADD_TEXT, "Insert Text Row");
    add(ID_ADD_SPREAD, "Add Spread...");
    add(ID_INSERT_BLANK, "Insert Blank Row");
    add(ID_EDIT, "Edit Symbol");
    add(ID_DELETE, "Delete Row");
    add(ID_MOVE_UP, "Move Up");
    add(ID_MOVE_DOWN, "Move Down");
    menu->addSeparator();
    add(ID_LEVEL_ONE, "Level 1");
    add(ID_LEVEL_TWO, "Level 2");
    add(ID_TAS, "Time and Sales");
    add(ID_SEND_ALL, "Send Symbol to All Windows");
    add(ID_SEND_GROUP, "Send Symbol to Link Group");
    menu->addSeparator();
    QAction* hilite = add(ID_HILITE_SYMBOL, "Highlight Symbol");
    const CSwRow* r = m_pList->Row(m_pView->Selected());
    hilite->setCheckable(true);
    // With no row selected the mark is simply off.
    hilite->setChecked(r && r->MarksOn);
    QMenu* orders = menu->addMenu(QString::fromStdString(m_Services.ResText(2613, "Commands")));
    auto addTo = [&](QMenu* m, unsigned id, const char* english) {
        QAction* a = m->addAction(QString::fromStdString(m_Services.ResText(int(id), english)));
        a->setData(int(id));
        a->setEnabled(IsCommandOn(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    addTo(orders, ID_ORDER_BUY, "Buy...");
    addTo(orders, ID_ORDER_SELL, "Sell...");
    addTo(orders, ID_ORDER_SHORT, "Short...");
    orders->addSeparator();
    addTo(orders, ID_CANCEL_ALL, "Cancel All Orders");
    addTo(orders, ID_CANCEL_BUYS, "Cancel Buy Orders");
    addTo(orders, ID_CANCEL_SELLS, "Cancel Sell Orders");
    addTo(orders, ID_CANCEL_SHORTS, "Cancel Short Orders");
    addTo(orders, ID_CANCEL_SELLS_SHORTS, "Cancel Sell and Short Orders");
    orders->addSeparator();
    addTo(orders, ID_CLOSE_ROW, "Close Position");
    addTo(orders, ID_CLOSE_ROW_HALF, "Close Half Position");
    addTo(orders, ID_CLOSE_100, "Close Positions 100%");
    addTo(orders, ID_CLOSE_75, "Close Positions 75%");
    addTo(orders, ID_CLOSE_50, "Close Positions 50%");
    addTo(orders, ID_CLOSE_25, "Close Positions 25%");
    orders->addSeparator();
    addTo(orders, ID_CLOSE_EVERY, "Close All Positions");
    addTo(orders, ID_CLOSE_LONGS, "Close Long Positions");
    addTo(orders, ID_CLOSE_SHORTS, "Close Short Positions");
    addTo(orders, ID_CLOSE_CALLS, "Close Call Positions");
    addTo(orders, ID_CLOSE_PUTS, "Close Put Positions");
    orders->addSeparator();
    addTo(orders, ID_BASKET_BUY, "Buy Basket");
    addTo(orders, ID_BASKET_SELL, "Sell Basket");
    add(ID_CLEAR_ALERTS, "Clear Selected Alerts");
    add(ID_CLEAR_ALL_ALERTS, "Clear All Alerts");
    QAction* header = add(ID_HEADER, "Headers");
    header->setCheckable(true);
    header->setChecked(m_Settings.ShowHeader);
    add(ID_SETTINGS, "Properties...");
    add(ID_LEGEND, "Alert Legend...");
    add(ID_PRINT, "Print...");
    // Without the header the window's own menus come here.
    if (!m_Settings.ShowHeader) {
        menu->addSeparator();
        for (QAction* a : menuBar()->actions())
            if (a->menu())
                menu->addMenu(a->menu());
    }
    return menu;
}

bool CStockWatchFrame::OnHotkeyCommand(unsigned id, bool secondRange)
{
    if (!m_pHotkeys)
        return false;
    // Order hotkeys act on the one selected row; an open symbol edit keeps its keys.
    if (m_pView->IsEditing())
        return false;
    // The row is null when nothing is selected, and the handler receives it as it is.
    return m_pHotkeys->OnHotkeyCommand(id, secondRange, m_pList->Row(m_pView->Selected()));
}

// One selected row opens the single order window, unless the list form is set for all cases.
// Several rows open one prepared list, provided list order entry is allowed; without it, three
// selected rows do nothing. The side id doubles as the id of its text in the language table.
void CStockWatchFrame::OpenOrderWindow(int sideId)
{
    const std::string side = m_Services.ResText(sideId, sideId == kSideBuy ? "Buy" : sideId == kSideSell ? "Sell" : "Short");
    const std::vector<int> rows = m_pView->SelectedRows();
    if (rows.size() == 1 && !m_Services.AlwaysList()) {
        const CSwRow* r = m_pList->Row(rows.front());
        if (!r || !r->IsQuoteRow() || !r->Quote || r->Quote->Sym.empty())
            return;
        m_Services.OpenOrderWindow(r->Symbol, side, r->Quote->Instrument);
        return;
    }
    // Several rows (or always the list): one prepared-order list of their symbols, futures left out,
    // its corner where the first selected row stands on the screen.
    if (!m_Services.ListOrderEntry() || rows.empty())
        return;
    std::vector<std::string> symbols;
    for (int i : rows)
        if (const CSwRow* r = m_pList->Row(i); r->IsQuoteRow() && !r->Symbol.empty() && !m_Services.IsFuturesSymbol(r->Symbol))
            symbols.push_back(r->Symbol);
    if (symbols.empty())
        return;
    const QPoint at = m_pView->viewport()->mapToGlobal(m_pView->RowRect(rows.front()).topLeft());
    // The corner is held at 0 or above, so a row at x = -40, as on a screen left of the main one,
    // opens the list at 0.
    m_Services.OpenLoe(side, symbols, std::max(0, at.x()), std::max(0, at.y()));
}

// Runs the action chosen in the settings. A row without a symbol opens its editor whatever the
// setting is, and actions that need a quote do nothing on a row without one.
void CStockWatchFrame::OnDoubleClick(int row, int column)
{
    CSwRow* r = m_pList->Row(row);
    if (!r)
        return;
    // Selected first because RunCommand works on the selected row and not on the one passed in.
    m_pView->Select(row);
    if (r->Symbol.empty()) {
        RunCommand(ID_EDIT);
        return;
    }
    const bool quoted = r->IsQuoteRow() && r->Quote;
    const char instrument = quoted ? r->Quote->Instrument : 'E';
    switch (m_Settings.DoubleClkAct) {
    case 1: RunCommand(ID_EDIT); break;
    case 2: RunCommand(ID_SEND_GROUP); break;
    case 3: RunCommand(ID_SEND_ALL); break;
    case 4: {
        if (!quoted)
            break;
        // With the column rule a bid or ask click opens the order window on that column's side.
        const CPositionItemEx* p = r->Position;
        const int position = tvl::cache::NetPosition(p);
        // 0 means that no side applies, either because the column rule is off or because the
        // column has none. Level 1 is opened then.
        const int side = m_Settings.ColDblClk ? SwColumnSide(column, position, m_Services.DoubleClickRule().buyAtAsk) : 0;
        if (side != 0)
            m_Services.OpenOrderWindow(r->Symbol, m_Services.ResText(side, ""), instrument);
        else
            m_Services.OpenFor(ID_LEVEL_ONE, r->Symbol, instrument);
        break;
    }
    case 5: if (quoted) m_Services.OpenFor(ID_LEVEL_TWO, r->Symbol, instrument); break;
    // Options and instruments of type 'F' open Level 1, the others the small order entry.
    case 6: if (quoted) m_Services.OpenFor(instrument == 'O' || instrument == 'F' ? ID_LEVEL_ONE : ID_OPEN_MINI_OE, r->Symbol, instrument); break;
    case 7:
    case 8:
        if (quoted) {
            // An option is charted by its underlying where the quote knows it, otherwise by the
            // row's symbol. The instrument passed along remains that of the row.
            const std::string sym = instrument == 'O' && !r->Quote->Underlying().empty() ? r->Quote->Underlying() : r->Symbol;
            m_Services.OpenFor(m_Settings.DoubleClkAct == 7 ? ID_CHART : ID_STOCK_CHART, sym, instrument);
        }
        break;
    case 9: if (quoted) m_Services.OpenFor(ID_OPEN_MDX, r->Symbol, instrument); break;
    case 10: {
        if (!quoted)
            break;
        const CPositionItemEx* p = r->Position;
        const int position = tvl::cache::NetPosition(p);
        // Whether a position item exists is passed separately from the net amount, so the rule can
        // tell a row without a position from one whose position nets to zero.
        OpenOrderWindow(SwDoubleClickSide(m_Services.DoubleClickRule(), m_Settings.ColDblClk, column, p != nullptr, position));
        break;
    }
    default: break;
    }
}

bool CStockWatchFrame::DropText(const std::string& text)
{
    CDragAndDropInfo info;
    // False tells the view that the text was not a symbol list. Nothing has been changed at that
    // point.
    if (!info.DecodeFixString(text) || (info.m_lstFirst.empty() && info.m_lstSecond.empty()))
        return false;
    std::vector<std::string> added, names;
    // The result is false when the limit cut the drop short. The symbols that fitted are already
    // in the list by then, so they are shown and reported before the message. added and names run
    // in parallel, one name for each symbol.
    const bool complete = m_pList->DropSymbols(info.m_lstFirst, info.m_lstSecond, &added, &names);
    RowsMoved();
    for (std::size_t i = 0; i < added.size(); ++i)
        m_Services.ReportSymbolAdded(added[i], names[i], m_nLinkGroup);
    if (!added.empty())
        m_pView->ScrollToRow(m_pList->Count() - 1);
    if (!complete)
        m_Services.MessageBox(this, m_Services.ResText(6006, "The maximum number of symbols has been reached."),
                              m_Services.ResText(281, "Stock Watch"), MB_ICONWARNING);
    return true;
}

std::string CStockWatchFrame::DragText() const
{
    // Every selected symbol row with a quote goes out, in list order.
    CDragAndDropInfo info;
    for (int i : m_pView->SelectedRows()) {
        const CSwRow* r = m_pList->Row(i);
        if (!r->IsQuoteRow() || !r->Quote || r->Quote->Sym.empty())
            continue;
        info.m_lstFirst.push_back(r->Symbol);
        // The two lists must stay equally long, so a quote without a description sends its symbol
        // twice.
        info.m_lstSecond.push_back(r->Quote->Description.empty() ? r->Symbol : r->Quote->Description);
    }
    return info.m_lstFirst.empty() ? std::string() : info.IncodeFixString();
}

void CStockWatchFrame::RemoveSelectedSymbol()
{
    // The one selected row, or the mark when nothing is selected.
    const int row = m_pView->Selected() >= 0 ? m_pView->Selected() : m_pView->Selection().Mark();
    if (!IsCommandOn(ID_DELETE))
        return;
    if (row < 0)
        return;
    m_pList->RemoveSymbol(row, true);
    RowsMoved();
}

// ---- list files ----

int CStockWatchFrame::Ask(const std::string& text, unsigned style)
{
    return m_Services.MessageBox(this, text, m_Services.ResText(281, "Stock Watch"), style);
}

// The file is read before anything is changed, so if it cannot be read the present rows, path and
// caption remain. A file with too many symbols still counts as loaded: the rows that fit are kept,
// and the result is true.
bool CStockWatchFrame::LoadList(const std::string& path)
{
    if (path.empty())
        return false;
    std::vector<std::string> lines;
    if (!SwReadListFile(path, lines)) {
        Ask(tvl::FormatResText(m_Services.ResText(2935, "The file %s could not be opened."), {path}), MB_ICONWARNING);
        return false;
    }
    m_Settings.StockFile = path;
    ApplyCaption();
    if (!m_pList->LoadLines(lines))
        Ask(m_Services.ResText(6070, "The list holds more symbols than allowed; the rest was not loaded."), MB_ICONWARNING);
    RowsMoved();
    return true;
}

bool CStockWatchFrame::SaveList(const std::string& path)
{
    // The path, the caption and the changed mark are touched just after a successful write. After
    // a failure the list still counts as changed, and the question comes again at the next chance.
    if (!SwWriteListFile(path, m_pList->FileLines())) {
        Ask(tvl::FormatResText(m_Services.ResText(2935, "The file %s could not be opened."), {path}), MB_ICONWARNING);
        return false;
    }
    m_Settings.StockFile = path;
    ApplyCaption();
    m_pList->SetChanged(false);
    return true;
}

bool CStockWatchFrame::SaveListAs()
{
    const std::string initial = m_Settings.StockFile.empty() ? m_Services.ResText(6202, "List.lst") : m_Settings.StockFile;
    const std::string path = m_Services.ChooseFile(this, true, initial);
    // A cancelled dialog gives false, the same answer as a failed write, so SaveIfChanged learns
    // that nothing was saved.
    return !path.empty() && SaveList(path);
}

// Gathers the state of the list and leaves the decision to SwSaveIfChanged. False means that the
// caller must stop: NewList and OpenList then keep the list, and closeEvent keeps the window open.
// The callbacks hold references to local variables, so the question must not be kept beyond this
// call.
bool CStockWatchFrame::SaveIfChanged(bool cancelAllowed, bool ask)
{
    SwSaveQuestion q;
    q.changed = m_pList->Changed();
    q.path = m_Settings.StockFile;
    q.listEmpty = m_pList->Count() == 0;
    q.cancelAllowed = cancelAllowed;
    q.askFirst = ask;
    const unsigned buttons = (cancelAllowed ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION;
    q.ask = [&](bool withFile) {
        const std::string text = withFile ? tvl::FormatResText(m_Services.ResText(3767, "Save the changes to %s?"),
                                                          {SwFileName(m_Settings.StockFile)})
                                          : m_Services.ResText(6069, "Save the changes to the list?");
        return Ask(text, buttons);
    };
    q.save = [&] { return SaveList(m_Settings.StockFile); };
    q.saveAs = [&] { return SaveListAs(); };
    return SwSaveIfChanged(q);
}

void CStockWatchFrame::NewList()
{
    // Asked before anything is cleared, so a Cancel leaves the list untouched.
    if (!SaveIfChanged(true, true))
        return;
    m_Settings.StockFile.clear();
    ApplyCaption();
    m_pList->Clear(true);
    RowsMoved();
    AddEntryRow();
}

void CStockWatchFrame::OpenList()
{
    if (!SaveIfChanged(true, true))
        return;
    const std::string path = m_Services.ChooseFile(this, false, m_Services.ResText(6202, "List.lst"));
    // If the file dialog is cancelled, the old list remains, whatever was answered to the save
    // question before it.
    if (!path.empty())
        LoadList(path);
}

// ---- settings ----

void CStockWatchFrame::OpenSettings()
{
    // Brings the column widths and order the user has dragged into the settings before they are
    // copied. Otherwise the sheet would work on an older layout, and BuildColumns below would put
    // it back.
    m_pView->ReadColumnLayout();
    // The pages work on this copy, so cancelling the sheet leaves the window as it was.
    CSwSettings next = m_Settings;
    std::vector<std::string> titles;
    for (int id = 0; id < kSwDataColumns; ++id)
        titles.push_back(m_pView->Header()->model()->headerData(id, Qt::Horizontal).toString().toStdString());
    CSwSettingsSheet sheet(m_Services.ResText(6066, "Stock Watch Settings"), this);
    auto* general = new CSwGeneralPg(next, titles, m_Services.FeatureSwitch());
    auto* misc = new CSwMiscPg(next, m_Services.FeatureSwitch());
    sheet.AddPage(general);
    sheet.AddPage(misc);
    if (!m_Services.RunSheet(sheet))
        return;
    general->Store(next);
    misc->Store(next);
    // Must be compared before m_Settings takes the new values; afterwards the two would be equal.
    const bool precChanged = next.LocalPrec != m_Settings.LocalPrec;
    // Shared first, while this window still holds its old values: every window (this one too)
    // applies the shared section, then this one takes the sheet's values over it.
    if (general->ShareWithAll()) {
        m_Settings.WriteShared(kSwDefIni, next, general->ChangedOnly());
        m_Services.BroadcastSharedProps();
    }
    m_Settings = next;
    m_Settings.PosValueColor = SwRgb(88, 184, 254);
    if (precChanged) {
        m_Settings.ComputeDecimals(m_Services.AppPrecision());
        m_pList->RefreshRows();
    }
    if (!m_Settings.UsesHiliteSyms())
        m_Settings.HiliteSyms.clear();
    m_pList->ResetHilites();
    m_pView->ApplyFont();
    m_pView->BuildColumns();
    UpdateSortMark();
    UpdateTimerFlags();
    // Alerts already showing start over with the new duration. If it is now 10, a mark with 3 left
    // gets 10; a duration of 0 makes it stay until it is cleared.
    for (int i = 0; i < m_pList->Count(); ++i)
        if (CSwRow* r = m_pList->Row(i); r->Marks[CSwRow::kAlert] > 0)
            r->Marks[CSwRow::kAlert] = m_Settings.AlertDuration == 0 ? CSwRow::kAlertUntilCleared : m_Settings.AlertDuration;
    SaveViewSettings(false, false);
    // Has an effect just in the window "StockWatch-1", whose settings also serve as the template.
    SaveViewSettings(false, true);
}

// The normal place, also while maximised or minimised: a save then must not lose it.
void CStockWatchFrame::SaveWindowPos()
{
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    WritePrivateProfileString(m_strSection.c_str(), "WindowPos", pos.c_str(), File(m_strSection).c_str());
    // The place also goes into the template each time, so the next new window takes its size from
    // the window saved last.
    WritePrivateProfileString("StockWatch-0", "WindowPos", pos.c_str(), kSwDefIni);
}

// Collects the live state of the window into m_Settings and writes it to the window's section, or
// to the template when asTemplate is set. closing also withdraws the quote requests.
void CStockWatchFrame::SaveViewSettings(bool closing, bool asTemplate)
{
    std::string target = m_strSection;
    if (asTemplate) {
        // Just the first stock watch feeds the template. For "StockWatch-3" a template save ends
        // here with nothing written.
        if (m_strSection != "StockWatch-1")
            return;
        target = "StockWatch-0";
    }
    if (closing)
        m_pList->RequestQuotes(false, false);
    m_pView->ReadColumnLayout();
    m_Settings.LinkGroup = m_nLinkGroup;
    m_Settings.Topmost = m_bTopmost;
    m_Settings.Tabstop = m_bTabStop;
    m_Settings.SnapParent = m_bSnapParent;
    m_Settings.SnapGroup = m_nSnapGroup;
    m_Settings.SnapSide = m_nSnapSide;
    m_Settings.ShowTitle = !windowFlags().testFlag(Qt::FramelessWindowHint);
    // In Qt a child counts as visible just while its window is shown, so this has to run before
    // the window is hidden. SaveAndClose and closeEvent therefore save first and close afterwards.
    m_Settings.ShowMenu = menuBar()->isVisible();
    m_Settings.ShowStatus = statusBar()->isVisible();
    m_Settings.ShowHeader = m_pView->Header()->isVisible();
    m_Settings.Save(File(target), target);
    const std::string saved = m_strSection;
    // SaveWindowPos takes its target from m_strSection, so the name is exchanged for the call and
    // put back at once. Leaving it changed would send all later saves of this window to the
    // template.
    m_strSection = target;
    SaveWindowPos();
    m_strSection = saved;
}

// The number may differ from the one the window was opened with: from here on the window belongs
// to the new section, also for its later saves. Changes to the list are handled without the first
// question, and no Cancel is offered.
void CStockWatchFrame::SaveSettings(int number)
{
    m_strSection = Format("StockWatch-%d", number);
    SaveIfChanged(false, false);
    SaveViewSettings(false, false);
    SaveViewSettings(false, true);
}

// Saves under the given number and then closes. Clearing m_bSaveTemplate before close() is
// essential: closeEvent would otherwise ask about the list a second time and move the window to
// the template section.
void CStockWatchFrame::SaveAndClose(int number)
{
    m_bClosingAfterSave = true;
    m_strSection = Format("StockWatch-%d", number);
    SaveIfChanged(false, true);
    SaveViewSettings(true, false);
    SaveViewSettings(true, true);
    m_bSaveTemplate = false;
    m_bClosingAfterSave = false;
    m_bClosing = true;
    close();
}

// Closes without saving and without a question. The quote requests are withdrawn here because
// SaveViewSettings, which otherwise does it, is not run.
void CStockWatchFrame::CloseWindow()
{
    m_bSaveTemplate = false;
    m_bClosing = true;
    m_pList->RequestQuotes(false, false);
    close();
}

void CStockWatchFrame::closeEvent(QCloseEvent* e)
{
    // SaveAndClose is still working, perhaps with a message box open. A close arriving now would
    // take the window away under it, so it is refused; SaveAndClose calls close() itself at the
    // end.
    if (m_bClosingAfterSave) {
        e->ignore();
        return;
    }
    // Still set when neither SaveAndClose nor CloseWindow started the close, so the saving has to
    // happen here.
    if (m_bSaveTemplate) {
        // The close box: the list's changes are offered first (Yes and No, no Cancel).
        if (!SaveIfChanged(false, true)) {
            e->ignore();
            return;
        }
        // A window closed by its user leaves its settings as the template for the next one, and
        // its numbered section is not written. The section already names the template, hence
        // asTemplate is false in the call below.
        m_strSection = "StockWatch-0";
        SaveViewSettings(true, false);
        m_bSaveTemplate = false;
    }
    // Comes after the last point where the close can be refused, so a window that stays open keeps
    // receiving its positions, alerts and news.
    RegisterKeys(false);
    CBaseFrame::closeEvent(e);
}

void CStockWatchFrame::changeEvent(QEvent* e)
{
    // An activation change can arrive while the window is still being built, before there is a
    // view.
    if (e->type() == QEvent::ActivationChange && m_pView)
        m_pView->SetActive(isActiveWindow());
    // The base writes the place as the window leaves its normal state.
    CBaseFrame::changeEvent(e);
}

} // namespace tvl::quotelists
