// The RSS feed window: the tree shows the channels with their unread counts, the list the chosen
// channel's items newest first, and the preview the focused item; leaving an item marks it read.
#include "FrontEnd/Zari/news/feeds/ui/RssFeedFrame.h"
#include "FrontEnd/Zari/news/feeds/FeedRead.h"

#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/frames/ProfileColour.h"
#include "FrontEnd/Zari/news/feeds/ui/FeedList.h"
#include "FrontEnd/Zari/news/feeds/ui/FeedPlace.h"
#include "FrontEnd/Zari/news/feeds/ui/HeaderOrder.h"

#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"
#include "FrontEnd/Zari/news/feeds/RssFile.h"
#include "FrontEnd/Zari/news/feeds/RssReader.h"
#include "FrontEnd/Zari/news/feeds/ui/RssDialogs.h"
#include "FrontEnd/Zari/news/feeds/ui/RssShell.h"
#include "FrontEnd/Zari/news/headlines/NewsStory.h"
#include "gui/controls/TvlTreeView.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QColor>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <ctime>

namespace tvl::feeds {

// Shows the shell's channel table in three linked views. Tree rows carry a channel's address, and
// choosing one refills the list through ShowChannel; list rows carry a plain pointer to the item,
// and moving between them drives the read marks and the preview. Because of those pointers, rows
// must be removed before the items behind them are destroyed. Downloads run from RefreshAll
// through OnRequestComplete to MergeFeed, which adds the new items to the table and, where they
// belong, to the list. The constructor builds the widgets and loads the settings; StartUp then
// fills the table and starts the first refresh.
bool IRssShell::OpenLink(const std::string& url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

// Blocks until the dialog closes; callers compare the result with QDialog::Accepted.
int IRssShell::RunModal(QDialog& dialog) { return dialog.exec(); }

namespace {

// Starts at UserRole + 1 because Qt::UserRole itself holds the list's sort keys.
constexpr int kItemRole = Qt::UserRole + 1;
// Tree rows keep the channel's table key under this role, since their text is only a label.
constexpr int kAddressRole = Qt::UserRole + 2;

// The fallback stands in when the string resource is missing or empty.
QString RssRes(unsigned id, const char* fallback)
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

std::int64_t NowSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The description up to its first markup, as the list shows it.
QString PlainStart(const std::string& description)
{
    // "Rates <b>up</b>" lists as "Rates". Without a "<", find gives npos and substr keeps the
    // whole text; simplified() then folds line breaks and runs of blanks into single spaces.
    return QString::fromStdString(description.substr(0, description.find('<'))).simplified();
}

} // namespace

CRssFeedFrame::CRssFeedFrame(IRssShell& shell, int sectionNumber)
    : CSectionFrame("RSS", [this](bool asTemplate) { WriteSettings(asTemplate); }),
      m_Shell(shell)
{
    SetWindowKind(kWindowKind);
    setObjectName("rssFeedFrame");
    // The number picks the settings section; "RSS-1" is also the window whose settings dialog
    // feeds the template "RSS-0".
    m_strSection = "RSS-" + std::to_string(sectionNumber);

    m_pOuter = new QSplitter(Qt::Horizontal, this);
    m_pTree = new CTvlTreeView(m_pOuter);
    m_pTreeModel = new QStandardItemModel(this);
    m_pTree->setModel(m_pTreeModel);
    m_pTree->setHeaderHidden(true);
    m_pTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pInner = new QSplitter(Qt::Vertical, m_pOuter);
    m_pList = new QTableView(m_pInner);
    m_pListModel = new QStandardItemModel(0, 4, this);
    m_pListModel->setHorizontalHeaderLabels(
        {RssRes(6677, "Date"), RssRes(6695, "Channel"), RssRes(6678, "Title"), RssRes(3918, "Description")});
    m_pList->setModel(m_pListModel);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setSectionsMovable(true);
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->setColumnWidth(0, 100);
    m_pList->setColumnWidth(1, 100);
    m_pList->setColumnWidth(2, 180);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pPreview = new QTextBrowser(m_pInner);
    // Links are checked and opened by the window, never followed inside the view.
    m_pPreview->setOpenLinks(false);
    m_pPreview->setOpenExternalLinks(false);
    connect(m_pPreview, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const std::string link = url.toString().toStdString();
        // A link that is no web link is ignored without a message.
        if (tvl::news::IsWebLink(link))
            m_Shell.OpenLink(link);
    });
    m_pOuter->addWidget(m_pTree);
    m_pOuter->addWidget(m_pInner);
    m_pOuter->setSizes({150, 500});
    m_pInner->setSizes({220, 80});
    setCentralWidget(m_pOuter);

    // Connected after setModel, because setting a model gives the view a new selection model.
    // Selecting a channel by mouse, key or code thus ends in ShowChannel.
    connect(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { ShowChannel(now.data(kAddressRole).toString().toStdString()); });
    connect(m_pList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // -1 stands for no row, as when the list has just been filled or emptied.
                OnCurrentRowChanged(now.isValid() ? now.row() : -1, before.isValid() ? before.row() : -1);
            });
    connect(m_pList, &QTableView::doubleClicked, this, [this] { OpenLink(); });
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_bAscending = !m_bAscending;
        // Just these two columns sort, because AddRow gives only their cells a sort key.
        if (column == 0 || column == 1)
            m_pListModel->sort(column, m_bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(m_pTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex hit = m_pTree->indexAt(at);
        if (!hit.isValid())
            return;
        // The popup's commands act on the selected channel, so the row under the mouse is selected
        // first.
        if (hit != m_pTree->currentIndex())
            m_pTree->setCurrentIndex(hit);
        PopupMenu({ID_MANAGE, ID_REFRESH, 0, ID_EDIT_CHANNEL, ID_DELETE_CHANNEL},
                  m_pTree->viewport()->mapToGlobal(at));
    });
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu({ID_OPEN_LINK, 0, ID_MARK_READ, ID_MARK_UNREAD, ID_DELETE_ITEMS, 0, ID_REFRESH},
                  m_pList->viewport()->mapToGlobal(at));
    });
    // Key presses go to the view that has the focus, so the window has to watch both views to see
    // them.
    m_pTree->installEventFilter(this);
    m_pList->installEventFilter(this);

    m_pRefresh = new QTimer(this);
    connect(m_pRefresh, &QTimer::timeout, this, [this] { RefreshAll(); });
    // The caption below takes both menus, so they must exist by then.
    BuildMenus();
    // A window shown without its title bar is moved and given its window menu by the list's headings.
    m_pCaption = new tvl::news::CHeaderCaption(*this, *m_pList->horizontalHeader(), m_pCommandsMenu, m_pSettingsMenu,
                                               [this] { m_Shell.MainCommand(tvl::news::CHeaderCaption::kAppExit); });
    // Comes after the views, the model and the timer, which it sizes, colours and starts.
    LoadSettings();
    // Set while the window is still hidden, because changing window flags hides a window already
    // shown.
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
}

