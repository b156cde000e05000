// The locate monitor: its list model, the entry line and its checks, the updates, the batch
// cancel on a timer, copy and drag, printing, menus and its settings section.
#include "FrontEnd/Zari/marketinfo/locate/LocateFrame.h"
#include "FrontEnd/Zari/frames/WindowPosPlace.h"

#include "FrontEnd/Zari/marketinfo/common/DragTable.h"
#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateShell.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "gui/controls/ColumnFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/StatusBar.h"
#include "gui/print/PrintRun.h"
#include "gui/skin/ComboPopups.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/SortArrow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace tvl::marketinfo {

namespace {

struct LocColumn {
    unsigned heading;
    const char* fallback;
    int width;
};
// One entry for each model column, in logical order. The tenth has no heading: it takes the
// leftover width, does not sort, and is left out of the saved layout and of the printout, which is
// why those loops stop at 9.
const LocColumn kLocColumns[10] = {{2679, "Time", 64},        {2722, "Status", 76},     {2619, "Symbol", 56},
                                   {5073, "Qty", 64},         {6094, "Offer Qty", 80},  {2781, "Offer Price", 60},
                                   {2729, "Account", 60},     {2728, "Dest", 60},       {4776, "User", 60},
                                   {0, "", 70}};

// Heading id 0 marks the blank last column and gives an empty text without a resource lookup.
QString LocHeading(int c) { return kLocColumns[c].heading ? MarketText(kLocColumns[c].heading, kLocColumns[c].fallback) : QString(); }

struct LocCommand {
    unsigned id;
    const char* text;
};
const LocCommand kLocCommands[] = {{CLocateFrame::ID_HISTORY, "Order History"},  {CLocateFrame::ID_CANCEL, "Cancel Locates"},
                                   {CLocateFrame::ID_COPY, "Copy"},             {CLocateFrame::ID_SELECT_ALL, "Select All"},
                                   {CLocateFrame::ID_PRINT, "Print..."},         {CLocateFrame::ID_PRINT_PREVIEW, "Print Preview"},
                                   {CLocateFrame::ID_LINK_NOTICE, "Link Group Notice"}, {CLocateFrame::ID_MENU_BAR, "Menu Bar"}};

// An id that is not in the table gives an empty string and not null, so FillMenu() can convert the
// result directly.
const char* LocCommandText(unsigned id)
{
    for (const LocCommand& c : kLocCommands)
        if (c.id == id)
            return c.text;
    return "";
}

// A 0 in a menu list stands for a separator; FillMenu() turns it into one.
const std::vector<unsigned> kLocRowMenu = {CLocateFrame::ID_HISTORY, CLocateFrame::ID_CANCEL, 0, CLocateFrame::ID_COPY,
                                           CLocateFrame::ID_SELECT_ALL, 0, CLocateFrame::ID_PRINT,
                                           CLocateFrame::ID_PRINT_PREVIEW};

QString LocText(unsigned id, const char* fallback) { return MarketText(id, fallback); }

} // namespace

// The model holds no rows of its own: each call reads the frame's row list in its current order.
// The frame must therefore call Reset() or RowChanged() after changing that list, or the view
// keeps showing old cells.
class CLocateModel : public QAbstractTableModel {
public:
    CLocateModel(CLocateFrame& frame, ILocateShell& shell) : QAbstractTableModel(&frame), m_Frame(frame), m_Shell(shell) {}
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_Frame.Rows().List().size()); }
    int columnCount(const QModelIndex& = {}) const override { return CLocateRows::kColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto& list = m_Frame.Rows().List();
        const auto r = static_cast<std::size_t>(index.row());
        // An invalid index has row -1, which becomes a huge unsigned value, so this one comparison
        // catches both a negative row and one past the end.
        if (r >= list.size())
            return {};
        const LocateRow& row = *list[r];
        switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(m_Frame.Rows().CellText(row, index.column()));
        // The shade follows the position in the list and not the record, so the stripes stay
        // regular after a sort.
        case Qt::BackgroundRole: return r % 2 == 0 ? QColor(24, 24, 24) : QColor(12, 12, 12);
        case Qt::ForegroundRole:
            // Only the Status column takes its colour from the shell, and only while the row has a
            // record to ask about. Everything else uses the plain text colour.
            if (index.column() == 1 && row.Record != nullptr)
                return MarketColour(m_Shell.StatusColour(*row.Record));
            return QColor(230, 230, 230);
        case Qt::TextAlignmentRole:
            // The two quantity columns, 3 and 4, are aligned right so that their digits line up.
            return int((index.column() == 3 || index.column() == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= CLocateRows::kColumns)
            return {};
        return LocHeading(section);
    }
    // The row list has already changed when this is called; the pair of calls makes the view read
    // all of it again. A reset also clears the view's selection, so a change to a single row goes
    // through RowChanged() instead.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    // This redraws the cells of one row and keeps selection and scroll position. It fits only when
    // neither the number nor the order of rows has changed.
    void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, CLocateRows::kColumns - 1)); }

