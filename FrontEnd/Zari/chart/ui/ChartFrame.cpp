// The chart window's frame: the toolbar, the keys that choose intervals and page, the symbol
// dialog, the caption, and the messages handed to the view.
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QCloseEvent>
#include <QToolBar>
#include <QToolButton>

#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/core/ChartIntervals.h"
#include "FrontEnd/Zari/chart/ui/ChartMenus.h"
#include "FrontEnd/Zari/chart/ui/ChartToolbar.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/EditChartDlg.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/frames/FrameHost.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/WindowPlace.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "gui/controls/StatusBar.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/ui/CtrlId.h"

namespace tvl::chart {

namespace {
// The interval combo: text id and interval code, in order.
constexpr struct {
    // The text id goes to m_Host.Text for the label, and the code becomes the item's data, which
    // the combo's handler passes to SetInterval. SelectIntervalInCombo finds an entry by that code
    // and takes the first match, so each code may stand here only once.
    int text, code;
} kIntervalItems[] = {{4952, 1},  {4953, 2},  {4954, 3},  {4955, 4},  {4956, 5},   {4957, 6},   {4958, 10}, {4959, 12},
                      {4960, 15}, {4961, 20}, {4962, 30}, {4963, 60}, {4949, 500}, {4950, 501}, {4951, 502}};
// The toolbar's interval buttons: command, caption, interval.
constexpr struct {
    // The id is kept as the button action's data: a click hands it to RunCommand, and
    // UpdateCommandStates reads it back to enable and tick the button.
    unsigned id;
    const char* caption;
    int code;
} kIntervalButtons[] = {{40605, "1", 1},   {40606, "2", 2},   {40609, "5", 5},    {40611, "10", 10},
                        {40615, "30", 30}, {40616, "60", 60}, {40617, "D", 500}, {40618, "W", 501}};

// A linked symbol's root: a one-character market suffix (XYZ.N) is the root's chart.
std::string LinkedRoot(std::string s) {
    // Only a dot in the next-to-last place counts: in "XYZ.N" the dot is at 3 and 3 + 2 is the
    // length 5, so "XYZ" remains, while "XYZ.AB" stays whole. A bare ".N" gives an empty string,
    // which is why callers test the root before using it.
    if (const auto dot = s.rfind('.'); dot != std::string::npos && dot + 2 == s.size())
        s = s.substr(0, dot);
    return s;
}
}  // namespace

// Builds the window but asks for no data; StartUp registers for trade updates and loads the chart.
// The order matters: the bars must exist before ReadWindowKeys shows or hides them, and the view
// before anything that reads its settings or caption.
CChartFrame::CChartFrame(IChartWindowHost& host, std::string requestedSymbol, int sectionNumber)
    : m_Host(host), m_strRequestedSymbol(std::move(requestedSymbol)) {
    TakeLinkCursor();
    // The first chart window takes the template's place; later ones are placed by the system.
    if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList())
        for (CBaseFrame* f : list->Host().OpenFrames())
            if (f != nullptr && f != this && f->GetWindowKind() == kWindowKind)
                m_bFirstChart = false;
    // The kind is set only after the search for other charts, and the search skips this frame as
    // well, so the window can't mistake itself for an earlier chart. ReadWindowKeys needs the
    // answer in m_bFirstChart when it places the window.
    SetWindowKind(kWindowKind);
    m_strSection = "StockChart-" + std::to_string(sectionNumber);
    SetCtrlId(this, kWindowKind);
    resize(700, 500);

