// The monitor window: its bars and list over the model, pushed updates, paging and actions.
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <QFileDialog>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>
#include <QCheckBox>
#include <QDateTime>
#include <QClipboard>
#include <QCursor>
#include <QCloseEvent>
#include <QWindowStateChangeEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "FrontEnd/Zari/monitor/ActionRules.h"
#include "FrontEnd/Zari/monitor/HeaderTotals.h"
#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorExport.h"
#include "FrontEnd/Zari/monitor/MonitorShell.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/HeaderMove.h"
#include "FrontEnd/Zari/frames/PrintPaging.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/monitor/TradeNotice.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"
#include "FrontEnd/Zari/colfilter/ui/HeaderFilterOwner.h"
#include "FrontEnd/Zari/monitor/ui/MonitorCommandUi.h"
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/SortArrow.h"
#include "FrontEnd/Zari/monitor/ui/MonitorDelegate.h"
#include "FrontEnd/Zari/monitor/ui/OrderDialogs.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/monitor/ui/MonitorSettingsSheet.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTableModel.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/core/Utf16.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/TextDrag.h"

namespace tvl::monitor {

namespace {
// The heading's right-button drag and its menu, whose own part the window fills.
class CMonitorHeaderMove final : public tvl::frames::CHeaderMove {
public:
    // The frame goes to the base as the window to act on and is kept here a second time under its
    // own type, because FillOwn needs FillHeaderMenu, which the base knows nothing about.
    CMonitorHeaderMove(CSingleMonitorFrame& frame, QHeaderView& header, std::function<void(unsigned)> run)
        : CHeaderMove(frame, header, std::move(run)), frame_(frame) {
        SetEatContextMenu(true);
    }

protected:
    // Runs while the heading menu is being built. FillHeaderMenu tells from headerAtPoint_ whether
    // ShowHeaderMenu asked for the menu at a given point or the right button's release did.
    void FillOwn(QMenu& menu) override { frame_.FillHeaderMenu(menu); }

private:
    CSingleMonitorFrame& frame_;
};
} // namespace
namespace {
// Both tables go by the box's index: 0 equity, 1 options, 2 futures, 3 forex. The names in
// BuildUi, the flags in ApplySettings and the reads in InstrumentBoxClicked use the same order, so
// a change here must be made there too. A start class of 'F' matches index 2, the box with id
// 1621.
constexpr char kClassOfBox[4] = {'E', 'O', 'F', 'X'};
constexpr int kBoxIds[4] = {2323, 2324, 1621, 2325};

// The clock's local date as "YYYYMMDD". tm_year counts from 1900 and tm_mon from 0, so 5 March
// 2024 arrives as 124, 2 and 5 and leaves as "20240305". The zero-padded fixed width makes such
// strings compare in date order.
std::string DateOf(const tvl::Clock& clock) {
    const std::time_t now = clock.WallTime();
    std::tm tm{};
    localtime_r(&now, &tm);
    return Format("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// A count in a status format: "%s" or "%d" takes the number; a format without either gets it after.
QString FillCount(const std::string& format, long long value) {
    // The number is put in by text replacement, not by a printf call, so a resource text with
    // other percent signs is shown as it stands. The first of the three marks found is the one
    // replaced. With 12, "Open: %d" gives "Open: 12", "Open" gives "Open 12" and an empty format
    // gives "12".
    std::string f = format;
    const std::string number = Format("%lld", value);
    for (const char* spec : {"%s", "%d", "%u"}) {
        const auto at = f.find(spec);
        if (at != std::string::npos)
            return QString::fromStdString(f.replace(at, 2, number));
    }
    return QString::fromStdString(f.empty() ? number : f + " " + number);
}
// The list: drags the selected symbols, shows the header tip with the selection's totals.
class CMonitorListView : public QTableView {
public:
    // The heading is replaced before anything else uses it: BuildFilter later casts
    // horizontalHeader() to CTvlHeaderCtrl without a test, and the event filter below has to sit
    // on the new heading's viewport, not on that of the default one.
    explicit CMonitorListView(CSingleMonitorFrame* frame, QWidget* parent) : QTableView(parent), frame_(frame) {
        // The heading that shows the filter's conditions and marks.
        setHorizontalHeader(new CTvlHeaderCtrl(this));
        // Tool tip events of the heading are delivered to its viewport and never reach the list by
        // themselves, so the list watches that viewport in eventFilter.
        horizontalHeader()->viewport()->installEventFilter(this);
    }

protected:
    // Takes the place of the table's own drag of model data: what leaves the window is the text
    // built from the selected rows' symbols.
    void startDrag(Qt::DropActions) override {
        StartTextDrag(*this, frame_->SelectedDragText());
    }
    // The frame sees a key before the table does. A true answer ends the key here; false lets the
    // table go on with it, which keeps the arrow and paging keys working.
    void keyPressEvent(QKeyEvent* e) override {
        if (!frame_->OnListKey(*e))
            QTableView::keyPressEvent(e);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The tip is worked out anew at each request, as its totals depend on the selection of the
        // moment. True is returned for an empty tip as well, so the heading shows no tip of its
        // own in its place.
        if (e->type() == QEvent::ToolTip && watched == horizontalHeader()->viewport()) {
            auto* help = static_cast<QHelpEvent*>(e);
            const std::string tip = frame_->HeaderTip(horizontalHeader()->logicalIndexAt(help->pos()));
            if (tip.empty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
            return true;
        }
        return QTableView::eventFilter(watched, e);
    }

private:
    CSingleMonitorFrame* frame_;
};

// A manager's station watches many traders: the stores start larger.
MonitorOptions ManagerOptions(bool manager)
{
    MonitorOptions o;
    o.Manager = manager;
    return o;
}

} // namespace

// The order of the steps matters. The settings are loaded before BuildUi, whose delegate reads
// them; ApplySettings needs the widgets; BuildFilter sets hooks on the commands that
// PrepareCommands makes. args.data and args.texts are dereferenced here without a test, so
// CreateSingleMonitorFrame turns away null ones; shell, clock and cacheHost may be null. The list
// stays empty until StartUp.
CSingleMonitorFrame::CSingleMonitorFrame(const MonitorFrameArgs& args, QWidget* parent)
    : CBaseFrame(parent), args_(args), clock_(args.clock != nullptr ? *args.clock : tvl::CurrentClock()),
      section_(MonitorSection(args.instance)),
      model_(*args.data, *args.texts, ManagerOptions(args.shell != nullptr && args.shell->IsManager())),
      orderPager_(true,
                  [this](const std::string& d, int id, char c) {
                      // Pages are asked for through the shell alone. Without a shell the request
                      // is dropped and no page comes back; the same holds for the trades below.
                      if (args_.shell != nullptr)
                          args_.shell->RequestOrderList(GetIdentity(), d, id, c, CPriorPager::kPageSize);
                  }),
      tradePager_(false, [this](const std::string& d, int id, char c) {
          if (args_.shell != nullptr)
              args_.shell->RequestTradeList(GetIdentity(), d, id, c, CPriorPager::kPageSize);
      }) {
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x2 | 0x4 | 0x10;
    m_nMailPane = 3;  // the status bar's last pane shows new mail; a double click there opens it
    m_strSection = section_;
    live_ = std::make_unique<CMonitorLive>(model_, *args.data, clock_);
    // Read before any widget exists, because the flags just below, the delegate and ApplySettings
    // take their values from settings_. The model goes along since the saved column layout belongs
    // to it.
    LoadMonitorSettings(settings_, section_, args_.settingsFile, &model_);
    // The window's own stacking, tab-stop and snap keys (a defaults section holds none of them).
    if (!IsDefaultsSection(section_)) {
        m_bTabStop = settings_.Tabstop;
        m_bTopmost = settings_.Topmost;
        m_bSnapParent = settings_.SnapParent;
        m_nSnapGroup = settings_.SnapGroup;
        m_nSnapSide = settings_.SnapSide;
        if (m_bTopmost)
            SetTopmost();
    }
    // Orders of the desk show by the desk's switch, read at each test; a desk order is one whose
    // destination's real destination is "DESK".
    if (args_.shell != nullptr) {
        // The text is turned into a number, so "0", an empty value and words all count as off; the
        // default handed in is "1", which shows the desk's orders. Reading it at each test lets a
        // changed switch act without reopening the window.
        live_->Visibility.ShowOrdersNow = [this] {
            return std::atoi(args_.shell->GlobalSetting("OES-Desk", "ShowOrders", "1").c_str()) != 0;
        };
        live_->Visibility.RealDest = [this](const std::string& dest, char cls) { return args_.shell->RealDest(dest, cls); };
    }
    // One date serves both prior lists at the start. Without one the two dates stay as they are,
    // and the tabs get no date in front of their names.
    if (!args_.priorDate.empty()) {
        live_->Visibility.PriorOrderDate = args_.priorDate;
        live_->Visibility.PriorTradeDate = args_.priorDate;
    }
    // The window's size from WindowPos; its place too unless a defaults section opened a second one.
    const std::string pos = GetPrivateProfileString(section_.c_str(), "WindowPos", "", args_.settingsFile.c_str());
    if (const auto place = tvl::frames::ParseWindowPos(pos)) {
        PlaceWindow(*place, !(IsDefaultsSection(section_) && args_.otherMonitorOpen));
    } else {
        resize(760, 360);
    }
    BuildUi();
    // A window saved without its title bar opens without it.
    if (!settings_.Bars.title)
        setWindowFlag(Qt::FramelessWindowHint, true);
    // Today's date from the start: rows listed from what the session already holds come before any
    // update does, and without it every order time would be painted as another day's.
    live_->Today = DateOf(clock_);
    delegate_->Today = live_->Today;
    ApplySettings();
    // A changed row needs a repaint and nothing more, as its place in the list stays. Changes of
    // the list itself take the hooks below, which go through ScheduleRefresh so that a burst of
    // updates rebuilds the table once.
    live_->RowChanged = [this](const void*) {
        if (view_ != nullptr)
            view_->viewport()->update();
    };
    live_->ListRepaint = [this] { ScheduleRefresh(); };
    model_.ListChanged = [this] { ScheduleRefresh(); };
    PrepareCommands();
    BuildFilter();
}

// Without a cache host the window simply has no filter: filter_ stays null, and code that uses it
// tests for that first. The owner is made before the filter, which holds a reference to it, and
// both need the list, the heading and the commands to exist already.
void CSingleMonitorFrame::BuildFilter() {
    if (args_.cacheHost == nullptr)
        return;
    auto* header = static_cast<CTvlHeaderCtrl*>(view_->horizontalHeader());
    filterOwner_ = std::make_unique<CHeaderFilterOwner>(view_, header, *args_.cacheHost);
    filter_ = std::make_unique<CTmFilter>(*filterOwner_, *args_.texts, args_.data);
    filterOwner_->Data = args_.data;
    filterOwner_->GateAOpen = model_.Options().Gates.GateA();
    filterOwner_->IdAt = [this](int item) { return model_.ColumnIdAt(item); };
    filterOwner_->PositionOf = [this](int id) { return model_.ColumnPosition(id); };
    // Called when the conditions have changed. FillList puts the rows through the filter again,
    // RefreshNow carries the new list into the table, and the headings are redrawn last, over the
    // columns that are then shown.
    filterOwner_->Rebuild = [this] {
        model_.FillList();
        RefreshNow();
        // The headings show exactly the conditions left (a cleared filter leaves no mark).
        filter_->ResetHeaders();
        filter_->ShowConditions();
    };
    filterOwner_->Caption = [this](const std::string& text) { SetCaption(text); };
    // The live part gets a plain pointer while filter_ keeps the ownership, so the destructor
    // takes this pointer back before the filter goes.
    live_->SetFilter(filter_.get());
    commands_->FilterKind = [this](int id) { return filter_->GetColumnType(id); };
    commands_->FilterCondition = [this](int id) { return filter_->Find(id); };
    // The commands change a condition without going through the filter's own editing, so the hook
    // marks the filter as modified itself and redraws the headings. The item's ownership moves to
    // the filter; the set hook below passes a reference instead.
    commands_->AddFilterCondition = [this](int id, std::unique_ptr<CFilterItem> item) {
        filter_->AddCondition(id, std::move(item));
        filter_->Modified = true;
        filter_->ShowConditions();
    };
    commands_->SetFilterCondition = [this](int id, const CFilterItem& item) {
        filter_->SetCondition(id, item);
        filter_->Modified = true;
        filter_->ShowConditions();
    };
}

// Gives false for an id that is not one of the seven filter commands, or when there is no filter,
// which lets RunCommand try the order commands next. After any of the seven, saving included, the
// list is filled again, so the rows shown match the conditions whatever the dialog did.
bool CSingleMonitorFrame::RunFilterCommand(unsigned id) {
    if (filter_ == nullptr)
        return false;
    switch (id) {
    case cmd::FilterEditColumn: filter_->EditColumn(); break;
    case cmd::FilterRemoveColumn: filter_->RemoveColumn(); break;
    case cmd::FilterClear: filter_->Clear(); break;
    case cmd::FilterOpen: filter_->Open(); break;
    case cmd::FilterSave: filter_->Save(); break;
    case cmd::FilterSaveAs: filter_->SaveAs(); break;
    case cmd::FilterToggle: filter_->Toggle(); break;
    default: return false;
    }
    model_.FillList();
    RefreshNow();
    return true;
}

// The point is in the heading's own coordinates. headerAtPoint_ is true just while BuildMenu runs:
// it tells FillHeaderMenu that the column and the click point are set already and must not be
// replaced by the pressed section. A point beyond the last section gives column -1.
void CSingleMonitorFrame::ShowHeaderMenu(const QPoint& at) {
    QHeaderView* header = view_->horizontalHeader();
    if (filterOwner_ != nullptr)
        filterOwner_->ClickPoint = header->mapToGlobal(at);
    commands_->Env.HeaderColumn = header->logicalIndexAt(at);
    headerAtPoint_ = true;
    std::unique_ptr<QMenu> menu(headerMove_->BuildMenu());
    headerAtPoint_ = false;
    menu->exec(header->mapToGlobal(at));
}

void CSingleMonitorFrame::FillHeaderMenu(QMenu& menu) {
    if (!headerAtPoint_) {
        // Opened by the right button's release where it was pressed: the pressed column's menu.
        commands_->Env.HeaderColumn = headerMove_->PressedSection();
        if (filterOwner_ != nullptr)
            filterOwner_->ClickPoint = QCursor::pos();
    }
    const IMonitorTexts& t = *args_.texts;
    // Adding the command items queries each of them, and the queries share Env. The column is put
    // aside and written back afterwards, so that the filter items below are judged for the heading
    // that was clicked.
    const int headerColumn = commands_->Env.HeaderColumn;
    QMenu* commands = menu.addMenu(QString::fromStdString(t.ResString(2613)));
    AddCommandItems(*commands);
    AddOwnItems(*commands, false);
    commands_->Env.HeaderColumn = headerColumn;
    menu.addSeparator();
    AddFilterItems(*menu.addMenu(QString::fromStdString(t.ResString(3804))), true);
    menu.addSeparator();
    AddFrameItems(*menu.addMenu(QString::fromStdString(t.ResString(3734))));
    menu.addSeparator();
    QMenu* settings = menu.addMenu(QString::fromStdString(t.ResString(2614)));
    QAction* a = settings->addAction(QStringLiteral("Settings..."));
    a->setData(cmd::Settings);
    // The settings have a submenu of their own here, which is why AddOwnItems above is called with
    // false: otherwise the item would appear twice.
    connect(a, &QAction::triggered, this, [this] { RunCommand(cmd::Settings); });
}

// The two column commands need a clicked heading, so the menu bar passes false and leaves them
// out. A text id of 0 means that the table has no text for the item; the fallback label then
// stands, as it does when the text comes back empty.
void CSingleMonitorFrame::AddFilterItems(QMenu& menu, bool columnItems) {
    const struct {
        unsigned id;
        int text;
        const char* fallback;
    } items[] = {{cmd::FilterEditColumn, 3997, "Edit Column Filter..."}, {cmd::FilterRemoveColumn, 3998, "Remove Column Filter"},
                 {cmd::FilterClear, 0, "Clear Filter"},          {cmd::FilterToggle, 0, "Filter On/Off"},
                 {cmd::FilterOpen, 0, "Open Filter..."},          {cmd::FilterSave, 0, "Save Filter"},
                 {cmd::FilterSaveAs, 0, "Save Filter As..."}};
    const int headerColumn = commands_->Env.HeaderColumn;
    for (const auto& item : items) {
        if (!columnItems && (item.id == cmd::FilterEditColumn || item.id == cmd::FilterRemoveColumn))
            continue;
        const CommandState st = QueryCommand(item.id);
        // Written back after every query, so that the next item in the loop is judged for the same
        // column.
        commands_->Env.HeaderColumn = headerColumn;
        const std::string label = item.text != 0 ? args_.texts->ResString(item.text) : std::string();
        QAction* a = menu.addAction(QString::fromStdString(label.empty() ? std::string(item.fallback) : label));
        a->setData(item.id);
        a->setEnabled(st.enabled && filter_ != nullptr);
        // The id is copied into the handler. The items table is local to this method and no longer
        // exists when the trader picks the entry.
        connect(a, &QAction::triggered, this, [this, id = item.id] { RunCommand(id); });
    }
}

// The prompts and the dialogs are made first, because the commands keep using them by reference.
// The hooks look at args_.shell at the time of the call and have an answer without one, such as a
// lot size of 0, a tick of 0.0, an empty destination or the local clock.
void CSingleMonitorFrame::PrepareCommands() {
    prompts_ = std::make_unique<CMonitorPromptsUi>(*this, [this](const std::string& text) {
        if (GetStatusBar() != nullptr)
            GetStatusBar()->SetPaneText(0, QString::fromStdString(text));
    });
    dialogs_ = std::make_unique<CMonitorDialogsUi>(*this, *args_.texts, *args_.data);
    dialogs_->ServerNow = [this] { return args_.shell != nullptr ? args_.shell->ServerNow() : clock_.WallTime(); };
    dialogs_->Now = [this] { return clock_.WallTime(); };
    dialogs_->Today = [] { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString(); };
    dialogs_->PriorTradingDate = [this] { return args_.priorDate; };
    dialogs_->Setting = [this](const char* section, const char* key, const char* def) {
        return args_.shell != nullptr ? args_.shell->GlobalSetting(section, key, def) : std::string(def);
    };
    dialogs_->Contras = [this] { return ReadContraList(); };
    dialogs_->DialogCorner = [this] { return QPoint(settings_.OcDlgX, settings_.OcDlgY); };
    // The corner goes into settings_ alone; it reaches the settings file with the next save of the
    // window's settings.
    dialogs_->StoreDialogCorner = [this](QPoint p) { settings_.OcDlgX = p.x(), settings_.OcDlgY = p.y(); };
    dialogs_->SwitchWindow = [this](bool next) {
        if (args_.shell != nullptr)
            args_.shell->ActivateAdjacentWindow(GetIdentity(), next);
    };
    dialogs_->JapanSymbol = [this](const std::string& sym) {
        return args_.shell != nullptr && args_.shell->IsJapanSymbol(sym);
    };
    dialogs_->LotSizeOf = [this](const std::string& sym) { return args_.shell != nullptr ? args_.shell->BoardLot(sym) : 0; };
    dialogs_->FutureTickOf = [this](const std::string& sym) {
        return args_.shell != nullptr ? args_.shell->FutureTick(sym) : 0.0;
    };
    dialogs_->RealDestOf = [this](const std::string& dest) {
        return args_.shell != nullptr ? args_.shell->RealDest(dest, 'E') : std::string();
    };
    // The rectangle the dialogs are placed by: the marked row in screen coordinates. Only the top
    // and height of the row's first cell are used, and the width is the viewport's, so the result
    // does not depend on column widths or sideways scrolling. Without a mark it is empty.
    dialogs_->AnchorRect = [this] {
        const int row = model_.SelectionMark;
        if (row < 0 || view_ == nullptr)
            return QRect();
        const QRect r = view_->visualRect(view_->model()->index(row, 0));
        return QRect(view_->viewport()->mapToGlobal(QPoint(0, r.top())), QSize(view_->viewport()->width(), r.height()));
    };
    // The commands take a reference, so there must be an object even when the window has no shell.
    // Being static, this one outlives each window that refers to it.
    static NullMonitorShell nullShell;
    IMonitorShell& shell = args_.shell != nullptr ? *args_.shell : static_cast<IMonitorShell&>(nullShell);
    commands_ = std::make_unique<CMonitorOrderCommands>(model_, shell, *prompts_, *dialogs_, GetIdentity());
    // Read once, when the commands are made; the other fields of Env are brought up to date by
    // QueryCommand.
    commands_->Env.TraderId = shell.TraderId();
    // The pauses between batch requests run on a timer, so the window keeps handling its events.
    commands_->Later = [this](int ms, std::function<void()> fn) { QTimer::singleShot(ms, this, std::move(fn)); };
    commands_->Log = [](const std::string& line) { qInfo("%s", line.c_str()); };
    commands_->SaveOwnSettings = [this] { SaveSettings(args_.instance); };
    commands_->CloseChangeIfRecord = [this](int recordId) { dialogs_->CloseIfRecord(recordId); };
    commands_->Quote = [this](const std::string& sym, QuotePrices& q) {
        return args_.shell != nullptr && args_.shell->FindQuote(sym, 'E', q.last, q.bid, q.ask);
    };
    commands_->KeptPriorDate = [this](int list) {
        return list == kPriorTrades ? live_->Visibility.PriorTradeDate : live_->Visibility.PriorOrderDate;
    };
    // SetPriorDate comes first: it resets the pagers and drops the old date's rows, so that
    // SwitchList then starts paging for the new date. The tab's text is set here as well because
    // SetPriorDate returns early when the date is the one already kept.
    commands_->PriorDateChosen = [this](int list, const std::string& date) {
        SetPriorDate(date);
        const std::string tab = args_.texts->DateText(date) + " " + (list == kPriorTrades ? args_.texts->ResString(3974) : "Orders");
        tabs_->setTabText(list, QString::fromStdString(tab));
        SwitchList(list, true);
    };
}

ContraList CSingleMonitorFrame::ReadContraList() const {
    return tvl::maintenance::LoadContraList(args_.settingsFile, ".\\$TvlGlobal.ini");
}

// Runs with every QueryCommand, so changed rights take effect at the next menu, key or button.
// Without a shell, or while it has no station record, the values from the last successful read
// stay. The rights go to three places: the model's gates, the commands' Env and the dialogs' list
// rights.
void CSingleMonitorFrame::ReadStationRights() {
    const std::optional<StationRights> st = args_.shell != nullptr ? args_.shell->Station() : std::nullopt;
    if (!st)
        return;
    model_.Options().Gates.Features = st->Features;
    model_.Options().Gates.Features4 = st->Features4;
    CommandEnv& env = commands_->Env;
    env.Features3 = st->Features3;
    env.StationType = st->StationType;
    env.OwnStationOnly = st->OwnStationOnly;
    if (dialogs_) {
        // Bit 0x8 alone decides whether good-till dates are offered: flags of 0xC (binary 1100)
        // have it, flags of 0x4 do not.
        dialogs_->GoodTillDates = (st->RegionFlags & 0x8u) != 0;
        ChangeListRights& r = dialogs_->ListRights;
        r.features = st->Features, r.features3 = st->Features3, r.regionFlags = st->RegionFlags;
        r.liteMode = st->LiteMode, r.loginStopSell = st->LoginStopSell;
    }
}

// More than a question: it first brings the commands' whole view of the window up to date, with
// the selection, the rights, the confirm settings, the clock and the filter. That is why code that
// calls commands_ directly runs QueryCommand(0) beforehand. Leaving that out would make a command
// act on an earlier selection or time.
CommandState CSingleMonitorFrame::QueryCommand(unsigned id) {
    ReadSelection();
    ReadStationRights();
    commands_->Env.Features = model_.Options().Gates.Features;
    commands_->Env.Features4 = model_.Options().Gates.Features4;
    dialogs_->TrailingAllowed = (model_.Options().Gates.Features & 0x10000u) != 0;
    if (args_.shell != nullptr) {
        // Any number but 0 switches a setting on; an empty or wordy value counts as 0. Without a
        // shell the four flags keep the values they had.
        auto on = [this](const char* key, const char* def) {
            return std::atoi(args_.shell->GlobalSetting("OES-Misc", key, def).c_str()) != 0;
        };
        CommandEnv& env = commands_->Env;
        env.MultiCxlConfirm = on("MultiCxlConfirm", "1");
        env.OcoPartFill = on("OcoPartFill", "0");
        env.CxlConfirm = on("CxlConfirm", "0");
        env.StatusConfirm = on("StatusConfirm", "0");
    }
    commands_->Env.Now = args_.shell != nullptr ? args_.shell->ServerNow() : clock_.WallTime();
    commands_->Env.FilterAny = filter_ != nullptr && !filter_->Conditions().empty();
    commands_->Env.FilterHasCondition = [this](int id) { return filter_ != nullptr && filter_->Find(id) != nullptr; };
    commands_->Title = title_;
    return commands_->Query(id);
}

// The id is offered in turn to the window's own commands, the filter's and the order commands. A
// disabled command gives false before anything happens. True means that the command was handled,
// not that it did something: a cancelled file dialog also gives true.
bool CSingleMonitorFrame::RunCommand(unsigned id) {
    if (!QueryCommand(id).enabled)
        return false;
    switch (id) {
    case cmd::EditCopy: CopyToClipboard(); return true;
    case cmd::Settings: EditSettings(); return true;
    case cmd::LinkSymbol: LinkSelectedSymbol(); return true;
    case cmd::EditSelectAll: view_->selectAll(); return true;
    case cmd::FilePrint:
    case cmd::FilePrintDirect:
    case cmd::FilePrintPreview: RunPrintCommand(id); return true;
    case cmd::ExportAll:
    case cmd::ExportSelected: {
        // The comma export: the kept file without a dialog when SameExpFile asks for it.
        std::string path = settings_.SameExpFile ? settings_.ExportFile : std::string();
        if (path.empty()) {
            const QString start = QString::fromStdString(
                settings_.ExportFile.empty() ? args_.texts->ResString(4918) : settings_.ExportFile);
            path = SaveAsPath(start);
            if (path.empty())
                return true;
            // The chosen name is kept even when SameExpFile is off, so the next dialog opens on
            // it. With the switch on it is used without asking.
            settings_.ExportFile = path;
        }
        // Selecting all changes the view alone, while the model still holds the selection that
        // QueryCommand read, hence the second ReadSelection. The rows stay selected after the
        // export.
        if (id == cmd::ExportAll)
            view_->selectAll();
        ReadSelection();
        ExportSelection(path);
        return true;
    }
    case cmd::ExportAllOrders:
    case cmd::ExportSelectedOrders: {
        const std::string path = SaveAsPath(QString::fromStdString(args_.texts->ResString(3896)));
        if (path.empty())
            return true;
        if (id == cmd::ExportAllOrders)
            view_->selectAll();
        ReadSelection();
        ExportOrders(path);
        return true;
    }
    default: break;
    }
    if (RunFilterCommand(id))
        return true;
    // The order commands work on the selection that QueryCommand has just read. The refresh comes
    // after the run, so that changes they made to the list show at once.
    const bool done = commands_->Run(id);
    RefreshNow();
    return done;
}

// Turns a menu id of the hotkey ranges into a command, finds the command's row in the table and
// runs the action it names. False is given for an id outside both ranges, a command without a row
// and a row of another kind, so the caller can try something else.
bool CSingleMonitorFrame::OnHotkeyCommand(unsigned id, const CHotKeyTable& table) {
    if (id == cmd::FilterToggle)
        return RunFilterCommand(id);  // the filter's own toggle
    const auto command = HotkeyCommandId(id, table.Range1Low(), table.Range1High(), table.Range2Low(), table.Range2High());
    if (!command)
        return false;
    const CHotKeyRow* row = table.FindByCommand(*command);
    if (row == nullptr || row->Kind != hk::kKindAction)
        return false;
    return OnHotkeyAction(row->Action);
}

// Called by the quote reply, by a change of quote data and by the one-second tick. Most of those
// calls find nothing waiting, so the empty test comes before the costlier QueryCommand, which
// supplies the current time for the rows that do wait.
void CSingleMonitorFrame::ProcessQuotesArrived() {
    if (model_.PendingRows.empty())
        return;
    QueryCommand(0);
    commands_->ProcessPendingPriceMoves(true);
}

// Action 35 is the filter's toggle and belongs to the window; the others go to the order commands,
// with the selection and rights read just before.
bool CSingleMonitorFrame::OnHotkeyAction(int action) {
    if (action == 35)
        return RunFilterCommand(cmd::FilterToggle);
    QueryCommand(0);
    const bool done = commands_->Hotkey(action);
    RefreshNow();
    return done;
}

// True means the key is used up and the table does not get it. Escape is taken during window
// linking alone and otherwise goes on to the table.
bool CSingleMonitorFrame::OnListKey(const QKeyEvent& e) {
    // Escape ends the window linking the main window started; the window keys switch windows.
    const tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    if (e.key() == Qt::Key_Escape && list != nullptr && list->m_bLinkingMode) {
        CancelLinking();
        return true;
    }
    if (tvl::frames::SwitchWindowByKey(*this, e))
        return true;
    // The copy key is the window's copy command (whole rows), not the list's copy of one cell.
    if (e.matches(QKeySequence::Copy)) {
        // The result is ignored on purpose: the key ends here even when the copy command is
        // disabled, otherwise the table would put the text of a single cell on the clipboard.
        RunCommand(cmd::EditCopy);
        return true;
    }
    // Enter opens the order history of the one selected row, and goes on to the list.
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        QueryCommand(0);
        commands_->OpenHistoryForSelected();
    }
    return false;
}

// The window comes to the front before the command runs, so that a dialog it opens appears over
// the right window. OnGeneralCode10 does the same and differs in the second argument alone.
void CSingleMonitorFrame::OnGeneralCode9() {
    raise();
    activateWindow();
    QueryCommand(0);
    commands_->ChangeSelectedOrder(true, true);
}

void CSingleMonitorFrame::OnGeneralCode10() {
    raise();
    activateWindow();
    QueryCommand(0);
    commands_->ChangeSelectedOrder(true, false);
}

// One legend per kind: slot 1 for trades, slot 0 for orders. The dialog deletes itself when closed
// and the QPointer then turns null by itself, so the next call makes a new one; while it is open
// the same dialog is brought to the front.
QWidget* CSingleMonitorFrame::OpenLegend(bool trades) {
    QPointer<QWidget>& open = legends_[trades ? 1 : 0];
    if (open == nullptr) {
        open = new CTmAttribLegendDlg(trades, *args_.texts, this);
        open->show();
    }
    open->raise();
    open->activateWindow();
    return open;
}

// Builds the commands of the current kind of list, each with the state it has now, so the menu has
// to be filled afresh whenever it opens.
void CSingleMonitorFrame::AddCommandItems(QMenu& menu) {
    const IMonitorTexts& t = *args_.texts;
    struct Item {
        unsigned id;
        const char* text;
    };
    const Item orderItems[] = {
        {cmd::CancelOrder, "Cancel Order"}, {cmd::ChangeOrder, "Change Order..."}, {cmd::QuickChange, "Quick Change"},
        {cmd::ReplaceUnchanged, "Replace Unchanged"}, {cmd::RequestStatus, "Request Status"},
        {cmd::ChangeSelected, "Change Selected..."}, {cmd::CancelSelected, "Cancel Selected"},
        {cmd::CancelAll, "Cancel All"}, {cmd::CancelBuys, "Cancel Buys"}, {cmd::CancelSells, "Cancel Sells"},
        {cmd::CancelShorts, "Cancel Shorts"}, {cmd::CancelSellsAndShorts, "Cancel Sells and Shorts"},
        {cmd::CancelGroupOrders, ""}, {cmd::CancelAcctOrders, ""}, {cmd::CreateOco, "Create OCO"},
        {cmd::CancelOco, "Dissolve OCO"}, {cmd::QuickFill, "Quick Fill..."}, {cmd::AdjustOrders, "Adjust Orders"},
        {cmd::OrderHistory, "Order History"}, {cmd::Maintenance, "Order..."}, {cmd::Allocate, "Allocate..."},
        {cmd::PriorDate, "Prior Date..."}, {cmd::FilterOnCell, nullptr},
    };
    const Item tradeItems[] = {
        {cmd::ChangeSelectedTrades, "Change Selected Trades..."}, {cmd::OrderHistory, "Order History"},
        {cmd::Maintenance, "Trade..."}, {cmd::PriorDate, "Prior Date..."}, {cmd::FilterOnCell, nullptr},
    };
    const bool orders = IsOrderList(model_.CurrentList);
    const bool manager = args_.shell != nullptr && args_.shell->IsManager();
    for (const Item& item : orders ? std::vector<Item>(std::begin(orderItems), std::end(orderItems))
                                   : std::vector<Item>(std::begin(tradeItems), std::end(tradeItems))) {
        // Traders who are not managers do not see the quick fill, the adjustment and the group cancel.
        if (!manager && (item.id == cmd::QuickFill || item.id == cmd::AdjustOrders || item.id == cmd::CancelGroupOrders))
            continue;
        if (item.id == cmd::Allocate && model_.CurrentList != kAllOrders)
            continue;
        // The label comes from three places: the query's own text wins, then the text in the
        // table, then resource 7436 for the entry with a null text. The group and account cancels
        // have an empty text in the table and depend on the query for their label.
        const CommandState st = QueryCommand(item.id);
        // "Filter on Cell" keeps the right-clicked cell's value as the filter's condition.
        const std::string text = item.text != nullptr ? std::string(item.text) : t.ResString(7436);
        QAction* a = menu.addAction(QString::fromStdString(st.text ? *st.text : text));
        a->setData(item.id);
        a->setEnabled(st.enabled);
        connect(a, &QAction::triggered, this, [this, id = item.id] { RunCommand(id); });
    }
    menu.addSeparator();
}

// The hooks are cut first, because deleting the rows below could otherwise call back into a window
// that is half gone. takeCentralWidget hands the widget over to the caller, so it has to be
// deleted here.
CSingleMonitorFrame::~CSingleMonitorFrame() {
    live_->SetFilter(nullptr);
    live_->ListRepaint = nullptr;
    live_->RowChanged = nullptr;
    model_.ListChanged = nullptr;
    // The list and its table model read the list model: they go before it does.
    delete takeCentralWidget();
    view_ = nullptr;
    model_.DeleteAllItems();
}

// Makes the widgets and connects them but leaves their values to ApplySettings, which the
// constructor calls next. The "ctrlId" properties are identifiers that other code looks widgets up
// by, as PrepareActionPopup does for its buttons.
void CSingleMonitorFrame::BuildUi() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    instrumentBar_ = new QWidget(central);
    instrumentBar_->setProperty("ctrlId", 502);
    auto* boxes = new QHBoxLayout(instrumentBar_);
    boxes->setContentsMargins(4, 2, 4, 2);
    const char* names[4] = {"Equity", "Options", "Futures", "Forex"};
    for (int i = 0; i < 4; ++i) {
        boxes_[i] = new QCheckBox(QString::fromLatin1(names[i]), instrumentBar_);
        boxes_[i]->setProperty("ctrlId", kBoxIds[i]);
        // The clicked signal comes from the trader alone. setChecked in ApplySettings and StartUp
        // does not raise it, so values set by the program are not written back; StartUp therefore
        // calls InstrumentBoxClicked itself.
        connect(boxes_[i], &QCheckBox::clicked, this, [this] { InstrumentBoxClicked(); });
        boxes->addWidget(boxes_[i]);
    }
    boxes->addStretch(1);
    layout->addWidget(instrumentBar_);

    view_ = new CMonitorListView(this, central);
    view_->setDragEnabled(true);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowRowMenu(at); });
    view_->setProperty("ctrlId", 59648);
    tableModel_ = new CMonitorTableModel(model_, view_);
    // A heading that takes a filter's condition is sized again with the list.
    connect(tableModel_, &QAbstractItemModel::headerDataChanged, this, [this] { ScheduleRefresh(); });
    view_->setModel(tableModel_);
    delegate_ = new CMonitorDelegate(model_, settings_, view_);
    delegate_->FrameActive = [this] { return isActiveWindow(); };
    delegate_->ServerNow = [this] { return args_.shell != nullptr ? args_.shell->ServerNow() : clock_.WallTime(); };
    view_->setItemDelegate(delegate_);
    // Whole rows must be selected, since SelectedItems asks for selectedRows(), which leaves out
    // rows that are selected only in part.
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setShowGrid(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(18);
    view_->horizontalHeader()->setSectionsMovable(true);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->horizontalHeader()->setHighlightSections(false);
    // The table's own sorting stays off: a heading click goes to the model through the handler
    // below, which also leaves out the columns that must not sort.
    view_->setSortingEnabled(false);
    // Without mouse tracking the entered signal comes only while a button is held, and the hovered
    // cell handed to the delegate would not follow the pointer.
    view_->setMouseTracking(true);
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The section is a logical index and so matches the model's columns whatever the order on
        // screen. The heading may have more sections than the model has columns; such a section
        // gets -1 and does nothing.
        const int id = section < static_cast<int>(model_.Columns().size()) ? model_.Columns()[section].id : -1;
        if (id == -1 || id == 28 || id == 84 || id == 201 || id == 202)
            return;  // the blank last column, the cancel column and the unsortable ones
        // OnColumnClick changes the sort, SortRows puts the rows in that order and RefreshNow then
        // shows them. Refreshing earlier would show the new arrow over the old order.
        model_.OnColumnClick(section);
        model_.GetSortCode();
        live_->SortRows();
        RefreshNow();
    });
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const auto& cols = model_.Columns();
        const int id = index.column() < static_cast<int>(cols.size()) ? cols[static_cast<std::size_t>(index.column())].id : -1;
        // The cancel cell cancels the row the click has just selected, asking first when asked for.
        if (id == 28 && IsOrderList(model_.CurrentList)) {
            RunCommand(cmd::CancelOrder);
            return;
        }
        // The first column of an order list opens and closes the row's details. In a trade list
        // the same click does nothing beyond selecting the row.
        if (index.column() == 0 && IsOrderList(model_.CurrentList)) {
            live_->ToggleExpanded(index.row());
            RefreshNow();
        }
    });
    // A double click opens the order history of the row it selected (a trade's order's history).
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
        ReadSelection();
        RunCommand(cmd::OrderHistory);
    });
    connect(view_, &QTableView::entered, this, [this](const QModelIndex& index) {
        delegate_->HoverRow = index.row();
        delegate_->HoverColumn = index.column();
        view_->viewport()->update();
    });
    layout->addWidget(view_, 1);

    tabs_ = new QTabBar(central);
    tabs_->setProperty("ctrlId", 1708);
    tabs_->setShape(QTabBar::RoundedSouth);
    const IMonitorTexts& texts = *args_.texts;
    const std::string prior = args_.priorDate.empty() ? std::string() : texts.DateText(args_.priorDate) + " ";
    // A tab's index is used as the list number by SwitchList, and StartupTab holds the same
    // number, so the tabs must be added in the order of the list constants.
    tabs_->addTab(QString::fromStdString(texts.ResString(2715)));
    tabs_->addTab(QString::fromStdString(texts.ResString(2716)));
    tabs_->addTab(QString::fromStdString(texts.ResString(3974)));
    tabs_->addTab(QString::fromStdString(prior + texts.ResString(3974)));
    tabs_->addTab(QString::fromStdString(prior + "Orders"));
    // Connected after the tabs are added, because the first tab added makes itself current and
    // would start a switch of lists in an unfinished window. switching_ keeps out the signal that
    // SwitchList causes when it sets the tab itself.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (!switching_ && index >= 0)
            SwitchList(index, true);
    });
    layout->addWidget(tabs_);
    setCentralWidget(central);

    BuildMenuBar();
    // The heading stands in for the title bar: a right-button drag moves the window, a right click
    // opens the heading menu.
    headerMove_ = new CMonitorHeaderMove(*this, *view_->horizontalHeader(), [this](unsigned id) {
        // Of the commands the heading's mover hands over, the application's exit is the one passed
        // to the main window, and that needs a shell.
        if (id == tvl::frames::CHeaderMove::kAppExit && args_.shell != nullptr)
            args_.shell->RunMainCommand(id);
    });

    auto* status = new CTvlStatusBar(this);
    // Pane 0 takes the prompts' text, panes 1 and 2 the counts from UpdateStatusPanes and pane 3
    // the mail mark set up in the constructor.
    status->SetPanes({-1, 160, 160, 15});
    AttachStatusBar(status);
    setStatusBar(status);

    BuildActionPopup();
    refresh_ = new QTimer(this);
    refresh_->setSingleShot(true);
    // An interval of 0 fires as soon as the event loop has worked through what is waiting, so
    // updates handled in one go are followed by a single refresh.
    refresh_->setInterval(0);
    connect(refresh_, &QTimer::timeout, this, [this] { RefreshNow(); });
    sortTimer_ = new QTimer(this);
    sortTimer_->setInterval(static_cast<int>(CMonitorLive::kSortIntervalMs));
    // Rows are not re-sorted at the moment an update arrives: the sort waits for this tick, which
    // keeps a busy list from jumping with every message. A tick with nothing pending costs one
    // test.
    connect(sortTimer_, &QTimer::timeout, this, [this] {
        if (live_->SortPending()) {
            live_->OnSortTick();
            RefreshNow();
        }
    });
    sortTimer_->start();
}

