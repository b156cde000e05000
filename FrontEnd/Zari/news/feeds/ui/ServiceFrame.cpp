// The news-service window: the list shows the cached articles that pass the symbol filter, newest
// first; refreshes fetch every feed address of the cache file and add the articles not yet seen.
#include "FrontEnd/Zari/news/feeds/ui/ServiceFrame.h"
#include "FrontEnd/Zari/news/feeds/FeedRead.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/frames/ProfileColour.h"
#include "FrontEnd/Zari/news/feeds/ui/FeedList.h"
#include "FrontEnd/Zari/news/feeds/ui/FeedPlace.h"
#include "FrontEnd/Zari/news/feeds/ui/HeaderOrder.h"
#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"
#include "FrontEnd/Zari/news/common/ui/LinkHotKeys.h"

#include "FrontEnd/Zari/news/feeds/ui/ServiceDialogs.h"

#include "FrontEnd/Zari/news/feeds/RssDate.h"
#include "FrontEnd/Zari/news/feeds/RssFile.h"
#include "FrontEnd/Zari/news/feeds/RssReader.h"
#include "FrontEnd/Zari/news/feeds/ServiceCacheFile.h"
#include "FrontEnd/Zari/news/headlines/NewsHeadlines.h"
#include "FrontEnd/Zari/news/headlines/NewsStory.h"
#include "gui/controls/EditCombos.h"
#include "gui/skin/Skin.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QFont>
#include <QCloseEvent>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace tvl::feeds {

namespace {

// Column 0 of a row carries two values: Qt::UserRole holds the number the row is sorted by and
// this role the address of its article, which ItemAt reads back. Giving both the same role would
// lose one of them.
constexpr int kServiceItemRole = Qt::UserRole + 1;
constexpr const char* kServiceCacheFile = "SeekingAlpha.xml";

// An empty resource string counts as missing, so a label falls back to its English text instead of
// staying blank.
QString ServiceRes(unsigned id, const char* fallback)
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char can hold for non-ASCII text.
std::string ServiceUpperText(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Builds the controls, then the signals, the menus and the caption, and reads the stored settings
// near the end. The list stays empty here: StartUp loads the cache and fills it.
CSeekingAlphaFrame::CSeekingAlphaFrame(IServiceShell& shell, int sectionNumber)
    : CSectionFrame("SeekingAlpha", [this](bool asTemplate) { WriteSettings(asTemplate); }),
      m_Shell(shell)
{
    SetWindowKind(kWindowKind);
    TakeLinkCursor();
    setObjectName("seekingAlphaFrame");
    // Number 1 gives "SeekingAlpha-1", the one name WriteSettings accepts for writing the
    // defaults.
    m_strSection = "SeekingAlpha-" + std::to_string(sectionNumber);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBar = new QWidget(central);
    auto* row = new QHBoxLayout(m_pBar);
    row->setContentsMargins(2, 2, 2, 2);
    m_pSymbol = new CSymbolCombo(m_pBar);
    SetCtrlId(m_pSymbol, 1635);
    // Enter in an editable combo would otherwise insert the raw text by itself. AddCurrentSymbol
    // decides what joins the drop-down, in upper case and without duplicates.
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pSymbol->lineEdit()->setMaxLength(30);
    row->addWidget(m_pSymbol, 1);
    const std::pair<unsigned, const char*> buttons[] = {{ID_ADD, "Add"}, {ID_REMOVE, "Remove"}, {ID_CLEAR, "Clear"}};
    // Runs parallel to the buttons table above: entry i receives the button made from entry i
    // there, so both must keep the same order.
    QWidget** targets[] = {&m_pAdd, &m_pRemove, &m_pClear};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* b = new QPushButton(tr(buttons[i].second), m_pBar);
        SetCtrlId(b, static_cast<int>(buttons[i].first));
        row->addWidget(b);
        *targets[i] = b;
        // Copied so that the click handler captures the value; the table is gone once the
        // constructor returns.
        const unsigned id = buttons[i].first;
        connect(b, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
    }
    m_pList = new QTableView(central);
    m_pModel = new QStandardItemModel(0, 4, this);
    m_pModel->setHorizontalHeaderLabels({ServiceRes(6677, "Date"), ServiceRes(2635, "Author"),
                                         ServiceRes(3519, "Symbol"), ServiceRes(6678, "Title")});
    // Sorting by the displayed text would put 01/05/2024 before 12/31/2023, because the month
    // comes first. AddRow therefore stores a separate sort value in each cell under this role.
    m_pModel->setSortRole(Qt::UserRole);
    // Must come before the column widths, which need existing columns, and before the connection
    // to selectionModel() below, because setModel gives the view a new selection model.
    m_pList->setModel(m_pModel);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->horizontalHeader()->setSectionsMovable(true);
    m_pList->setColumnWidth(0, 140);
    m_pList->setWordWrap(false);
    m_pList->setColumnWidth(1, 110);
    m_pList->setColumnWidth(2, 90);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pList, 1);
    setCentralWidget(central);
    connect(m_pList, &QTableView::doubleClicked, this, [this] { OpenSelected(); });
    connect(m_pList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex& before) {
                // The article the trader leaves has been read.
                if (CRssFeedItem* left = ItemAt(before.isValid() ? before.row() : -1); left && MarkRead(*left))
                    UpdateRow(before.row());
            });
    // From the starting state, dates descending, a first click on Title sorts titles ascending,
    // and a click on Date after that sorts dates descending again.
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Every click turns the direction over, also one that moves the order to another column.
        m_bAscending = !m_bAscending;
        m_nSortColumn = column;
        Sort();
    });
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The first menu of the bar must stay Commands, since its actions are taken by position.
        // The popup only borrows them, so deleting it on close leaves the menu bar's actions
        // alive.
        for (QAction* a : menuBar()->actions().value(0)->menu()->actions())
            menu->addAction(a);
        menu->popup(m_pList->viewport()->mapToGlobal(at));
    });
    // Keys can reach the line edit or the combo around it, so both are watched; eventFilter treats
    // the two as one bar.
    m_pSymbol->lineEdit()->installEventFilter(this);
    m_pSymbol->installEventFilter(this);
    connect(m_pSymbol->lineEdit(), &QLineEdit::textChanged, this, [this] { UpdateSymbolColour(); });
    // A drop-down entry chosen is taken at once (single-symbol mode).
    connect(m_pSymbol, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // The activated signal comes from a choice by the user, not from setCurrentIndex in code.
        // In multi-symbol mode a choice only fills the bar, so that Add or Remove can act on it.
        if (index < 0 || m_Filter.MultiSym)
            return;
        m_pSymbol->setCurrentText(m_pSymbol->itemText(index));
        ApplySymbol();
    });
    m_pList->installEventFilter(this);
    // Hotkeys of the application-wide kind; action 30 sends the bar's symbol to the link group.
    tvl::news::AttachLinkHotKeys(
        this, [this] { return m_Shell.HotKeys(); }, [this] { PublishSymbol(); },
        [this](const CHotKeyRow& row) { m_Shell.RunGlobalHotkeyAction(*this, row); });
    // Created here but started in LoadSettings, which knows the period.
    m_pRefresh = new QTimer(this);
    connect(m_pRefresh, &QTimer::timeout, this, [this] { RefreshFeeds(); });
    // Has to run before the caption is made, which is handed the two menu pointers set here.
    BuildMenus();
    // Without its title bar the window is moved and given its window menu by the list's headings.
    m_pCaption = new tvl::news::CHeaderCaption(*this, *m_pList->horizontalHeader(), m_pCommandsMenu, m_pSettingsMenu,
                                               [this] { m_Shell.MainCommand(tvl::news::CHeaderCaption::kAppExit); });
    // Writes into the bar, the list, its headings and the timer, so all of them must exist by now.
    // The title and menu flags tested below are also handed out for reading in there.
    LoadSettings();
    // Done while the window is still unshown: changing this flag on a visible window would hide
    // it.
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
}

