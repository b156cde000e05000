// The news window: filter bar, headline list and story view, their requests and replies, the
// caption, linking and the window's section.
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "FrontEnd/Zari/news/headlines/NewsListMenu.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/ProfileColour.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/frames/WindowPosPlace.h"
#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"
#include "FrontEnd/Zari/news/common/ui/LinkHotKeys.h"
#include "FrontEnd/Zari/news/headlines/NewsStory.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsDialogs.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsShell.h"
#include "gui/controls/ColumnFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/controls/StatusBar.h"
#include "gui/print/PrintRun.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDesktopServices>
#include <QDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <memory>
#include <QMenuBar>
#include <QTimer>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tvl::news {

using tvl::frames::ProfileColourText;
using tvl::frames::ProfileQColor;
using tvl::frames::ReadProfileColour;

// Gives the local calendar day as eight digits, so 5 March 2024 becomes "20240305";
// RequestHeadlines puts it in the Date of its request. The day changes at local midnight, not at
// midnight UTC.
std::string INewsShell::Today() const
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // Fills the caller's own tm, where plain localtime would hand back a buffer shared by the
    // whole process.
    localtime_r(&now, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &tm);
    return text;
}

// Hands the address to the desktop's own handler without looking at it, so the caller must have
// tested it with IsWebLink, as the story view's click handler does.
bool INewsShell::OpenLink(const std::string& url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

// Blocks until the dialog closes and gives back its result code, which RunSettingsDialog compares
// with QDialog::Accepted.
int INewsShell::RunModal(QDialog& dialog) { return dialog.exec(); }

namespace {

// The service whose stories are their headlines.
constexpr const char* kHeadlineOnlyService = "BMFBovespa";

// An empty resource text counts as a missing one and the fallback takes its place, so the captions
// that pass a fallback are never blank.
QString NewsRes(int id, const char* fallback = "")
{
    const std::string t = LoadResString(static_cast<unsigned>(id));
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

// The section keeps a font as a point size, bold or not, and italic or not.
QFont NewsFontOfLog(const tvl::settings::LogFont& f)
{
    // The height is in pixels at 96 to the inch and its sign is ignored: -16 gives 16 * 72 / 96 =
    // 12 points. A height of 0 sets no size and leaves Qt's default. Weights from 600 up count as
    // bold, which takes in the 700 that NewsLogOfFont writes.
    QFont font(QString::fromStdString(f.lfFaceName));
    if (f.lfHeight != 0)
        font.setPointSize(std::max(1, static_cast<int>(std::lround(std::abs(f.lfHeight) * 72 / 96.0))));
    font.setBold(f.lfWeight >= 600);
    font.setItalic(f.lfItalic != 0);
    return font;
}

// The inverse of NewsFontOfLog: 10 points become -13, and -13 reads back as 9.75, rounded to 10,
// so whole point sizes survive any number of saves. The face stored is the one Qt really resolved,
// not the one asked for.
tvl::settings::LogFont NewsLogOfFont(const QFont& f)
{
    tvl::settings::LogFont out;
    out.lfFaceName = QFontInfo(f).family().toStdString();
    // A font sized in pixels reports a point size of -1; QFontInfo then supplies the size in
    // points.
    const int points = f.pointSize() > 0 ? f.pointSize() : QFontInfo(f).pointSize();
    out.lfHeight = -static_cast<int>(std::lround(points * 96 / 72.0));
    out.lfWeight = f.bold() ? 700 : 400;
    out.lfItalic = f.italic() ? 1 : 0;
    return out;
}

} // namespace

// The rows of the headline list as the table shows them.
class CNewsHeadlineModel : public QAbstractTableModel {
public:
    // Keeps references, not copies: the list and the three colours belong to the window and must
    // outlive the model's use. A change to them is seen at the next read, but the table learns of
    // it only through Reset.
    CNewsHeadlineModel(const CNewsHeadlineList& list, const std::uint32_t& text, const std::uint32_t& back,
                       const std::uint32_t& hot, QObject* parent)
        : QAbstractTableModel(parent), m_List(list), m_Text(text), m_Back(back), m_Hot(hot)
    {
    }
    // Counts the live list, so any change to the rows must be followed by Reset before the table
    // is used again, or the view and the list disagree on the number of rows.
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_List.Rows().size()); }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The cast turns the row -1 of an invalid index into a huge number, so the one comparison
        // below rejects both negative rows and rows past the end.
        const auto r = static_cast<std::size_t>(index.row());
        if (r >= m_List.Rows().size())
            return {};
        const NewsRow& row = m_List.Rows()[r];
        if (role == Qt::ForegroundRole)
            return ProfileQColor(m_Text);
        if (role == Qt::BackgroundRole)
            return ProfileQColor(row.Hot ? m_Hot : m_Back);
        if (role != Qt::DisplayRole)
            return {};
        // The cases are logical columns and stay the same when the trader drags the headings into
        // another order; only the header's visual positions change.
        switch (index.column()) {
        case 0: return QString::fromStdString(CNewsHeadlineList::TimeColumnText(row.Time));
        case 1: return QString::fromStdString(row.Headline);
        case 2: return QString::fromStdString(row.SymbolsText);
        case 3: return QString::fromStdString(row.Service);
        default: return QString::fromStdString(row.StoryNo);
        }
    }
    // RunSettingsDialog also reads the headings from here, so the names in its column list match
    // those over the table. Vertical headings and other roles get nothing.
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const int kIds[5] = {6227, 6230, 6226, 6228, 6229};
        return section >= 0 && section < 5 ? NewsRes(kIds[section]) : QVariant();
    }
    // There is no data here to change: the pair of calls only makes the view read everything
    // again. The view loses its selection by it, which is why OnSubscribedData notes the selected
    // row first and chooses it again afterwards.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const CNewsHeadlineList& m_List;
    const std::uint32_t &m_Text, &m_Back, &m_Hot;
};

