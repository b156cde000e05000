// The position summary window over its list model.
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/positions/dialogparts/PosWindowMenu.h"
#include "FrontEnd/Zari/positions/ui/PsDialogHook.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDrag>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/core/PosPrint.h"
#include "FrontEnd/Zari/positions/ui/PsDelegate.h"
#include "FrontEnd/Zari/positions/ui/PsSettingsDlg.h"
#include "FrontEnd/Zari/positions/ui/PsTableModel.h"
#include "FrontEnd/Zari/positions/ui/PsTextSource.h"
#include "FrontEnd/Zari/colfilter/PsFilter.h"
#include "FrontEnd/Zari/colfilter/ui/HeaderFilterOwner.h"
#include "gui/controls/HeaderCtrl.h"
#include <QMenu>
#include <QMenuBar>
#include "gui/controls/StatusBar.h"
#include "msg/account/OpeningPosition.h"
#include "msg/account/TextRplyMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/trades/TradeAllocMsgs.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "platform/core/Profile.h"

namespace tvl::positions {
namespace {

// Returns the caller's text source when there is one; otherwise builds one from the service values
// into own and returns a reference to it. That reference lives just as long as own, so the frame,
// which passes ownTexts_, must have that member initialised before texts_ and keep it as long as
// anything reads texts_.
const IPosTexts& PickTexts(const PsFrameServices& s, std::unique_ptr<IPosTexts>& own) {
    if (s.texts != nullptr)
        return *s.texts;
    own = std::make_unique<CPsTextSource>();
    own->defaultDecimals = s.priceDecimals;
    own->averageDecimals = s.averageDecimals;
    own->tickArrow = s.tickArrow;
    return *own;
}

// A position row as the column filter tests it.
class FilterRow : public tvl::monitor::IFilterRow {
public:
    // Holds references, not copies, so it is meant for the length of one test: the frame's
    // model_.filter callback builds one on the stack for each row and drops it after MatchesRow.
    FilterRow(const CPosRow& row, const CPosListModel& model) : row_(row), model_(model) {}
    bool HasRecord() const override { return row_.Pos != nullptr; }
    // The key is a zero-based column id. Text columns are compared by their plain string, the
    // others by the text the list shows, which depends on the decimals and options in force.
    std::string CellText(int key) const override {
        return IsTextColumn(key) ? CellString(row_, key)
                                 : tvl::positions::CellText(row_, key, model_.Texts(), model_.Options());
    }
    // The filter counts list columns, where column 0 is the narrow lead column, so the id is one
    // less: list column 42 reads the value of column id 41.
    double SortValue(int listColumn) const override { return CellValue(row_, listColumn - 1, model_.Settings().ExpAbs); }
    // The verdict is taken from what MatchesRow returns, so there is nothing to keep on the row.
    void SetPasses(bool) override {}

private:
    const CPosRow& row_;
    const CPosListModel& model_;
};

// The filter with the opener's lists: a text-list condition holding every text of one list.
class CPsStartFilter : public tvl::monitor::CPsFilter {
public:
    using CPsFilter::CPsFilter;
    // An empty list sets no condition at all, which leaves the column unfiltered; a condition
    // holding no values would be a different thing. The frame calls this once for each of the
    // opener's lists, before the filter is handed to the model.
    void SetTextList(int key, const std::vector<std::string>& texts) {
        if (texts.empty())
            return;
        auto item = std::make_unique<CFilterItem>();
        item->m_nKind = 3;
        for (const std::string& t : texts) {
            item->AddValue(t);
            // The pattern is the same list joined by commas, with none before the first text: "AB"
            // and "CD" give "AB,CD". The values added above and this pattern have to name the same
            // texts.
            item->m_strPattern += (item->m_strPattern.empty() ? "" : ",") + t;
        }
        // The filter takes ownership of the item, so item is empty from this line on. The heading
        // is rewritten after the condition is stored, so that it can reflect it.
        StoreNew(key, std::move(item));
        RewriteHeading(key);
    }
};

} // namespace

// ---- the list view's drags ----

void CPsListView::mousePressEvent(QMouseEvent* e) {
    // Shift is masked out on purpose of the test: a Shift press still counts as plain and starts a
    // band, while Alt or Ctrl goes to the table's own handling. A press that starts a band is not
    // passed on, so QTableView begins neither a selection nor a drag of its own.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (e->button() == Qt::LeftButton && clickDrag == 1 && mods == Qt::NoModifier) {
        band_ = true;
        bandStart_ = e->position().toPoint().y();
        // At the press the band has no height (low equals high), so no row edge can lie inside it
        // and just the row under the pointer is selected.
        SelectBand(bandStart_);
        return;
    }
    QTableView::mousePressEvent(e);
}

// After a cancelled band the moves are swallowed until the button comes up. Passed on, they would
// reach QTableView in the middle of a press it was not told about.
void CPsListView::mouseMoveEvent(QMouseEvent* e) {
    if (bandCancelled_)
        return;
    if (band_) {
        if (e->buttons() & Qt::LeftButton)
            SelectBand(e->position().toPoint().y());
        return;
    }
    QTableView::mouseMoveEvent(e);
}

// The left release that ends a band, cancelled or not, is consumed because its press was consumed
// too. Both flags are cleared together, so the next press starts afresh.
void CPsListView::mouseReleaseEvent(QMouseEvent* e) {
    if ((band_ || bandCancelled_) && e->button() == Qt::LeftButton) {
        band_ = bandCancelled_ = false;
        return;
    }
    QTableView::mouseReleaseEvent(e);
}

// Rebuilds the whole selection from the band's start to y at each move, so drawing the band back
// drops rows again. A row is taken when its top or bottom edge lies strictly inside the band, or
// when the pointer is on it. With rows 20 high, a band from 30 to 70 takes rows 1 (20 to 40), 2
// (40 to 60) and 3 (60 to 80); drawn back to 35 it holds no edge and row 1 stays through the
// pointer test.
void CPsListView::SelectBand(int y) {
    const int low = std::min(bandStart_, y), high = std::max(bandStart_, y);
    QItemSelection sel;
    const int last = model()->columnCount() - 1;
    for (int r = 0; r < model()->rowCount(); ++r) {
        const int top = rowViewportPosition(r), bottom = top + rowHeight(r);
        if ((top > low && top < high) || (bottom > low && bottom < high) || rowAt(y) == r)
            sel.select(model()->index(r, 0), model()->index(r, last));
    }
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current row without touching the selection just made. Below the last row
    // rowAt gives -1 and the current row stays where it was. The frame reads the current row as
    // the model's selection mark.
    if (const int under = rowAt(y); under >= 0)
        selectionModel()->setCurrentIndex(model()->index(under, 1), QItemSelectionModel::NoUpdate);
}

void CPsListView::startDrag(Qt::DropActions) {
    // With a click-drag setting other than "drag out", a plain drag takes nothing out.
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (clickDrag != 0 && mods == Qt::NoModifier)
        return;
    // Alt with exactly one selected row drags the row itself, to be moved inside this list. Any
    // other drag carries the text that the dragText callback builds.
    const bool alt = QApplication::keyboardModifiers() & Qt::AltModifier;
    const QModelIndexList rows = selectionModel()->selectedRows();
    // The mime object has no owner until setMimeData hands it to the drag, so each early return
    // before that has to delete it.
    auto* mime = new QMimeData;
    if (alt && rows.size() == 1) {
        mime->setData(kRowMime, RowDragData(rows.front().row()));
    } else {
        // The text is remembered before startDrags is looked at, so lastDragText shows what would
        // have been taken out even when no drag is started.
        lastDragText = dragText ? dragText() : std::string();
        if (lastDragText.empty()) {
            delete mime;
            return;
        }
        mime->setText(QString::fromStdString(lastDragText));
    }
    if (!startDrags) {
        delete mime;
        return;
    }
    // Qt disposes of the drag object once the drag is over, so it must be made with new and not
    // deleted here. exec returns after the drop or the cancel.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(alt ? Qt::MoveAction : Qt::CopyAction);
}

// The moved row's drag names this list too: a row goes only where it came from, so an Alt-drag
// dropped on another position window moves nothing there.
QByteArray CPsListView::RowDragData(int row) const {
    // The form is "address:row", both in decimal, so row 4 of a list at address 94012345 travels
    // as "94012345:4". OwnDraggedRow splits at the colon and must be changed together with this
    // line.
    return QByteArray::number(reinterpret_cast<quintptr>(this)) + ':' + QByteArray::number(row);
}

// Gives the row of a drag that began in this very list, else -1. The data must have exactly two
// parts with a whole number as the second; parts[0] is read after ok has proved that there are two
// parts. The drag enter, drag move and drop handlers all decide by this result.
int CPsListView::OwnDraggedRow(const QMimeData* mime) const {
    if (mime == nullptr || !mime->hasFormat(kRowMime))
        return -1;
    const QList<QByteArray> parts = mime->data(kRowMime).split(':');
    bool ok = false;
    const int row = parts.size() == 2 ? parts[1].toInt(&ok) : -1;
    if (!ok || parts[0] != QByteArray::number(reinterpret_cast<quintptr>(this)))
        return -1;
    return row;
}

void CPsListView::dragEnterEvent(QDragEnterEvent* e) {
    // Accepting here is what lets Qt go on sending move and drop events. Text and rows of other
    // lists are refused, though the view is set to accept drops.
    if (OwnDraggedRow(e->mimeData()) >= 0)
        e->acceptProposedAction();
    else
        e->ignore();
}

void CPsListView::dragMoveEvent(QDragMoveEvent* e) {
    if (OwnDraggedRow(e->mimeData()) >= 0)
        e->acceptProposedAction();
    else
        e->ignore();
}

// The drop is tested again rather than relying on the earlier move events, since the row number is
// needed from the data anyway.
void CPsListView::dropEvent(QDropEvent* e) {
    const int from = OwnDraggedRow(e->mimeData());
    if (from < 0) {
        e->ignore();
        return;
    }
    // The ten pixels make a drop in the lower half of a row count for the next one. With rows 20
    // high, a drop at y 25 looks up 35 and finds row 1, while a drop at 32 looks up 42 and finds
    // row 2.
    int to = rowAt(e->position().toPoint().y() + 10);
    // Below the last row the target is the row count, one past the last index, which stands for
    // the end of the list.
    if (to < 0)
        to = model()->rowCount();
    if (moveRow)
        moveRow(from, to);
    e->acceptProposedAction();
}