CSeekingAlphaFrame::~CSeekingAlphaFrame() = default;

// Each action only forwards its id to RunCommand, so menus, context menu and buttons share one
// implementation of a command.
void CSeekingAlphaFrame::BuildMenus()
{
    QMenu* commands = m_pCommandsMenu = menuBar()->addMenu(ServiceRes(2613, "Commands"));
    QMenu* settings = m_pSettingsMenu = menuBar()->addMenu(ServiceRes(2614, "Settings"));
    const auto add = [this](QMenu* menu, unsigned id, const QString& text) {
        QAction* a = menu->addAction(text, this, [this, id] { RunCommand(id); });
        a->setData(id);
        return a;
    };
    add(commands, ID_REFRESH, tr("Refresh"));
    add(commands, ID_OPEN, tr("Open Article"));
    commands->addSeparator();
    add(commands, ID_MARK_READ, tr("Mark Read"));
    add(commands, ID_MARK_UNREAD, tr("Mark Unread"));
    add(commands, ID_DELETE, tr("Delete"));
    commands->addSeparator();
    add(commands, ID_PUBLISH, tr("Send Symbol to Linked Windows"));
    add(commands, ID_LINK, ServiceRes(32886, "Link Windows"));
    add(settings, ID_SETTINGS, tr("Settings..."));
    QAction* list = add(settings, ID_SYMBOL_LIST, tr("Symbol List..."));
    settings->addSeparator();
    QAction* bar = add(settings, ID_SYMBOL_BAR, tr("Symbol Bar"));
    bar->setCheckable(true);
    QAction* menu = add(settings, ID_MENU_BAR, tr("Menu Bar"));
    menu->setCheckable(true);
    // The marks are worked out each time the menu opens, because the bar, the menu bar and the
    // mode also change by other routes, such as the settings dialog.
    connect(settings, &QMenu::aboutToShow, this, [this, bar, menu, list] {
        list->setEnabled(m_Filter.MultiSym);
        // isHidden tells whether the bar itself was switched off; isVisible would also be false
        // while the whole window is not on screen.
        bar->setChecked(!m_pBar->isHidden());
        menu->setChecked(m_bMenu);
    });
}