// Builds the controls first, then the menus, then reads the section, because LoadSettings writes
// straight into the symbol box, the table, the splitter and the buttons. No news is requested
// here; that waits for StartUp.
CNewsFrame::CNewsFrame(INewsShell& shell, int sectionNumber) : m_Shell(shell)
{
    SetWindowKind(kWindowKind);
    TakeLinkCursor();
    m_nMailPane = 1;
    setObjectName("newsFrame");
    m_strSection = "News-" + std::to_string(sectionNumber);
    const std::string file = m_Shell.SettingsFile();
    // The first news window starts from the defaults: "News-0" is copied into a missing "News-1".
    if (m_strSection == "News-1" && GetPrivateProfileSection("News-1", file.c_str()).empty())
        for (const auto& [key, value] : GetPrivateProfileSection("News-0", file.c_str()))
            WritePrivateProfileString("News-1", key.c_str(), value.c_str(), file.c_str());
    // The list asks the shell through this callback, so it needs no knowledge of the shell itself.
    m_List.Entitled = [this](int id) { return m_Shell.Entitled(id); };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBar = new QWidget(central);
    auto* row = new QHBoxLayout(m_pBar);
    row->setContentsMargins(2, 2, 2, 2);
    m_pSymbol = new CSymbolCombo(m_pBar);
    SetCtrlId(m_pSymbol, kSymbolBox);
    // Enter must not put text into the drop-down by itself: in multi-symbol mode the entries stand
    // for the symbol map, and AddComboSymbol adds them without duplicates.
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pSymbol->lineEdit()->setMaxLength(30);
    row->addWidget(m_pSymbol, 1);
    // The two arrays run in parallel: button i is stored through targets[i], so a change of order
    // in one must be made in the other.
    const std::pair<unsigned, const char*> buttons[] = {{ID_ADD, "Add"}, {ID_REMOVE, "Remove"}, {ID_CLEAR, "Clear"}};
    QWidget** targets[] = {&m_pAdd, &m_pRemove, &m_pClear};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* b = new QPushButton(tr(buttons[i].second), m_pBar);
        SetCtrlId(b, static_cast<int>(buttons[i].first));
        row->addWidget(b);
        *targets[i] = b;
        // Copied into the lambda by value, since the array of buttons is gone once the constructor
        // returns.
        const unsigned id = buttons[i].first;
        connect(b, &QPushButton::clicked, this, [this, id] { RunCommand(id); });
    }
    m_pSplitter = new QSplitter(Qt::Vertical, central);
    m_pHeadlines = new QTableView(m_pSplitter);
    m_pModel = new CNewsHeadlineModel(m_List, m_nTextColour, m_nBackColour, m_nHotColour, this);
    m_pHeadlines->setModel(m_pModel);
    m_pHeadlines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pHeadlines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pHeadlines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pHeadlines->verticalHeader()->hide();
    m_pHeadlines->horizontalHeader()->setStretchLastSection(true);
    // Starting widths only; LoadSettings lays the section's own widths and order over them.
    m_pHeadlines->setColumnWidth(0, 120);
    m_pHeadlines->setColumnWidth(1, 320);
    m_pHeadlines->setColumnWidth(2, 50);
    m_pHeadlines->setColumnWidth(3, 50);
    m_pHeadlines->setColumnHidden(4, true);
    tvlgui::GrowColumnsToFit(m_pHeadlines, kNewsColumns, false);
    m_pStory = new QTextBrowser(m_pSplitter);
    // Links are checked and opened by the window, never followed inside the view.
    m_pStory->setOpenLinks(false);
    m_pStory->setOpenExternalLinks(false);
    // With both ways of opening links switched off, a click arrives only as this signal. The
    // address is tested again here with the same IsWebLink that ApplyStoryFormat uses when it
    // makes the anchors.
    connect(m_pStory, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const std::string link = url.toString().toStdString();
        if (IsWebLink(link))
            m_Shell.OpenLink(link);
    });
    // Enter and a double click ask for the chosen row's story; a click or an arrow only chooses.
    connect(m_pHeadlines, &QTableView::activated, this, [this] { OpenStory(); });
    m_pHeadlines->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in the viewport's coordinates, so it is mapped through the viewport;
    // mapped through the table it would be off by the height of the headings.
    connect(m_pHeadlines, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowListMenu(m_pHeadlines->viewport()->mapToGlobal(at)); });
    layout->addWidget(m_pBar);
    layout->addWidget(m_pSplitter, 1);
    setCentralWidget(central);

    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);

    BuildMenus();
    // A window shown without its title bar is moved and given its window menu by the headings.
    m_pCaption = new CHeaderCaption(
        *this, *m_pHeadlines->horizontalHeader(),
        [this] { return std::vector<QMenu*>{m_pCommandsMenu, m_pViewMenu, m_pSettingsMenu}; },
        [this] { m_Shell.MainCommand(CHeaderCaption::kAppExit); });
    // Must come after all controls and menus exist and before the lines below, which act on the
    // title, menu and status flags it reads.
    LoadSettings();
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
    status->setVisible(m_bShowStatus);
    // Keys go to whichever widget has the focus, so both the combo and its inner edit are watched.
    // Double clicks and drags go to a scroll area's viewport, not to the area itself, hence the
    // separate filters on the two viewports.
    m_pSymbol->lineEdit()->installEventFilter(this);
    m_pSymbol->installEventFilter(this);
    m_pHeadlines->installEventFilter(this);
    m_pStory->installEventFilter(this);
    m_pStory->viewport()->installEventFilter(this);
    m_pHeadlines->viewport()->setAcceptDrops(true);
    m_pHeadlines->viewport()->installEventFilter(this);
    // The station's hotkeys, wherever the focus is in the window: action 30 sends the symbol to the
    // link group, every other action is the application's.
    AttachLinkHotKeys(
        this, [this] { return m_Shell.HotKeys(); }, [this] { RunCommand(ID_SEND_LINK); },
        [this](const CHotKeyRow& row) { m_Shell.RunGlobalHotkeyAction(*this, row); });
}

CNewsFrame::~CNewsFrame() = default;

// Run after every change of the colour members. The style sheets colour the panes, and the reset
// makes the table ask the model again for row colours, the hot ones included.
void CNewsFrame::ApplyColours()
{
    m_pHeadlines->setStyleSheet(QString("QTableView { background-color: %1; color: %2; }")
                                    .arg(ProfileQColor(m_nBackColour).name(), ProfileQColor(m_nTextColour).name()));
    m_pStory->setStyleSheet(QString("QTextBrowser { background-color: %1; color: %2; }")
                                .arg(ProfileQColor(m_nStoryBack).name(), ProfileQColor(m_nStoryText).name()));
    m_pModel->Reset();
}

// Menu items, bar buttons and the list's popup all end in RunCommand, so a command behaves the
// same wherever it is started. Each action also carries its command id as its data.
void CNewsFrame::BuildMenus()
{
    QMenu* commands = menuBar()->addMenu(QString::fromStdString(LoadResString(2613)));
    QMenu* view = menuBar()->addMenu(QString::fromStdString(LoadResString(3734)));
    QMenu* settings = menuBar()->addMenu(QString::fromStdString(LoadResString(2614)));
    QAction* list = commands->addAction(tr("Symbol List..."), this, [this] { RunCommand(ID_SYMBOL_LIST); });
    list->setData(static_cast<unsigned>(ID_SYMBOL_LIST));
    QAction* open = commands->addAction(tr("Open Story"), this, [this] { RunCommand(ID_OPEN_STORY); });
    open->setData(static_cast<unsigned>(ID_OPEN_STORY));
    commands->addSeparator();
    QAction* print = commands->addAction(tr("&Print..."), this, [this] { RunCommand(ID_PRINT); });
    print->setData(static_cast<unsigned>(ID_PRINT));
    QAction* preview = commands->addAction(tr("Print Pre&view"), this, [this] { RunCommand(ID_PRINT_PREVIEW); });
    preview->setData(static_cast<unsigned>(ID_PRINT_PREVIEW));
    QAction* options = settings->addAction(tr("Settings..."), this, [this] { RunCommand(ID_SETTINGS); });
    options->setData(static_cast<unsigned>(ID_SETTINGS));
    QAction* bar = view->addAction(tr("Symbol Bar"), this, [this] { RunCommand(ID_SYMBOL_BAR); });
    bar->setData(static_cast<unsigned>(ID_SYMBOL_BAR));
    bar->setCheckable(true);
    QAction* menu = view->addAction(tr("Menu Bar"), this, [this] { RunCommand(ID_MENU_BAR); });
    menu->setData(static_cast<unsigned>(ID_MENU_BAR));
    menu->setCheckable(true);
    // The marks are set each time the menu opens, since the bars can also be toggled from the
    // list's popup. isHidden tells whether the bar itself was hidden, where isVisible would also
    // be false while the whole window is not shown.
    connect(view, &QMenu::aboutToShow, this, [this, bar, menu] {
        bar->setChecked(!m_pBar->isHidden());
        menu->setChecked(m_bMenu);
    });
    connect(commands, &QMenu::aboutToShow, this, [this, list] { list->setEnabled(m_List.MultiSym); });
    m_pCommandsMenu = commands;
    m_pViewMenu = view;
    m_pSettingsMenu = settings;
}

