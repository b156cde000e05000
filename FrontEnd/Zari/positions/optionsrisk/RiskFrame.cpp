// The options risk window: builds its list over the cache's groups, keeps its settings section,
// filters its rows by the column filter, runs its commands and keys, and drags rows out or along.
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskCommands.h"

#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/colfilter/PsFilter.h"
#include "FrontEnd/Zari/colfilter/ui/HeaderFilterOwner.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskHotkeys.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskRowDrag.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskSettingsDlgs.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/StatusBar.h"
#include "msg/account/TextRplyMsg.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>

#include <cstdio>

#include <algorithm>

namespace tvl::positions {

// The risk window's column filter, with the two ways of setting a condition that the window has
// beyond the filter's own dialogs: a list of texts at start-up, and the text of a clicked cell.
class CRiskFilter : public tvl::monitor::COrFilter {
public:
    using COrFilter::COrFilter;
    // Stores a kind 3 condition whose pattern and single listed value are the same text. Unlike
    // FilterOnCell it neither sets Modified nor rebuilds the list, because the frame calls it from
    // its constructor, before any groups are loaded.
    void SetTextList(int key, const std::string& text)
    {
        auto item = std::make_unique<CFilterItem>();
        item->m_nKind = 3;
        item->m_strPattern = text;
        item->AddValue(text);
        StoreNew(key, std::move(item));
        RewriteHeading(key);
    }
    // Replaces the column's condition with one made from the clicked cell. The new condition is
    // stored before the list is rebuilt, so the rebuild already tests the rows against it.
    void FilterOnCell(int key, const std::string& text, double value)
    {
        // Leaving before Remove means that a click on an empty cell keeps the condition the column
        // already has.
        if (text.empty())
            return;
        Remove(key);
        auto item = std::make_unique<CFilterItem>();
        item->m_nKind = GetColumnType(key);
        item->m_strPattern = text;
        // Kind 1 compares by number and so takes the cell's value; kind 3 works from a list of
        // texts and gets this one entry. Any other kind carries just the pattern.
        if (item->m_nKind == 1)
            item->m_dNumber = value;
        else if (item->m_nKind == 3)
            item->AddValue(text);
        StoreNew(key, std::move(item));
        Modified = true;
        RewriteHeading(key);
        owner_.RebuildList();
    }
};

namespace {

// Presents one risk row to the filter through the model's texts and values. It holds plain
// references and is built on the stack for a single test, so it must not be kept beyond the call.
class RiskFilterRow : public tvl::monitor::IFilterRow {
public:
    RiskFilterRow(RiskRow& row, CRiskModel& model) : row_(row), model_(model) {}
    bool HasRecord() const override { return row_.HasLabel(); }
    std::string CellText(int key) const override { return model_.GetColumnText(row_, key); }
    double SortValue(int column) const override { return model_.GetColumnValue(row_, column); }
    // Ignored on purpose: the frame takes the outcome from the return value of MatchesRow, so the
    // row has nothing to remember.
    void SetPasses(bool) override {}

private:
    RiskRow& row_;
    CRiskModel& model_;
};


} // namespace

std::string COptionsRiskFrame::FilterLastFile() const
{
    return filter_ ? filter_->LastFileName() : std::string();
}

COptionsRiskFrame::COptionsRiskFrame(const OrFrameServices& services, QWidget* parent)
    : CBaseFrame(parent), services_(services)
{
    SetWindowKind(kWindowKind);
    SetIconId(kIconId);
    SetCtrlId(this, kWindowKind);
    // The section name has to be set before the settings are loaded below, since it tells
    // LoadOrSettings where to read.
    m_strSection = OrSection(services_.instance);
    m_nTimerFlags = 0;
    m_nMailPane = 2;
    model_.findQuote = services_.findQuote;
    model_.hedgeNow = services_.hedgeNow;
    model_.broadcast = services_.broadcast;
    model_.managerMode = services_.managerMode;
    model_.hedgePermitted = services_.hedgePermitted;
    model_.display.priceDecimals = services_.priceDecimals;
    model_.display.tickArrows = services_.tickArrow;
    if (!services_.settingsFile.empty()) {
        LoadOrSettings(settings_, m_strSection, services_.settingsFile);
        int l = 0, t = 0, r = 0, b = 0;
        // The stored place is left, top, right, bottom: "100 50 900 650" gives a window 800 wide
        // and 600 high at 100, 50. Fewer than four numbers, or an empty rectangle, leave the
        // default size and place.
        if (std::sscanf(settings_.WindowPos.c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 && r > l && b > t) {
            resize(r - l, b - t);
            // A second window opened from the template is placed by the system.
            if (services_.instance != 0 || !services_.otherWindowOpen)
                move(l, t);
        }
    }
    // From here on these members hold the live values, and WriteSettings copies them back into the
    // settings before each save.
    m_nLinkGroup = settings_.LinkGroup;
    m_bTabStop = settings_.Tabstop;
    m_bTopmost = settings_.Topmost;
    m_bSnapParent = settings_.SnapParent;
    m_nSnapGroup = settings_.SnapGroup;
    m_nSnapSide = settings_.SnapSide;
    if (m_bTopmost)
        SetTopmost();
    // Hotkeys need both the shell and the gate. Without them hotkeys_ stays null and
    // OnHotkeyCommand reports every key as not handled.
    if (services_.shell != nullptr && services_.gate != nullptr) {
        hotkeys_ = std::make_unique<CRiskHotkeys>(*services_.shell, *services_.gate);
        hotkeys_->findQuote = services_.findQuoteRecord;
        // Going through OnCommand makes a hotkey obey the same enabled rules as the menus'
        // commands.
        hotkeys_->runCommand = [this](unsigned id) { OnCommand(id); };
        hotkeys_->reloadFilter = [this] { OnCommand(kOrReloadFilter); };
    }

    // The menu bar is shown unless the section's control bars switch it off.
    bool showMenu = true;
    if (!services_.settingsFile.empty()) {
        const std::string bars = GetPrivateProfileString(m_strSection.c_str(), "ControlBars", "",
                                                         services_.settingsFile.c_str());
        int title = 1, menu = 1, tool = 0, status = 1;
        // All four numbers must be read for the text to count: "1,0,0,1" hides the menu bar, while
        // an empty or shorter text leaves it shown.
        if (std::sscanf(bars.c_str(), "%d,%d,%d,%d", &title, &menu, &tool, &status) == 4)
            showMenu = menu != 0;
    }

    wnd_ = new COptionsRiskWnd(model_, this);
    setCentralWidget(wnd_);
    auto* status = new CTvlStatusBar(this);
    AttachStatusBar(status);
    setStatusBar(status);
    // Pane 0 takes the reply texts, pane 1 the group count, and pane 2 is the m_nMailPane tested
    // below.
    status->SetPanes({-1, 120, 15});
    // A double-click on the link pane opens the mail, as the main window's command does.
    connect(status, &CTvlStatusBar::doubleClicked, this, [this, status](QPoint at) {
        if (status->GetPaneAtPoint(at) == m_nMailPane && services_.mainCommand)
            services_.mainCommand(32782);
    });

    QTableView* list = wnd_->List();
    // The list is watched for keys, its viewport for mouse presses and the header's viewport for
    // the window drag and menu. The destructor removes the filter from the same three objects, so
    // a fourth has to be added in both places.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    wnd_->Header()->viewport()->installEventFilter(this);
    connect(wnd_->Header(), &QHeaderView::sectionClicked, this, [this](int) { MarkAutoSort(); });
    connect(list, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OnCommand(kOrOpenPositions); });
    // Rows dragged out carry their underlyings and accounts.
    wnd_->Rows()->dragText = [this] { return DragText(); };
    // Just the starting state: eventFilter sets it again at each left press, from the modifier
    // keys and the clickDrag setting.
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragOnly);
    list->setDefaultDropAction(Qt::CopyAction);
    wnd_->RowDrag()->moveRow = [this](int from, int to) {
        if (!model_.DropRow(from, to))
            return;
        wnd_->Refresh();
        // The target is an insertion place counted before the row is taken out. Row 2 dropped at
        // place 5 ends at 4, because the rows after it close up; row 5 dropped at place 2 ends at
        // 2.
        wnd_->List()->selectRow(to > from ? to - 1 : to);
    };

