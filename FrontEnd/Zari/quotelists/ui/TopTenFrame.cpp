// The top-ten window: its list choice and requests, the re-ranked rows with their quotes painted as
// the stock watch paints its rows, the window's commands, keys and settings.
#include "FrontEnd/Zari/quotelists/ui/TopTenFrame.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/frames/WindowPlace.h"
#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/quotelists/SwOrderSides.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchServices.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quotelists/ui/TtSettingsDlg.h"
#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "gui/controls/EditCombos.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/controls/StatusBar.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/topten/TopTenMsgs.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <sstream>

namespace tvl::quotelists {

namespace {

// The top ten's 31 columns by their own ids, shown through the stock watch's cells of the same
// content; 17 and 18 take the top ten's own cells (`TopTenCells`).
constexpr int kToStockWatch[31] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 57, 37, 38, 39, 40};
// Resource text ids of the column titles, indexed by the top ten's own column id, not by the stock
// watch's. Entry 19 is 0 because both places that read the table put the literal "Spread" there
// instead.
constexpr int kTitleIds[31] = {2619, 2834, 2835, 2841, 7333, 7334, 2609, 2840, 2838, 2839, 6700,
                               2843, 2623, 2741, 2844, 2845, 6699, 2846, 2847, 0,    2849, 2850,
                               2851, 2852, 2853, 2854, 3918, 6453, 6454, 6054, 6057};
// Indexed by list kind, 0 to 4; the choice dialog and the menus both rely on this order.
constexpr int kKindTextIds[5] = {6045, 6046, 6047, 6048, 6049};

// The inverse of kToStockWatch, by linear search. Stock watch column 57 gives 26 and column 37
// gives 27, while 26 gives -1 because the top ten has no such column.
int ToOwnId(int swId)
{
    for (int i = 0; i < 31; ++i)
        if (kToStockWatch[i] == swId)
            return i;
    return -1;
}
// Reads numbers up to max or up to the first token that is no number: "60 70 x 80" gives 60 and
// 70. An empty text gives an empty list, which the callers take as nothing stored.
std::vector<int> Ints(const std::string& text, std::size_t max)
{
    std::vector<int> out;
    std::istringstream in(text);
    for (int v; out.size() < max && in >> v;)
        out.push_back(v);
    return out;
}
// Writes the blank-separated form that Ints reads back; an empty list gives an empty text.
std::string Join(const std::vector<int>& v)
{
    std::string s;
    for (int x : v)
        s += (s.empty() ? "" : " ") + std::to_string(x);
    return s;
}

} // namespace

// Builds the two combos with an empty first entry each, so that "no list" can be shown and chosen.
// The blank entry shifts every kind by one: kind 2 stands at index 3.
CSelectTopTenDlg::CSelectTopTenDlg(QWidget* parent, IStockWatchServices& services, int kind, int market)
    : QDialog(parent), m_Services(services), m_nKind(kind), m_nMarket(market)
{
    SetCtrlId(this, 328);
    setWindowTitle(QString::fromStdString(services.ResText(327, "Top Ten")));
    auto* form = new QFormLayout(this);
    m_pKind = new CTvlCombo(this);
    SetCtrlId(m_pKind, 1221);
    m_pMarket = new CTvlCombo(this);
    SetCtrlId(m_pMarket, 1027);
    m_pKind->addItem(QString());
    for (int id : kKindTextIds)
        m_pKind->addItem(QString::fromStdString(services.ResText(id, "")));
    m_pMarket->addItem(QString());
    for (const char* m : {"US", "BRAZIL", "CANADA"})
        m_pMarket->addItem(m);
    // A kind outside 0 to 4, such as the -1 of a window without a list, selects the blank entry.
    m_pKind->setCurrentIndex(kind >= 0 && kind <= 4 ? kind + 1 : 0);
    // findText returns -1 for a market name that is not in the combo; max turns that into index 0,
    // the blank entry.
    m_pMarket->setCurrentIndex(std::max(0, m_pMarket->findText(TopTenMarketName(market))));
    form->addRow(QString::fromStdString(services.ResText(6050, "List")), m_pKind);
    form->addRow(QString::fromStdString(services.ResText(6051, "Market")), m_pMarket);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelectTopTenDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSelectTopTenDlg::reject);
    form->addRow(buttons);
}

// Takes the choice when both combos are set or both are blank. With just one set it shows a
// message, moves the focus to the missing one and returns before QDialog::accept, which keeps the
// dialog open. The members change only on success, so the caller reads Kind and Market after the
// accepted signal.
void CSelectTopTenDlg::accept()
{
    const bool kind = m_pKind->currentIndex() > 0, market = m_pMarket->currentIndex() > 0;
    const std::string caption = m_Services.ResText(327, "Top Ten");
    if (kind && !market) {
        m_Services.MessageBox(this, m_Services.ResText(6043, "Choose a market."), caption, MB_OK | MB_ICONEXCLAMATION);
        m_pMarket->setFocus();
        return;
    }
    if (market && !kind) {
        m_Services.MessageBox(this, m_Services.ResText(6044, "Choose a list."), caption, MB_OK | MB_ICONEXCLAMATION);
        m_pKind->setFocus();
        return;
    }
    // Undoes the shift of the blank entry: index 3 becomes kind 2, and the blank index 0 becomes
    // -1, no list.
    m_nKind = kind ? m_pKind->currentIndex() - 1 : -1;
    m_nMarket = TopTenMarketOfName(m_pMarket->currentText().toStdString());
    QDialog::accept();
}

