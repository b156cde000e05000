// The trade summary window: rows and totals shown in the window's colours and font, live updates,
// the account filter, the settings dialog, copy, drag, export and the window's menus and keys.
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumFrame.h"

#include "FrontEnd/Zari/alerts/model/AlertsLook.h"
#include "FrontEnd/Zari/alerts/tradesum/TradeSumExport.h"
#include "FrontEnd/Zari/alerts/tradesum/ui/TsSettingsDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"
#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "gui/controls/ColumnFit.h"
#include "gui/format/DateFormat.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/account/AcctItem.h"
#include "msg/account/Position.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/TextDrag.h"
#include "gui/controls/SortArrow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tvl::tradesum {

namespace {
// Texts of the menus in the language tables.
constexpr int kFileMenuText = 32764, kEditMenuText = 62755, kViewMenuText = 62756, kCopyText = 6205,
              kSelectAllText = 63811, kPrintText = 62450, kPrintPreviewText = 62757;
// The English text steps in when the language tables give an empty one, so a menu entry or heading
// is not left blank.
QString Res(int id, const char* english) {
    const std::string s = ::LoadResString(static_cast<unsigned>(id));
    return QString::fromStdString(s.empty() ? std::string(english) : s);
}
// Unpacks the settings' byte order, red lowest: 0x00FEB858 gives red 88, green 184, blue 254.
QColor ToQ(TsColour c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF)); }

// An id of 0 means the heading has no text in the language tables and `english` is used directly.
// `right` sets the alignment, and a width of 0 hides the column at first.
struct Col {
    int id;
    const char* english;
    bool right;
    int width;
};
// The position in this table is the column's number everywhere: OrderCells returns its cells in
// this order, CompareRows switches on it, and the saved widths and column order refer to it. A
// column added in the middle would shift all three.
constexpr Col kOrderCols[CTradeSumFrame::kOrderColumns] = {
    {2729, "Account", false, 60}, {2723, "Side", false, 60},     {2619, "Symbol", false, 60},
    {3756, "Qty", true, 60},      {3757, "Avg Price", true, 60}, {3751, "Amount", true, 60},
    {3758, "CUSIP", true, 0},     {3759, "Trade Date", false, 0}, {0, "Settle T+3", false, 0},
    {3761, "BO Account", false, 0}, {3562, "Commission", true, 0}, {6071, "Fees", true, 0},
    {6072, "Net", true, 0},      {6073, "Description", false, 0}, {6074, "Currency", false, 0},
    {2769, "Orders", true, 0}};
constexpr Col kTotalCols[CTradeSumFrame::kTotalColumns] = {
    {2723, "Side", false, 80}, {3750, "Quantity", true, 80}, {3751, "Amount", true, 80}, {7447, "Orders", true, 0}};
constexpr int kFillerWidth = 70;
// The first cell of each orders row carries the row's map key under this role, which lets
// SelectedRows find the row again.
constexpr int kKeyRole = Qt::UserRole + 1;

// Grid lines in the window's grid colour, drawn over each cell's left edge and the row's outline.
class CGridDelegate : public QStyledItemDelegate {
public:
    CGridDelegate(QObject* parent, const TsLook& look) : QStyledItemDelegate(parent), m_Look(look) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        // The row's own colours stay visible on a selected row too, only lightened.
        QStyledItemDelegate::paint(p, o, index);
        if (!m_Look.GridLines)
            return;
        // The painter goes on to other cells after this one, so its pen is put back when the lines
        // are drawn.
        p->save();
        p->setPen(ToQ(m_Look.Colours[kGrid]));
        const QRect r = option.rect;
        p->drawLine(r.topLeft(), r.bottomLeft());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->restore();
    }

private:
    // A reference to the frame's look and not a copy: ApplySettingsResult changes that object in
    // place, and the next paint uses the new grid values.
    const TsLook& m_Look;
};

// Makes a list with `count` data columns and one empty column after them. Being last, that one
// stretches over the remaining width, and loops over the data columns must leave it out.
CTradeSumList* List(int id, const Col* cols, int count) {
    auto* list = new CTradeSumList(0, count + 1);
    SetCtrlId(list, id);
    QStringList headers;
    for (int i = 0; i < count; ++i)
        headers << (cols[i].id ? Res(cols[i].id, cols[i].english) : QString(cols[i].english));
    headers << QString();
    list->setHorizontalHeaderLabels(headers);
    list->setWordWrap(false);
    list->setShowGrid(false);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionsMovable(true);
    list->horizontalHeader()->setStretchLastSection(true);
    // Without this the header's own minimum would limit how narrow a column can be made.
    list->horizontalHeader()->setMinimumSectionSize(0);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A shown column is at least as wide as its heading and a typical cell (an account name, a
    // seven-figure amount), so neither is cut at the default width.
    const QFontMetrics fm(list->horizontalHeader()->font());
    const QFontMetrics cells(list->font());
    for (int i = 0; i < count; ++i) {
        // Number columns are measured with a long amount and the first column with an account
        // name; other text columns go by their heading and default width.
        const int typical = cells.horizontalAdvance(cols[i].right ? "9,999,999.00" : i == 0 ? "DEMO-MARGIN" : "");
        // A default of 60, a heading 50 pixels wide and a sample of 72 give the largest of 60, 66
        // and 80, so 80. Hidden columns stay at 0.
        list->setColumnWidth(i, cols[i].width ? std::max({cols[i].width, fm.horizontalAdvance(headers[i]) + 16, typical + 8}) : 0);
        list->setColumnHidden(i, cols[i].width == 0);
    }
    list->setColumnWidth(count, kFillerWidth);
    return list;
}
std::string Qty(int v) {
    std::string s = std::to_string(v < 0 ? -v : v);
    // Commas go in from the right, so positions still to come do not move: 1234567 gets one at 4,
    // then one at 1, and becomes 1,234,567. The sign is added last and is not counted as a digit.
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
        s.insert(static_cast<std::size_t>(i), 1, ',');
    return (v < 0 ? "-" : "") + s;
}
// The cells at display positions 0 to count-1 of a list row.
std::vector<std::string> Displayed(const QTableWidget* list, int row, int count, bool skipHidden) {
    std::vector<std::string> cells;
    const QHeaderView* h = list->horizontalHeader();
    // The loop includes position `count`, because the empty column can be dragged between the
    // others and a data column then stands at that last place. The empty column itself is skipped
    // by its logical number.
    for (int visual = 0; visual <= count; ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical < 0 || logical >= count || (skipHidden && list->isColumnHidden(logical)))
            continue;
        const QTableWidgetItem* item = list->item(row, logical);
        // A cell without an item still adds an empty text, so the cells after it stay in their
        // columns.
        cells.push_back(item ? item->text().toStdString() : std::string());
    }
    return cells;
}
// Reads numbers separated by blanks until `max` are found or a piece is not a number. Empty text
// gives an empty list, with which SetWidths changes nothing and SetOrder uses the plain order.
std::vector<int> IntList(const std::string& text, int max) {
    std::vector<int> out;
    std::istringstream in(text);
    int v = 0;
    while (static_cast<int>(out.size()) < max && in >> v)
        out.push_back(v);
    return out;
}
std::string IntText(const std::vector<int>& values) {
    std::string s;
    for (int v : values)
        s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}