private:
    CLocateFrame& m_Frame;
    ILocateShell& m_Shell;
};

// The order of the steps matters: the list gets its model before any menu is filled, because
// enabling commands reads the list's selection, and the saved settings are loaded once all the
// controls they touch exist. No locates are read here; StartUp() does that.
CLocateFrame::CLocateFrame(ILocateShell& shell) : m_Shell(shell)
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x4;
    m_nMailPane = 3;
    m_strSection = kSection;
    setObjectName("locateFrame");
    // The row list gets its time, status and price texts through these callbacks, so the shell
    // decides the formats. They capture the frame, which owns the rows.
    m_Rows.Texts.Time = [this](const std::string& t) { return m_Shell.TimeText(t); };
    m_Rows.Texts.Status = [this](const LocateRecord& r) { return m_Shell.StatusText(r); };
    m_Rows.Texts.Price = [this](double p) { return m_Shell.FormatPrice(p); };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 4);
    layout->setSpacing(2);
    auto* entry = new QHBoxLayout;
    m_pQty = new QSpinBox(central);
    SetCtrlId(m_pQty, 1307);
    m_pQty->setRange(0, 99999999);
    // An increment of zero or less from the shell would make the arrows useless, so the step falls
    // back to 100.
    m_pQty->setSingleStep(m_Shell.QtyIncrement() > 0 ? m_Shell.QtyIncrement() : 100);
    m_pQty->setGroupSeparatorShown(true);
    m_pSymbol = new CSymbolCombo(central);
    SetCtrlId(m_pSymbol, 1008);
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pAcct = new QComboBox(central);
    SetCtrlId(m_pAcct, 1160);
    tvlgui::SetComboEditable(m_pAcct, true);
    m_pAcct->setInsertPolicy(QComboBox::NoInsert);
    m_pDest = new QComboBox(central);
    SetCtrlId(m_pDest, 1162);
    tvlgui::SetComboEditable(m_pDest, true);
    m_pDest->setInsertPolicy(QComboBox::NoInsert);
    m_pSend = new QPushButton(tr("Send"), central);
    SetCtrlId(m_pSend, 1002);
    entry->addWidget(m_pQty);
    entry->addWidget(m_pSymbol, 1);
    entry->addWidget(m_pAcct, 1);
    entry->addWidget(m_pDest, 1);
    entry->addWidget(m_pSend);
    layout->addLayout(entry);
    connect(m_pSend, &QPushButton::clicked, this, [this] { SendLocateRequest(); });
    // A box takes the keys of its field and hands them on past the field's own filters: both are watched.
    for (QWidget* w : {static_cast<QWidget*>(m_pQty), static_cast<QWidget*>(m_pSymbol->lineEdit()),
                       static_cast<QWidget*>(m_pAcct->lineEdit()), static_cast<QWidget*>(m_pDest->lineEdit()),
                       static_cast<QWidget*>(m_pSymbol), static_cast<QWidget*>(m_pAcct), static_cast<QWidget*>(m_pDest)})
        w->installEventFilter(this);

    auto* list = new CDragTable(central);
    // Dragging rows out gives the same text as the Copy command.
    list->DragText = [this] { return CopySelection(); };
    m_pList = list;
    SetCtrlId(m_pList, 1201);
    m_pModel = new CLocateModel(*this, m_Shell);
    m_pList->setModel(m_pModel);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setDragEnabled(true);
    m_pList->verticalHeader()->hide();
    m_pList->verticalHeader()->setDefaultSectionSize(18);
    m_pList->setStyleSheet("QTableView { background-color: #181818; color: #e6e6e6; gridline-color: #2d2d2d; }");
    m_pList->horizontalHeader()->setSectionsMovable(true);
    m_pList->horizontalHeader()->setSectionsClickable(true);
    m_pList->horizontalHeader()->setSortIndicatorShown(true);
    // The rows sort themselves and the header only shows the result, so the arrow is set by hand
    // from their current sort column and direction.
    tvlgui::ShowSortArrow(m_pList->horizontalHeader(), m_Rows.SortColumn(), m_Rows.Ascending());
    m_pList->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < CLocateRows::kColumns; ++c)
        m_pList->setColumnWidth(c, kLocColumns[c].width);
    // A click on the blank last column, index 9, is ignored. For the others the direction is read
    // after SortByColumn(), because that call settles it, and Repaint() then shows the new order.
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column >= CLocateRows::kColumns - 1)
            return;
        m_Rows.SortByColumn(column);
        tvlgui::ShowSortArrow(m_pList->horizontalHeader(), column, m_Rows.Ascending());
        Repaint();
    });
    connect(m_pList, &QTableView::doubleClicked, this, [this] { ShowOrderHistory(); });
    m_pList->installEventFilter(this);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        auto* menu = new QMenu(this);
        FillMenu(*menu, kLocRowMenu);
        // popup() returns while the menu is still open, so the menu cannot be a local object; it
        // deletes itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_pList->viewport()->mapToGlobal(p));
    });
    layout->addWidget(m_pList, 1);
    setCentralWidget(central);

    auto* status = new CTvlStatusBar(this);
    // Panes 1 and 2 hold the row count and the executed quantity that UpdateStatusPanes() writes,
    // and pane 3 is the one named in m_nMailPane.
    status->SetPanes({-1, 120, 140, 15});
    AttachStatusBar(status);
    setStatusBar(status);

    QMenu* file = menuBar()->addMenu(MarketText(2613, "File"));
    FillMenu(*file, {ID_PRINT, ID_PRINT_PREVIEW});
    QMenu* edit = menuBar()->addMenu(MarketText(3734, "Edit"));
    FillMenu(*edit, {ID_COPY, ID_SELECT_ALL, 0, ID_HISTORY, ID_CANCEL, 0, ID_LINK_NOTICE});
    QMenu* view = menuBar()->addMenu(MarketText(2614, "View"));
    FillMenu(*view, {ID_MENU_BAR});
    // The actions are also added to the frame itself, so their shortcuts do not depend on the menu
    // bar being visible. Each menu renews its enabled and ticked states just before it opens.
    for (QMenu* m : {file, edit, view}) {
        for (QAction* a : m->actions())
            addAction(a);
        connect(m, &QMenu::aboutToShow, this, [this, m] { UpdateMenu(*m); });
    }
    // A command from the header's menu is tried here first. RunCommand() answers false for an id
    // it does not know, and only then does the main window get it.
    m_pDrag = new CHeaderDrag(*this, *m_pList->horizontalHeader(), {}, [this](unsigned id) {
        if (!RunCommand(id))
            m_Shell.MainCommand(id);
    });
    m_pDrag->FillSections = [this](QMenu& menu) {
        FillMenu(*menu.addMenu(MarketText(2613, "File")), {ID_PRINT, ID_PRINT_PREVIEW});
        menu.addSeparator();
        FillMenu(*menu.addMenu(MarketText(3734, "Edit")), {ID_COPY, ID_SELECT_ALL, 0, ID_HISTORY, ID_CANCEL});
        menu.addSeparator();
        FillMenu(*menu.addMenu(MarketText(2614, "View")), {ID_MENU_BAR});
    };
    // The hotkey table is fetched through a callback and not stored, so a change in the shell's
    // hotkeys needs no update here.
    m_pKeys = new CMarketKeys(*this, [this] { return m_Shell.HotKeys(); },
                              [this](const CHotKeyRow& row) { m_Shell.RunGlobalHotkeyAction(*this, row); });

    // The timer is only prepared here. SendNextCancel() starts it when ids are left in the queue
    // and stops it when the queue is empty.
    m_pCancelTimer = new QTimer(this);
    m_pCancelTimer->setInterval(40);
    connect(m_pCancelTimer, &QTimer::timeout, this, [this] { SendNextCancel(); });

    // Both lists must be filled before the settings are loaded: FillAccounts() clears the account
    // box, so running it afterwards would wipe the restored account.
    FillAccounts();
    FillDestinations();
    LoadSettings();
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
    status->setVisible(m_bStatus);
}