    m_pToolBar = new CChartToolbar(this);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    // The hooks capture the frame and read m_pView when called. The first two menus are filled
    // before the view is created, so FillChartMenu must not ask for the command state while it
    // builds them.
    const ChartMenuHooks hooks{[this](int id) { return m_Host.Text(id); }, [this](unsigned id) { RunCommand(id); },
                               [this] { return m_pView->CommandState(); }};
    // "Actions" and "Chart": drop-down buttons with the window's two menus.
    for (const auto& [id, caption] : {std::pair{ID_ACTIONS_MENU, "Actions"}, {ID_CHART_MENU, "Chart"}}) {
        auto* menu = new QMenu(this);
        FillChartMenu(menu, id == ID_ACTIONS_MENU ? tvl::chart::ActionsMenu() : tvl::chart::ChartMenu(), hooks);
        auto* button = new QToolButton(m_pToolBar);
        SetCtrlId(button, static_cast<int>(id));
        button->setText(QString::fromLatin1(caption));
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        m_pToolBar->addWidget(button);
        (id == ID_ACTIONS_MENU ? m_pActionsMenu : m_pChartMenu) = menu;
        connect(menu, &QMenu::hovered, this, [this](QAction* a) {
            // The menus are connected before the status bar is made, hence the null test. The
            // ampersand that marks a menu's shortcut letter is taken out, as the pane would show
            // it literally.
            if (m_pStatus != nullptr)
                m_pStatus->SetPaneText(0, a->text().remove(QLatin1Char('&')));
        });
    }
    for (const auto& b : kIntervalButtons) {
        QAction* a = m_pToolBar->addAction(QString::fromLatin1(b.caption));
        if (auto* button = qobject_cast<QToolButton*>(m_pToolBar->widgetForAction(a)))
            SetCtrlId(button, static_cast<int>(b.id));
        const unsigned id = b.id;
        a->setData(id);
        // A checkable action flips its own tick when clicked, even on the interval already shown.
        // UpdateCommandStates sets the tick back to match the chart.
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_pIntervalButtons.push_back(a);
    }
    m_pIntervals = new QComboBox(this);
    SetCtrlId(m_pIntervals, ID_INTERVAL_COMBO);
    m_pIntervals->setMinimumWidth(77);
    for (const auto& item : kIntervalItems)
        m_pIntervals->addItem(QString::fromStdString(m_Host.Text(item.text)), item.code);
    m_pToolBar->addWidget(m_pIntervals);
    connect(m_pIntervals, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // With neither bars nor a symbol there is nothing to reload, so the choice is ignored.
        // SetInterval comes before ReloadChart so that the reload works with the new interval.
        if (m_pView->CommandState().RecordCount > 0 || !m_pView->Symbol().empty()) {
            m_pView->SetInterval(m_pIntervals->itemData(index).toInt());
            m_pView->ReloadChart();
        }
        // The focus goes back to the view; otherwise the combo would keep it and take the next
        // keys for its own list.
        m_pView->setFocus();
    });
    m_pStudies = new QComboBox(this);
    SetCtrlId(m_pStudies, ID_STUDY_COMBO);
    m_pStudies->setMinimumWidth(191);
    m_pStudies->addItem(QStringLiteral("Volume"), 503);
    m_pToolBar->addWidget(m_pStudies);
    connect(m_pStudies, qOverload<int>(&QComboBox::activated), this, [this](int) {
        RunCommand(ID_ADD_COMBO_STUDY);
        m_pView->setFocus();
    });

    // One stretched pane: the menu entry under the mouse and the chart's messages.
    m_pStatus = new CTvlStatusBar(this);
    m_pStatus->SetPanes({-1});
    setStatusBar(m_pStatus);
    AttachStatusBar(m_pStatus);

    m_pView = new CChartView(m_Host, *this, this);
    m_pView->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_pView);
    connect(m_pView, &CChartView::CaptionChanged, this, &CChartFrame::UpdateCaption);
    connect(m_pView, &CChartView::IntervalChosen, this, &CChartFrame::SelectIntervalInCombo);
    connect(m_pView, &CChartView::DisplayChanged, this, &CChartFrame::ShowIntervalButtons);
    connect(&m_pView->Control(), &IChartControl::MessageText, this, [this](const QString& text) { m_pStatus->SetPaneText(0, text); });
    m_pView->OnChartMenu = [this](const QPoint& at) {
        // The chart menu where nothing lies under the cursor.
        m_pChartMenu->popup(at);
    };
    // The studies the control offers join the study combo, which keeps its first entry selected.
    connect(m_pView, &CChartView::StudyOffered, this, [this](const QString& name, int type) {
        // A study type is entered once. Studies offered before this connection are picked up by
        // the loop over StudyNames below, later ones by this signal, and the test on the type
        // keeps the two ways from listing a study twice.
        if (m_pStudies->findData(type) < 0)
            m_pStudies->addItem(name, type);
        m_pStudies->setCurrentIndex(0);
    });
    for (const auto& name : m_pView->StudyNames())
        if (m_pStudies->findData(name.first) < 0)
            m_pStudies->addItem(QString::fromStdString(name.second), name.first);
    // The menus of a right-clicked series, drawing, or text and mark.
    for (auto [menu, entries] : {std::pair{&m_pSeriesMenu, &tvl::chart::SeriesMenu()},
                                 {&m_pObjectMenu, &tvl::chart::DrawnObjectMenu()},
                                 {&m_pTextMenu, &tvl::chart::TextMarkMenu()}}) {
        *menu = new QMenu(this);
        FillChartMenu(*menu, *entries, hooks);
    }
    m_pView->OnObjectMenu = [this](int kind, const QPoint& at) {
        // Any kind other than a series or a drawn object gets the text menu.
        QMenu* menu = kind == tvl::chart::kSeriesEvent ? m_pSeriesMenu : kind == tvl::chart::kDrawnObjectEvent ? m_pObjectMenu : m_pTextMenu;
        menu->popup(at);
    };
    // DisplayChanged covers only later changes of the settings, so the buttons' first visibility
    // is set here.
    ShowIntervalButtons();
    ReadWindowKeys();
    // The hotkey table's keys reach the window's commands.
    new CHotKeyFilter(this, CHotKeyFilter::TableSource([this] { return m_Host.HotKeys(); }), [this](unsigned id) { RunCommand(id); });
    UpdateCaption();
}