    if (services_.filterHost != nullptr) {
        // The owner has to exist before the filter, which is built on a reference to it.
        filterOwner_ = std::make_unique<tvl::monitor::CHeaderFilterOwner>(list, wnd_->Header(), *services_.filterHost);
        filterOwner_->Rebuild = [this] {
            model_.RebuildList();
            Refresh();
        };
        filterOwner_->Caption = [this](const std::string& text) {
            SetCaption((services_.traderId ? services_.traderId() : std::string()) + text);
        };
        // The filter's keys are the list's logical column numbers, so both mappings return their
        // argument unchanged.
        filterOwner_->IdAt = [](int item) { return item; };
        filterOwner_->PositionOf = [](int id) { return id; };
        filter_ = std::make_unique<CRiskFilter>(*filterOwner_);
        model_.filter = [this](const RiskRow& row) {
            // The cast is there because RiskFilterRow keeps a non-const reference, while the model
            // hands its rows to the filter as const.
            RiskFilterRow r(const_cast<RiskRow&>(row), model_);
            return filter_->MatchesRow(r);
        };
        // A manager's window opens narrowed to the one account it was given, set on column 1. This
        // comes before a start-up filter file is loaded.
        if (services_.managerMode && !services_.account.empty())
            filter_->SetTextList(1, services_.account);
        if (!settings_.LastFilter.empty())
            filter_->SetLastFileName(settings_.LastFilter);
        // LastFilter above sets no more than a file name; conditions are loaded here, and just
        // when the trader asked for the filter to be restored.
        if (settings_.RestoreFilter && !settings_.StartupFilter.empty())
            filter_->Load(settings_.StartupFilter);
    }
    // Has to come after the window and the filter are built: it works on the list's headers and
    // ends in Refresh, which has the model update its rows.
    ApplySettings();
    if (showMenu)
        ToggleMenu();
}