// Takes the ids of menus and buttons alike. An id not listed goes to the frame's own commands,
// whose answer is returned.
bool CSeekingAlphaFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_REFRESH: RefreshFeeds(); return true;
    case ID_SETTINGS: EditSettings(); return true;
    case ID_SYMBOL_LIST: RunSymbolList(); return true;
    case ID_OPEN: OpenSelected(); return true;
    case ID_PUBLISH: PublishSymbol(); return true;
    case ID_LINK:
        OnFrameCommand(ID_START_LINKING);
        return true;
    case ID_MARK_READ: MarkSelected(true); return true;
    case ID_MARK_UNREAD: MarkSelected(false); return true;
    case ID_DELETE: DeleteSelected(); return true;
    case ID_SYMBOL_BAR: m_pBar->setVisible(m_pBar->isHidden()); return true;
    case ID_MENU_BAR:
        m_bMenu = !m_bMenu;
        menuBar()->setVisible(m_bMenu);
        return true;
    case ID_ADD: AddCurrentSymbol(); return true;
    case ID_REMOVE: {
        // The set holds upper-case names, so "msft" typed in the bar has to become "MSFT" before
        // it can be found and erased.
        const std::string s = ServiceUpperText(m_pSymbol->currentText().trimmed().toStdString());
        const int at = m_pSymbol->findText(QString::fromStdString(s));
        // A name can be in the set without a drop-down entry, since the symbol list dialog changes
        // the set alone. The erase below therefore does not depend on this search.
        if (at >= 0)
            m_pSymbol->removeItem(at);
        m_pSymbol->setCurrentText(QString());
        m_Filter.Set.erase(s);
        Rebuild();
        return true;
    }
    case ID_CLEAR:
        if (XMessageBox(this, LoadResString(6199), LoadResString(6200), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            m_Filter.Set.clear();
            m_Filter.Symbol.clear();
            m_pSymbol->clear();
            // Runs after everything is emptied: it reads the bar again, and text still in it would
            // go straight back into the set.
            ApplySymbol();
        }
        return true;
    default: return OnFrameCommand(id);
    }
}

void CSeekingAlphaFrame::ShowSetButtons()
{
    for (QWidget* b : {m_pAdd, m_pRemove, m_pClear})
        b->setVisible(m_Filter.MultiSym);
}

// Puts the stored values into the controls but does not apply the filter; StartUp does that once
// the articles are loaded.
void CSeekingAlphaFrame::LoadSettings()
{
    const std::string file = m_Shell.SettingsFile();
    const char* sec = m_strSection.c_str();
    const auto num = [&](const char* key, int def) { return GetPrivateProfileInt(sec, key, def, file.c_str()); };
    ReadLinkTabAndSnap(num);
    if (num("Topmost", 0) != 0 && !m_bTopmost) {
        m_bTopmost = true;
        SetTopmost();
    }
    m_Filter.MultiSym = num("MultiSym", 0) != 0;
    for (const std::string& s : tvl::news::ParseNewsSymbolList(GetPrivateProfileString(sec, "SymbolList", "", file.c_str()))) {
        // Each path that fills the set converts to upper case first, and Remove relies on it when
        // it erases by name.
        m_Filter.Set.insert(ServiceUpperText(s));
        m_pSymbol->addItem(QString::fromStdString(s));
    }
    m_nUnreadFont = num("UnreadFont", 0);
    // Without a stored font the list keeps the application's own.
    if (QFont f = QApplication::font(); m_Shell.ReadFont(m_strSection, "Items", f))
        m_pList->setFont(f);
    m_nRefresh = num("Refresh", 0);
    // The timer gets the converted period while m_nRefresh keeps the setting as stored, which is
    // the form saved again and shown in the dialog.
    m_pRefresh->start(RefreshPeriodMs(m_nRefresh));
    m_nCacheLimit = num("CacheLimit", 5);
    m_pBar->setVisible(num("ShowSymbol", 1) != 0);
    ApplyColumnOrder(*m_pList->horizontalHeader(), ParseColumnOrder(GetPrivateProfileString(sec, "RssColumns", "", file.c_str())));
    m_nBack = tvl::frames::ReadProfileColour(sec, "SkinItemBg", "24 24 24", file);
    m_nText = tvl::frames::ReadProfileColour(sec, "SkinItemText", "230 230 230", file);
    ApplyListColours();
    ReadFeedPlaceAndBars(*this, m_strSection, file, m_bShowTitle, m_bMenu);
    // Only the bar receives the symbol here. m_Filter.Symbol stays empty until ApplySymbol in
    // StartUp takes the text, with its caption, list and quote.
    if (!m_Filter.MultiSym)
        m_pSymbol->setCurrentText(QString::fromStdString(GetPrivateProfileString(sec, "Symbol", "", file.c_str()).substr(0, 255)));
    ShowSetButtons();
}

