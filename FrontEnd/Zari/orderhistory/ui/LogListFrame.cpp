// The log list window: the list with its theme colours, time-column sort, copy, drag, menus, bars,
// keys, printing and settings, shared by the order history and the activity and notification logs.
#include "FrontEnd/Zari/orderhistory/ui/LogListFrame.h"

#include "FrontEnd/Zari/frames/SwitchWindowKey.h"

#include "FrontEnd/Zari/frames/PrintPaging.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "platform/core/Profile.h"
#include "gui/controls/SortArrow.h"
#include "gui/controls/StatusBar.h"
#include "platform/core/Format.h"
#include "gui/format/DateFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QCloseEvent>
#include <QFontDialog>
#include <QMimeData>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cstdio>

namespace tvl::orderhistory {

namespace {
QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }
// Texts come back as std::string and are read as UTF-8 here; an id without a text may give an
// empty string, which PrintTo checks for before it uses a fallback.
QString Res(unsigned id) { return QString::fromStdString(::LoadResString(id)); }

// The time heading's arrow points up while the oldest line is first and down while the newest is.
void ShowSortArrow(QHeaderView* header, bool ascending) { tvlgui::ShowSortArrow(header, 0, ascending); }
} // namespace

// The list's rows and cells, produced from the lines when the view asks.
class CLogLinesModel final : public QAbstractTableModel {
public:
    // The model keeps a reference to the frame's lines and no copy of its own, so whoever changes
    // the lines has to call Reset afterwards or the view goes on with the old row count.
    CLogLinesModel(const CLogLines& lines, QObject* parent) : QAbstractTableModel(parent), m_Lines(lines) {}
    int Theme = 0;
    unsigned TimeTitle = 6227;
    // Nothing happens between the two calls because the caller has already changed the lines. The
    // pair makes the view ask again for counts and cells, and it also drops the view's selection.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        // The table is flat: a valid parent is a cell, and a cell has no rows beneath it.
        return parent.isValid() ? 0 : static_cast<int>(m_Lines.Count());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_Lines.ColumnCount(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row is checked against the present count because the lines change before Reset is
        // called, so an index from the older, longer list can still arrive here. It then gets an
        // empty value instead of a read past the end.
        if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_Lines.Count())
            return {};
        const auto row = static_cast<std::size_t>(index.row());
        switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(m_Lines.Cell(row, index.column()));
        case Qt::ForegroundRole: return ToColor(ThemeColor(Theme, LineColorOf(m_Lines.At(row))));
        case Qt::BackgroundRole: return ToColor(ThemeBackground(Theme));
        default: return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    // A drag carries the selected lines as the copy command writes them, whole.
    QMimeData* mimeData(const QModelIndexList& indexes) const override
    {
        // The view passes one index per selected cell, so a row comes once for every column.
        // Sorting and then dropping neighbours that are equal leaves each row once, in list order:
        // rows 7, 7, 2, 2 become 2, 7. The sort has to come first, since unique removes adjacent
        // duplicates only.
        std::vector<std::size_t> rows;
        for (const QModelIndex& i : indexes)
            if (i.isValid())
                rows.push_back(static_cast<std::size_t>(i.row()));
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        // With a null result the view starts no drag.
        if (rows.empty())
            return nullptr;
        auto* data = new QMimeData;
        data->setText(QString::fromStdString(m_Lines.SelectionText(rows)));
        return data;
    }
    // Has to name the format that mimeData fills through setText.
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Indexed by column kind, not by column position, since the origin columns may be hidden.
        // The order of kinds is the same as in the width arrays of BuildColumns and StoreWidths,
        // so the three must change together. A negative kind is the empty last column, which has
        // no title.
        const unsigned titles[] = {TimeTitle, 2640, 3729, 3730, 3731};
        const int kind = m_Lines.ColumnKind(section);
        return kind < 0 ? QString() : Res(titles[kind]);
    }

private:
    const CLogLines& m_Lines;
};