void CSingleMonitorFrame::BuildMenuBar() {
    // Each submenu is filled as it opens, so its items' states and checks are those of the moment.
    const IMonitorTexts& t = *args_.texts;
    auto add = [this, &t](int text, std::function<void(QMenu&)> fill) {
        QMenu* m = menuBar()->addMenu(QString::fromStdString(t.ResString(text)));
        // The menu is emptied first, otherwise each opening would add the same items again below
        // the old ones. fill is moved into the handler, which keeps it for as long as the menu
        // exists.
        connect(m, &QMenu::aboutToShow, this, [m, fill = std::move(fill)] {
            m->clear();
            fill(*m);
        });
    };
    add(2613, [this](QMenu& m) {
        AddCommandItems(m);
        AddOwnItems(m, false);
    });
    add(3804, [this](QMenu& m) { AddFilterItems(m, false); });
    add(3734, [this](QMenu& m) { AddFrameItems(m); });
    add(2614, [this](QMenu& m) {
        QAction* a = m.addAction(QStringLiteral("Settings..."));
        a->setData(cmd::Settings);
        connect(a, &QAction::triggered, this, [this] { RunCommand(cmd::Settings); });
    });
}

void CSingleMonitorFrame::AddFrameItems(QMenu& menu) {
    const IMonitorTexts& t = *args_.texts;
    // These entries go to OnMonitorCommand, not RunCommand, because the bar and legend ids are
    // handled there. The check marks come from the widgets' hidden state at the moment the menu is
    // filled.
    auto add = [&](unsigned id, const std::string& text, bool checkable, bool checked) {
        QAction* a = menu.addAction(QString::fromStdString(text));
        a->setData(id);
        a->setCheckable(checkable);
        a->setChecked(checked);
        connect(a, &QAction::triggered, this, [this, id] { OnMonitorCommand(id); });
    };
    add(33354, "Instrument Bar", true, IsInstrumentBarShown());
    add(32843, t.ResString(3916), false, false);
    add(32841, t.ResString(3915), false, false);
    menu.addSeparator();
    add(32804, "Menu Bar", true, !menuBar()->isHidden());
}

