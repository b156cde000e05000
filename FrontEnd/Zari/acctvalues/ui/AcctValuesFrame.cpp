// The account values window: its lists, summary line, settings, column chooser and printing.
#include "FrontEnd/Zari/acctvalues/ui/AcctValuesFrame.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "gui/controls/ColumnFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/GradStatic.h"
#include "gui/controls/StatusBar.h"
#include "msg/account/Position.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace tvl::acctvalues {

namespace {
// Shows one account's figures in two one-row lists with a summary and a usage bar, and keeps each
// window's layout in a numbered settings section. The frame handles commands, messages,
// registration and window place; its view holds the lists and the chosen account. The view's
// settings must be loaded before accounts are filled or cells refreshed, because loading creates
// the cells and names the saved account. Account choices, relevant messages and the two-second
// timer all end in the view's Refresh, which asks the shell for the record anew. Saving runs from
// the frame's section down to the view's columns and font.
constexpr int kFillerWidth = 70;
constexpr std::uint32_t kPositive = 0x40FF40, kNegative = 0xFF4848; // as RGB

// Reads numbers separated by blanks and stops at the first text that is no integer: "90 0 x 5"
// gives {90, 0}. A missing key gives an empty vector, which ColumnWidths and ColumnOrder turn into
// defaults.
std::vector<int> ReadInts(const std::string& section, const char* key, const std::string& file) {
    std::istringstream in(GetPrivateProfileString(section.c_str(), key, "", file.c_str()));
    std::vector<int> out;
    // The size is tested before the read, so at most ten numbers are taken; that covers the nine
    // account columns, but a list of more than ten columns would need a higher bound.
    for (int v; out.size() < 10 && in >> v;)
        out.push_back(v);
    return out;
}
// Writes the form ReadInts takes back, such as "90 0 90", where the 0 is a hidden column.
void WriteInts(const std::string& section, const char* key, const std::vector<int>& values, const std::string& file) {
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : " ") + std::to_string(v);
    WritePrivateProfileString(section.c_str(), key, text.c_str(), file.c_str());
}
// Number 0 is the section of the defaults, and window sections differ from it only in the number.
std::string SectionOf(int number) { return "AccountValues-" + std::to_string(number); }
// Looks for "-0" anywhere in the name: AccountValues-0 matches, AccountValues-10 does not, as its
// dash is followed by 1.
bool IsDefaults(const std::string& section) { return section.find("-0") != std::string::npos; }
// A window's own section until it has been saved once; the defaults before that.
std::string ReadSection(const std::string& section, const std::string& file) {
    // Both keys are looked at because a saved window may have no account chosen; its widths are
    // still written, so it counts as saved.
    if (GetPrivateProfileString(section.c_str(), "AcctWidths", "", file.c_str()).empty() &&
        GetPrivateProfileString(section.c_str(), "Account", "", file.c_str()).empty())
        return SectionOf(0);
    return section;
}
// Makes the list with its row but without columns; BuildColumns adds those and their cells. It has
// no parent yet and gets one when the view's layout takes it.
QTableWidget* OneRowList(int id) {
    auto* list = new QTableWidget(1, 0);
    SetCtrlId(list, id);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionsMovable(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); }");
    // The one row and its header, whole: the list never scrolls.
    const int row = list->fontMetrics().height() + 10;
    list->verticalHeader()->setDefaultSectionSize(row);
    const int header = list->fontMetrics().height() + 8;
    list->horizontalHeader()->setFixedHeight(header);
    // The sum of header, row and both frame edges: with a font height of 16 and a frame of 1 it is
    // 24 + 26 + 2 + 2 = 54.
    list->setFixedHeight(header + row + 2 * list->frameWidth() + 2);
    return list;
}
} // namespace

// ---------------------------------------------------------------------------------------------