// Settings are loaded before any widget is made, because the sort order, the bars, the place and
// the font all come from them. The font, column and theme steps run last since they work on the
// finished view and model.
CLogListFrame::CLogListFrame(IOrderHistoryShell& shell, LogListLook look)
    : m_Shell(shell), m_Look(std::move(look))
{
    SetWindowKind(m_Look.kind);
    m_strSection = m_Look.section.name;
    SetCtrlId(this, m_Look.kind);
    // Needed before the load, which takes it as an argument, and before SetMenuBar, which leaves
    // out the origin entry without it.
    m_bOriginAllowed = m_Shell.OriginAllowed();
    m_Settings.section = m_Look.section;
    m_Settings.Load(m_Shell.SettingsFile(), m_bOriginAllowed);
    // A stored key of 1 means newest first; every other value gives oldest first. SaveSettings
    // writes 0 or 1 back.
    m_Lines.Ascending = m_Settings.sortKey != 1;
    m_Lines.OriginShown = m_Settings.originColumns;
    m_Lines.ShowDate = m_Look.showDate;
    m_Lines.DateDisplay = [](const std::string& t) { return ToDateDisplayGui(t); };

    m_pModel = new CLogLinesModel(m_Lines, this);
    m_pModel->TimeTitle = m_Look.timeTitle;
    m_pView = new QTableView(this);
    SetCtrlId(m_pView, 59648);
    m_pView->setModel(m_pModel);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pView->setShowGrid(false);
    m_pView->verticalHeader()->hide();
    // Four pixels more than the text height, so a font 15 pixels high gives rows of 19. ApplyFont
    // repeats this for a chosen font.
    m_pView->verticalHeader()->setDefaultSectionSize(m_pView->fontMetrics().height() + 4);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->horizontalHeader()->setSortIndicatorShown(true);
    ShowSortArrow(m_pView->horizontalHeader(), m_Lines.Ascending);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pView->setDragEnabled(true);
    m_pView->setDragDropMode(QAbstractItemView::DragOnly);
    m_pView->setDefaultDropAction(Qt::CopyAction);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section != kTimeCol) {
            // only the time column sorts: the arrow the header moved to the clicked one goes back
            ShowSortArrow(m_pView->horizontalHeader(), m_Lines.Ascending);
            return;
        }
        // The sort comes before the arrow because the arrow is drawn from the order that the sort
        // leaves in Ascending.
        m_Lines.SortByTime();
        ShowSortArrow(m_pView->horizontalHeader(), m_Lines.Ascending);
        m_pModel->Reset();
    });
    // A double click and the Enter key, caught in eventFilter, lead to the same virtual method, so
    // a derived window changes both by overriding it.
    connect(m_pView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnLineActivated(); });
    connect(m_pView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowMenu(m_pView->viewport()->mapToGlobal(at)); });
    setCentralWidget(m_pView);

    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);
    status->setVisible(m_Settings.bars.status);
    // Index of the second of the two panes set above; a double click on any other pane does
    // nothing.
    m_nMailPane = 1;
    connect(status, &CTvlStatusBar::doubleClicked, this, [this, status](QPoint at) {
        if (status->GetPaneAtPoint(at) == m_nMailPane)
            RunCommand(ID_MAIL);
    });

    // The header: a right-button drag moves the window, a right click opens the header menu.
    m_pView->horizontalHeader()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse events of the header go to its viewport, so the filter is installed there and not on
    // the header itself. The second filter, on the view, sees keys before the table handles them.
    m_pView->horizontalHeader()->viewport()->installEventFilter(this);
    m_pView->installEventFilter(this);
    if (const CHotKeyTable* keys = m_Shell.HotKeys(); keys && keys->HasAccelerators())
        new CHotKeyFilter(this, *keys, [this](unsigned id) { RunHotkeyCommand(id); }); // a child
    if (!m_Settings.bars.title)
        setWindowFlag(Qt::FramelessWindowHint, true);
    SetMenuBar(m_Settings.bars.menu);

    if (m_Settings.windowPos) {
        const HistoryRect& r = *m_Settings.windowPos;
        // A stored place counts only if both its width and height are positive. The rectangle
        // holds edges, not sizes: 100, 80, 660, 380 opens a window of 560 by 300 at 100, 80.
        if (r.right > r.left && r.bottom > r.top) {
            resize(r.right - r.left, r.bottom - r.top);
            // Later windows, opened while another is up, keep the stored size only.
            if (!m_Shell.OtherHistoryOpen())
                move(r.left, r.top);
        }
    } else {
        resize(560, 300);
    }
    ApplyFont();
    BuildColumns();
    ApplyTheme();
}