// Takes a snapshot of the window's state, lets NewsListMenu decide which entries there are and how
// they are marked, and shows them without waiting for a choice. The menu deletes itself when it
// closes, so the returned pointer must not be kept beyond that.
QMenu* CNewsFrame::ShowListMenu(const QPoint& global)
{
    NewsListMenuState state;
    state.SelectedRows = static_cast<int>(m_pHeadlines->selectionModel()->selectedRows().size());
    state.MultiSym = m_List.MultiSym;
    state.SymbolBarShown = !m_pBar->isHidden();
    state.MenuBarShown = m_bMenu;
    const auto text = [this](unsigned id) -> QString {
        switch (id) {
        case ID_OPEN_STORY: return tr("Open Story");
        case ID_SYMBOL_LIST: return tr("Symbol List...");
        case ID_PRINT: return tr("&Print...");
        case ID_PRINT_PREVIEW: return tr("Print Pre&view");
        case ID_SETTINGS: return tr("Settings...");
        case ID_SYMBOL_BAR: return tr("Symbol Bar");
        case ID_MENU_BAR: return tr("Menu Bar");
        default: return QString::fromStdString(LoadResString(id));
        }
    };
    auto* menu = new QMenu(this);
    // Without this each right click would leave another menu behind as a child of the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const NewsListMenuEntry& e : NewsListMenu(state)) {
        if (e.Id == 0) {
            menu->addSeparator();
            continue;
        }
        // A copy for the lambda, which runs after the loop is over. The window is the timer's
        // context object, so a command still pending when the window is destroyed is dropped.
        const unsigned id = e.Id;
        // The command runs once the popup is gone, so a dialog it opens is not stacked under it.
        QAction* a = menu->addAction(text(id), this, [this, id] { QTimer::singleShot(0, this, [this, id] { RunCommand(id); }); });
        a->setData(id);
        a->setEnabled(e.Enabled);
        a->setCheckable(e.Checkable);
        a->setChecked(e.Checked);
    }
    menu->popup(global);
    return menu;
}

// Reads the live controls and members, so the dialog opens with what the trader sees now and not
// with what was last saved.
NewsSettingsValues CNewsFrame::CurrentSettings() const
{
    NewsSettingsValues v;
    v.ShowBothPanes = m_bShowBothPanes;
    v.MultiSym = m_List.MultiSym;
    v.ServiceFilter = m_List.Filter.Enabled;
    v.HideServices = m_List.Filter.HideServices;
    v.Services = m_List.Filter.Services;
    // The order here must agree with the indices kHeadlineBack, kHeadlineText, kHotBack,
    // kStoryBack and kStoryText, by which ApplySettings takes the colours out again.
    v.Colours = {m_nBackColour, m_nTextColour, m_nHotColour, m_nStoryBack, m_nStoryText};
    for (int i = 0; i < kNewsColumns; ++i)
        v.Columns[i] = !m_pHeadlines->isColumnHidden(i) && m_pHeadlines->columnWidth(i) > 0;
    return v;
}

// The dialog works on its own copies of the values and fonts, so cancelling it leaves the window
// untouched; only an accepted dialog reaches ApplySettings.
void CNewsFrame::RunSettingsDialog()
{
    std::array<QString, kNewsColumns> headings;
    for (int i = 0; i < kNewsColumns; ++i)
        headings[i] = m_pModel->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().left(159);
    CNewsSettingsDlg dlg(CurrentSettings(), headings, m_pHeadlines->font(), m_pStory->font(), this);
    if (m_Shell.RunModal(dlg) != QDialog::Accepted)
        return;
    ApplySettings(dlg.Values(), dlg.HeadlineFont(), dlg.StoryFont());
}

// Puts the accepted values into the window, then empties the list, asks for the news again and
// saves. The filter must be in place before Resubscribe, so that the replies are judged by the new
// services.
void CNewsFrame::ApplySettings(const NewsSettingsValues& v, const QFont& headlineFont, const QFont& storyFont)
{
    // Both modes are noted before they are overwritten: the splitter and the symbols are reworked
    // only when their mode really changed, so changing a colour does not lose the trader's pane
    // sizes or symbol list.
    const bool bothPanesWas = m_bShowBothPanes;
    const bool multiWas = m_List.MultiSym;
    m_bShowBothPanes = v.ShowBothPanes;
    m_nBackColour = v.Colours[kHeadlineBack];
    m_nTextColour = v.Colours[kHeadlineText];
    m_nHotColour = v.Colours[kHotBack];
    m_nStoryBack = v.Colours[kStoryBack];
    m_nStoryText = v.Colours[kStoryText];
    m_List.Filter.Enabled = v.ServiceFilter;
    m_List.Filter.HideServices = v.HideServices;
    // The names stay as typed (the filter ignores case); they come back upper-cased from the section.
    m_List.Filter.Services = v.Services;
    m_pHeadlines->setFont(headlineFont);
    m_pStory->setFont(storyFont);
    ApplyColours();

    // A hidden column is passed as width 0 and a result of 0 means hide, the same convention
    // ColumnLayout and ApplyColumnLayout use for the stored widths.
    std::array<int, kNewsColumns> widths{};
    for (int i = 0; i < kNewsColumns; ++i)
        widths[i] = m_pHeadlines->isColumnHidden(i) ? 0 : m_pHeadlines->columnWidth(i);
    widths = ApplyColumnTicks(widths, v.Columns);
    for (int i = 0; i < kNewsColumns; ++i) {
        m_pHeadlines->setColumnHidden(i, widths[i] == 0);
        if (widths[i] > 0)
            m_pHeadlines->setColumnWidth(i, widths[i]);
    }
    tvlgui::GrowColumnsToFit(m_pHeadlines, kNewsColumns, false);

    if (m_bShowBothPanes != bothPanesWas) {
        if (m_bShowBothPanes) {
            // Sizes are forced only if one of the panes is collapsed. A splitter 400 high then
            // gives 100 to the headlines and 300 to the story; a very low one still gives the
            // story 10.
            const QList<int> sizes = m_pSplitter->sizes();
            if (sizes.value(0) < 1 || sizes.value(1) < 1)
                m_pSplitter->setSizes({100, std::max(10, m_pSplitter->height() - 100)});
        } else {
            // The splitter scales the sizes to the room it has, so 99999 against 0 simply means
            // everything for the headlines and nothing for the story.
            m_pSplitter->setSizes({99999, 0});
        }
    }

    if (v.MultiSym != multiWas) {
        m_List.MultiSym = v.MultiSym;
        if (v.MultiSym) {
            // Read before clear() empties the box. The symbol followed so far becomes the first of
            // the list, and Resubscribe below asks for its headlines.
            const QString saved = m_pSymbol->currentText().trimmed();
            m_pSymbol->clear();
            ClearSymbols(false);
            if (!saved.isEmpty()) {
                m_List.AddToSymbolMap(saved.toStdString());
                m_pSymbol->addItem(saved);
                m_pSymbol->setCurrentIndex(0);
            }
        } else {
            // Going back to one symbol drops the whole list and leaves the box blank, so the
            // request that follows is the one for all symbols.
            ClearSymbols(false);
            m_pSymbol->clear();
            m_pSymbol->setCurrentText(QString());
        }
        SetCaption("");
    }

    // A mark that no request is current. RequestHeadlines does nothing when the box equals
    // CurrentSymbol, so with "ABC" in both, Resubscribe would send nothing and the list just
    // emptied would stay empty. An empty string would not do, as it stands for all symbols.
    m_List.CurrentSymbol = "***";
    m_List.Clear();
    RefreshList();
    Resubscribe();
    for (QWidget* b : {m_pAdd, m_pRemove, m_pClear})
        b->setVisible(m_List.MultiSym);
    // Saved twice: under the window's own number, and as "News-0", the defaults for a new window.
    // WriteSettings leaves the symbols and link group out of the latter.
    WriteSettings(m_strSection);
    WriteSettings("News-0");
}