// The event filters go first because eventFilter reaches through wnd_, which must not happen while
// the views are being destroyed. The central widget is deleted here and not left to the base
// class, which would destroy it after model_ and the other members its callbacks use are gone.
COptionsRiskFrame::~COptionsRiskFrame()
{
    wnd_->List()->removeEventFilter(this);
    wnd_->List()->viewport()->removeEventFilter(this);
    wnd_->Header()->viewport()->removeEventFilter(this);
    delete takeCentralWidget();
    // The filter file last used, or the one the section named when this window used none.
    const std::string last =
        filter_ != nullptr && !filter_->LastFileName().empty() ? filter_->LastFileName() : settings_.LastFilter;
    // The name goes straight into sections 1 and 0, whichever instance this window is. With no
    // name at all nothing is written, so an earlier entry stays.
    if (!services_.settingsFile.empty() && !last.empty())
        for (int n : {1, 0})
            WritePrivateProfileString(OrSection(n).c_str(), "LastFilter", last.c_str(), services_.settingsFile.c_str());
}

std::string COptionsRiskFrame::Res(int id) const { return ::LoadResString(static_cast<unsigned>(id)); }

// Carries the settings into the model and the views. The constructor and the settings dialog both
// end here, so a new setting that affects the display needs to be passed on in this one place.
void COptionsRiskFrame::ApplySettings()
{
    model_.display.totalsRowPos = settings_.TotalRowPos;
    model_.display.includeHidden = settings_.IncHidden;
    model_.display.wholeRow = settings_.ColorRow;
    model_.display.wholeRowRule = settings_.ColorRowBy;
    model_.display.totalsInStatus = settings_.TotalStatus;
    model_.display.totalCols = settings_.TotalCols;
    wnd_->SetTotalsPlace(settings_.TotalRowPos);
    wnd_->ApplyLook(settings_.Colours, settings_.SkinFont);
    QTableView* list = wnd_->List();
    list->setShowGrid(settings_.SkinGridLines);
    QHeaderView* header = list->horizontalHeader();
    QHeaderView* totals = wnd_->TotalsBar()->horizontalHeader();
    for (int i = 0; i < kRiskColumns; ++i) {
        // Order[i] is the column that belongs at visual place i. Places are filled from the left,
        // so one already set is not disturbed: for an order starting 2, 0, 1, moving column 2 to
        // the front pushes 0 and 1 into their places, and the next two steps move nothing.
        const int id = settings_.Order[static_cast<std::size_t>(i)];
        // The totals bar keeps the list's column order.
        for (QHeaderView* h : {header, totals})
            if (const int from = h->visualIndex(id); from != i && from >= 0)
                h->moveSection(from, i);
        // A column without a stored width shows its whole heading in the list's font.
        const int w = settings_.Widths[static_cast<std::size_t>(id)];
        // A width of 0 is a stored one and keeps the column hidden; a negative width means that
        // none was set.
        list->setColumnWidth(id, w >= 0 ? w : wnd_->FittingWidth(id));
    }
    UpdateSortTimer();
    MarkAutoSort();
    Refresh();
}

// Clears all marks before setting one, so a column that was sorted on earlier loses its mark. The
// range 0 to 5 has to match the one in UpdateSortTimer.
void COptionsRiskFrame::MarkAutoSort()
{
    // Only the sort column carries the mark, and only while the rows re-sort by themselves.
    CTvlHeaderCtrl* header = wnd_->Header();
    header->ClearAutoSorts();
    if (model_.SortColumn() >= 0)
        header->SetAutoSort(model_.SortColumn(), settings_.SortInterval >= 0 && settings_.SortInterval <= 5);
}

// Turns the interval setting into a timer flag. The bits are not consecutive: index 2 gives 1 <<
// 5, or 32, and index 3 gives 1 << 7, or 128. An index outside 0 to 5 leaves the flags at 0, so no
// timed sort is asked for.
void COptionsRiskFrame::UpdateSortTimer()
{
    static const unsigned bits[] = {1u << 3, 1u << 4, 1u << 5, 1u << 7, 1u << 8, 1u << 9};
    m_nTimerFlags = 0;
    const int index = settings_.SortInterval;
    if (index >= 0 && index <= 5) {
        m_nTimerFlags = bits[index];
        // Sorts once straight away, so a changed interval shows its effect without waiting for the
        // first tick.
        SortTick(index);
    }
}

// Re-sorts by the current column and direction. A tick that belongs to another interval than the
// chosen one is ignored, as is any tick while no sort column is set.
void COptionsRiskFrame::SortTick(int index)
{
    if (settings_.SortInterval != index || model_.SortColumn() < 0)
        return;
    model_.SortRows(model_.SortColumn(), model_.SortAscending());
    Refresh();
}