void CChartFrame::ShowIntervalButtons() {
    for (QAction* a : m_pIntervalButtons)
        a->setVisible(m_pView->Settings().IntervalBtns);
}

// Restores position, bars, link and snap state from the profile files. Position and bars may come
// from the template; the link and snap keys are read only from the window's own section, so a new
// chart doesn't inherit a link group.
void CChartFrame::ReadWindowKeys() {
    // The window's own section, or the template's for a new window.
    const bool tmpl = m_strSection.find("-0") != std::string::npos;
    std::string file = m_Host.SettingsFile();
    std::string section = m_strSection;
    // WriteWindowKeys writes ControlBars for every section it saves, so an empty value marks a
    // window never saved. StockChart-3 without that key, for example, takes its position and bars
    // from StockChart-0 in the template file. A number such as 10 isn't taken for the template,
    // since "-10" doesn't contain "-0".
    if (tmpl || GetPrivateProfileString(section.c_str(), "ControlBars", "", file.c_str()).empty()) {
        file = m_Host.TemplateFile();
        section = "StockChart-0";
    }
    const std::string pos = GetPrivateProfileString(section.c_str(), "WindowPos", "", file.c_str());
    if (const auto place = tvl::frames::ParseWindowPos(pos)) {
        const bool fromTemplate = section.find("-0") != std::string::npos;
        // A position of the window's own is always applied, but the template's only for the first
        // chart; otherwise every new chart would open exactly on top of the one before.
        PlaceWindow(*place, !fromTemplate || m_bFirstChart);
    }
    int caption = 1, toolbar = 1, status = 0;
    const std::string bars = GetPrivateProfileString(section.c_str(), "ControlBars", "1,1,0", file.c_str());
    // Fields that can't be read keep the defaults set above: "0,1" hides the caption, shows the
    // toolbar and leaves the status bar hidden.
    std::sscanf(bars.c_str(), "%d,%d,%d", &caption, &toolbar, &status);
    m_bShowCaption = caption != 0;
    m_bShowToolbar = toolbar != 0;
    m_bShowStatus = status != 0;
    // Qt hides a window whose flags change while it is shown. Here the change is made during
    // construction, before the window is first shown; a later change would need another show().
    if (!m_bShowCaption)
        setWindowFlag(Qt::FramelessWindowHint, true);
    m_pToolBar->setVisible(m_bShowToolbar);
    m_pStatus->setVisible(m_bShowStatus);
    if (!tmpl) {
        const char* sec = m_strSection.c_str();
        const std::string own = m_Host.SettingsFile();
        // A missing key reads as 0, so a window without saved keys starts unlinked, not topmost
        // and not snapped.
        auto read = [&](const char* key) { return GetPrivateProfileInt(sec, key, 0, own.c_str()); };
        m_nLinkGroup = read("LinkGroup");
        m_bTabStop = read("Tabstop") != 0;
        if (read("Topmost") != 0 && !m_bTopmost) {
            // SetTopmost takes no argument, so the flag is set before the call.
            m_bTopmost = true;
            SetTopmost();
        }
        m_bSnapParent = read("SnapParent") != 0;
        m_nSnapGroup = read("SnapGroup");
        m_nSnapSide = read("SnapSide");
        if (read("LinkTarget") != 0)
            SetLinkTarget(true);
    }
}