CRssFeedFrame::~CRssFeedFrame() = default;

// Menu bar and popups share these texts; an id not listed here takes its text from the string
// resources.
QString CRssFeedFrame::CommandText(unsigned id) const
{
    switch (id) {
    case ID_MANAGE: return tr("Manage Feeds...");
    case ID_REFRESH: return tr("Refresh");
    case ID_OPEN_LINK: return tr("Open Link");
    case ID_MARK_UNREAD: return tr("Mark Unread");
    case ID_MARK_READ: return tr("Mark Read");
    case ID_EDIT_CHANNEL: return tr("Edit Feed...");
    case ID_DELETE_CHANNEL: return tr("Delete Feed");
    case ID_DELETE_ITEMS: return tr("Delete Items");
    case ID_MENU_BAR: return tr("Menu Bar");
    case ID_SETTINGS: return tr("Settings...");
    default: return QString::fromStdString(LoadResString(id));
    }
}

void CRssFeedFrame::BuildMenus()
{
    m_pCommandsMenu = menuBar()->addMenu(RssRes(2613, "Commands"));
    m_pSettingsMenu = menuBar()->addMenu(RssRes(2614, "Settings"));
    const std::vector<unsigned> ids{ID_MANAGE, ID_REFRESH, 0u, ID_OPEN_LINK, ID_MARK_READ, ID_MARK_UNREAD,
                                    ID_DELETE_ITEMS, 0u, ID_EDIT_CHANNEL, ID_DELETE_CHANNEL};
    for (unsigned id : ids) {
        if (id == 0) {
            m_pCommandsMenu->addSeparator();
            continue;
        }
        QAction* a = m_pCommandsMenu->addAction(CommandText(id), this, [this, id] { RunCommand(id); });
        // The id goes with the action so that the menu can ask CommandEnabled for it when it
        // opens.
        a->setData(id);
    }
    QAction* options = m_pSettingsMenu->addAction(CommandText(ID_SETTINGS), this, [this] { RunCommand(ID_SETTINGS); });
    options->setData(static_cast<unsigned>(ID_SETTINGS));
    m_pSettingsMenu->addSeparator();
    QAction* bar = m_pSettingsMenu->addAction(CommandText(ID_MENU_BAR), this, [this] { RunCommand(ID_MENU_BAR); });
    bar->setData(static_cast<unsigned>(ID_MENU_BAR));
    bar->setCheckable(true);
    // The selection may have changed since the menu was last open, so the states are worked out
    // anew each time it shows.
    connect(m_pCommandsMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : m_pCommandsMenu->actions())
            if (!a->isSeparator())
                a->setEnabled(CommandEnabled(a->data().toUInt()));
    });
    // Takes the tick from m_bMenu, which RunCommand flips, rather than from the action's own
    // toggling.
    connect(m_pSettingsMenu, &QMenu::aboutToShow, this, [this, bar] { bar->setChecked(m_bMenu); });
}