// These two values are shared by all windows and are not part of the monitor's own settings, so
// they are read again in ApplySettings and whenever the shared settings change. Without a shell
// the model keeps its own values.
void CSingleMonitorFrame::ReadSharedNumberSettings() {
    if (args_.shell == nullptr)
        return;
    MonitorOptions& o = model_.Options();
    o.AvgPricePrec = std::atoi(args_.shell->GlobalSetting("General", "AvgPricePrec", "4").c_str());
    o.Decimals = std::atoi(args_.shell->GlobalSetting("Zari", "Decimals", "1").c_str()) != 0;
}

// Carries settings_ into the model's options, the visibility, the boxes, the bars, the font and
// the colours. It does not fill the list: a caller whose list is already showing must do so
// afterwards, as EditSettings does with BuildColumns, FillList and RefreshNow.
void CSingleMonitorFrame::ApplySettings() {
    MonitorOptions& o = model_.Options();
    ReadSharedNumberSettings();
    o.LiveSort = settings_.LiveSort;
    o.AbbrevSide = settings_.AbbrevSide;
    live_->Visibility.Equity = settings_.Equity;
    live_->Visibility.Options = settings_.Options;
    live_->Visibility.Futures = settings_.Futures;
    live_->Visibility.Forex = settings_.Forex;
    const bool flags[4] = {settings_.Equity, settings_.Options, settings_.Futures, settings_.Forex};
    for (int i = 0; i < 4; ++i)
        boxes_[i]->setChecked(flags[i]);
    instrumentBar_->setVisible(settings_.Bars.instrumentBar);
    statusBar()->setVisible(settings_.Bars.status);
    menuBar()->setVisible(settings_.Bars.menu);
    QFont font = QApplication::font();
    // The text is the family, then points, bold and italic: "Sans,9,1,0" gives Sans at 9 points in
    // bold, and "Sans,9" the same size without bold. The first comma ends the family. A text
    // without a comma, with nothing before it, or without a positive size leaves the application's
    // font.
    const auto comma = settings_.SkinFont.find(',');
    if (comma != std::string::npos && comma > 0) {
        int points = 0, bold = 0, italic = 0;
        if (std::sscanf(settings_.SkinFont.c_str() + comma + 1, "%d,%d,%d", &points, &bold, &italic) >= 1 && points > 0) {
            font = QFont(QString::fromStdString(settings_.SkinFont.substr(0, comma)), points);
            font.setBold(bold != 0);
            font.setItalic(italic != 0);
        }
    }
    view_->setFont(font);
    delegate_->SetListFont(font);
    const ThemeColors theme = ThemeFor(settings_.SkinTheme);
    QPalette pal = view_->palette();
    // The base colour fills the space below the last row, so it is set to the theme's colour for
    // even rows.
    pal.setColor(QPalette::Base, QColor(theme.even.r, theme.even.g, theme.even.b));
    view_->setPalette(pal);
    view_->viewport()->update();
}