// Builds the window in dependent steps: settings first, then the translation of the column order
// and widths into stock watch ids, then the rows, the view over them, and the bars and menus. No
// data is requested here; StartUp does that once the window exists.
CTopTenFrame::CTopTenFrame(IStockWatchServices& services, int number, bool firstOfKind, QWidget* parent)
    : CBaseFrame(parent), m_Services(services), m_pList(std::make_unique<CSwList>(services, m_Settings)),
      m_Ranking(*m_pList)
{
    // The top ten's change texts follow [General] MinPrecision.
    m_pList->SetMinPrecision(m_Services.MinPrecision());
    SetWindowKind(kWindowKind);
    setObjectName("TopTenFrame");
    m_strSection = Format("TopTen-%d", number);
    m_Services.SetFrame(this);
    const std::string file = m_Services.SettingsFile();
    const char* sec = m_strSection.c_str();
    // Loads the shared stock watch settings first; the lines after it replace the values for which
    // the top ten has its own defaults or its own column ids.
    m_Settings.Load(file, m_strSection, true, false, m_Services.AppPrecision());
    m_Settings.TopTenCells = true;
    // What the top ten keeps differently from the stock watch: its own defaults and column ids.
    m_Settings.DoubleClkAct = GetPrivateProfileInt(sec, "DoubleClkAct", 0, file.c_str());
    // The stored precision is kept apart from the decimals worked out of it, because the
    // application's precision can change later and OnSettingsChanged then has to start from the
    // stored value again.
    m_nLocalPrec = GetPrivateProfileInt(sec, "LocalPrec", 3, file.c_str());
    m_Settings.PriceDecimals = TopTenDecimals(m_nLocalPrec, m_Services.AppPrecision());
    m_Settings.LocalPrec = std::to_string(m_Settings.PriceDecimals);
    // Every stock watch column starts at width 0, which hides it; the columns that the top ten has
    // get their width back in the loop over the order below.
    m_Settings.ColWidths.fill(0);
    std::vector<int> widths(31, 0);
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14})
        widths[static_cast<std::size_t>(id)] = 60;
    // Price columns wide enough for a price at the list's decimals, so a new window cuts none.
    const int price = QFontMetrics(QApplication::font()).horizontalAdvance(
                          QString("9999.") + QString(m_Settings.PriceDecimals, '9')) + 16;
    // At 2 decimals the text measured is "9999.99", plus 16 pixels of margin. The result can widen
    // a price column but not take it below the 60 of the others.
    for (int id : {1, 2, 4, 5, 8, 9})
        widths[static_cast<std::size_t>(id)] = std::max(60, price);
    // Stored widths replace the defaults by position, a stored 0 included, so a hidden column
    // stays hidden. A shorter list leaves the remaining defaults in place, and the bound of 31
    // ignores a surplus entry.
    const std::vector<int> stored = Ints(GetPrivateProfileString(sec, "ColWidths", "", file.c_str()), 32);
    for (std::size_t i = 0; i < stored.size() && i < 31; ++i)
        widths[i] = stored[i];
    std::vector<int> order = Ints(GetPrivateProfileString(sec, "Columns", "0 1 2 3 4 5 6 7 8 9 14", file.c_str()), 31);
    std::vector<bool> placed(31, false);
    for (int id : order)
        if (id >= 0 && id < 31)
            placed[static_cast<std::size_t>(id)] = true;
    // Columns that the stored order leaves out are appended in id order, so each one keeps a place
    // and can be shown later from the settings. With the default order the first ones appended are
    // 10, 11, 12, 13 and 15.
    for (int id = 0; id < 31; ++id)
        if (!placed[static_cast<std::size_t>(id)])
            order.push_back(id);
    // The stock watch's order array: the top ten's columns first, the others after them hidden.
    std::vector<bool> used(kSwColumns, false);
    // The next free position in the settings' order array. As each stock watch id is marked when
    // it is placed and skipped if it comes again, the array ends up as a permutation and pos
    // cannot run past its end.
    int pos = 0;
    for (int own : order) {
        // The order comes from the settings file and may hold any number, so the id is checked
        // before it indexes the table.
        if (own < 0 || own >= 31)
            continue;
        const int sw = kToStockWatch[own];
        // A column named twice keeps its first position.
        if (sw < 0 || used[static_cast<std::size_t>(sw)])
            continue;
        used[static_cast<std::size_t>(sw)] = true;
        m_Settings.Columns[static_cast<std::size_t>(pos++)] = sw;
        // The width moves from the top ten's numbering to the stock watch's: own column 26 sets
        // the width of column 57.
        m_Settings.ColWidths[static_cast<std::size_t>(sw)] = widths[static_cast<std::size_t>(own)];
    }
    for (int sw = 0; sw < kSwColumns; ++sw)
        if (!used[static_cast<std::size_t>(sw)])
            m_Settings.Columns[static_cast<std::size_t>(pos++)] = sw;
    // The fields are title, menu, an unused third and status. An empty text keeps the loaded
    // settings, and a short one keeps the defaults of its missing fields: "1,0" shows the title
    // and hides both the menu and the status bar.
    const std::string bars = GetPrivateProfileString(sec, "ControlBars", "", file.c_str());
    if (!bars.empty()) {
        int v[4] = {1, 1, 0, 0};
        std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
        m_Settings.ShowTitle = v[0] != 0, m_Settings.ShowMenu = v[1] != 0, m_Settings.ShowStatus = v[3] != 0;
    }
    // -1 in either stands for no choice yet; StartUp passes both on to ChooseList.
    m_nKind = GetPrivateProfileInt(sec, "SearchType", -1, file.c_str());
    m_nMarket = GetPrivateProfileInt(sec, "MarketSearch", -1, file.c_str());
    // From here on the frame's own members hold the link, tab and snap state; WriteSettings copies
    // them back into the settings it saves.
    m_nLinkGroup = m_Settings.LinkGroup;
    m_bTabStop = m_Settings.Tabstop;
    m_bTopmost = m_Settings.Topmost;
    m_bSnapParent = m_Settings.SnapParent;
    m_nSnapGroup = m_Settings.SnapGroup;
    m_nSnapSide = m_Settings.SnapSide;
    // A window saved on top comes back on top.
    if (m_bTopmost)
        SetTopmost();

    // The rows exist before the view is made on the list, so the view has its rows from the start,
    // blank until a list arrives.
    for (int i = 0; i < kTopTenRows; ++i)
        m_pList->InsertBlankRow(-1);
    m_pView = new CStockWatchView(*m_pList, m_Settings, this);
    // The view takes its titles by stock watch column id, so each title is stored under its
    // translated id; columns the top ten does not have keep an empty title.
    std::vector<std::string> titles(kSwColumns);
    for (int own = 0; own < 31; ++own)
        if (kToStockWatch[own] >= 0)
            titles[static_cast<std::size_t>(kToStockWatch[own])] =
                own == 19 ? "Spread" : m_Services.ResText(kTitleIds[own], "");
    m_pView->SetTitles(titles);
    // The top ten always fills its selected row (the stock watch's frame look is not offered here).
    m_pView->BuildColumns();
    setCentralWidget(m_pView);
    // Both objects are filtered because eventFilter needs key presses, which go to the focused
    // widget, as well as mouse releases, which a scroll area receives on its viewport.
    m_pView->installEventFilter(this);
    m_pView->viewport()->installEventFilter(this);
    m_pView->OnRowDoubleClicked = [this](int row, int column) { OnDoubleClick(row, column); };
    m_pView->OnContextMenu = [this](const QPoint& global) {
        auto* menu = new QMenu(this);
        // The menu is made anew for each click and popup returns at once, so it has to live on the
        // heap and delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const auto& [id, english] : {std::pair{ID_CHOOSE_LIST, "Choose List..."}, {ID_SEND_ALL, "Send Symbol"},
                                          {ID_SEND_GROUP, "Send to Link Group"}, {ID_ORDER_BUY, "Buy..."},
                                          {ID_ORDER_SELL, "Sell..."}, {ID_ORDER_SHORT, "Short..."}}) {
            // A plain copy for the lambda, as a structured binding cannot be captured before
            // C++20.
            const unsigned command = id;
            QAction* a = menu->addAction(QString::fromStdString(m_Services.ResText(int(id), english)), this,
                                         [this, command] { RunCommand(command); });
            a->setData(int(id));
            // The states are worked out while the menu is built, which is enough since it is
            // rebuilt for each click. Choosing a list and sending the symbol stay enabled whatever
            // is selected.
            const bool quoted = !SelectedSymbol().empty();
            if (id == ID_SEND_GROUP)
                a->setEnabled(m_nLinkGroup >= 1 && quoted);
            else if (id != ID_CHOOSE_LIST && id != ID_SEND_ALL)
                a->setEnabled(OrdersOn());
        }
        menu->popup(global);
    };
    // A drag takes every selected row's symbol and its underlying (the symbol itself for a stock).
    m_pView->DragPayload = [this] {
        // The two lists run in parallel: entry n of the second is the underlying of entry n of the
        // first, so both are extended together or not at all. Rows without a quote or a symbol are
        // skipped, and if none remains the empty text tells the view not to start a drag.
        CDragAndDropInfo info;
        for (int i : m_pView->SelectedRows()) {
            const CSwRow* r = m_pList->Row(i);
            if (!r || !r->Quote || r->SymbolKey.empty())
                continue;
            const std::string under = r->Quote->Underlying();
            info.m_lstFirst.push_back(r->SymbolKey);
            info.m_lstSecond.push_back(under.empty() ? r->SymbolKey : under);
        }
        return info.m_lstFirst.empty() ? std::string() : info.IncodeFixString();
    };
    // The heading stands in for the title bar: a right drag moves the window, a right click opens
    // the window menu.
    new tvl::marketinfo::CHeaderDrag(*this, *m_pView->Header(),
                                     {{0, "Choose List...", ID_CHOOSE_LIST}, {0, "Settings...", ID_SETTINGS}},
                                     [this](unsigned id) {
                                         // Command 57665 belongs to the main window; every other
                                         // one takes the same path as the menus.
                                         if (id == 57665)
                                             m_Services.MainCommand(id);
                                         else
                                             RunCommand(id);
                                     });

    auto* bar = new CTvlStatusBar(this);
    bar->SetPanes({-1, 15});
    AttachStatusBar(bar);
    setStatusBar(bar);
    bar->setVisible(m_Settings.ShowStatus);
    m_nMailPane = 1;
    BuildMenu();
    menuBar()->setVisible(m_Settings.ShowMenu);
    if (!m_Settings.ShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    // The filter gets a function rather than a table, so the hot keys come from the services and
    // no copy of them is held here.
    new CHotKeyFilter(this, CHotKeyFilter::TableSource([this] { return m_Services.TopTenHotKeys(); }),
                      [this](unsigned id) { OnHotkey(id); });

    const std::string place = GetPrivateProfileString(sec, "WindowPos", "", file.c_str());
    // The second argument is false just for a section with "-0" in its name when firstOfKind is
    // false. Section "TopTen-0" can meet that, "TopTen-10" cannot, as its dash is followed by a 1.
    // A missing or unreadable place falls back to a default size.
    if (const auto p = tvl::frames::ParseWindowPos(place))
        PlaceWindow(*p, !(m_strSection.find("-0") != std::string::npos && !firstOfKind));
    else
        resize(560, 400);
    m_nTimerFlags = 0x1 | 0x2;
}