// Builds a popup from command ids, where 0 makes a separator.
void CRssFeedFrame::PopupMenu(const std::vector<unsigned>& ids, const QPoint& global)
{
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this call and delete itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (unsigned id : ids) {
        if (id == 0) {
            menu->addSeparator();
            continue;
        }
        // The command runs once the popup is gone, so a dialog it opens is not stacked under it.
        QAction* a = menu->addAction(CommandText(id), this,
                                     [this, id] { QTimer::singleShot(0, this, [this, id] { RunCommand(id); }); });
        a->setData(id);
        a->setEnabled(CommandEnabled(id));
    }
    menu->popup(global);
}

// Editing and deleting a channel need a real one, so they are off with no selection or on the row
// for all channels.
bool CRssFeedFrame::CommandEnabled(unsigned id) const
{
    if (id == ID_EDIT_CHANNEL || id == ID_DELETE_CHANNEL) {
        const std::string selected = SelectedChannel();
        return !selected.empty() && !RssChannelTable::IsPseudo(selected);
    }
    return true;
}

// The one way in for menus, popups and keys; true means the command was handled.
bool CRssFeedFrame::RunCommand(unsigned id)
{
    // Checked again because keys skip the menus, and a popup's command runs a moment after its
    // state was set.
    if (!CommandEnabled(id))
        return false;
    switch (id) {
    case ID_MANAGE: ManageFeeds(); return true;
    case ID_REFRESH: RefreshAll(); return true;
    case ID_SETTINGS: EditSettings(); return true;
    case ID_OPEN_LINK: OpenLink(); return true;
    case ID_MARK_UNREAD: MarkSelected(false); return true;
    case ID_MARK_READ: MarkSelected(true); return true;
    case ID_EDIT_CHANNEL: EditChannel(); return true;
    case ID_DELETE_CHANNEL: DeleteChannel(); return true;
    case ID_DELETE_ITEMS: DeleteSelected(); return true;
    case ID_MENU_BAR:
        m_bMenu = !m_bMenu;
        menuBar()->setVisible(m_bMenu);
        return true;
    default: return OnFrameCommand(id);
    }
}

// ---- settings ----

void CRssFeedFrame::LoadSettings()
{
    // Runs in the constructor, with the widgets built but the window not yet shown.
    const std::string file = m_Shell.SettingsFile();
    const char* sec = m_strSection.c_str();
    const auto num = [&](const char* key, int def) { return GetPrivateProfileInt(sec, key, def, file.c_str()); };
    ReadTabAndSnap(num);
    if (num("Topmost", 0) != 0 && !m_bTopmost) {
        m_bTopmost = true;
        SetTopmost();
    }
    m_nUnreadFont = num("UnreadFont", 0);
    m_nRefresh = num("Refresh", 2);
    // Needs m_nRefresh, read just above, to choose the period.
    StartRefreshTimer();
    m_nCacheLimit = num("CacheLimit", 5);
    // Loading and saving walk the same table, so a colour added to SkinColours is both read and
    // written.
    for (const SkinColour& s : SkinColours())
        *s.Colour = tvl::frames::ReadProfileColour(sec, s.Key, s.Default, file);
    ApplyColours();
    ReadFonts();
    // -1 marks a width that is not stored, which keeps the constructor's width; 0 marks a hidden
    // column. "100 0 180 70" hides the channel column, and "100 90" leaves the last two as they
    // are.
    int widths[5] = {-1, -1, -1, -1, -1};
    std::sscanf(GetPrivateProfileString(sec, "RssColWidths", "", file.c_str()).c_str(), "%d %d %d %d", &widths[0],
                &widths[1], &widths[2], &widths[3]);
    for (int c = 0; c < 4; ++c)
        if (widths[c] >= 0) {
            m_pList->setColumnWidth(c, widths[c]);
            m_pList->setColumnHidden(c, widths[c] == 0);
        }
    // The widths above belong to columns, not positions, so moving the headings afterwards does
    // not mix them up.
    ApplyColumnOrder(*m_pList->horizontalHeader(), ParseColumnOrder(GetPrivateProfileString(sec, "RssColumns", "", file.c_str())));
    ReadFeedPlaceAndBars(*this, m_strSection, file, m_bShowTitle, m_bMenu);
    int sizes[6] = {-1, -1, -1, -1, -1, -1};
    std::sscanf(GetPrivateProfileString(sec, "PaneSizes", "", file.c_str()).c_str(), "%d %d %d %d %d %d", &sizes[0],
                &sizes[1], &sizes[2], &sizes[3], &sizes[4], &sizes[5]);
    // The six numbers are width and height pairs for tree, list and preview, of which the tree's
    // width and the other two heights are used. "150 400 500 220 500 80" gives a tree 150 wide, a
    // list 220 high and a preview 80 high; a pair with a negative half takes the default.
    m_pOuter->setSizes({sizes[0] < 0 || sizes[1] < 0 ? 150 : sizes[0], 500});
    m_pInner->setSizes({sizes[2] < 0 || sizes[3] < 0 ? 220 : sizes[3], sizes[4] < 0 || sizes[5] < 0 ? 80 : sizes[5]});
}