// Reads the text that the ID_FONT command writes: family, points, bold, italic. "Arial,9,1,0"
// gives Arial at 9 points, bold and upright. An empty text, or one that starts with a comma, has
// no family and leaves the view's font as it is.
void CLogListFrame::ApplyFont()
{
    const std::string& f = m_Settings.font;
    const auto comma = f.find(',');
    if (f.empty() || comma == 0)
        return;
    int points = 0, bold = 0, italic = 0;
    // Fields that are missing or can't be read keep their zeros, so a family name alone gives a
    // plain font of the default size.
    if (comma != std::string::npos)
        std::sscanf(f.c_str() + comma + 1, "%d,%d,%d", &points, &bold, &italic);
    QFont font(QString::fromStdString(f.substr(0, comma)));
    // A point size of zero or less would be refused by Qt; a font measured in pixels reports -1,
    // and such a stored value falls back to the default size.
    if (points > 0)
        font.setPointSize(points);
    font.setBold(bold != 0);
    font.setItalic(italic != 0);
    m_pView->setFont(font);
    m_pView->horizontalHeader()->setFont(font);
    // The row height doesn't follow the view's font by itself, so a larger font would be cut off
    // without this.
    m_pView->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
}

CLogListFrame::~CLogListFrame() = default;

void CLogListFrame::AddLine(CLogItem item, bool append)
{
    QScrollBar* bar = m_pView->verticalScrollBar();
    // Measured before the line is added, because the reset may change the scroll range. A bar at
    // 40 of 40 counts as the end, at 12 of 40 it doesn't, and a list that fits its window counts
    // as well, with 0 of 0.
    const bool lastInView = bar->value() >= bar->maximum();
    const std::size_t at = m_Lines.Add(std::move(item), append);
    m_pModel->Reset();
    // The view follows a new line only if the user was already at the end, so reading further up
    // isn't disturbed. A line placed first, at 0, doesn't scroll, and neither does one added with
    // append set.
    if (!append && at > 0 && lastInView)
        m_pView->scrollToBottom();
}

void CLogListFrame::ReplaceLines(const std::vector<const CLogItem*>& items)
{
    m_Lines.Replace(items);
    m_pModel->Reset();
}

void CLogListFrame::ClearLines()
{
    m_Lines.Clear();
    m_pModel->Reset();
}

// Sorts in the order that Ascending already holds, whereas a click on the time heading goes
// through SortByTime.
void CLogListFrame::ResortLines()
{
    m_Lines.Sort();
    ShowSortArrow(m_pView->horizontalHeader(), m_Lines.Ascending);
    m_pModel->Reset();
}

void CLogListFrame::BuildColumns()
{
    // Both the permission and the stored choice are needed. The choice itself stays untouched in
    // the settings when permission is missing.
    m_Lines.OriginShown = m_bOriginAllowed && m_Settings.originColumns;
    // The reset has to come before the widths: it tells the view how many columns there are now,
    // and a width set for a column the view doesn't know yet would be lost.
    m_pModel->Reset();
    const int widths[] = {m_Settings.timeWidth, m_Settings.msgWidth, m_Settings.stationWidth, m_Settings.hostWidth,
                          m_Settings.ipWidth};
    // The empty last column only fills what the others leave, down to nothing: at its own 70 pixels
    // the header's stretch kept it, and the default columns ran past a window of the opening width.
    for (int c = 0; c < m_Lines.ColumnCount(); ++c) {
        const int kind = m_Lines.ColumnKind(c);
        m_pView->setColumnWidth(c, kind < 0 ? 0 : widths[kind]);
    }
}

// The line colours come from the model, which needs the theme number; the palette covers the area
// below the last row, where there are no cells to ask for. Rows and columns stay the same, so a
// repaint is enough and the selection survives.
void CLogListFrame::ApplyTheme()
{
    m_pModel->Theme = m_Settings.theme;
    QPalette p = m_pView->palette();
    p.setColor(QPalette::Base, ToColor(ThemeBackground(m_Settings.theme)));
    p.setColor(QPalette::Text, ToColor(ThemeColor(m_Settings.theme, LineColor::Text)));
    m_pView->setPalette(p);
    m_pView->viewport()->update();
}