CTopTenFrame::~CTopTenFrame() = default;

// Fills the menu bar with actions that all lead to RunCommand by their id, so the menus, the
// context menu and the heading share one implementation for each command.
void CTopTenFrame::BuildMenu()
{
    // Stores the id with the action, where the aboutToShow handler reads it back to find the
    // actions it has to enable, and returns the action so that a caller can go on setting it up.
    auto add = [this](QMenu* m, unsigned id, const std::string& text) {
        QAction* a = m->addAction(QString::fromStdString(text));
        a->setData(int(id));
        a->setProperty("cmdId", id);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        return a;
    };
    QMenu* lists = menuBar()->addMenu(QString::fromStdString(m_Services.ResText(327, "Top Ten")));
    add(lists, ID_CHOOSE_LIST, m_Services.ResText(int(ID_CHOOSE_LIST), "Choose List..."));
    add(lists, ID_SETTINGS, m_Services.ResText(int(ID_SETTINGS), "Settings..."));
    const char* markets[3] = {"US", "BRAZIL", "CANADA"};
    for (int m = 0; m < 3; ++m) {
        QMenu* sub = lists->addMenu(markets[m]);
        // kListCommands is indexed by market, then by kind; RunCommand searches the same table to
        // turn the id back into the pair.
        for (int k = 0; k < 5; ++k)
            add(sub, kListCommands[m][k], m_Services.ResText(kKindTextIds[k], ""));
    }
    lists->addSeparator();
    add(lists, ID_PRINT, "Print...");
    add(lists, ID_PRINT_DIRECT, "Print");
    add(lists, ID_PRINT_PREVIEW, "Print Preview");
    QMenu* win = menuBar()->addMenu(QString::fromStdString(m_Services.ResText(2615, "Window")));
    add(win, ID_SEND_ALL, m_Services.ResText(int(ID_SEND_ALL), "Send Symbol"));
    add(win, ID_SEND_GROUP, m_Services.ResText(int(ID_SEND_GROUP), "Send to Link Group"));
    win->addSeparator();
    add(win, ID_ORDER_BUY, m_Services.ResText(2709, "BUY"));
    add(win, ID_ORDER_SELL, m_Services.ResText(2710, "SELL"));
    add(win, ID_ORDER_SHORT, m_Services.ResText(2711, "SSHRT"));
    win->addSeparator();
    QAction* show = add(win, ID_SHOW_MENU, m_Services.ResText(int(ID_SHOW_MENU), "Menu Bar"));
    show->setCheckable(true);
    add(win, ID_LINK, m_Services.ResText(int(ID_LINK), "Link Windows"));
    // The selection, the link group and the quotes change while the menu bar stands, so the check
    // mark and the enabled states are worked out each time the menu opens. Separators carry no id
    // and match none of the cases.
    connect(win, &QMenu::aboutToShow, this, [this, win, show] {
        show->setChecked(menuBar()->isVisible());
        const bool quoted = !SelectedSymbol().empty();
        for (QAction* a : win->actions()) {
            const unsigned id = a->data().toUInt();
            if (id == ID_SEND_GROUP)
                a->setEnabled(m_nLinkGroup >= 1 && quoted);
            else if (id == ID_ORDER_BUY || id == ID_ORDER_SELL || id == ID_ORDER_SHORT)
                a->setEnabled(OrdersOn());
        }
    });
}