CAcctValuesSettingsDlg::CAcctValuesSettingsDlg(const std::vector<int>& acctWidths, const std::vector<int>& posWidths,
                                               QWidget* parent)
    : QDialog(parent) {
    SetCtrlId(this, 587);
    auto* box = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    m_pAcct = new QListWidget;
    m_pPos = new QListWidget;
    SetCtrlId(m_pAcct, 1650);
    SetCtrlId(m_pPos, 1651);
    // Entry i is column i of the definitions, whatever order the trader has dragged the columns
    // into, so that ticks and widths meet by index. A width above zero means shown and starts
    // ticked.
    const auto fill = [](QListWidget* list, const ColumnDef* defs, int count, const std::vector<int>& widths) {
        for (int i = 0; i < count; ++i) {
            // Passing the list to the constructor both appends the item and gives the list its
            // ownership.
            auto* item = new QListWidgetItem(defs[i].header, list);
            item->setCheckState(i < static_cast<int>(widths.size()) && widths[static_cast<std::size_t>(i)] > 0 ? Qt::Checked : Qt::Unchecked);
        }
    };
    fill(m_pAcct, kAcctColumnDefs, kAcctColumns, acctWidths);
    fill(m_pPos, kPosColumnDefs, kPosColumns, posWidths);
    lists->addWidget(m_pAcct);
    lists->addWidget(m_pPos);
    box->addLayout(lists);
    auto* none = new QPushButton("Clear All");
    auto* all = new QPushButton("Select All");
    SetCtrlId(none, 1119);
    SetCtrlId(all, 1120);
    const auto tickAll = [this](bool on) {
        for (int i = 0; i < m_pAcct->count(); ++i)
            m_pAcct->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    connect(none, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
    connect(all, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
    auto* row = new QHBoxLayout;
    row->addWidget(none);
    row->addWidget(all);
    box->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    box->addWidget(buttons);
}

// One flag for each account column in definition order. The dialog changes nothing in the window
// itself: the frame reads the flags after acceptance, so Cancel has nothing to undo.
std::vector<bool> CAcctValuesSettingsDlg::AcctTicks() const {
    std::vector<bool> t;
    for (int i = 0; i < m_pAcct->count(); ++i)
        t.push_back(m_pAcct->item(i)->checkState() == Qt::Checked);
    return t;
}

// The position list's flags, with the same indexing as AcctTicks; the caller must read both before
// the dialog is destroyed.
std::vector<bool> CAcctValuesSettingsDlg::PosTicks() const {
    std::vector<bool> t;
    for (int i = 0; i < m_pPos->count(); ++i)
        t.push_back(m_pPos->item(i)->checkState() == Qt::Checked);
    return t;
}

// ---------------------------------------------------------------------------------------------

CAcctValuesView::CAcctValuesView(CAcctValuesFrame& frame) : QWidget(&frame), m_Frame(frame) {
    setStyleSheet("CAcctValuesView, QLabel { background: rgb(45,45,45); }");
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(3, 3, 3, 3);
    // An account box: a typed account is completed from the list.
    m_pAccount = new CAcctCombo;
    SetCtrlId(m_pAccount, 1160);
    m_pAccount->setMaximumWidth(215);
    box->addWidget(m_pAccount);
    auto* caption = new QLabel("Account Values");
    SetCtrlId(caption, 1043);
    box->addWidget(caption);
    // Neither list has cells yet. Refresh writes to the cells without a null check, so
    // LoadSettings has to run before it.
    m_pAcctList = OneRowList(1044);
    m_pPosList = OneRowList(1202);
    box->addWidget(m_pAcctList);
    box->addWidget(m_pPosList);
    m_pLabel = new QLabel;
    SetCtrlId(m_pLabel, 1048);
    box->addWidget(m_pLabel);
    m_pBar = new CGradStatic;
    SetCtrlId(m_pBar, 1047);
    m_pBar->setFixedHeight(12);
    box->addWidget(m_pBar);
    auto* row = new QHBoxLayout;
    m_pUsed = new QLabel;
    m_pLeft = new QLabel;
    SetCtrlId(m_pUsed, 2082);
    SetCtrlId(m_pLeft, 1046);
    m_pLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pUsed, 6);
    row->addWidget(m_pLeft, 4);
    box->addLayout(row);
    // A choice in the box refreshes the lists by itself; code that fills the box under a signal
    // blocker has to call SelectAccount afterwards.
    connect(m_pAccount, &QComboBox::currentIndexChanged, this, [this] { SelectAccount(); });
}

void CAcctValuesView::FillAccounts() {
    // Without the blocker, refilling the box would run SelectAccount, which would overwrite
    // m_strAccount with whatever entry came up first, before the saved account is looked for
    // below.
    const QSignalBlocker block(m_pAccount);
    std::vector<std::string> names;
    for (const std::string& a : m_Frame.Shell().AccountNames())
        if (!a.empty())
            names.push_back(a);
    m_pAccount->Fill(names);
    // The saved account is chosen again: the first entry beginning with it; one the list no
    // longer holds stays in the box as text, and the lists stay empty.
    int at = m_strAccount.empty() ? 0 : -1;
    for (int i = 0; at < 0 && i < m_pAccount->count(); ++i)
        if (m_pAccount->itemText(i).startsWith(QString::fromStdString(m_strAccount)))
            at = i;
    // The match is by beginning: a saved "AB" selects "AB12" if that comes first, and the next
    // SelectAccount then stores the full "AB12". Without a saved account the first entry is taken.
    if (at >= 0 || m_strAccount.empty())
        m_pAccount->setCurrentIndex(at < 0 ? 0 : at);
    else
        m_pAccount->setEditText(QString::fromStdString(m_strAccount));
}

// Sets one list up from repaired settings: widths needs an entry for each real column, and order
// must be a permutation of them, as ColumnWidths and ColumnOrder provide. Places are filled from
// the left, so each move leaves those already filled as they are: with {2,0,1}, column 2 goes to
// place 0, then 0 to place 1, and 1 is already last.
void CAcctValuesView::BuildColumns(QTableWidget* list, const ColumnDef* defs, int count, const std::vector<int>& widths,
                                   const std::vector<int>& order) {
    // The extra column at index count is a filler without a heading. It is never saved, and the
    // loops over real columns stop before it.
    list->setColumnCount(count + 1);
    QStringList headers;
    for (int i = 0; i < count; ++i)
        headers << defs[i].header;
    headers << QString();
    list->setHorizontalHeaderLabels(headers);
    for (int i = 0; i <= count; ++i) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(i < count ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // The table owns the item and deletes the one it replaces, so loading settings again leaks
        // nothing.
        list->setItem(0, i, item);
        list->horizontalHeaderItem(i)->setTextAlignment(i < count ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft);
    }
    QHeaderView* header = list->horizontalHeader();
    // Qt's own minimum would otherwise widen a column saved narrower than that.
    header->setMinimumSectionSize(0);
    for (int i = 0; i < count; ++i) {
        list->setColumnWidth(i, widths[static_cast<std::size_t>(i)]);
        // Width 0 is the saved form of a hidden column, and Widths turns hidden back into 0.
        list->setColumnHidden(i, widths[static_cast<std::size_t>(i)] == 0);
    }
    list->setColumnWidth(count, kFillerWidth);
    // The section standing last takes up the spare width; with the filler there, the real columns
    // keep their saved widths when the window is resized.
    header->setStretchLastSection(true);
    // The saved order: the logical column that stands at each visual place.
    for (int visual = 0; visual < count; ++visual)
        header->moveSection(header->visualIndex(order[static_cast<std::size_t>(visual)]), visual);
}

// Loads the font, both column layouts and the account name. The name is only stored here; the box
// shows it once FillAccounts has run.
void CAcctValuesView::LoadSettings(const std::string& section) {
    const std::string file = m_Frame.Shell().SettingsFile();
    // One section serves for all the keys below, so an unsaved window takes everything from the
    // defaults and never mixes the two.
    const std::string s = ReadSection(section, file);
    // The lists' font: the saved one, else the application's.
    m_Font = QApplication::font();
    // A saved font counts only with a face and a size above zero; otherwise the application's font
    // set above stays.
    if (const auto f = m_Frame.Shell().ReadListFont(s); f && !f->face.empty() && f->points > 0) {
        m_Font = QFont(QString::fromStdString(f->face), f->points, f->bold ? QFont::Bold : QFont::Normal, f->italic);
    }
    // The headings need the font set as well, and before the frame calls WidthForHeadings to size
    // a new window by them.
    for (QTableWidget* list : {m_pAcctList, m_pPosList}) {
        list->setFont(m_Font);
        list->horizontalHeader()->setFont(m_Font);
    }
    // Widths and order are repaired separately, so a damaged order does not cost the saved widths.
    BuildColumns(m_pAcctList, kAcctColumnDefs, kAcctColumns, ColumnWidths(ReadInts(s, "AcctWidths", file), kAcctColumnDefs, kAcctColumns),
                 ColumnOrder(ReadInts(s, "AcctCols", file), kAcctColumns));
    BuildColumns(m_pPosList, kPosColumnDefs, kPosColumns, ColumnWidths(ReadInts(s, "PosWidths", file), kPosColumnDefs, kPosColumns),
                 ColumnOrder(ReadInts(s, "PosCols", file), kPosColumns));
    m_strAccount = GetPrivateProfileString(s.c_str(), "Account", "", file.c_str()).substr(0, 512);
}

// Widths in definition order, not as they stand on screen, with 0 for hidden columns and without
// the filler. The column dialog, ApplyTicks and SaveSettings all take this form.
std::vector<int> CAcctValuesView::Widths(bool acct) const {
    const QTableWidget* list = acct ? m_pAcctList : m_pPosList;
    const int count = acct ? kAcctColumns : kPosColumns;
    std::vector<int> w;
    for (int i = 0; i < count; ++i)
        w.push_back(list->isColumnHidden(i) ? 0 : list->columnWidth(i));
    return w;
}

// Lists the real columns from left to right, the form BuildColumns takes back.
std::vector<int> CAcctValuesView::Order(bool acct) const {
    const QHeaderView* header = (acct ? m_pAcctList : m_pPosList)->horizontalHeader();
    const int count = acct ? kAcctColumns : kPosColumns;
    std::vector<int> order;
    // Goes one place past the real columns because the trader can drag the filler among them.
    // Dragged to place 0 of the position list, it is skipped there and places 1 to 7 still give
    // all seven columns.
    for (int visual = 0; visual <= count; ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < count)
            order.push_back(logical);
    }
    return order;
}

// Gives the width the view needs for the wider of its two lists. It also acts on the columns, so
// it is more than a measurement and belongs after LoadSettings.
int CAcctValuesView::WidthForHeadings() {
    int widest = 0;
    for (const auto& [list, count] : {std::pair{m_pAcctList, kAcctColumns}, std::pair{m_pPosList, kPosColumns}}) {
        tvlgui::GrowColumnsToFit(list, count, false);
        // Room for the list's frame as its style sheet draws it, a few pixels more than before showing.
        int sum = 2 * list->frameWidth() + 8;
        for (int i = 0; i < count; ++i)
            sum += list->isColumnHidden(i) ? 0 : list->columnWidth(i);
        widest = std::max(widest, sum);
    }
    // The lists lie inside the view's margins, so these are added once: 3 + 3 pixels as the
    // constructor sets them.
    const QMargins m = layout()->contentsMargins();
    return widest + m.left() + m.right();
}

// Writes the present state into the section named by the caller, not one the view remembers, so
// that the frame can store the same layout both for the window and as the defaults.
void CAcctValuesView::SaveSettings(const std::string& section) const {
    const std::string file = m_Frame.Shell().SettingsFile();
    IAcctValuesShell::ListFont font;
    font.face = m_Font.family().toStdString();
    // Qt reports -1 points for a font sized in pixels. LoadSettings ignores sizes not above zero,
    // so 9 is stored instead and the face is not lost.
    font.points = m_Font.pointSize() > 0 ? m_Font.pointSize() : 9;
    font.bold = m_Font.bold();
    font.italic = m_Font.italic();
    m_Frame.Shell().WriteListFont(section, font);
    WritePrivateProfileString(section.c_str(), "Account", m_strAccount.c_str(), file.c_str());
    WriteInts(section, "AcctCols", Order(true), file);
    // Read from the lists at this moment, so columns the trader has dragged wider are stored as
    // they stand.
    WriteInts(section, "AcctWidths", Widths(true), file);
    WriteInts(section, "PosCols", Order(false), file);
    WriteInts(section, "PosWidths", Widths(false), file);
}

// Applies the dialog's choice to the live lists only; the frame saves afterwards.
void CAcctValuesView::ApplyTicks(const std::vector<bool>& acct, const std::vector<bool>& pos) {
    for (const auto& [list, ticks, count] : {std::tuple{m_pAcctList, acct, kAcctColumns}, std::tuple{m_pPosList, pos, kPosColumns}}) {
        std::vector<int> w = Widths(list == m_pAcctList);
        // The namespace is needed: inside this member the plain name would find the member itself.
        // For widths {90, 0, 120} and ticks {no, yes, yes} the result is {0, 90, 120}.
        tvl::acctvalues::ApplyTicks(w, ticks);
        for (int i = 0; i < count; ++i) {
            // An unticked column is only hidden, and no width of 0 is set on it.
            list->setColumnHidden(i, w[static_cast<std::size_t>(i)] == 0);
            if (w[static_cast<std::size_t>(i)] > 0)
                list->setColumnWidth(i, w[static_cast<std::size_t>(i)]);
        }
    }
}

// Takes the box's text rather than its index, so an account that is typed, or saved but no longer
// listed, works too. For a name the shell has no record of, Refresh empties the cells.
void CAcctValuesView::SelectAccount() {
    m_strAccount = m_pAccount->currentText().toStdString();
    Refresh();
}

// The text as shown. A column the list does not have, or one without a cell yet, gives an empty
// string.
std::string CAcctValuesView::Cell(bool acct, int column) const {
    const QTableWidgetItem* item = (acct ? m_pAcctList : m_pPosList)->item(0, column);
    return item ? item->text().toStdString() : std::string();
}

// Shows the current figures of m_strAccount. It needs the cells BuildColumns made, and may be
// called as often as wished, since it keeps nothing of the record but whether there was one.
void CAcctValuesView::Refresh() {
    // The record is looked up by the account's name each time: the cache may have rebuilt it.
    const std::optional<AcctValues> v = m_Frame.Shell().ValuesOf(m_strAccount);
    m_bHasRecord = v.has_value();
    // Formatting goes through the shell at each call, so a changed money format shows at the next
    // refresh.
    const auto money = [this](double d) { return m_Frame.Shell().Money(d); };
    for (int i = 0; i < kAcctColumns; ++i)
        m_pAcctList->item(0, i)->setText(v ? QString::fromStdString(AcctCellText(*v, i, money, m_Frame.Shell().NotApplicable())) : QString());
    for (int i = 0; i < kPosColumns; ++i) {
        QTableWidgetItem* item = m_pPosList->item(0, i);
        item->setText(v ? QString::fromStdString(PosCellText(*v, i, money)) : QString());
        // Only the first four position columns are profits. The others, a profit of exactly 0 and
        // a missing record all take the neutral colour.
        const double profit = v && i < 4 ? PosProfit(*v, i) : 0;
        const std::uint32_t rgb = profit > 0 ? kPositive : profit < 0 ? kNegative : 0xE6E6E6;
        // Splits the RGB number into its bytes: 0x40FF40 gives 64, 255, 64.
        item->setForeground(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    }
    if (!v)
        return;
    // The record's fraction and texts come from one call, so bar and percentage always agree.
    const AcctSummary s = Summarize(*v, m_Frame.Shell().DayBpMode(), money);
    tvlgui::GrowColumnsToFit(m_pAcctList, kAcctColumns);
    tvlgui::GrowColumnsToFit(m_pPosList, kPosColumns);
    m_pLabel->setText(QString::fromStdString(s.label));
    m_pUsed->setText(QString::fromStdString(s.used));
    m_pLeft->setText(QString::fromStdString(s.left));
    // The fraction is a plain member and setting it draws nothing, hence the repaint.
    m_pBar->m_dFraction = s.fraction;
    m_pBar->repaint();
}

// ---------------------------------------------------------------------------------------------

CAcctValuesFrame::CAcctValuesFrame(IAcctValuesShell& shell, int number, bool otherOpen)
    : m_Shell(shell), m_bOtherOpen(otherOpen) {
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x4; // the two-second refresh
    m_strSection = SectionOf(number);
    // The view is made before any settings are read, because LoadSettings writes straight into its
    // lists.
    m_pView = new CAcctValuesView(*this);
    setCentralWidget(m_pView);
    // The status bar's second pane opens the mail window; the bar itself is never shown.
    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);
    // Panes count from 0, so this is the second of the two set above.
    m_nMailPane = 1;
    connect(status, &CTvlStatusBar::doubleClicked, this, [this, status](QPoint at) {
        if (status->GetPaneAtPoint(at) == m_nMailPane)
            m_Shell.RunMainCommand(ID_MAIL);
    });
    status->hide();
    // The order matters: loading gives the saved account that FillAccounts looks for, and the
    // frame keys that decide on menu, title bar and place further down.
    m_pView->LoadSettings(m_strSection);
    LoadFrameSettings(m_strSection);
    m_pView->FillAccounts();
    SetMenuBar(m_FrameKeys.menu);
    // Done while the window is still unshown, as Qt hides a visible window when its flags change.
    if (!m_FrameKeys.title)
        setWindowFlag(Qt::FramelessWindowHint, true);
    // A window on the defaults section ignores the saved place while another is open; otherwise
    // each new one would land on the same spot.
    const bool placed = m_FrameKeys.windowPos && !(IsDefaults(m_strSection) && m_bOtherOpen);
    const tvl::maintenance::FrameRect r = m_FrameKeys.windowPos.value_or(tvl::maintenance::FrameRect{});
    // A new window is wide enough for every shown heading: the columns grow to the font's headings.
    const int headings = m_pView->WidthForHeadings();
    // A saved left of 100 and right of 800 give a width of 700. Without a place, or with a right
    // edge not beyond the left, the width is 570 or what the headings need, whichever is more. The
    // saved height is never used.
    resize(placed && r.right > r.left ? r.right - r.left : std::max(570, headings), sizeHint().height());
    if (placed)
        move(r.left, r.top);
    // The height follows the form; the width is the trader's.
    setMinimumHeight(sizeHint().height());
    // Equal minimum and maximum fix the height and leave the width free.
    setMaximumHeight(sizeHint().height());
    // A right-button drag anywhere in the window moves it; a right click opens its popup.
    auto* drag = new tvl::maintenance::CRightDrag(this, [this](const QPoint& at) { ShowPopup(at); });
    drag->Watch(this);
    // Reaches only the children that exist now, so it must follow the making of the view and the
    // status bar; a widget added later needs both calls of its own.
    for (QWidget* w : findChildren<QWidget*>()) {
        drag->Watch(w);
        // Keys go to the focused child and not to the frame, so the window-switching keys have to
        // be caught at each child.
        w->installEventFilter(this);
    }
    RouteHotKeys([this] { return m_Shell.HotKeys(); },
                 [this](const CHotKeyRow& row) { m_Shell.RunGlobalHotkeyAction(GetIdentity(), row); });
}

CAcctValuesFrame::~CAcctValuesFrame() = default;

void CAcctValuesFrame::SetCaption(const std::string& text) { CBaseFrame::SetCaption(text); }

// Fills m_FrameKeys and, for a window with saved settings, the link, topmost and snap members. The
// constructor uses the result for menu, title bar and place.
void CAcctValuesFrame::LoadFrameSettings(const std::string& section) {
    const std::string file = m_Shell.SettingsFile();
    const std::string s = ReadSection(section, file);
    // Only the title bar and the menu of ControlBars apply: the status bar stays hidden.
    m_FrameKeys.LoadFrameKeys(s, file, !IsDefaults(s));
    // Overrides whatever was read, so the hidden bar is not taken for a shown one.
    m_FrameKeys.status = false;
    // Tests the section actually read: a numbered window that was never saved reads the defaults
    // and stops here too, keeping its initial link group, topmost and snap values.
    if (IsDefaults(s))
        return;
    m_nLinkGroup = GetPrivateProfileInt(s.c_str(), "LinkGroup", 0, file.c_str());
    m_bTabStop = m_FrameKeys.tabstop != 0;
    m_bTopmost = m_FrameKeys.topmost != 0;
    // Has to follow the assignment above, since it is the member that carries the loaded value.
    SetTopmost();
    m_bSnapParent = m_FrameKeys.snapParent != 0;
    m_nSnapGroup = m_FrameKeys.snapGroup;
    m_nSnapSide = m_FrameKeys.snapSide;
}

// Brings the window to life and may run more than once, as each login calls it. Filling the box
// keeps m_strAccount, so the saved account is found again even if the list was still empty when
// the window was made.
void CAcctValuesFrame::StartUp() {
    SetCaption(m_Shell.Title());
    m_pView->FillAccounts();
    // Called by hand because FillAccounts blocks the box's signal.
    m_pView->SelectAccount();
    Register(true);
}

// Registers the window for all named accounts, or withdraws it. Calling it with true again
// replaces the registration and does not add a second one.
void CAcctValuesFrame::Register(bool on) {
    // Withdraws exactly the names registered before, not the shell's present ones, as the account
    // list may have changed in between.
    if (!m_Registered.empty())
        m_Shell.Register(*this, m_Registered, false);
    m_Registered.clear();
    if (!on)
        return;
    for (const std::string& a : m_Shell.AccountNames())
        if (!a.empty())
            m_Registered.push_back(a);
    m_Shell.Register(*this, m_Registered, true);
}

// Turns incoming messages into refreshes. The message only says when to look: the figures
// themselves are read from the shell in Refresh.
void CAcctValuesFrame::OnSubscribedData(CBaseMsg* msg, void*) {
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::PositionMsg:
        // Positions of other accounts are passed over, which spares a redraw. The cast gives null
        // if the object is not the type its number claims.
        if (auto* p = dynamic_cast<CPositionMsg*>(msg); p && p->Acct == m_pView->Account())
            m_pView->Refresh();
        break;
    // These refresh whichever account is shown, without looking at the message's contents.
    case MsgTypes::StationConfigMsg:
    case MsgTypes::AcctUpdateMsg: m_pView->Refresh(); break;
    default: break;
    }
}