void COptionsRiskFrame::UpdateGroupPane()
{
    // With the totals in the status bar, pane 1 counts the groups, shown or not: "%d rows".
    if (auto* status = GetStatusBar(); status != nullptr && settings_.TotalStatus) {
        const std::string count = FormatQty(static_cast<long long>(model_.GroupCount()), true, false);
        status->SetPaneText(1, QString::fromStdString(tvl::FormatResText(Res(6348), {count})));
    }
}

// Loops over a copy of the model's list, because updating a row can move it in or out of the list,
// which would upset a loop over the list itself. The view is refreshed before the widths are
// fitted and the groups counted, so both work on the updated rows.
void COptionsRiskFrame::Refresh()
{
    // The cache recalculates its groups; rows that now pass or fail the filter move.
    for (auto* row : std::vector<RiskRow*>(model_.List()))
        model_.UpdateRow(*row);
    wnd_->Refresh();
    FitUnsetWidths();
    UpdateGroupPane();
}

void COptionsRiskFrame::FitUnsetWidths()
{
    // Shown columns whose width the trader never set grow to their widest text (a manager's many
    // groups are not measured at every refresh).
    if (services_.managerMode)
        return;
    QTableView* list = wnd_->List();
    const QFontMetrics fm(list->font());
    for (int c = 0; c < kRiskColumns; ++c) {
        // Passes over columns with a stored width and those hidden at width 0, so fitting cannot
        // bring a hidden column back.
        if (settings_.Widths[static_cast<std::size_t>(c)] >= 0 || list->columnWidth(c) <= 0)
            continue;
        int widest = wnd_->FittingWidth(c);
        for (RiskRow* r : model_.List())
            widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(model_.GetColumnText(*r, c))) + 16);
        // Columns grow here but do not shrink: a text 70 pixels wide needs 86 with the margin and
        // widens a column of 60, and the column stays at 86 when the text gets shorter. This keeps
        // the layout from jumping at each refresh.
        if (widest > list->columnWidth(c))
            list->setColumnWidth(c, widest);
    }
}

// Runs at each login through OnLoggedIn, so its steps have to be repeatable. Every service it uses
// is optional and is skipped when not installed.
void COptionsRiskFrame::StartUp()
{
    SetCaption(services_.traderId ? services_.traderId() : std::string());
    if (services_.registerPositions && services_.accounts)
        services_.registerPositions(services_.accounts(), true);
    // The list opens sorted by account; a later start-up (a new login) keeps the trader's sort.
    if (model_.SortColumn() < 0)
        model_.SortRows(1, true);
    if (services_.groups)
        model_.LoadPositions(services_.groups());
    Refresh();
}

// For message type 35 the item must be a CPositionItemEx, since it is cast without a check. A null
// item of that type skips the instrument test and still refreshes.
void COptionsRiskFrame::OnSubscribedData(CBaseMsg* msg, void* item)
{
    if (msg == nullptr)
        return;
    // Only equity and option positions feed the groups; a future's changes nothing here.
    if (msg->MsgType == 35 && item != nullptr) {
        const char instrument = static_cast<const CPositionItemEx*>(item)->Instrument;
        if (instrument != 'E' && instrument != 'O')
            return;
    }
    // Positions move the groups' sums (the cache has recalculated them); station and account
    // changes repaint. Quotes reach the window through the cache's refresh.
    if (msg->MsgType == 35 || msg->MsgType == 60 || msg->MsgType == 64)
        Refresh();
}

void COptionsRiskFrame::OnReply(CBaseMsg* msg)
{
    if (msg == nullptr)
        return;
    std::string text;
    // One reply type hands on its text here; for all others RiskReplyFor gets an empty string and
    // decides by type and rejection.
    if (auto* r = dynamic_cast<CConversionMaintRplyMsg*>(msg))
        text = r->Text;
    const RiskReplyAction a = RiskReplyFor(msg->MsgType, msg->IsReject(), text);
    // A warning takes precedence over a status text, and a warning id over a warning text. When a
    // warning is due but no warn service is installed, the status pane is left alone too.
    if (a.warningId != 0 || !a.warningText.empty()) {
        if (services_.warn)
            services_.warn(a.warningId != 0 ? Res(a.warningId) : a.warningText, Res(504));
    } else if (a.statusId != 0 && GetStatusBar() != nullptr) {
        GetStatusBar()->SetPaneText(0, QString::fromStdString(Res(a.statusId)));
    }
}

// The record comes untyped and must point to a CItemInfo, as the cast does not check it.
int COptionsRiskFrame::OnPositionGroupAdded(const std::string& key, void* record)
{
    model_.AddGroupRow(key, static_cast<CItemInfo*>(record));
    Refresh();
    return 0;
}

void COptionsRiskFrame::OnAcctReply()
{
    // Detaching comes before the refresh, so the rows are updated and drawn in their detached
    // state.
    model_.DetachGroups();
    Refresh();
}

void COptionsRiskFrame::OnLoggedIn() { StartUp(); }

// Gives null for several selected rows just as for none, which is how the commands for one row are
// switched off during a multiple selection.
RiskRow* COptionsRiskFrame::SelectedRow() const
{
    const auto rows = SelectedRows();
    return rows.size() == 1 ? rows.front() : nullptr;
}

