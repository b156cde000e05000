// The hotkeys page over its working list: the list control shows the rows in their order with the
// colours of their kinds; commands change the list and show it again.
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyCodes.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each tree item carries a raw pointer to its row in the list under this role. The pointer is good
// only while that row exists, so the tree is rebuilt after each change to the list.
constexpr int kRowRole = Qt::UserRole + 1;
// Resource text numbers by logical column. The 0 at index 12 is a gap, not a text: HeaderText has
// a literal label for that column and must catch it before the lookup.
constexpr int kHeaderIds[CHotkeysPage::kColumns] = {4540, 2792, 2621, 2724, 2619, 2781, 4541, 2783, 2729,
                                                    2728, 2739, 6074, 0,    4543, 4544, 4545, 4546};
// Default widths as w plus this (column 0 also gets the remainder).
constexpr int kWidthDelta[CHotkeysPage::kColumns] = {0, 6, 14, 0, -8, 6, -10, 6, -10, -10, -10, -10, 6, 6, 6, 6, -10};

QString HeaderText(int column)
{
    return column == 12 ? PageLabel("Pref/Strat") : Res(kHeaderIds[column]);
}

// An action or order row takes its colour from its kind alone, except kind 4, which is green only
// for algo rows and otherwise drops through to the palette's normal text colour, as unknown kinds
// do.
QColor KindColour(const CHotKeyRow& r, const QPalette& p)
{
    switch (r.Kind) {
    case 1: return QColor(0, 0, 255);
    case 3: return QColor(88, 184, 254);
    case 4:
        if (r.IsAlgo)
            return QColor(64, 255, 64);
        break;
    case 5: return QColor(255, 0, 0);
    default: break;
    }
    return p.color(QPalette::WindowText);
}

class HotkeyTree : public QTreeWidget {
public:
    std::function<void()> onDelete;

protected:
    // The Delete key is used up here when a handler is set. All other keys go on to the base
    // class, which keeps arrow and selection keys working.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Delete && onDelete) {
            onDelete();
            return;
        }
        QTreeWidget::keyPressEvent(e);
    }
};

} // namespace

CHotkeysPage::CHotkeysPage(CGlobalSettings* settings, QWidget* parent)
    : CTreePropPage(QStringLiteral("Order Entry::Hotkeys"), parent), m_settings(settings)
{
    // The edit dialogs run through this replaceable hook, so a caller can answer them without a
    // modal loop. Exec falls back to a plain exec() if the hook is emptied.
    RunDialog = [](QDialog& d) { return d.exec(); };
    m_override = WithId(new QComboBox, 1420);
    m_mode = WithId(new QComboBox, 1418);
    m_defaults = WithId(new QPushButton(PageLabel("Restore Defaults")), 1278);
    m_enable = WithId(new QCheckBox(PageLabel("Enable hotkeys")), 1303);
    m_edit = WithId(new QPushButton(PageLabel("Edit")), 1091);
    m_deleteAll = WithId(new QPushButton(PageLabel("Delete All")), 1093);
    m_delete = WithId(new QPushButton(PageLabel("Delete")), 1092);
    m_add = WithId(new QPushButton(PageLabel("Add")), 1090);
    m_print = WithId(new QPushButton(PageLabel("Print")), 1467);
    m_levelOne = WithId(new QCheckBox(PageLabel("Level 1 windows")), 2314);
    auto* tree = new HotkeyTree;
    tree->onDelete = [this] { OnDelete(); };
    m_tree = WithId(tree, 1368);
    m_tree->setColumnCount(kColumns);
    m_tree->setRootIsDecorated(false);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->header()->setSectionsMovable(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }"));
    // -1 stands for "no stored width": LoadColumns uses the default for any value that is not
    // positive, and FitActionColumn takes it as leave to widen.
    for (int& w : m_widths)
        w = -1;
    // -1 is outside the column range, so LoadColumns leaves that position to the column of the
    // same number.
    for (int& o : m_order)
        o = -1;

    connect(m_add, &QPushButton::clicked, this, &CHotkeysPage::OnAdd);
    connect(m_edit, &QPushButton::clicked, this, &CHotkeysPage::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CHotkeysPage::OnDelete);
    connect(m_deleteAll, &QPushButton::clicked, this, &CHotkeysPage::OnDeleteAll);
    connect(m_defaults, &QPushButton::clicked, this, &CHotkeysPage::OnRestoreDefaults);
    connect(m_print, &QPushButton::clicked, this, &CHotkeysPage::OnPrint);
    // Connected before OnInitDialog fills the boxes, so ApplyEnableState already runs while the
    // combos are being filled and must cope with an empty list.
    connect(m_enable, &QCheckBox::toggled, this, &CHotkeysPage::ApplyEnableState);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &CHotkeysPage::ApplyEnableState);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CHotkeysPage::ShowContextMenu);

    auto* top = new QHBoxLayout;
    top->addWidget(m_enable);
    top->addWidget(m_levelOne);
    top->addStretch();
    // What a hotkey's own key does (send its order, or load it into the window) and the key that,
    // held with it, does the other.
    top->addWidget(new QLabel(PageLabel("Hotkey mode:")));
    top->addWidget(m_mode);
    top->addWidget(new QLabel(PageLabel("Override key:")));
    top->addWidget(m_override);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_edit, m_delete, m_deleteAll, m_defaults, m_print})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(m_tree, 1);
    v->addLayout(buttons);
}