void CAcctValuesFrame::OnBlink() {
    UpdateMailPane();
    if (CTvlStatusBar* bar = GetStatusBar())
        bar->repaint();
}

// Catches changes in the record that no message announced; the timer flag set in the constructor
// asks for it.
void CAcctValuesFrame::OnTimer2s() { m_pView->Refresh(); }

void CAcctValuesFrame::OnAcctReply() {}

void CAcctValuesFrame::OnLoggedIn() { StartUp(); }

void CAcctValuesFrame::FillMenus(QMenu* commands, QMenu* settings) {
    const auto add = [this](QMenu* menu, unsigned id, const QString& fallback, bool checkable, bool checked) {
        // The resource text wins, and the built-in wording serves only when the resource has none.
        const QString text = QString::fromStdString(::LoadResString(id));
        QAction* a = menu->addAction(text.isEmpty() ? fallback : text);
        a->setData(id);
        a->setCheckable(checkable);
        a->setChecked(checked);
        // The id is captured by value, because the lambda outlives this call; every entry runs
        // through RunCommand.
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    add(commands, ID_PRINT, tr("&Print..."), false, false);
    add(commands, ID_PRINT_PREVIEW, tr("Print Pre&view"), false, false);
    add(commands, ID_CLEAR_LINK, tr("Send Symbol to All Windows"), false, false);
    add(settings, ID_SETTINGS, tr("&Columns..."), false, false);
    add(settings, ID_MENU_BAR, tr("&Menu Bar"), true, m_FrameKeys.menu);
    // The tick is read from the window flag itself: a frameless window is one without a title bar.
    add(settings, ID_TITLE_BAR, tr("&Title Bar"), true, !windowFlags().testFlag(Qt::FramelessWindowHint));
}

bool CAcctValuesFrame::eventFilter(QObject* watched, QEvent* e) {
    // Ctrl with Tab or an arrow moves to the next or the previous window.
    // A box's key comes to the box or to its edit, whichever the event was sent to.
    const QWidget* focus = QApplication::focusWidget();
    // Qt offers a key press that a child ignores to its parents, which are watched as well. Acting
    // only at the focused widget, or one that hands its focus on to it, keeps one press from
    // counting several times.
    const bool focused = watched == focus || (watched->isWidgetType() && focus &&
                                             static_cast<QWidget*>(watched)->focusProxy() == focus);
    if (e->type() == QEvent::KeyPress && focused) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Repeats are ignored, so holding the keys down moves by one window only.
        if ((key->modifiers() & Qt::ControlModifier) && !key->isAutoRepeat()) {
            const bool shift = key->modifiers() & Qt::ShiftModifier;
            // Ctrl+Tab and Ctrl+Right give 1, Ctrl+Left gives -1. With Shift, Qt usually reports
            // Tab as Backtab; both spellings give -1. Any other key leaves 0 and goes on to the
            // base class.
            int step = 0;
            if (key->key() == Qt::Key_Tab)
                step = shift ? -1 : 1;
            else if (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Left)
                step = -1;
            else if (key->key() == Qt::Key_Right)
                step = 1;
            if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList(); list && step != 0) {
                if (step > 0)
                    list->ActivateNextWindow(nullptr, this, 0, false);
                else
                    list->ActivatePrevWindow(nullptr, this);
                // The key ends here, so the box or list under it does not also act on the arrow.
                return true;
            }
        }
    }
    return CBaseFrame::eventFilter(watched, e);
}