std::vector<RiskRow*> COptionsRiskFrame::SelectedRows() const
{
    std::vector<RiskRow*> out;
    QItemSelectionModel* sel = wnd_->List()->selectionModel();
    if (sel == nullptr)
        return out;
    QModelIndexList rows = sel->selectedRows();
    // Qt gives the selected rows in no set order; sorting by row makes the copied and dragged
    // texts follow the list from top to bottom.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& i : rows)
        if (RiskRow* r = wnd_->Rows()->RowAt(i.row()))
            out.push_back(r);
    return out;
}

// OnCommand asks this first, so the tests here are also its preconditions: its cases use the
// shell, the filter and the row's group without checking them again. Loosening a test here means
// adding the check there.
bool COptionsRiskFrame::IsCommandEnabled(unsigned id) const
{
    if (!CRiskModel::IsCommandEnabled(static_cast<int>(id)))
        return false;
    const RiskRow* one = SelectedRow();
    switch (id) {
    // A label is required because the command reads the account and underlying from the row's
    // group.
    case kOrOpenPositions: return one != nullptr && one->HasLabel();
    case kOrCopy:
    case kOrHide: return !SelectedRows().empty();
    case kOrSelectAll:
    case kOrPrint: return !model_.List().empty();
    case kOrShowHidden: return model_.HasHidden();
    case kOrNewFilter: return filter_ != nullptr && !filter_->Conditions().empty();
    // The condition commands act on the data column the header was last right-clicked on.
    case kOrEditCondition: return filter_ != nullptr && headerColumn_ >= 0 && headerColumn_ < kRiskColumns;
    case kOrRemoveCondition:
        return filter_ != nullptr && headerColumn_ >= 0 && headerColumn_ < kRiskColumns &&
               filter_->Conditions().Contains(headerColumn_);
    // The cell is the one under the last right press in the list; both numbers are -1 when that
    // press hit no cell.
    case kOrFilterOnCell: return filter_ != nullptr && clickedRow_ >= 0 && clickedColumn_ >= 0;
    case kOrReloadFilter:
    case kOrOpenFilter:
    case kOrSaveFilter:
    case kOrSaveFilterAs: return filter_ != nullptr;
    case kOrSettings:
    case kOrToggleMenu:
    case kOrPrintDirect: return true;
    case kOrPreview: return !model_.List().empty();
    case kOrOpenEntry:
    case kOrOpenDepth: return one != nullptr && one->HasLabel();
    case kOrTas:
    case kOrChart: return one != nullptr && one->HasLabel() && services_.shell != nullptr;
    case kOrStockChart: return services_.shell != nullptr;
    case kOrLinkSymbol: return m_nLinkGroup > 0 && one != nullptr && one->HasLabel() && services_.shell != nullptr;
    case kOrSymbolToAll: return services_.shell != nullptr;
    case kOrInsertBlank: return one != nullptr && SelectedIndex() > 0;
    case kOrDeleteBlank: return one != nullptr && one->owned != nullptr;
    case kOrMoveUp: return one != nullptr && SelectedIndex() > 0;
    // With five rows the last one has index 4, and 4 + 1 is not below 5, so it cannot move further
    // down.
    case kOrMoveDown: return one != nullptr && SelectedIndex() + 1 < static_cast<int>(model_.List().size());
    default: return false;
    }
}