// The child widgets outlive the frame's members, because Qt deletes them in the base class
// destructor. Detaching the model first keeps the view from asking it for rows that are already
// gone.
CLocateFrame::~CLocateFrame() { m_pList->setModel(nullptr); }

// Each action carries its command id in the "cmdId" property, which is how UpdateMenu() recognises
// it later.
void CLocateFrame::FillMenu(QMenu& menu, const std::vector<unsigned>& ids)
{
    for (unsigned id : ids) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromLatin1(LocCommandText(id)));
        a->setProperty("cmdId", id);
        if (id == ID_COPY)
            a->setShortcut(QKeySequence::Copy);
        if (id == ID_SELECT_ALL)
            a->setShortcut(QKeySequence::SelectAll);
        // The shortcut works only while the focus is in the widget that holds the action or in one
        // of its children, so Copy here does not compete with Copy in another window.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    UpdateMenu(menu);
}

void CLocateFrame::UpdateMenu(QMenu& menu)
{
    // Separators have no "cmdId", so the property reads as 0 and they are skipped.
    for (QAction* a : menu.actions())
        if (const unsigned id = a->property("cmdId").toUInt()) {
            a->setEnabled(CommandEnabled(id));
            if (id == ID_MENU_BAR) {
                a->setCheckable(true);
                // isHidden() is asked and not isVisible(), because a menu bar whose window is not
                // yet shown counts as not visible although nobody has hidden it.
                a->setChecked(!menuBar()->isHidden());
            }
        }
}