std::vector<std::size_t> CLogListFrame::SelectedRows() const
{
    std::vector<std::size_t> rows;
    for (const QModelIndex& i : m_pView->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(i.row()));
    // The selection model lists rows in the order they were selected. After a click on row 5 and a
    // Ctrl+click on row 2, copying and printing still get 2, 5.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string CLogListFrame::SelectionText() const { return m_Lines.SelectionText(SelectedRows()); }

// Writes through pointers picked by column kind, so a column that isn't shown keeps its stored
// width. The empty last column and columns of zero width are passed over, which keeps a zero out
// of the settings.
void CLogListFrame::StoreWidths()
{
    int* widths[] = {&m_Settings.timeWidth, &m_Settings.msgWidth, &m_Settings.stationWidth, &m_Settings.hostWidth,
                     &m_Settings.ipWidth};
    for (int c = 0; c < m_Lines.ColumnCount(); ++c)
        if (const int kind = m_Lines.ColumnKind(c); kind >= 0 && m_pView->columnWidth(c) > 0)
            *widths[kind] = m_pView->columnWidth(c);
}

// Menus, the mail pane and the copy and select-all keys all come through here. True means that the
// id was dealt with, even where nothing was done, such as a copy without a selection; ids not
// listed go on to the frame's own commands.
bool CLogListFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_COPY: {
        const std::string text = SelectionText();
        // An empty selection leaves the clipboard's present content alone.
        if (!text.empty())
            QApplication::clipboard()->setText(QString::fromStdString(text));
        return true;
    }
    case ID_SELECT_ALL: m_pView->selectAll(); return true;
    case ID_DARK:
    case ID_LIGHT:
        m_Settings.theme = id == ID_LIGHT ? 1 : 0;
        ApplyTheme();
        return true;
    case ID_ORIGIN:
        if (!m_bOriginAllowed)
            return true;
        // Saving first takes the widths the user has dragged into the settings while the old
        // columns are still shown. BuildColumns sets widths from those settings, so without this
        // step the dragged widths would jump back. The second save then stores the switched
        // choice.
        SaveSettings(0);
        m_Settings.originColumns = !m_Settings.originColumns;
        m_Settings.Save(m_Shell.SettingsFile(), m_bOriginAllowed);
        BuildColumns();
        return true;
    case ID_CLEAR_LINK: m_Shell.NotifyLinkGroup(GetIdentity(), ""); return true;
    case ID_MENU_BAR: SetMenuBar(!m_bMenuBar); return true;
    case ID_MAIL:
    case ID_EXIT: m_Shell.RunMainCommand(id); return true;
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_RESTORE:
    case SC_MOVE:
    case SC_SIZE:
        // A window command that doesn't fit the present state ends here and isn't passed on;
        // Restore on a normal window, for example, does nothing.
        if (!IsCommandAllowed(id))
            return true;
        // The place of the normal window is kept before it is minimized or maximized.
        if ((id == SC_MINIMIZE || id == SC_MAXIMIZE) && !isMinimized() && !isMaximized())
            SaveWindowPos();
        return OnFrameCommand(id);
    case ID_FONT: {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, m_pView->font(), this);
        if (ok) {
            // The same four comma-separated fields that ApplyFont reads. They reach the settings
            // file with the next save, not here.
            m_Settings.font = chosen.family().toStdString() + "," + std::to_string(chosen.pointSize()) + "," +
                              (chosen.bold() ? "1" : "0") + "," + (chosen.italic() ? "1" : "0");
            ApplyFont();
        }
        return true;
    }
    case ID_PRINT: {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        // The selection is offered (and chosen) only while lines are selected.
        const bool selection = !SelectedRows().empty();
        dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
        if (selection)
            printer.setPrintRange(QPrinter::Selection);
        // The range is read back from the printer after the dialog, as the user may have switched
        // between the selection and the whole list.
        if (dialog.exec() == QDialog::Accepted)
            PrintTo(printer, printer.printRange() == QPrinter::Selection);
        return true;
    }
    // Without the dialog the selection, when there is one, is what prints (and what the preview shows).
    case ID_PRINT_DIRECT: {
        QPrinter printer(QPrinter::HighResolution);
        PrintTo(printer, !SelectedRows().empty());
        return true;
    }
    case ID_PRINT_PREVIEW: {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog preview(&printer, this);
        const bool selection = !SelectedRows().empty();
        // The preview can ask for the pages more than once, for instance after a change of paper
        // layout, and each request prints the whole job again. The choice of selection or whole
        // list is made once, before the preview opens.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, selection](QPrinter* p) { PrintTo(*p, selection); });
        preview.exec();
        return true;
    }
    default: return OnFrameCommand(id);
    }
}

bool CLogListFrame::IsCommandOn(unsigned id) const
{
    switch (id) {
    case ID_DARK: return m_Settings.theme == 0;
    case ID_LIGHT: return m_Settings.theme == 1;
    // Reads what is actually shown, not the stored choice, so the entry isn't ticked when
    // permission is missing.
    case ID_ORIGIN: return m_Lines.OriginShown;
    case ID_MENU_BAR: return m_bMenuBar;
    default: return IsCommandChecked(id);
    }
}