// Counterpart of ReadWindowKeys: the keys, their order in ControlBars and the choice of file must
// match on both sides. The section name decides the target, so callers set m_strSection first.
void CChartFrame::WriteWindowKeys() {
    const bool tmpl = m_strSection.find("-0") != std::string::npos;
    const std::string file = tmpl ? m_Host.TemplateFile() : m_Host.SettingsFile();
    const char* sec = m_strSection.c_str();
    // isVisibleTo(this) tells whether a bar would show with the frame. Plain isVisible would be
    // false for both bars whenever the frame itself is hidden, and they would be saved as switched
    // off.
    const std::string bars = std::to_string(m_bShowCaption ? 1 : 0) + "," + std::to_string(m_pToolBar->isVisibleTo(this) ? 1 : 0) +
                             "," + std::to_string(m_pStatus->isVisibleTo(this) ? 1 : 0);
    WritePrivateProfileString(sec, "ControlBars", bars.c_str(), file.c_str());
    if (!tmpl) {
        auto write = [&](const char* key, int value) {
            WritePrivateProfileString(sec, key, std::to_string(value).c_str(), file.c_str());
        };
        write("Tabstop", m_bTabStop);
        write("Topmost", m_bTopmost);
        write("LinkTarget", m_bFollowAll);
        write("LinkGroup", m_nLinkGroup);
        write("SnapParent", m_bSnapParent);
        write("SnapGroup", m_nSnapGroup);
        write("SnapSide", m_nSnapSide);
    }
    WritePrivateProfileString(sec, "WindowPos", tvl::frames::FormatWindowPos(WindowPlaceNow()).c_str(), file.c_str());
}

CChartFrame::~CChartFrame() = default;

// Drops the quote and trade subscriptions once; m_bReleased turns further calls into no-ops. The
// symbol is read from the view, so this must run while the view still holds the symbol that was
// subscribed.
void CChartFrame::ReleaseSubscriptions() {
    if (m_bReleased)
        return;
    if (m_pView != nullptr && !m_pView->Symbol().empty())
        m_Host.SubscribeSymbolQuote(*this, m_pView->Symbol(), false);
    m_Host.RegisterTradeUpdates(*this, false);
    m_bReleased = true;
}

void CChartFrame::closeEvent(QCloseEvent* e) {
    ReleaseSubscriptions();
    CBaseFrame::closeEvent(e);
    if (e->isAccepted())
        m_pView->CloseAlertWindows();  // a fired alert has nothing to point at once its chart is gone
}

// Called after construction to bring the window to life. The caption is refreshed last because
// Resubscribe may have changed the symbol and interval.
void CChartFrame::StartUp() {
    m_Host.RegisterTradeUpdates(*this, true);
    Resubscribe();
    UpdateCaption();
}