// Pairs each settings key with its default and the member it fills. The order differs from
// RssLook::Colours, which starts with the channels, so EditSettings copies by name and not by
// index. The pointers lead into this window.
std::array<CRssFeedFrame::SkinColour, 6> CRssFeedFrame::SkinColours()
{
    return {{{"SkinPrevBg", "60 60 60", &m_nPrevBack},
             {"SkinPrevText", "230 230 230", &m_nPrevText},
             {"SkinChannelBg", "24 24 24", &m_nTreeBack},
             {"SkinChannelText", "230 230 230", &m_nTreeText},
             {"SkinItemBg", "24 24 24", &m_nListBack},
             {"SkinItemText", "230 230 230", &m_nListText}}};
}

void CRssFeedFrame::ApplyColours()
{
    const auto css = [](std::uint32_t c) { return tvl::frames::ProfileQColor(c).name(); };
    m_pTree->setStyleSheet(QString("QTreeView { background-color: %1; color: %2; }").arg(css(m_nTreeBack), css(m_nTreeText)));
    m_pList->setStyleSheet(QString("QTableView { background-color: %1; color: %2; }").arg(css(m_nListBack), css(m_nListText)));
    // Only the background is set here; the preview's text colour goes into the page that
    // ShowPreview builds.
    m_pPreview->setStyleSheet(QString("QTextBrowser { background-color: %1; }").arg(css(m_nPrevBack)));
}

// Hands the window's present look to the dialog and, after OK, applies the answer to the views,
// the timer and the settings file. Cancel changes nothing.
void CRssFeedFrame::EditSettings()
{
    RssLook look;
    // The order must be that of RssLook::Colours: channels, items, preview, background before
    // text.
    look.Colours = {m_nTreeBack, m_nTreeText, m_nListBack, m_nListText, m_nPrevBack, m_nPrevText};
    std::array<QString, 4> headings;
    for (int c = 0; c < 4; ++c) {
        // A column of zero width cannot be seen, so it counts as hidden too.
        look.Columns[c] = !m_pList->isColumnHidden(c) && m_pList->columnWidth(c) > 0;
        headings[c] = m_pListModel->headerData(c, Qt::Horizontal).toString();
    }
    look.Refresh = m_nRefresh;
    look.UnreadStyle = m_nUnreadFont;
    look.CacheLimit = m_nCacheLimit;
    look.ChannelFont = m_pTree->font();
    look.ItemFont = m_pList->font();
    CRssSettingsDlg dlg(look, headings, this);
    if (m_Shell.RunModal(dlg) != QDialog::Accepted)
        return;
    look = dlg.Look();
    m_nTreeBack = look.Colours[0];
    m_nTreeText = look.Colours[1];
    m_nListBack = look.Colours[2];
    m_nListText = look.Colours[3];
    m_nPrevBack = look.Colours[4];
    m_nPrevText = look.Colours[5];
    m_nUnreadFont = look.UnreadStyle;
    ApplyColours();
    m_pTree->setFont(look.ChannelFont);
    m_pList->setFont(look.ItemFont);
    for (int c = 0; c < 4; ++c) {
        // The title column, 2, stays visible whatever the dialog gives back.
        const bool shown = look.Columns[c] || c == 2;
        if (!shown) {
            m_pList->setColumnHidden(c, true);
        } else if (m_pList->isColumnHidden(c) || m_pList->columnWidth(c) == 0) {
            m_pList->setColumnHidden(c, false);
            // A column loaded as hidden has no width of its own, so one that comes back gets 70.
            // Columns already visible keep theirs.
            m_pList->setColumnWidth(c, 70);
        }
    }
    // The cells carry fonts made from the list's font and the unread style, so the rows are styled
    // again after either changes.
    for (int row = 0; row < m_pListModel->rowCount(); ++row)
        UpdateRow(row);
    UpdateTreeLabels();
    // The preview's page has the old colours written into it and must be built again.
    ShowPreview(ItemAt(m_pList->currentIndex().row()));
    // Set before WriteSettings, which may save the channels under this limit.
    m_nCacheLimit = look.CacheLimit;
    m_nRefresh = look.Refresh;
    StartRefreshTimer();
    // Writes the template section when this is "RSS-1" and nothing for another window.
    WriteSettings(true);
}