// ---- the frame ----

CPositionSummaryFrame::CPositionSummaryFrame(const PsFrameServices& services, QWidget* parent)
    : CBaseFrame(parent), services_(services), texts_(PickTexts(services_, ownTexts_)),
      model_(*services_.data, texts_) {
    // The order in this constructor matters: the section name picks the settings to load, the
    // loaded values shape the widgets in BuildUi, the filter needs the view and header that
    // BuildUi makes, and ApplySettings comes last because it touches all of them. Rows and quotes
    // are asked for later, in StartUp.
    SetWindowKind(kWindowKind);
    m_strSection = PsSection(services_.instance);
    m_nMailPane = 5;
    // Bit 0 is set outside manager mode. UpdateSortTimer builds the same value anew and adds the
    // bit of the chosen sort interval, so a change here has to be made there too.
    m_nTimerFlags = services_.managerMode ? 0 : 1;
    model_.managerMode = services_.managerMode;
    model_.accountDetail = services_.accountDetail;
    // The hotkeys are made first because the command object is given a reference to them. Control
    // also runs the other way: a hotkey can start a menu command through runCommand, which leads
    // back into OnCommand.
    hotkeys_ = std::make_unique<CPosHotkeys>(model_, *services_.shell, *services_.gate);
    commands_ = std::make_unique<CPosCommands>(model_, *hotkeys_, *services_.shell, *services_.gate);
    hotkeys_->runCommand = [this](unsigned id) { OnCommand(id); };
    // Binds the window's identity to the model's quote requests, so that the answers can be sent
    // to this window. Empty keys are dropped, and without a requestQuote service nothing is asked.
    model_.requestQuote = [this](const std::string& key, char instrument) {
        if (services_.requestQuote && !key.empty())
            services_.requestQuote(GetIdentity(), key, instrument, true);
    };
    model_.listChanged = [this] { OnModelChanged(); };

    if (!services_.settingsFile.empty()) {
        LoadPsSettings(model_.Settings(), frameValues_, m_strSection, services_.settingsFile);
        // At most the first 80 characters of the saved place are parsed. A text that does not
        // parse is treated like no saved place and leads to the default size below.
        const std::string pos = GetPrivateProfileString(m_strSection.c_str(), "WindowPos", "",
                                                        services_.settingsFile.c_str()).substr(0, 80);
        if (const auto place = tvl::frames::ParseWindowPos(pos)) {
            // The saved size is used in either case; the flag passed to PlaceWindow decides about
            // the position. It is false just when the section name contains "-0" and another
            // window is already open, so "PositionSummary-1" keeps its place even then.
            RequestSize(place->Width(), place->Height());
            // A second window opened from the template is placed by the system.
            PlaceWindow(*place, m_strSection.find("-0") == std::string::npos || !services_.otherWindowOpen);
        } else {
            // No size saved yet: room for a position's first columns, as the order monitor opens.
            resize(760, 300);
        }
        // "ControlBars" names title, menu, (unused) and status bar, a missing number counting as 0;
        // files written before it carry the three keys of their own, each shown by default.
        constexpr const char* kAbsent = "\x7f";
        const char* file = services_.settingsFile.c_str();
        // The default is a character that no list of numbers contains, so a key that is not in the
        // file can be told from one that holds "0,0,0,0".
        const std::string bars = GetPrivateProfileString(m_strSection.c_str(), "ControlBars", kAbsent, file);
        if (bars != kAbsent) {
            // sscanf leaves the numbers it does not reach untouched, so the zeros set here decide
            // what a short list means: "1,1" shows the title and the menu and hides the status
            // bar.
            int title = 0, menu = 0, tool = 0, status = 0;
            std::sscanf(bars.c_str(), "%d,%d,%d,%d", &title, &menu, &tool, &status);
            frameValues_.Title = title != 0;
            frameValues_.Menu = menu != 0;
            frameValues_.Status = status != 0;
        } else {
            frameValues_.Title = GetPrivateProfileInt(m_strSection.c_str(), "ShowTitle", 1, file) != 0;
            frameValues_.Menu = GetPrivateProfileInt(m_strSection.c_str(), "ShowMenu", 1, file) != 0;
            frameValues_.Status = GetPrivateProfileInt(m_strSection.c_str(), "ShowStatus", 1, file) != 0;
        }
    }
    // The base frame works with its own members, which are filled once from the loaded values.
    // SaveViewSettings copies the link group, tab stop and topmost state back from them before it
    // writes.
    m_nLinkGroup = frameValues_.LinkGroup;
    m_bTabStop = frameValues_.Tabstop;
    m_bTopmost = frameValues_.Topmost;
    m_bSnapParent = frameValues_.SnapParent;
    m_nSnapGroup = frameValues_.SnapGroup;
    m_nSnapSide = frameValues_.SnapSide;
    if (m_bTopmost)
        SetTopmost();
    m_nRqDlgX = model_.Settings().RqDlgX;
    m_nRqDlgY = model_.Settings().RqDlgY;
    // The flag is set while the window is still hidden. Qt hides a shown window when its flags
    // change, so a later change would need another show.
    if (!frameValues_.Title)
        setWindowFlag(Qt::FramelessWindowHint, true);
    BuildUi();
    // The menu bar is still empty, so this toggle fills and shows it. It must come after BuildUi,
    // because building the popups reads the selection from the view. The filter does not exist
    // yet, but each popup asks again for its enabled commands as it opens.
    if (frameValues_.Menu)
        ToggleMenu();
    // Without a filter host both filterOwner_ and filter_ stay null and the model lists its rows
    // unfiltered. The rest of the class therefore tests filter_ before using it.
    if (services_.filterHost != nullptr) {
        filterOwner_ = std::make_unique<tvl::monitor::CHeaderFilterOwner>(view_, header_, *services_.filterHost);
        filterOwner_->Rebuild = [this] {
            model_.RebuildList();
            RefreshView();
        };
        filterOwner_->Caption = [this](const std::string& text) { SetCaption(services_.shell->TraderId() + text); };
        // The derived type is kept until the opener's lists are set, since SetTextList is not part
        // of the base class; then the filter moves into filter_. The keys 0, 1 and 58 are the
        // column ids for symbols, accounts and underlyings.
        auto filter = std::make_unique<CPsStartFilter>(*filterOwner_);
        filter->SetTextList(0, services_.start.symbols);
        filter->SetTextList(1, services_.start.accounts);
        filter->SetTextList(58, services_.start.underlyings);
        filter_ = std::move(filter);
        // The model calls this for a row while it builds its list. It goes through filter_ at each
        // call, so a changed condition takes effect at the next RebuildList without installing the
        // callback again.
        model_.filter = [this](CPosRow& row) {
            FilterRow r(row, model_);
            return filter_->MatchesRow(r);
        };
        // A filter that was not loaded from a file has nothing to read again, and its conditions
        // stay as they are. The reload menu command uses this same function.
        hotkeys_->reloadFilter = [this] {
            if (!filter_->FileName().empty())
                filter_->Load(filter_->FileName());
        };
        // The last file is just remembered as a name. Loading a file at the start takes both the
        // restore setting and a startup filter name.
        if (!model_.Settings().LastFilter.empty())
            filter_->SetLastFileName(model_.Settings().LastFilter);
        if (model_.Settings().RestoreFilter && !model_.Settings().StartupFilter.empty())
            filter_->Load(model_.Settings().StartupFilter);
    }
    // Start-up: sorted by the account column, ascending.
    model_.SetSort(2, true);
    // List column 2 is column id 1, the account column. The header keeps its own copy of the sort
    // column and direction for its arrow, so both have to be told.
    header_->SetSortCol(2);
    header_->SetSortUp(true);
    ApplySettings();
}

CPositionSummaryFrame::~CPositionSummaryFrame() {
    // The callbacks go first: they capture this, and a model change while the views are taken down
    // would otherwise call into a frame that is half gone.
    model_.listChanged = nullptr;
    model_.requestQuote = nullptr;
    // The views ask the list model and its texts while they go: they go first, unwatched.
    view_->removeEventFilter(this);
    view_->viewport()->removeEventFilter(this);
    header_->viewport()->removeEventFilter(this);
    // takeCentralWidget gives up the frame's ownership, so the list, header, totals and tab bar
    // can be deleted now. Left to the base class, they and the two table models would be deleted
    // after the members model_ and texts_, which they read. The views go before the table models
    // they show.
    delete takeCentralWidget();
    delete tableModel_;
    delete totalsModel_;
    // The name of the last filter is shared by all position windows: it is written to both
    // sections, whichever one this window uses. Without a filter object the loaded name is written
    // back unchanged.
    const std::string last = filter_ != nullptr ? filter_->LastFileName() : model_.Settings().LastFilter;
    if (!services_.settingsFile.empty())
        for (const char* section : {"PositionSummary-1", "PositionSummary-0"})
            WritePrivateProfileString(section, "LastFilter", last.c_str(), services_.settingsFile.c_str());
}

std::string CPositionSummaryFrame::Res(int id) const { return texts_.ResString(id); }