// The symbol of the one selected row, or an empty text. Selected gives -1 for no row and for
// several, so a multiple selection also counts as no symbol here, as does a row whose quote has no
// symbol yet.
std::string CTopTenFrame::SelectedSymbol() const
{
    const CSwRow* r = m_pList->Row(m_pView->Selected());
    return r && r->IsQuoteRow() && r->Quote && !r->Quote->Sym.empty() ? r->SymbolKey : std::string();
}

// Makes a kind and a market the window's list. The caption is set before the comparison of the
// keys, so it is refreshed even when the list stays the same; in that case nothing is requested
// unless force is set.
void CTopTenFrame::ChooseList(int kind, int market, bool force)
{
    m_nKind = kind;
    m_nMarket = market;
    std::string names[5];
    for (int i = 0; i < 5; ++i)
        names[i] = m_Services.ResText(kKindTextIds[i], "");
    const TopTenList list = BuildListKey(kind, market, names);
    SetCaption(list.Title);
    if (list.Key == m_strKey && !force)
        return;
    RequestTopTen(m_strKey, false);
    RequestTopTen(list.Key, true);
}

// Switches the window to a list key or away from one, and brings the rows, the hint and the quote
// requests in line with it. m_strKey is set before the request goes out, because OnReply and
// OnSubscribedData compare incoming lists with it.
void CTopTenFrame::RequestTopTen(const std::string& key, bool subscribe)
{
    if (subscribe) {
        m_strKey = key;
    } else {
        m_strKey.clear();
        // Reset hands back the symbols to cancel, so the quotes of the old rows end together with
        // their list.
        RequestSymbols(m_Ranking.Reset(), false);
    }
    // A window without a list says where one is chosen, so it does not sit empty unexplained.
    m_pView->SetHint(m_strKey.empty() ? QString::fromStdString(m_Services.ResText(327, "Top Ten") + " > " +
                                                               m_Services.ResText(int(ID_CHOOSE_LIST), "Choose List...") +
                                                               " (Space)")
                                      : QString());
    if (!key.empty()) {
        CTopTenRqstMsg rqst;
        rqst.Object = TopTenObject(key);
        rqst.Sym = key;
        // Subscribing also asks for a snapshot, which fills the rows without waiting for the next
        // change.
        rqst.Registering = subscribe ? 1 : 0;
        rqst.SnapQuote = subscribe;
        m_Services.RequestTopTen(rqst);
    }
    // The returned symbols are not needed here: when ChooseList subscribes, the call before it has
    // already taken and cancelled them.
    m_Ranking.Reset();
    m_pView->RowsChanged();
}