// Returns a separate copy, owned by the caller, so neither the ink nor the later page layout
// touches the story on screen. Merging changes only the two colours; the bold heading and the
// links keep the rest of their format.
std::unique_ptr<QTextDocument> CNewsFrame::StoryForPrinting() const
{
    std::unique_ptr<QTextDocument> doc(m_pStory->document()->clone());
    doc->setDefaultFont(m_pStory->font());
    // The screen's light text on its dark background would all but vanish on white paper.
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat ink;
    ink.setForeground(QColor(Qt::black));
    ink.setBackground(Qt::NoBrush);
    all.mergeCharFormat(ink);
    return doc;
}

int CNewsFrame::PrintStory(QPrinter& printer)
{
    // Set before the page rectangle is read below, since that rectangle already leaves out the
    // margins.
    printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    // A copy in the story font and the printer's own metrics, so the view on screen stays as it is.
    std::unique_ptr<QTextDocument> doc = StoryForPrinting();
    // The paint device comes before the page size: the text is then measured at the printer's
    // resolution, and the page size, given in the printer's pixels, is in the same unit. In the
    // other order of ideas, screen metrics would give wrong line and page breaks.
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // Counted from the layout just made, so the result is the number of pages in the whole story.
    const int pages = doc->pageCount();
    doc->print(&printer);
    return pages;
}

// The dialog works through the window as its owner, which adds names by AddListedName, so its
// result code is not needed. With one symbol there is no list to edit.
void CNewsFrame::RunSymbolListDialog()
{
    if (!m_List.MultiSym)
        return;
    CNewsSymbolListDlg dlg(*this, this);
    m_Shell.RunModal(dlg);
}

// Goes through the symbol box, so a name from the dialog is trimmed, checked for duplicates and
// requested exactly like one typed by hand.
void CNewsFrame::AddListedName(const std::string& name)
{
    m_pSymbol->setCurrentText(QString::fromStdString(name));
    AddComboSymbol();
}

// Fills the members and controls from the section, with a default for each missing key. It only
// puts symbols in place; their requests go out later from StartUp.
void CNewsFrame::LoadSettings()
{
    const std::string file = m_Shell.SettingsFile();
    const std::string& sec = m_strSection;
    const auto num = [&](const char* key, int def) { return GetPrivateProfileInt(sec.c_str(), key, def, file.c_str()); };
    m_bShowBothPanes = num("ShowBothPanes", 1) != 0;
    m_List.Filter.Enabled = num("ServiceFilter", 1) != 0;
    m_List.Filter.HideServices = num("HideServices", 1);
    m_List.Filter.Services = SplitServices(GetPrivateProfileString(sec.c_str(), "ServicesFilter", "", file.c_str()));
    // Matches "News-0" alone: "News-10" contains "-1" and not "-0". The defaults section has no
    // link group, snapping or symbols, as these belong to one particular window.
    const bool templ = sec.find("-0") != std::string::npos;
    if (!templ) {
        if (num("LinkGroup", 0) > 0)
            SetLinkGroup(num("LinkGroup", 0));
        m_bTabStop = num("Tabstop", 0) != 0;
        if (num("Topmost", 0) != 0 && !m_bTopmost) {
            m_bTopmost = true;
            SetTopmost();
        }
        m_bSnapParent = num("SnapParent", 0) != 0;
        m_nSnapGroup = num("SnapGroup", 0);
        m_nSnapSide = num("SnapSide", 0);
        m_List.MultiSym = num("MultiSym", 0) != 0;
        // The map and the drop-down are filled together, because Resubscribe walks the map while
        // the trader sees the drop-down.
        for (const std::string& s : ParseNewsSymbolList(GetPrivateProfileString(sec.c_str(), "SymbolList", "", file.c_str()))) {
            m_List.AddToSymbolMap(s);
            m_pSymbol->addItem(QString::fromStdString(s));
        }
    }
    for (QWidget* b : {m_pAdd, m_pRemove, m_pClear})
        b->setVisible(m_List.MultiSym);
    // A font the section does not keep is the application's own.
    tvl::settings::LogFont lf;
    m_pHeadlines->setFont(m_Shell.ReadFont(sec, "News", lf) ? NewsFontOfLog(lf) : QApplication::font());
    m_pStory->setFont(m_Shell.ReadFont(sec, "Prev", lf) ? NewsFontOfLog(lf) : QApplication::font());
    m_nBackColour = ReadProfileColour(sec, "SkinNewsBack", "24 24 24", file);
    m_nTextColour = ReadProfileColour(sec, "SkinNewsText", "230 230 230", file);
    m_nHotColour = ReadProfileColour(sec, "SkinHotBack", "96 96 0", file);
    m_nStoryBack = ReadProfileColour(sec, "SkinArticleBack", "60 60 60", file);
    m_nStoryText = ReadProfileColour(sec, "SkinArticleText", "230 230 230", file);
    // Only after all five colours are read, since it paints both panes at once.
    ApplyColours();
    ApplyColumnLayout(ParseNewsColumns(GetPrivateProfileString(sec.c_str(), "NewsColumns", "", file.c_str()),
                                       GetPrivateProfileString(sec.c_str(), "NewsWidths", "", file.c_str())));
    tvl::frames::PlaceByWindowPos(*this, GetPrivateProfileString(sec.c_str(), "WindowPos", "", file.c_str()),
                                  !templ || !m_Shell.OtherWindowOpen(), 650, 400);
    const std::string bars = GetPrivateProfileString(sec.c_str(), "ControlBars", "", file.c_str());
    // These stand in for numbers the text lacks: "0,1" hides the title, shows the menu and leaves
    // the status bar hidden. The third number is read but not used. With no readable number at
    // all, the separate Show keys below decide.
    int v[4] = {1, 1, 0, 0};
    if (!bars.empty() && std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]) >= 1) {
        m_bShowTitle = v[0] != 0;
        m_bMenu = v[1] != 0;
        m_bShowStatus = v[3] != 0;
    } else {
        m_bShowTitle = num("ShowTitle", 1) != 0;
        m_bMenu = num("ShowMenu", 1) != 0;
        m_bShowStatus = num("ShowStatus", 0) != 0;
    }
    m_pBar->setVisible(num("ShowSymbol", 1) != 0);
    // Each text is a width and a height, and only the heights matter to the vertical splitter.
    // Text that does not parse leaves these defaults. A height saved as 0 while its pane was
    // collapsed comes back as 10, so the pane can be seen again.
    int nw = 500, nh = 100, aw = 500, ah = 200;
    std::sscanf(GetPrivateProfileString(sec.c_str(), "NewsSize", "500 100", file.c_str()).c_str(), "%d %d", &nw, &nh);
    std::sscanf(GetPrivateProfileString(sec.c_str(), "ArticleSize", "500 200", file.c_str()).c_str(), "%d %d", &aw, &ah);
    m_pSplitter->setSizes({std::max(10, nh), std::max(10, ah)});
    if (!m_bShowBothPanes)
        m_pSplitter->setSizes({99999, 0});
    // Only the box is filled; CurrentSymbol stays as it is, so StartUp finds a symbol that has not
    // been requested yet.
    if (!templ && !m_List.MultiSym)
        m_pSymbol->setCurrentText(QString::fromStdString(
            GetPrivateProfileString(sec.c_str(), "Symbol", "", file.c_str()).substr(0, 255)));
}