// Puts the shell's prefix in front: the prefix "A1" and the text "Orders" give "A1 - Orders". The
// filter sends its captions through here as well, so the prefix is not lost when a filter is
// opened.
void CSingleMonitorFrame::SetCaption(const std::string& text) {
    const std::string prefix = args_.shell != nullptr ? args_.shell->CaptionPrefix() : std::string();
    CBaseFrame::SetCaption(prefix.empty() ? text : prefix + " - " + text);
}

// The second half of the construction. The rights are read before BuildColumns because some
// columns depend on them, the list is chosen before its columns are built, and the filter gets its
// conditions before SwitchList, so that the first rows shown are already filtered.
void CSingleMonitorFrame::StartUp() {
    title_ = "Order/Trade Monitor";
    SetCaption(args_.shell != nullptr ? args_.shell->TraderId() : std::string());
    if (args_.startClass != 0) {
        // Leaves exactly the box of the opener's class checked: 'O' checks Options and clears the
        // other three. InstrumentBoxClicked then carries this into the settings and the
        // visibility, which setChecked by itself does not do.
        for (int i = 0; i < 4; ++i)
            boxes_[i]->setChecked(kClassOfBox[i] == args_.startClass);
        instrumentBar_->show();
        InstrumentBoxClicked();
    }
    ReadStationRights();  // the gated columns follow the station's rights
    // A stored tab outside 0 to 4 falls back to the first list. A start symbol given by the opener
    // overrides the stored tab, since the window is then opened to show that symbol's trades.
    int list = settings_.StartupTab >= 0 && settings_.StartupTab <= 4 ? settings_.StartupTab : 0;
    if (!args_.startSymbol.empty())
        list = kTrades;
    model_.CurrentList = list;
    model_.BuildColumns();
    StartFilter(list);
    Subscribe(true);
    SwitchList(list, true);
    if (filter_ != nullptr)
        filter_->ShowConditions();
}

void CSingleMonitorFrame::StartFilter(int list) {
    if (filter_ == nullptr)
        return;
    // The opener's account and symbol each become a one-value condition on their column.
    const bool orders = IsOrderList(list);
    // Orders and trades have their own column ids, 15 and 55 for the account, 8 and 51 for the
    // symbol, so the list chosen decides which column gets the condition. An empty value adds
    // none.
    auto condition = [&](int orderId, int tradeId, const std::string& value) {
        if (value.empty())
            return;
        auto item = std::make_unique<CFilterItem>();
        item->m_nKind = 3;
        item->AddValue(value);
        filter_->AddCondition(orders ? orderId : tradeId, std::move(item));
    };
    std::string symbol = args_.startSymbol;
    // The opener may write a symbol with a dash where the list has a space: "ABC-A" becomes "ABC
    // A", and the condition can then match the rows.
    std::replace(symbol.begin(), symbol.end(), '-', ' ');
    condition(15, 55, args_.startAccount);
    condition(8, 51, symbol);
    if (!settings_.LastFilter.empty())
        filter_->SetLastFileName(settings_.LastFilter);
    // The kept filter is loaded only into an empty one. Conditions from the opener's account or
    // symbol take precedence, because loading a file over them would show something other than
    // what was asked for.
    if (settings_.RestoreFilter && filter_->Conditions().empty() && !settings_.StartupFilter.empty())
        filter_->Load(settings_.StartupFilter);
}

void CSingleMonitorFrame::CollectFilterFiles() {
    if (filter_ == nullptr)
        return;
    // Kept for the next start only while the trader asks for it; the last file is always kept.
    settings_.StartupFilter = settings_.RestoreFilter ? filter_->FileName() : std::string();
    settings_.LastFilter = filter_->LastFileName();
}

// The keys are built from the accounts the data holds at the moment of the call; an account that
// arrives later is not among them until the next call.
void CSingleMonitorFrame::Subscribe(bool reg) {
    if (args_.shell == nullptr)
        return;
    std::vector<std::string> accounts;
    args_.data->ForEachAccount([&](const CAcctItem& a) { accounts.push_back(a.Acct); });
    args_.shell->RegisterKeys(GetIdentity(), MonitorRegisteredTypes(), MonitorRegistrationKeys(accounts), reg);
}

void CSingleMonitorFrame::SetPriorDate(const std::string& date) {
    // Choosing the same date again keeps the pages already loaded. Both dates are compared, as the
    // two lists hold theirs separately.
    if (date == live_->Visibility.PriorOrderDate && date == live_->Visibility.PriorTradeDate)
        return;
    // A new date ends the paging of the old one and drops its rows.
    orderPager_.Reset();
    tradePager_.Reset();
    // The list's items are bare pointers to the rows, so the list is emptied before the stores
    // that hold those rows are cleared. The dates change last, once nothing of the old day is
    // left.
    model_.DeleteAllItems();
    model_.ClearPriorOrders();
    model_.ClearPriorTrades();
    model_.ClearPriorLegs();
    live_->Visibility.PriorOrderDate = date;
    live_->Visibility.PriorTradeDate = date;
    const std::string shown = args_.texts->DateText(date) + " ";
    tabs_->setTabText(3, QString::fromStdString(shown + args_.texts->ResString(3974)));
    tabs_->setTabText(4, QString::fromStdString(shown + "Orders"));
}