void CLocateFrame::FillAccounts()
{
    m_pAcct->clear();
    for (const std::string& a : m_Shell.LocateAccounts())
        m_pAcct->addItem(QString::fromStdString(a));
    // Adding items to an empty box selects the first one. Clearing the selection means the trader
    // has to pick an account instead of getting one by accident.
    m_pAcct->setCurrentIndex(-1);
}

// This also runs when settings change while the window is open, so the text in the box is kept
// across the refill, even if it is not among the new destinations.
void CLocateFrame::FillDestinations()
{
    const QString keep = m_pDest->currentText();
    m_pDest->clear();
    for (const std::string& d : m_Shell.Destinations())
        m_pDest->addItem(QString::fromStdString(d));
    m_pDest->setCurrentIndex(-1);
    m_pDest->setCurrentText(keep);
}

// The font comes first and the widths next, because the later growing of columns measures headings
// in that font and starts from those widths. Missing keys leave the designed layout and the
// defaults.
void CLocateFrame::LoadSettings()
{
    const std::string file = m_Shell.SettingsFile();
    const char* sec = kSection;
    const auto num = [&](const char* key, int def) { return GetPrivateProfileInt(sec, key, def, file.c_str()); };
    const auto text = [&](const char* key) { return GetPrivateProfileString(sec, key, "", file.c_str()); };
    tvl::settings::LogFont font;
    // Without a saved font m_Font stays empty, and WriteSettings() then writes none either.
    if (m_Shell.ReadFont(sec, "", font)) {
        m_Font = FontOfLog(font);
        m_pList->setFont(*m_Font);
    }
    std::vector<int> widths, order;
    AppendInts(text("OrderWidths"), widths);
    AppendInts(text("OrderCols"), order);
    // Widths are stored by logical column. Negative entries are skipped, and a short list leaves
    // the remaining columns at their designed width.
    for (std::size_t c = 0; c < widths.size() && c < 9; ++c)
        if (widths[c] >= 0)
            m_pList->setColumnWidth(static_cast<int>(c), widths[c]);
    QHeaderView* header = m_pList->horizontalHeader();
    // visual is the next position to fill, and everything left of it is settled. An entry outside
    // 0 to 8 is skipped, and so is a repeated one, as it already stands left of visual. "2 0 2 1"
    // puts 2 at position 0 and 0 at 1, skips the second 2, and puts 1 at position 2; the others
    // follow in their old order.
    int visual = 0;
    for (std::size_t i = 0; i < order.size() && visual < 9; ++i) {
        const int c = order[i];
        if (c < 0 || c > 8 || header->visualIndex(c) < visual)
            continue;
        header->moveSection(header->visualIndex(c), visual++);
    }
    // The designed widths were made for a smaller face: each heading shows whole in this one.
    tvlgui::GrowColumnsToFit(m_pList, CLocateRows::kColumns - 1, false);
    // A negative saved quantity becomes 0, and the box's own range caps a too large one.
    m_pQty->setValue(std::max(0, num("Quantity", 0)));
    m_pSymbol->setCurrentText(QString::fromStdString(text("Symbol")));
    m_pAcct->setCurrentText(QString::fromStdString(text("Account")));
    m_pDest->setCurrentText(QString::fromStdString(text("Destination")));
    if (num("LinkGroup", 0) > 0)
        SetLinkGroup(num("LinkGroup", 0));
    m_bTabStop = num("Tabstop", 0) != 0;
    m_bTopmost = num("Topmost", 0) != 0;
    if (m_bTopmost)
        SetTopmost();
    m_bSnapParent = num("SnapParent", 0) != 0;
    m_nSnapGroup = num("SnapGroup", 0);
    m_nSnapSide = num("SnapSide", 0);
    // The values are title, menu bar, an unused third one and status bar. sscanf leaves what it
    // cannot read untouched, so "0,1" hides the title and keeps the status bar at its default of
    // 1.
    int v[4] = {1, 1, 0, 1};
    const std::string bars = text("ControlBars");
    if (!bars.empty())
        std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
    m_bShowTitle = v[0] != 0, m_bMenu = v[1] != 0, m_bStatus = v[3] != 0;
    tvl::frames::PlaceByWindowPos(*this, text("WindowPos"), true, 568, 460);
}