int CHotkeysPage::Exec(QDialog& d)
{
    return RunDialog ? RunDialog(d) : d.exec();
}

// The result has kColumns entries for every kind of row, so callers can index it freely. Rows that
// are not orders fill only key, name and action. The screen list and the printout both take their
// cells from here.
QStringList CHotkeysPage::ColumnTexts(const CHotKeyRow& r)
{
    QStringList t;
    for (int i = 0; i < kColumns; ++i)
        t << QString();
    t[0] = Q(HotKeyName(r.VirtualKey, r.Modifiers));
    t[1] = Q(r.Name);
    t[2] = Q(hk::ActionText(r.Action));
    if (r.Kind != hk::kKindOrder)
        return t;
    t[3] = Q(hk::QuantityText(r.Quantity));
    t[4] = Q(r.Symbol);
    t[5] = Q(PriceAndIncToStr(r.LimitBase, r.LimitOffset));
    t[6] = Q(CHotKeyRow::OrderTypeText(r.OrderType));
    t[7] = Q(PriceAndIncToStr(r.StopBase, r.StopOffset));
    t[8] = Q(r.Account);
    t[9] = Q(r.Destination);
    t[10] = Q(r.Tif);
    t[11] = Q(r.Currency);
    t[12] = Q(r.Strategy);
    t[13] = Q(hk::SecondQtyText(r.SecondQty));
    // A step of zero means none is set and shows as a blank cell rather than "0".
    t[14] = r.PriceStep == 0.0 ? QString() : Q(DoubleToString(r.PriceStep, false));
    t[15] = Q(hk::RouteText(r.Route));
    t[16] = QString::number(r.RepeatCount);
    return t;
}

// Rebuilds the tree from the list, which destroys the old items and with them the selection. A
// caller that wants to keep the selection passes its row; with null nothing is selected again.
void CHotkeysPage::Refresh(const CHotKeyRow* select)
{
    m_tree->clear();
    const bool on = m_enable->isChecked();
    for (const auto& row : m_list.rows()) {
        auto* item = new QTreeWidgetItem(ColumnTexts(*row));
        item->setData(0, kRowRole, QVariant::fromValue(static_cast<void*>(row.get())));
        // With hotkeys switched off, every row is drawn in the disabled text colour whatever its
        // kind, so ApplyEnableState has to refresh the list on each change of the box.
        const QColor c = on ? KindColour(*row, m_tree->palette()) : m_tree->palette().color(QPalette::Disabled, QPalette::Text);
        for (int col = 0; col < kColumns; ++col)
            item->setForeground(col, c);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(16, Qt::AlignRight | Qt::AlignVCenter);
        m_tree->addTopLevelItem(item);
        if (row.get() == select)
            m_tree->setCurrentItem(item);
    }
}

// Gives a row only when exactly one is selected. The tree allows extended selection, so with two
// or more rows marked this is null, and Edit and Delete do nothing.
CHotKeyRow* CHotkeysPage::SelectedRow() const
{
    const QList<QTreeWidgetItem*> sel = m_tree->selectedItems();
    if (sel.size() != 1)
        return nullptr;
    return static_cast<CHotKeyRow*>(sel.front()->data(0, kRowRole).value<void*>());
}