void CRssFeedFrame::ReadFonts()
{
    // Without a stored font the tree and the list keep the application's own.
    QFont f = QApplication::font();
    if (m_Shell.ReadFont(m_strSection, "Channels", f))
        m_pTree->setFont(f);
    // Starts from the application's font again, so the channels' font does not carry over to the
    // items.
    f = QApplication::font();
    if (m_Shell.ReadFont(m_strSection, "Items", f))
        m_pList->setFont(f);
}

// Starting a running timer restarts it, so the new period counts from now.
void CRssFeedFrame::StartRefreshTimer() { m_pRefresh->start(RefreshPeriodMs(m_nRefresh)); }

int CRssFeedFrame::RefreshPeriod() const { return m_pRefresh->interval(); }

// Built afresh on each call, so that the age of items is judged by the current time and the limit
// now in force.
ChannelParseOptions CRssFeedFrame::ParseOptions() const { return {m_nCacheLimit, NowSeconds()}; }

// With asDefault, "RSS-1" writes "RSS-0" and "RSS-2" writes nothing; without it, a window writes
// its own section.
void CRssFeedFrame::WriteSettings(bool asDefault)
{
    if (!asDefault)
        WriteSection(m_strSection);
    else if (m_strSection == "RSS-1")
        WriteSection("RSS-0");
}

void CRssFeedFrame::WriteSection(const std::string& section)
{
    // Saving a section also saves the feeds, read marks and deletions included, to the feed file.
    SaveChannels(m_Shell.FeedFile(), m_Shell.Channels(), ParseOptions());
    const std::string file = m_Shell.SettingsFile();
    const auto write = [&](const char* key, const std::string& value) {
        WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
    };
    // A minimized or maximized window would give a misleading place, so the one stored earlier is
    // kept.
    if (!isMinimized() && !isMaximized()) {
        // The frame's corner and the inner size, as PlaceWindow puts them back.
        const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
        const QList<int> outer = m_pOuter->sizes(), inner = m_pInner->sizes();
        // The same three pairs that LoadSettings reads: tree, list, preview, each as width then
        // height.
        const std::string panes = std::to_string(outer.value(0)) + " " + std::to_string(height()) + " " +
                                  std::to_string(outer.value(1)) + " " + std::to_string(inner.value(0)) + " " +
                                  std::to_string(outer.value(1)) + " " + std::to_string(inner.value(1));
        // The place also goes to the template section, so this window's latest place and panes are
        // stored there too.
        for (const std::string& s : {section, std::string("RSS-0")}) {
            WritePrivateProfileString(s.c_str(), "WindowPos", pos.c_str(), file.c_str());
            WritePrivateProfileString(s.c_str(), "PaneSizes", panes.c_str(), file.c_str());
        }
    }
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(m_bMenu) + ",0,0");
    write("Refresh", std::to_string(m_nRefresh));
    write("UnreadFont", std::to_string(m_nUnreadFont));
    write("CacheLimit", std::to_string(m_nCacheLimit));
    for (const SkinColour& s : SkinColours())
        write(s.Key, tvl::frames::ProfileColourText(*s.Colour));
    std::string widths;
    // A hidden column is stored as 0, which LoadSettings turns back into hidden.
    for (int c = 0; c < 4; ++c)
        widths += (c ? " " : "") + std::to_string(m_pList->isColumnHidden(c) ? 0 : m_pList->columnWidth(c));
    write("RssColWidths", widths);
    m_Shell.WriteFont(section, "Channels", m_pTree->font());
    m_Shell.WriteFont(section, "Items", m_pList->font());
    write("RssColumns", ColumnOrderText(ReadColumnOrder(*m_pList->horizontalHeader())));
    write("Tabstop", std::to_string(m_bTabStop));
    write("Topmost", std::to_string(m_bTopmost));
    write("SnapParent", std::to_string(m_bSnapParent));
    write("SnapGroup", std::to_string(m_nSnapGroup));
    write("SnapSide", std::to_string(m_nSnapSide));
}

void CRssFeedFrame::SetCaption(const std::string& text) { CBaseFrame::SetCaption(text); }

// Shows the stored items first and asks for new ones afterwards, so the window is filled before a
// download has ended.
void CRssFeedFrame::StartUp()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetCaption(m_Shell.TraderId());
    RssChannelTable& table = m_Shell.Channels();
    bool tooDeep = false;
    // The table belongs to the shell, so the file is read only while the table is empty; channels
    // already loaded are used as they are.
    if (table.Channels.empty())
        tooDeep = LoadChannels(m_Shell.FeedFile(), table, ParseOptions()).TooDeep > 0;
    // Comes before FillTree and SelectChannel, which look up the entry for all channels.
    table.AllChannels();
    FillTree();
    SelectChannel(RssChannelTable::kAllChannels);
    RefreshAll();
    // The wait cursor goes before the message box, which needs an answer from the trader.
    QApplication::restoreOverrideCursor();
    // The channels that nest too deep are left out; the others are shown.
    if (tooDeep)
        XMessageBox(this, LoadResString(6681), "", MB_OK | MB_ICONWARNING);
}