// Builds two tables with the same columns: the list, and a one-row totals table. The totals table
// has no visible header or scroll bars and follows the list in widths, column order and scrolling
// through the signals connected below. Both read the same model_; the flag given to the table
// model and the delegate tells them apart.
void CPositionSummaryFrame::BuildUi() {
    auto* central = new QWidget(this);
    layout_ = new QVBoxLayout(central);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    view_ = new CPsListView(central);
    view_->setProperty("ctrlId", 59648);
    tableModel_ = new CPsTableModel(model_, false, this);
    view_->setModel(tableModel_);
    header_ = new CTvlHeaderCtrl(view_);
    header_->SetIsListCtrl(true);
    view_->setHorizontalHeader(header_);
    header_->setSectionsMovable(true);
    header_->setSectionsClickable(true);
    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->verticalHeader()->hide();
    // The row height follows the font: a font 15 pixels high gives rows of 19. ApplySettings works
    // it out the same way when the settings bring another font.
    view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(view_->font()).height() + 4);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->setDragEnabled(true);
    view_->setAcceptDrops(true);
    view_->setDragDropMode(QAbstractItemView::DragDrop);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    delegate_ = new CPsDelegate(model_, false, this);
    view_->setItemDelegate(delegate_);
    view_->dragText = [this] { return model_.BuildDragText(); };
    view_->clickDrag = services_.clickDrag;
    view_->moveRow = [this](int from, int to) {
        model_.DropDraggedRow(from, to);
        RefreshView();
    };
    // Two filters are needed for the list because Qt delivers key presses to the view and mouse
    // events to its viewport. The header is a scroll area as well, so its mouse events are caught
    // on its viewport.
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    header_->viewport()->installEventFilter(this);

    totals_ = new QTableView(central);
    totals_->setProperty("ctrlId", 1759);
    totalsModel_ = new CPsTableModel(model_, true, this);
    totals_->setModel(totalsModel_);
    totals_->horizontalHeader()->hide();
    totals_->verticalHeader()->hide();
    totals_->setShowGrid(false);
    totals_->setSelectionMode(QAbstractItemView::NoSelection);
    totals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals_->setItemDelegate(new CPsDelegate(model_, true, this));
    // The totals row takes the list's row height, and the table is held at one row plus 4 pixels:
    // 19 pixel rows give a table 23 high.
    totals_->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
    totals_->setFixedHeight(view_->verticalHeader()->defaultSectionSize() + 4);

    tabs_ = new QTabBar(central);
    tabs_->setProperty("ctrlId", 1708);
    tabs_->addTab(QStringLiteral("Positions"));
    tabs_->addTab(QStringLiteral("Spreads"));
    // Connected after the tabs are added, because adding the first tab already makes it current
    // and would start SwitchTab during construction. The syncing_ test stops the change that
    // SwitchTab itself makes to the tab bar from calling it again.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (!syncing_)
            SwitchTab(index);
    });

    layout_->addWidget(totals_);
    layout_->addWidget(view_, 1);
    layout_->addWidget(tabs_);
    setCentralWidget(central);

    auto* status = new CTvlStatusBar(this);
    AttachStatusBar(status);
    setStatusBar(status);
    status->setVisible(frameValues_.Status);
    // A double-click on the link pane (5 with the totals panes, 1 without) opens the mail.
    connect(status, &CTvlStatusBar::doubleClicked, this, [this, status](QPoint at) {
        if (status->GetPaneAtPoint(at) == m_nMailPane && services_.mainCommand)
            services_.mainCommand(32782);
    });

    // The arrow is read back from the model after the click, because the model decides the new
    // column and direction.
    connect(header_, &QHeaderView::sectionClicked, this, [this](int logical) {
        model_.SortByColumn(logical);
        header_->SetSortCol(model_.SortColumn());
        header_->SetSortUp(model_.SortAscending());
        RefreshView();
    });
    // While syncing_ is set a resize comes from the program and must not be stored. Stored widths
    // count as chosen by the user, so recording a fitted width would stop FitUnsetWidths from
    // widening that column again. A resize by the user is stored, copied to the totals table, and
    // followed by a new fit of the last column unless that column was the one resized.
    connect(header_, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (syncing_)
            return;
        if (logical >= 1 && logical <= kColumnCount)
            model_.Settings().Widths[static_cast<std::size_t>(logical - 1)] = size;
        totals_->setColumnWidth(logical, size);
        if (logical != kListColumns - 1)
            FitFiller();
    });
    // Positions are display places, not column ids, so the same move gives the same result just as
    // long as both headers had the same order before it. ApplySettings establishes that by running
    // ApplyColumns on both tables.
    connect(header_, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (!syncing_)
            totals_->horizontalHeader()->moveSection(from, to);
    });
    connect(header_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) {
                // Keeps the column for the header commands: CommandState passes it on and derives
                // from it whether that column is filtered.
                headerColumn_ = header_->logicalIndexAt(at);
                if (filterOwner_ != nullptr)
                    filterOwner_->ClickPoint = header_->mapToGlobal(at);
            });
    // The totals table has no scroll bar of its own to use, so the list's position is passed on to
    // keep the totals under their columns.
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, totals_->horizontalScrollBar(),
            &QScrollBar::setValue);
    // The connection goes to the selection model, so it has to follow setModel, which gives the
    // view a new one. currentChanged is connected as well, since the current row can move without
    // a change of the selection and the model keeps it as its mark.
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ReadSelectionFromView(); });
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ReadSelectionFromView(); });
    connect(view_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { DoubleClickRow(index.row(), index.column()); });
    connect(view_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Column 0 is wide enough to click on the Spreads tab alone, where it opens and closes a
        // spread; on the Positions tab its width is 0.
        if (model_.Tab() == 1 && index.column() == 0) {
            model_.ToggleSpread(index.row());
            RefreshView();
        }
    });
}

// Lays out one table from the stored widths and order; it must be run on the list and on the
// totals table alike. At the end it clears syncing_ whatever it was before, so it is not to be
// called from inside another stretch that relies on the flag.
void CPositionSummaryFrame::ApplyColumns(QTableView* view) {
    QHeaderView* h = view->horizontalHeader();
    syncing_ = true;
    const PsSettings& s = model_.Settings();
    for (int id = 0; id < kColumnCount; ++id) {
        const int w = s.Widths[static_cast<std::size_t>(id)];
        // A negative stored width means that none was chosen. Such a column starts at its default
        // width and may be widened later by FitUnsetWidths; a stored 0 is a choice and keeps the
        // column hidden.
        view->setColumnWidth(id + 1, w >= 0 ? w : DefaultColumnWidth(id));
    }
    // The lead column is a square as wide as a row is high on the Spreads tab and 0 elsewhere. The
    // height is taken from the list even when the totals table is laid out, so that the two line
    // up.
    const int lead = model_.Tab() == 1 ? view_->verticalHeader()->defaultSectionSize() : 0;
    view->setColumnWidth(0, lead);
    view->setColumnWidth(91, 70);
    // Display order from the order array. A stored order may name an id twice (a short list is
    // filled up by position): each column is shown once, at the first place that names it, and
    // the columns no place names follow.
    std::vector<bool> placed(kColumnCount, false);
    // Display place 0 belongs to the lead column, so filling starts at 1. An order of 5, 5, 3 puts
    // id 5 at place 1, skips the second 5 and puts id 3 at place 2. next advances just when a
    // column is placed, so skipped entries leave no gaps.
    int next = 1;
    for (int k = 0; k < 91; ++k) {
        const int id = s.Order[static_cast<std::size_t>(k)];
        if (id < 0 || id >= kColumnCount || placed[static_cast<std::size_t>(id)])
            continue;
        placed[static_cast<std::size_t>(id)] = true;
        // The visual index is read afresh for each id because every earlier moveSection has
        // shifted the columns after it.
        const int from = h->visualIndex(id + 1);
        if (from != next)
            h->moveSection(from, next);
        ++next;
    }
    syncing_ = false;
}

// Lists the column ids from left to right as displayed, leaving out the lead column and columns of
// width 0. The clipboard text is built from this, so it follows the user's order.
std::vector<int> CPositionSummaryFrame::VisibleColumnIds() const {
    std::vector<int> ids;
    QHeaderView* h = view_->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (logical >= 1 && logical <= kColumnCount && view_->columnWidth(logical) >= 1)
            ids.push_back(logical - 1);
    }
    return ids;
}

// Gives the width in pixels that shows the heading, every row's text and the totals text in full,
// or 0 for a list column that has no id. The heading gets 12 pixels for the arrow and all get 12
// as margin, so a heading 50 pixels wide asks for at least 74. Unless headingOnly is set this
// walks through all rows, so its cost grows with the list.
int CPositionSummaryFrame::AutoFitColumn(int listColumn, bool headingOnly) const {
    const int id = listColumn - 1;
    if (id < 0 || id >= kColumnCount)
        return 0;
    const QFontMetrics text(view_->font());
    const QFontMetrics head(header_->font());
    // The header also holds the sort arrow.
    int widest = head.horizontalAdvance(QString::fromStdString(ColumnTitle(id, texts_))) + 12;
    if (headingOnly)
        return widest + 12;
    for (int i = 0; i < model_.ItemCount(); ++i)
        widest = std::max(widest, text.horizontalAdvance(QString::fromStdString(model_.CellTextAt(i, id))));
    if (model_.ShowsTotalsRow()) {
        const auto& all = model_.Settings().TotalCols;
        const std::vector<int> cols(all.begin(), all.end());
        widest = std::max(widest, text.horizontalAdvance(QString::fromStdString(
                                      TotalText(model_.TotalsRow(), id, texts_, model_.Options(), cols))));
    }
    return widest + 12;
}

// Puts syncing_ back to what it was instead of clearing it, because it may be called with the flag
// already set. With the flag set the resize signal does nothing, so the new width has to be copied
// to the totals table by hand.
void CPositionSummaryFrame::FitFiller() {
    const bool was = syncing_;
    syncing_ = true;
    header_->ResizeLastColumn();
    totals_->setColumnWidth(kListColumns - 1, view_->columnWidth(kListColumns - 1));
    syncing_ = was;
}

// Widens the columns whose width the user has not chosen. A default width of 0 marks a column that
// is hidden until chosen, and it is left alone. Columns grow but do not shrink here, so the layout
// does not jump to and fro as values change. The flag keeps the fitted widths out of the settings.
void CPositionSummaryFrame::FitUnsetWidths(bool headingsOnly) {
    const PsSettings& s = model_.Settings();
    bool widened = false;
    syncing_ = true;
    for (int id = 0; id < kColumnCount; ++id) {
        if (s.Widths[static_cast<std::size_t>(id)] >= 0 || DefaultColumnWidth(id) <= 0)
            continue;
        const int fit = AutoFitColumn(id + 1, headingsOnly);
        if (fit > view_->columnWidth(id + 1)) {
            view_->setColumnWidth(id + 1, fit);
            totals_->setColumnWidth(id + 1, fit);
            widened = true;
        }
    }
    syncing_ = false;
    if (widened)
        FitFiller();
}