bool CLogListFrame::IsCommandAllowed(unsigned id) const
{
    // A maximized window can be minimized or restored but not moved or sized; a minimized one can
    // be restored or maximized.
    const bool min = isMinimized(), max = isMaximized();
    switch (id) {
    case ID_COPY: return !m_pView->selectionModel()->selectedRows().isEmpty();
    case ID_SELECT_ALL:
    case ID_PRINT:
    case ID_PRINT_PREVIEW: return m_Lines.Count() > 0;
    case SC_RESTORE: return min || max;
    case SC_MOVE:
    case SC_SIZE: return !min && !max;
    case SC_MINIMIZE: return !min;
    case SC_MAXIMIZE: return !max;
    default: return IsCommandEnabled(id);
    }
}

// Accelerator ids come in two ranges. An id of the second is brought back to its command by
// subtracting the offset, so both lead to a row looked up by the same command number; an id
// outside both is ignored.
void CLogListFrame::RunHotkeyCommand(unsigned id)
{
    // Asked for again at each key and checked again, rather than kept from the constructor.
    const CHotKeyTable* table = m_Shell.HotKeys();
    if (!table)
        return;
    unsigned command = 0;
    if (table->InCommandRange1(id))
        command = id;
    else if (table->InCommandRange2(id))
        command = id - hk::kSecondRangeOffset;
    else
        return;
    // Only the application-wide actions apply here: the window enters no orders.
    if (const CHotKeyRow* row = table->FindByCommand(command); row && row->Kind == hk::kKindAction)
        m_Shell.RunGlobalHotkeyAction(GetIdentity(), *row);
}

// Fills the three submenus for both the menu bar and the header menu. Each action carries its
// command id as data, which the handler at the end reads to set its enabled and ticked state.
void CLogListFrame::AddFrameSubmenus(QMenu* commands, QMenu* view, QMenu* settings)
{
    auto add = [this](QMenu* menu, unsigned id, const QString& text, bool checkable) {
        QAction* a = menu->addAction(text);
        a->setData(id);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    add(commands, ID_COPY, QObject::tr("&Copy"), false);
    add(commands, ID_SELECT_ALL, QObject::tr("Select &All"), false);
    commands->addSeparator();
    add(commands, ID_PRINT, QObject::tr("&Print..."), false);
    add(commands, ID_PRINT_PREVIEW, QObject::tr("Print Pre&view"), false);
    add(view, ID_DARK, QObject::tr("Dark"), true);
    add(view, ID_LIGHT, QObject::tr("Light"), true);
    view->addSeparator();
    add(view, ID_MENU_BAR, Res(ID_MENU_BAR), true);
    add(settings, ID_FONT, QObject::tr("&Font..."), false);
    if (m_bOriginAllowed) {
        settings->addSeparator();
        add(settings, ID_ORIGIN, Res(3733), true);
    }
    // States are read when a submenu opens, so they follow the list and the frame.
    for (QMenu* menu : {commands, view, settings})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                const unsigned id = a->data().toUInt();
                a->setEnabled(IsCommandAllowed(id));
                a->setChecked(a->isCheckable() && IsCommandOn(id));
            }
        });
}

// Builds the bar anew each time it is shown and empties it when hidden. m_bMenuBar, not the
// widget's visibility, is what the menu tick and the saved setting are taken from.
void CLogListFrame::SetMenuBar(bool shown)
{
    m_bMenuBar = shown;
    QMenuBar* bar = menuBar();
    bar->clear();
    if (shown) {
        QMenu* commands = bar->addMenu(Res(2613));
        QMenu* view = bar->addMenu(Res(3734));
        AddFrameSubmenus(commands, view, bar->addMenu(Res(2614)));
    }
    bar->setVisible(shown);
}