// Applies stored widths and order, with defaults for missing entries. Without settings it works
// from whatever m_widths and m_order already hold, which OnResetColumns relies on.
void CHotkeysPage::LoadColumns()
{
    if (m_settings) {
        m_settings->GetProfileIntList("OES-Hotkeys", "Widths", ".\\$TvlGlobal.ini", m_widths, kColumns);
        m_settings->GetProfileIntList("OES-Hotkeys", "Columns", ".\\$TvlGlobal.ini", m_order, kColumns);
    }
    // Defaults are worked out for a fixed 860 pixels, not the live window. With a 17 pixel scroll
    // bar, client is 843, w is 140 and r is 3: column 0 gets 143, column 2 gets 154 and column 4
    // gets 132.
    const int client = 860 - m_tree->verticalScrollBar()->sizeHint().width();
    const int w = client / 6, r = client % 6;
    QHeaderView* h = m_tree->header();
    QStringList titles;
    for (int i = 0; i < kColumns; ++i)
        titles << HeaderText(i);
    m_tree->setHeaderLabels(titles);
    for (int i = 0; i < kColumns; ++i) {
        const int def = w + kWidthDelta[i] + (i == 0 ? r : 0);
        h->resizeSection(i, m_widths[i] > 0 ? m_widths[i] : def);
    }
    // Places are filled from the left. When m_order names each column once, the section wanted
    // next always sits at or to the right of its place, so moving it leaves the finished places
    // alone.
    for (int visual = 0; visual < kColumns; ++visual) {
        const int logical = m_order[visual] >= 0 && m_order[visual] < kColumns ? m_order[visual] : visual;
        h->moveSection(h->visualIndex(logical), visual);
    }
}

// The two arrays are indexed differently: m_widths by logical column, m_order by visual position
// with the logical column as its value. LoadColumns reads them the same way.
void CHotkeysPage::StoreColumns()
{
    QHeaderView* h = m_tree->header();
    for (int i = 0; i < kColumns; ++i) {
        m_widths[i] = h->sectionSize(i);
        m_order[i] = h->logicalIndex(i);
    }
    if (m_settings) {
        m_settings->WriteProfileIntList("OES-Hotkeys", "Columns", ".\\$TvlGlobal.ini", m_order, kColumns);
        m_settings->WriteProfileIntList("OES-Hotkeys", "Widths", ".\\$TvlGlobal.ini", m_widths, kColumns);
    }
}

void CHotkeysPage::OnResetColumns()
{
    for (int i = 0; i < kColumns; ++i) {
        m_widths[i] = -1;
        // The identity order, not -1, is written because these values are what StoreColumns would
        // save and what LoadColumns now applies.
        m_order[i] = i;
    }
    CGlobalSettings* keep = m_settings;
    // Settings are detached for the call, otherwise LoadColumns would read the stored widths and
    // order back over the values just reset. The stored ones change when StoreColumns next runs.
    m_settings = nullptr;
    LoadColumns();
    m_settings = keep;
    FitActionColumn();
}

// Several actions differ only at their ends ("Cancel Most Aggressive ..."): cut to the default
// width they read alike.
void CHotkeysPage::FitActionColumn()
{
    // A width the user has stored is respected. Otherwise the column only grows: with a default of
    // 154, a longest text of 180 gives 192, while one of 100 leaves it at 154. The rows must
    // already be in the tree, as their texts are measured there.
    constexpr int kActionColumn = 2, kPadding = 12;
    if (m_widths[kActionColumn] > 0)
        return;
    const QFontMetrics metrics(m_tree->font());
    int longest = 0;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(m_tree->topLevelItem(i)->text(kActionColumn)));
    QHeaderView* h = m_tree->header();
    h->resizeSection(kActionColumn, std::max(h->sectionSize(kActionColumn), longest + kPadding));
}