void CPositionSummaryFrame::ApplySettings() {
    const PsSettings& s = model_.Settings();
    // The list font of the settings (as its text), for the list, its header and the totals bar.
    if (!s.SkinFont.empty()) {
        QFont f = view_->font();
        // A font text that Qt cannot read leaves the present fonts and row heights as they are.
        if (f.fromString(QString::fromStdString(s.SkinFont))) {
            for (QTableView* v : {static_cast<QTableView*>(view_), totals_}) {
                v->setFont(f);
                v->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);
            }
            header_->setFont(f);
        }
    }
    ApplyColumns(view_);
    ApplyColumns(totals_);
    // Comes after both tables have their columns, since the last column takes its width from what
    // the others leave.
    FitFiller();
    QPalette pal = view_->palette();
    pal.setColor(QPalette::Base, CPsDelegate::ToColor(s.Get(PsSettings::First)));
    view_->setPalette(pal);
    totals_->setPalette(pal);
    ApplyTotalRowPos();
    UpdateStatusPanes();
    UpdateSortTimer();
    // The header marks the sort column as sorted automatically when an interval is set; a negative
    // interval means that rows are sorted again on request and not by time.
    if (model_.SortColumn() >= 0)
        header_->SetAutoSort(model_.SortColumn(), s.SortInterval >= 0);
}

void CPositionSummaryFrame::ApplyTotalRowPos() {
    const int pos = model_.Settings().TotalRowPos;
    // Taken out first, so that the places count without it: the layout then holds the list at 0
    // and the tabs at 1. Inserting at 0 puts the totals above the list, at 1 between list and
    // tabs. With any other setting they stay out of the layout and hidden.
    layout_->removeWidget(totals_);
    if (pos == 0 || pos == 1) {
        layout_->insertWidget(pos == 0 ? 0 : 1, totals_);
        totals_->show();
    } else {
        totals_->hide();
    }
}

void CPositionSummaryFrame::UpdateStatusPanes() {
    auto* status = GetStatusBar();
    if (status == nullptr)
        return;
    // With totals the bar has pane 0 for messages, panes 1 to 4 for the totals that RefreshView
    // writes, and pane 5 at the end; without them just panes 0 and 1. m_nMailPane must change
    // together with the panes, because the double-click handler compares the clicked pane with it.
    if (model_.Settings().TotalStatus) {
        status->SetPanes({-1, 120, 120, 140, 140, 15});
        m_nMailPane = 5;
    } else {
        status->SetPanes({-1, 15});
        m_nMailPane = 1;
    }
}

void CPositionSummaryFrame::UpdateSortTimer() {
    // Interval choices 0 to 5 pick these timer bits in turn, and bit 6 is left out. Choice 3 gives
    // 1 << 7, which is 128, and with bit 0 outside manager mode the flags become 129. Any other
    // choice leaves no sort bit set, so timed sorting is off.
    static const unsigned bits[] = {1u << 3, 1u << 4, 1u << 5, 1u << 7, 1u << 8, 1u << 9};
    m_nTimerFlags = services_.managerMode ? 0 : 1;
    const int index = model_.Settings().SortInterval;
    if (index >= 0 && index <= 5) {
        // The rows are sorted at once, so that the list does not wait a full interval after the
        // setting is made.
        model_.ResortRows();
        m_nTimerFlags |= bits[index];
    }
}

// Ticks of an interval other than the chosen one are passed over, so a late tick after a change of
// the setting does nothing. The same goes for a list without a sort column.
void CPositionSummaryFrame::SortTick(int index) {
    if (model_.Settings().SortInterval != index || model_.SortColumn() < 0)
        return;
    model_.ResortRows();
    RefreshView();
}

// Hides the base version to put the optional prefix in front: prefix "Desk" and text "T1" give
// "Desk - T1", an empty prefix leaves the text alone. The filter's caption callback comes through
// here too.
void CPositionSummaryFrame::SetCaption(const std::string& text) {
    const std::string prefix = services_.captionPrefix ? services_.captionPrefix() : std::string();
    CBaseFrame::SetCaption(prefix.empty() ? text : prefix + " - " + text);
}

// Runs again at each login, so it has to bear repeating: it resets the caption to the trader id,
// registers the accounts once more and goes to the Positions tab, which gives back and renews the
// quotes.
void CPositionSummaryFrame::StartUp() {
    SetCaption(services_.shell->TraderId());
    if (services_.registerPositions)
        services_.registerPositions(GetIdentity(), services_.data->AccountNames(), true);
    SwitchTab(0);
}

void CPositionSummaryFrame::SwitchTab(int tab) {
    // The old tab's rows go: their quotes are given back before the new rows ask for theirs.
    RequestRowQuotes(false);
    model_.SwitchTab(tab);
    // The rows of the tab are valued at their symbols' quotes: ask for them.
    Resubscribe();
    // The flag keeps the tab bar's signal from calling SwitchTab again. The bar is set from the
    // model's tab, not from the argument, so the two agree whatever the model made of the request.
    syncing_ = true;
    tabs_->setCurrentIndex(model_.Tab());
    syncing_ = false;
    // Done with syncing_ off on purpose: the resize signal then carries the new lead width over to
    // the totals table. Column 0 is outside the range of stored widths, so nothing is saved by it.
    view_->setColumnWidth(0, model_.Tab() == 1 ? view_->verticalHeader()->defaultSectionSize() : 0);
    RefreshView();
}

void CPositionSummaryFrame::OnModelChanged() {
    // Several changes in one turn of the event loop make one reset.
    if (resetPending_)
        return;
    resetPending_ = true;
    // The flag is tested again when the timer fires, because a direct RefreshView in between has
    // already done the work and cleared it. The timer is bound to this, so Qt drops it if the
    // window goes first.
    QTimer::singleShot(0, this, [this] {
        if (resetPending_)
            RefreshView();
    });
}

// Brings both tables, the selection, the totals, the widths and the status panes in line with the
// model. The reset makes the view lose its selection; syncing_ keeps that loss from being read
// back into the model, and PushSelectionToView then restores it. Changes made in the view must
// have been read into the model before this is called.
void CPositionSummaryFrame::RefreshView() {
    resetPending_ = false;
    syncing_ = true;
    tableModel_->Reset();
    totalsModel_->Reset();
    syncing_ = false;
    PushSelectionToView();
    model_.ComputeTotals();
    // A manager's thousands of rows are not measured at every update: only the headings.
    FitUnsetWidths(services_.managerMode);
    if (auto* status = GetStatusBar(); status != nullptr && model_.Settings().TotalStatus) {
        const std::vector<std::string> texts = model_.StatusTotals();
        // Total i goes to pane i + 1, as pane 0 is kept for messages. StatusTotals must give at
        // least four texts, and the panes exist because UpdateStatusPanes goes by the same
        // setting.
        for (int i = 0; i < 4; ++i)
            status->SetPaneText(1 + i, QString::fromStdString(texts[static_cast<std::size_t>(i)]));
    }
    view_->viewport()->update();
    totals_->viewport()->update();
}