// The menu deletes itself when it closes, so one still found here hasn't gone yet and is removed
// before the next is built.
void CLogListFrame::ShowHeaderMenu(const QPoint& global)
{
    if (m_pHeaderMenu)
        delete m_pHeaderMenu.data();
    m_pHeaderMenu = new QMenu(this);
    m_pHeaderMenu->setObjectName("historyHeaderMenu");
    m_pHeaderMenu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* commands = m_pHeaderMenu->addMenu(Res(2613));
    m_pHeaderMenu->addSeparator();
    QMenu* view = m_pHeaderMenu->addMenu(Res(3734));
    m_pHeaderMenu->addSeparator();
    QMenu* settings = m_pHeaderMenu->addMenu(Res(2614));
    AddFrameSubmenus(commands, view, settings);
    m_pHeaderMenu->addSeparator();
    QMenu* window = m_pHeaderMenu->addMenu(Res(2615));
    const struct { unsigned text, id; } sys[] = {
        {2607, SC_RESTORE}, {2608, SC_MOVE}, {2609, SC_SIZE}, {2610, SC_MINIMIZE}, {2611, SC_MAXIMIZE}};
    for (const auto& c : sys) {
        QAction* a = window->addAction(Res(c.text));
        a->setData(c.id);
        // Set once is enough for these entries, because the whole menu is built afresh at every
        // opening.
        a->setEnabled(IsCommandAllowed(c.id));
        connect(a, &QAction::triggered, this, [this, id = c.id] { RunCommand(id); });
    }
    m_pHeaderMenu->addSeparator();
    for (const auto& c : {std::pair<unsigned, unsigned>{2616, ID_CLOSE_WINDOW}, {2617, ID_EXIT}}) {
        QAction* a = m_pHeaderMenu->addAction(Res(c.first));
        a->setData(c.second);
        connect(a, &QAction::triggered, this, [this, id = c.second] { RunCommand(id); });
    }
    // popup returns at once, so the commands arrive through the triggered connections; ShowMenu
    // instead waits in exec and runs the action it gets back.
    m_pHeaderMenu->popup(global);
}

// Returns true for events it uses up, which keeps them from the header. Left-button events return
// false, so sorting by click and dragging column edges still work.
bool CLogListFrame::HeaderMouse(QEvent* e)
{
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint at = m->globalPosition().toPoint();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::RightButton)
            return false;
        m_bHeaderDrag = true;
        m_DragPress = at;
        // Distance from the frame's corner to the pointer, in screen coordinates. With the frame
        // at 420, 280 and a press at 500, 300 it is 80, 20; moving the pointer to 510, 320 then
        // puts the frame at 430, 300.
        m_DragOffset = at - frameGeometry().topLeft();
        return true;
    case QEvent::MouseMove:
        // A move event has no button of its own, so the set of buttons held down is tested here,
        // unlike at press and release.
        if (!m_bHeaderDrag || !(m->buttons() & Qt::RightButton))
            return false;
        move(at - m_DragOffset);
        return true;
    case QEvent::MouseButtonRelease: {
        if (!m_bHeaderDrag || m->button() != Qt::RightButton)
            return false;
        m_bHeaderDrag = false;
        // Within the 6 by 6 square of the press it was a click: the menu opens where it was let go.
        const QPoint d = at - m_DragPress;
        // Three pixels each way still count: a release 3 right and 3 up of the press opens the
        // menu, one 4 to the right has just moved the window.
        if (std::abs(d.x()) <= 3 && std::abs(d.y()) <= 3)
            ShowHeaderMenu(at - QPoint(m_pView->horizontalHeader()->offset(), 0));
        return true;
    }
    default: return false;
    }
}

bool CLogListFrame::SwitchWindowKey(const QKeyEvent* e) { return tvl::frames::SwitchWindowByKey(*this, *e); }

bool CLogListFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pView->horizontalHeader()->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
         e->type() == QEvent::MouseButtonRelease))
        return HeaderMouse(e);
    if (watched == m_pView && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (SwitchWindowKey(key))
            return true;
        // Enter is used up only if the line could be activated; otherwise it goes on to the normal
        // handling.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && OnLineActivated())
            return true;
    }
    return CBaseFrame::eventFilter(watched, e);
}

void CLogListFrame::OnBlink()
{
    // The mail pane's state is brought up to date before the repaint, so the bar is drawn with the
    // new one.
    UpdateMailPane();
    if (CTvlStatusBar* bar = GetStatusBar())
        bar->update();
}

// Writes the WindowPos entry alone and at once; other changes wait in m_Settings for SaveSettings.
void CLogListFrame::SaveWindowPos()
{
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    WritePrivateProfileString(m_Settings.section.name.c_str(), "WindowPos", pos.c_str(), m_Shell.SettingsFile().c_str());
}