// Widths (hidden columns count as 0) and display order of the data columns.
std::vector<int> Widths(const QTableWidget* list, int count) {
    std::vector<int> w;
    // A hidden column is reported as 0, the same value that makes SetWidths hide it, so the list
    // can be saved and read back.
    for (int i = 0; i < count; ++i)
        w.push_back(list->isColumnHidden(i) ? 0 : list->columnWidth(i));
    return w;
}
std::vector<int> Order(const QTableWidget* list, int count) {
    std::vector<int> o;
    for (int v = 0; v < count; ++v)
        o.push_back(list->horizontalHeader()->logicalIndex(v));
    return o;
}
void SetWidths(QTableWidget* list, const std::vector<int>& widths) {
    // The `+ 1` keeps the empty last column out of reach, even when the stored text has more
    // numbers than there are data columns.
    for (std::size_t i = 0; i < widths.size() && static_cast<int>(i) + 1 < list->columnCount(); ++i) {
        if (widths[i] < 0)
            continue;
        // Width 0 only hides the column and does not set its size; a positive width shows it again
        // and sizes it. A negative number has already been passed over.
        list->setColumnHidden(static_cast<int>(i), widths[i] == 0);
        if (widths[i] > 0)
            list->setColumnWidth(static_cast<int>(i), widths[i]);
    }
}
void SetOrder(QTableWidget* list, const std::vector<int>& order, int count) {
    QHeaderView* h = list->horizontalHeader();
    // Positions are filled from the left, so with an order without repeats a move shifts only
    // columns not yet placed. For the order 2 0 1, column 2 moves to the front and the other two
    // are then right already.
    for (int v = 0; v < count; ++v) {
        const int logical = v < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(v)] : v;
        if (logical >= 0 && logical < count && h->visualIndex(logical) != v)
            h->moveSection(h->visualIndex(logical), v);
    }
}
std::string ConditionText(const CFilterItem& c) {
    // A set with one value shows that value, as in "(A1)"; with several, or none, it shows
    // "(...)", which keeps the heading short.
    if (c.m_nKind == 3)
        return c.Values().size() == 1 ? "(" + c.Values().front() + ")" : std::string("(...)");
    return "(" + c.m_strPattern + ")";
}

// The account list the filter dialog offers: the accounts the window's cache knows.
class CAccountNames final : public tvl::monitor::IMonitorData {
public:
    // Only the account names carry data here. The other queries answer with nothing, and the order
    // and trade lists count as complete.
    explicit CAccountNames(std::vector<std::string> names) : m_Names(std::move(names)) {}
    const CAcctItem* FindAccount(const std::string&) const override { return nullptr; }
    void ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const override {
        for (const std::string& n : m_Names) {
            // The item lives for this one call, so `fn` must copy what it wants to keep.
            CAcctItem a;
            a.Acct = n;
            fn(a);
        }
    }
    bool OrderListComplete(char) const override { return true; }
    bool TradeListComplete(char) const override { return true; }
    void ForEachOrder(char, const std::function<void(COrderUpdateItem&)>&) override {}
    void ForEachTrade(char, const std::function<void(CTradeUpdateItem&)>&) override {}
    std::vector<std::string> DestinationNames() const override { return {}; }
    std::vector<std::string> CommissionNames() const override { return {}; }

private:
    std::vector<std::string> m_Names;
};
} // namespace

void CTradeSumList::startDrag(Qt::DropActions) {
    // The text is made when the drag starts, so it holds the selection of that moment. Without a
    // callback it is empty.
    lastDragText = dragText ? dragText() : std::string();
    StartTextDrag(*this, lastDragText);
}