// Keeps the timer from starting another refresh while the window closes.
void CRssFeedFrame::OnClosing() { m_pRefresh->stop(); }

// ---- downloads ----

void CRssFeedFrame::RefreshAll()
{
    // The addresses are copied out first, so the loop that starts the downloads does not run over
    // the table itself.
    std::vector<std::string> addresses;
    for (const auto& [key, channel] : m_Shell.Channels().Channels)
        if (!RssChannelTable::IsPseudo(key))
            addresses.push_back(key);
    for (const std::string& address : addresses) {
        // Only http and https addresses are fetched; another one keeps its channel as it is.
        StartFeedDownload(m_Shell.Network(), *this, *this, address, address);
    }
}

void CRssFeedFrame::OnRequestComplete(const FeedResult& result, const std::string& key)
{
    // A feed that cannot be fetched or read keeps its channel's items.
    if (!result.Ok)
        return;
    // Read on a worker: however large or odd the feed, order entry never waits for it.
    const ChannelParseOptions options = ParseOptions();
    // The reading function captures copies of the key and options and not the window, as it runs
    // on the worker. Work on the table and the views is left to MergeFeed.
    ReadFeedAside(
        *this, result.Body, [key, options](const std::string& body) { return ChannelFromFeed(body, key, options); },
        [this, key](std::unique_ptr<CRssChannel> downloaded) { MergeFeed(key, std::move(downloaded)); });
}

// Takes a feed that has been read into the table and shows what is new. A null channel means it
// could not be read; it is logged and the old items stay.
void CRssFeedFrame::MergeFeed(const std::string& key, std::unique_ptr<CRssChannel> downloaded)
{
    if (!downloaded) {
        qWarning("feed %s could not be read", key.c_str());
        return;
    }
    // Gives back the items that were added; with none there is nothing to redraw.
    const auto added = MergeDownload(m_Shell.Channels(), key, std::move(downloaded));
    if (added.empty())
        return;
    const std::string shown = SelectedChannel();
    // New rows belong in the list when it shows this very channel or a pseudo one that gathers
    // several. Otherwise they appear when the channel is next selected.
    if (shown == key || RssChannelTable::IsPseudo(shown)) {
        for (CRssFeedItem* item : added)
            AddRow(item);
        // AddRow appends at the end, so the new rows still have to find their places by date.
        SortList();
    }
    // Needed even when the channel is not on show, because its unread count and the total may have
    // grown.
    UpdateTreeLabels();
}

// Called by the manage dialog for a feed the trader removed there; it ends with all channels
// selected.
void CRssFeedFrame::RemoveChannel(const std::string& address)
{
    // The rows point at the channel's items: they go before the items do.
    m_pListModel->removeRows(0, m_pListModel->rowCount());
    ShowPreview(nullptr);
    m_Shell.Channels().Channels.erase(address);
    FillTree();
    SelectChannel(RssChannelTable::kAllChannels);
}

// ---- the tree ----

void CRssFeedFrame::FillTree()
{
    RssChannelTable& table = m_Shell.Channels();
    // Clearing drops the selection as well, so callers select a channel again afterwards.
    m_pTreeModel->clear();
    auto* all = new QStandardItem();
    // The item gets no text here; UpdateTreeLabels writes the labels once the tree is complete.
    all->setData(QString::fromUtf8(RssChannelTable::kAllChannels), kAddressRole);
    m_pTreeModel->appendRow(all);
    std::vector<std::pair<std::string, std::string>> channels;
    for (const auto& [key, channel] : table.Channels)
        if (!RssChannelTable::IsPseudo(key) && channel)
            channels.emplace_back(channel->Title, key);
    // Sorts by title and then by address, byte by byte, so "Zeta" comes before "alpha".
    std::sort(channels.begin(), channels.end());
    for (const auto& [title, key] : channels) {
        auto* item = new QStandardItem();
        item->setData(QString::fromStdString(key), kAddressRole);
        all->appendRow(item);
    }
    m_pTree->expandAll();
    UpdateTreeLabels();
}