void CLocateFrame::SaveWindowPos()
{
    WritePrivateProfileString(kSection, "WindowPos", tvl::frames::FormatWindowPos(WindowPlaceNow()).c_str(),
                              m_Shell.SettingsFile().c_str());
}

void CLocateFrame::WriteSettings()
{
    const std::string file = m_Shell.SettingsFile();
    const auto write = [&](const char* key, const std::string& value) {
        WritePrivateProfileString(kSection, key, value.c_str(), file.c_str());
    };
    // The bars are asked directly, because the Menu Bar command toggles the bar itself and does
    // not update m_bMenu.
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(!menuBar()->isHidden()) + ",0," +
                             std::to_string(GetStatusBar() && !GetStatusBar()->isHidden()));
    write("Topmost", std::to_string(m_bTopmost));
    write("Tabstop", std::to_string(m_bTabStop));
    write("SnapParent", std::to_string(m_bSnapParent));
    write("SnapGroup", std::to_string(m_nSnapGroup));
    write("SnapSide", std::to_string(m_nSnapSide));
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    if (m_Font)
        m_Shell.WriteFont(kSection, "", LogOfFont(*m_Font));
    write("Quantity", std::to_string(m_pQty->value()));
    write("Symbol", m_pSymbol->currentText().toStdString());
    write("Account", m_pAcct->currentText().toStdString());
    write("Destination", m_pDest->currentText().toStdString());
    std::string order, widths;
    QHeaderView* header = m_pList->horizontalHeader();
    // The two lists are indexed differently: order gives the logical column at each screen
    // position, widths the width of each logical column. With column 2 dragged to the front, order
    // starts "2 0 1" while the widths stay in table order.
    for (int i = 0; i < 9; ++i) {
        order += (i ? " " : "") + std::to_string(header->logicalIndex(i));
        widths += (i ? " " : "") + std::to_string(m_pList->columnWidth(i));
    }
    write("OrderCols", order);
    write("OrderWidths", widths);
}

// Registering comes before the first load. Updates that arrive in between are dropped by
// OnSubscribedData() until Reload() sets m_bReady, and the load then reads the records as they
// are.
void CLocateFrame::StartUp()
{
    SetCaption(m_Shell.TraderId());
    m_Shell.Register(*this, true);
    Reload();
}

// Rebuilds the list from the shell's records. If the orders are not loaded yet, the list is left
// empty and m_bReady is not set; a later login or order list reply calls this again.
void CLocateFrame::Reload()
{
    m_Rows.Clear();
    if (!m_Shell.OrdersLoaded()) {
        Repaint();
        return;
    }
    for (const auto& [name, record] : m_Shell.Records())
        m_Rows.Append(name, record);
    // The rows are appended unsorted and sorted once at the end, instead of once for each record.
    m_Rows.Resort();
    Repaint();
    // The reset in Repaint() clears the selection, so the first row is selected to give the row
    // commands something to work on.
    if (!m_Rows.List().empty() && !m_pList->selectionModel()->hasSelection())
        m_pList->selectRow(0);
    UpdateStatusPanes();
    m_bReady = true;
}

// Used when rows were added, removed or reordered. It costs the selection, which is why
// OnSubscribedData() avoids it for a plain update.
void CLocateFrame::Repaint()
{
    m_pModel->Reset();
    // A new row's texts (an account name, a status) show whole; a column never narrows here.
    tvlgui::GrowColumnsToFit(m_pList, CLocateRows::kColumns - 1);
    UpdateStatusPanes();
}

void CLocateFrame::OnSubscribedData(CBaseMsg* msg, void* item)
{
    // Only order updates, type 113, matter here, and none is applied before the list has been
    // loaded.
    if (msg == nullptr || msg->MsgType != 113 || !m_bReady)
        return;
    auto* u = dynamic_cast<COrderUpdateMsg*>(msg);
    if (u == nullptr)
        return;
    const LocateRecord* record = m_Shell.RecordOf(item);
    const std::string acct = record ? m_Shell.AccountName(record->Acct) : std::string();
    const int before = static_cast<int>(m_Rows.List().size());
    const CLocateRows::Change change = m_Rows.OnUpdate(u->RecordId, u->TempId, u->Action, record, acct);
    // If a row was updated and the count is the same, redrawing that row is enough and the
    // trader's selection survives. An update that also changed the count falls through to the full
    // repaint below.
    if (change == CLocateRows::Change::Updated && static_cast<int>(m_Rows.List().size()) == before) {
        const LocateRow* row = m_Rows.Find(CLocateRows::KeyOf(u->RecordId, u->TempId));
        if (const int i = m_Rows.IndexOf(row); i >= 0)
            m_pModel->RowChanged(i);
        return;
    }
    // Change::None means the update did not touch this list, so the view is left alone.
    if (change != CLocateRows::Change::None)
        Repaint();
}