void CLogListFrame::ShowMenu(const QPoint& global)
{
    // Menu texts come from the language tables where they have an id; the rest are the commands'
    // own short names.
    QMenu menu(this);
    auto add = [&](unsigned id, const QString& text, bool enabled, bool checkable) {
        QAction* a = menu.addAction(text);
        a->setData(id);
        a->setEnabled(enabled);
        a->setCheckable(checkable);
        a->setChecked(checkable && IsCommandOn(id));
    };
    const bool hasLines = m_Lines.Count() > 0;
    add(ID_COPY, QObject::tr("&Copy"), !SelectedRows().empty(), false);
    add(ID_SELECT_ALL, QObject::tr("Select &All"), hasLines, false);
    menu.addSeparator();
    add(ID_DARK, QObject::tr("Dark"), true, true);
    add(ID_LIGHT, QObject::tr("Light"), true, true);
    add(ID_FONT, QObject::tr("&Font..."), true, false);
    if (m_bOriginAllowed)
        add(ID_ORIGIN, Res(3733), true, true);
    menu.addSeparator();
    add(ID_PRINT, QObject::tr("&Print..."), hasLines, false);
    add(ID_PRINT_PREVIEW, QObject::tr("Print Pre&view"), hasLines, false);
    AddListCommands(menu);
    // The command is taken from the action's data, so entries that AddListCommands adds need their
    // id there too. Closing the menu without a choice gives null and runs nothing.
    if (QAction* chosen = menu.exec(global))
        RunCommand(chosen->data().toUInt());
}