// Serves both a new window and a restart, told apart by whether the view already has a symbol. A
// new window tries its saved chart first, then the requested symbol, and with neither asks the
// trader for one.
void CChartFrame::Resubscribe() {
    if (!m_pView->Symbol().empty()) {
        // After a reconnect: the same symbol asked for again from the start.
        m_Host.SubscribeSymbolQuote(*this, m_pView->Symbol(), false);
        m_pView->AfterChartLoaded(false, true);
        return;
    }
    // A new window: the chart it saved (under the layout's name when one is current).
    const std::string layout = m_strSection.find("-0") == std::string::npos ? m_Host.CurrentLayout() : std::string();
    const std::string path = m_pView->ChartFilePath(layout);
    IChartControl& c = m_pView->Control();
    // A file that is missing or loads with a result of zero or less is passed over, and the window
    // goes on to the requested symbol.
    if (!path.empty() && QFileInfo::exists(QString::fromStdString(path)) && c.LoadFile(path) > 0) {
        // If the saved chart holds XYZ and ABC was requested, the file is still loaded, then same
        // is false and SetSymbol moves the chart to ABC. With no request the saved symbol stands.
        const bool same = m_strRequestedSymbol.empty() || m_strRequestedSymbol == c.ChartSymbol();
        m_pView->AfterChartLoaded(true, same);
        SelectIntervalInCombo();
        if (!same)
            m_pView->SetSymbol(m_strRequestedSymbol, false);
        return;
    }
    if (!m_strRequestedSymbol.empty())
        m_pView->SetSymbol(m_strRequestedSymbol, false);
    else
        QTimer::singleShot(0, this, [this] { RunCommand(ID_CHANGE_SYMBOL); });
}

// The section is renamed before anything is written, and the window keeps the new number
// afterwards. Number 0 would make it the template's section.
void CChartFrame::SaveSettings(int number) {
    m_strSection = "StockChart-" + std::to_string(number);
    m_pView->SaveSettings(false);
    WriteWindowKeys();
}

void CChartFrame::SaveAsDefault() {
    const std::string own = m_strSection;
    // The section is switched to the template's only while saving, which sends WriteWindowKeys to
    // the template file and leaves out the link and snap keys. It is restored before the message
    // appears, so the window goes on under its own number.
    m_strSection = "StockChart-0";
    m_pView->SaveSettings(true);
    WriteWindowKeys();
    m_strSection = own;
    XMessageBox(this, m_Host.Text(2678), m_Host.Text(3024), MB_OK | MB_ICONINFORMATION);
}

// Quotes go to the view, executions become marks on the chart, and a configuration change restarts
// it. For the trade message types a non-null item must point to a CTradeUpdateItem, as it is cast
// without a check.
void CChartFrame::OnSubscribedData(CBaseMsg* msg, void* item) {
    if (msg == nullptr)
        return;
    if (static_cast<MsgTypes>(msg->MsgType) == MsgTypes::QuoteMsg) {
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            m_pView->OnTradeQuote(*q);
    } else if (msg->MsgType == 20 || msg->MsgType == 131 || msg->MsgType == 145 || msg->MsgType == 147) {
        // The trader's executions, on intraday charts once every execution is in the cache.
        if (!m_pView->Settings().ShowExes || IsDaily(m_pView->Interval()) || !m_Host.ExecutionsReady())
            return;
        auto* update = dynamic_cast<CTradeUpdateMsg*>(msg);
        // These two actions clear all marks and have the view show the executions afresh, instead
        // of looking for the one mark concerned. Any other update just adds a mark for its item.
        if (update != nullptr && (update->Action == 'C' || update->Action == 'D')) {
            m_pView->Control().ClearMarks();
            m_pView->ShowExecutions();
        } else if (item != nullptr) {
            m_pView->AddTradeMark(*static_cast<const CTradeUpdateItem*>(item));
        }
    } else if (msg->MsgType == 60) {
        Resubscribe();  // the station's configuration changed: the chart starts again
    }
}

void CChartFrame::OnReply(CBaseMsg* msg) {
    if (msg == nullptr)
        return;
    if (auto* quotes = dynamic_cast<CQuoteRplyMsg*>(msg))
        m_pView->OnQuoteReply(*quotes);
    else if (auto* bars = dynamic_cast<CChartRplyMsg*>(msg))
        m_pView->OnChartReply(*bars);
}

void CChartFrame::CloseWindow() { close(); }

void CChartFrame::SaveAndClose(int number) {
    SaveSettings(number);
    close();
}