void CSingleMonitorFrame::CollectHeader() {
    // Only a header that shows the built columns is read back; an older one would empty the layout.
    if (view_ == nullptr || !model_.ColumnsReady())
        return;
    QHeaderView* h = view_->horizontalHeader();
    if (h->count() != static_cast<int>(model_.Columns().size()))
        return;
    // order runs by position on screen and holds logical indexes; widths runs by logical index.
    // With three columns and the last one dragged to the front, order is {2, 0, 1}, while the
    // widths stay in the model's order. A hidden section has width 0.
    std::vector<int> order, widths;
    for (int v = 0; v < h->count(); ++v)
        order.push_back(h->logicalIndex(v));
    for (int i = 0; i < h->count(); ++i) {
        // Example: a column of width 60 whose heading needed 84 has the pair {84, 60}. Found still
        // at 84 it is stored as 60, while a section the trader dragged to 90 is stored as 90.
        // Without this, widened headings would turn into the trader's own widths at each save.
        int w = h->isSectionHidden(i) ? 0 : h->sectionSize(i);
        // Left as the list sized it: the column's own width, not the room its heading took.
        if (i < static_cast<int>(fittedWidths_.size()) && w > 0 && w == fittedWidths_[static_cast<std::size_t>(i)].first &&
            fittedWidths_[static_cast<std::size_t>(i)].second > 0)
            w = fittedWidths_[static_cast<std::size_t>(i)].second;
        widths.push_back(w);
    }
    model_.GetSortCode();
    model_.CollectColumns(order, widths);
}

// The way to show a list, used by the tabs, the start, a login and the list replies, also for the
// list already current. It ends the paging, keeps the layout on screen, lets the live part change
// the list and then either starts paging or fills from the store.
void CSingleMonitorFrame::SwitchList(int list, bool askPrior) {
    const int previous = model_.CurrentList;
    // Leaving a prior list ends its paging; its late pages are dropped.
    if (previous == kPriorOrders && list != kPriorOrders)
        orderPager_.Stop();
    if (previous == kPriorTrades && list != kPriorTrades)
        tradePager_.Stop();
    orderPager_.Stop();  // the pending class of the orders is cleared by every switch
    // Must come before the live part changes the list: afterwards the model's columns would be
    // those of the new list, and the widths on screen would be stored for the wrong one.
    CollectHeader();
    const bool wantPrior = live_->SwitchList(list, askPrior);
    if (wantPrior) {
        if (list == kPriorOrders && !orderPager_.Done()) {
            // The old rows are dropped only when the pager says that it has begun. If it does not
            // start, what the store holds is left alone.
            if (orderPager_.Start(live_->Visibility.PriorOrderDate)) {
                model_.ClearPriorOrders();
                model_.ClearPriorLegs();
            }
        } else if (list == kPriorTrades && !tradePager_.Done()) {
            if (tradePager_.Start(live_->Visibility.PriorTradeDate))
                model_.ClearPriorTrades();
        } else {
            // The paging for this date is finished, so the rows are in the store and no request is
            // needed.
            model_.FillList();
        }
    } else if (list == kPriorOrders || list == kPriorTrades) {
        // A prior list for which no paging was wanted still has to be filled with the rows kept
        // from before.
        model_.FillList();
    }
    // Setting the tab raises currentChanged, which would enter this method again; the flag makes
    // the handler ignore it.
    switching_ = true;
    tabs_->setCurrentIndex(list);
    switching_ = false;
    RefreshNow();
    UpdateStatusPanes();
}

// A timer that already runs is left alone, so many calls before the event loop is idle again share
// one refresh. The table therefore lags behind the model for a moment, which is why RefreshNow
// works with shownItems_.
void CSingleMonitorFrame::ScheduleRefresh() {
    if (refresh_ != nullptr && !refresh_->isActive())
        refresh_->start();
}