// Made anew for each use, so the time is that of the call and a cache limit changed in the dialog
// counts from the next load, save or download.
ChannelParseOptions CSeekingAlphaFrame::ParseOptions() const
{
    return {m_nCacheLimit, static_cast<std::int64_t>(std::time(nullptr))};
}

// An ordinary save goes to the window's own section. A save as defaults goes to section 0, and
// only from window 1: "SeekingAlpha-2" asked for defaults writes nothing.
void CSeekingAlphaFrame::WriteSettings(bool asDefault)
{
    if (!asDefault)
        WriteSection(m_strSection);
    else if (m_strSection == "SeekingAlpha-1")
        WriteSection("SeekingAlpha-0");
}

// The position also goes to section 0 on an ordinary save, so the defaults follow the last place
// saved by any window, unlike the other settings.
void CSeekingAlphaFrame::WritePlace(const std::string& section)
{
    // The frame's corner and the inner size, as PlaceWindow puts them back.
    const std::string file = m_Shell.SettingsFile();
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    WritePrivateProfileString(section.c_str(), "WindowPos", pos.c_str(), file.c_str());
    WritePrivateProfileString("SeekingAlpha-0", "WindowPos", pos.c_str(), file.c_str());
}

void CSeekingAlphaFrame::SaveWindowPos() { WritePlace(m_strSection); }

// Saving the settings also saves the article cache, so the articles downloaded so far, and not
// just the window's options, are handed to the file here.
void CSeekingAlphaFrame::WriteSection(const std::string& section)
{
    m_Shell.Cache().Save(m_Shell.FeedFile(), m_Shell.Channels(), ParseOptions());
    const std::string file = m_Shell.SettingsFile();
    const auto write = [&](const char* key, const std::string& value) {
        WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
    };
    // The normal place, also while maximised or minimised: a save then must not lose it.
    WritePlace(section);
    // std::to_string turns a bool into 1 or 0: a window with its title but without its menu bar
    // writes "1,0,0,0".
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(m_bMenu) + ",0,0");
    write("LinkGroup", std::to_string(m_nLinkGroup));
    write("Tabstop", std::to_string(m_bTabStop));
    write("Topmost", std::to_string(m_bTopmost));
    write("SnapParent", std::to_string(m_bSnapParent));
    write("SnapGroup", std::to_string(m_nSnapGroup));
    write("SnapSide", std::to_string(m_nSnapSide));
    write("MultiSym", std::to_string(m_Filter.MultiSym));
    // Every name is followed by a comma, the last one too: AAPL and MSFT give "AAPL,MSFT,".
    std::string list;
    for (const std::string& s : m_Filter.Set)
        if (!s.empty())
            list += s + ",";
    write("SymbolList", list);
    // This is the symbol last taken, not the bar's text, so something half typed at closing time
    // is not kept.
    write("Symbol", m_Filter.Symbol);
    write("Refresh", std::to_string(m_nRefresh));
    write("CacheLimit", std::to_string(m_nCacheLimit));
    write("UnreadFont", std::to_string(m_nUnreadFont));
    write("ShowSymbol", std::to_string(!m_pBar->isHidden()));
    write("SkinItemBg", tvl::frames::ProfileColourText(m_nBack));
    write("SkinItemText", tvl::frames::ProfileColourText(m_nText));
    m_Shell.WriteFont(section, "Items", m_pList->font());
    write("RssColumns", ColumnOrderText(ReadColumnOrder(*m_pList->horizontalHeader())));
}

// The passed text counts only while a single symbol is followed. Following AAPL, an empty text
// shows "[AAPL]"; in multi-symbol mode or without a symbol the text is ignored, so callers need
// not check the mode.
void CSeekingAlphaFrame::SetCaption(const std::string& text)
{
    if (m_Filter.MultiSym)
        CBaseFrame::SetCaption(ServiceRes(4790, "Symbol List").toStdString());
    else if (!m_Filter.Symbol.empty())
        CBaseFrame::SetCaption(text.empty() ? "[" + m_Filter.Symbol + "]" : text);
    else
        CBaseFrame::SetCaption(ServiceRes(6225, "All Symbols").toStdString());
}

void CSeekingAlphaFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // A symbol meant for another link group leaves the bar and the filter untouched.
    if (group != m_nLinkGroup)
        return;
    TakeLinkedSymbol(symbol, text2);
}

void CSeekingAlphaFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    TakeLinkedSymbol(text1, text2);
}

void CSeekingAlphaFrame::TakeLinkedSymbol(const std::string& text1, const std::string& text2)
{
    // A ".O" anywhere in the first text selects the second one: "AB.OCD" with "AB" goes on as
    // "AB". A text without it is used itself.
    const std::string text = text1.find(".O") != std::string::npos ? text2 : text1;
    const std::string root = m_Shell.SymbolRoot(text);
    if (root.empty())
        return;
    m_pSymbol->setCurrentText(QString::fromStdString(root));
    // Neither branch sends the symbol back to the group: here ApplySymbol leaves before its
    // broadcast because of the mode, and below the argument suppresses it. An echo could make
    // linked windows answer each other.
    if (m_Filter.MultiSym)
        AddCurrentSymbol();
    else
        ApplySymbol(false); // it came from the group: nothing to send back
}