// Two cases are accepted: a negative group when this window is the link target, or a positive
// group equal to its own. In a window of group 3, a call with 3 is taken and one with 0 or 2 is
// refused; -1 is taken only with m_bFollowAll set.
void CChartFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) {
    // The link target takes the symbol of any window activated (a negative group) and passes it
    // on to its own group.
    const bool asTarget = group < 0 && m_bFollowAll;
    if (!asTarget && (group != m_nLinkGroup || group <= 0))
        return;
    // A symbol containing ".O" isn't charted itself; the second text supplies the root.
    const std::string root = LinkedRoot(symbol.find(".O") != std::string::npos ? text2 : symbol);
    if (!root.empty())
        m_pView->SetSymbol(root, false);
    // The pass-on carries a positive group, so a chart that receives it never counts as the target
    // for that call and doesn't broadcast again. This keeps two link targets from calling each
    // other endlessly.
    if (asTarget && m_nLinkGroup > 0)
        if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList())
            list->BroadcastLinkedSymbol(symbol, "", m_nLinkGroup, nullptr, this, 0, 0.0, 0);
}

void CChartFrame::OnLinkingActivated(const std::string& text1, const std::string& text2) {
    // The window joined the group being formed: it shows the linking symbol's root.
    const std::string root = LinkedRoot(text1.find(".O") != std::string::npos ? text2 : text1);
    if (!root.empty())
        m_pView->SetSymbol(root, false);
}

void CChartFrame::OnBlink() {
    UpdateCommandStates();
    if (m_pStatus != nullptr && m_pStatus->isVisible())
        m_pStatus->repaint();
}

// Also run from OnBlink, so the toolbar catches up with changes in the chart that send no signal
// of their own. setChecked doesn't emit triggered, so ticking a button here doesn't run its
// command.
void CChartFrame::UpdateCommandStates() {
    // The toolbar's interval buttons and combos follow the chart: bars to act on, the interval ticked.
    const ChartCommandState state = m_pView->CommandState();
    for (QAction* a : m_pIntervalButtons) {
        const unsigned id = a->data().toUInt();
        a->setEnabled(tvl::chart::IsCommandEnabled(id, state));
        a->setChecked(tvl::chart::IsCommandChecked(id, state));
    }
    m_pIntervals->setEnabled(tvl::chart::IsCommandEnabled(ID_INTERVAL_COMBO, state));
    m_pStudies->setEnabled(tvl::chart::IsCommandEnabled(ID_STUDY_COMBO, state));
}

void CChartFrame::OnSettingsChanged(int, int) {
    UpdateCaption();
}

void CChartFrame::OnChartDataChanged(void* value) {
    // The data editor changed bars of "symbol_interval_...": the chart of that symbol and interval reloads.
    if (value == nullptr)
        return;
    // The value must point to a std::string. The whole key is compared: a chart of XYZ at interval
    // 5 answers to "XYZ_5_" only, and one of XYZ at 10 is left alone.
    const std::string prefix = *static_cast<const std::string*>(value);
    if (prefix == m_pView->Symbol() + "_" + std::to_string(m_pView->Interval()) + "_")
        m_pView->ReloadChart();
}

// Trade updates that arrive before the executions are ready are dropped in OnSubscribedData, so
// the marks depend on this call and the one at login.
void CChartFrame::OnTradeListReply(void*) { m_pView->ShowExecutions(); }

void CChartFrame::OnLoggedIn() { m_pView->ShowExecutions(); }

std::string CChartFrame::LinkSymbol() const { return m_pView->Symbol(); }

std::string CChartFrame::LinkTargetSymbol() const { return m_pView->Symbol(); }

// Looks up the table's row for a command id and runs it if it is an action. The two zoom actions
// go straight to the view, not through RunCommand, so the id isn't looked up in the hotkey table a
// second time. Everything else is left to the host.
void CChartFrame::OnHotkey(unsigned id) {
    const CHotKeyTable* table = m_Host.HotKeys();
    const CHotKeyRow* row = table != nullptr ? table->FindByCommand(id) : nullptr;
    if (row == nullptr || row->Kind != hk::kKindAction)
        return;
    if (row->Action == '(')
        m_pView->OnCommand(ID_ZOOM_IN);
    else if (row->Action == ')')
        m_pView->OnCommand(ID_ZOOM_OUT);
    else
        m_Host.RunGlobalHotkeyAction(*this, *row);
}