// The one place where the model's list becomes the table's. It does the work of a scheduled
// refresh as well, so that one is stopped first.
void CSingleMonitorFrame::RefreshNow() {
    if (refresh_ != nullptr)
        refresh_->stop();
    // The selection and the current row are kept by the rows themselves: an update can re-sort or
    // rebuild the list, and a kept row number would then select (and act on) another order.
    const std::vector<void*> before = shownItems_;
    // The view's row numbers belong to the list as last shown, not to model_.Items(), which may
    // have changed since. shownItems_ translates them into rows. These pointers are just compared
    // with the new items and never followed, since the rows behind them may no longer exist.
    std::vector<const void*> keep;
    for (int row : SelectedItems())
        if (row < static_cast<int>(before.size()))
            keep.push_back(before[static_cast<std::size_t>(row)]);
    const QModelIndex current = view_->currentIndex();
    const void* currentItem = current.isValid() && current.row() < static_cast<int>(before.size())
                                  ? before[static_cast<std::size_t>(current.row())]
                                  : nullptr;
    const int currentColumn = current.isValid() ? current.column() : 0;
    // The table takes over the new list here, and shownItems_ is set right after it, so the two
    // describe the same rows until the next refresh.
    tableModel_->Refresh();
    shownItems_ = model_.Items();
    // Rebuilt columns already stand in the layout's order, the trader's drags written into it
    // first; the header keeps its sections' moves across a reset, and would move them once more.
    QHeaderView* moved = view_->horizontalHeader();
    if (model_.ColumnsBuilt() != shownColumnsBuild_) {
        shownColumnsBuild_ = model_.ColumnsBuilt();
        // Works from left to right and brings logical section v to position v. The positions
        // before v are already right and a move from further right does not disturb them, so one
        // pass is enough.
        for (int v = 0; v < moved->count(); ++v)
            if (moved->logicalIndex(v) != v)
                moved->moveSection(moved->visualIndex(v), v);
    }
    // The heading shows the list's sort as the model holds it: after a click, a switch of list or
    // a sort restored from the saved layout alike.
    tvlgui::ShowSortArrow(view_->horizontalHeader(), model_.SortColumn, model_.SortAscending);
    QHeaderView* h = view_->horizontalHeader();
    const auto& cols = model_.Columns();
    // Each pair holds the size given to the section and the column's own width, for CollectHeader
    // to compare. -1 can never equal a real size, so a column not yet sized is not mistaken for an
    // untouched one.
    fittedWidths_.assign(cols.size(), {-1, 0});
    for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
        const BuiltColumn& c = cols[static_cast<std::size_t>(i)];
        // Every heading shows whole, a filter's condition included; a column without a width of its
        // own also shows the texts of its rows on screen; the sort column's makes room for its arrow.
        int fit = 0;
        // A heading 40 pixels wide needs 40 + 16 = 56, or 67 with the room for the sort arrow. For
        // a column of width 60 the section becomes 60 in the first case and 67 in the second. Ids
        // below 0 have no heading to measure.
        if (c.id >= 0)
            fit = h->fontMetrics().horizontalAdvance(QString::fromStdString(c.header)) + 16 + (i == model_.SortColumn ? 11 : 0);
        if (c.fitsContent && c.id >= 0) {
            // At most the first 200 rows are measured, because this runs with each refresh and a
            // long list would make it slow. A longer text further down can therefore be cut off.
            const int shown = std::min(tableModel_->rowCount(), 200);
            for (int row = 0; row < shown; ++row)
                fit = std::max(fit, view_->fontMetrics().horizontalAdvance(QString::fromStdString(model_.CellText(row, i))) + 10);
        }
        h->resizeSection(i, std::max(c.width, fit));
        fittedWidths_[static_cast<std::size_t>(i)] = {h->sectionSize(i), c.width};
    }
    if (!cols.empty()) {
        // The first column is at least as wide as a row is high, 18 pixels as BuildUi sets it,
        // which makes its cell square. This replaces the size from the loop, so the kept pair is
        // corrected as well.
        h->resizeSection(0, std::max(cols[0].width, view_->verticalHeader()->defaultSectionSize()));
        fittedWidths_[0].first = h->sectionSize(0);
    }
    const auto& items = model_.Items();
    // Selection and current row go back to the same rows at their new places. NoUpdate moves the
    // current index without touching the selection, and the rows are then added one by one. A row
    // that has left the list is simply no longer selected.
    for (int row = 0; row < static_cast<int>(items.size()) && row < tableModel_->rowCount(); ++row) {
        const void* item = items[static_cast<std::size_t>(row)];
        if (item == currentItem)
            view_->selectionModel()->setCurrentIndex(tableModel_->index(row, currentColumn), QItemSelectionModel::NoUpdate);
        if (std::find(keep.begin(), keep.end(), item) != keep.end())
            view_->selectionModel()->select(tableModel_->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    UpdateStatusPanes();
}

void CSingleMonitorFrame::UpdateStatusPanes() {
    CTvlStatusBar* bar = GetStatusBar();
    if (bar == nullptr)
        return;
    // The live part picks the formats together with the numbers, because the panes count different
    // things from list to list.
    const StatusCounts c = live_->Counts();
    bar->SetPaneText(1, FillCount(args_.texts->ResString(c.pane1Format), c.pane1));
    bar->SetPaneText(2, FillCount(args_.texts->ResString(c.pane2Format), c.pane2));
}

// Pushed messages arrive here and are sorted by their type number; the cast then checks that the
// object is what its number says. Types not listed return without a refresh. The rest end in
// ScheduleRefresh, so a burst of messages costs one rebuild.
void CSingleMonitorFrame::OnSubscribedData(CBaseMsg* msg, void* item) {
    if (msg == nullptr)
        return;
    // Set with every message, so that a window left open past midnight routes and paints by the
    // new day.
    live_->Today = DateOf(clock_);
    delegate_->Today = live_->Today;
    switch (msg->MsgType) {
    case 19:
    case 130:
    case 144:
    case 146: {
        auto* update = dynamic_cast<COrderUpdateMsg*>(msg);
        if (update == nullptr)
            return;
        // The two tests are independent. The current orders take the update once they are loaded;
        // the prior list takes it only while it is shown and its pager accepts the record.
        if (model_.OrdersLoaded)
            live_->OnOrderUpdate(*update, static_cast<COrderUpdateItem*>(item));
        if (model_.CurrentList == kPriorOrders && orderPager_.Accepts(update->RecordId))
            live_->OnPriorOrderUpdate(*update);
        break;
    }
    case 20:
    case 131:
    case 145:
    case 147: HandleTradeUpdate(msg, item); break;
    case 60: view_->viewport()->update(); break;
    case 63:
        if (auto* id = dynamic_cast<COrderIdMsg*>(msg)) {
            // Both sides are told: the live part for its rows, and the commands for whatever they
            // keep by record id.
            live_->OnOrderIdUpdate(id->RecordId);
            commands_->OnOrderIdUpdate(*id);
        }
        break;
    case 64:
        if (item != nullptr)
            live_->OnAcctUpdate(*static_cast<const CAcctItem*>(item));
        break;
    case 143:
        if (auto* ev = dynamic_cast<CGeneralEventMsg*>(msg); ev != nullptr && ev->Event == 1)
            live_->OnOrderEvent(ev->ValidFields, ev->OrderRecordId);
        break;
    default: return;
    }
    ScheduleRefresh();
}

void CSingleMonitorFrame::HandleTradeUpdate(CBaseMsg* msg, void* item) {
    auto* update = dynamic_cast<CTradeUpdateMsg*>(msg);
    if (update == nullptr)
        return;
    // Trades are sorted by their date: a trade can belong to today's list, to the prior list or to
    // neither. The notice further down is worked out in all three cases.
    const TradeRoute route = RouteTrade(update->TradeTime, live_->Today, live_->Visibility.PriorTradeDate,
                                        tradePager_.Accepts(update->RecordId), model_.TradesLoaded);
    if (route.prior && model_.CurrentList == kPriorTrades)
        live_->OnPriorTradeUpdate(*update);
    if (route.current)
        live_->OnTradeUpdate(*update, static_cast<CTradeUpdateItem*>(item));
    // The visibility test takes an item and there is none for this trade yet, so a temporary one
    // is filled. The assignment copies the shared trade data alone, which is why the instrument is
    // copied separately.
    CTradeUpdateItem probe;
    static_cast<tvl::msg::trades::TradeUpdateData&>(probe) = *update;
    probe.Instrument = update->Instrument;
    // The filter's own test of a received trade: its account's groups and its amount are taken from
    // the update, as no row holds them yet.
    const bool accepted = (filter_ == nullptr || filter_->MatchesTradeUpdate(*update, update->Instrument)) &&
                          live_->IsTradeVisible(probe);
    const TradeNotice notice = NoticeFor(settings_, update->LvsQty, accepted);
    if (args_.shell == nullptr)
        return;
    if (notice.beep)
        args_.shell->Beep();
    if (!notice.sound.empty())
        args_.shell->PlaySound(notice.sound);
    // The side is handed on only for subtype 'N'; for any other the popup gets 0.
    if (notice.popup)
        args_.shell->ShowTradePopup(update->LogMsg, update->SubType == 'N' ? update->Side : 0);
}

// Answers to this window's own requests, unlike the pushed messages in OnSubscribedData. The
// refusals and the quote reply return early; a page of a prior list is what reaches the refresh at
// the end.
void CSingleMonitorFrame::OnReply(CBaseMsg* msg) {
    if (msg == nullptr)
        return;
    if (msg->MsgType == 142) {
        // The server's answer to an allocation this window sent: its text is the refusal.
        if (auto* answer = dynamic_cast<CTradeAllocRqstMsg*>(msg); answer != nullptr && !answer->Text.empty())
            XMessageBox(this, answer->Text, LoadResString(3954), MB_OK | MB_ICONERROR);
        return;
    }
    // A trade change or quick fill this window sent came back unsent, or the server refused it.
    if ((msg->MsgType == 56 && dynamic_cast<CTradeMaintRqstMsg*>(msg) != nullptr) ||
        (msg->MsgType == 57 && dynamic_cast<CTradeMaintRplyMsg*>(msg) != nullptr && msg->IsReject())) {
        XMessageBox(this, LoadResString(3955), title_, MB_OK | MB_ICONWARNING);
        return;
    }
    if (msg->MsgType == 15) {
        // A quote the window asked for: rows waiting for their price move go on.
        ProcessQuotesArrived();
        return;
    }
    if (msg->MsgType == 22) {
        auto* reply = dynamic_cast<COrderListRplyMsg*>(msg);
        if (reply == nullptr)
            return;
        // The pager needs the size of the page and its last record id, to know whether more
        // follows and where the next request goes on; an empty page gives 0. load says whether the
        // page still belongs to the paging under way, and final marks the last one.
        const int count = reply->OrderUpdateItemList.GetCount();
        const COrderUpdateItem* last = count > 0 ? reply->OrderUpdateItemList.At(static_cast<std::size_t>(count - 1)) : nullptr;
        const PagerReply r = orderPager_.OnReply(reply->Date, reply->Instrument, count, reply->RqstRecordCnt,
                                                 last != nullptr ? last->RecordId : 0);
        if (r.load)
            model_.LoadPriorOrders(*reply, r.final);
    } else if (msg->MsgType == 24) {
        auto* reply = dynamic_cast<CTradeListRplyMsg*>(msg);
        if (reply == nullptr)
            return;
        const int count = reply->TradeUpdateItemList.GetCount();
        const CTradeUpdateItem* last = count > 0 ? reply->TradeUpdateItemList.At(static_cast<std::size_t>(count - 1)) : nullptr;
        const PagerReply r = tradePager_.OnReply(reply->Date, reply->Instrument, count, reply->RqstRecordCnt,
                                                 last != nullptr ? last->RecordId : 0);
        if (r.load)
            model_.LoadPriorTrades(*reply, r.final);
    } else {
        return;
    }
    ScheduleRefresh();
}

void CSingleMonitorFrame::SaveSettings(int instance) {
    // A changed filter with a file is written without a question; one without a file is offered.
    if (filter_ != nullptr)
        filter_->AskSave(false, false);
    SaveViewSettings(instance);
}

void CSingleMonitorFrame::SaveAllocation() {
    if (args_.shell == nullptr)
        return;
    if (const std::optional<MonitorAllocationKeys> a = args_.shell->AllocationKeys())
        SaveAllocationKeys(*a, ".\\$TvlGlobal.ini");
}

void CSingleMonitorFrame::CollectFrameFlags() {
    settings_.Tabstop = m_bTabStop;
    settings_.Topmost = m_bTopmost;
    settings_.SnapParent = m_bSnapParent;
    settings_.SnapGroup = m_nSnapGroup;
    settings_.SnapSide = m_nSnapSide;
}

void CSingleMonitorFrame::SaveViewSettings(int instance) {
    // The window moves to the given instance's section for good: later saves and the window's
    // place go there too.
    section_ = MonitorSection(instance);
    CollectFrameFlags();
    m_strSection = section_;
    ReadSelection();
    CollectHeader();
    settings_.Bars.title = !windowFlags().testFlag(Qt::FramelessWindowHint);
    // isVisible() is also false for a bar whose window is not shown, so an invisible window says
    // nothing about the bar and the stored choice stays. In a visible window a missing bar means
    // that it was switched off.
    settings_.Bars.status = statusBar()->isVisible() || !isVisible() ? settings_.Bars.status : false;
    settings_.Bars.instrumentBar = !instrumentBar_->isHidden();
    CollectFilterFiles();
    SaveMonitorSettings(settings_, section_, false, args_.settingsFile, &model_);
    SaveAllocation();
    SaveMonitorSettings(settings_, section_, true, args_.settingsFile, &model_);
    // A minimised or maximised window has no normal place to read at this moment. changeEvent
    // wrote the last normal one when the state changed.
    if (!isMinimized() && !isMaximized())
        SaveWindowPos(WindowPlaceNow());
}

void CSingleMonitorFrame::SaveWindowPos(const tvl::frames::WindowPlace& place) {
    const std::string pos = tvl::frames::FormatWindowPos(place);
    WritePrivateProfileString(section_.c_str(), "WindowPos", pos.c_str(), args_.settingsFile.c_str());
    // The place is written to the defaults section too, where a window without a place of its own
    // looks for a size.
    WritePrivateProfileString("SingleMonitor-0", "WindowPos", pos.c_str(), args_.settingsFile.c_str());
}

// Remembers where the window stands in its normal state. It is kept up to date with every move and
// resize, because by the time changeEvent reports a new state the geometry may already be that of
// the new one.
void CSingleMonitorFrame::KeepNormalRect() {
    if (isVisible() && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0)
        normalPlace_ = WindowPlaceNow();
}

void CSingleMonitorFrame::moveEvent(QMoveEvent* e) {
    CBaseFrame::moveEvent(e);
    KeepNormalRect();
}

void CSingleMonitorFrame::resizeEvent(QResizeEvent* e) {
    CBaseFrame::resizeEvent(e);
    KeepNormalRect();
}

void CSingleMonitorFrame::changeEvent(QEvent* e) {
    CBaseFrame::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // Minimised or maximised from the normal state: where the window stood is saved first.
    const auto before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    const auto now = windowState();
    const auto sized = Qt::WindowMinimized | Qt::WindowMaximized;
    // Only the step from normal to minimised or maximised saves; going from one of those to the
    // other does not. A width of 0 means that no normal place has been seen yet, and there is
    // nothing to save then.
    if ((before & sized) == 0 && (now & sized) != 0 && normalPlace_.Width() > 0)
        SaveWindowPos(normalPlace_);
    else
        KeepNormalRect();
}

void CSingleMonitorFrame::OnBlink() {
    UpdateMailPane();
    if (CTvlStatusBar* bar = GetStatusBar())
        bar->update();
}

void CSingleMonitorFrame::OnSettingsChanged(int, int) {
    // The new precision changes the cells' texts, so the list is filled and shown again and not
    // merely repainted.
    ReadSharedNumberSettings();
    model_.FillList();
    RefreshNow();
}

void CSingleMonitorFrame::OnTimer1s() {
    orderPager_.OnTimer1s();
    ProcessQuotesArrived();  // rows whose quote never comes give up on this tick
}
void CSingleMonitorFrame::OnQuoteInfoChanged(void*) { ProcessQuotesArrived(); }
void CSingleMonitorFrame::OnTimer2s() { UpdateStatusPanes(); }
void CSingleMonitorFrame::OnTimer10s() {
    // Whether an order can be cancelled may change through time alone, as CancelRow's test for an
    // order pending too long shows, and no message announces it. The repaint keeps the cancel
    // column current and is skipped when that column is not shown.
    const int at = model_.ColumnPosition(28);
    if (IsOrderList(model_.CurrentList) && at >= 0)
        view_->viewport()->update();
}

void CSingleMonitorFrame::OnOrderListReply(void*) {
    // The store is emptied first, so that switching to the list already shown loads it again from
    // the new data. false asks for no new paging of a prior list.
    model_.ClearCurrentOrders();
    SwitchList(model_.CurrentList, false);
}

void CSingleMonitorFrame::OnTradeListReply(void*) {
    model_.ClearCurrentTrades();
    SwitchList(model_.CurrentList, false);
}

void CSingleMonitorFrame::OnGeneralCode13() {
    raise();
    activateWindow();
    if (model_.CurrentList != kOpenOrders)
        SwitchList(kOpenOrders, false);
}

// The data behind the rows has been replaced, so everything that refers to it goes: the list
// first, then the stores its items point into, then the paging. With the loaded flags off, pushed
// updates are not applied until a switch of lists loads the data again.
void CSingleMonitorFrame::OnCacheRebuilt() {
    model_.DeleteAllItems();
    model_.ClearCurrentOrders();
    model_.ClearCurrentTrades();
    model_.ClearPriorOrders();
    model_.ClearPriorTrades();
    model_.ClearCurrentLegs();
    model_.ClearPriorLegs();
    model_.ComplexParents.clear();
    orderPager_.Reset();
    tradePager_.Reset();
    model_.OrdersLoaded = false;
    model_.TradesLoaded = false;
    RefreshNow();
}

void CSingleMonitorFrame::OnLoggedIn() {
    OnCacheRebuilt();
    // The rows are gone at this point; switching to the same list loads it anew and, for a prior
    // list, starts the paging again.
    SwitchList(model_.CurrentList, true);
}

// The window's own ids come first, then RunCommand, then the base frame's commands. A disabled
// command is refused by RunCommand and therefore still offered to the frame.
bool CSingleMonitorFrame::OnMonitorCommand(unsigned id) {
    switch (id) {
    case 33354:
        // The bar is shown when it was hidden and the other way round. The setting is read back
        // afterwards from the bar itself, so the two cannot differ.
        instrumentBar_->setVisible(instrumentBar_->isHidden());
        settings_.Bars.instrumentBar = !instrumentBar_->isHidden();
        return true;
    case 32841: OpenLegend(true); return true;    // the trade legend
    case 32843: OpenLegend(false); return true;   // the order legend
    case 32804:
        settings_.Bars.menu = menuBar()->isHidden();
        menuBar()->setVisible(settings_.Bars.menu);
        return true;
    default: return RunCommand(id) || OnFrameCommand(id);
    }
}

// isHidden() looks at the bar's own state. isVisible() would also be false while the whole window
// is not shown, and the menu would then lose its check mark.
bool CSingleMonitorFrame::IsInstrumentBarShown() const { return !instrumentBar_->isHidden(); }

bool CSingleMonitorFrame::ExitForced() const { return args_.shell != nullptr && args_.shell->ExitForced(); }

void CSingleMonitorFrame::CloseWindow() {
    // Turning this off makes closeEvent skip the filter question and the saving of defaults, so
    // the window goes without a trace in the settings.
    SaveDefaultsOnClose = false;
    // An open change dialog ends first: its run must not go on into a window that is gone.
    dialogs_->EndChange();
    close();
}

void CSingleMonitorFrame::SaveAndClose(int instance) {
    // AskSave may put up a question, and the window goes on handling events meanwhile. While the
    // flag is set closeEvent turns a close away, so the window cannot vanish in the middle of its
    // own save. It has to be cleared before the close() below.
    saving_ = true;
    // The changed filter is offered as at a close (Yes or No), before the settings are saved; a
    // forced exit asks nothing and writes only a filter that has its file.
    if (filter_ != nullptr) {
        if (!ExitForced())
            filter_->AskSave(false, true);
        else if (!filter_->FileName().empty())
            filter_->AskSave(false, false);
    }
    // Saves without a second question about the filter, which has been dealt with above;
    // SaveSettings would ask for it again.
    SaveViewSettings(instance);
    SaveDefaultsOnClose = false;
    saving_ = false;
    dialogs_->EndChange();
    close();
}

void CSingleMonitorFrame::closeEvent(QCloseEvent* e) {
    if (saving_) {
        e->ignore();
        return;
    }
    if (SaveDefaultsOnClose) {
        // The trader's close offers a changed filter (Yes or No, the window goes either way); the
        // last monitor the trader closes leaves its settings for the next one.
        if (filter_ != nullptr && !ExitForced())
            filter_->AskSave(false, true);
        // The defaults are written by pointing section_ at the defaults section for a moment. It
        // is put back afterwards, so nothing the base does at the close writes the window's own
        // data there.
        const std::string own = section_;
        section_ = "SingleMonitor-0";
        CollectFrameFlags();
        CollectHeader();
        CollectFilterFiles();
        SaveMonitorSettings(settings_, section_, false, args_.settingsFile, &model_);
        SaveAllocation();
        section_ = own;
    }
    CBaseFrame::closeEvent(e);
}

void CSingleMonitorFrame::InstrumentBoxClicked() {
    // The boxes are copied to two places: settings_ for the next save and the visibility for the
    // test of each row. The list then has to be filled anew, because rows of a class just switched
    // on are not in it.
    settings_.Equity = boxes_[0]->isChecked();
    settings_.Options = boxes_[1]->isChecked();
    settings_.Futures = boxes_[2]->isChecked();
    settings_.Forex = boxes_[3]->isChecked();
    live_->Visibility.Equity = settings_.Equity;
    live_->Visibility.Options = settings_.Options;
    live_->Visibility.Futures = settings_.Futures;
    live_->Visibility.Forex = settings_.Forex;
    model_.FillList();
    RefreshNow();
}

// ---- selection actions ----

std::vector<int> CSingleMonitorFrame::SelectedItems() const {
    std::vector<int> rows;
    if (view_ == nullptr || view_->selectionModel() == nullptr)
        return rows;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows())
        rows.push_back(i.row());
    // The selection model gives the rows in the order they were selected. Sorted, a click on row 5
    // and then on row 2 gives {2, 5}, so copies, exports and prints follow the screen.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The model's selection is a copy and goes out of date with the next click, so it is read again
// before anything uses it. The mark is the current row, which need not be a selected one; -1
// stands for none.
void CSingleMonitorFrame::ReadSelection() {
    model_.Selected = SelectedItems();
    const QModelIndex current = view_->currentIndex();
    model_.SelectionMark = current.isValid() ? current.row() : -1;
}

class CSingleMonitorFrame::ExportCols {
public:
    // The layout as it is on screen: order goes by position, while widths, headers and ids go by
    // logical index. A section beyond the model's columns gets an empty header and id -1, so the
    // four lists keep the same length.
    static ExportColumns From(const CSingleMonitorModel& model, QTableView* view) {
        ExportColumns c;
        QHeaderView* h = view->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            c.order.push_back(h->logicalIndex(v));
        for (int i = 0; i < h->count(); ++i) {
            c.widths.push_back(h->isSectionHidden(i) ? 0 : h->sectionSize(i));
            const bool known = i < static_cast<int>(model.Columns().size());
            c.headers.push_back(known ? model.Columns()[static_cast<std::size_t>(i)].header : std::string());
            c.ids.push_back(known ? model.Columns()[static_cast<std::size_t>(i)].id : -1);
        }
        return c;
    }
};

// The callers take an empty result to mean that the trader gave up, and then write nothing.
std::string CSingleMonitorFrame::SaveAsPath(const QString& start) {
    // The tables' filter list and default extension; the dialog asks before overwriting.
    const QString filter = QString::fromStdString(SaveDialogFilter(args_.texts->ResString(2754)));
    const std::string chosen = QFileDialog::getSaveFileName(this, QString(), start, filter).toStdString();
    return WithDefaultExtension(chosen, args_.texts->ResString(2755));
}

std::string CSingleMonitorFrame::CopySelection() const {
    const ExportColumns cols = ExportCols::From(model_, view_);
    return CopySelectionText(cols, SelectedItems(), [this](int item, int col) { return model_.CellText(item, col); });
}

void CSingleMonitorFrame::CopyToClipboard() const {
    // With nothing to copy the clipboard is left alone, so the trader keeps what was on it.
    const std::string text = CopySelection();
    if (!text.empty())
        QApplication::clipboard()->setText(QString::fromStdString(text));
}

bool CSingleMonitorFrame::ExportSelection(const std::string& path) {
    const int items = static_cast<int>(model_.Items().size());
    QProgressDialog progress(QString::fromStdString(args_.texts->ResString(3747)), QString(), 0, 100000, this);
    progress.setWindowTitle(QString::fromStdString(args_.texts->ResString(3897)));
    progress.setMinimumDuration(0);
    // The writer reports its progress out of 100000, the range of the dialog, and stops when the
    // callback answers false. Cell texts come from the model, so the file holds what the list
    // shows.
    const bool ok = WriteCommaExport(path, ExportCols::From(model_, view_), SelectedItems(), items,
                                     IsOrderList(model_.CurrentList),
                                     [this](int item, int col) { return model_.CellText(item, col); },
                                     [&](int p) {
                                         progress.setValue(p);
                                         return !progress.wasCanceled();
                                     });
    // The progress window is taken away before the result is reported, otherwise it would stand
    // beside the message.
    progress.reset();
    ReportExport(ok);
    return ok;
}

void CSingleMonitorFrame::ReportExport(bool written) {
    // The trader hears how the export went: the file could not be written, or it is done.
    if (written)
        prompts_->Inform(args_.texts->ResString(3748), title_);
    else
        prompts_->Warn(args_.texts->ResString(3749), title_);
}

bool CSingleMonitorFrame::ExportOrders(const std::string& path) {
    // The items are untyped pointers whose real type follows from the current list: order rows in
    // an order list, trade rows otherwise. Without this test the casts below would read a trade
    // row as an order.
    if (!IsOrderList(model_.CurrentList))
        return false;
    std::vector<const CTmOrderRow*> rows;
    for (int i : SelectedItems())
        rows.push_back(static_cast<const CTmOrderRow*>(model_.Items()[static_cast<std::size_t>(i)]));
    QProgressDialog progress(QString::fromStdString(args_.texts->ResString(3899)), QString(), 0, 100000, this);
    progress.setWindowTitle(QString::fromStdString(args_.texts->ResString(3898)));
    progress.setMinimumDuration(0);
    const bool ok = WriteBasketExport(path, rows, *args_.texts,
                                      [&](int p) {
                                          // This export cannot be stopped half way: the answer is
                                          // true at every step.
                                          progress.setValue(p);
                                          return true;
                                      },
                                      static_cast<int>(model_.Items().size()));
    progress.reset();
    ReportExport(ok);
    return ok;
}

void CSingleMonitorFrame::LinkSelectedSymbol() {
    // The link group hears of it even when no single symbol is selected; it then gets an empty
    // one.
    if (args_.shell != nullptr)
        args_.shell->NotifyLinkGroup(GetIdentity(), LinkSymbol());
}

std::string CSingleMonitorFrame::LinkSymbol() const {
    const std::vector<int> rows = SelectedItems();
    std::string symbol;
    // A symbol is given for exactly one selected row. None or several leave it empty, as does a
    // row without a record.
    if (rows.size() == 1) {
        const void* item = model_.Items()[static_cast<std::size_t>(rows[0])];
        if (IsOrderList(model_.CurrentList)) {
            if (const auto* r = static_cast<const CTmOrderRow*>(item); r->Item != nullptr)
                symbol = r->Item->Sym;
        } else if (const auto* t = static_cast<const CTmTradeRow*>(item); t->Item != nullptr) {
            symbol = t->Item->Sym;
        }
    }
    return symbol;
}

// Rows without a record are left out, so the text may name fewer symbols than there are rows
// selected.
std::string CSingleMonitorFrame::SelectedDragText() const {
    std::vector<DragSymbol> symbols;
    for (int i : SelectedItems()) {
        const void* item = model_.Items()[static_cast<std::size_t>(i)];
        if (IsOrderList(model_.CurrentList)) {
            if (const auto* r = static_cast<const CTmOrderRow*>(item); r->Item != nullptr)
                symbols.push_back({r->Item->Sym, r->Item->Underlying, r->Item->Sym});
        } else if (const auto* t = static_cast<const CTmTradeRow*>(item); t->Item != nullptr) {
            symbols.push_back({t->Item->Sym, t->Item->Underlying, t->Item->Sym});
        }
    }
    return DragText(symbols);
}

bool CSingleMonitorFrame::PrintToPdf(const std::string& path, bool selectionOnly) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageOrientation(QPageLayout::Landscape);
    return PrintTo(printer, selectionOnly);
}