CTradeSumFrame::CTradeSumFrame(ITradeSumShell& shell, int number) : m_Shell(shell) {
    SetWindowKind(kWindowKind);
    SetIconId(kWindowIcon);
    m_strSection = "TradeSummary-" + std::to_string(number);
    const std::string f = m_Shell.SettingsFile();
    std::string s = m_strSection;
    // A window whose own section has no position takes its settings from the template section,
    // number 0. m_strSection keeps the window's own number, so a later save still goes to its own
    // section.
    if (GetPrivateProfileString(s.c_str(), "WindowPos", "", f.c_str()).empty())
        s = "TradeSummary-0";
    // This points into `s`, so `s` must not change for the rest of the constructor.
    const char* sec = s.c_str();

    m_pSplit = new QSplitter(Qt::Vertical, this);
    m_pOrders = List(1044, kOrderCols, kOrderColumns);
    m_pTotals = List(1202, kTotalCols, kTotalColumns);
    // The command list has to be set before a menu opens, since IsCommandOn and RunCommand read it
    // directly.
    m_pCommandList = m_pOrders;
    // The list the trader last selected in (or focused, or right-clicked) is the one the menu
    // bar's Copy and Select All take.
    for (CTradeSumList* list : {m_pOrders, m_pTotals})
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
            // A selection that becomes empty does not switch lists, so clearing one list leaves
            // the commands where they were.
            if (!list->selectionModel()->selectedRows().isEmpty())
                m_pCommandList = list;
        });
    // The rows are fixed: buy, sell, short and all. Refill writes their cells but does not change
    // their number.
    m_pTotals->setRowCount(4);
    m_pTotals->setDragEnabled(false);
    m_pOrders->setDragEnabled(true);
    m_pOrders->setDragDropMode(QAbstractItemView::DragOnly);
    m_pOrders->dragText = [this] { return DragText(); };
    // setItemDelegate does not take ownership; the list is made the delegate's parent and deletes
    // it.
    for (CTradeSumList* list : {m_pOrders, m_pTotals})
        list->setItemDelegate(new CGridDelegate(list, m_Look));
    m_pSplit->addWidget(m_pOrders);
    m_pSplit->addWidget(m_pTotals);
    setCentralWidget(m_pSplit);
    connect(m_pOrders->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortByColumn(c); });
    m_pOrders->installEventFilter(this);
    m_pTotals->installEventFilter(this);
    for (CTradeSumList* list : {m_pOrders, m_pTotals})
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            // This comes before the menu is built, so its commands act on the list that was
            // clicked even if the other one had the selection.
            m_pCommandList = list;
            QMenu* menu = BuildListMenu(list == m_pOrders);
            // popup returns at once while the menu is still open, so the menu is deleted when it
            // closes and not here.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(list->viewport()->mapToGlobal(at));
        });

    QMenu* file = menuBar()->addMenu(Res(kFileMenuText, "&File"));
    file->addAction(Res(32848, "Export..."), this, [this] { RunCommand(ID_EXPORT); })->setProperty("cmdId", ID_EXPORT);
    file->addAction(Res(kPrintText, "Print..."), this, [this] { RunCommand(ID_PRINT); })->setProperty("cmdId", ID_PRINT);
    file->addAction(Res(kPrintPreviewText, "Print Preview"), this, [this] { RunCommand(ID_PRINT_PREVIEW); })
        ->setProperty("cmdId", ID_PRINT_PREVIEW);
    QMenu* edit = menuBar()->addMenu(Res(kEditMenuText, "&Edit"));
    edit->addAction(Res(kCopyText, "Copy"), QKeySequence::Copy, this, [this] { RunCommand(ID_COPY); })->setProperty("cmdId", ID_COPY);
    edit->addAction(Res(kSelectAllText, "Select All"), QKeySequence::SelectAll, this, [this] { RunCommand(ID_SELECT_ALL); })
        ->setProperty("cmdId", ID_SELECT_ALL);
    edit->addAction(Res(32846, "Filter Accounts..."), this, [this] { RunCommand(ID_FILTER); })->setProperty("cmdId", ID_FILTER);
    QAction* remove = edit->addAction(Res(32847, "Remove Filter"), this, [this] { RunCommand(ID_REMOVE_FILTER); });
    remove->setProperty("cmdId", ID_REMOVE_FILTER);
    QMenu* view = menuBar()->addMenu(Res(kViewMenuText, "&View"));
    view->addAction(Res(32840, "Settings..."), this, [this] { RunCommand(ID_SETTINGS); })->setProperty("cmdId", ID_SETTINGS);
    QAction* toggle = view->addAction(Res(32804, "Menu Bar"), this, [this] { RunCommand(ID_TOGGLE_MENU); });
    toggle->setProperty("cmdId", ID_TOGGLE_MENU);
    toggle->setCheckable(true);
    // The state is read each time the menu opens, because the filter also changes through its
    // dialog and through SetAccountFilter.
    connect(edit, &QMenu::aboutToShow, this, [this, remove] { remove->setEnabled(IsCommandOn(ID_REMOVE_FILTER)); });
    connect(view, &QMenu::aboutToShow, this, [this, toggle] { toggle->setChecked(IsCommandOn(ID_TOGGLE_MENU)); });

    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);
    m_nMailPane = 1; // a double click on it opens the messenger (the window base's hook)

    // The heading rows move the window with the right button; a right click there opens the menu.
    for (CTradeSumList* list : {m_pOrders, m_pTotals}) {
        const bool orders = list == m_pOrders;
        std::vector<tvl::marketinfo::MenuItem> items = {{kCopyText, "Copy", ID_COPY}, {kSelectAllText, "Select All", ID_SELECT_ALL}};
        if (orders)
            items.insert(items.end(), {{32846, "Filter Accounts...", ID_FILTER}, {32847, "Remove Filter", ID_REMOVE_FILTER}});
        items.insert(items.end(), {{32848, "Export...", ID_EXPORT}, {32840, "Settings...", ID_SETTINGS}});
        new tvl::marketinfo::CHeaderDrag(*this, *list->horizontalHeader(), items, [this, list](unsigned id) {
            // Copy and Select All take their list from m_pCommandList, so the heading that was
            // clicked must set it before the command runs.
            m_pCommandList = list;
            if (id == 57665)
                m_Shell.MainCommand(id);
            else
                RunCommand(id);
        });
    }
    // The table is asked for through a function at the time of use, so no pointer to it is kept in
    // the window.
    new CHotKeyFilter(this, CHotKeyFilter::TableSource([this] { return m_Shell.HotKeys(); }),
                      [this](unsigned id) { OnHotkey(id); });

    // Settings of the window's section, or of the template for a window without its own.
    m_Look.Read(s, f);
    m_strExportFile = GetPrivateProfileString(sec, "ExportFile", "", f.c_str()).substr(0, 512);
    // A stored number outside the columns is moved to the nearest one, so the sort column is one
    // that exists.
    m_nSortColumn = std::clamp(GetPrivateProfileInt(sec, "SortColumn", 0, f.c_str()), 0, kOrderColumns - 1);
    m_bAscending = GetPrivateProfileInt(sec, "Ascending", 1, f.c_str()) != 0;
    // The filter keys and the common window keys below are read only with this flag, so it has to
    // come from m_Look.Read above.
    if (m_Look.RestoreFilter) {
        const std::string text = GetPrivateProfileString(sec, "FilterCol0", "", f.c_str()).substr(0, 512);
        if (!text.empty())
            m_Filter.AddFromSettings(text, GetPrivateProfileInt(sec, "FilterTypeCol0", 0, f.c_str()));
        // The window's common keys come back only with the restored filter.
        const auto num = [&](const char* key) { return GetPrivateProfileInt(sec, key, 0, f.c_str()); };
        m_bTabStop = num("Tabstop") != 0;
        if (num("Topmost") != 0 && !m_bTopmost) {
            m_bTopmost = true;
            SetTopmost();
        }
        m_bSnapParent = num("SnapParent") != 0;
        m_nSnapGroup = num("SnapGroup");
        m_nSnapSide = num("SnapSide");
    }
    m_Bars = TsBars::Parse(GetPrivateProfileString(sec, "ControlBars", "1,1,0,1", f.c_str()).substr(0, 80));
    // This sets the flag while the window is being built. WriteSettings later derives the caption
    // state from the same flag.
    if (!m_Bars.Caption)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_Bars.Menu);
    status->setVisible(m_Bars.Status);
    // Saved widths replace the defaults that List worked out. The order is restored by logical
    // column number, so the two steps do not disturb each other.
    SetWidths(m_pOrders, IntList(GetPrivateProfileString(sec, "OrderWidths", "", f.c_str()), 17));
    SetOrder(m_pOrders, IntList(GetPrivateProfileString(sec, "OrderCols", "", f.c_str()), 17), kOrderColumns);
    SetWidths(m_pTotals, IntList(GetPrivateProfileString(sec, "TotalWidths", "", f.c_str()), 5));
    SetOrder(m_pTotals, IntList(GetPrivateProfileString(sec, "TotalCols", "", f.c_str()), 5), kTotalColumns);
    // The program's font holds unless the section has a font of its own.
    m_Font = QApplication::font();
    if (const auto font = tvl::alerts::ReadAlertFont(s, f))
        m_Font = tvl::alerts::ToQFont(*font);
    ApplyFont();
    int ow = 0, oh = 0, tw = 0, th = 0;
    std::sscanf(GetPrivateProfileString(sec, "OrdersSize", "500 100", f.c_str()).c_str(), "%d %d", &ow, &oh);
    std::sscanf(GetPrivateProfileString(sec, "TotalsSize", "500 200", f.c_str()).c_str(), "%d %d", &tw, &th);
    // The splitter is vertical, so only the two heights count, and it shares the space there is in
    // their proportion. The floor of 10 keeps a stored 0 from closing a list entirely.
    m_pSplit->setSizes({std::max(oh, 10), std::max(th, 10)});
    // SetFilterCondition did not run for a restored filter, so the heading gets its condition text
    // here.
    if (m_Filter.HasCondition()) {
        QTableWidgetItem* header = m_pOrders->horizontalHeaderItem(0);
        header->setText(QString::fromStdString(FilteredHeader(header->text().toStdString(), ConditionText(*m_Filter.Condition()))));
    }
    // This ends in Refill, so the look, filter, sort order and font must be in place before it.
    // There are no rows yet, but the four totals lines are written.
    ApplyColours();
    int l = 0, t = 0, r = 0, b = 0;
    // All four numbers and a rectangle with some width and height are needed. Empty text or "10 10
    // 10 300", which has no width, falls back to the default size.
    if (std::sscanf(GetPrivateProfileString(sec, "WindowPos", "", f.c_str()).c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 &&
        r > l && b > t)
        PlaceWindow({l, t, r, b}, true); // the frame's corner, the inner size
    else
        resize(650, 400);
}