// Common entry for menus, toolbar, hotkeys and keyboard. Commands that need the frame, its combos
// or a dialog are handled here and the rest go to the view. True means the command was recognised,
// not that it did something: a disabled Open still returns true.
bool CChartFrame::RunCommand(unsigned id) {
    if (const CHotKeyTable* table = m_Host.HotKeys()) {
        if (table->InCommandRange1(id))
            OnHotkey(id);
        else if (table->InCommandRange2(id))
            OnHotkey(id - hk::kSecondRangeOffset);
    }
    switch (id) {
    case ID_CHANGE_SYMBOL:
        ChangeSymbol(0);
        return true;
    case ID_SEND_SYMBOL:
        m_Host.NotifyLinkGroup(*this, m_pView->Symbol());
        return true;
    case ID_NEW_CHART:
        m_Host.OpenChart();
        return true;
    case ID_START_LINK:
        OnFrameCommand(ID_START_LINKING);
        return true;
    case ID_SAVE_DEFAULT:
        SaveAsDefault();
        return true;
    case ID_ADD_COMBO_STUDY:
        // The type from the combo's selection, the name from its text.
        if (tvl::chart::IsCommandEnabled(id, m_pView->CommandState()) && m_pStudies->currentIndex() >= 0)
            m_pView->AddStudy(m_pStudies->currentData().toInt(), m_pStudies->currentText().toStdString());
        return true;
    case ID_OPEN_CHART:
    case ID_SAVE_CHART:
    case ID_SAVE_PICTURE:
        if (tvl::chart::IsCommandEnabled(id, m_pView->CommandState()))
            OpenFileDialog(id);
        return true;
    default:
        return m_pView->OnCommand(id);
    }
}

// Serves three commands with one dialog and returns without waiting for the trader; the chosen
// path is handled in the callback given to the view.
void CChartFrame::OpenFileDialog(unsigned id) {
    const bool picture = id == ID_SAVE_PICTURE;
    auto* dialog = new QFileDialog(this);
    // Set before the other properties, as Qt requires for this option.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ReadOnly, false);
    dialog->setNameFilters(picture ? QStringList{QStringLiteral("Bitmap Files (*.bmp)"), QStringLiteral("All Files (*.*)")}
                                   : QStringList{QStringLiteral("Chart Files (*.scx)"), QStringLiteral("All Files (*.*)")});
    // Appended when the typed name has no suffix: "mychart" becomes "mychart.scx", or
    // "mychart.bmp" for a picture.
    dialog->setDefaultSuffix(picture ? QStringLiteral("bmp") : QStringLiteral("scx"));
    if (id == ID_OPEN_CHART) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
    }
    // The program's working folder is left where it is: the dialog starts there and only the
    // chosen path is used.
    dialog->setDirectory(QDir::currentPath());
    m_pView->OpenDialog(dialog, [this, dialog, id] {
        const QStringList files = dialog->selectedFiles();
        const std::string path = files.isEmpty() ? std::string() : QFileInfo(files.front()).absoluteFilePath().toStdString();
        if (path.empty())
            return;
        if (id == ID_OPEN_CHART)
            m_pView->OpenChartFile(path);
        else if (id == ID_SAVE_CHART)
            m_pView->SaveChartFile(path);
        else
            m_pView->SavePicture(path);
    });
}