void CSingleMonitorFrame::RunPrintCommand(unsigned id) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // Whether rows are selected is settled before any dialog opens, and the preview goes on using
    // that answer.
    const bool selection = !SelectedItems().empty();
    switch (id) {
    case cmd::FilePrint: {
        QPrintDialog dialog(&printer, this);
        // With rows selected the dialog offers the selection and starts on it; pages are not chosen.
        dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (selection)
            printer.setPrintRange(QPrinter::Selection);
        if (dialog.exec() == QDialog::Accepted)
            PrintTo(printer, printer.printRange() == QPrinter::Selection);
        break;
    }
    // Without the dialog the selection, when there is one, is what prints (and what the preview shows).
    case cmd::FilePrintDirect: PrintTo(printer, selection); break;
    case cmd::FilePrintPreview: {
        QPrintPreviewDialog preview(&printer, this);
        // The preview asks for the pages again whenever its page setup changes, so PrintTo may run
        // several times on the same printer object and must lay everything out from scratch.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, selection](QPrinter* p) { PrintTo(*p, selection); });
        preview.exec();
        break;
    }
    default: break;
    }
}

// Draws in printer pixels with the line height h as the unit: the page's head stands at 3h to 5h,
// the column headings at 7h and the rows from 8h down. False is given when the printer cannot be
// opened or the print job cannot be ended.
bool CSingleMonitorFrame::PrintTo(QPrinter& printer, bool selectionOnly) {
    CollectHeader();
    QPainter p;
    if (!p.begin(&printer))
        return false;
    QFont font(view_->font().family());
    font.setPointSize(8);
    p.setFont(font);
    // Measured for the printer: its resolution is much finer than the screen's, so the same font
    // has many more pixels there.
    const QFontMetrics fm(font, &printer);
    const int h = std::max(1, fm.height());
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const std::vector<int> selected = SelectedItems();
    const int items = static_cast<int>(model_.Items().size());
    const int rows = selectionOnly ? static_cast<int>(selected.size()) : items;
    const std::string sample = args_.texts->ResString(3742).empty() ? "WWWWWWWWWW" : args_.texts->ResString(3742);
    // The same sample text is measured in the printer's font and in the list's. Comparing the two
    // gives the scale by which the section widths on screen are multiplied below.
    const PrintPlan plan = PlanPrint(page.height(), h, rows, fm.horizontalAdvance(QString::fromStdString(sample)),
                                     view_->fontMetrics().horizontalAdvance(QString::fromStdString(sample)));
    QHeaderView* header = view_->horizontalHeader();
    const auto& cols = model_.Columns();
    const int label = fm.horizontalAdvance(QString::fromStdString(args_.texts->ResString(3735)));
    const std::string listName = args_.texts->ResString(PrintListNameId(model_.CurrentList));
    auto text = [&](int id) { return QString::fromStdString(args_.texts->ResString(id)); };
    auto align = [&](int column) {
        const int id = column < static_cast<int>(cols.size()) ? cols[static_cast<std::size_t>(column)].id : -1;
        const char a = PrintColumnAlignment(id);
        return static_cast<int>((a == 'R' ? Qt::AlignRight : a == 'C' ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    };
    const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
    for (int pageNo = 1; pageNo <= plan.pages; ++pageNo) {
        if (pageNo > 1)
            printer.newPage();
        p.setPen(QPen(Qt::black, 4));
        // Page header: title and time, trader, list.
        p.drawText(QRect(3 * h, 3 * h, page.width(), h), Qt::AlignLeft, text(3736));
        p.drawText(QRect(3 * h + label, 3 * h, page.width(), h), Qt::AlignLeft, now);
        // The resource text is used as a printf format and must take two whole numbers, the page
        // and the number of pages: "Page %d of %d" gives "Page 2 of 5". The caption below needs a
        // format with a single "%s" in the same way.
        const QString pageText = QString::fromStdString(
            Format(args_.texts->ResString(3737).empty() ? "%d / %d" : args_.texts->ResString(3737).c_str(), pageNo, plan.pages));
        p.drawText(QRect(0, 3 * h, page.width(), h), Qt::AlignRight, pageText);
        p.drawText(QRect(3 * h, 4 * h, page.width(), h), Qt::AlignLeft, text(3738));
        p.drawText(QRect(3 * h + label, 4 * h, page.width(), h), Qt::AlignLeft,
                   QString::fromStdString(args_.shell != nullptr ? args_.shell->TraderId() : std::string()));
        std::string caption = Format(args_.texts->ResString(selectionOnly ? 3995 : 3996).c_str(), listName.c_str());
        if (caption.empty())
            caption = listName;
        if (pageNo > 1)
            caption += args_.texts->ResString(3741);
        p.drawText(QRect(3 * h, 5 * h, page.width(), h), Qt::AlignLeft, QString::fromStdString(caption));
        // Column header line, framed.
        const int y0 = 7 * h, x0 = 3 * h;
        p.drawLine(x0, y0 - h / 4, x0, y0 + 7 * h / 8);
        // The text stands 22 pixels clear of the rules on both sides. For a scaled width of 300 it
        // gets 300 - 44 = 256; the rule follows 22 after that, and the next column's text begins
        // 22 after the rule.
        int x = 3 * h + 22;
        // Columns are taken by position, so the paper shows them as the trader arranged them. The
        // section at the last position gets neither a heading nor a rule.
        for (int v = 0; v + 1 < header->count(); ++v) {
            const int c = header->logicalIndex(v);
            const int w = (header->isSectionHidden(c) ? 0 : header->sectionSize(c)) * plan.scale;
            if (w > 0 && c < static_cast<int>(cols.size()))
                p.drawText(QRect(x, y0 - h / 8, std::max(0, w - 44), h), align(c),
                           QString::fromStdString(cols[static_cast<std::size_t>(c)].header));
            x += w;
            p.drawLine(x - 22, y0 - h / 4, x - 22, y0 + 7 * h / 8);
        }
        p.drawLine(x0, y0 - h / 4, x - 22, y0 - h / 4);
        p.drawLine(x0, y0 + 7 * h / 8, x - 22, y0 + 7 * h / 8);
        // Rows.
        int y = y0 + h;
        // The plan picks the page's share of the rows. With a selection the numbers come from the
        // selected rows; either way they are indexes into the model's items.
        for (int item : PageRows(plan, pageNo, items, selectionOnly ? &selected : nullptr)) {
            x = 3 * h + 22;
            for (int v = 0; v < header->count(); ++v) {
                const int c = header->logicalIndex(v);
                const int w = (header->isSectionHidden(c) ? 0 : header->sectionSize(c)) * plan.scale;
                const int id = c < static_cast<int>(cols.size()) ? cols[static_cast<std::size_t>(c)].id : -1;
                QString cell;
                // The cancel column has no text to print, so it gets an "x" where the order still
                // has an open quantity and is not a leg, the first conditions CancelRow asks for
                // too.
                if (id == 28 && IsOrderList(model_.CurrentList)) {
                    const auto* r = static_cast<const CTmOrderRow*>(model_.Items()[static_cast<std::size_t>(item)]);
                    if (r->Item != nullptr && r->Item->LvsQty > 0 && !IsLegOrder(*r->Item))
                        cell = QStringLiteral("x");
                } else {
                    cell = QString::fromStdString(model_.CellText(item, c));
                }
                if (w > 0)
                    p.drawText(QRect(x, y, std::max(0, w - 44), h), align(c), cell);
                x += w;
            }
            y += h;
        }
    }
    return p.end();
}

void CSingleMonitorFrame::EditSettings() {
    // The column page starts from the layout as the trader left it on screen, and the sort kept.
    CollectHeader();
    // The sheet works on a copy, so leaving it without accepting changes nothing in settings_.
    MonitorSettings edited = settings_;
    if (!RunMonitorSettingsSheet(edited, model_, *args_.texts, this))
        return;
    settings_ = edited;
    // The settings go to the model before the columns are built from them, then the rows are
    // filled and shown. Everything is saved at once to the window's current section, not first
    // when the window closes.
    ApplySettings();
    model_.BuildColumns();
    model_.FillList();
    RefreshNow();
    CollectFilterFiles();
    SaveMonitorSettings(settings_, section_, false, args_.settingsFile, &model_);
    SaveAllocation();
    SaveMonitorSettings(settings_, section_, true, args_.settingsFile, &model_);
}

// Sends the cancel without a question, unlike the CancelOrder command. The row has to hold an
// order with an open quantity that is not a leg. True says that the order could be cancelled, not
// that the server has agreed.
bool CSingleMonitorFrame::CancelRow(int row) {
    const auto& items = model_.Items();
    if (!IsOrderList(model_.CurrentList) || row < 0 || row >= static_cast<int>(items.size()))
        return false;
    const auto* r = static_cast<const CTmOrderRow*>(items[static_cast<std::size_t>(row)]);
    if (r->Item == nullptr || r->Item->LvsQty <= 0 || IsLegOrder(*r->Item))
        return false;
    const std::time_t now = args_.shell != nullptr ? args_.shell->ServerNow() : clock_.WallTime();
    // With status 1 a cancel is turned down until the order has been pending too long by the
    // server's time; after that the trader may send it.
    if (r->Item->Status == 1 && !PendingTooLong(*r, now))
        return false;
    if (args_.shell != nullptr)
        args_.shell->SendCancel(GetIdentity(), r->Item->RecordId, r->Item->Acct, r->Item->Side, r->Item->Instrument);
    return true;
}

// Built once and shown again for different rows. PrepareActionPopup switches the buttons on and
// off through their "ctrlId", and the handlers look up the order's row when pressed, so nothing
// here is tied to one row.
void CSingleMonitorFrame::BuildActionPopup() {
    // A pop-up window: the trader's next click elsewhere takes it away, as it does the row menu.
    auto* popup = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
    popup->setFrameShape(QFrame::Box);
    auto* row = new QHBoxLayout(popup);
    row->setContentsMargins(2, 2, 2, 2);
    const struct {
        int id;
        const char* text;
        double increment;
    } buttons[] = {{1009, "+0.01", 0.01},  {1008, "+0.02", 0.02},  {1007, "+0.05", 0.05},
                   {1006, "-0.01", -0.01}, {1005, "-0.02", -0.02}, {1004, "-0.05", -0.05}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), popup);
        button->setProperty("ctrlId", b.id);
        button->setStyleSheet(b.increment > 0 ? QStringLiteral("color: rgb(0,128,0)") : QStringLiteral("color: rgb(128,0,0)"));
        connect(button, &QPushButton::clicked, this, [this, inc = b.increment] {
            actionPopup_->hide();
            // PopupRowNow gives -1 when the order has left the list, and MoveRowPrice turns that
            // down by its range test. The quote buttons below index the items themselves and need
            // a test of their own.
            MoveRowPrice(PopupRowNow(), 0, inc);
        });
        row->addWidget(button);
    }
    // The quote buttons: at the bid, at the ask, or at the market, once the order's quote is in.
    const struct {
        int id;
        const char* text;
        int mode;
    } quoteButtons[] = {{1011, "Bid", 2}, {1012, "Ask", 3}, {1010, "Mkt", 4}};
    for (const auto& b : quoteButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.text), popup);
        button->setProperty("ctrlId", b.id);
        connect(button, &QPushButton::clicked, this, [this, mode = b.mode] {
            actionPopup_->hide();
            const auto& items = model_.Items();
            const int at = PopupRowNow();
            if (at < 0)
                return;
            QueryCommand(0);  // the commands' clock and rights as they are now
            commands_->QuoteReplace(*static_cast<CTmOrderRow*>(items[static_cast<std::size_t>(at)]), mode);
        });
        row->addWidget(button);
    }
    auto* cancel = new QPushButton(QStringLiteral("x"), popup);
    cancel->setProperty("ctrlId", 1170);
    // The strip's cancel is the selected order's single cancel, with its question when asked for.
    connect(cancel, &QPushButton::clicked, this, [this] {
        actionPopup_->hide();
        RunCommand(cmd::CancelOrder);
    });
    row->addWidget(cancel);
    popup->hide();
    actionPopup_ = popup;
}