CTradeSumFrame::~CTradeSumFrame() = default;

// A second step after construction: the constructor reads settings and builds the lists, and only
// here is the window registered with the shell and filled. closeEvent takes the registration back.
void CTradeSumFrame::StartUp() {
    SetCaption(m_Shell.Title());
    m_Shell.Register(*this, true);
    LoadFromCache();
}

// New rows get their CUSIP from the shell if it has one. Otherwise the row waits, and only the
// first row of a symbol and class sends a request; the answer arrives in OnReply.
void CTradeSumFrame::FillCusips(const std::vector<std::string>& created) {
    for (const std::string& key : created) {
        const auto it = m_Rows.Rows().find(key);
        // A key whose row has gone in the meantime is passed over.
        if (it == m_Rows.Rows().end())
            continue;
        CTsSummaryRow& row = it->second;
        if (const auto cusip = m_Shell.QuoteCusip(row.Sym, row.Instrument))
            row.Cusip = *cusip;
        else if (m_Rows.AwaitCusip(key))
            m_Shell.RequestQuote(*this, row.Sym, row.Instrument);
    }
}

void CTradeSumFrame::OnReply(CBaseMsg* msg) {
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg);
    if (!reply)
        return;
    bool changed = false;
    // OnCusip stands to the left of ||, so it runs for each item. The other way round, the first
    // success would keep the remaining items from being handed out.
    for (CQuoteItem* item = reply->GetFirstQuoteItem(); item; item = reply->GetNextQuoteItem())
        changed = m_Rows.OnCusip(item->Sym, item->Instrument, item->Cusip) || changed;
    // The lists are rebuilt only when something was waiting for one of the symbols.
    if (changed)
        Refill();
}

void CTradeSumFrame::RequestQuotes(int) {
    // Called once the reply's symbols were registered for the window: it wanted the CUSIPs only.
    m_Shell.ReleaseQuotes(*this);
}

void CTradeSumFrame::LoadFromCache() {
    // Positions must come before the executions, because AddTrades attaches an execution only to a
    // row that exists and does not queue the others.
    for (const TsPosition& p : m_Shell.Positions())
        FillCusips(m_Rows.OnPosition(p, m_Shell.ContextFor(p.Acct, p.Sym), m_Shell));
    m_Rows.AddTrades(m_Shell.Trades(), m_Shell);
    // One rebuild after all the data is in, instead of one for each position.
    Refill();
}

// The cells come in the order of kOrderCols, one for each data column. Refill picks the alignment
// by the same position.
std::vector<std::string> CTradeSumFrame::OrderCells(const CTsSummaryRow& r) const {
    // A row without a symbol is shown as blank cells, as many as there are columns.
    if (r.Sym.empty())
        return std::vector<std::string>(kOrderColumns);
    char avg[64];
    // Clamping happens only for the print, so an entry of 25 shows ten decimals while the stored
    // setting stays 25.
    std::snprintf(avg, sizeof avg, "%.*f", std::clamp(m_Look.AvgDecimals, 0, 10), r.AvgPrice);
    const auto money = [this](double v) { return m_Shell.Money(v, m_Look.TotalDecimals); };
    return {r.Acct, r.SideLabel, r.Sym, Qty(r.Qty), avg, money(r.Amount), r.Cusip, ToDateDisplayGui(r.TradeDate),
            ToDateDisplayGui(r.SettleDate),
            m_Shell.ShowBoAcct() ? r.BoAcct : std::string(), money(r.Commission), money(r.Fees), money(r.Net),
            r.AcctDescription, r.Currency, Qty(static_cast<int>(r.OrderCommissions.size()))};
}