// Places the columns from left to right, so a move shifts only columns not yet placed. With the
// order 1, 0, 2, 3, 4 the first step brings column 1 to the front, which pushes column 0 to second
// place, and the rest already fit. The order must name each column once.
void CNewsFrame::ApplyColumnLayout(const NewsColumnLayout& layout)
{
    QHeaderView* header = m_pHeadlines->horizontalHeader();
    for (int visual = 0; visual < kNewsColumns; ++visual)
        header->moveSection(header->visualIndex(layout.Order[visual]), visual);
    for (int i = 0; i < kNewsColumns; ++i) {
        // The headline column is never hidden.
        const int width = i == kHeadlineColumn && layout.Widths[i] == 0 ? kShownColumnWidth : layout.Widths[i];
        // Width 0 is the stored form of a hidden column; no width is set for it, so the section
        // keeps none of its own.
        m_pHeadlines->setColumnHidden(i, width == 0);
        if (width > 0)
            m_pHeadlines->setColumnWidth(i, width);
    }
    // The stored widths were made for the font of their day: a heading still shows whole.
    tvlgui::GrowColumnsToFit(m_pHeadlines, kNewsColumns, false);
}

// The inverse of ApplyColumnLayout: Order is indexed by place on screen and Widths by logical
// column, and the two must not be mixed up.
NewsColumnLayout CNewsFrame::ColumnLayout() const
{
    const QHeaderView* header = m_pHeadlines->horizontalHeader();
    NewsColumnLayout layout;
    for (int visual = 0; visual < kNewsColumns; ++visual)
        layout.Order[visual] = header->logicalIndex(visual);
    for (int i = 0; i < kNewsColumns; ++i)
        layout.Widths[i] = m_pHeadlines->isColumnHidden(i) ? 0 : m_pHeadlines->columnWidth(i);
    return layout;
}

// Writes the window's place and pane sizes to its own section and to "News-0", so the next new
// window opens where this one was last saved. If sec is already "News-0" the same values are just
// written twice.
void CNewsFrame::WritePlace(const std::string& sec)
{
    const std::string file = m_Shell.SettingsFile();
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    const QList<int> sizes = m_pSplitter->sizes();
    const std::string news = std::to_string(m_pHeadlines->width()) + " " + std::to_string(sizes.value(0));
    const std::string article = std::to_string(m_pStory->width()) + " " + std::to_string(sizes.value(1));
    for (const std::string& target : {sec, std::string("News-0")}) {
        WritePrivateProfileString(target.c_str(), "WindowPos", pos.c_str(), file.c_str());
        WritePrivateProfileString(target.c_str(), "NewsSize", news.c_str(), file.c_str());
        WritePrivateProfileString(target.c_str(), "ArticleSize", article.c_str(), file.c_str());
    }
}

void CNewsFrame::SaveWindowPos() { WritePlace(m_strSection); }