// Runs a menu or key command and tells whether it was handled; ids not listed here are left to the
// base frame.
bool CAcctValuesFrame::RunCommand(unsigned id) {
    switch (id) {
    case ID_SETTINGS: {
        // The present widths decide the ticks, so the dialog opens with the shown columns ticked.
        CAcctValuesSettingsDlg dlg(m_pView->Widths(true), m_pView->Widths(false), this);
        RunSettingsDialog(dlg);
        return true;
    }
    case ID_PRINT:
    case ID_PRINT_DIRECT: {
        QPrinter printer;
        // ID_PRINT_DIRECT skips the dialog and prints with the printer object's default settings.
        // Cancelling the dialog still counts as handled.
        if (id == ID_PRINT) {
            QPrintDialog dlg(&printer, this);
            if (dlg.exec() != QDialog::Accepted)
                return true;
        }
        PrintTo(printer);
        return true;
    }
    case ID_PRINT_PREVIEW: {
        QPrinter printer;
        QPrintPreviewDialog preview(&printer, this);
        // The preview may ask for its pages repeatedly, for instance after a change of page
        // layout, and each time the view is drawn afresh onto the printer it passes.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintTo(*p); });
        preview.exec();
        return true;
    }
    case ID_MENU_BAR: SetMenuBar(!m_FrameKeys.menu); return true;
    case ID_CLEAR_LINK: m_Shell.NotifyLinkGroup(GetIdentity(), ""); return true;
    // Also takes ID_TITLE_BAR, which FillMenus offers but no case above handles.
    default: return OnFrameCommand(id);
    }
}