void CTradeSumFrame::Refill() {
    // Totals has to run first. It calls RowMatches, which sets each row's Shown flag, and it
    // refreshes Amount and Net, which the sort and the cells below read.
    m_Totals = m_Rows.Totals([this](CTsSummaryRow& row) { return m_Filter.RowMatches(row); },
                             [this](const CTsSummaryRow& row) { return m_Shell.PositionDollars(row); });
    // Pointers into the map are enough here, because they are used only in this call and no row is
    // added or erased before it ends.
    std::vector<std::pair<const std::string*, const CTsSummaryRow*>> shown;
    for (auto& [key, row] : m_Rows.Rows())
        if (row.Shown)
            shown.emplace_back(&key, &row);
    std::stable_sort(shown.begin(), shown.end(), [this](const auto& a, const auto& b) {
        const int c = CompareRows(*a.second, *b.second, m_nSortColumn);
        // Descending turns the comparison round and not the finished list, so with the stable sort
        // equal rows keep their key order in both directions.
        return m_bAscending ? c < 0 : c > 0;
    });
    // The side labels decide a row's text colour; the fourth is the all-total row's.
    std::string labels[4];
    // A row finds its colour by comparing its SideLabel with these texts. A label that equals none
    // of them leaves the row without a text colour of its own.
    for (int i = 0; i < 4; ++i)
        labels[i] = Res(3752 + i, i == 0 ? "B" : i == 1 ? "S" : i == 2 ? "SS" : "Total").toStdString();
    const auto put = [this, &labels](QTableWidget* list, int row, const std::vector<std::string>& cells, const Col* cols,
                                     const std::string& label) {
        // The row's place on screen goes in, not its place in the map, so the stripes stay regular
        // after sorting and filtering.
        const TsRowPaint paint = PaintOfRow(m_Look, row, label, labels);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            item->setTextAlignment((cols[c].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            item->setBackground(ToQ(paint.Back));
            if (paint.HasText)
                item->setForeground(ToQ(paint.Text));
            list->setItem(row, static_cast<int>(c), item);
        }
        // The empty last column gets the row's background too, so the stripe reaches the right
        // edge of the list.
        auto* filler = new QTableWidgetItem;
        filler->setBackground(ToQ(paint.Back));
        list->setItem(row, static_cast<int>(cells.size()), filler);
    };
    // Going to 0 rows first drops the old items and with them the selection, so a refill leaves no
    // row selected.
    m_pOrders->setRowCount(0);
    m_pOrders->setRowCount(static_cast<int>(shown.size()));
    for (int at = 0; at < static_cast<int>(shown.size()); ++at) {
        const CTsSummaryRow& row = *shown[static_cast<std::size_t>(at)].second;
        put(m_pOrders, at, OrderCells(row), kOrderCols, row.SideLabel);
        // Sorting and filtering break any link between screen row and map, so the first cell keeps
        // the key.
        m_pOrders->item(at, 0)->setData(kKeyRole, QString::fromStdString(*shown[static_cast<std::size_t>(at)].first));
    }
    const auto money = [this](double v) { return m_Shell.Money(v, m_Look.TotalDecimals); };
    // There are only three amounts, so the all line leaves that cell empty; the test also keeps
    // the index inside the array.
    for (int i = 0; i < 4; ++i)
        put(m_pTotals, i,
            {labels[i], Qty(m_Totals.Qty[i]), i < 3 ? money(m_Totals.Amount[i]) : std::string(), Qty(m_Totals.Orders[i])},
            kTotalCols, labels[i]);
    // This comes last, when the cells have their final texts to measure.
    tvlgui::GrowColumnsToFit(m_pOrders, kOrderColumns);
    tvlgui::GrowColumnsToFit(m_pTotals, kTotalColumns);
}

void CTradeSumFrame::SortByColumn(int column) {
    if (column < 0 || column >= kOrderColumns)
        return;
    // A new column starts ascending and the same column turns round: sorted ascending by 3, a
    // click on 3 gives descending and a click on 5 gives ascending.
    m_bAscending = column != m_nSortColumn || !m_bAscending;
    m_nSortColumn = column;
    m_pOrders->horizontalHeader()->setSortIndicatorShown(true);
    // The arrow is set from the new values, so both members must be updated before it.
    tvlgui::ShowSortArrow(m_pOrders->horizontalHeader(), column, m_bAscending);
    Refill();
}

// Position messages update or create rows, and the four kinds of trade message attach an
// execution. Either way the lists are then rebuilt in full.
void CTradeSumFrame::OnSubscribedData(CBaseMsg* msg, void*) {
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::PositionMsg:
        // OnPosition also retries the executions that wait, so a trade that came before its
        // position gets its row here.
        if (const auto p = m_Shell.PositionOf(*msg))
            FillCusips(m_Rows.OnPosition(*p, m_Shell.ContextFor(p->Acct, p->Sym), m_Shell));
        break;
    case MsgTypes::TradeUpdateMsg:
    case MsgTypes::FuturesTradeUpdateMsg:
    case MsgTypes::ForexTradeUpdateMsg:
    case MsgTypes::OptionsTradeUpdateMsg: {
        // TradeOf fills in the action; OnTrade uses it to keep a deletion without a row from
        // waiting.
        char action = 0;
        if (const auto t = m_Shell.TradeOf(*msg, action))
            m_Rows.OnTrade(*t, action, m_Shell);
        break;
    }
    // Other messages leave without a rebuild, which would cost the user the selection for nothing.
    default: return;
    }
    Refill();
}

// No rebuild follows here: Totals reads amounts through the position records, so the rows shown
// would drop to 0 at this point.
void CTradeSumFrame::OnAcctReply() { m_Rows.ForgetPositions(); }

void CTradeSumFrame::OnCacheRefresh() { Refill(); }

void CTradeSumFrame::OnTradeListReply(void* cls) {
    // Only a reply whose class text begins with 'E' goes on; a null class is ignored.
    if (!cls || *static_cast<const char*>(cls) != 'E')
        return;
    // The whole trade list is passed each time. Executions already attached are skipped, so a
    // repeated reply does not count them twice.
    m_Rows.AddTrades(m_Shell.Trades(), m_Shell);
    Refill();
}

// The one place that changes the filter of a running window: it sets or, on null, removes the
// condition, rewrites the heading and rebuilds the lists, so the three stay in step.
void CTradeSumFrame::SetFilterCondition(const CFilterItem* condition) {
    if (condition)
        m_Filter.SetCondition(*condition);
    else
        m_Filter.RemoveAll();
    QTableWidgetItem* header = m_pOrders->horizontalHeaderItem(0);
    // With an empty condition the result ends in a blank, which the next line cuts off: "Account
    // (A1)" becomes "Account " and then "Account".
    const std::string name = FilteredHeader(header->text().toStdString(), "");
    std::string text = name.substr(0, name.size() - 1);
    if (m_Filter.HasCondition())
        text = FilteredHeader(text, ConditionText(*m_Filter.Condition()));
    header->setText(QString::fromStdString(text));
    Refill();
}

void CTradeSumFrame::SetAccountFilter(const std::vector<std::string>& accounts) {
    // An empty list removes the filter. As a set without values it would match no account and hide
    // all rows.
    if (accounts.empty())
        return SetFilterCondition(nullptr);
    CFilterItem item;
    item.m_nKind = 3;
    for (const std::string& a : accounts)
        item.AddValue(a);
    SetFilterCondition(&item);
}