// The counterpart of LoadSettings: each key written here is read there, so names and formats must
// be changed in both. The section is a parameter because the same state also serves as the
// defaults.
void CNewsFrame::WriteSettings(const std::string& sec)
{
    const std::string file = m_Shell.SettingsFile();
    const auto write = [&](const char* key, const std::string& value) {
        WritePrivateProfileString(sec.c_str(), key, value.c_str(), file.c_str());
    };
    // The flags become 0 or 1, for example "1,1,0,0" for a window with title and menu but no
    // status bar. The status bar is asked itself, and a window without one counts as hidden.
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(m_bMenu) + ",0," +
                             std::to_string(GetStatusBar() && !GetStatusBar()->isHidden()));
    write("ShowSymbol", std::to_string(!m_pBar->isHidden()));
    write("ShowBothPanes", std::to_string(m_bShowBothPanes));
    write("ServiceFilter", std::to_string(m_List.Filter.Enabled));
    write("HideServices", std::to_string(m_List.Filter.HideServices));
    std::string services;
    for (const std::string& s : m_List.Filter.Services)
        services += (services.empty() ? "" : ",") + s;
    write("ServicesFilter", services);
    // The same test as in LoadSettings: what belongs to one window only must not reach the
    // defaults, or each new window would join the same link group and show the same symbols.
    const bool templ = sec.find("-0") != std::string::npos;
    if (!templ) {
        write("LinkGroup", std::to_string(m_nLinkGroup));
        write("Tabstop", std::to_string(m_bTabStop));
        write("Topmost", std::to_string(m_bTopmost));
        write("MultiSym", std::to_string(m_List.MultiSym));
        std::string list;
        for (const std::string& s : m_List.SymbolMap)
            list += s + ",";
        write("SymbolList", list);
        write("SnapParent", std::to_string(m_bSnapParent));
        write("SnapGroup", std::to_string(m_nSnapGroup));
        write("SnapSide", std::to_string(m_nSnapSide));
        // The "***" mark of ApplySettings is not a symbol and is stored as empty text; otherwise
        // the next start would ask the server for it.
        write("Symbol", m_List.CurrentSymbol == "***" ? std::string() : m_List.CurrentSymbol);
    }
    m_Shell.WriteFont(sec, "News", NewsLogOfFont(m_pHeadlines->font()));
    m_Shell.WriteFont(sec, "Prev", NewsLogOfFont(m_pStory->font()));
    // The normal place, also while maximised or minimised: a save then must not lose it.
    WritePlace(sec);
    write("SkinNewsBack", ProfileColourText(m_nBackColour));
    write("SkinNewsText", ProfileColourText(m_nTextColour));
    write("SkinHotBack", ProfileColourText(m_nHotColour));
    write("SkinArticleBack", ProfileColourText(m_nStoryBack));
    write("SkinArticleText", ProfileColourText(m_nStoryText));
    const NewsColumnLayout columns = ColumnLayout();
    write("NewsColumns", NewsColumnsText(columns.Order));
    write("NewsWidths", NewsColumnsText(columns.Widths));
    // A null value deletes the key. ControlBars now holds these flags, so the separate keys would
    // only be stale copies of them.
    for (const char* old : {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus"})
        WritePrivateProfileString(sec.c_str(), old, nullptr, file.c_str());
}

// The text in the box, which may be one the trader has typed but not yet requested.
std::string CNewsFrame::LinkSymbol() const { return m_pSymbol->currentText().toStdString(); }

// ---- caption ----

std::string CNewsFrame::CaptionText() const
{
    // Gives "[ABC] Name" or "Name [ABC]", as the shell's setting wants it.
    const std::string& s = m_List.CurrentSymbol;
    return m_Shell.SymbolFirst() ? "[" + s + "] " + m_strDescription : m_strDescription + " [" + s + "]";
}

// The given text is used only while one particular symbol is followed; a symbol list and an empty
// symbol have fixed captions. So SetCaption("") blanks the title for "ABC" until its quote brings
// the name, but reads "All Symbols" when no symbol is set.
void CNewsFrame::SetCaption(const std::string& text)
{
    if (m_List.MultiSym)
        CBaseFrame::SetCaption(NewsRes(4790, "Symbol List").toStdString());
    else if (!m_List.CurrentSymbol.empty())
        CBaseFrame::SetCaption(text);
    else
        CBaseFrame::SetCaption(NewsRes(6225, "All Symbols").toStdString());
}

void CNewsFrame::UpdateSymbolColour()
{
    // The box turns blue while its text differs from the symbol whose headlines are shown. In
    // multi-symbol mode the box is only for entry, so it counts as the same there.
    const bool same = m_List.MultiSym || m_pSymbol->currentText().toStdString() == m_List.CurrentSymbol;
    m_pSymbol->setStyleSheet(QString("QComboBox, QLineEdit { background-color: %1; color: white; }")
                                 .arg(same ? "#181818" : "#0072c6"));
}

// ---- requests ----

void CNewsFrame::StartUp()
{
    // The first requests of the window leave from here, after the constructor has put the saved
    // symbols into the box and the map.
    m_pSymbol->SetAutoComplete(m_Shell.AutoComplete());
    m_pSymbol->setFocus();
    Resubscribe();
    UpdateCaption();
}

// Registers for pushed news first, then asks for the past headlines of each symbol followed.
void CNewsFrame::Resubscribe()
{
    m_Shell.RegisterNews(*this, true);
    if (m_List.MultiSym) {
        // Walks a copy, because RequestHeadlines calls AddToSymbolMap on the very list being read.
        // The box serves as the argument of each request. The request is forced, since all these
        // symbols are in the map already and would otherwise be skipped.
        for (const std::string& s : std::vector<std::string>(m_List.SymbolMap)) {
            m_pSymbol->setCurrentText(QString::fromStdString(s));
            RequestHeadlines(false, false, true);
        }
    } else {
        RequestHeadlines(false, true, false);
    }
}

// Sends the request for the symbol in the box or in the chosen entry, and makes it the current
// one. Linked changes pass notifyLink as false, so that windows of a group do not send a symbol
// back and forth. Empty text is valid and asks for all symbols.
void CNewsFrame::RequestHeadlines(bool fromListSelection, bool notifyLink, bool force)
{
    const std::string text = (fromListSelection ? m_pSymbol->itemText(m_pSymbol->currentIndex()) : m_pSymbol->currentText())
                                 .trimmed()
                                 .toStdString();
    if (m_List.MultiSym) {
        // A symbol already followed is not asked for twice, unless forced. Rows of the other
        // symbols stay, as the new ones are added to them.
        if (!force && m_List.InSymbolMap(text))
            return;
        m_List.AddToSymbolMap(text);
    } else {
        if (text == m_List.CurrentSymbol)
            return;
        // The old symbol's rows go at once, so they are not seen under the new symbol while the
        // reply is on its way.
        m_List.Clear();
        RefreshList();
    }
    CNewsHeadlineRqstMsg rq;
    rq.Key = text;
    rq.Date = m_Shell.Today();
    rq.RqstRecordCnt = 100;
    m_Shell.SendToQuoteServer(*this, rq);
    m_List.CurrentSymbol = text;
    if (!m_List.MultiSym) {
        // Link group 0 means the window is not linked.
        if (notifyLink && m_nLinkGroup >= 1)
            m_Shell.BroadcastLinkedSymbol(*this, text, m_nLinkGroup);
        // The company name comes with the symbol's quotes; the previous symbol's are let go.
        if (!m_strQuoteSymbol.empty() && m_strQuoteSymbol != text)
            m_Shell.SubscribeQuote(*this, m_strQuoteSymbol, false);
        // Remembered apart from CurrentSymbol, so that the next change of symbol or closeEvent can
        // end exactly the subscription made here. It is overwritten only after the old one has
        // been let go.
        m_strQuoteSymbol = text;
        if (!text.empty())
            m_Shell.SubscribeQuote(*this, text, true);
    }
    // Blank until OnReply gets the quote with the company name, so the previous company's name
    // does not stay in the title.
    SetCaption("");
    UpdateSymbolColour();
}

void CNewsFrame::AddComboSymbol()
{
    if (!m_List.MultiSym || m_pSymbol->currentText().trimmed().isEmpty())
        return;
    // Taken before the request and added to the drop-down after it. The search ignores case, so
    // "abc" is not entered beside "ABC".
    const QString text = m_pSymbol->currentText().trimmed();
    RequestHeadlines(false, true, false);
    if (m_pSymbol->findText(text, Qt::MatchFixedString) < 0)
        m_pSymbol->addItem(text);
}

void CNewsFrame::RemoveSymbol(const std::string& symbolIn)
{
    if (!m_List.MultiSym)
        return;
    // Must be read before the lines below, as removing the entry and setting the index to -1 both
    // change the text of the box.
    const std::string symbol = symbolIn.empty() ? m_pSymbol->currentText().toStdString() : symbolIn;
    const int at = m_pSymbol->findText(QString::fromStdString(symbol), Qt::MatchExactly);
    if (at >= 0)
        m_pSymbol->removeItem(at);
    m_pSymbol->setCurrentIndex(-1);
    // The rows are touched only if the symbol really was in the map; a name that was never
    // followed just empties the box.
    if (!symbol.empty() && m_List.RemoveFromSymbolMap(symbol)) {
        m_List.RemoveSymbolRows(symbol);
        RefreshList();
    }
}

// Empties the map and the rows together, so no headlines remain of symbols no longer followed.
// ApplySettings passes false because it sets up the box itself.
void CNewsFrame::ClearSymbols(bool resetCombo)
{
    m_List.SymbolMap.clear();
    m_List.Clear();
    RefreshList();
    if (resetCombo)
        m_pSymbol->clear();
}

void CNewsFrame::RefreshList()
{
    // The selection model stays silent while the reset drops the selection, so the refresh does
    // not look like a choice made by the trader.
    const QSignalBlocker block(m_pHeadlines->selectionModel());
    m_pModel->Reset();
}

// The way back from a story when one pane shows at a time; with both panes open there is nothing
// to switch.
void CNewsFrame::ShowHeadlinesOnly()
{
    if (m_bShowBothPanes)
        return;
    m_pSplitter->setSizes({99999, 0});
    m_pHeadlines->setFocus();
}

// Opens the single selected row and does nothing for any other selection. The row is checked
// against the list as well, since the index comes from the view.
void CNewsFrame::OpenStory()
{
    const QModelIndexList rows = m_pHeadlines->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return;
    const auto r = static_cast<std::size_t>(rows.front().row());
    if (r >= m_List.Rows().size())
        return;
    const NewsRow& row = m_List.Rows()[r];
    if (!m_bShowBothPanes) {
        // Cleared before the pane is shown, so the previous story is not read as the new one while
        // the reply is awaited.
        m_pStory->clear();
        m_pSplitter->setSizes({0, 99999});
        m_pStory->setFocus();
    }
    if (row.Service == kHeadlineOnlyService) {
        // This service's story is its headline: shown at once, bold, in the list's text colour.
        m_pStory->clear();
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setForeground(ProfileQColor(m_nTextColour));
        QTextCursor cursor(m_pStory->document());
        cursor.insertText(QString::fromStdString(row.Headline), bold);
        // Back to the start, so that the view shows the beginning of the text and not its end.
        cursor.movePosition(QTextCursor::Start);
        m_pStory->setTextCursor(cursor);
        m_pStory->setFocus();
    }
    // Set before the request is sent, for OnReply to compare. If the trader opens story 101 and
    // then 102, this holds 102 and the reply for 101 is dropped when it comes.
    m_strAwaitedStory = row.StoryNo;
    CNewsStoryRqstMsg rq;
    rq.Service = row.Service;
    rq.Date = row.Date;
    rq.SeqNo = row.StoryNo;
    m_Shell.SendToQuoteServer(*this, rq);
}

// ---- data ----

void CNewsFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    // Messages of other kinds on the subscription give null here and are ignored.
    auto* h = dynamic_cast<CNewsHeadlineMsg*>(msg);
    if (!h)
        return;
    if (m_List.AddPushed(*h, static_cast<int>(h->QuoteEntitlement0))) {
        // The selection follows its row as the new one enters at the top.
        const QModelIndexList sel = m_pHeadlines->selectionModel()->selectedRows();
        // Noted before RefreshList, whose reset loses it; -1 means no row was selected. With row 2
        // selected, the same headline is in row 3 after the insert, and the bounds check covers a
        // row that is no longer in the list.
        const int selected = sel.size() == 1 ? sel.front().row() : -1;
        RefreshList();
        if (selected >= 0 && selected + 1 < m_pModel->rowCount()) {
            const QSignalBlocker block(m_pHeadlines->selectionModel());
            m_pHeadlines->selectRow(selected + 1);
        }
    }
}