void CLocateFrame::OnTimer2s() { UpdateStatusPanes(); }

void CLocateFrame::OnOrderListReply(void* value)
{
    // The cache's order list of a class: only the locates' reload the list.
    const char cls = value ? *static_cast<const char*>(value) : 0;
    if (cls == 'B')
        Reload();
}

void CLocateFrame::OnCacheRebuilt()
{
    // Updates are shut out first, then the rows let go of their records, and only then does the
    // view redraw. In another order a row could still hand an old record to the shell. Reload()
    // opens the list to updates again.
    m_bReady = false;
    m_Rows.DropRecords();
    m_pModel->Reset();
}

void CLocateFrame::OnLoggedIn() { Reload(); }

void CLocateFrame::OnSettingsChanged(int, int) { FillDestinations(); }

// Called from the timer as well as after list changes. Each text falls back to English when the
// resource is empty.
void CLocateFrame::UpdateStatusPanes()
{
    CTvlStatusBar* status = GetStatusBar();
    if (status == nullptr)
        return;
    const std::string rows = m_Shell.FormatQty(static_cast<long long>(m_Rows.List().size()));
    const std::string exec = m_Shell.FormatQty(m_Rows.ExecutedQty());
    status->SetPaneText(1, QString::fromStdString(FormatResText(LoadResString(3889).empty() ? "Rows: %s" : LoadResString(3889), {rows})));
    status->SetPaneText(2, QString::fromStdString(FormatResText(LoadResString(5077).empty() ? "Executed: %s" : LoadResString(5077), {exec})));
    status->update();
}

std::vector<int> CLocateFrame::SelectedIndices() const
{
    std::vector<int> out;
    for (const QModelIndex& i : m_pList->selectionModel()->selectedRows())
        out.push_back(i.row());
    // The selection model returns rows in no promised order. Sorting makes copies, prints and
    // cancels follow the list from top to bottom. The indices hold only until the list changes
    // next.
    std::sort(out.begin(), out.end());
    return out;
}

// Returns true only if a request went out. Without a connection it returns false with no message;
// a faulty entry brings a message and puts the focus on the field in question. The entries stay in
// place after a send.
bool CLocateFrame::SendLocateRequest()
{
    if (!m_Shell.Connected())
        return false;
    const int qty = m_pQty->value();
    const std::string symbol = m_pSymbol->currentText().trimmed().toUpper().toStdString();
    const std::string acct = m_pAcct->currentText().trimmed().toStdString();
    const std::string dest = m_pDest->currentText().trimmed().toStdString();
    // The shell is asked about an account only if one was entered, and about its right to locates
    // only if the account is known.
    const bool known = !acct.empty() && !m_Shell.AccountName(acct).empty();
    const LocateEntryFault fault =
        CheckLocateEntry(qty, symbol, acct, known, known && m_Shell.AccountLocates(acct), dest);
    // Text 0 means no fault. Otherwise Field indexes both the fallback texts and the widgets, so
    // these arrays must keep one order: 0 quantity, 1 symbol, 2 account, 3 destination.
    if (fault.Text != 0) {
        static const char* const kFallbacks[] = {"Enter a quantity.", "Enter a symbol.", "Enter an account.",
                                                 "Enter a destination."};
        const std::string text = LoadResString(fault.Text);
        XMessageBox(this, text.empty() ? kFallbacks[fault.Field] : text, "Locate Monitor", MB_OK | MB_ICONWARNING);
        QWidget* at[] = {m_pQty, m_pSymbol, m_pAcct, m_pDest};
        at[fault.Field]->setFocus();
        return false;
    }
    COrderMsg msg;
    msg.AddReason(MsgReasons::Create);
    msg.Instrument = 'B';
    msg.Side = 'B';
    msg.Qty = qty;
    msg.PriceType = 1;
    msg.Tif = 'D';
    msg.Sym = symbol;
    msg.Acct = acct;
    msg.Dest = dest;
    msg.Source = m_Shell.ManagerMode() ? 'M' : 'S';
    msg.SourceThreadId = static_cast<int>(GetIdentity());
    m_Shell.SendOrder(msg);
    // The symbol joins the history only after the send, so entries that failed the check are not
    // remembered.
    m_pSymbol->AddStringToHistory();
    m_pQty->setFocus();
    return true;
}