std::vector<const CTsSummaryRow*> CTradeSumFrame::SelectedRows() const {
    std::vector<int> rows;
    // selectedRows promises no order, so the numbers are collected and sorted to give the order on
    // screen.
    for (const QModelIndex& i : m_pOrders->selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    std::vector<const CTsSummaryRow*> out;
    for (int r : rows)
        if (const QTableWidgetItem* item = m_pOrders->item(r, 0)) {
            // The key is looked up again and a row that has gone is left out. The pointers
            // returned hold only until the row map next loses those rows.
            const auto it = m_Rows.Rows().find(item->data(kKeyRole).toString().toStdString());
            if (it != m_Rows.Rows().end())
                out.push_back(&it->second);
        }
    return out;
}

// The texts are taken from the cells, so the copy has the decimals and digit grouping that the
// screen shows.
std::string CTradeSumFrame::CopyText(const CTradeSumList* list) const {
    std::string text;
    std::vector<int> rows;
    for (const QModelIndex& i : list->selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    const int columns = list == m_pTotals ? kTotalColumns : kOrderColumns;
    const QHeaderView* h = list->horizontalHeader();
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // The shown cells in display order, each after a tab but the one at the first position: a
        // hidden first column leaves the line's leading tab, so pasted columns keep their places.
        for (int visual = 0; visual < columns; ++visual) {
            const int logical = h->logicalIndex(visual);
            if (logical < 0 || logical >= columns || list->isColumnHidden(logical))
                continue;
            const QTableWidgetItem* item = list->item(rows[n], logical);
            text += (visual ? "\t" : "") + (item ? item->text().toStdString() : std::string());
        }
        // The line end stands between rows only, so a single copied row has none.
        if (n + 1 < rows.size())
            text += "\r\n";
    }
    return text;
}

std::string CTradeSumFrame::DragText() const {
    CDragAndDropInfo info;
    // The three lists run in parallel, so a row adds to each of them or to none; a row without a
    // symbol is skipped before the first push.
    for (const CTsSummaryRow* row : SelectedRows()) {
        if (row->Sym.empty())
            continue;
        const std::string under = m_Shell.UnderlyingOf(row->Sym, row->Instrument);
        info.m_lstFirst.push_back(row->Sym);
        // When the shell has no underlying, the symbol itself takes its place and the entry is not
        // left empty.
        info.m_lstSecond.push_back(under.empty() ? row->Sym : under);
        info.m_lstThird.push_back(row->Acct);
    }
    // With nothing usable selected the text is empty, and startDrag passes that on.
    return info.m_lstFirst.empty() ? std::string() : info.IncodeFixString();
}

// Built anew for each right click, so the enabled states are worked out once and hold while the
// menu is open. The caller decides when the menu is deleted.
QMenu* CTradeSumFrame::BuildListMenu(bool orders) {
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& text, unsigned id) {
        QAction* a = menu->addAction(text, this, [this, id] { RunCommand(id); });
        a->setProperty("cmdId", id);
        return a;
    };
    const bool selected = !(orders ? m_pOrders : m_pTotals)->selectionModel()->selectedRows().isEmpty();
    add(Res(kCopyText, "Copy"), ID_COPY)->setEnabled(selected);
    add(Res(kSelectAllText, "Select All"), ID_SELECT_ALL);
    // Linking and filtering concern accounts and symbols, which only the orders list has.
    if (orders) {
        add(Res(32853, "Link Symbol"), ID_LINK_SYMBOL);
        menu->addSeparator();
        add(Res(32846, "Filter Accounts..."), ID_FILTER);
        add(Res(32847, "Remove Filter"), ID_REMOVE_FILTER)->setEnabled(IsCommandOn(ID_REMOVE_FILTER));
    }
    menu->addSeparator();
    add(Res(32848, "Export..."), ID_EXPORT);
    add(Res(kPrintText, "Print..."), ID_PRINT);
    add(Res(32840, "Settings..."), ID_SETTINGS);
    return menu;
}

bool CTradeSumFrame::IsCommandOn(unsigned id) const {
    switch (id) {
    case ID_REMOVE_FILTER: return m_Filter.HasCondition();
    case ID_TOGGLE_MENU: return menuBar()->isVisible();
    // Copy depends on the list the command would act on, so a selection in the other list does not
    // enable it.
    case ID_COPY: return !m_pCommandList->selectionModel()->selectedRows().isEmpty();
    default: return true;
    }
}

void CTradeSumFrame::OnHotkey(unsigned id) {
    const CHotKeyTable* table = m_Shell.HotKeys();
    // Without a table, or without a row for this id, the key does nothing.
    if (const CHotKeyRow* row = table ? FindActionHotKey(*table, id) : nullptr)
        m_Shell.RunGlobalHotkeyAction(*this, *row);
}

// Sees the events of both lists before they do. A focus change is only noted and passed on, while
// a key that switched the window is kept from the list.
bool CTradeSumFrame::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn && (watched == m_pOrders || watched == m_pTotals))
        m_pCommandList = static_cast<CTradeSumList*>(watched);
    // The lists would take Ctrl+Tab for their own focus moves: the window switches first.
    if (e->type() == QEvent::KeyPress && tvl::frames::SwitchWindowByKey(*this, *static_cast<QKeyEvent*>(e)))
        return true;
    return CBaseFrame::eventFilter(watched, e);
}

void CTradeSumFrame::ApplyColours() {
    for (CTradeSumList* list : {m_pOrders, m_pTotals}) {
        QPalette pal = list->palette();
        // The palette covers the area without cells; the cells themselves get their backgrounds in
        // Refill, which is why a rebuild follows.
        pal.setColor(QPalette::Base, ToQ(m_Look.Colours[kFirst]));
        pal.setColor(QPalette::AlternateBase, ToQ(m_Look.Colours[kSecond]));
        list->setPalette(pal);
    }
    Refill();
}

void CTradeSumFrame::ApplyFont() {
    for (CTradeSumList* list : {m_pOrders, m_pTotals}) {
        list->setFont(m_Font);
        // The vertical header is hidden but still decides the row height, so it has to follow the
        // font.
        list->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_Font).height() + 4);
    }
}

void CTradeSumFrame::ApplySettingsResult(const TsLook& look, const QFont& font, const std::vector<bool>& orderShown,
                                         const std::vector<bool>& totalShown) {
    // The delegates hold a reference to this member, so assigning to it reaches them as well.
    m_Look = look;
    m_Font = font;
    ApplyFont();
    // Hidden columns come out as 0. A box now checked turns such a 0 into 70, and a column that
    // was visible and stays checked keeps its width.
    std::vector<int> ow = Widths(m_pOrders, kOrderColumns), tw = Widths(m_pTotals, kTotalColumns);
    ApplyColumnChecks(ow, orderShown);
    ApplyColumnChecks(tw, totalShown);
    SetWidths(m_pOrders, ow);
    SetWidths(m_pTotals, tw);
    ApplyColours();
    // Saving comes after the widths, font and colours are applied, because WriteSettings reads
    // widths and font from the window's present state.
    WriteSettings(m_strSection);
    // Window 1 also writes the template section, from which a window without settings of its own
    // starts.
    if (m_strSection == "TradeSummary-1")
        WriteSettings("TradeSummary-0");
}

// The dialog works on a copy of the values, so cancelling leaves the window as it was.
void CTradeSumFrame::RunSettings() {
    CTsSettingsDlg::Values v;
    v.Look = m_Look;
    v.Font = m_Font;
    v.DefaultFont = QApplication::font();
    for (int i = 0; i < kOrderColumns; ++i) {
        v.OrderTitles << m_pOrders->horizontalHeaderItem(i)->text();
        // A column that was dragged to width 0 counts as not shown, the same as a hidden one.
        v.OrderShown.push_back(!m_pOrders->isColumnHidden(i) && m_pOrders->columnWidth(i) > 0);
    }
    for (int i = 0; i < kTotalColumns; ++i) {
        v.TotalTitles << m_pTotals->horizontalHeaderItem(i)->text();
        v.TotalShown.push_back(!m_pTotals->isColumnHidden(i) && m_pTotals->columnWidth(i) > 0);
    }
    auto* dlg = new CTsSettingsDlg(this, v);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal to the program: the window keeps taking its messages while the dialog is up.
    dlg->setWindowModality(Qt::WindowModal);
    // The result is read while the signal is handled, when the dialog still exists. Naming this
    // window as the context ends the connection if the window is destroyed first.
    connect(dlg, &QDialog::accepted, this, [this, dlg] {
        const auto& r = dlg->Result();
        ApplySettingsResult(r.Look, r.Font, r.OrderShown, r.TotalShown);
    });
    emit settingsDialogOpened(dlg);
    dlg->open();
}