void CAcctValuesFrame::RunSettingsDialog(CAcctValuesSettingsDlg& dlg) {
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Must precede the save, which reads the widths back from the lists.
    m_pView->ApplyTicks(dlg.AcctTicks(), dlg.PosTicks());
    SaveAll();
}

// Draws the view onto one page, and gives 1 when drawn or 0 when painting on the printer could not
// begin.
int CAcctValuesFrame::PrintTo(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QRect page = painter.viewport();
    // Fits the view to the page's width, enlarging at most four times: a view 600 wide on a page
    // of 1800 gets 3, on one of 4800 it gets 4 and not 8. One factor for both directions keeps the
    // proportions.
    const double scale = std::min(1.0 * page.width() / m_pView->width(), 4.0);
    painter.scale(scale, scale);
    m_pView->render(&painter);
    painter.end();
    return 1;
}

// Writes the whole window into one section, which may be its own or the defaults.
void CAcctValuesFrame::SaveSection(const std::string& section) {
    const std::string file = m_Shell.SettingsFile();
    StoreFrame();
    // Kept off as in LoadFrameSettings, so the hidden bar is not saved as shown.
    m_FrameKeys.status = false;
    m_FrameKeys.SaveBars(section, file);
    // Topmost, tab and snap values belong to a single window. They stay out of the defaults, just
    // as LoadFrameSettings does not take them from there.
    if (!IsDefaults(section)) {
        m_FrameKeys.topmost = m_bTopmost ? 1 : 0;
        m_FrameKeys.tabstop = m_bTabStop ? 1 : 0;
        m_FrameKeys.snapParent = m_bSnapParent ? 1 : 0;
        m_FrameKeys.snapGroup = m_nSnapGroup;
        m_FrameKeys.snapSide = m_nSnapSide;
        m_FrameKeys.SaveLayoutKeys(section, file);
    }
    SavePlace(section);
    m_pView->SaveSettings(section);
}