// The index counts in the model's list, which is what the row editing calls expect. It is -1 for
// no selection, for several rows, and for a row that is not in that list.
int COptionsRiskFrame::SelectedIndex() const
{
    const RiskRow* one = SelectedRow();
    const auto& list = model_.List();
    const auto it = std::find(list.begin(), list.end(), one);
    return one == nullptr || it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool COptionsRiskFrame::EditRows(unsigned id, bool fromKey)
{
    const int at = SelectedIndex();
    if (at < 0)
        return false;
    bool changed = false;
    // The selection follows the moved row: one moved down from 3 is selected again at 4. Deleting
    // sets -1, which asks for no new selection.
    int select = at;
    switch (id) {
    case kOrInsertBlank: changed = model_.InsertBlank(at); break;
    case kOrDeleteBlank: changed = model_.DeleteBlank(at); select = -1; break;
    case kOrMoveUp: changed = model_.MoveRow(at, -1); select = at - 1; break;
    case kOrMoveDown: changed = model_.MoveRow(at, 1); select = at + 1; break;
    default: break;
    }
    (void)fromKey;
    // When the model refuses the edit, the view and the selection stay as they are.
    if (changed) {
        wnd_->Refresh();
        if (select >= 0)
            wnd_->List()->selectRow(select);
    }
    return changed;
}

bool COptionsRiskFrame::OnHotkeyCommand(unsigned id, bool secondRange)
{
    if (hotkeys_ == nullptr || !services_.findHotkey)
        return false;
    // Ids of the second range lie 2000 above those of the first, so n and n + 2000 find the same
    // hotkey row.
    CHotKeyRow* hk = services_.findHotkey(secondRange ? id - 2000 : id);
    if (hk == nullptr)
        return false;
    // An action runs from either range. Other kinds are sent to their destinations from the second
    // range alone, with the selected row, which may be null.
    if (hk->Kind == hk::kKindAction)
        hotkeys_->RunHotkeyAction(hk);
    else if (secondRange)
        hotkeys_->SendHotKeyToDestinations(hk, SelectedRow());
    Refresh();
    return true;
}

// Runs a command and returns false when it is disabled or unknown. For the settings and the row
// edits the result is theirs, so a cancelled dialog or a refused edit gives false as well.
bool COptionsRiskFrame::OnCommand(unsigned id)
{
    if (!IsCommandEnabled(id))
        return false;
    switch (id) {
    case kOrOpenPositions:
        if (RiskRow* r = SelectedRow(); r != nullptr && services_.openPositions)
            services_.openPositions(r->group->Acct, r->group->Underlying);
        return true;
    case kOrSettings: return EditSettings();
    case kOrOpenEntry:
    case kOrOpenDepth: return true;  // no order window for a group row
    case kOrTas:
    case kOrChart:
    case kOrStockChart: {
        // The selected row's label: its group's underlying, empty unless exactly one row.
        const RiskRow* r = SelectedRow();
        const std::string label = r != nullptr && r->HasLabel() ? r->group->Underlying : std::string();
        if (id == kOrTas)
            services_.shell->OpenTas(label);
        else if (id == kOrChart)
            services_.shell->StartChart(label);
        else
            services_.shell->OpenStockChart(label);
        return true;
    }
    case kOrToggleMenu: ToggleMenu(); return true;
    case kOrPrint: return RunPrint(kOrPrint);
    case kOrPrintDirect: return RunPrint(kOrPrintDirect);
    case kOrPreview: return RunPrint(kOrPreview);
    case kOrLinkSymbol:
        // Only a row whose underlying the cache knows is linked.
        if (RiskRow* r = SelectedRow(); r != nullptr) {
            // The record is looked up on first use and kept on the row. While it is not found the
            // link stays null, so the next attempt asks again.
            if (r->quoteLink == nullptr && services_.findQuoteRecord)
                r->quoteLink = services_.findQuoteRecord(r->group->Underlying);
            if (r->quoteLink != nullptr)
                services_.shell->LinkSymbol(r->group->Underlying, r->group->Underlying, m_nLinkGroup);
        }
        return true;
    case kOrSymbolToAll: {
        const RiskRow* r = SelectedRow();
        // Without exactly one labelled row an empty symbol is sent to the windows.
        services_.shell->NotifyAllWindows(r != nullptr && r->HasLabel() ? r->group->Underlying : std::string());
        return true;
    }
    case kOrCopy: {
        std::string text;
        // Rows are parted by CR LF and cells by tabs. The columns run in the order of their ids, 0
        // to 12, whatever their order on screen, and hidden ones are included.
        for (RiskRow* r : SelectedRows()) {
            if (!text.empty())
                text += "\r\n";
            for (int c = 0; c < kRiskColumns; ++c)
                text += (c ? "\t" : "") + model_.GetColumnText(*r, c);
        }
        QApplication::clipboard()->setText(QString::fromStdString(text));
        return true;
    }
    case kOrSelectAll: wnd_->List()->selectAll(); return true;
    case kOrHide:
        model_.HideRows(SelectedRows());
        Refresh();
        return true;
    case kOrShowHidden:
        model_.ShowHidden();
        Refresh();
        return true;
    case kOrNewFilter:
        filter_->Clear();
        return true;
    case kOrReloadFilter:
        // A filter that was never loaded from or saved to a file has no name, and then there is
        // nothing to read again.
        if (!filter_->FileName().empty())
            filter_->Load(filter_->FileName());
        return true;
    case kOrRemoveCondition:
        filter_->RemoveColumn();
        return true;
    case kOrOpenFilter: filter_->Open(); return true;
    case kOrSaveFilter: filter_->Save(); return true;
    case kOrSaveFilterAs: filter_->SaveAs(); return true;
    case kOrEditCondition:
        filter_->EditColumn();
        return true;
    case kOrInsertBlank:
    case kOrDeleteBlank:
    case kOrMoveUp:
    case kOrMoveDown: return EditRows(id, false);
    case kOrFilterOnCell: {
        // The click stored a row number, not a row, and the popup stays open while data arrives,
        // so the number is looked up only now and may yield no row.
        RiskRow* r = wnd_->Rows()->RowAt(clickedRow_);
        if (r != nullptr)
            filter_->FilterOnCell(clickedColumn_, model_.GetColumnText(*r, clickedColumn_),
                                  model_.GetColumnValue(*r, clickedColumn_));
        return true;
    }
    default: return false;
    }
}

// Handles keys on the list, mouse presses on its viewport and mouse events on the header's
// viewport. Returning true keeps an event from the widget; whatever falls through goes on to the
// base class and then to the view.
bool COptionsRiskFrame::eventFilter(QObject* watched, QEvent* event)
{
    QTableView* list = wnd_->List();
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        // What a left drag does: Alt or Ctrl always drag; without them the setting decides
        // (a list that does not drag selects the band of rows it is drawn over).
        if (m->button() == Qt::LeftButton) {
            const bool held = (m->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0;
            // The press itself is not consumed, so the view still selects with it and then uses
            // this flag when the mouse moves.
            list->setDragEnabled(held || services_.clickDrag == 0);
        }
        if (m->button() == Qt::RightButton) {
            // A right press during a row drag gives the drag up before the menu opens.
            wnd_->RowDrag()->Cancel();
            const QModelIndex at = list->indexAt(m->position().toPoint());
            clickedRow_ = at.isValid() ? at.row() : -1;
            clickedColumn_ = at.isValid() ? at.column() : -1;
            // A right click inside a multiple selection keeps it, so the menu's commands act on
            // all its rows; a click on an unselected row selects that row.
            if (at.isValid() && !list->selectionModel()->isRowSelected(at.row(), {}))
                list->selectRow(at.row());
            QMenu* menu = BuildContextMenu();
            // popup() returns at once, so the menu must outlive this call and deletes itself when
            // closed.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(m->globalPosition().toPoint());
            return true;
        }
    }
    if (watched == list && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            OnCommand(kOrOpenPositions);
            return true;
        }
        // With one row selected, Insert and Delete are consumed even when the model refuses the
        // edit. Otherwise they pass on to the list.
        if (k->key() == Qt::Key_Insert && SelectedRow() != nullptr) {
            EditRows(kOrInsertBlank, true);
            return true;
        }
        if (k->key() == Qt::Key_Delete && SelectedRow() != nullptr) {
            EditRows(kOrDeleteBlank, true);
            return true;
        }
        // Consumed so that the view's own copy, which takes the text of the current cell alone,
        // does not replace the rows on the clipboard.
        if (k->matches(QKeySequence::Copy)) {
            OnCommand(kOrCopy);
            return true;
        }
    }
    // The header strip: a right-button drag moves the window; a release in place asks for the
    // window menu.
    QHeaderView* header = list->horizontalHeader();
    // The type is tested before the cast below, as other events reach this viewport too and are
    // not QMouseEvents.
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                       event->type() == QEvent::MouseButtonRelease;
    if (watched == header->viewport() && mouse) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
            headerDown_ = true;
            headerPress_ = m->globalPosition().toPoint();
            // Keeps the distance from the window's corner to the pointer. Pressed at 500, 300 with
            // the corner at 450, 280 it is 50, 20, so a pointer at 520, 310 moves the corner to
            // 470, 290.
            headerOffset_ = headerPress_ - frameGeometry().topLeft();
            // The filter's condition commands take the column under this click.
            headerColumn_ = header->logicalIndexAt(m->position().toPoint());
            if (filterOwner_ != nullptr)
                filterOwner_->ClickPoint = headerPress_;
            return true;
        }
        if (event->type() == QEvent::MouseMove && headerDown_) {
            move(m->globalPosition().toPoint() - headerOffset_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && m->button() == Qt::RightButton && headerDown_) {
            headerDown_ = false;
            const QPoint d = m->globalPosition().toPoint() - headerPress_;
            // Up to 3 pixels each way still counts as a release in place: an offset of 3, -3 opens
            // the menu, while 4, 0 was a drag.
            if (std::abs(d.x()) <= 3 && std::abs(d.y()) <= 3) {
                QMenu* menu = BuildWindowMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(m->globalPosition().toPoint());
            }
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

// Copies the settings into the dialog's fields and takes them back on OK. Cancel returns false
// before settings_ or the columns are touched.
bool COptionsRiskFrame::EditSettings()
{
    OrSettingsFields f;
    f.theme = settings_.SkinTheme;
    f.colours = settings_.Colours;
    f.font = settings_.SkinFont;
    f.gridLines = settings_.SkinGridLines;
    f.reloadFilter = settings_.RestoreFilter;
    // Positions 0 and 1 show the totals row; any other stored value is handed to the dialog as -1.
    f.totalsShown = settings_.TotalRowPos == 0 || settings_.TotalRowPos == 1;
    f.totalsPos = f.totalsShown ? settings_.TotalRowPos : -1;
    f.totalCols = NoTotalSlots();
    // The stored columns fill the first slots and the others keep what NoTotalSlots gave them. On
    // the way back negative ids are dropped, so slots 2, -1, 4 are stored as 2, 4.
    for (std::size_t i = 0; i < settings_.TotalCols.size() && i < f.totalCols.size(); ++i)
        f.totalCols[i] = settings_.TotalCols[i];
    QStringList titles;
    std::array<bool, 13> shown{};
    for (int c = 0; c < kRiskColumns; ++c) {
        titles << QString::fromStdString(Res(kRiskColumnTable[static_cast<std::size_t>(c)].titleId));
        shown[static_cast<std::size_t>(c)] = wnd_->List()->columnWidth(c) > 0;
    }
    COrSettingsDlg dlg(this, f, titles, shown);
    if (onSettingsDialog)
        QTimer::singleShot(0, &dlg, [this, &dlg] { onSettingsDialog(dlg); });
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const OrSettingsFields& r = dlg.m_fields;
    settings_.SkinTheme = r.theme;
    settings_.Colours = r.colours;
    settings_.SkinFont = r.font;
    settings_.SkinGridLines = r.gridLines;
    settings_.RestoreFilter = r.reloadFilter;
    settings_.TotalRowPos = AppliedTotalsPos(r);
    settings_.TotalCols.clear();
    for (int id : r.totalCols)
        if (id >= 0)
            settings_.TotalCols.push_back(id);
    for (int c = 0; c < kRiskColumns; ++c) {
        const bool on = r.visible[static_cast<std::size_t>(c)] != 0;
        int& w = settings_.Widths[static_cast<std::size_t>(c)];
        const int now = wnd_->List()->columnWidth(c);
        // A column switched off gets 0, one already shown keeps its width, and one newly shown
        // starts at 70 because its old width is not known any more.
        w = !on ? 0 : (now > 0 ? now : 70);
        wnd_->List()->setColumnWidth(c, w);
        wnd_->TotalsBar()->setColumnWidth(c, w);
    }
    // Has to come before the saves, since WriteSettings reads the widths and the order back from
    // the list.
    ApplySettings();
    WriteSettings(false);
    WriteSettings(true);
    return true;
}

// Gathers the live state of the window into settings_ and then saves it, so changes made directly
// to the order, widths or place in settings_ are overwritten here by what the window shows.
void COptionsRiskFrame::WriteSettings(bool toTemplate)
{
    if (services_.settingsFile.empty())
        return;
    QHeaderView* header = wnd_->List()->horizontalHeader();
    // The data columns in the list's order; the filler is not stored.
    std::size_t slot = 0;
    // The reverse of the ordering in ApplySettings: if column 2 stands leftmost, Order[0] becomes
    // 2.
    for (int v = 0; v < header->count() && slot < settings_.Order.size(); ++v)
        if (const int c = header->logicalIndex(v); c >= 0 && c < kRiskColumns)
            settings_.Order[slot++] = c;
    // After this every column has a stored width, so FitUnsetWidths has none left to grow.
    for (int c = 0; c < kRiskColumns; ++c)
        settings_.Widths[static_cast<std::size_t>(c)] = wnd_->List()->columnWidth(c);
    settings_.WindowPos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    // The same four numbers the constructor reads: title, menu, tool and status. The title is
    // written as 1 and the tool bar as 0, so "1,0,0,1" means a hidden menu bar and a shown status
    // bar.
    settings_.ControlBars = std::string("1,") + (menuBar()->isVisible() ? "1" : "0") + ",0," +
                            (GetStatusBar() && !GetStatusBar()->isHidden() ? "1" : "0");
    settings_.LinkGroup = m_nLinkGroup;
    settings_.Tabstop = m_bTabStop;
    settings_.Topmost = m_bTopmost;
    settings_.SnapParent = m_bSnapParent;
    settings_.SnapGroup = m_nSnapGroup;
    settings_.SnapSide = m_nSnapSide;
    const std::string filterFile = filter_ != nullptr ? filter_->FileName() : std::string();
    SaveOrSettings(settings_, m_strSection, toTemplate, services_.settingsFile, filterFile);
}

// Saves under another number by switching the section name for one write. The own name must be put
// back, because later saves use it.
void COptionsRiskFrame::SaveSettings(int number)
{
    const std::string own = m_strSection;
    m_strSection = OrSection(number);
    WriteSettings(false);
    m_strSection = own;
}

void COptionsRiskFrame::SaveAndClose(int number)
{
    SaveSettings(number);
    // Cleared before close(), so that closeEvent does not write the template as well.
    saveOnClose_ = false;
    close();
}

// Closes without saving anything to the settings sections from closeEvent.
void COptionsRiskFrame::CloseWindow()
{
    saveOnClose_ = false;
    close();
}

void COptionsRiskFrame::closeEvent(QCloseEvent* e)
{
    // A window the trader closes leaves its settings as the template of the next one.
    if (saveOnClose_ && !services_.settingsFile.empty()) {
        const std::string own = m_strSection;
        m_strSection = OrSection(0);
        WriteSettings(false);
        m_strSection = own;
    }
    CBaseFrame::closeEvent(e);
}

std::string COptionsRiskFrame::DragText() const
{
    QItemSelectionModel* sel = wnd_->List()->selectionModel();
    // The marked row is the list's current one, which need not be among the selected rows and may
    // be null.
    const RiskRow* mark = sel != nullptr ? wnd_->Rows()->RowAt(sel->currentIndex().row()) : nullptr;
    return CRiskModel::BuildDragText(mark, SelectedRows());
}

// Hands the frame out as its base type, so callers need not know the class. A parent, when given,
// owns the frame.
CBaseFrame* CreateOptionsRiskFrame(const OrFrameServices& services, QWidget* parent)
{
    return new COptionsRiskFrame(services, parent);
}

} // namespace tvl::positions