void CTradeSumFrame::RunFilterDialog() {
    auto* dlg = new tvl::monitor::CFilterColumnDlg(this);
    SetCtrlId(dlg, 145);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog gets only a raw pointer to this data. The shared pointer captured by the handler
    // below keeps it alive; without that capture it would be destroyed when this method returns.
    auto data = std::make_shared<CAccountNames>(m_Shell.AccountNames());
    dlg->ColumnType = CTsFilter::GetColumnType(0);
    dlg->ListKind = 1;
    dlg->Data = data.get();
    // The heading may already carry a condition such as "(A1)", which is cut off so the dialog
    // shows the plain column name.
    dlg->Heading = QString::fromStdString(FilteredHeader(m_pOrders->horizontalHeaderItem(0)->text().toStdString(), ""))
                       .trimmed()
                       .toStdString();
    if (const CFilterItem* c = m_Filter.Condition())
        dlg->Condition = *c;
    // Without a condition the dialog starts with kind 3, the set of values that the account column
    // uses; an existing condition keeps its kind.
    dlg->Condition.m_nKind = m_Filter.HasCondition() ? dlg->Condition.m_nKind : 3;
    dlg->Init();
    connect(dlg, &QDialog::accepted, this, [this, dlg, data] { SetFilterCondition(&dlg->Condition); });
    dlg->setWindowModality(Qt::WindowModal);
    dlg->open();
}