std::string CSeekingAlphaFrame::LinkSymbol() const { return m_pSymbol->currentText().trimmed().toStdString(); }

// Sends what the bar shows, even if it has not been taken yet, and works in both modes.
// ApplySymbol, by contrast, sends only a taken single symbol.
void CSeekingAlphaFrame::PublishSymbol()
{
    const std::string symbol = m_pSymbol->currentText().trimmed().toStdString();
    if (!symbol.empty())
        m_Shell.NotifyLinkGroup(*this, symbol);
}

// The order matters: the cache fills the channel table, ApplySymbol lists the articles in it, and
// RefreshFeeds takes its addresses from the same table. With the table still empty there would be
// nothing to list or fetch.
void CSeekingAlphaFrame::StartUp()
{
    m_pSymbol->SetAutoComplete(m_Shell.AutoComplete());
    m_pSymbol->setFocus();
    // Override cursors are stacked, so this needs exactly one restore; an early return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RssChannelTable& table = m_Shell.Channels();
    // The table belongs to the shell. If it already holds channels the file is not read again, and
    // a failed load only warns: the window still starts.
    if (table.Channels.empty() &&
        m_Shell.Cache().Load(m_Shell.FeedFile(), table, ParseOptions()) == ServiceCacheLoad::Failed)
        m_Shell.Warn(LoadResString(6681));
    ApplySymbol();
    RefreshFeeds();
    QApplication::restoreOverrideCursor();
}

// A tick during closing would otherwise start new downloads that report back to this window.
void CSeekingAlphaFrame::OnClosing() { m_pRefresh->stop(); }

void CSeekingAlphaFrame::ApplyListColours()
{
    using tvl::frames::ProfileQColor;
    m_pList->setStyleSheet(
        QString("QTableView { background-color: %1; color: %2; }").arg(ProfileQColor(m_nBack).name(), ProfileQColor(m_nText).name()));
}

int CSeekingAlphaFrame::RefreshPeriod() const { return m_pRefresh->interval(); }

// The dialog works on a copy of the settings, so Cancel leaves the window as it was; the accepted
// copy is applied from here on.
void CSeekingAlphaFrame::EditSettings()
{
    ServiceLook look;
    look.Back = m_nBack;
    look.Text = m_nText;
    std::array<QString, 4> headings;
    for (int c = 0; c < 4; ++c) {
        // A column dragged to width 0 counts as hidden, as the trader can no longer see it.
        look.Columns[c] = !m_pList->isColumnHidden(c) && m_pList->columnWidth(c) > 0;
        headings[c] = m_pModel->headerData(c, Qt::Horizontal).toString();
    }
    look.Refresh = m_nRefresh;
    look.UnreadStyle = m_nUnreadFont;
    look.MultiSym = m_Filter.MultiSym;
    look.CacheLimit = m_nCacheLimit;
    look.ItemFont = m_pList->font();
    CSeekingAlphaSettingsDlg dlg(look, headings, this);
    if (m_Shell.RunModal(dlg) != QDialog::Accepted)
        return;
    look = dlg.Look();
    m_nBack = look.Back;
    m_nText = look.Text;
    m_nUnreadFont = look.UnreadStyle;
    m_pList->setFont(look.ItemFont);
    ApplyListColours();
    for (int c = 0; c < 4; ++c) {
        // Title, column 3, cannot be switched off. Columns already visible keep their width: a
        // ticked Author of 110 stays at 110, while one that was hidden or had width 0 comes back
        // at 70.
        if (!look.Columns[c] && c != 3) {
            m_pList->setColumnHidden(c, true);
        } else if (m_pList->isColumnHidden(c) || m_pList->columnWidth(c) == 0) {
            m_pList->setColumnHidden(c, false);
            m_pList->setColumnWidth(c, 70);
        }
    }
    // Each row's look is made from the list font and the unread style, so rows built under the
    // former settings have to be styled again.
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        UpdateRow(row);
    m_nRefresh = look.Refresh;
    m_pRefresh->start(RefreshPeriodMs(m_nRefresh));
    m_nCacheLimit = look.CacheLimit;
    // Only for a real change: SetMultiSym empties the filter, so calling it with the mode already
    // in force would lose the set or the followed symbol.
    if (look.MultiSym != m_Filter.MultiSym)
        SetMultiSym(look.MultiSym);
    WriteSettings(true);
}