// The prices are worked out by the rules first and a replace is sent only when they give a valid
// move. True says that the move was possible, also when there is no shell to send it.
bool CSingleMonitorFrame::MoveRowPrice(int row, int mode, double increment) {
    const auto& items = model_.Items();
    if (!IsOrderList(model_.CurrentList) || row < 0 || row >= static_cast<int>(items.size()))
        return false;
    const auto* r = static_cast<const CTmOrderRow*>(items[static_cast<std::size_t>(row)]);
    if (r->Item == nullptr)
        return false;
    const PriceMove m = MovePrices(*r->Item, mode, increment);
    if (!m.ok)
        return false;
    if (args_.shell != nullptr)
        args_.shell->SendReplace(GetIdentity(), *r->Item, m.lmtPrice, m.stpPrice, m.priceType);
    return true;
}

int CSingleMonitorFrame::PopupRowNow() const {
    // The row menu's loop may have re-sorted or rebuilt the list since the popup was prepared.
    const auto& items = model_.Items();
    // The order is looked up by its key and not by the row number kept in popupRow_. An empty key
    // means that the popup was last prepared for a row without an order.
    if (!IsOrderList(model_.CurrentList) || popupKey_.empty())
        return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const auto* r = static_cast<const CTmOrderRow*>(items[i]);
            r->Item != nullptr && CSingleMonitorModel::OrderKey(*r->Item) == popupKey_)
            return static_cast<int>(i);
    return -1;
}

bool CSingleMonitorFrame::PrepareActionPopup(int row) {
    // The key is cleared before any test, so a failed preparation leaves no earlier order behind
    // for the buttons to act on.
    popupRow_ = row;
    popupKey_.clear();
    const auto& items = model_.Items();
    if (!IsOrderList(model_.CurrentList) || row < 0 || row >= static_cast<int>(items.size()))
        return false;
    const auto* r = static_cast<const CTmOrderRow*>(items[static_cast<std::size_t>(row)]);
    if (r->Item != nullptr)
        popupKey_ = CSingleMonitorModel::OrderKey(*r->Item);
    const std::time_t now = args_.shell != nullptr ? args_.shell->ServerNow() : clock_.WallTime();
    const ActionsAllowed a = EnableActions(r, static_cast<int>(SelectedItems().size()), model_.Options().Gates.Features4,
                                           !model_.PendingRows.empty(), now);
    for (QPushButton* button : actionPopup_->findChildren<QPushButton*>()) {
        const int id = button->property("ctrlId").toInt();
        // Three rights cover ten buttons: 1170 follows the cancel, the bid and ask buttons 1011
        // and 1012 the change by quote, and the rest, the market button 1010 among them, the plain
        // change.
        button->setEnabled(id == 1170 ? a.cancel : id == 1011 || id == 1012 ? a.quoteChange : a.change);
    }
    // The answer decides whether the popup is shown at all: for an order that cannot be cancelled
    // it stays away, whatever the other buttons would allow.
    return a.cancel;
}

void CSingleMonitorFrame::AddOwnItems(QMenu& menu, bool withSettings) {
    // The window's own commands, the exports among them (the basket lines only from order lists).
    const std::pair<unsigned, const char*> own[] = {
        {cmd::EditCopy, "Copy"},
        {cmd::EditSelectAll, "Select All"},
        {cmd::LinkSymbol, "Link Symbol"},
        {cmd::ExportAll, "Export All..."},
        {cmd::ExportSelected, "Export Selected..."},
        {cmd::ExportAllOrders, "Export All Orders..."},
        {cmd::ExportSelectedOrders, "Export Selected Orders..."},
        {cmd::Settings, "Settings..."},
        {cmd::FilePrint, "Print..."},
        {cmd::FilePrintDirect, "Print Direct"},
        {cmd::FilePrintPreview, "Print Preview..."},
    };
    for (const auto& [id, text] : own) {
        if ((id == cmd::ExportAllOrders || id == cmd::ExportSelectedOrders) && !IsOrderList(model_.CurrentList))
            continue;
        // The heading menu and the menu bar have a settings menu of their own and pass false; the
        // row menu has none and passes true.
        if (id == cmd::Settings && !withSettings)
            continue;
        QAction* a = menu.addAction(QString::fromLatin1(text));
        a->setData(id);
        a->setEnabled(QueryCommand(id).enabled);
        // The id is copied under its own name because a C++17 lambda cannot capture a structured
        // binding directly.
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    }
}

void CSingleMonitorFrame::ShowRowMenu(const QPoint& at) {
    const QModelIndex index = view_->indexAt(at);
    // The clicked cell is kept for the commands that work on a single cell, such as the filter on
    // a cell's value; -1 stands for a click below the last row or beside the columns.
    commands_->Env.ClickedRow = index.isValid() ? index.row() : -1;
    commands_->Env.ClickedColumn = index.isValid() ? index.column() : -1;
    // The menu is the menu of the row at the selection mark: none without one that holds a record
    // of an instrument class (the heading menu and the menu bar carry the window's commands).
    ReadSelection();
    const int mark = model_.SelectionMark;
    char instrument = 0;
    if (mark >= 0 && mark < static_cast<int>(model_.Items().size())) {
        if (const CTmOrderRow* o = OrderRowAt(model_, mark); o != nullptr && o->Item != nullptr)
            instrument = o->Item->Instrument;
        else if (const CTmTradeRow* t = TradeRowAt(model_, mark); t != nullptr && t->Item != nullptr)
            instrument = t->Item->Instrument;
    }
    if (instrument == 0)
        return;
    const QPoint global = view_->viewport()->mapToGlobal(at);
    // The menu goes by the marked row, but the popup by the row under the pointer, and it needs
    // one. PrepareActionPopup has to run before the popup is shown, as it sets the buttons and the
    // order they act on.
    if (settings_.ActionPopup && index.isValid() && PrepareActionPopup(index.row())) {
        actionPopup_->adjustSize();
        // The strip stands above the pointer and the menu below it, with a gap of 6 each, so they
        // do not cover one another. With the pointer at y 300 and a strip 30 high the top is 264;
        // at y 20 it would be -16 and is held at 0.
        QPoint top(global.x(), std::max(0, global.y() - actionPopup_->height() - 6));
        actionPopup_->move(top);
        actionPopup_->show();
    }
    QMenu menu(this);
    AddCommandItems(menu);
    AddOwnItems(menu, true);
    // The frame's commands, so that a window without its menu bar still reaches them.
    menu.addSeparator();
    AddFrameItems(menu);
    menu.exec(global + QPoint(0, 6));
    // exec returns once the menu is closed. The strip stays when the pointer is over it, because
    // the trader may have left the menu in order to press one of its buttons.
    if (!actionPopup_->geometry().contains(QCursor::pos()))
        actionPopup_->hide();
}

// The totals are those of the selected rows for the column under the pointer. A point outside the
// columns gives an empty text, which the list takes as a sign to hide the tip.
std::string CSingleMonitorFrame::HeaderTip(int column) {
    const auto& cols = model_.Columns();
    if (column < 0 || column >= static_cast<int>(cols.size()))
        return {};
    std::vector<const void*> rows;
    for (int i : SelectedItems())
        rows.push_back(model_.Items()[static_cast<std::size_t>(i)]);
    // The rows go along untyped; the list number in front tells the reader of them whether they
    // are orders or trades.
    return HeaderTipText(model_.CurrentList, rows, cols[static_cast<std::size_t>(column)].id, *args_.texts,
                         model_.Options().AvgPricePrec);
}

CBaseFrame* CreateSingleMonitorFrame(const MonitorFrameArgs& args, QWidget* parent) {
    // The constructor follows both pointers at once, so null is answered here with no window. The
    // frame returned is built but not started: StartUp still has to be called to choose the list,
    // subscribe and show rows.
    if (args.data == nullptr || args.texts == nullptr)
        return nullptr;
    return new CSingleMonitorFrame(args, parent);
}

} // namespace tvl::monitor