void CHotkeysPage::OnInitDialog()
{
    LoadColumns();
    // The item data are the values of Mode, listed in the order 2, 1, 3, so the index must come
    // from findData and not from Mode itself. A value outside 1 to 3 leaves the box blank, and
    // OnKillActive then refuses to leave the page.
    m_mode->addItem(Res(6106), 2);
    m_mode->addItem(Res(6105), 1);
    m_mode->addItem(Res(6107), 3);
    m_mode->setCurrentIndex(m_mode->findData(Mode));
    m_override->addItem(Res(4537), 1);
    m_override->addItem(Res(4538), 2);
    m_override->addItem(Res(4539), 3);
    m_override->setCurrentIndex(m_override->findData(OverrideType));

    // A missing hotkey file switches hotkeys off, whatever Enable said before.
    const CHotkeyList::LoadResult loaded = m_list.Load(EscKeyCancels);
    if (!loaded.fileFound)
        Enable = false;
    // Barring has to come before the check box is set from Enable below, so that the box shows the
    // forced state.
    if (EditingBarred) {
        Enable = false;
        m_enable->setEnabled(false);
        m_defaults->setEnabled(false);
    }
    m_list.Sort();
    m_visited = true;
    m_enable->setChecked(Enable);
    m_levelOne->setChecked(LevelOne);
    Refresh();
    FitActionColumn();
    // Called outright because setChecked sends no signal when the box already has that state, and
    // the buttons would then keep their initial state.
    ApplyEnableState();
    // The warning waits until the page is filled, so the user sees the loaded rows behind it.
    if (loaded.keyWarning)
        XMessageBox(this, LoadResString(4547), LoadResString(4548), MB_OK | MB_ICONWARNING);
}