void CSeekingAlphaFrame::SetMultiSym(bool on)
{
    // Switching on turns the symbol being followed into the set's first member.
    const std::string former = m_Filter.Symbol;
    // The followed symbol was copied above because it is cleared here. Switching on while
    // following "msft" leaves a set of just MSFT, also shown in the bar. Switching off follows no
    // symbol; the old set stays in memory until the mode is switched on again.
    m_Filter.MultiSym = on;
    m_Filter.Symbol.clear();
    m_pSymbol->clear();
    if (on) {
        m_Filter.Set.clear();
        if (!former.empty()) {
            m_Filter.Set.insert(ServiceUpperText(former));
            m_pSymbol->addItem(QString::fromStdString(ServiceUpperText(former)));
            m_pSymbol->setCurrentIndex(0);
        }
    }
    ShowSetButtons();
    ApplySymbol();
}

void CSeekingAlphaFrame::RunSymbolList()
{
    // The menu entry is disabled in single-symbol mode, but the command can also arrive through
    // RunCommand directly.
    if (!m_Filter.MultiSym)
        return;
    CSymbolListDlg dlg({m_Filter.Set.begin(), m_Filter.Set.end()}, this);
    if (m_Shell.RunModal(dlg) != QDialog::Accepted)
        return;
    // The set becomes the dialog's list; the bar's text and its drop-down stay as they are.
    m_Filter.Symbol.clear();
    m_Filter.Set.clear();
    for (const std::string& name : dlg.Names())
        if (const std::string s = ServiceUpperText(name); !s.empty())
            m_Filter.Set.insert(s);
    // Not ApplySymbol, which would insert the bar's text into the set again, even when the trader
    // has just removed that name in the dialog.
    Rebuild();
}

// ---- symbols ----

void CSeekingAlphaFrame::ApplySymbol(bool notify)
{
    // Multi-symbol mode adds this text to the set in upper case, and an empty one adds nothing.
    // Single-symbol mode keeps it as typed, and an empty one means no symbol is followed.
    const std::string text = m_pSymbol->currentText().trimmed().toStdString();
    if (m_Filter.MultiSym) {
        if (!text.empty())
            m_Filter.Set.insert(ServiceUpperText(text));
    } else {
        // Compared before the new symbol is stored. Without the clearing, OnSettingsChanged would
        // caption the new symbol with the former company until the reply came.
        if (text != m_Filter.Symbol)
            m_strCompany.clear();
        m_Filter.Symbol = text;
    }
    // Has to follow the change of the filter: only now do bar and filter agree, which takes the
    // cyan away.
    UpdateSymbolColour();
    SetCaption("");
    Rebuild();
    // A set of symbols has no single quote to ask for and no one symbol to offer to the group.
    if (m_Filter.MultiSym)
        return;
    // A window in group 0 does not broadcast by itself; its symbol goes out only through
    // PublishSymbol. An emptied bar is still sent to a numbered group, though no quote is asked
    // for it.
    if (notify && m_nLinkGroup > 0)
        m_Shell.BroadcastLinkedSymbol(*this, text, m_nLinkGroup);
    if (!text.empty())
        m_Shell.RequestQuote(*this, text);
}

void CSeekingAlphaFrame::OnReply(CBaseMsg* msg)
{
    // The cast gives null for any other kind of message, and that, another type or a missing first
    // item all end in the return below.
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg);
    const CQuoteItem* first = reply && reply->MsgType == 15 ? reply->QuoteItemList.GetFirst() : nullptr;
    if (!first)
        return;
    // A late reply for a symbol the bar has left is dropped (the bar takes symbols in any case).
    if (m_Filter.MultiSym || (!m_Filter.Symbol.empty() && ServiceUpperText(m_Filter.Symbol) != ServiceUpperText(first->Sym)))
        return;
    // The reply names the company; servers that leave it empty name it in the item.
    m_strCompany = !reply->CompanyName.empty() ? reply->CompanyName : first->CompanyName;
    SetCaption(ServiceCaption(first->Sym, m_strCompany, m_Shell.SymOnLeft()));
}

void CSeekingAlphaFrame::RequestQuotes(int)
{
    if (!m_Filter.Symbol.empty())
        m_Shell.ReleaseQuotes(*this);
}

void CSeekingAlphaFrame::OnSettingsChanged(int, int)
{
    m_pSymbol->SetAutoComplete(m_Shell.AutoComplete());
    // The order of symbol and company may have changed, so the caption is composed again. While no
    // company is known, the empty text makes SetCaption show the bare symbol.
    SetCaption(m_strCompany.empty() ? std::string()
                                    : ServiceCaption(ServiceUpperText(m_Filter.Symbol), m_strCompany, m_Shell.SymOnLeft()));
}

void CSeekingAlphaFrame::TakeTypedSymbol()
{
    m_pSymbol->hidePopup();
    if (m_Filter.MultiSym)
        AddCurrentSymbol();
    else
        ApplySymbol();
    m_pSymbol->AddStringToHistory();
    UpdateSymbolColour();
    // With the text selected, the next key typed replaces the symbol instead of adding to it.
    m_pSymbol->lineEdit()->selectAll();
}