// Subscribes to or cancels the quotes of all the given symbols in one message. An empty list sends
// nothing, so callers can pass on what the ranking returns unchecked.
void CTopTenFrame::RequestSymbols(const std::vector<std::string>& symbols, bool subscribe)
{
    if (symbols.empty())
        return;
    CQuoteRqstMsg rqst;
    for (const std::string& s : symbols)
        rqst.AddSym(s, "*");
    rqst.Level = 1;
    rqst.Registering = subscribe;
    // A snapshot comes with a new subscription; a cancellation asks for none.
    rqst.SnapQuote = subscribe;
    rqst.TimeSalesType = 'q';
    rqst.FundamentalData = 1;
    rqst.SpecialInst = m_Services.SpecialInstruction() ? 1 : 0;
    m_Services.RequestQuote(rqst, false);
}

// Puts the trader id before the title: "T1" and "Gainers" give "T1 Gainers". If either is empty
// the other stands alone, without a stray blank.
void CTopTenFrame::SetCaption(const std::string& title)
{
    const std::string trader = m_Services.TraderId();
    CBaseFrame::SetCaption(trader.empty() ? title : title.empty() ? trader : trader + " " + title);
}

// Gives the window a caption first and then requests the list that the settings named.
void CTopTenFrame::StartUp()
{
    SetCaption("");
    Resubscribe();
}

// Requests everything the window listens to once more. Force is needed because the key is usually
// the one already held, and ChooseList would otherwise return without a request.
void CTopTenFrame::Resubscribe()
{
    ChooseList(m_nKind, m_nMarket, true);
    m_Services.RegisterKeys({"-ALERT-"}, {90}, true);
}

// Sorts pushed messages by their type number, and the dynamic_cast then confirms the class before
// any field is read. A quote goes just into the list; its painting waits for OnSlowTick, which
// keeps a burst of quotes from painting the rows once per message.
void CTopTenFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    switch (msg->MsgType) {
    case 13:
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            m_pList->OnQuote(*q);
        break;
    case 60: m_pView->RowsChanged(); break;
    case 90:
        if (auto* a = dynamic_cast<CAlert2Msg*>(msg))
            m_pList->OnMarketAlert(*a);
        break;
    case 123:
        if (auto* t = dynamic_cast<CTopTenMsg*>(msg); t && t->Sym == m_strKey) {
            // A push for another list than the one shown (a late one after a change) is dropped.
            const CTopTenRanking::Change c = m_Ranking.OnUpdate(t->SymList);
            // The ranking compares the new order with the rows shown, so quotes are cancelled and
            // requested for the symbols it names and not for the whole list each time.
            RequestSymbols(c.Cancel, false);
            RequestSymbols(c.Subscribe, true);
            m_pView->RowsChanged();
        }
        break;
    default: break;
    }
}

// Answers to the window's own requests: 15 carries quotes, 122 the first content of a list. Later
// changes of the list arrive as type 123 in OnSubscribedData.
void CTopTenFrame::OnReply(CBaseMsg* msg)
{
    if (!msg)
        return;
    if (msg->MsgType == 15) {
        if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg))
            m_pList->OnQuoteReply(*r);
    } else if (msg->MsgType == 122) {
        auto* r = dynamic_cast<CTopTenRplyMsg*>(msg);
        // A reply for a list the window no longer shows would fill it with another list.
        if (!r || r->Sym != m_strKey)
            return;
        // There is nothing to cancel here, unlike on a push, since RequestTopTen reset the ranking
        // when it asked for this list.
        RequestSymbols(m_Ranking.OnReply(r->SymList), true);
        m_pView->RowsChanged();
    }
}

// Paints the rows that the list has collected since the last tick. They are taken out in one step,
// and without any the view is left alone.
void CTopTenFrame::OnSlowTick()
{
    const std::set<int> rows = m_pList->TakeRepaint();
    if (!rows.empty())
        m_pView->RepaintRows(rows);
}

void CTopTenFrame::OnTimer1s() { m_pList->CountDownHighlights(); }

// The alert comes as an untyped pointer that the services turn into a symbol key; an empty key
// means there is no row to mark.
void CTopTenFrame::OnPriceAlert(void* alert)
{
    const std::string key = m_Services.PriceAlertKey(alert);
    if (!key.empty())
        m_pList->OnPriceAlert(key);
}

// Works out again what depends on the application's settings. The decimals come from both the
// window's stored precision and the application's, so a change of the latter alone can alter them;
// the rows are refreshed afterwards to take the new values.
void CTopTenFrame::OnSettingsChanged(int, int)
{
    m_Settings.PriceDecimals = TopTenDecimals(m_nLocalPrec, m_Services.AppPrecision());
    m_pList->SetMinPrecision(m_Services.MinPrecision());
    m_pList->RefreshRows();
    m_pView->RowsChanged();
}

// Takes over the settings dialog's result. The column order and widths are set aside before the
// assignment, as the window's own layout is to survive it, and just the columns ticked or unticked
// change their width.
void CTopTenFrame::ApplySettings(const CSwSettings& settings, int localPrec, const std::vector<bool>& shown)
{
    const auto columns = m_Settings.Columns;
    auto widths = m_Settings.ColWidths;
    m_Settings = settings;
    m_Settings.TopTenCells = true;
    m_Settings.Columns = columns;
    m_nLocalPrec = localPrec;
    m_Settings.PriceDecimals = TopTenDecimals(m_nLocalPrec, m_Services.AppPrecision());
    m_Settings.LocalPrec = std::to_string(m_Settings.PriceDecimals);
    for (int own = 0; own < 31 && own < static_cast<int>(shown.size()); ++own) {
        const int sw = kToStockWatch[own];
        if (sw < 0)
            continue;
        int& w = widths[static_cast<std::size_t>(sw)];
        // Width 0 is the way a column is hidden. A column ticked again has lost its old width and
        // comes back at 70; one that was shown at 85 stays at 85.
        if (!shown[static_cast<std::size_t>(own)])
            w = 0;
        else if (m_Settings.ColumnWidth(sw) <= 0 || w == 0)
            w = 70;
    }
    m_Settings.ColWidths = widths;
    m_pView->ApplyFont();
    // The header has to be rebuilt before WriteSettings below, which reads the layout back from
    // the header: with the old header still in place, the new widths would be overwritten and
    // lost.
    m_pView->BuildColumns();
    m_pList->RefreshRows();
    m_pView->RowsChanged();
    WriteSettings(m_strSection, false);
    // The first window also writes section 0, the one that new windows take their settings from.
    if (m_strSection == "TopTen-1")
        WriteSettings("TopTen-0", false);
}