// Asks for confirmation and then queues the ids; the sending itself is left to SendNextCancel().
void CLocateFrame::CancelSelected()
{
    if (!m_Shell.ManagerMode())
        return;
    const std::vector<int> selected = SelectedIndices();
    if (selected.empty()) {
        XMessageBox(this, LoadResString(3887).empty() ? "Select the locates to cancel." : LoadResString(3887),
                    LoadResString(3888).empty() ? "Cancel Locates" : LoadResString(3888), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::string question = FormatResText(LoadResString(3885).empty() ? "Cancel %d locates?" : LoadResString(3885),
                                               {std::to_string(selected.size())});
    // The second button is the default, so pressing Enter by habit answers No. Any answer but Yes
    // queues nothing.
    if (XMessageBox(this, question, LoadResString(3886).empty() ? "Cancel Locates" : LoadResString(3886),
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // Record ids, not rows: an update may remove a row before its turn.
    for (int id : m_Rows.CancelTargets(selected))
        m_Cancels.push_back(id);
    // With an idle timer the first cancel goes at once and the rest follow 40 ms apart: three ids
    // go at about 0, 40 and 80 ms. While a batch is running, new ids just wait at the end of the
    // queue.
    if (!m_pCancelTimer->isActive())
        SendNextCancel();
}

// Sends at most one cancel per call, then decides whether the timer is still needed.
void CLocateFrame::SendNextCancel()
{
    while (!m_Cancels.empty()) {
        const int id = m_Cancels.front();
        m_Cancels.pop_front();
        const LocateRow* row = m_Rows.FindRecord(id);
        // A locate may have gone or been completed while it waited. Such ids are passed over
        // within the same call, so they do not use up a timer tick.
        if (row == nullptr || row->Record == nullptr || row->Record->LvsQty <= 0)
            continue;
        m_Shell.SendCancel(*this, id);
        break;
    }
    if (m_Cancels.empty())
        m_pCancelTimer->stop();
    else if (!m_pCancelTimer->isActive())
        m_pCancelTimer->start();
}

void CLocateFrame::ShowOrderHistory()
{
    const std::vector<int> selected = SelectedIndices();
    // A history belongs to one order, so nothing opens for an empty or a multiple selection.
    if (selected.size() != 1)
        return;
    const LocateRow* row = m_Rows.List()[static_cast<std::size_t>(selected.front())];
    if (row->Record != nullptr)
        m_Shell.OpenOrderHistory(row->Record->RecordId);
}

std::string CLocateFrame::CopySelection() const { return m_Rows.CopyText(SelectedIndices()); }

bool CLocateFrame::CommandEnabled(unsigned id) const
{
    const std::size_t selected = m_pList->selectionModel()->selectedRows().size();
    switch (id) {
    case ID_HISTORY: return selected == 1;
    // A cancel needs manager mode, a selection and the shell's leave to send maintenance, all
    // three at once.
    case ID_CANCEL: return m_Shell.ManagerMode() && selected > 0 && m_Shell.MaySendMaintenance();
    case ID_COPY: return selected > 0;
    case ID_SELECT_ALL:
    case ID_PRINT:
    case ID_PRINT_PREVIEW: return !m_Rows.List().empty();
    default: return true;
    }
}

// The result says whether the id belongs to this window, not whether anything happened: a cancel
// or copy that is not enabled still returns true, which keeps it from being passed on to the main
// window.
bool CLocateFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SEND: SendLocateRequest(); return true;
    case ID_HISTORY: ShowOrderHistory(); return true;
    case ID_CANCEL:
        if (CommandEnabled(ID_CANCEL))
            CancelSelected();
        return true;
    case ID_COPY:
        if (CommandEnabled(ID_COPY))
            QApplication::clipboard()->setText(QString::fromStdString(CopySelection()));
        return true;
    case ID_SELECT_ALL: m_pList->selectAll(); return true;
    case ID_LINK_NOTICE: m_Shell.NotifyLinkGroup(*this); return true;
    case ID_MENU_BAR: menuBar()->setVisible(menuBar()->isHidden()); return true;
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW: {
        // Reload() selects the first row by itself, so one selected row is not taken as a choice:
        // it prints the whole list. From two rows on, only the selection is printed.
        const bool selection = m_pList->selectionModel()->selectedRows().size() > 1;
        RunPrint(this, PrintKindOf(id), [this, selection](QPrinter& p) { PrintTo(p, selection); },
                 [this](QDialog& d) { return m_Shell.RunModal(d); });
        return true;
    }
    default: return false;
    }
}

// Returns the number of pages, or 0 if painting on the printer cannot begin.
int CLocateFrame::PrintTo(QPrinter& printer, bool selection)
{
    std::vector<int> rows;
    if (selection)
        rows = SelectedIndices();
    else
        for (int i = 0; i < static_cast<int>(m_Rows.List().size()); ++i)
            rows.push_back(i);
    QPainter p;
    if (!p.begin(&printer))
        return 0;
    QFont font("Sans Serif");
    font.setPointSize(8);
    p.setFont(font);
    // Margins and positions are multiples of the line height in printer units, so the layout keeps
    // its proportions at any resolution.
    const int h = p.fontMetrics().height();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int perPage = LocateLinesPerPage(page.height(), h);
    const int pages = LocatePages(static_cast<int>(rows.size()), perPage);
    // Stretches the screen widths to the page less three line heights on either side, but never
    // shrinks them. With a page 4800 wide and h = 100 the ratio is 4200 / 660, about 6.36, so a
    // column of 64 prints 407 wide.
    const double ratio = std::max(1.0, static_cast<double>(page.width() - 6 * h) / 660.0);
    const std::string trader = m_Shell.TraderId();
    for (int n = 1; n <= pages; ++n) {
        if (n > 1)
            printer.newPage();
        const int x0 = 3 * h;
        p.drawText(x0, 3 * h, LocText(3736, "Locates printed") + "  " + QDateTime::currentDateTime().toString());
        const QString pageText = QString::fromStdString(FormatResText(
            LoadResString(3737).empty() ? "Page %d of %d" : LoadResString(3737), {std::to_string(n), std::to_string(pages)}));
        p.drawText(QRect(0, 2 * h, page.width() - h, h + 2), Qt::AlignRight, pageText);
        p.drawText(x0, 4 * h, LocText(3738, "Trader") + "  " + QString::fromStdString(trader));
        p.drawText(x0, 5 * h, (selection ? LocText(5074, "Selected locates") : LocText(5075, "All locates")) +
                                  (n > 1 ? LocText(3741, " (continued)") : QString()));
        const int c = 7 * h;
        int x = x0;
        std::vector<int> colWidths;
        // Columns print in logical order at their screen widths, whatever order the trader has
        // dragged them into. The widths are kept so that the cells below line up with the
        // headings.
        for (int col = 0; col < 9; ++col) {
            const int w = static_cast<int>(m_pList->columnWidth(col) * ratio);
            colWidths.push_back(w);
            p.drawText(QRect(x + 2, c - h, w - 4, h), Qt::AlignLeft | Qt::AlignVCenter, LocHeading(col));
            x += w;
        }
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(x0, c + h / 8, x, c + h / 8);
        // Page n starts after the rows of the earlier pages. With 50 lines a page and 120 rows,
        // page 3 starts at index 100 and the second loop condition ends it after 20 rows.
        const int from = (n - 1) * perPage;
        for (int k = 0; k < perPage && from + k < static_cast<int>(rows.size()); ++k) {
            // rows holds positions in the list, so the same code prints a selection and the full
            // list.
            const LocateRow& row = *m_Rows.List()[static_cast<std::size_t>(rows[static_cast<std::size_t>(from + k)])];
            int cx = x0;
            for (int col = 0; col < 9; ++col) {
                p.drawText(QRect(cx + 2, c + k * h + h / 4, colWidths[static_cast<std::size_t>(col)] - 4, h),
                           Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(m_Rows.CellText(row, col)));
                cx += colWidths[static_cast<std::size_t>(col)];
            }
        }
    }
    p.end();
    return pages;
}

// Returning true consumes the key, so the box or list does not act on it a second time.
bool CLocateFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == m_pList && enter) {
            ShowOrderHistory();
            return true;
        }
        if ((watched == m_pSymbol || watched == m_pSymbol->lineEdit()) && k->key() == Qt::Key_Backspace) {
            // Backspace clears the whole symbol.
            m_pSymbol->setCurrentText(QString());
            return true;
        }
        // Enter in any watched entry field sends the request, just as the Send button does.
        if (watched != m_pList && enter) {
            SendLocateRequest();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, e);
}

// Both flags must be cleared before close(): closeEvent() refuses to close while m_bSaving is set,
// and m_bSaveOnClose would make it write the settings a second time.
void CLocateFrame::SaveAndClose(int)
{
    m_bSaving = true;
    WriteSettings();
    m_bSaveOnClose = false;
    m_bSaving = false;
    close();
}

void CLocateFrame::SaveSettings(int) { WriteSettings(); }

// Closes without saving, since closeEvent() writes only while m_bSaveOnClose is set.
void CLocateFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

void CLocateFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaving) {
        e->ignore();
        return;
    }
    if (m_bSaveOnClose)
        WriteSettings();
    // Stopping the timer ends a running batch, so a closed window sends no further cancels.
    m_pCancelTimer->stop();
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::marketinfo