void CNewsFrame::OnReply(CBaseMsg* msg)
{
    // Three kinds of reply arrive here. A quote only supplies the company name for the caption,
    // and one without items or for another symbol, such as a late one for the symbol before, is
    // ignored.
    if (auto* quote = dynamic_cast<CQuoteRplyMsg*>(msg)) {
        CQuoteItem* first = quote->GetFirstQuoteItem();
        if (!first || (!m_List.CurrentSymbol.empty() && first->Sym != m_List.CurrentSymbol))
            return;
        // The name in the message goes first; the first item's name is used when that is empty.
        m_strDescription = !quote->CompanyName.empty() ? quote->CompanyName : first->CompanyName;
        SetCaption(CaptionText());
        return;
    }
    if (auto* story = dynamic_cast<CNewsStoryRplyMsg*>(msg)) {
        // A late answer for a row no longer selected is not shown over the chosen story.
        if (story->SeqNo == m_strAwaitedStory)
            ShowStory(*story);
        return;
    }
    if (auto* reply = dynamic_cast<CNewsHeadlineRplyMsg*>(msg)) {
        // Each headline is paired with its entitlement, since AddReply takes the two side by side.
        // GetFirst and GetNext keep their place inside the list, so the loop must not be nested
        // with another over the same list.
        std::vector<std::pair<tvl::msg::news::NewsHeadlineData, int>> items;
        for (CNewsHeadlineItem* i = reply->ItemList.GetFirst(); i; i = reply->ItemList.GetNext())
            items.emplace_back(*i, i->QuoteEntitlement0);
        if (m_List.AddReply(reply->Key, items)) {
            RefreshList();
            // The symbol just asked for is selected, so the next one typed replaces it.
            if (m_pSymbol->lineEdit()->hasFocus())
                m_pSymbol->lineEdit()->selectAll();
            if (!m_List.MultiSym) {
                if (m_List.CurrentSymbol.empty())
                    SetCaption("");
                // With one symbol the list now holds a new set of headlines, so a story from the
                // old one is cleared; with several symbols the reply only adds rows and the open
                // story stays.
                m_pStory->clear();
            }
        }
        // Done for a headline reply even when the list did not take it.
        m_pSymbol->AddStringToHistory();
        UpdateSymbolColour();
    }
}

void CNewsFrame::ShowStory(const CNewsStoryRplyMsg& reply)
{
    const StoryTexts texts{LoadResString(6221), LoadResString(6222), LoadResString(6223)};
    // The whole text is replaced first and formatted second, because ApplyStoryFormat finds the
    // heading and the links by their positions in the finished text.
    m_pStory->setPlainText(QString::fromStdString(StoryDisplayText(reply, texts)));
    ApplyStoryFormat();
    m_pStory->setFocus();
}

void CNewsFrame::ApplyStoryFormat()
{
    QTextCursor all(m_pStory->document());
    all.select(QTextCursor::Document);
    // Gives the whole text one colour and a normal weight, so the bold heading and the links below
    // are laid over a known state.
    QTextCharFormat plain;
    plain.setForeground(ProfileQColor(m_nStoryText));
    plain.setFontWeight(QFont::Normal);
    all.mergeCharFormat(plain);
    // The part before the first "---" is the heading: found at 20, characters 0 to 19 turn bold.
    // At 0 there is nothing before it and at -1 there is none, so no text is bold.
    const int at = m_pStory->toPlainText().indexOf("---");
    if (at >= 1) {
        QTextCursor bold(m_pStory->document());
        bold.setPosition(0);
        bold.setPosition(at, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        bold.mergeCharFormat(f);
    }
    // Links in the text are offered as links, opened only when they are web addresses.
    const QString text = m_pStory->toPlainText();
    for (int from = text.indexOf("http"); from >= 0; from = text.indexOf("http", from + 1)) {
        // An address runs up to the next white space or the end of the text. Text that only begins
        // with "http" fails IsWebLink and stays plain, and the search goes on one character later.
        int end = from;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QString url = text.mid(from, end - from);
        if (!IsWebLink(url.toStdString()))
            continue;
        QTextCursor link(m_pStory->document());
        link.setPosition(from);
        link.setPosition(end, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setAnchor(true);
        f.setAnchorHref(url);
        f.setFontUnderline(true);
        link.mergeCharFormat(f);
        // Skips the address just marked, so a second "http" inside it makes no link of its own:
        // for one at 4 to 29, end is 30 and the search resumes at 31.
        from = end;
    }
    m_pStory->moveCursor(QTextCursor::Start);
}

void CNewsFrame::OnBlink()
{
    // Colouring the box here lets it follow what the trader types, without a request being made.
    UpdateMailPane();
    UpdateSymbolColour();
}

void CNewsFrame::OnSettingsChanged(int, int)
{
    // Both depend on the shell's settings: automatic completion, and whether the symbol or the
    // name comes first in the caption.
    m_pSymbol->SetAutoComplete(m_Shell.AutoComplete());
    SetCaption(CaptionText());
}

// ---- link group ----

void CNewsFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    // The window joined the linking group: it takes the starter's symbol as a linked one.
    if (!text1.empty() || !text2.empty())
        SetLinkedSymbol(text1, text2, m_nLinkGroup, 0, 0.0, 0);
}

void CNewsFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // Symbols of other groups are ignored.
    if (group != m_nLinkGroup)
        return;
    // A symbol containing ".O" is replaced by the second text. Then an ending of one character is
    // cut: in "ABC.N" the dot is at 3 and 3 + 2 is the length 5, so "ABC" remains, while "ABC.DE"
    // with length 6 is kept whole.
    std::string text = symbol.find(".O") != std::string::npos ? text2 : symbol;
    const auto dot = text.rfind('.');
    if (dot != std::string::npos && dot + 2 == text.size())
        text = text.substr(0, dot);
    m_pSymbol->setCurrentText(QString::fromStdString(text));
    if (m_List.MultiSym)
        AddComboSymbol();
    else
        RequestHeadlines(false, false, false);
}