// Carries out the action set for a double click. A blank row gets selected too, but the actions
// that open a window need a quote. Value 0, the default, matches no case and does nothing more.
void CTopTenFrame::OnDoubleClick(int row, int column)
{
    const CSwRow* r = m_pList->Row(row);
    if (!r)
        return;
    // Must come before the actions: the send commands and OpenOrderWindow work on the selection,
    // not on the row passed in.
    m_pView->Select(row);
    const bool quoted = r->IsQuoteRow() && r->Quote;
    const char instrument = quoted ? r->Quote->Instrument : 'E';
    switch (m_Settings.DoubleClkAct) {
    case 1: RunCommand(ID_SEND_GROUP); break;
    case 2: RunCommand(ID_SEND_ALL); break;
    case 3: if (quoted) m_Services.OpenFor(32775, r->SymbolKey, instrument); break;
    case 4: if (quoted) m_Services.OpenFor(32797, r->SymbolKey, instrument); break;
    // The compact order window has no option or futures form: those open as a Level 1 request would.
    case 5:
        if (quoted)
            m_Services.OpenFor(instrument == 'O' || instrument == 'F' ? 32775 : static_cast<int>(ID_OPEN_MINI_OE),
                               r->SymbolKey, instrument);
        break;
    case 6:
    case 7:
        if (quoted) {
            // An option goes by its underlying when the quote names one; any other instrument, or
            // an option without it, goes by the row's own symbol.
            const std::string sym = instrument == 'O' && !r->Quote->Underlying().empty() ? r->Quote->Underlying() : r->SymbolKey;
            m_Services.OpenFor(m_Settings.DoubleClkAct == 6 ? 32817 : 33394, sym, instrument);
        }
        break;
    case 8: if (quoted) m_Services.OpenFor(ID_OPEN_MDX, r->SymbolKey, instrument); break;
    case 9: {
        if (!quoted)
            break;
        // The window keeps no position records, so the side follows the flat-position rule.
        OpenOrderWindow(SwDoubleClickSide(m_Services.DoubleClickRule(), m_Settings.ColDblClk, column, false, 0));
        break;
    }
    default: break;
    }
}

// With list order entry any selected row will do, since OpenOrderWindow can take several; without
// it, exactly one row with a quoted symbol is needed.
bool CTopTenFrame::OrdersOn() const
{
    return m_Services.ListOrderEntry() ? !m_pView->SelectedRows().empty() : !SelectedSymbol().empty();
}

// Opens an order for the selection with the side's resource text. One row goes to the normal order
// window unless the services ask for the list each time; several rows need list order entry,
// without which nothing opens.
void CTopTenFrame::OpenOrderWindow(int sideId)
{
    const std::string side = m_Services.ResText(sideId, "");
    const std::vector<int> rows = m_pView->SelectedRows();
    if (rows.size() == 1 && !m_Services.AlwaysList()) {
        const CSwRow* r = m_pList->Row(rows.front());
        // A single blank row ends here; it does not fall through to the list.
        if (!r || !r->IsQuoteRow() || !r->Quote || r->SymbolKey.empty())
            return;
        m_Services.OpenOrderWindow(r->SymbolKey, side, r->Quote->Instrument);
        return;
    }
    // Several rows (or always the list): one prepared-order list of their symbols, futures left out,
    // its corner where the first selected row stands on the screen.
    if (!m_Services.ListOrderEntry() || rows.empty())
        return;
    std::vector<std::string> symbols;
    for (int i : rows)
        if (const CSwRow* r = m_pList->Row(i); r && r->IsQuoteRow() && !r->SymbolKey.empty() &&
                                               !m_Services.IsFuturesSymbol(r->SymbolKey))
            symbols.push_back(r->SymbolKey);
    // Futures and blank rows were left out above, so a selection made up of them opens no empty
    // list.
    if (symbols.empty())
        return;
    const QPoint at = m_pView->viewport()->mapToGlobal(m_pView->RowRect(rows.front()).topLeft());
    // A corner at a negative screen position is brought back to 0, each axis on its own: (-20,
    // 300) becomes (0, 300).
    m_Services.OpenLoe(side, symbols, std::max(0, at.x()), std::max(0, at.y()));
}

// Finds the hot key's row in the current table by its id; a missing table or an unknown id is
// ignored. Actions 27 and 30 need this window's selection and so run as its own commands, while
// the rest go to the application.
void CTopTenFrame::OnHotkey(unsigned id)
{
    const CHotKeyTable* table = m_Services.TopTenHotKeys();
    const CHotKeyRow* row = table ? FindActionHotKey(*table, id) : nullptr;
    if (!row)
        return;
    if (row->Action == 27)
        RunCommand(ID_SEND_GROUP);
    else if (row->Action == 30)
        RunCommand(ID_SEND_ALL);
    else
        m_Services.DoGlobalAction(*row);
}