void CAcctValuesFrame::SavePlace(const std::string& section) {
    // The normal place, whatever the window's state now, into the section and the defaults.
    const tvl::frames::WindowPlace g = WindowPlaceNow();
    m_FrameKeys.windowPos = tvl::maintenance::FrameRect{g.left, g.top, g.right, g.bottom};
    const std::string file = m_Shell.SettingsFile();
    m_FrameKeys.SavePlace(section, file);
    // Any window's save moves the defaults' place, while the rest of the defaults is written only
    // as SaveAll decides.
    m_FrameKeys.SavePlace(SectionOf(0), file);
}

// The base frame runs this as the window is maximised or minimised.
void CAcctValuesFrame::SaveWindowPos() { SavePlace(m_strSection); }

// Window 3 thus writes its own section and, through SavePlace, the defaults' place; window 1
// writes the full defaults as well.
void CAcctValuesFrame::SaveAll() {
    SaveSection(m_strSection);
    // Only the first window of a layout sets what the next new window opens like.
    if (m_strSection == SectionOf(1))
        SaveSection(SectionOf(0));
}

// Gives the window a new number for good: later saves, such as the one on minimising, go to the
// new section too.
void CAcctValuesFrame::SaveSettings(int number) {
    m_strSection = SectionOf(number);
    SaveAll();
}

void CAcctValuesFrame::SaveAndClose(int number) {
    m_bClosing = true;
    SaveSettings(number);
    // These flags are set before close(), because close() runs closeEvent at once and the settings
    // have already been written.
    m_bFrameSaved = true;
    m_bSaveOnClose = false;
    close();
}

void CAcctValuesFrame::closeEvent(QCloseEvent* e) {
    CUtilityFrame::closeEvent(e);
    // Comes after the base class has dealt with the close, and withdraws the names so that the
    // shell no longer holds this window for them.
    Register(false);
}

} // namespace tvl::acctvalues