void CSeekingAlphaFrame::UpdateSymbolColour()
{
    // The comparison respects case: with AAPL followed, "aapl" in the bar counts as not yet taken.
    // In multi-symbol mode the bar is never marked.
    const bool typed = !m_Filter.MultiSym && m_pSymbol->currentText().trimmed().toStdString() != m_Filter.Symbol;
    const std::uint32_t colour = typed ? 0xFFFF00 : GetSkinColor(5); // cyan: red 0, green 255, blue 255
    // Runs on every change of the text, so the style sheet is set only for a new colour. The
    // starting value 0xFFFFFFFF lies outside the 24-bit colours, which lets the first call
    // through.
    if (colour == m_nSymbolColour)
        return;
    m_nSymbolColour = colour;
    m_pSymbol->setStyleSheet(QString("QComboBox, QLineEdit { background-color: %1;%2 }")
                                 .arg(ColorRefToQColor(colour).name(), typed ? " color: black;" : ""));
}

// Keeps the drop-down free of duplicates; ApplySymbol then reads the bar itself and puts the name
// into the set. With an empty bar nothing is added, but the list is still rebuilt.
void CSeekingAlphaFrame::AddCurrentSymbol()
{
    const std::string text = ServiceUpperText(m_pSymbol->currentText().trimmed().toStdString());
    if (!text.empty() && m_pSymbol->findText(QString::fromStdString(text)) < 0)
        m_pSymbol->addItem(QString::fromStdString(text));
    ApplySymbol();
}

// ---- downloads ----

void CSeekingAlphaFrame::RefreshFeeds()
{
    // The addresses are copied out before the first download starts, because a completed one
    // changes the channel table through MergeFeed and must not do so under a running loop. Pseudo
    // channels are left out.
    std::vector<std::string> addresses;
    for (const auto& [key, channel] : m_Shell.Channels().Channels)
        if (!RssChannelTable::IsPseudo(key))
            addresses.push_back(key);
    for (const std::string& address : addresses) {
        // The request's address is unique; its completion is matched by the whole feed address.
        const std::string request = ServiceRequestAddress(address, m_Shell.NextRequestNumber());
        StartFeedDownload(m_Shell.Network(), *this, *this, request, address);
    }
}

void CSeekingAlphaFrame::OnRequestComplete(const FeedResult& result, const std::string& key)
{
    // A failed download changes nothing: the articles already listed stay, and the next refresh
    // asks for the address again.
    if (!result.Ok)
        return;
    // Read on a worker: however large or odd the feed, order entry never waits for it.
    const ChannelParseOptions options = ParseOptions();
    // The reading function captures only copies, the key and the options, and never the window.
    // The channel table and the list are touched in MergeFeed alone, which gets the finished
    // channel.
    ReadFeedAside(
        *this, result.Body,
        [key, options](const std::string& body) -> std::unique_ptr<CRssChannel> {
            // Anything but an "rss" root with a "channel" in it gives null, which MergeFeed
            // ignores.
            const auto root = ReadXml(body);
            const XmlNode* node = root && root->Name == "rss" ? root->Child("channel") : nullptr;
            return node ? ParseServiceChannel(*node, &key, options) : nullptr;
        },
        [this, key](std::unique_ptr<CRssChannel> channel) { MergeFeed(key, std::move(channel)); });
}

void CSeekingAlphaFrame::MergeFeed(const std::string& key, std::unique_ptr<CRssChannel> channel)
{
    if (!channel)
        return;
    // All new articles join the table, but only those passing the filter get a row now. The others
    // appear when a later Rebuild runs with a filter that admits them.
    const auto added = MergeDownload(m_Shell.Channels(), key, std::move(channel));
    for (CRssFeedItem* item : added)
        if (m_Filter.Passes(*item))
            AddRow(item);
    Sort();
}

// ---- the list ----

void CSeekingAlphaFrame::Rebuild()
{
    // Removes the rows only; the model's clear() would take the column headings along.
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (CRssFeedItem* item : ServiceItems(m_Shell.Channels(), m_Filter))
        AddRow(item);
    Sort();
}

CRssFeedItem* CSeekingAlphaFrame::ItemAt(int row) const
{
    // The row is -1 when the list has no current index, so callers test the result for null.
    return FeedItemAt(*m_pModel, row, kServiceItemRole);
}