// The common entry for menus, the heading, keys and double clicks; the result tells whether the
// command was handled. The list commands are looked for first, as their ids come from a table and
// not from the switch.
bool CTopTenFrame::RunCommand(unsigned id)
{
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < 5; ++k)
            if (kListCommands[m][k] == id) {
                ChooseList(k, kListMarkets[m]);
                return true;
            }
    // May be null; the one case that uses it first makes sure that SelectedSymbol is not empty,
    // which implies a row with a quote.
    const CSwRow* r = m_pList->Row(m_pView->Selected());
    switch (id) {
    case ID_CHOOSE_LIST: {
        auto* dlg = new CSelectTopTenDlg(this, m_Services, m_nKind, m_nMarket);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->setWindowModality(Qt::WindowModal);
        // open returns at once, so the choice is picked up from the signal. The dialog is deleted
        // later through the event loop and can still be read in the handler.
        connect(dlg, &QDialog::accepted, this, [this, dlg] { ChooseList(dlg->Kind(), dlg->Market()); });
        dlg->open();
        return true;
    }
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW:
        m_pView->RunPrintCommand(id, this);
        return true;
    case ID_SETTINGS: {
        // Brings widths that the trader has dragged into the settings first, so the ticks in the
        // dialog match the columns on the screen.
        m_pView->ReadColumnLayout();
        CTtSettingsDlg::Values v;
        v.Settings = m_Settings;
        v.LocalPrec = m_nLocalPrec;
        v.ListOe = m_Services.ListOrderEntry();
        for (int own = 0; own < 31; ++own) {
            const int sw = kToStockWatch[own];
            v.Titles.push_back(own == 19 ? "Spread" : m_Services.ResText(kTitleIds[own], ""));
            v.Shown.push_back(sw >= 0 && m_Settings.ColumnWidth(sw) > 0);
        }
        auto* dlg = new CTtSettingsDlg(this, m_Services, v);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->setWindowModality(Qt::WindowModal);
        connect(dlg, &QDialog::accepted, this, [this, dlg] {
            ApplySettings(dlg->Result().Settings, dlg->Result().LocalPrec, dlg->Result().Shown);
        });
        dlg->open();
        return true;
    }
    // Unlike the group command this one has no condition on the selection: with none, or with
    // several rows, an empty symbol is passed on.
    case ID_SEND_ALL:
        if (auto* list = tvl::frames::GetFrameList())
            list->NotifyLinkGroup(nullptr, this, SelectedSymbol());
        return true;
    case ID_SEND_GROUP:
        if (m_nLinkGroup < 1 || SelectedSymbol().empty())
            return false;
        if (auto* list = tvl::frames::GetFrameList())
            list->BroadcastLinkedSymbol(r->SymbolKey, r->Quote->Underlying(), m_nLinkGroup, nullptr, this, 0, 0, 0);
        return true;
    case ID_ORDER_BUY: OpenOrderWindow(2709); return true;
    case ID_ORDER_SELL: OpenOrderWindow(2710); return true;
    case ID_ORDER_SHORT: OpenOrderWindow(2711); return true;
    // Changes the bar alone; WriteSettings reads its visibility when it saves.
    case ID_SHOW_MENU: menuBar()->setVisible(!menuBar()->isVisible()); return true;
    case ID_LINK: return OnFrameCommand(ID_START_LINKING);
    default: return OnFrameCommand(id);
    }
}

// Sees the events of the view and its viewport before they do. Keys are tried in order: window
// switching, Escape while linking, then Space without a modifier. Returning true keeps a used key
// from the view, and whatever is not used goes on to the base class.
bool CTopTenFrame::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (tvl::frames::SwitchWindowByKey(*this, *k))
            return true;
        // Escape ends window linking.
        if (k->key() == Qt::Key_Escape)
            if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList(); list && list->m_bLinkingMode) {
                CancelLinking();
                return true;
            }
        // Space chooses the list, as the list command does.
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
            RunCommand(ID_CHOOSE_LIST);
            return true;
        }
    }
    if (o == m_pView->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        // Column 12 is the indicator column and has the same id in both numberings, so it can be
        // passed to the view untranslated.
        const int x = m_pView->ColumnX(12);
        // The right edge is excluded: a column at x 200 with width 40 takes 200 up to but not
        // including 240, and the handler gets offsets from 0 to 39. The release still goes on to
        // the view, which needs it to end its own press.
        if (m->button() == Qt::LeftButton && x >= 0 && m->position().x() >= x &&
            m->position().x() < x + m_Settings.ColumnWidth(12))
            OnIndicatorClick(m_pView->RowAt(m->position().toPoint()), static_cast<int>(m->position().x()) - x);
    }
    return CBaseFrame::eventFilter(o, e);
}

// A click below the last row arrives as row -1 and finds no row. The row itself decides from the
// offset which of its icons was hit; a click beside them opens nothing.
void CTopTenFrame::OnIndicatorClick(int row, int xInCell)
{
    CSwRow* r = m_pList->Row(row);
    if (!r || !r->Quote)
        return;
    using Open = CSwRow::IndicatorOpen;
    const Open open = r->TakeIndicatorClick(xInCell, m_Services.ManagerMode());
    if (open == Open::Nothing)
        return;
    m_Services.OpenFor(open == Open::News ? ID_OPEN_NEWS : open == Open::Alerts ? ID_OPEN_ALERTS : ID_OPEN_MDX,
                       r->SymbolKey, r->Quote->Instrument);
    // Painted at once, without waiting for the next slow tick.
    m_pView->RepaintRows({row});
}