// Menus, heading clicks and the edit keys meet here. True means the id was handled, also when
// there was nothing to do; ids not listed go to the window base.
bool CTradeSumFrame::RunCommand(unsigned id) {
    switch (id) {
    case ID_COPY:
        if (!m_pCommandList->selectionModel()->selectedRows().isEmpty())
            QApplication::clipboard()->setText(QString::fromStdString(CopyText(m_pCommandList)));
        return true;
    case ID_SELECT_ALL:
        m_pCommandList->selectAll();
        return true;
    case ID_LINK_SYMBOL: {
        const auto rows = SelectedRows();
        // Only a single selected row names a symbol. With none or several, the link group gets an
        // empty text.
        m_Shell.NotifyLinkGroup(*this, rows.size() == 1 ? rows.front()->Sym : std::string());
        return true;
    }
    case ID_SETTINGS: RunSettings(); return true;
    case ID_TOGGLE_MENU: menuBar()->setVisible(!menuBar()->isVisible()); return true;
    case ID_EXPORT: {
        std::string path = m_strExportFile;
        // The file dialog is skipped only when the option is on and a path is known. Otherwise the
        // last path is offered as the suggestion.
        if (!m_Look.SameExpFile || path.empty()) {
            const QString chosen = QFileDialog::getSaveFileName(
                this, Res(386, "Trade Summary"), QString::fromStdString(path.empty() ? ::LoadResString(4918) : path),
                "Text files (*.txt);;All files (*)", nullptr, QFileDialog::DontUseNativeDialog);
            // Cancelling counts as handled and leaves the remembered path unchanged.
            if (chosen.isEmpty())
                return true;
            path = chosen.toStdString();
            // The path is remembered before the file is written, so it is offered again even if
            // the export fails.
            m_strExportFile = path;
        }
        // ExportToFile reports a failure itself, so only success needs a message here.
        if (ExportToFile(path))
            XMessageBox(this, ::LoadResString(3748), ::LoadResString(386), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW: {
        // The printed page shows the summary rows and the totals as the lists show them.
        const auto render = [this](QPrinter* printer) {
            QPainter p(printer);
            p.setFont(m_Font);
            const int line = p.fontMetrics().height() + 2;
            int y = line;
            // Measured in the printer's own pixels, the unit in which the lines and columns below
            // are placed.
            const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
            for (QTableWidget* list : {static_cast<QTableWidget*>(m_pOrders), static_cast<QTableWidget*>(m_pTotals)}) {
                const int count = list == m_pOrders ? kOrderColumns : kTotalColumns;
                // Row -1 stands for the headings, which are printed once for each list and take
                // the same path as the data lines.
                for (int r = -1; r < list->rowCount(); ++r) {
                    std::vector<std::string> cells;
                    if (r < 0) {
                        for (int v = 0; v < count; ++v) {
                            const int logical = list->horizontalHeader()->logicalIndex(v);
                            if (logical >= 0 && logical < count && !list->isColumnHidden(logical))
                                cells.push_back(list->horizontalHeaderItem(logical)->text().toStdString());
                        }
                    } else {
                        cells = Displayed(list, r, count, true);
                    }
                    // The break comes before a line that would not fit, and the new page starts
                    // again at the first line.
                    if (y + line > page.height()) {
                        printer->newPage();
                        y = line;
                    }
                    int x = 0;
                    for (const std::string& c : cells) {
                        p.drawText(x, y, QString::fromStdString(c));
                        // The shown columns share the page width equally: 4800 pixels and 6 cells
                        // give 800 each, whatever their width on screen.
                        x += page.width() / std::max<int>(1, static_cast<int>(cells.size()));
                    }
                    y += line;
                }
                // An empty line separates the orders from the totals.
                y += line;
            }
        };
        QPrinter printer;
        if (id == ID_PRINT_PREVIEW) {
            QPrintPreviewDialog preview(&printer, this);
            // The preview can ask for its pages more than once. `render` keeps no state between
            // calls and starts at the top each time, so it can be repeated.
            connect(&preview, &QPrintPreviewDialog::paintRequested, this, render);
            preview.exec();
        } else if (id == ID_PRINT_DIRECT) {
            render(&printer);
        } else {
            QPrintDialog dlg(&printer, this);
            if (dlg.exec() == QDialog::Accepted)
                render(&printer);
        }
        return true;
    }
    case ID_FILTER: RunFilterDialog(); return true;
    case ID_REMOVE_FILTER:
        if (m_Filter.HasCondition())
            SetFilterCondition(nullptr);
        return true;
    default: return OnFrameCommand(id);
    }
}

bool CTradeSumFrame::ExportToFile(const std::string& path) {
    // Binary mode, because the bytes are already UTF-16LE with their own line ends; a text mode
    // that translates line ends would put in extra bytes. An existing file is emptied.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const bool opened = static_cast<bool>(out);
    if (opened) {
        // The progress window steps once per line of either list.
        QProgressDialog progress(Res(3747, "Exporting..."), QString(), 0, 100000, this);
        progress.setWindowTitle(Res(386, "Trade Summary"));
        progress.setMinimumDuration(0);
        progress.setValue(0);
        // The 4 stands for the totals lines: 16 orders give 100000 / 20 = 5000 per line. It also
        // keeps the divisor above 0 when there are no orders.
        const int step = 100000 / (m_pOrders->rowCount() + 4);
        int done = 0;
        Lines orders, totals;
        for (int r = 0; r < m_pOrders->rowCount(); ++r) {
            // Hidden columns are exported as well, unlike in print and copy, but in the order the
            // columns have on screen.
            orders.push_back(Displayed(m_pOrders, r, kOrderColumns, false));
            progress.setValue(std::min(100000, done += step));
        }
        for (int r = 0; r < m_pTotals->rowCount(); ++r) {
            totals.push_back(Displayed(m_pTotals, r, kTotalColumns, false));
            progress.setValue(std::min(100000, done += step));
        }
        const std::string bytes = ExportBytes(orders, totals);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        progress.reset();
    }
    // Closing writes out what is still buffered. A disk that fills up may show only then, so the
    // stream is tested after this call.
    out.close();
    if (!opened || !out) {
        // The file is named: a trader who exported into a folder without rights knows where.
        XMessageBox(this, ::LoadResString(3749) + "\n" + path, ::LoadResString(386), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CTradeSumFrame::SaveWindowPos() {
    const std::string f = m_Shell.SettingsFile();
    // The frame's corner and the inner size: placed back so, the window neither creeps nor grows.
    const tvl::frames::WindowPlace r = WindowPlaceNow();
    char pos[64];
    std::snprintf(pos, sizeof pos, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
    char orders[32], totals[32];
    std::snprintf(orders, sizeof orders, "%d %d", m_pOrders->width(), m_pOrders->height());
    std::snprintf(totals, sizeof totals, "%d %d", m_pTotals->width(), m_pTotals->height());
    // The place goes to the window's own section and to the template, so the next window without
    // settings opens where this one was last saved.
    for (const std::string& target : {m_strSection, std::string("TradeSummary-0")}) {
        WritePrivateProfileString(target.c_str(), "WindowPos", pos, f.c_str());
        WritePrivateProfileString(target.c_str(), "OrdersSize", orders, f.c_str());
        WritePrivateProfileString(target.c_str(), "TotalsSize", totals, f.c_str());
    }
}

// Writes the whole state into `section`, except that the position and the filter go by
// m_strSection. Callers must therefore set that member before they call this.
void CTradeSumFrame::WriteSettings(const std::string& section) {
    const std::string f = m_Shell.SettingsFile();
    const char* s = section.c_str();
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    TsBars bars;
    bars.Caption = !(windowFlags() & Qt::FramelessWindowHint);
    // Qt reports the bars as not visible while the window itself is hidden. In that case the flag
    // read at the start is kept, since the bar would otherwise be stored as switched off.
    bars.Menu = menuBar()->isVisible() || (!isVisible() && m_Bars.Menu);
    bars.Status = GetStatusBar() && (GetStatusBar()->isVisible() || (!isVisible() && m_Bars.Status));
    WritePrivateProfileString(s, "ControlBars", bars.Text().c_str(), f.c_str());
    m_Look.Write(section, f);
    WritePrivateProfileString(s, "ExportFile", m_strExportFile.c_str(), f.c_str());
    WritePrivateProfileString(s, "SortColumn", std::to_string(m_nSortColumn).c_str(), f.c_str());
    WritePrivateProfileString(s, "Ascending", m_bAscending ? "1" : "0", f.c_str());
    // These keys go to m_strSection and not to `section`, so the extra template write of window 1
    // does not put its filter into the template.
    if (m_Look.RestoreFilter) {
        WritePrivateProfileString(m_strSection.c_str(), "FilterCols", m_Filter.HasCondition() ? "0" : "", f.c_str());
        // Without a condition this writes an empty text, which the constructor takes as nothing to
        // restore, whatever mode is still stored.
        WritePrivateProfileString(m_strSection.c_str(), "FilterCol0", m_Filter.SettingsText().c_str(), f.c_str());
        if (m_Filter.HasCondition())
            WritePrivateProfileString(m_strSection.c_str(), "FilterTypeCol0", std::to_string(m_Filter.Mode()).c_str(), f.c_str());
    }
    tvl::alerts::WriteAlertFont(section, f, tvl::alerts::FromQFont(m_Font));
    // Orders and widths are stored as numbers separated by blanks, such as "2 0 1", the form
    // IntList reads.
    WritePrivateProfileString(s, "OrderCols", IntText(Order(m_pOrders, kOrderColumns)).c_str(), f.c_str());
    WritePrivateProfileString(s, "OrderWidths", IntText(Widths(m_pOrders, kOrderColumns)).c_str(), f.c_str());
    WritePrivateProfileString(s, "TotalCols", IntText(Order(m_pTotals, kTotalColumns)).c_str(), f.c_str());
    WritePrivateProfileString(s, "TotalWidths", IntText(Widths(m_pTotals, kTotalColumns)).c_str(), f.c_str());
    // Topmost, tab stop and snapping belong to one window, so a section whose name contains "-0"
    // does not receive them.
    if (section.find("-0") == std::string::npos)
        for (const auto& [key, value] : {std::pair{"Topmost", m_bTopmost ? 1 : 0}, std::pair{"Tabstop", m_bTabStop ? 1 : 0},
                                         std::pair{"SnapParent", m_bSnapParent ? 1 : 0}, std::pair{"SnapGroup", m_nSnapGroup},
                                         std::pair{"SnapSide", m_nSnapSide}})
            WritePrivateProfileString(s, key, std::to_string(value).c_str(), f.c_str());
}

void CTradeSumFrame::SaveSettings(int number) {
    // The member changes first, because the position and filter keys are written to the section it
    // names. The window keeps this number afterwards.
    m_strSection = "TradeSummary-" + std::to_string(number);
    WriteSettings(m_strSection);
    if (number == 1)
        WriteSettings("TradeSummary-0");
}

void CTradeSumFrame::SaveAndClose(int number) {
    SaveSettings(number);
    // With the flag cleared, closeEvent does not save a second time and does not move the window
    // to the template section.
    m_bSaveOnClose = false;
    close();
}

void CTradeSumFrame::CloseWindow() {
    // Closes without saving; what the window last wrote stays in the settings.
    m_bSaveOnClose = false;
    close();
}

void CTradeSumFrame::closeEvent(QCloseEvent* e) {
    // A close that no other method announced saves to the template only. Changing m_strSection
    // first sends the position and filter there too and leaves the window's numbered section
    // alone.
    if (m_bSaveOnClose) {
        m_strSection = "TradeSummary-0";
        WriteSettings(m_strSection);
    }
    // A second close event then finds the flag cleared and writes nothing.
    m_bSaveOnClose = false;
    // The registration made in StartUp ends here, before the base class handles the close.
    m_Shell.Register(*this, false);
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::tradesum