// Opens the symbol dialog with the typed letter, or with the current symbol when typed is 0. A
// second call while the dialog is open only raises it, and a letter passed with that call is
// dropped.
void CChartFrame::ChangeSymbol(char typed) {
    if (m_pSymbolDialog) {
        m_pSymbolDialog->raise();
        return;
    }
    // Modal to this window only: the other windows (and the program's loop) go on while the
    // trader types, and the dialog goes with the window when the program closes it.
    const std::string start = typed != 0 ? std::string(1, typed) : m_pView->Symbol();
    auto* dialog = new CEditChartDlg(this, start, typed != 0, [this](int id) { return m_Host.Text(id); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The dialog deletes itself on closing, so this pointer must become null by itself then; the
    // test at the top relies on it to allow the next dialog.
    m_pSymbolDialog = dialog;
    // The symbol is read while accepted is being emitted. The dialog still exists at that point,
    // since Qt defers the deletion to the event loop.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { m_pView->SetSymbol(dialog->Symbol(), true); });
    dialog->open();
}

void CChartFrame::UpdateCaption() {
    // Without a quote record the description is empty and the caption still shows the symbol and
    // interval.
    const CQuoteInfo* quote = m_Host.QuoteRecord(m_pView->Symbol());
    const std::string description = quote ? quote->Description : std::string();
    const std::string& symbol = m_pView->Symbol();
    const std::string interval = m_pView->IntervalCaption();
    // The base adds the link group, the label and the mode prefixes.
    UpdateCommandStates();
    SetCaption(m_Host.SymbolFirst() ? "[" + symbol + "] " + description + " - " + interval
                                    : description + " - " + interval + " [" + symbol + "]");
    m_pView->UpdateWatermark();
}

void CChartFrame::SelectIntervalInCombo() {
    const int index = m_pIntervals->findData(m_pView->Interval());
    // An interval that isn't in the list leaves the combo as it was. Setting the index in code
    // doesn't emit activated, so the chart isn't reloaded from here.
    if (index >= 0)
        m_pIntervals->setCurrentIndex(index);
}

// The order of the tests decides who gets a key: the control's dialog first, then linking mode,
// window switching, chart commands, digits and letters, and last the base class.
void CChartFrame::keyPressEvent(QKeyEvent* e) {
    if (m_pView->ControlBusy()) {
        CBaseFrame::keyPressEvent(e);  // the control's study dialog has the keys
        return;
    }
    const bool repeat = e->isAutoRepeat();
    // Only these three modifiers are kept. The keypad flag is dropped, so digits on the number pad
    // pass the NoModifier test below too.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    if (e->key() == Qt::Key_Escape && list != nullptr && list->m_bLinkingMode) {
        CancelLinking();
        return;
    }
    // Ctrl with Tab, Left or Right goes through the windows.
    if ((mods & Qt::ControlModifier) && list != nullptr &&
        (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        // Shift reverses the direction for any of these keys, so Ctrl+Shift+Right also goes back.
        // This must be tested before the switch, or Ctrl+Left would page the chart.
        const bool back = e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Left || (mods & Qt::ShiftModifier);
        if (back)
            list->ActivatePrevWindow(nullptr, this);
        else
            list->ActivateNextWindow(nullptr, this, 0, false);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Space:
        RunCommand(ID_CHANGE_SYMBOL);
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        // A held key pages once. The repeats are still swallowed here so they don't reach the base
        // class.
        if (!repeat)
            RunCommand(ID_PAGE_BACK);
        return;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        if (!repeat)
            RunCommand(ID_PAGE_FORWARD);
        return;
    case Qt::Key_Plus:
        RunCommand(ID_ZOOM_IN);
        return;
    case Qt::Key_Minus:
        if (!repeat)
            RunCommand(ID_ZOOM_OUT);
        return;
    default:
        break;
    }
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9 && mods == Qt::NoModifier) {
        // Held digits are swallowed as well, so a long press asks for one reload, not a series of
        // them.
        if (!repeat) {
            m_pView->SetInterval(KeyToInterval(static_cast<char>('0' + (e->key() - Qt::Key_0))));
            SelectIntervalInCombo();
            m_pView->ReloadChart();
        }
        return;
    }
    const QString text = e->text();
    if (!repeat && text.size() == 1 && text[0].isLetter() && (mods & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        // toLatin1 gives 0 for a letter outside Latin-1, and ChangeSymbol then opens with the
        // current symbol, as for the space bar.
        const char typed = static_cast<char>(text[0].toUpper().toLatin1());
        // The dialog opens once this key event is finished, so it doesn't take the focus in the
        // middle of its handling.
        QTimer::singleShot(0, this, [this, typed] { ChangeSymbol(typed); });
        return;
    }
    CBaseFrame::keyPressEvent(e);
}

}  // namespace tvl::chart