// Saves the window under the given section, which may differ from m_strSection when the first
// window also writes "TopTen-0". With closing set it cancels the quotes of the shown rows first.
void CTopTenFrame::WriteSettings(const std::string& section, bool closing)
{
    if (closing)
        RequestSymbols(m_Ranking.Shown(), false);
    const std::string file = m_Services.SettingsFile();
    const char* sec = section.c_str();
    // Must run before the copy below, or widths and an order changed in the header would not be
    // saved.
    m_pView->ReadColumnLayout();
    // The frame's current state goes into a copy, so saving does not alter the settings the window
    // is working with.
    CSwSettings copy = m_Settings;
    copy.LinkGroup = m_nLinkGroup, copy.Tabstop = m_bTabStop, copy.Topmost = m_bTopmost;
    copy.SnapParent = m_bSnapParent, copy.SnapGroup = m_nSnapGroup, copy.SnapSide = m_nSnapSide;
    // A child widget of a hidden window reports itself as not visible. While the window is hidden
    // the stored setting is used instead, so a save at that moment does not switch the menu off
    // for good.
    copy.ShowMenu = menuBar()->isVisible() || (!isVisible() && m_Settings.ShowMenu);
    copy.ShowStatus = GetStatusBar() && (GetStatusBar()->isVisible() || (!isVisible() && m_Settings.ShowStatus));
    // Has to come before the writes below, which replace some of its keys with the top ten's own
    // values.
    copy.Save(file, section);
    // The top ten's own keys over the stock watch's: its column ids, bars, decimals and list.
    std::vector<int> order, widths(31, 0);
    // Walks the positions from left to right and translates each column back; stock watch columns
    // that the top ten does not have are dropped from the order.
    for (int pos = 0; pos < kSwColumns; ++pos) {
        const int own = ToOwnId(m_Settings.Columns[static_cast<std::size_t>(pos)]);
        if (own >= 0)
            order.push_back(own);
    }
    // Widths are written by own column id, not by position, which is how the constructor reads
    // them back.
    for (int own = 0; own < 31; ++own)
        if (kToStockWatch[own] >= 0)
            widths[static_cast<std::size_t>(own)] = std::max(0, m_Settings.ColWidths[static_cast<std::size_t>(kToStockWatch[own])]);
    for (int own : {17, 18})
        order.insert(order.begin() + std::min<std::ptrdiff_t>(own, static_cast<std::ptrdiff_t>(order.size())), own);
    WritePrivateProfileString(sec, "Columns", Join(order).c_str(), file.c_str());
    WritePrivateProfileString(sec, "ColWidths", Join(widths).c_str(), file.c_str());
    WritePrivateProfileString(sec, "ColumnsConverted", "1", file.c_str());
    const std::string bars = Format("%d,%d,0,%d", copy.ShowTitle ? 1 : 0, copy.ShowMenu ? 1 : 0, copy.ShowStatus ? 1 : 0);
    WritePrivateProfileString(sec, "ControlBars", bars.c_str(), file.c_str());
    // Writes the precision as chosen, not the decimals worked out of it, since the constructor
    // calculates those afresh from this value.
    WritePrivateProfileString(sec, "LocalPrec", std::to_string(m_nLocalPrec).c_str(), file.c_str());
    WritePrivateProfileString(sec, "DoubleClkAct", std::to_string(m_Settings.DoubleClkAct).c_str(), file.c_str());
    WritePrivateProfileString(sec, "SearchType", std::to_string(m_nKind).c_str(), file.c_str());
    WritePrivateProfileString(sec, "MarketSearch", std::to_string(m_nMarket).c_str(), file.c_str());
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
}

// Writes the place under the window's own section and under section 0 as well, so that a new
// window starts from the place saved last. It uses m_strSection, whatever section WriteSettings
// was called with.
void CTopTenFrame::SaveWindowPos()
{
    // The frame's corner and the inner size, as PlaceWindow puts them back.
    const std::string file = m_Services.SettingsFile();
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    WritePrivateProfileString(m_strSection.c_str(), "WindowPos", pos.c_str(), file.c_str());
    WritePrivateProfileString("TopTen-0", "WindowPos", pos.c_str(), file.c_str());
}

// The number can differ from the one the window was made with, so the section is renamed before
// anything is written.
void CTopTenFrame::SaveSettings(int number)
{
    m_strSection = Format("TopTen-%d", number);
    WriteSettings(m_strSection, false);
    if (m_strSection == "TopTen-1")
        WriteSettings("TopTen-0", false);
}

// Saves under the given number and then closes. While m_bSaving is set, closeEvent refuses to
// close, so the window cannot go away in the middle of the save.
void CTopTenFrame::SaveAndClose(int number)
{
    m_strSection = Format("TopTen-%d", number);
    m_bSaving = true;
    WriteSettings(m_strSection, true);
    if (m_strSection == "TopTen-1")
        WriteSettings("TopTen-0", true);
    // Both flags must be cleared before close: the first would make closeEvent ignore it, the
    // second would save the window once more as section 0.
    m_bSaving = false;
    m_bSaveOnClose = false;
    close();
}

// Closes without saving: with the flag cleared, closeEvent skips its write.
void CTopTenFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

// Tells the view when the window becomes active or inactive; the check of the pointer covers an
// event that comes before the view is made.
void CTopTenFrame::changeEvent(QEvent* e)
{
    // The selected row shows only while the window is the active one.
    if (e->type() == QEvent::ActivationChange && m_pView)
        m_pView->SetActive(isActiveWindow());
    CBaseFrame::changeEvent(e);
}

// Ends the window's subscriptions and, if it is still to be saved, writes it as section 0. The
// close is refused while SaveAndClose is writing.
void CTopTenFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaving) {
        e->ignore();
        return;
    }
    if (!m_Ranking.Shown().empty())
        RequestSymbols(m_Ranking.Shown(), false);
    if (m_bSaveOnClose) {
        // The window the trader closes gives new top-ten windows their settings.
        m_strSection = "TopTen-0";
        // Closing is passed as false because the quotes have just been cancelled above.
        WriteSettings(m_strSection, false);
        m_bSaveOnClose = false;
    }
    // The counterpart of the registration in Resubscribe.
    m_Services.RegisterKeys({"-ALERT-"}, {90}, false);
    // The list itself stays subscribed while another window shows it; the window list drops this one.
    if (!m_strKey.empty()) {
        CTopTenRqstMsg rqst;
        rqst.Object = TopTenObject(m_strKey);
        rqst.Sym = m_strKey;
        rqst.Registering = 0;
        m_Services.RequestTopTen(rqst);
    }
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::quotelists