// Writes titles, counts and fonts again throughout the tree; to be called after a change to items,
// read marks or titles.
void CRssFeedFrame::UpdateTreeLabels()
{
    RssChannelTable& table = m_Shell.Channels();
    // The labels and fonts below use the unread counts, so these are summed first.
    SumUnread(table);
    const std::string allTitle = RssRes(6696, "All Channels").toStdString();
    // A std::function, because the lambda calls itself for the channels below the top row.
    const std::function<void(QStandardItem*)> label = [&](QStandardItem* item) {
        if (CRssChannel* c = table.Find(item->data(kAddressRole).toString().toStdString())) {
            item->setText(QString::fromStdString(ChannelLabel(table, *c, allTitle)));
            // Begins with the tree's plain font each time, so a channel without unread items loses
            // its bold or italics.
            QFont f = m_pTree->font();
            if (c->GetUnreadCount() > 0) {
                if (m_nUnreadFont == 1)
                    f.setItalic(true);
                else
                    f.setBold(true);
            }
            item->setFont(f);
        }
        for (int i = 0; i < item->rowCount(); ++i)
            label(item->child(i));
    };
    for (int i = 0; i < m_pTreeModel->rowCount(); ++i)
        label(m_pTreeModel->item(i));
}

// Gives an empty string when nothing is selected; the result may also be a pseudo address, so
// callers that need a real channel test for that.
std::string CRssFeedFrame::SelectedChannel() const
{
    const QModelIndex i = m_pTree->currentIndex();
    return i.isValid() ? i.data(kAddressRole).toString().toStdString() : std::string();
}

void CRssFeedFrame::SelectChannel(const std::string& address)
{
    // Searches below the top row too, where the channels hang, and stops at the first hit.
    const QModelIndexList found = m_pTreeModel->match(m_pTreeModel->index(0, 0), kAddressRole,
                                                      QString::fromStdString(address), 1,
                                                      Qt::MatchExactly | Qt::MatchRecursive);
    // Happens when ManageFeeds asks for a channel that was removed in its dialog; the list and the
    // preview are then left empty.
    if (found.isEmpty()) {
        m_pListModel->removeRows(0, m_pListModel->rowCount());
        ShowPreview(nullptr);
        return;
    }
    // Selecting the row that is already current sends no signal, so the list is refilled by hand;
    // otherwise the signal does it.
    if (m_pTree->currentIndex() == found.front())
        ShowChannel(address);
    else
        m_pTree->setCurrentIndex(found.front());
}

// ---- the list ----

void CRssFeedFrame::ShowChannel(const std::string& address)
{
    m_pListModel->removeRows(0, m_pListModel->rowCount());
    RssChannelTable& table = m_Shell.Channels();
    // An address the table does not know leaves the list empty.
    if (const CRssChannel* channel = table.Find(address))
        for (CRssFeedItem* item : ListedItems(table, *channel, m_bAscending))
            AddRow(item);
    ShowPreview(nullptr);
}

// The pointer is good only while the item is in the table; do not keep it past a removal or a
// merge.
CRssFeedItem* CRssFeedFrame::ItemAt(int row) const
{
    return FeedItemAt(*m_pListModel, row, kItemRole);
}

// Adds one item as the last row; the caller provides the order, or sorts afterwards.
void CRssFeedFrame::AddRow(CRssFeedItem* item)
{
    if (!item || item->Deleted)
        return;
    QList<QStandardItem*> cells;
    std::string time = FormatItemTime(item->PubTime, item->Zone, NowSeconds());
    // An item whose time gives no text shows the date as the feed wrote it.
    auto* date = new QStandardItem(QString::fromStdString(time.empty() ? item->PubDateText : time));
    // The first cell alone holds the pointer, as an integer; ItemAt reads it back under the same
    // role.
    date->setData(reinterpret_cast<quintptr>(item), kItemRole);
    // Sorting goes by the time in seconds, since the formatted text would not sort by date.
    date->setData(static_cast<qlonglong>(item->PubTime), Qt::UserRole);
    cells << date << new QStandardItem(QString::fromStdString(item->Owner ? item->Owner->Title : std::string()))
          << new QStandardItem(QString::fromStdString(item->Title)) << new QStandardItem(PlainStart(item->Description));
    cells[1]->setData(cells[1]->text(), Qt::UserRole);
    m_pListModel->setSortRole(Qt::UserRole);
    m_pListModel->appendRow(cells);
    // Comes after the append, because UpdateRow finds the item through the model.
    UpdateRow(m_pListModel->rowCount() - 1);
}

void CRssFeedFrame::UpdateRow(int row)
{
    if (const CRssFeedItem* item = ItemAt(row))
        ShowFeedReadState(*m_pListModel, row, *item, m_pList->font(), m_nUnreadFont);
}