void CSeekingAlphaFrame::AddRow(CRssFeedItem* item)
{
    // A deleted article can still be in the table with its mark set; without this test a Rebuild
    // would bring it back.
    if (!item || item->Deleted)
        return;
    char when[32] = "";
    // An article with the placeholder time has no usable date, so the buffer stays empty and the
    // cell shows the feed's own date text. Otherwise the local time appears, such as "03/07/2024
    // 14:05".
    if (item->PubTime != PlaceholderTime()) {
        const std::time_t t = static_cast<std::time_t>(item->PubTime);
        std::tm tm{};
        localtime_r(&t, &tm);
        std::strftime(when, sizeof when, "%m/%d/%Y %H:%M", &tm);
    }
    QList<QStandardItem*> cells;
    cells << new QStandardItem(QString::fromStdString(*when ? std::string(when) : item->PubDateText))
          << new QStandardItem(QString::fromStdString(item->Author))
          << new QStandardItem(QString::fromStdString(item->SymbolText))
          << new QStandardItem(QString::fromStdString(item->Title));
    // The row keeps the article's address, not a copy, so an article must not be freed or moved
    // while its row is in the model.
    cells[0]->setData(reinterpret_cast<quintptr>(item), kServiceItemRole);
    cells[0]->setData(static_cast<qlonglong>(item->PubTime), Qt::UserRole);
    // The model sorts by this role in every column, so text columns need a value there too;
    // without it they would have nothing to compare.
    for (int c = 1; c < 4; ++c)
        cells[c]->setData(cells[c]->text(), Qt::UserRole);
    m_pModel->appendRow(cells);
    // Valid only because the new row is still the last one. Callers sort after adding, not in
    // between.
    UpdateRow(m_pModel->rowCount() - 1);
}

void CSeekingAlphaFrame::UpdateRow(int row)
{
    if (const CRssFeedItem* item = ItemAt(row))
        ShowFeedReadState(*m_pModel, row, *item, m_pList->font(), m_nUnreadFont);
}

void CSeekingAlphaFrame::Sort()
{
    // Rows are appended at the end, so both Rebuild and MergeFeed finish with this. The view's
    // current row and selection follow their articles to the new places.
    m_pModel->sort(m_nSortColumn, m_bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CSeekingAlphaFrame::MarkSelected(bool read)
{
    MarkSelectedItems(*m_pList, read, [this](int row) { return ItemAt(row); }, [this](int row) { UpdateRow(row); });
}

void CSeekingAlphaFrame::DeleteSelected()
{
    // Removing from the bottom up keeps the remaining numbers right: with rows 5 and 2, taking out
    // 5 leaves 2 where it was.
    const std::vector<int> rows = SelectedRowsLastFirst(*m_pList);
    if (rows.empty())
        return;
    // The row that takes the place of the focused one (row 0 when the focus was elsewhere) is selected.
    const int focus = m_pList->currentIndex().row();
    const int select = std::find(rows.begin(), rows.end(), focus) != rows.end() ? focus : 0;
    for (int row : rows) {
        // Fetched before the row goes, since afterwards the same number belongs to another article
        // or to none.
        CRssFeedItem* item = ItemAt(row);
        m_pModel->removeRow(row);
        if (item)
            DeleteItem(*item, static_cast<std::int64_t>(std::time(nullptr)));
    }
    // Limited to the last row left: of 10 rows, deleting 8 and 9 with the focus on 9 leaves 8, and
    // min(9, 7) selects row 7.
    if (m_pModel->rowCount() > 0)
        m_pList->setCurrentIndex(m_pModel->index(std::min(select, m_pModel->rowCount() - 1), 0));
}

void CSeekingAlphaFrame::OpenSelected()
{
    CRssFeedItem* item = ItemAt(m_pList->currentIndex().row());
    if (!item)
        return;
    // Opening marks the article as read even if its link is not a web link and nothing is shown.
    // Only the focused row is opened, however many are selected.
    if (MarkRead(*item))
        UpdateRow(m_pList->currentIndex().row());
    if (tvl::news::IsWebLink(item->Link))
        m_Shell.OpenLink(item->Link);
}

// Sees the keys of the bar and the list before they do. Returning true swallows a key; whatever is
// not handled goes to the base class at the end.
bool CSeekingAlphaFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool inBar = watched == m_pSymbol || watched == m_pSymbol->lineEdit();
        // In the symbol bar Ctrl+arrows keep moving the cursor by words; Ctrl+Tab still switches.
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if ((!inBar || tab) && tvl::frames::SwitchWindowByKey(*this, *k))
            return true;
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Tab without Ctrl takes the typed symbol as Enter does, in single-symbol mode only.
        const bool plainTab = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ControlModifier) && !m_Filter.MultiSym;
        // Repeats from a held key are left out, so holding Enter does not ask for the same quote
        // over and over.
        if (inBar && (enter || plainTab) && !k->isAutoRepeat()) {
            TakeTypedSymbol();
            return true;
        }
        if (inBar && k->key() == Qt::Key_Escape) {
            // Escape is swallowed only while windows are being linked; otherwise it keeps its
            // usual effect in the bar.
            if (tvl::frames::CFrameList* frames = tvl::frames::GetFrameList(); frames && frames->m_bLinkingMode) {
                CancelLinking();
                return true;
            }
        }
        // Backspace empties the whole bar instead of deleting one character. The filter stays as
        // it is until the bar is taken, so a followed symbol leaves the empty bar cyan.
        if (inBar && k->key() == Qt::Key_Backspace) {
            m_pSymbol->setCurrentText(QString());
            return true;
        }
        if (watched == m_pList && k->key() == Qt::Key_Delete) {
            DeleteSelected();
            return true;
        }
        if (watched == m_pList && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            OpenSelected();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, e);
}

} // namespace tvl::feeds