// Shared by the print dialog, direct printing and the preview. Returns the number of pages, or 0
// when a selection was asked for and there is none, or when the printer can't be started.
int CLogListFrame::PrintTo(QPrinter& printer, bool selectionOnly)
{
    const std::vector<std::size_t> selected = SelectedRows();
    if (selectionOnly && selected.empty())
        return 0;
    QPainter p;
    if (!p.begin(&printer))
        return 0;
    QFont font(m_pView->font().family());
    // Paper gets 8 points whatever size the screen uses; just the family is taken over from the
    // view.
    font.setPointSize(8);
    p.setFont(font);
    // Measured for the printer, not the screen, so that all heights and widths below are in
    // printer pixels.
    const QFontMetrics fm(font, &printer);
    const int h = std::max(1, fm.height());
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int rows = selectionOnly ? static_cast<int>(selected.size()) : static_cast<int>(m_Lines.Count());
    const QString sample = Res(3742).isEmpty() ? QStringLiteral("0000000000") : Res(3742);
    // The same sample text is measured in the print font and in the view's font. The resulting
    // plan.scale multiplies the screen's column widths: at a scale of 8, a column of 100 pixels
    // becomes 800 on paper.
    const tvl::monitor::PrintPlan plan =
        tvl::monitor::PlanPrint(page.height(), h, rows, fm.horizontalAdvance(sample), m_pView->fontMetrics().horizontalAdvance(sample));
    // PageRows takes the selection as ints, hence the copy.
    std::vector<int> selection(selected.begin(), selected.end());
    const int label = fm.horizontalAdvance(Res(3735));
    const int x0 = 3 * h;
    const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
    for (int pageNo = 1; pageNo <= plan.pages; ++pageNo) {
        // The painter already starts on the first page; a new page before it would leave a blank
        // sheet.
        if (pageNo > 1)
            printer.newPage();
        p.setPen(QPen(Qt::black, 4));
        // All positions are multiples of the line height. At h = 100 the three heading lines stand
        // at 300, 400 and 500, the column titles at 700, and the rows begin at 800. PlanPrint is
        // given the page and line heights but not these offsets.
        int y = 3 * h;
        p.drawText(QRect(x0, y, page.width(), h), Qt::AlignLeft, Res(3736));
        p.drawText(QRect(x0 + label, y, page.width(), h), Qt::AlignLeft, now);
        // The text has to take two integers, the page and the page count; page 2 of 5 prints as "2
        // / 5" with the fallback.
        const std::string pageFormat = ::LoadResString(3737).empty() ? "%d / %d" : ::LoadResString(3737);
        p.drawText(QRect(0, y, page.width(), h), Qt::AlignRight,
                   QString::fromStdString(Format(pageFormat.c_str(), pageNo, plan.pages)));
        p.drawText(QRect(x0, y + h, page.width(), h), Qt::AlignLeft, Res(3738));
        p.drawText(QRect(x0 + label, y + h, page.width(), h), Qt::AlignLeft, QString::fromStdString(m_Shell.TraderId()));
        QString third = Res(selectionOnly ? m_Look.printSelected : m_Look.printAll);
        if (pageNo > 1)
            third += Res(3741);
        p.drawText(QRect(x0, y + 2 * h, page.width(), h), Qt::AlignLeft, third);
        // The boxed column titles; the empty last column gets neither title nor rule.
        y += 4 * h;
        p.drawLine(x0, y - h / 4, x0, y + 7 * h / 8);
        int x = x0 + 22;
        for (int c = 0; c + 1 < m_Lines.ColumnCount(); ++c) {
            // Text keeps 22 pixels from the rule on either side. A column 800 wide gets 756 for
            // its text, and the next rule stands 800 after the last one. A column narrower than 44
            // would give a negative width, so it is held at 0.
            const int w = m_pView->columnWidth(c) * plan.scale;
            p.drawText(QRect(x, y - h / 8, std::max(0, w - 44), h), Qt::AlignLeft | Qt::AlignTop,
                       m_pModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
            x += w;
            p.drawLine(x - 22, y - h / 4, x - 22, y + 7 * h / 8);
        }
        // x has moved past the last column by now; 22 back is the last upright rule, where the box
        // closes.
        p.drawLine(x0, y - h / 4, x - 22, y - h / 4);
        p.drawLine(x0, y + 7 * h / 8, x - 22, y + 7 * h / 8);
        y += h;
        // Gives the numbers of the list rows that belong on this page, drawn from the selection if
        // one is passed and from the whole list otherwise.
        for (int row : tvl::monitor::PageRows(plan, pageNo, static_cast<int>(m_Lines.Count()),
                                             selectionOnly ? &selection : nullptr)) {
            x = x0 + 22;
            for (int c = 0; c < m_Lines.ColumnCount(); ++c) {
                const int w = m_pView->columnWidth(c) * plan.scale;
                p.drawText(QRect(x, y, std::max(0, w - 44), h), Qt::AlignLeft | Qt::AlignTop,
                           QString::fromStdString(m_Lines.Cell(static_cast<std::size_t>(row), c)));
                x += w;
            }
            y += h;
        }
    }
    p.end();
    return plan.pages;
}

// Reached when the frame has the focus or a child passes a key on; keys pressed in the table go
// through eventFilter first, which also tries the window switch.
void CLogListFrame::keyPressEvent(QKeyEvent* e)
{
    if (SwitchWindowKey(e))
        return;
    if (e->matches(QKeySequence::Copy)) {
        RunCommand(ID_COPY);
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        RunCommand(ID_SELECT_ALL);
        return;
    }
    CBaseFrame::keyPressEvent(e);
}

// Collects the window's present state into m_Settings and writes everything. Theme, font and
// origin choice are already there, because their commands change the settings directly. The
// argument isn't used here.
void CLogListFrame::SaveSettings(int)
{
    m_Settings.sortKey = m_Lines.Ascending ? 0 : 1;
    // A widget counts as visible only while its window is shown, so this has to run before closing
    // hides the frame.
    m_Settings.bars.status = statusBar() && statusBar()->isVisible();
    m_Settings.bars.title = !windowFlags().testFlag(Qt::FramelessWindowHint);
    m_Settings.bars.menu = m_bMenuBar;
    // The normal place, also while maximised or minimised: a save then must not lose it.
    const tvl::frames::WindowPlace g = WindowPlaceNow();
    // Stored as edges; the constructor subtracts them to get the size.
    m_Settings.windowPos = HistoryRect{g.left, g.top, g.right, g.bottom};
    StoreWidths();
    m_Settings.Save(m_Shell.SettingsFile(), m_bOriginAllowed);
}

// Closes without saving: closeEvent finds the flag cleared and skips the save.
void CLogListFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

// Saves once and then closes. The flags are set before close() so that closeEvent doesn't save a
// second time.
void CLogListFrame::SaveAndClose(int)
{
    m_bCloseUnderWay = true;
    SaveSettings(0);
    m_bSaveOnClose = false;
    close();
}

void CLogListFrame::closeEvent(QCloseEvent* e)
{
    // Saves for a close that came by neither of the two methods above, such as the title bar's
    // button.
    if (!m_bCloseUnderWay && m_bSaveOnClose)
        SaveSettings(0);
    m_bCloseUnderWay = true;
    // Done here and not in the destructor, since Register is virtual and a derived window's
    // version wouldn't be reached from the base destructor.
    Register(false);
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::orderhistory