// Carries the model's selection to the view, the opposite of ReadSelectionFromView. Each row is
// selected over all its columns, because Qt's selectedRows reports a row just when the whole of it
// is selected. The flag stops the signals from writing the selection straight back.
void CPositionSummaryFrame::PushSelectionToView() {
    syncing_ = true;
    QItemSelection sel;
    for (int i : model_.SelectedItems())
        sel.select(tableModel_->index(i, 0), tableModel_->index(i, kListColumns - 1));
    view_->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    if (model_.SelectionMark() >= 0)
        view_->selectionModel()->setCurrentIndex(tableModel_->index(model_.SelectionMark(), 1),
                                                 QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

// Replaces the model's selection with the view's. Besides following the signals, it is called at
// the start of commands, hotkeys and menus, so that they act on what the user sees selected.
// Without a current row the mark becomes -1.
void CPositionSummaryFrame::ReadSelectionFromView() {
    if (syncing_)
        return;
    model_.ClearSelection();
    for (const QModelIndex& i : view_->selectionModel()->selectedRows())
        model_.Select(i.row(), true);
    const QModelIndex current = view_->selectionModel()->currentIndex();
    model_.SetSelectionMark(current.isValid() ? current.row() : -1);
}

void CPositionSummaryFrame::OnSubscribedData(CBaseMsg* msg, void* item) {
    if (msg == nullptr)
        return;
    // The item comes without a type and is cast by message type: for 35 it must be a
    // CPositionItemEx, for 64 a string with the account. A new case has to agree with the sender
    // on what the pointer is.
    switch (msg->MsgType) {
    case 13:
        // Quotes can come in quickly, so the symbol is just marked and no repaint is asked for;
        // OnSlowTick passes the model's queued rows to the table.
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            model_.MarkSymbolChanged(q->Sym, q->Instrument);
        break;
    case 35:
        if (item != nullptr)
            model_.OnPositionUpdate(*static_cast<CPositionItemEx*>(item));
        tableModel_->RowsChanged([this] {
            std::vector<int> all;
            for (int i = 0; i < model_.ItemCount(); ++i)
                all.push_back(i);
            return all;
        }());
        RefreshView();
        break;
    case 60: view_->viewport()->update(); break;
    case 64:
        if (item != nullptr)
            model_.OnAccountUpdate(*static_cast<const std::string*>(item));
        view_->viewport()->update();
        break;
    default: break;
    }
}

// A given text wins, and the id counts just when the text is empty. That is why callers with a
// text of their own pass 0 as the id.
void CPositionSummaryFrame::ShowWarning(int textId, const std::string& text) {
    const std::string body = text.empty() ? Res(textId) : text;
    services_.shell->Warn(body, 3016);
}

void CPositionSummaryFrame::OnReply(CBaseMsg* msg) {
    if (msg == nullptr)
        return;
    auto* status = GetStatusBar();
    auto pane0 = [status](const std::string& text) {
        if (status != nullptr)
            status->SetPaneText(0, QString::fromStdString(text));
    };
    // Failures open a warning box, while successes leave a short note in status pane 0, which is
    // skipped when there is no status bar.
    switch (msg->MsgType) {
    case 15:
        model_.RelinkQuotes();
        view_->viewport()->update();
        break;
    case 65: ShowWarning(6321); break;
    case 66:
        if (msg->IsReject())
            ShowWarning(6321);
        else
            pane0(Res(6323));
        break;
    case 111: ShowWarning(6322); break;
    case 112:
        // A text in the reply means that something went wrong and is shown as it came. An empty
        // text, or a message of another class, counts as done. Type 116 below follows the same
        // rule.
        if (auto* r = dynamic_cast<CConversionMaintRplyMsg*>(msg); r != nullptr && !r->Text.empty())
            ShowWarning(0, r->Text);
        else
            pane0(Res(6324));
        break;
    case 116:
        if (auto* r = dynamic_cast<CBulletMaintRplyMsg*>(msg); r != nullptr && !r->Text.empty())
            ShowWarning(0, r->Text);
        else
            pane0(Res(6009));
        break;
    case 142:
        if (auto* r = dynamic_cast<CTradeAllocRqstMsg*>(msg))
            services_.shell->ErrorBox(r->Text, 3954);
        break;
    default: break;
    }
}

void CPositionSummaryFrame::OnSlowTick() {
    tableModel_->RowsChanged(model_.TakeRepaintQueue());
}

void CPositionSummaryFrame::OnCacheRefresh() {
    // The spreads are brought up to date before the general refresh, so the refresh works on their
    // current rows.
    if (model_.Tab() == 1)
        model_.RefreshSpreads();
    model_.Refresh(false);
    RefreshView();
}

void CPositionSummaryFrame::OnOptionRatesApplied() {
    model_.Refresh(true);
    RefreshView();
}

void CPositionSummaryFrame::OnPositionSettingsChanged() {
    model_.ComputeTotals();
    RefreshView();
}

void CPositionSummaryFrame::OnAcctReply() { model_.DropRecordLinks(); }

// The pointer must be a CQuoteInfo. The list is searched under the symbol with "-E" added, so
// "ABC" looks for "ABC-E", and the quote is asked for again just when a listed row uses it.
void CPositionSummaryFrame::OnQuoteDescription(void* quote) {
    const auto* q = static_cast<const CQuoteInfo*>(quote);
    if (q == nullptr || q->Sym.empty() || !services_.requestQuote)
        return;
    if (model_.SymbolItems(q->Sym + "-E") != nullptr)
        services_.requestQuote(GetIdentity(), q->Sym, 'E', true);
}

void CPositionSummaryFrame::OnQuoteStateChanged() {
    // A window with quote requests of its own gets its records through those. The others show the
    // cache's records and have to link their rows to them again when the state changes, as
    // RequestRowQuotes does for them.
    if (services_.requestQuote)
        return;
    model_.RelinkQuotes();
    view_->viewport()->update();
}
void CPositionSummaryFrame::OnLoggedIn() { StartUp(); }

void CPositionSummaryFrame::OnSettingsChanged(int, int) {
    // The quotes are given back first, so the settings' quote options take effect on the new ones.
    RequestRowQuotes(false);
    RequestRowQuotes(true);
}

void CPositionSummaryFrame::Resubscribe() { RequestRowQuotes(true); }

// Asks for the quotes of the rows now listed, or gives them back when subscribe is false. As it
// goes by the present list, quotes must be given back before the rows change; SwitchTab keeps to
// that order.
void CPositionSummaryFrame::RequestRowQuotes(bool subscribe) {
    // A window that asks for no quotes of its own takes the cache's records as they are.
    if (!services_.requestQuote) {
        if (subscribe)
            model_.RelinkQuotes();
        return;
    }
    // Several rows may share a symbol, for instance the same stock in two accounts. The set lets
    // each key through once per call, so a key is asked for once and given back once.
    std::set<std::string> asked;
    for (int i = 0; i < model_.ItemCount(); ++i) {
        const CPosRow* r = model_.Item(i);
        if (r == nullptr || r->Pos == nullptr)
            continue;
        // A spread's shown legs asked for their quotes by the cache symbol of their records.
        const std::string key = !r->QuoteKey.empty() || !r->Fixed || r->Pos->Sym.empty()
                                    ? r->QuoteKey
                                    : services_.data->CacheSymbol(r->Pos->Sym, r->Pos->Instrument);
        // An empty key means that the row has no quote to ask for. insert reports true just for
        // the first row with this key, and that row's instrument goes into the request.
        if (!key.empty() && asked.insert(key).second)
            services_.requestQuote(GetIdentity(), key, r->Pos->Instrument, subscribe);
    }
}

// Gathers what the command object cannot see for itself: the link group, the clicked header column
// and cell, and the state of the filter. It is built anew for each question, so it is not to be
// kept.
PsCommandState CPositionSummaryFrame::CommandState() const {
    PsCommandState st;
    st.linkGroup = m_nLinkGroup;
    st.managerMode = services_.managerMode;
    st.headerColumn = headerColumn_;
    st.clickedItem = clickedItem_;
    st.clickedColumn = clickedColumn_;
    st.filterHasConditions = filter_ != nullptr && !filter_->Conditions().empty();
    // Filter conditions are kept by column id, one less than the list column. The lead column and
    // a click outside the columns have no id and count as unfiltered.
    if (filter_ != nullptr && headerColumn_ >= 1)
        st.headerColumnFiltered = filter_->Conditions().Contains(headerColumn_ - 1);
    return st;
}

bool CPositionSummaryFrame::IsCommandEnabled(unsigned id) const {
    // The windows for the selected row need one row with a position record behind it.
    if (id == kRowEntry || id == kRowDepth || id == kRowTas || id == kRowChart || id == kRowStockChart) {
        const CPosRow* one = model_.GetSelectedRow();
        return one != nullptr && one->Pos != nullptr;
    }
    return commands_->IsEnabled(id, CommandState());
}

bool CPositionSummaryFrame::OnCommand(unsigned id) {
    // The stages run in a fixed order: the selection is read, then come the windows for the
    // selected row, then the commands that are always allowed, then the enabled check, and after
    // it the frame's own commands, the filter, the dialogs and at last commands_. True means that
    // the command was taken, even if there was nothing to open.
    ReadSelectionFromView();
    // The frame's windows for the selected row: order entry, depth, time and sales, charts.
    if (id == kRowEntry || id == kRowDepth || id == kRowTas || id == kRowChart || id == kRowStockChart) {
        const CPosRow* r = model_.GetSelectedRow();
        if (r == nullptr || r->Pos == nullptr)
            return false;
        IPosShell& sh = *services_.shell;
        const CPositionItemEx& p = *r->Pos;
        // For an option the chart shows the underlying, for anything else the symbol of the quote
        // itself. Without a quote the name stays empty and no chart opens, but the command still
        // counts as handled.
        const std::string chart =
            r->Quote == nullptr ? std::string() : p.Instrument == 'O' ? r->Quote->Underlying() : r->Quote->Sym;
        switch (id) {
        case kRowEntry:
        case kRowDepth:
            // Options and futures have one window that serves both order entry and depth. Just for
            // the other instruments do the two commands open different windows.
            if (p.Instrument == 'O')
                sh.OpenOptionsOe(p.Sym, {}, {}, 0);
            else if (p.Instrument == 'F')
                sh.OpenDome(p.Sym, {}, {}, 0);
            else if (id == kRowEntry)
                sh.OpenLevelOne(p.Sym, {}, p.Acct, 0, r->Quote);
            else
                sh.OpenLevelTwo(p.Sym);
            return true;
        case kRowTas: sh.OpenTas(r->QuoteKey); return true;
        case kRowChart: if (!chart.empty()) sh.StartChart(chart); return true;
        default: if (!chart.empty()) sh.OpenStockChart(chart); return true;
        }
    }
    switch (id) {
    // These two come before the enabled check because they do not depend on rows or the selection;
    // AddCommands shows them as enabled without asking either.
    case kToggleMenu: ToggleMenu(); return true;
    case kCloseThisWindow: close(); return true;
    default: break;
    }
    if (!IsCommandEnabled(id))
        return false;
    switch (id) {
    case kCopy: CopyToClipboard(); return true;
    case kPrint: case kPrintDirect: case kPrintPreview: return RunPrint(id);
    case kSettings: return EditSettings();
    case kSelectAll:
        // This path returns without a RefreshView, so the new selection has to be carried to the
        // view explicitly.
        model_.SelectAll();
        PushSelectionToView();
        return true;
    default: break;
    }
    if (filter_ != nullptr) {
        switch (id) {
        case kEditCondition: filter_->EditColumn(); return true;
        case kRemoveCondition: filter_->RemoveColumn(); return true;
        case kClearFilter: filter_->Clear(); return true;
        case kLoadFilter: filter_->Open(); return true;
        case kSaveFilter: filter_->Save(); return true;
        case kSaveFilterAs: filter_->SaveAs(); return true;
        // The function is set in the constructor under the same condition as filter_, so inside
        // this block it can be called without a test of its own.
        case kReloadFilter: hotkeys_->reloadFilter(); return true;
        case kFilterOnCell:
            // Works on the cell of the last right click, which need not be the current row. The
            // lead column has no id and is refused. The filter gets both the shown text and the
            // number behind it.
            if (const CPosRow* r = model_.Item(clickedItem_); r != nullptr && clickedColumn_ >= 1) {
                const int key = clickedColumn_ - 1;
                filter_->FilterOnCell(key, tvl::positions::CellText(*r, key, texts_, model_.Options()),
                                      CellValue(*r, key, model_.Settings().ExpAbs));
            }
            return true;
        default: break;
        }
    }
    // The dialog commands run in the program around the window when it has installed them.
    if (IsPsDialogCommand(id) && PsDialogRunnerInstalled()) {
        PsDialogRunnerInstalled()(*this, id);
        RefreshView();
        return true;
    }
    const bool done = commands_->Run(id, CommandState());
    if (done)
        RefreshView();
    return done;
}

// Ends one thing at a time: a running band first, and the linking mode just when there is no band.
// The result tells the caller whether the key has been used up.
bool CPositionSummaryFrame::CancelDragOrLinking() {
    if (view_->InBand()) {
        view_->CancelBand();
        return true;
    }
    if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList(); list != nullptr && list->m_bLinkingMode) {
        CancelLinking();
        return true;
    }
    return false;
}

bool CPositionSummaryFrame::OnHotkeyCommand(unsigned id, bool secondRange) {
    ReadSelectionFromView();
    // Ids of the second range lie 2000 above the hotkey's own command, so 2105 stands for hotkey
    // 105. The flag must be set just for ids of 2000 and more, as the subtraction is unsigned.
    const unsigned command = secondRange ? id - 2000 : id;
    CHotKeyRow* hk = services_.findHotkey ? services_.findHotkey(command) : nullptr;
    if (hk == nullptr)
        return false;
    // The hotkey table sees the keys first: an Escape bound to a hotkey still ends the drag or the
    // linking instead of acting.
    constexpr std::uint16_t kVkEscape = 0x1B;
    if (hk->VirtualKey == kVkEscape && (hk->Modifiers & 7) == 0 && CancelDragOrLinking())
        return true;
    // A stored count of 0 or less still means one run.
    hotkeys_->currentRepeat = hk->RepeatCount > 0 ? hk->RepeatCount : 1;
    // An action runs from either range. Other kinds are sent to their destinations from the second
    // range alone; from the first they do nothing more, yet the key still counts as handled.
    if (hk->Kind == hk::kKindAction)
        hotkeys_->RunHotkeyAction(hk);
    else if (secondRange)
        hotkeys_->SendHotKeyToDestinations(hk);
    RefreshView();
    return true;
}

// The action comes from the DoubleClkAct setting, and every action needs a selected row. Numbers 1
// to 3 go through OnCommand and so obey its enabled check, while the others open their windows
// directly.
void CPositionSummaryFrame::DoubleClickRow(int row, int listColumn) {
    ReadSelectionFromView();
    const PsSettings& s = model_.Settings();
    const CPosRow* r = model_.GetSelectedRow();
    if (r == nullptr)
        return;
    switch (s.DoubleClkAct) {
    case 1: OnCommand(kOpenMonitor); break;
    case 2: OnCommand(kLinkSymbol); break;
    case 3: OnCommand(kSymbolToAll); break;
    case 4: {
        if (r->Pos == nullptr || r->Pos->Sym.empty())
            break;
        std::string side;
        // In list columns 41 and 42 the click can also choose the side. With TakeJoin on, column
        // 42 means buy (text 2709) and column 41 does not; with it off the two change places. For
        // a column that does not buy, a position of 300 gives text 2710 and a flat or negative one
        // 2711. Elsewhere the side stays empty.
        if (s.ColDblClk && (listColumn == 41 || listColumn == 42)) {
            const bool takeJoin = services_.shell->OrderSettings().TakeJoin;
            const bool buy = listColumn == 42 ? takeJoin : !takeJoin;
            side = buy ? Res(2709) : r->Pos->Position > 0 ? Res(2710) : Res(2711);
        }
        if (r->Pos->Instrument == 'O')
            services_.shell->OpenOptionsOe(r->Pos->Sym, side, r->Pos->Acct, 0);
        else if (r->Pos->Instrument == 'F')
            services_.shell->OpenDome(r->Pos->Sym, side, r->Pos->Acct, 0);
        else
            services_.shell->OpenLevelOne(r->Pos->Sym, side, r->Pos->Acct, 0, r->Quote);
        break;
    }
    case 5:
    case 6: {
        if (r->Pos == nullptr || r->Pos->Sym.empty())
            break;
        // Actions 5 and 6 differ just for instruments that are neither options nor futures; those
        // two kinds open the same window for both.
        if (r->Pos->Instrument == 'O')
            services_.shell->OpenOptionsOe(r->Pos->Sym, {}, r->Pos->Acct, 0);
        else if (r->Pos->Instrument == 'F')
            services_.shell->OpenDome(r->Pos->Sym, {}, r->Pos->Acct, 0);
        else if (s.DoubleClkAct == 5)
            services_.shell->OpenLevelTwo(r->Pos->Sym);
        else
            services_.shell->OpenMiniOe(r->Pos->Sym, r->Pos->Acct);
        break;
    }
    case 7:
    case 8: {
        if (r->Quote == nullptr)
            break;
        // A row can have a quote without a position record, and then the quote's own symbol is
        // charted.
        const std::string sym = r->Pos != nullptr && r->Pos->Instrument == 'O' ? r->Quote->Underlying() : r->Quote->Sym;
        if (s.DoubleClkAct == 7)
            services_.shell->StartChart(sym);
        else
            services_.shell->OpenStockChart(sym);
        break;
    }
    case 9: services_.shell->OpenMdx(r->QuoteKey); break;
    case 10: {
        const CPosRow* hit = model_.Item(row);
        if (hit == nullptr || hit->Pos == nullptr)
            break;
        const PosOrderSettings& o = services_.shell->OrderSettings();
        // With QtyIsClose the side works against the position, without it along with it: 200 held
        // gives text 2710 with the setting and 2709 without, and a short position gives the
        // reverse. A flat row takes 2709 when FlatPrice is text 2821, else 2711. The two click
        // columns below override this when ColDblClk is set.
        const int p = hit->Pos->Position;
        int side = p > 0 ? (o.QtyIsClose ? 2710 : 2709) : p < 0 ? (o.QtyIsClose ? 2709 : 2710)
                                                               : (o.FlatPrice == Res(2821) ? 2709 : 2711);
        if (s.ColDblClk && (listColumn == 41 || listColumn == 42)) {
            const bool buy = listColumn == 42 ? o.TakeJoin : !o.TakeJoin;
            side = buy ? 2709 : p > 0 ? 2710 : 2711;
        }
        hotkeys_->OpenOrderWindowForRow(Res(side), false);
        break;
    }
    default: break;
    }
}

// Builds a new menu at each call with the commands enabled for the present selection. The frame is
// its parent, so callers have to arrange for it to go earlier: the right click lets it delete
// itself on closing, and FillMenuPopups ties it to the popup that borrows its entries.
QMenu* CPositionSummaryFrame::BuildContextMenu() {
    ReadSelectionFromView();
    auto* menu = new QMenu(this);
    // An id of 0 marks a separator and has no text.
    struct Item {
        unsigned id;
        const char* text;
    };
    // The command texts come from the menu resource, which this build does not carry: plain names.
    const Item items[] = {
        {kRowEntry, "Order Entry"}, {kRowDepth, "Depth"}, {kRowTas, "Time and Sales"}, {kRowChart, "Chart"},
        {kRowStockChart, "Stock Chart"}, {0, nullptr},
        {kOpenMonitor, "Orders and Trades"}, {kCloseWhole, "Close Position"}, {kCloseHalf, "Close Half"},
        {kCloseQuarter, "Close Quarter"}, {0, nullptr}, {kOpenBuy, "Buy"}, {kOpenSell, "Sell"}, {kOpenShort, "Short"},
        {0, nullptr}, {kClose100, "Close at Market"}, {kClose75, "Close 75%"}, {kClose50, "Close 50%"},
        {kClose25, "Close 25%"}, {kCloseMoc, "Close Market on Close"}, {kClosePriced, "Close Priced"},
        {kCloseAll, "Close All"}, {kCloseAllMoc, "Close All Market on Close"}, {kCloseAllPriced, "Close All Priced"},
        {kCloseLongs, "Close Longs"}, {kCloseShorts, "Close Shorts"}, {kCloseCalls, "Close Calls"},
        {kClosePuts, "Close Puts"}, {0, nullptr}, {kCancelAll, "Cancel Orders"}, {kCancelBuys, "Cancel Buys"},
        {kCancelSells, "Cancel Sells"}, {kCancelClass3, "Cancel Shorts"}, {kCancelClass4, "Cancel Sells/Shorts"},
        {kCancelAccount, "Cancel Account Orders"}, {kCancelGroup, "Cancel Group Orders"}, {0, nullptr},
        {kLinkSymbol, "Link Symbol"}, {kSymbolToAll, "Symbol to All Windows"}, {0, nullptr},
        {kInsertSeparator, "Insert Separator"},
        {kDeleteSeparator, "Delete Separator"}, {kMoveUp, "Move Up"}, {kMoveDown, "Move Down"},
        {kHideRows, "Hide Rows"}, {kShowHidden, "Show Hidden Rows"}, {0, nullptr},
        {kConversionReset, "Reset Conversion"}, {kExercise, "Exercise"}, {kAllocate, "Allocate"},
        {kNewLocate, "New Locate"}, {kEditLocate, "Edit Locate"}, {kNewOpening, "New Opening Position"},
        {kEditOpening, "Edit Opening Position"}, {kFees, "Commission Rates..."}, {0, nullptr}, {kFilterOnCell, "Filter on Cell"}, {kClearFilter, "Clear Filter"},
        {kCopy, "Copy"}, {kSelectAll, "Select All"}, {kSettings, "Settings..."},
    };
    const PosOrderSettings& s = services_.shell->OrderSettings();
    for (const Item& item : items) {
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        // Without the exercise permission exercising is not offered; group cancels only to managers.
        if ((item.id == kExercise && !s.ExercisePermitted) || (item.id == kCancelGroup && !services_.managerMode))
            continue;
        QString text = QString::fromLatin1(item.text);
        // The cancels name what they cancel: the selected row's account or group.
        if (item.id == kCancelAccount || item.id == kCancelGroup) {
            const CPosRow* one = model_.GetSelectedRow();
            const std::string key = one == nullptr || one->Pos == nullptr ? std::string()
                                    : item.id == kCancelGroup                ? one->GroupId
                                                                             : one->Pos->Acct;
            std::string format = Res(item.id == kCancelGroup ? 7361 : 3882);
            // The first "%s" in the text gives way to the account or group, so "Cancel %s" with
            // account "A1" becomes "Cancel A1". Without a selected position the name is empty, and
            // a text without "%s" stays as it is.
            if (const std::size_t at = format.find("%s"); at != std::string::npos)
                format.replace(at, 2, key);
            text = QString::fromStdString(format);
        }
        QAction* a = menu->addAction(text);
        // The id is stored on the action as well as in the handler: the popups of a menu bar use
        // it to ask again whether each entry is enabled, and FindCommandAction finds entries by
        // it.
        a->setProperty("command", item.id);
        a->setEnabled(IsCommandEnabled(item.id));
        // The handler runs long after this function has returned, so it must hold a copy of the id
        // and no reference into the local table.
        const unsigned id = item.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    return menu;
}

void CPositionSummaryFrame::AddCommands(QMenu* menu, const std::vector<std::pair<unsigned, std::string>>& items) {
    for (const auto& [id, text] : items) {
        if (id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromStdString(text));
        a->setProperty("command", id);
        // These three ids do not go through the enabled check when they run, so asking
        // IsCommandEnabled about them would say nothing useful.
        a->setEnabled(id == kToggleMenu || id == kCloseThisWindow || id == kExitApplication || IsCommandEnabled(id));
        if (id == kToggleMenu) {
            a->setCheckable(true);
            a->setChecked(menuBar()->isVisible());
        }
        // A plain copy, because a name from a structured binding cannot be captured by a lambda
        // before C++20.
        const unsigned cmd = id;
        connect(a, &QAction::triggered, this, [this, cmd] {
            // Leaving the application means closing the window this one belongs to; a window
            // without a parent does nothing.
            if (cmd == kExitApplication) {
                if (QWidget* top = window()->parentWidget())
                    top->close();
                return;
            }
            OnCommand(cmd);
        });
    }
}

// The four popups the window's menu bar and its window menu share: the row commands, the filter,
// the view and the settings.
void CPositionSummaryFrame::FillMenuPopups(QMenu* commands, QMenu* filter, QMenu* view, QMenu* settings) {
    // addActions lends the entries without handing them over: they still belong to rows and would
    // vanish with it. So rows is kept and is deleted just when the popup that shows its entries is
    // destroyed.
    QMenu* rows = BuildContextMenu();
    commands->addActions(rows->actions());
    connect(commands, &QObject::destroyed, rows, &QObject::deleteLater);
    // A menu bar stays up while the rows change: each popup asks again as it opens.
    for (QMenu* popup : {commands, filter, view, settings})
        connect(popup, &QMenu::aboutToShow, this, [this, popup] {
            ReadSelectionFromView();
            // An action without the property reads as 0, which leaves separators out. The ids that
            // are always allowed are left out as well, since the check is not made for them.
            for (QAction* a : popup->actions())
                if (const unsigned cmd = a->property("command").toUInt();
                    cmd != 0 && cmd != kToggleMenu && cmd != kCloseThisWindow && cmd != kExitApplication)
                    a->setEnabled(IsCommandEnabled(cmd));
            if (QAction* t = FindCommandAction(popup, kToggleMenu))
                t->setChecked(menuBar()->isVisible());
        });
    AddCommands(filter, {{kEditCondition, Res(6327)}, {kRemoveCondition, Res(6328)}, {kClearFilter, "New Filter"},
                         {kLoadFilter, "Open Filter..."}, {kSaveFilter, "Save Filter"},
                         {kSaveFilterAs, "Save Filter As..."}, {kReloadFilter, "Reload Filter"}});
    AddCommands(view, {{kToggleMenu, "Menu"}, {kHideRows, "Hide Rows"}, {kShowHidden, "Show Hidden Rows"}});
    AddCommands(settings, {{kSettings, "Settings..."}});
}

// Looks at the popup's own entries and not inside submenus; null means that this popup does not
// have the command.
QAction* CPositionSummaryFrame::FindCommandAction(QMenu* menu, unsigned id) {
    for (QAction* a : menu->actions())
        if (a->property("command").toUInt() == id)
            return a;
    return nullptr;
}

// Offers the menu bar's four popups plus the window popup, close and exit, so a window without a
// menu bar can still reach them. The caller has to see to the deletion of the menu.
QMenu* CPositionSummaryFrame::BuildWindowMenu() {
    ReadSelectionFromView();
    auto* menu = new QMenu(this);
    const PosMenuPopups p = AddMenuPopups(menu, [this](int id) { return Res(id); }, true);
    FillMenuPopups(p.Commands, p.Filter, p.View, p.Settings);
    menu->addSeparator();
    AddWindowPopup(menu, this, [this](int id) { return Res(id); });
    menu->addSeparator();
    AddCommands(menu, {{kCloseThisWindow, Res(2616)}, {kExitApplication, Res(2617)}});
    return menu;
}

void CPositionSummaryFrame::ToggleMenu() {
    // The window has a menu when its bar holds the popups; asking the screen instead would lose the
    // menu of a window not shown yet.
    QMenuBar* bar = menuBar();
    if (!bar->actions().isEmpty()) {
        bar->clear();
        bar->hide();
    } else {
        bar->clear();
        const PosMenuPopups p = AddMenuPopups(bar, [this](int id) { return Res(id); }, false);
        FillMenuPopups(p.Commands, p.Filter, p.View, p.Settings);
        bar->show();
    }
    // Taken from the same test as above, so the next save records the state that the window really
    // has.
    frameValues_.Menu = !bar->actions().isEmpty();
}

void CPositionSummaryFrame::CopyToClipboard() {
    // With nothing to copy the clipboard keeps what it holds.
    const std::string text = model_.CopySelectionText(VisibleColumnIds());
    if (!text.empty())
        QApplication::clipboard()->setText(QString::fromStdString(text));
}

bool CPositionSummaryFrame::EditSettings() {
    CPsSettingsDlg dlg(model_.Settings(), texts_, services_.listOE, this);
    // The timer fires inside the event loop that exec starts, which lets the hook work on the open
    // dialog. It is bound to the dialog, so the captured reference cannot outlive it.
    if (onSettingsSheet)
        QTimer::singleShot(0, &dlg, [this, &dlg] { onSettingsSheet(dlg); });
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The order matters: ApplySettings puts the new widths and column order into the view before
    // the save, because SaveViewSettings reads both back from the view and would otherwise
    // overwrite the new values with the old layout. On cancel nothing is changed or saved.
    model_.Settings() = dlg.Result();
    ApplySettings();
    model_.UpdateRows(true);
    model_.ComputeTotals();
    RefreshView();
    // Saved twice: once to the window's own section and once as the template for windows opened
    // later.
    SaveViewSettings(false);
    SaveViewSettings(true);
    return true;
}

// Also changes the settings in memory, since the order and widths are taken from the view before
// writing. Without a settings file it does neither.
void CPositionSummaryFrame::SaveViewSettings(bool toTemplate) {
    if (services_.settingsFile.empty())
        return;
    PsSettings& s = model_.Settings();
    // The layout arrays in column-id terms from the list.
    QHeaderView* h = view_->horizontalHeader();
    // k counts the stored places and is not moved on by the lead column, wherever it stands.
    // Logical columns 0, 3, 1 from left to right give Order[0] = 2 and Order[1] = 0, the form that
    // ApplyColumns reads.
    int k = 0;
    for (int v = 0; v < h->count() && k < 91; ++v) {
        const int logical = h->logicalIndex(v);
        if (logical == 0)
            continue;
        s.Order[static_cast<std::size_t>(k++)] = logical - 1;
    }
    // From the first save on every column has a stored width of 0 or more, so FitUnsetWidths finds
    // none left to widen.
    for (int id = 0; id < kColumnCount; ++id)
        s.Widths[static_cast<std::size_t>(id)] = view_->columnWidth(id + 1);
    s.Widths[90] = view_->columnWidth(91);
    frameValues_.LinkGroup = m_nLinkGroup;
    frameValues_.Tabstop = m_bTabStop;
    frameValues_.Topmost = m_bTopmost;
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // window is not on the screen, and the setting would be lost.
    frameValues_.Status = GetStatusBar() != nullptr && !GetStatusBar()->isHidden();
    frameValues_.Minimised = isMinimized();
    frameValues_.Maximised = isMaximized();
    frameValues_.WindowPos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    // Without a filter object the configured startup filter is written back, so saving does not
    // erase it.
    const std::string filterFile = filter_ != nullptr ? filter_->FileName() : s.StartupFilter;
    PsAllocationValues alloc;
    if (services_.allocationValues)
        alloc = services_.allocationValues();
    SavePsSettings(s, frameValues_, m_strSection, toTemplate, services_.settingsFile, filterFile,
                   services_.allocationValues ? &alloc : nullptr, services_.globalFile);
}

void CPositionSummaryFrame::CloseWindow() {
    // Clears the flag so that closeEvent does not write the template section on this way out.
    m_bSaveTemplate = false;
    close();
}

// The window takes on the section of the given number before writing, and saving_ makes closeEvent
// refuse to close until both saves are done. The template has been written by then, so the flag is
// cleared to keep closeEvent from writing it again.
void CPositionSummaryFrame::SaveAndClose(int number) {
    m_strSection = PsSection(number);
    saving_ = true;
    SaveViewSettings(false);
    SaveViewSettings(true);
    saving_ = false;
    m_bSaveTemplate = false;
    close();
}

// Saves as SaveAndClose does but leaves the window open. The window keeps the new section, so
// later saves go there too.
void CPositionSummaryFrame::SaveSettings(int number) {
    m_strSection = PsSection(number);
    SaveViewSettings(false);
    SaveViewSettings(true);
}

void CPositionSummaryFrame::closeEvent(QCloseEvent* e) {
    // A close that arrives during a save is refused, and the window stays open until the save has
    // finished.
    if (saving_) {
        e->ignore();
        return;
    }
    // On an ordinary close just the template section is written; the window's own section is left
    // as it was last saved.
    if (m_bSaveTemplate) {
        m_strSection = "PositionSummary-0";
        SaveViewSettings(false);
    }
    CBaseFrame::closeEvent(e);
}

// A save while minimised or maximised writes no place, so the normal place is written as the window
// leaves it: a window moved and then maximised comes back where it was moved to.
void CPositionSummaryFrame::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && !services_.settingsFile.empty()) {
        constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        // Just the step out of the normal state is recorded. Going from maximised to minimised
        // finds the old state not normal and writes nothing, so the place saved earlier is not
        // replaced.
        const bool wasNormal = !(static_cast<QWindowStateChangeEvent*>(e)->oldState() & kNotNormal);
        if (wasNormal && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
            const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
            const char* file = services_.settingsFile.c_str();
            WritePrivateProfileString(m_strSection.c_str(), "WindowPos", pos.c_str(), file);
            WritePrivateProfileString("PositionSummary-0", "WindowPos", pos.c_str(), file);
        }
    }
    CBaseFrame::changeEvent(e);
}