// Sorts by date in the present direction, whichever column was sorted last.
void CRssFeedFrame::SortList()
{
    m_pListModel->sort(0, m_bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CRssFeedFrame::OnCurrentRowChanged(int current, int previous)
{
    // The item the trader leaves has been read; the one reached is previewed.
    if (CRssFeedItem* left = ItemAt(previous); left && MarkRead(*left)) {
        UpdateRow(previous);
        // The count has changed, so the labels follow, but only when MarkRead reports true.
        UpdateTreeLabels();
    }
    ShowPreview(ItemAt(current));
}

void CRssFeedFrame::ShowPreview(CRssFeedItem* item)
{
    if (!item) {
        m_pPreview->setHtml(QString());
        return;
    }
    // Both colours are written into the page, so a change of colours needs a new call.
    m_pPreview->setHtml(QString::fromStdString(PreviewHtml(*item, m_nPrevText, m_nPrevBack,
                                                           RssRes(6676, "Open the article").toStdString())));
}

void CRssFeedFrame::OpenLink()
{
    const CRssFeedItem* item = ItemAt(m_pList->currentIndex().row());
    // The link comes from the feed, so it passes the same test as a link clicked in the preview; a
    // row without a web link does nothing.
    if (item && tvl::news::IsWebLink(item->Link))
        m_Shell.OpenLink(item->Link);
}

void CRssFeedFrame::MarkSelected(bool read)
{
    MarkSelectedItems(*m_pList, read, [this](int row) { return ItemAt(row); }, [this](int row) { UpdateRow(row); });
    // Once for the whole selection rather than once a row.
    UpdateTreeLabels();
}

void CRssFeedFrame::DeleteSelected()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Going from the last row up keeps the remaining numbers right: with rows 2 and 5, removing 5
    // leaves row 2 where it was.
    const std::vector<int> rows = SelectedRowsLastFirst(*m_pList);
    const int focus = m_pList->currentIndex().row();
    for (int row : rows) {
        // Fetched before the row goes, since the row holds the pointer.
        CRssFeedItem* item = ItemAt(row);
        // The row goes before its item may.
        m_pListModel->removeRow(row);
        if (item)
            DeleteItem(*item, NowSeconds());
    }
    // Keeps the focus near where it was. After deleting rows 7 to 9 of ten with the focus on 9,
    // seven rows are left and min(9, 6) picks row 6; a focus of -1 becomes 0.
    if (m_pListModel->rowCount() > 0)
        m_pList->setCurrentIndex(m_pListModel->index(std::min(std::max(focus, 0), m_pListModel->rowCount() - 1), 0));
    UpdateTreeLabels();
    QApplication::restoreOverrideCursor();
}

// ---- channels ----

void CRssFeedFrame::ManageFeeds()
{
    // Remembered by address, because FillTree builds new tree rows and drops the selection.
    std::string remembered = SelectedChannel();
    if (remembered.empty())
        remembered = RssChannelTable::kAllChannels;
    CRssFeedManageDlg dlg(*this, this);
    m_Shell.RunModal(dlg);
    // Done whatever the dialog's result, since it changes the table while it is open.
    FillTree();
    SelectChannel(remembered);
}

void CRssFeedFrame::EditChannel()
{
    CRssChannel* channel = m_Shell.Channels().Find(SelectedChannel());
    if (!channel)
        return;
    CRssFeedEditDlg dlg(channel->Title, channel->Address, this);
    if (m_Shell.RunModal(dlg) != QDialog::Accepted)
        return;
    channel->Title = dlg.Title();
    UpdateTreeLabels();
    // The rows hold the channel's old title in their second column, so the list is filled again.
    ShowChannel(SelectedChannel());
}

void CRssFeedFrame::DeleteChannel()
{
    // A copy, because removing the tree row changes the selection.
    const std::string address = SelectedChannel();
    RssChannelTable& table = m_Shell.Channels();
    if (address.empty() || RssChannelTable::IsPseudo(address) || !table.Find(address))
        return;
    if (XMessageBox(this, LoadResString(6673), LoadResString(6674), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The list is emptied and the preview cleared while the channel's items still exist.
    m_pListModel->removeRows(0, m_pListModel->rowCount());
    ShowPreview(nullptr);
    const QModelIndex at = m_pTree->currentIndex();
    m_pTreeModel->removeRow(at.row(), at.parent());
    table.Channels.erase(address);
    UpdateTreeLabels();
    // Removing the tree row can select and list a neighbour while the deleted channel is still in
    // the table, so the list is filled again after the erase.
    ShowChannel(SelectedChannel());
}

bool CRssFeedFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Window switching comes first, so its keys work from both views.
        if (tvl::frames::SwitchWindowByKey(*this, *k))
            return true;
        if (k->key() == Qt::Key_Delete && watched == m_pTree) {
            // RunCommand checks the selection, so Delete on the row for all channels does nothing;
            // the key is used up either way.
            RunCommand(ID_DELETE_CHANNEL);
            return true;
        }
        if (k->key() == Qt::Key_Delete && watched == m_pList) {
            RunCommand(ID_DELETE_ITEMS);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched == m_pList) {
            OpenLink();
            return true;
        }
    }
    // Other keys and events go on to the base class and, unless it takes them, to the view.
    return CBaseFrame::eventFilter(watched, e);
}

} // namespace tvl::feeds