// ---- commands and keys ----

bool CNewsFrame::RunCommand(unsigned id)
{
    // Returns true for a command handled here; any other id goes to the frame, whose answer is
    // passed on.
    switch (id) {
    case ID_OPEN_STORY:
        OpenStory();
        return true;
    case ID_SYMBOL_BAR:
        // isHidden is true exactly when the bar must be shown, so this one call toggles it.
        m_pBar->setVisible(m_pBar->isHidden());
        return true;
    case ID_MENU_BAR:
        m_bMenu = !m_bMenu;
        menuBar()->setVisible(m_bMenu);
        return true;
    case ID_SEND_LINK:
        m_Shell.NotifyLinkGroup(*this, m_pSymbol->currentText().toStdString());
        return true;
    case ID_LINK:
        OnFrameCommand(ID_START_LINKING);
        return true;
    case ID_SETTINGS:
        RunSettingsDialog();
        return true;
    case ID_SYMBOL_LIST:
        RunSymbolListDialog();
        return true;
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW:
        // The three print commands differ only in the kind PrintKindOf gives. The dialog runs
        // through the shell like the window's others.
        RunPrint(this, PrintKindOf(id), [this](QPrinter& p) { PrintStory(p); },
                 [this](QDialog& d) { return m_Shell.RunModal(d); });
        return true;
    case ID_ADD:
        AddComboSymbol();
        return true;
    case ID_REMOVE:
        RemoveSymbol("");
        return true;
    case ID_CLEAR:
        // Asks first, as clearing drops the whole symbol list and its headlines at once.
        if (XMessageBox(this, LoadResString(6199), LoadResString(6200), MB_YESNO | MB_ICONQUESTION) == IDYES)
            ClearSymbols(true);
        return true;
    default:
        return OnFrameCommand(id);
    }
}

// Of the payload's two lists only the first entries count, and the second list's goes before the
// first's: with "A" and "B" the window takes "B". With neither, false is returned and nothing
// changes. The automation link still gets both texts, trimmed.
bool CNewsFrame::DropText(const std::string& payload)
{
    CDragAndDropInfo info;
    info.DecodeFixString(payload);
    const std::string first = info.m_lstFirst.empty() ? std::string() : info.m_lstFirst.front();
    const std::string second = info.m_lstSecond.empty() ? std::string() : info.m_lstSecond.front();
    const std::string symbol = !second.empty() ? second : first;
    if (symbol.empty())
        return false;
    m_pSymbol->setCurrentText(QString::fromStdString(symbol));
    if (m_List.MultiSym)
        AddComboSymbol();
    else
        RequestHeadlines(false, true, false);
    const auto trim = [](const std::string& t) { return QString::fromStdString(t).trimmed().toStdString(); };
    m_Shell.NotifyAutomationLink(m_nLinkGroup, trim(first), trim(second));
    return true;
}

bool CNewsFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pHeadlines->viewport() &&
        (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop)) {
        // The enter and move events derive from QDropEvent, so this cast holds for all three types
        // tested above.
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasText())
            return CBaseFrame::eventFilter(watched, e);
        // A copy, so the source keeps what was dragged; a move could make it remove its text.
        d->setDropAction(Qt::CopyAction);
        d->accept();
        // Entering and moving are only accepted, which lets the drop happen; the symbol changes at
        // the drop itself.
        if (e->type() == QEvent::Drop)
            DropText(d->mimeData()->text().toStdString());
        return true;
    }
    const bool symbolBox = watched == m_pSymbol || watched == m_pSymbol->lineEdit();
    if (e->type() == QEvent::KeyPress && (symbolBox || watched == m_pHeadlines || watched == m_pStory)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Escape ends linking under way; Ctrl with Tab or an arrow goes to another window.
        if (k->key() == Qt::Key_Escape) {
            // Escape is taken only while linking is under way; otherwise it goes on to the widget
            // as usual.
            if (const auto* list = tvl::frames::GetFrameList(); list && list->m_bLinkingMode) {
                CancelLinking();
                return true;
            }
        }
        if (tvl::frames::SwitchWindowByKey(*this, *k))
            return true;
        // Tab goes round the symbol, the headlines and the story, Shift+Tab the other way: past
        // the list buttons that several symbols show, and out of the list's cells and the story's
        // links.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !(k->modifiers() & Qt::ControlModifier)) {
            // Qt usually reports Shift+Tab as Key_Backtab, but Tab with the Shift modifier is
            // accepted too.
            const bool back = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
            QWidget* ring[] = {m_pSymbol, m_pHeadlines, m_pStory};
            const int at = symbolBox ? 0 : watched == m_pHeadlines ? 1 : 2;
            // Adding 2 modulo 3 is one step back without a negative index: from the symbol box at
            // 0, back gives 2, the story, and forward from the story gives 3 % 3 = 0, the symbol
            // box.
            ring[(at + (back ? 2 : 1)) % 3]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
        // Enter in the story goes back to the headlines when one pane shows at a time.
        if (watched == m_pStory && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
            ShowHeadlinesOnly();
    }
    // So does a double click in it.
    if (watched == m_pStory->viewport() && e->type() == QEvent::MouseButtonDblClick)
        ShowHeadlinesOnly();
    if (e->type() == QEvent::KeyPress && symbolBox) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Repeats from a held key are left out, so one press makes one request.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
            m_pSymbol->hidePopup();
            if (m_List.MultiSym)
                AddComboSymbol();
            else
                RequestHeadlines(false, true, false);
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            // One Backspace empties the whole box instead of deleting a single character.
            m_pSymbol->setCurrentText(QString());
            return true;
        }
    }
    // Everything not consumed above continues here, including the Enter and the double click that
    // brought the headlines back.
    return CBaseFrame::eventFilter(watched, e);
}

// ---- saving and closing ----

void CNewsFrame::SaveSettings(int number)
{
    // A positive number also renames the window's section for all later saves; 0 or less keeps the
    // present one.
    if (number > 0)
        m_strSection = "News-" + std::to_string(number);
    WriteSettings(m_strSection);
}

void CNewsFrame::SaveAndClose(int number)
{
    // The save is handed over as a step for the closing helper to run, with the section number it
    // should use.
    m_Close.SaveAndClose([&] { SaveSettings(number); });
}

void CNewsFrame::CloseWindow() { m_Close.CloseWithoutSaving(); }

void CNewsFrame::closeEvent(QCloseEvent* e)
{
    // A window the trader closes leaves its settings as the next news window's defaults.
    if (!m_Close.OnClose(e, [this] {
            // Renaming the section first makes WriteSettings treat it as the defaults, so the
            // symbols and the link group of the closed window are not written.
            m_strSection = "News-0";
            WriteSettings(m_strSection);
        }))
        return;
    // Reached only when the close goes ahead; a window that stays open keeps its news and quotes.
    m_Shell.RegisterNews(*this, false);
    if (!m_strQuoteSymbol.empty())
        m_Shell.SubscribeQuote(*this, m_strQuoteSymbol, false);
    // Emptied so that a second close event does not end the same subscription again.
    m_strQuoteSymbol.clear();
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::news