// Returning true ends the event here, false lets the watched widget have it. Keys are caught on
// the list, menus on its viewport and window moving on the header's viewport.
bool CPositionSummaryFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        // Escape ends a selection drag, else the linking under way; either way it goes no further.
        if (k->key() == Qt::Key_Escape && CancelDragOrLinking())
            return true;
        // The key is used up whether or not the command was enabled, so the table does not act on
        // it as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return OnCommand(kOpenMonitor), true;
        if (k->key() == Qt::Key_Insert)
            return OnCommand(kInsertSeparator), true;
        if (k->key() == Qt::Key_Delete)
            return OnCommand(kDeleteSeparator), true;
        // QAbstractItemView has a Ctrl+C of its own that copies the current cell; taking the key
        // first makes it copy the selected rows.
        if (ctrl && k->key() == Qt::Key_C)
            return OnCommand(kCopy), true;
        if (ctrl && k->key() == Qt::Key_A)
            return OnCommand(kSelectAll), true;
        // Ctrl+Tab and Ctrl+Right go to the next window, Ctrl+Shift+Tab and Ctrl+Left to the previous.
        if (ctrl) {
            const bool shift = k->modifiers() & Qt::ShiftModifier;
            const bool next = (k->key() == Qt::Key_Tab && !shift) || k->key() == Qt::Key_Right;
            // Qt usually reports Shift+Tab as Key_Backtab, but a Tab with the Shift flag is
            // accepted too.
            const bool prev = k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && shift) || k->key() == Qt::Key_Left;
            if (next || prev) {
                if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList()) {
                    if (next)
                        list->ActivateNextWindow(nullptr, this, 0, false);
                    else
                        list->ActivatePrevWindow(nullptr, this);
                }
                return true;
            }
        }
    }
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton) {
            // A click outside the rows gives -1 for both, which tells the cell commands that there
            // is no cell.
            const QModelIndex i = view_->indexAt(m->position().toPoint());
            clickedItem_ = i.isValid() ? i.row() : -1;
            clickedColumn_ = i.isValid() ? i.column() : -1;
            // A click on a row outside the selection selects that row alone; a click inside it
            // keeps the rows selected. This has to reach the view before the menu is built,
            // because BuildContextMenu reads the selection from the view to decide what is
            // enabled.
            if (i.isValid() && !model_.IsSelected(i.row())) {
                model_.SelectOnly(i.row());
                PushSelectionToView();
            }
            QMenu* menu = BuildContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // popup returns at once, so the menu must outlive this function and deletes itself
            // when it closes. The press is consumed, so the table does not change the selection as
            // well.
            menu->popup(m->globalPosition().toPoint());
            return true;
        }
    }
    // The header strip: a right-button drag on the header moves a window without a title bar.
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                       event->type() == QEvent::MouseButtonRelease;
    if (watched == header_->viewport() && mouse) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
            headerDown_ = true;
            headerPress_ = m->globalPosition().toPoint();
            // The distance from the window's corner to the pointer stays fixed during the drag. A
            // press at (500, 300) on a window at (450, 280) gives (50, 20), and a pointer at (510,
            // 305) then moves the window to (460, 285).
            headerOffset_ = headerPress_ - frameGeometry().topLeft();
            headerColumn_ = header_->logicalIndexAt(m->position().toPoint());
            // The filter's condition commands take the column under this click.
            if (filterOwner_ != nullptr)
                filterOwner_->ClickPoint = headerPress_;
        } else if (event->type() == QEvent::MouseMove && headerDown_) {
            move(m->globalPosition().toPoint() - headerOffset_);
        } else if (event->type() == QEvent::MouseButtonRelease && m->button() == Qt::RightButton) {
            headerDown_ = false;
            // A release where the press was asks for the window menu: inside the 3-pixel square
            // around it, its left and top edges in and its right and bottom edges out.
            const QPoint d = m->globalPosition().toPoint() - headerPress_;
            if (d.x() >= -3 && d.x() < 3 && d.y() >= -3 && d.y() < 3) {
                QMenu* menu = BuildWindowMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(m->globalPosition().toPoint() + QPoint(header_->offset(), 0));
                return true;
            }
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

// Goes through the same PrintRows as the printer, so both share one layout; false means that the
// file could not be opened for painting.
bool CPositionSummaryFrame::PrintToPdf(const std::string& path, bool selectionOnly) {
    QPdfWriter pdf(QString::fromStdString(path));
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setResolution(300);
    return PrintRows(pdf, selectionOnly);
}

// Print (57607) asks first, with the selection offered and preselected only when rows are selected
// and no page numbers; print direct (57608) goes to the default printer; preview (57609) shows the
// pages as printing would lay them out. Without the dialog the selection, when there is one, prints.
bool CPositionSummaryFrame::RunPrint(unsigned id) {
    QPrinter printer;
    const bool anySelected = !model_.SelectedItems().empty();
    if (id == kPrintPreview) {
        QPrintPreviewDialog dlg(&printer, this);
        // The preview asks for the pages again whenever its page setup changes, so PrintRows may
        // run several times for one dialog and must not change the list.
        connect(&dlg, &QPrintPreviewDialog::paintRequested, this,
                [this, anySelected](QPrinter* to) { PrintRows(*to, anySelected); });
        if (onPrintDialog)
            onPrintDialog(dlg);
        else
            dlg.exec();
        return true;
    }
    bool selection = anySelected;
    if (id == kPrint) {
        QPrintDialog dlg(&printer, this);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dlg.setOption(QAbstractPrintDialog::PrintSelection, anySelected);
        if (anySelected)
            dlg.setPrintRange(QAbstractPrintDialog::Selection);
        if (onPrintDialog)
            onPrintDialog(dlg);
        else
            dlg.exec();
        // Cancelling still counts as a handled command, so the result is true even though nothing
        // is printed.
        if (dlg.result() != QDialog::Accepted)
            return true;
        selection = dlg.printRange() == QAbstractPrintDialog::Selection;
    }
    return PrintRows(printer, selection);
}

bool CPositionSummaryFrame::PrintRows(QPagedPaintDevice& pdf, bool selectionOnly) {
    // Holds pointers to the model's rows for the length of the job. The numbers that the print
    // plan gives count in this vector and not in the list, which matters when just the selection
    // is printed.
    std::vector<const CPosRow*> rows;
    for (int i = 0; i < model_.ItemCount(); ++i)
        if (!selectionOnly || model_.IsSelected(i))
            rows.push_back(model_.Item(i));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    // The print font is made at the first job and kept: a later job on another printer keeps its
    // height.
    if (!printFont_) {
        printFont_ = std::make_unique<QFont>(QStringLiteral("Sans Serif"));
        // Eight points turned into device pixels: at 300 dots per inch 8 * 300 / 72 gives 33. The
        // lower bound of 1 is there because Qt does not accept a pixel size of 0.
        printFont_->setPixelSize(std::max(1, 8 * pdf.logicalDpiY() / 72));
    }
    const QFont& font = *printFont_;
    p.setFont(font);
    const QFontMetrics fm(font, &pdf);
    const QFontMetrics screen(view_->font());
    const bool totalsLine = model_.ShowsTotalsRow();
    // The same text is measured on paper and on the screen, so that the plan can work out how much
    // to enlarge the screen widths. The totals line is announced as well, since it takes up one
    // line.
    const PsPrintPlan plan = PlanPsPrint(pdf.height(), fm.height(), static_cast<int>(rows.size()), totalsLine,
                                         fm.horizontalAdvance(QString::fromStdString(Res(3742))),
                                         screen.horizontalAdvance(QString::fromStdString(Res(3742))));
    const int h = plan.lineHeight;
    const int x0 = 3 * h;
    const std::vector<int> totalCols(model_.Settings().TotalCols.begin(), model_.Settings().TotalCols.end());
    QHeaderView* header = view_->horizontalHeader();
    // Draws one line in the list's column order and returns where the last column ends. cell turns
    // a column id into its text, so headings, totals and rows share this code. Hidden columns take
    // no space. A column 60 wide on the screen at scale 4 takes 240, of which 196 hold text and 22
    // stay free on each side.
    auto drawLine = [&](int y, auto&& cell) {
        int x = x0 + 22;
        for (int v = 0; v < 91 && v < header->count(); ++v) {
            const int logical = header->logicalIndex(v);
            const int w = view_->columnWidth(logical) * plan.scale;
            if (w <= 0 || logical < 1 || logical > kColumnCount)
                continue;
            const int a = ColumnAlign(logical - 1);
            const int flags = (a == 0 ? Qt::AlignLeft : a == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
            p.drawText(QRect(x, y, std::max(1, w - 44), h), flags, QString::fromStdString(cell(logical - 1)));
            x += w;
        }
        return x;
    };
    for (int page = 1; page <= plan.pages; ++page) {
        // The painter opens the first page by itself, so a new page is asked for from the second
        // on.
        if (page > 1)
            pdf.newPage();
        p.drawText(x0, 3 * h + fm.ascent(), QString::fromStdString(Res(3736)));
        p.drawText(x0 + fm.horizontalAdvance(QString::fromStdString(Res(3735))), 3 * h + fm.ascent(),
                   QDateTime::currentDateTime().toString());
        // The resource text is used up to its first "%d", and the numbers follow in a fixed form:
        // "Page %d of %d" on page 2 of 5 gives "Page 2 / 5". Without "%d" just "2 / 5" is printed.
        const std::string pageText = [&] {
            std::string f = Res(3737);
            char buf[256];
            std::snprintf(buf, sizeof buf, "%d / %d", page, plan.pages);
            return f.find("%d") != std::string::npos ? f.substr(0, f.find("%d")) + buf : std::string(buf);
        }();
        p.drawText(QRect(0, 3 * h, pdf.width(), h), Qt::AlignRight, QString::fromStdString(pageText));
        p.drawText(x0, 4 * h + fm.ascent(), QString::fromStdString(Res(3738)));
        p.drawText(x0 + fm.horizontalAdvance(QString::fromStdString(Res(3735))), 4 * h + fm.ascent(),
                   QString::fromStdString(services_.shell->TraderId()));
        p.drawText(x0, 5 * h + fm.ascent(),
                   QString::fromStdString(Res(selectionOnly ? 6465 : 6466) + (page > 1 ? " " + Res(3741) : "")));
        const int y0 = 7 * h;
        p.setPen(QPen(Qt::black, 4));
        // The headings are drawn before the rules above and below them, because the right end of
        // the rules is known just when the last column has been placed.
        const int right = drawLine(y0 - h / 8, [this](int id) { return ColumnTitle(id, texts_); });
        p.drawLine(x0, y0 - h / 4, right - 22, y0 - h / 4);
        p.drawLine(x0, y0 + 7 * h / 8, right - 22, y0 + 7 * h / 8);
        int y = y0 + h;
        // The totals stand once, above the first row of page 1; the plan was told about them so
        // that the rows still fit.
        if (page == 1 && totalsLine) {
            drawLine(y, [&](int id) { return TotalText(model_.TotalsRow(), id, texts_, model_.Options(), totalCols); });
            y += h;
        }
        for (int r : PsPageRows(plan, page)) {
            const CPosRow* row = rows[static_cast<std::size_t>(r)];
            drawLine(y, [&](int id) { return CellText(*row, id, texts_, model_.Options()); });
            y += h;
        }
    }
    p.end();
    return true;
}

// The caller sees just the base class. With a parent, Qt deletes the window together with it;
// without one, the caller has to.
CBaseFrame* CreatePositionSummaryFrame(const PsFrameServices& services, QWidget* parent) {
    return new CPositionSummaryFrame(services, parent);
}

} // namespace tvl::positions