// Takes the controls back into the public settings and writes the working list to the temporary
// file. False keeps the user on the page; by then Enable, LevelOne and the column layout have
// already been taken over.
bool CHotkeysPage::OnKillActive()
{
    Enable = m_enable->isChecked();
    LevelOne = m_levelOne->isChecked();
    StoreColumns();
    const QString modeText = m_mode->currentText(), overrideText = m_override->currentText();
    if (modeText.isEmpty()) {
        WarnAndFocus(this, LoadResString(4552), 4548, 1418);
        return false;
    }
    if (overrideText.isEmpty()) {
        WarnAndFocus(this, LoadResString(4553), 4548, 1420);
        return false;
    }
    // The choice is read back by comparing texts, and whatever matches neither tested text becomes
    // 2 for the mode and 1 for the override key. New entries in the boxes need a branch here too.
    Mode = modeText == Res(6105) ? 1 : modeText == Res(6107) ? 3 : 2;
    OverrideType = overrideText == Res(4538) ? 2 : overrideText == Res(4539) ? 3 : 1;
    std::string error;
    m_wroteTmp = m_list.SaveFile(&error);
    if (!m_wroteTmp) {
        // Nothing half-written is ever copied over the hotkey file: the page stays with its warning.
        const std::string text = tvl::FormatResText(LoadResString(2935), {".\\$TvlHotKey.tmp"});
        XMessageBox(this, text, LoadResString(4551), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void CHotkeysPage::OnUpdateControls()
{
    const CHotKeyRow* r = SelectedRow();
    const bool on = m_enable->isChecked();
    // Orders and actions can be edited, but only orders can be deleted. Without a single selected
    // row both buttons are off.
    m_edit->setEnabled(on && r && (r->Kind == hk::kKindAction || r->Kind == hk::kKindOrder));
    m_delete->setEnabled(on && r && r->Kind == hk::kKindOrder);
}

void CHotkeysPage::ApplyEnableState()
{
    const bool on = m_enable->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_mode, m_override, m_tree, m_add, m_edit, m_delete,
                                                      m_deleteAll, m_print, m_levelOne})
        w->setEnabled(on);
    m_defaults->setEnabled(on && !EditingBarred);
    // In the mode with value 3 the override key has no part to play, so its box is greyed even
    // though the loop above has just enabled it.
    if (on && m_mode->currentText() == Res(6107))
        m_override->setEnabled(false);
    // The selected row is read before Refresh clears the items that hold it. OnUpdateControls must
    // come after, since it narrows the blanket enabling of Edit and Delete to what the selected
    // row allows.
    Refresh(SelectedRow());
    OnUpdateControls();
}

void CHotkeysPage::AddRow(const CHotKeyRow& row)
{
    m_list.AddRow(row);
    Refresh();
}

// The selection is kept by row address, which works as long as sorting reorders the rows without
// creating them anew. OnEdit depends on the same.
void CHotkeysPage::SortList()
{
    const CHotKeyRow* keep = SelectedRow();
    m_list.Sort();
    Refresh(keep);
}

void CHotkeysPage::OnAdd()
{
    // Tested before the dialog opens, so that nobody fills in a hotkey for which no command id is
    // left.
    if (!m_list.HasFreeCommandId()) {
        XMessageBox(this, LoadResString(65010), LoadResString(4548), MB_OK | MB_ICONWARNING);
        return;
    }
    // A null row means add mode. The dialog hands its rows to the page itself while it is open, so
    // its result is not needed here.
    CAddEditHotkeyDlg dlg(nullptr, *this, Station, this);
    Exec(dlg);
}

void CHotkeysPage::OnEdit()
{
    CHotKeyRow* r = SelectedRow();
    if (!r)
        return;
    // 0 equals QDialog::Rejected, so a row of a kind with no editor falls through without a sort
    // or refresh.
    int result = 0;
    if (r->Kind == hk::kKindOrder) {
        CAddEditHotkeyDlg dlg(r, *this, Station, this);
        result = Exec(dlg);
    } else if (r->Kind == hk::kKindAction && r->Action == 9) {
        // Action 9 has its own dialog for the cancel-order choice. That flag belongs to the page,
        // not the row: it is put in before the dialog runs and taken back only on OK, so Cancel
        // leaves it as it was.
        CEditSpecialHotkeyExDlg dlg(*r, *this, this);
        dlg.SetCxlSeqLifo(CxlSeqLifo);
        result = Exec(dlg);
        if (result == QDialog::Accepted)
            CxlSeqLifo = dlg.CxlSeqLifo;
    } else if (r->Kind == hk::kKindAction) {
        CEditSpecialHotkeyDlg dlg(*r, *this, this);
        result = Exec(dlg);
    }
    if (result == QDialog::Accepted) {
        m_list.Sort();
        Refresh(r);
    }
}

// Reached from the button, the menu and the Delete key. The key does not pass through the button's
// enabled state, so the kind is tested again here to protect action rows.
void CHotkeysPage::OnDelete()
{
    const CHotKeyRow* r = SelectedRow();
    if (!r || r->Kind != hk::kKindOrder)
        return;
    // The row is found by address, not by content, so another row with equal values is not removed
    // by mistake. The loop must stop after the deletion, because r no longer refers to a live row.
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (&m_list.at(i) == r) {
            m_list.Delete(i);
            break;
        }
    Refresh();
}

void CHotkeysPage::OnDeleteAll()
{
    // Any answer other than Yes leaves the list untouched.
    if (XMessageBox(this, LoadResString(4549), LoadResString(4550), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_list.DeleteAllOrders();
    Refresh();
}

// Replaces the whole working list, the user's orders included, and leaves hotkeys switched off
// until the box is ticked again. The hotkey file itself is not touched here.
void CHotkeysPage::OnRestoreDefaults()
{
    m_list.rows().clear();
    m_list.AddDefaults();
    m_list.Sort();
    m_enable->setChecked(false);
    ApplyEnableState();
}

void CHotkeysPage::ShowContextMenu(const QPoint& pos)
{
    QMenu menu(this);
    const CHotKeyRow* r = SelectedRow();
    QAction* edit = menu.addAction(PageLabel("Edit"));
    // The enable box need not be tested: when it is clear the tree is disabled and gets no context
    // menu request.
    edit->setEnabled(r && (r->Kind == hk::kKindAction || r->Kind == hk::kKindOrder));
    QAction* del = menu.addAction(PageLabel("Delete"));
    del->setEnabled(r && r->Kind == hk::kKindOrder);
    menu.addSeparator();
    QAction* reset = menu.addAction(PageLabel("Reset Columns"));
    // The position arrives in viewport coordinates, hence the mapping through the viewport and not
    // the tree. Closing the menu without a choice gives null, which matches none of the actions.
    QAction* chosen = menu.exec(m_tree->viewport()->mapToGlobal(pos));
    if (chosen == edit)
        OnEdit();
    else if (chosen == del)
        OnDelete();
    else if (chosen == reset)
        OnResetColumns();
}

void CHotkeysPage::OnPrint()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintTo(printer);
}

// Returns the number of rows printed, or -1 if the printer cannot be started or a new page fails.
int CHotkeysPage::PrintTo(QPrinter& printer)
{
    printer.setDocName(Res(4554));
    QPainter p;
    if (!p.begin(&printer))
        return -1;
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPointSize(8);
    p.setFont(font);
    // Metrics are taken for the printer, not the screen, so that line heights are in the same
    // pixels as the page rectangle.
    const QFontMetrics fm(font, &printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int line = fm.height() + 2;
    // Eleven lines are held back for headings and margin: a page 3000 pixels high with lines of 40
    // holds 75 - 11 = 64 rows. With 130 rows the rounding up below gives 193 / 64 = 3 pages. An
    // empty list still prints one page of headings.
    const int rowsPerPage = std::max(1, page.height() / line - 11);
    const int items = static_cast<int>(m_list.size());
    // Every row of the list reaches the paper.
    const int pages = std::max(1, (items + rowsPerPage - 1) / rowsPerPage);
    // Only the first 15 logical columns are printed; route and repeat count are left out. Columns
    // come in logical order, so moving them on screen does not change the paper.
    constexpr int kPrinted = 15;
    // The list's widths, spread over the printable width.
    std::vector<int> widths;
    // The printed columns' own sum is the base for scaling: a column of 300 out of 2000 becomes
    // 720 on a page 4800 wide. Rounding down keeps the row within the page.
    int total = 0;
    for (int i = 0; i < kPrinted; ++i)
        total += m_tree->header()->sectionSize(i);
    for (int i = 0; i < kPrinted; ++i)
        widths.push_back(static_cast<int>(m_tree->header()->sectionSize(i) * page.width() / std::max(1, total)));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddd MMM d hh:mm:ss yyyy"));
    int printed = 0;
    for (int pageNo = 1; pageNo <= pages; ++pageNo) {
        // The painter starts on the first page by itself, so a new page is asked for only from the
        // second on.
        if (pageNo > 1 && !printer.newPage()) {
            printer.abort();
            return -1;
        }
        // y is a text baseline, so it starts one line down to keep the first line on the page.
        // Cells are drawn from y - line + 3 to y + 3, which puts the baseline a little above the
        // cell's lower edge.
        int y = line;
        p.drawText(0, y, Res(3736) + QLatin1Char(' ') + stamp);
        const QString pageText = Q(tvl::FormatResText(LoadResString(3737), {std::to_string(pageNo), std::to_string(pages)}));
        p.drawText(page.width() - fm.horizontalAdvance(pageText), y, pageText);
        y += line;
        p.drawText(0, y, Res(3738) + Q(UserName));
        y += line;
        p.drawText(0, y, Res(4555) + (pageNo > 1 ? Res(3741) : QString()));
        y += line * 2;
        int x = 0;
        p.drawRect(0, y - line + 3, page.width() - 1, line);
        for (int c = 0; c < kPrinted; ++c) {
            p.drawText(QRect(x + 2, y - line + 3, widths[c] - 4, line), Qt::AlignVCenter | Qt::AlignLeft, HeaderText(c));
            x += widths[c];
        }
        y += line;
        const int first = (pageNo - 1) * rowsPerPage;
        // The last page stops at the end of the list: with 130 rows at 64 a page, page 3 starts at
        // 128 and prints two.
        for (int i = first; i < std::min(items, first + rowsPerPage); ++i, ++printed) {
            const QStringList t = ColumnTexts(m_list.at(static_cast<std::size_t>(i)));
            x = 0;
            for (int c = 0; c < kPrinted; ++c) {
                const Qt::Alignment a = (c == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
                p.drawText(QRect(x + 2, y - line + 3, widths[c] - 4, line), a, t[c]);
                p.drawLine(x, y - line + 3, x, y + 3);
                x += widths[c];
            }
            // Each cell draws only its left border, so the right edge of the row is closed here,
            // where x has passed the last column.
            p.drawLine(x - 1, y - line + 3, x - 1, y + 3);
            y += line;
        }
    }
    p.end();
    return printed;
}

// Second half of saving: copies the temporary file over the real hotkey file, so it belongs after
// an OnKillActive that returned true. The caller gets the result of the copy.
bool CHotkeysPage::CommitHotkeyFile()
{
    return hk::CopyHotKeyFile(hk::kHotKeyTmpFile, hk::kHotKeyFile);
}
