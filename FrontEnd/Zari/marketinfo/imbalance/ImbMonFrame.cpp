// The imbalance monitor: its grid model, symbol bar, live updates, totals, double-click actions,
// the settings dialog and the window's section.
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonFrame.h"
#include "FrontEnd/Zari/frames/WindowPosPlace.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/common/CopyRows.h"
#include "FrontEnd/Zari/marketinfo/common/DragTable.h"
#include "FrontEnd/Zari/marketinfo/common/SectionWriter.h"
#include "FrontEnd/Zari/marketinfo/common/FilterMarkHeader.h"
#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"
#include "FrontEnd/Zari/marketinfo/core/ImbMonCommands.h"
#include "FrontEnd/Zari/marketinfo/core/MarketDrag.h"
#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"
#include "FrontEnd/Zari/colfilter/ui/FilterDialogs.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonSettingsDlg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonShell.h"
#include "gui/controls/HeldDialog.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/StatusBar.h"
#include "gui/skin/Skin.h"
#include "gui/print/PrintRun.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "FrontEnd/Zari/colfilter/ColumnFilter.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

namespace tvl::marketinfo {

namespace {

// A window that lists imbalance records from the shell's cache in a grid, with a symbol box,
// column filters and buy and sell totals in the status bar. Alert messages update m_Rows and set a
// dirty flag; the timer then resorts and calls Repaint, which resets the model, puts focus and
// selection back on their records and refreshes the totals. Changes of symbol, filter or settings
// run m_Rows.ApplyFilter and then Repaint. The constructor builds the controls before it loads the
// settings into them, StartUp registers for alerts and loads the rows, and OnClosing withdraws the
// registration.
struct ImbColumn {
    unsigned heading;
    const char* fallback;
    int width;
};
// The index in this table is the column's type: the model, the filter, the saved column order and
// the click handling all use it, so reordering the entries would change what saved settings mean.
const ImbColumn kImbColumns[8] = {{2679, "Time", 70},     {2619, "Symbol", 70},   {6204, "Mkt", 50},
                                  {7457, "Imbalance", 80}, {7456, "Mkt Imb", 80},  {7445, "Clearing", 70},
                                  {7443, "Reference", 70}, {7444, "Paired", 70}};

// The order fixes the indexes of m_Colours: 0 and 1 are the alternating backgrounds, 2 the text, 3
// and 4 back and text of the buy side, 5 and 6 of the sell side, 7 the grid lines.
const char* const kColourKeys[8] = {"SkinBack1", "SkinBack2", "SkinText", "SkinBuyBack1",
                                    "SkinBuyText", "SkinSellBack1", "SkinSellText", "SkinGridColor"};
// Runs parallel to kColourKeys; entry i is the default passed with key i.
const char* const kColourDefaults[8] = {"12 12 12", "24 24 24", "230 230 230", "0 0 128",
                                        "230 230 230", "128 0 0", "230 230 230", "45 45 45"};

} // namespace

// The visible rows as the grid's rows; the quantity cells take the side's colours, the other
// cells alternate by the row's place among the visible rows.
class CImbMonModel : public QAbstractTableModel {
public:
    // The frame is the Qt parent, so the model is deleted with the frame's children, after the
    // frame's own members are gone.
    CImbMonModel(CImbMonFrame& frame, IImbMonShell& shell) : QAbstractTableModel(&frame), m_Frame(frame), m_Shell(shell) {}
    // Counts the live list and keeps no copy, so whoever changes the visible rows has to call
    // Reset for the view to notice.
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_Frame.Rows().Visible().size()); }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto& rows = m_Frame.Rows().Visible();
        const auto r = static_cast<std::size_t>(index.row());
        // An invalid index has row -1, which becomes a huge unsigned number and is caught here as
        // well.
        if (r >= rows.size())
            return {};
        const CMdxInfo& info = *rows[r];
        const int type = index.column();
        const std::uint32_t* c = m_Frame.Colours();
        // Columns other than 3 and 4 get a sign of 0 and so the neutral colours.
        const int sign = type == 3 ? info.Imbalance() : type == 4 ? info.MktImbalance() : 0;
        // A positive quantity takes the buy background and a negative one the sell background;
        // otherwise row 0 takes SkinBack2, row 1 SkinBack1, and so on.
        if (role == Qt::BackgroundRole)
            return MarketColour(sign > 0 ? c[3] : sign < 0 ? c[5] : c[0] == c[1] ? c[0] : r % 2 == 0 ? c[1] : c[0]);
        if (role == Qt::ForegroundRole)
            return MarketColour(sign > 0 ? c[4] : sign < 0 ? c[6] : c[2]);
        if (role == Qt::TextAlignmentRole)
            return int((type <= 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        // Copying, printing and the filter by cell all read this display text, so a change of
        // format here reaches them too.
        return QString::fromStdString(CImbMonRows::CellText(
            info, type, [this](long long q) { return m_Shell.FormatQty(q); },
            [this](double p) { return m_Shell.FormatPrice(p); }));
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= 8)
            return {};
        if (role == Qt::TextAlignmentRole)
            return int((section <= 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        // The text may carry the column's filter condition, so the header has to be told when the
        // filter changes.
        return m_Frame.HeadingText(section);
    }
    void Reset()
    {
        // A reset makes the view drop its selection and current cell; Repaint, the caller, puts
        // them back.
        beginResetModel();
        endResetModel();
    }

private:
    CImbMonFrame& m_Frame;
    IImbMonShell& m_Shell;
};

CImbMonFrame::CImbMonFrame(IImbMonShell& shell, int sectionNumber)
    : CSectionFrame("ImbalanceMonitor", [this](bool asTemplate) { WriteSettings(asTemplate); }),
      m_Shell(shell)
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x4;
    m_nMailPane = 3;
    setObjectName("imbMonFrame");
    m_strSection = "ImbalanceMonitor-" + std::to_string(sectionNumber);
    const std::string file = m_Shell.SettingsFile();
    // The first window starts from the template: if its section is still empty, the keys of
    // section 0 are copied into it. This has to happen before LoadSettings reads the section.
    if (m_strSection == "ImbalanceMonitor-1" && GetPrivateProfileSection("ImbalanceMonitor-1", file.c_str()).empty())
        for (const auto& [key, value] : GetPrivateProfileSection("ImbalanceMonitor-0", m_Shell.TemplateFile().c_str()))
            WritePrivateProfileString("ImbalanceMonitor-1", key.c_str(), value.c_str(), file.c_str());
    // The rows ask the frame for permission and filter matches through these two functions, so
    // they have to be set before the first reload.
    m_Rows.Entitled = [this](int id) { return m_Shell.Entitled(id); };
    m_Rows.Matches = [this](const CMdxInfo& info) { return m_Filter.MatchesRow(info); };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBar = new QWidget(central);
    auto* bar = new QHBoxLayout(m_pBar);
    bar->setContentsMargins(2, 2, 2, 2);
    m_pSymbol = new CSymbolCombo(m_pBar);
    SetCtrlId(m_pSymbol, 1635);
    // Enter must not add entries by itself; ApplySymbol adds the text to the history once it is
    // applied.
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pSymbol->lineEdit()->setMaxLength(30);
    m_pMulti = new QCheckBox(tr("Multi"), m_pBar);
    SetCtrlId(m_pMulti, 1648);
    bar->addWidget(m_pSymbol, 1);
    bar->addWidget(m_pMulti);
    m_pListButton = new QPushButton(tr("List..."), m_pBar);
    SetCtrlId(m_pListButton, 1037);
    bar->addWidget(m_pListButton);
    connect(m_pListButton, &QPushButton::clicked, this, [this] { RunSymbolListDialog(); });
    auto* grid = new CDragTable(central);
    // The table asks for the text through this function, so it gets the selection as it stands at
    // that moment.
    grid->DragText = [this] { return DragText(); };
    m_pGrid = grid;
    m_pHeader = new CFilterMarkHeader(m_pGrid);
    m_pHeader->Filtered = [this](int type) { return m_Filter.Has(type); };
    // Replaces the grid's default header, so it comes before the header settings and connections
    // below, which would otherwise be made on the old one.
    m_pGrid->setHorizontalHeader(m_pHeader);
    m_pModel = new CImbMonModel(*this, m_Shell);
    m_pGrid->setModel(m_pModel);
    // setModel creates the selection model, so these connections have to follow it.
    connect(m_pGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { TrackSelection(); });
    // The current cell and the selection can change separately, so both signals are watched.
    connect(m_pGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TrackSelection(); });
    SetCtrlId(m_pGrid, 2251);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->viewport()->setAcceptDrops(true);
    // Drag and drop events of a table arrive at its viewport; eventFilter handles them there.
    m_pGrid->viewport()->installEventFilter(this);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->verticalHeader()->setDefaultSectionSize(18);
    m_pGrid->horizontalHeader()->setSectionsMovable(true);
    m_pGrid->horizontalHeader()->setSectionsClickable(true);
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int type) {
        m_Rows.ClickHeading(type);
        Repaint();
    });
    m_pGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A click below the last row has no valid index: row -1 stands for no record, while the
        // column is still found from the horizontal position.
        const QModelIndex at = m_pGrid->indexAt(p);
        SetClickedCell(at.isValid() ? at.row() : -1,
                       at.isValid() ? at.column() : m_pGrid->horizontalHeader()->logicalIndexAt(p.x()), false);
        QMenu* menu = BuildRowMenu();
        // popup returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_pGrid->viewport()->mapToGlobal(p));
    });
    connect(m_pGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { DoubleClickRow(i.row()); });
    layout->addWidget(m_pBar);
    layout->addWidget(m_pGrid, 1);
    setCentralWidget(central);

    auto* status = new CTvlStatusBar(this);
    // UpdateTotals fills pane 0 with the buy total and pane 1 with the sell total.
    status->SetPanes({200, 200, -1, 15});
    AttachStatusBar(status);
    setStatusBar(status);

    // The menu bar's actions also belong to the frame, so their keys (Ctrl+C) work with it hidden.
    for (const ImbMonSubmenu& sub : ImbMonMenuBar(false)) {
        QMenu* m = menuBar()->addMenu(MarketText(sub.title, sub.fallback));
        AddEntries(*m, sub.entries, true);
        // A menu opened from the bar has no clicked cell. Clearing the last one keeps commands for
        // a heading or a data cell from acting on an old click.
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            m_bClickHeading = false;
            m_pClickRecord = nullptr;
            UpdateActions(*m);
        });
    }

    // A command the frame does not know is passed on to the main window.
    m_pDrag = new CHeaderDrag(*this, *m_pGrid->horizontalHeader(), {}, [this](unsigned id) {
        if (!RunFrameCommand(id))
            m_Shell.MainCommand(id);
    });
    m_pDrag->FillSections = [this](QMenu& menu) {
        m_bClickHeading = true;
        m_pClickRecord = nullptr;
        // Set before the sections are added, because AddEntries works out from the clicked column
        // which commands are enabled.
        m_nClickType = m_pDrag->PressedSection();
        AddMenuBarSections(menu, true);
    };

    connect(m_pSymbol->lineEdit(), &QLineEdit::returnPressed, this, [this] { ApplySymbol(true); });
    // A chosen entry of the list is applied as the single symbol; the set takes only Enter.
    connect(m_pSymbol, &QComboBox::activated, this, [this] {
        if (!m_Rows.MultiSym)
            ApplySymbol(true);
    });
    // Runs on each edit, so the field shows at once that its text is no longer the applied symbol.
    connect(m_pSymbol->lineEdit(), &QLineEdit::textChanged, this, [this] { UpdateSymbolColour(); });
    // The box forwards the keys and the focus of its field: both are watched.
    m_pSymbol->installEventFilter(this);
    m_pSymbol->lineEdit()->installEventFilter(this);
    connect(m_pMulti, &QCheckBox::toggled, this, [this](bool on) { OnMultiSym(on); });

    m_pKeys = new CMarketKeys(*this, [this] { return m_Shell.HotKeys(); },
                              [this](const CHotKeyRow& row) { OnHotkeyAction(row); });

    // Comes after the controls exist, since it writes into the symbol box, the tick box, the list
    // button and the grid, and before the lines below, which use the flags it sets.
    LoadSettings();
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
    m_pBar->setVisible(m_bSymbolBar);
    status->setVisible(m_bStatus);
    m_pGrid->horizontalHeader()->setVisible(m_bHeader);
    // Needs the loaded colours and font as well as the attached status bar.
    ApplyLook();
    // The default widths never cut a heading; saved widths are the trader's.
    if (m_bFitWidths)
        m_pHeader->FitHeadings();
}

CImbMonFrame::~CImbMonFrame()
{
    // The grid outlives the members its model and header read; it asks them nothing more.
    m_pHeader->Filtered = nullptr;
    // Qt deletes child widgets after the members of this class are destroyed. Without a model the
    // grid cannot reach m_Rows or m_Filter in between.
    m_pGrid->setModel(nullptr);
}

// The table is indexed without a check, so type has to be 0 to 7.
QString CImbMonFrame::HeadingText(int type) const
{
    // A filtered column's heading shows its condition after the column's name.
    const QString name = MarketText(kImbColumns[type].heading, kImbColumns[type].fallback);
    const CFilterItem* condition = m_Filter.Find(type);
    return condition ? name + " " + QString::fromStdString(m_Shell.ConditionText(*condition)) : name;
}

void CImbMonFrame::LoadSettings()
{
    const std::string& sec = m_strSection;
    const std::string file = SectionFile(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    const auto num = [&](const char* key, int def) { return GetPrivateProfileInt(sec.c_str(), key, def, file.c_str()); };
    const auto text = [&](const char* key) { return GetPrivateProfileString(sec.c_str(), key, "", file.c_str()); };
    // Section 0 is the template: its link, snap and symbol values belong to no window and are not
    // loaded, just as WriteSettings leaves them out.
    const bool templ = sec.find("-0") != std::string::npos;
    if (!templ) {
        ReadLinkTabAndSnap(num);
        m_Rows.Applied = text("Symbol").substr(0, 255);
    }
    const std::string list = text("SymbolList").substr(0, 4096);
    std::size_t from = 0;
    // Each piece needs its comma: "A,B," gives A and B, "A,B" gives A alone, and "A,,B," stops
    // after A. A symbol cut in two by the 4096 limit has no comma and is dropped too.
    for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1) {
        const std::string piece = list.substr(from, comma - from);
        if (piece.empty())
            break;
        m_Rows.Symbols.insert(piece);
        m_pSymbol->addItem(QString::fromStdString(piece));
    }
    for (int i = 0; i < 8; ++i)
        m_Colours[i] = ReadMarketColour(sec, kColourKeys[i], kColourDefaults[i], file);
    m_pGrid->setShowGrid(num("SkinGridLines", 1) != 0);
    m_Rows.MultiSym = num("MultiSym", 0) != 0;
    {
        // Loading sets the mode; it applies nothing of the symbol box.
        const QSignalBlocker quiet(m_pMulti);
        m_pMulti->setChecked(m_Rows.MultiSym);
    }
    // With the signal blocked OnMultiSym does not run, so the button follows the mode here.
    m_pListButton->setEnabled(m_Rows.MultiSym);
    // A saved 0 or negative number becomes 1.
    m_Rows.MinQty = std::max(1, num("MinQty", 1));
    m_nDoubleClk = num("DoubleClkAct", 0);
    tvl::settings::LogFont font;
    // Without a saved font the application's font is used.
    m_Font = m_Shell.ReadFont(sec, "", font) ? FontOfLog(font) : QApplication::font();
    const std::string bars = text("ControlBars");
    // These apply when the key is missing: everything on but the symbol bar.
    int v[5] = {1, 1, 0, 1, 1};
    if (!bars.empty()) {
        // When the key is there, fields missing from it count as off, except the heading row.
        // "1,0,1" gives title on, menu off, symbol bar on, status bar off, heading row on.
        int n[5] = {0, 0, 0, 0, 1};
        std::sscanf(bars.c_str(), "%d,%d,%d,%d,%d", &n[0], &n[1], &n[2], &n[3], &n[4]);
        std::copy(std::begin(n), std::end(n), v);
    }
    m_bShowTitle = v[0] != 0, m_bMenu = v[1] != 0, m_bSymbolBar = v[2] != 0, m_bStatus = v[3] != 0, m_bHeader = v[4] != 0;
    // Two parallel lists in visual order: order {1, 0} with widths {90, 0} puts Symbol first at 90
    // wide and Time second, hidden.
    std::vector<int> order, widths;
    AppendInts(text("Columns"), order);
    AppendInts(text("Widths"), widths);
    // With no saved widths the constructor widens the columns to fit their headings.
    m_bFitWidths = widths.empty();
    // Every column gets its default first, so one missing from the saved lists still has a width.
    for (int t = 0; t < 8; ++t)
        m_pGrid->setColumnWidth(t, kImbColumns[t].width);
    for (std::size_t visual = 0; visual < order.size() && visual < 8; ++visual) {
        const int t = order[visual];
        if (t < 0 || t > 7)
            continue;
        // The current place is looked up anew each time, because earlier moves shift the sections.
        // Filling from the left leaves the places already set where they are.
        m_pGrid->horizontalHeader()->moveSection(m_pGrid->horizontalHeader()->visualIndex(t), static_cast<int>(visual));
        // A missing or negative width keeps the default; 0 hides the column.
        if (visual < widths.size() && widths[visual] >= 0) {
            m_pGrid->setColumnWidth(t, widths[visual]);
            m_pGrid->setColumnHidden(t, widths[visual] == 0);
        }
    }
    tvl::frames::PlaceByWindowPos(*this, text("WindowPos"), true, 600, 640);
}

void CImbMonFrame::SaveWindowPos()
{
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    // The template keeps the place of the last window saved.
    CSectionWriter(m_strSection, m_Shell.SettingsFile(), m_Shell.TemplateFile())("WindowPos", pos);
    // When this window is the template itself, the line above has already written the place.
    if (m_strSection != "ImbalanceMonitor-0")
        WritePrivateProfileString("ImbalanceMonitor-0", "WindowPos", pos.c_str(), m_Shell.TemplateFile().c_str());
}

void CImbMonFrame::WriteSettings(bool templ)
{
    std::string sec;
    // SectionToSave fills in the section to write; false means there is nothing to save.
    if (!CSectionWriter::SectionToSave(m_strSection, "ImbalanceMonitor", templ, sec))
        return;
    const CSectionWriter write(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    // The order has to match the five fields LoadSettings reads. The bars are asked with isHidden,
    // their own state, because isVisible would also be false while the whole frame is hidden.
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(!menuBar()->isHidden()) + "," +
                             std::to_string(m_bSymbolBar) + "," + std::to_string(GetStatusBar() && !GetStatusBar()->isHidden()) +
                             "," + std::to_string(m_bHeader));
    for (int i = 0; i < 8; ++i)
        write(kColourKeys[i], MarketColourText(m_Colours[i]));
    write("SkinGridLines", m_pGrid->showGrid() ? "1" : "0");
    write("MultiSym", m_Rows.MultiSym ? "1" : "0");
    write("MinQty", std::to_string(m_Rows.MinQty));
    write("DoubleClkAct", std::to_string(m_nDoubleClk));
    if (m_Font)
        m_Shell.WriteFont(sec, "", LogOfFont(*m_Font));
    // LoadSettings reads these two back as parallel lists in visual order.
    WriteVisualColumns(write, *m_pGrid, 8, "Columns", "Widths");
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    // The section being written decides, not the window's own: saving a normal window as the
    // template leaves its link, snap and symbol values out.
    if (sec.find("-0") == std::string::npos) {
        write("Tabstop", std::to_string(m_bTabStop));
        write("Topmost", std::to_string(m_bTopmost));
        write("LinkGroup", std::to_string(m_nLinkGroup));
        write("SnapParent", std::to_string(m_bSnapParent));
        write("SnapGroup", std::to_string(m_nSnapGroup));
        write("SnapSide", std::to_string(m_nSnapSide));
        write("Symbol", m_Rows.Applied);
    }
    std::string list;
    // The comma after each symbol, the last included, is what LoadSettings needs to take it; an
    // empty piece would end its reading.
    for (const std::string& s : m_Rows.Symbols)
        if (!s.empty())
            list += s + ",";
    write("SymbolList", list);
}

void CImbMonFrame::SetCaption(const std::string& text)
{
    // The text counts in single mode alone, and there only with a symbol applied; in multi mode
    // the caption tells whether the set is empty, so callers may pass an empty text.
    if (m_Rows.MultiSym)
        CBaseFrame::SetCaption(m_Rows.Symbols.empty() ? MarketText(6225, "All Symbols").toStdString() : MarketText(4790, "Symbol List").toStdString());
    else
        CBaseFrame::SetCaption(m_Rows.Applied.empty() ? MarketText(6225, "All Symbols").toStdString() : text);
}

void CImbMonFrame::StartUp()
{
    m_pSymbol->SetAutoComplete(m_Shell.AutoComplete());
    // LoadSettings sets the applied symbol but not the field. Filling the field also recolours it
    // through textChanged.
    if (!m_Rows.Applied.empty())
        m_pSymbol->setCurrentText(QString::fromStdString(m_Rows.Applied));
    Resubscribe();
    SetCaption(m_Rows.Applied);
    UpdateTotals();
}

void CImbMonFrame::Resubscribe()
{
    // OnClosing is the counterpart that withdraws this registration.
    m_Shell.RegisterAlerts(*this, true);
    m_Rows.ReloadAll(m_Shell.Records(), true);
    Repaint();
}

void CImbMonFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (msg == nullptr)
        return;
    // This type replaces all rows at once and repaints without waiting for the timer.
    if (msg->MsgType == 60) {
        m_Rows.ReloadAll(m_Shell.Records(), true);
        Repaint();
        return;
    }
    const int t = msg->MsgType;
    if (t != 90 && t != 167 && t != 181 && t != 190 && t != 193)
        return;
    // The message only marks the rows as changed. Sorting and painting wait for the timer, so
    // fifty messages between two ticks cost one resort.
    m_bDirty = true;
    // A message of a listed type that is not a CAlert2Msg changes no row here, but the timer still
    // repaints.
    if (auto* a = dynamic_cast<CAlert2Msg*>(msg))
        m_Rows.OnImbalance(*a, [this](const std::string& key) { return m_Shell.FindRecord(key); });
}

void CImbMonFrame::OnTimer2s()
{
    if (!m_bDirty)
        return;
    // Cleared before the work, so a message that arrives later marks the rows again.
    m_bDirty = false;
    m_Rows.Resort();
    Repaint();
}

int CImbMonFrame::OnMdxUpdate(void*)
{
    // The whole list is reloaded and shown at once, without the dirty flag.
    m_Rows.ReloadAll(m_Shell.Records(), false);
    Repaint();
    return 0;
}

// Every resort of the rows shows the cache's totals with them.
void CImbMonFrame::Repaint()
{
    // The rows move on every resort: the focus and the selection follow their records.
    m_bRestoring = true;
    // The reset clears the grid's own selection; m_Selected and m_pFocus still name the records to
    // look for.
    m_pModel->Reset();
    QItemSelectionModel* selection = m_pGrid->selectionModel();
    // Each select call emits selectionChanged. Without m_bRestoring, TrackSelection would clear
    // m_Selected while this loop walks it.
    for (const CMdxInfo* info : m_Selected)
        if (const int row = RowOf(info); row >= 0)
            selection->select(m_pModel->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell without touching the selection just restored. A record that
    // is not visible now stays remembered and gets its focus back when it returns, unless the user
    // has moved on.
    if (const int row = RowOf(m_pFocus); row >= 0)
        selection->setCurrentIndex(m_pModel->index(row, std::max(0, m_nFocusColumn)), QItemSelectionModel::NoUpdate);
    m_bRestoring = false;
    UpdateTotals();
}

void CImbMonFrame::TrackSelection()
{
    // Changes made by Repaint itself are not the user's and must not overwrite what is being
    // restored.
    if (m_bRestoring)
        return;
    const auto& rows = m_Rows.Visible();
    const QModelIndex current = m_pGrid->currentIndex();
    // Records are kept instead of row numbers, since the next resort may give the same row another
    // record.
    m_pFocus = current.isValid() && static_cast<std::size_t>(current.row()) < rows.size() ? rows[static_cast<std::size_t>(current.row())] : nullptr;
    m_nFocusColumn = current.isValid() ? current.column() : 0;
    m_Selected.clear();
    for (const QModelIndex& i : m_pGrid->selectionModel()->selectedRows())
        if (static_cast<std::size_t>(i.row()) < rows.size())
            m_Selected.push_back(rows[static_cast<std::size_t>(i.row())]);
}

int CImbMonFrame::RowOf(const CMdxInfo* info) const
{
    if (info == nullptr)
        return -1;
    const auto& rows = m_Rows.Visible();
    // Compares addresses without reading the record, so a remembered pointer is used only once it
    // is found among the visible rows. Returns -1 for null and for a record that is not shown.
    const auto it = std::find(rows.begin(), rows.end(), info);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

void CImbMonFrame::UpdateTotals()
{
    CTvlStatusBar* status = GetStatusBar();
    if (status == nullptr)
        return;
    // The totals cover all records of the cache, not just the rows that pass the filters.
    const ImbTotals t = CImbMonRows::Totals(m_Shell.Records());
    // The histogram takes ints: the totals go as millionths of the scale.
    const auto part = [&](long long v) { return static_cast<int>(v * 1'000'000 / t.Scale); };
    status->SetHistogramValues(0, part(t.Buy), 1'000'000);
    status->SetHistogramValues(1, part(t.Sell), 1'000'000);
    status->SetPaneText(0, QString::fromStdString(m_Shell.FormatQty(t.Buy)));
    status->SetPaneText(1, QString::fromStdString(" " + m_Shell.FormatQty(t.Sell)));
    status->update();
}

// Takes the box's text, trimmed and in capitals. In multi mode it joins the set; otherwise it
// replaces the single symbol, and an empty text then means all symbols. Callers that received the
// symbol from a link pass false, so that it is not sent round the group again.
void CImbMonFrame::ApplySymbol(bool broadcast)
{
    const std::string text = m_pSymbol->currentText().trimmed().toUpper().toStdString();
    if (m_Rows.MultiSym) {
        // An empty box adds nothing to the set, but the filter and the caption are still
        // refreshed.
        if (!text.empty()) {
            m_pSymbol->AddStringToHistory();
            m_Rows.Symbols.insert(text);
        }
    } else {
        m_Rows.Applied = text;
        if (!text.empty()) {
            m_pSymbol->AddStringToHistory();
            if (broadcast && m_nLinkGroup > 0)
                m_Shell.BroadcastLinkedSymbol(*this, text, m_nLinkGroup);
        }
    }
    m_Rows.ApplyFilter();
    Repaint();
    SetCaption(text);
    // Selected, so the next typing replaces the symbol.
    m_pSymbol->lineEdit()->selectAll();
    // The applied symbol may have changed while the field's text did not, and then textChanged
    // does not fire.
    UpdateSymbolColour();
}

void CImbMonFrame::OnMultiSym(bool on)
{
    // Set before ApplySymbol, which branches on it. With "ABC" in the box, ticking adds ABC to the
    // set and unticking makes ABC the single symbol; the set itself is kept while the mode is off.
    m_Rows.MultiSym = on;
    m_pListButton->setEnabled(on);
    if (on)
        m_Rows.Applied.clear();
    ApplySymbol(true);
    m_pSymbol->setFocus();
    m_pSymbol->lineEdit()->selectAll();
}

void CImbMonFrame::UpdateSymbolColour()
{
    // In multi mode the field always has the applied colour; in single mode it has it while its
    // text equals the applied symbol.
    const bool applied = m_Rows.MultiSym || m_pSymbol->currentText().toStdString() == m_Rows.Applied;
    const std::uint32_t colour = GetSkinColor(applied ? 5 : 13);
    // Setting a style sheet on every key stroke is costly, so an unchanged colour is skipped. The
    // test for an empty sheet lets the first call through even if the remembered number happens to
    // match.
    if (colour == m_nSymbolColour && !m_pSymbol->lineEdit()->styleSheet().isEmpty())
        return;
    m_nSymbolColour = colour;
    m_pSymbol->lineEdit()->setStyleSheet(QString("QLineEdit { background-color: %1; }").arg(MarketColour(colour).name()));
}

void CImbMonFrame::DoubleClickRow(int row)
{
    const auto& rows = m_Rows.Visible();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return;
    // A copy, so it stays valid if the call below leads to a reload or resort of the rows.
    const std::string symbol = rows[static_cast<std::size_t>(row)]->Symbol;
    switch (m_nDoubleClk) {
    case 1:
        if (!symbol.empty())
            m_Shell.BroadcastLinkedSymbol(*this, symbol, m_nLinkGroup);
        break;
    case 2: m_Shell.NotifyLinkGroup(*this); break;
    // The setting's number is itself the action passed to OpenFor, the same numbers that
    // OpenForFocus gets from the menu.
    case 3: case 4: case 5: case 6: case 7: case 8: m_Shell.OpenFor(m_nDoubleClk, symbol); break;
    default: break;
    }
}

// True means the command was carried out; false means it was cancelled, failed or is unknown.
// Commands that change the filter leave the switch and refresh the grid at the end, while saving
// returns directly because the rows stay the same.
bool CImbMonFrame::RunCommand(unsigned id, int row, int type)
{
    const auto& rows = m_Rows.Visible();
    // Without a valid row there is no record, which matters to the filter by cell alone;
    // ConfirmSave passes -1 for row and column.
    const CMdxInfo* info = row >= 0 && static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)] : nullptr;
    const auto warn = [this](const std::string& path) { WarnFile(path); };
    switch (id) {
    case ID_FILTER_BY_CELL:
        // The filter gets the text as shown in the cell along with its record.
        if (info == nullptr || !m_Filter.FilterByCell(type, m_pModel->data(m_pModel->index(row, type), Qt::DisplayRole).toString().toStdString(), info))
            return false;
        break;
    case ID_CLEAR_COLUMN: m_Filter.ClearColumn(type); break;
    case ID_CLEAR_ALL:
        if (!ConfirmSave())
            return false;
        m_Filter.ClearAll();
        break;
    case ID_OPEN_FILTER: {
        // Asked before the file dialog, so Cancel here leaves the conditions and opens nothing.
        if (!ConfirmSave())
            return false;
        const QString path = QFileDialog::getOpenFileName(this, {}, {}, tr("Filters (*.flt);;All files (*)"));
        if (path.isEmpty())
            return false;
        // After a failed load the warning is shown and the refresh still runs, so the grid matches
        // whatever the filter then holds.
        if (!m_Filter.Load(path.toStdString()))
            warn(path.toStdString());
        break;
    }
    case ID_SAVE_FILTER:
    case ID_SAVE_FILTER_AS: {
        std::string path = m_Filter.FileName();
        // A filter that has no file yet is saved as if under a new name. Cancelling the dialog
        // gives an empty path and returns false, which also stops a caller waiting in ConfirmSave.
        if (id == ID_SAVE_FILTER_AS || path.empty())
            path = QFileDialog::getSaveFileName(this, {}, QString::fromStdString(path), tr("Filters (*.flt);;All files (*)")).toStdString();
        if (path.empty())
            return false;
        if (m_Filter.WriteFile(path))
            return true;
        warn(path);
        return false;
    }
    default: return false;
    }
    FiltersChanged();
    return true;
}

bool CImbMonFrame::ConfirmSave()
{
    // Changed conditions are not dropped without asking; Cancel keeps them and stops the caller.
    const unsigned question = m_Filter.SaveQuestion();
    if (question == 0)
        return true;
    const std::string path = m_Filter.FileName();
    // Question 3767 names the current file and a Yes writes to it; the other question leads to the
    // save dialog.
    const std::string text = question == 3767 ? tvl::FormatResText(LoadResString(3767), {tvl::monitor::FileTitle(path)})
                                              : LoadResString(3766);
    const int answer = XMessageBox(this, text, LoadResString(3016), MB_YESNOCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL);
    if (answer == IDCANCEL)
        return false;
    // With No the caller goes on and the changes are lost.
    if (answer != IDYES)
        return true;
    // A save dialog cancelled after Yes keeps the changes: the caller stops.
    return question == 3767 ? m_Filter.WriteFile(path) || (WarnFile(path), false) : RunCommand(ID_SAVE_FILTER_AS, -1, -1);
}

void CImbMonFrame::WarnFile(const std::string& path)
{
    // The resource text marks the place of the path with %s, which is turned into Qt's %1 before
    // arg fills it in.
    QMessageBox::warning(this, MarketText(3016, "Filter"),
                         MarketText(2935, "Cannot open %1").replace("%s", "%1").arg(QString::fromStdString(path)));
}

void CImbMonFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // Symbols of other link groups are ignored.
    if (group != m_nLinkGroup)
        return;
    // A first text containing ".O" is replaced by the second one before the root is taken.
    const std::string s = symbol.find(".O") != std::string::npos ? text2 : symbol;
    m_pSymbol->setCurrentText(QString::fromStdString(m_Shell.Root(s)));
    // Applied without broadcast; otherwise windows of one group would keep sending each other the
    // same symbol.
    ApplySymbol(false);
}

void CImbMonFrame::OnSettingsChanged(int, int)
{
    m_pSymbol->SetAutoComplete(m_Shell.AutoComplete());
    // The cells are formatted through the shell whenever they are drawn, so a repaint is enough to
    // show changed formats.
    Repaint();
}

void CImbMonFrame::RunSymbolListDialog()
{
    if (!m_Rows.MultiSym)
        return;
    // The dialog works on a copy, so Cancel leaves the set and the box as they were.
    const std::vector<std::string> symbols(m_Rows.Symbols.begin(), m_Rows.Symbols.end());
    CHeldDialog<CSymbolListDlg> dialog(symbols, SymbolListRulesOf(695, m_Shell), this);
    if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    // A symbol listed twice is one key of the set and two entries of the box's list.
    m_Rows.Symbols.clear();
    m_pSymbol->clear();
    for (const std::string& s : dialog->Symbols()) {
        m_Rows.Symbols.insert(s);
        m_pSymbol->addItem(QString::fromStdString(s));
    }
    m_Rows.ApplyFilter();
    Repaint();
    // In multi mode the caption ignores its text and depends on whether the set is empty.
    SetCaption("");
}

void CImbMonFrame::ApplyLook()
{
    CTvlStatusBar* status = GetStatusBar();
    if (status != nullptr) {
        // Pane 0 takes the buy colours and pane 1 the sell colours, matching the order in which
        // UpdateTotals fills them.
        status->SetHistogram(0, true, false, m_Colours[3], m_Colours[3]);
        status->SetHistogram(1, true, true, m_Colours[5], m_Colours[5]);
        status->SetTextColor(0, m_Colours[4]);
        status->SetTextColor(1, m_Colours[6]);
        status->SetTextFormat(0, Qt::AlignRight | Qt::AlignVCenter);
        status->SetTextFormat(1, Qt::AlignLeft | Qt::AlignVCenter);
        status->repaint();
    }
    // The sheet colours the area without cells and the grid lines; the cells get their own colours
    // from the model.
    m_pGrid->setStyleSheet(QString("QTableView { background-color: %1; color: %2; gridline-color: %3; }")
                               .arg(MarketColour(m_Colours[1]).name(), MarketColour(m_Colours[2]).name(),
                                    MarketColour(m_Colours[7]).name()));
    if (m_Font) {
        m_pGrid->setFont(*m_Font);
        m_pGrid->horizontalHeader()->setFont(*m_Font);
        // The rows take the font's height; the heading row 1.44 times that.
        const int height = QFontMetrics(*m_Font).height() + 6;
        // With a font 14 pixels high the rows take 20 and the heading row 28, as 28.8 is cut down.
        m_pGrid->verticalHeader()->setDefaultSectionSize(height);
        m_pGrid->horizontalHeader()->setFixedHeight(static_cast<int>(height * 1.44));
    }
}

void CImbMonFrame::RunSettingsDialog()
{
    // The dialog gets a copy of the settings, so nothing changes unless it is accepted.
    ImbMonSettingsData data;
    std::copy(std::begin(m_Colours), std::end(m_Colours), data.Colours);
    data.GridLines = m_pGrid->showGrid();
    data.MinQty = m_Rows.MinQty;
    data.DoubleClkAct = m_nDoubleClk;
    data.Font = m_Font;
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (int visual = 0; visual < 8; ++visual) {
        // The dialog lists the columns in the order on screen, so each visual place is translated
        // to its column type.
        const int type = header->logicalIndex(visual);
        data.Headings.push_back(HeadingText(type));
        data.Shown.push_back(!m_pGrid->isColumnHidden(type) && m_pGrid->columnWidth(type) > 0);
    }
    CHeldDialog<CImbMonSettingsDlg> dialog(data, this);
    if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    const ImbMonSettingsData& out = dialog->Data();
    std::copy(std::begin(out.Colours), std::end(out.Colours), m_Colours);
    m_Rows.MinQty = out.MinQty;
    m_nDoubleClk = out.DoubleClkAct;
    m_pGrid->setShowGrid(out.GridLines);
    if (out.Font && m_Font)
        m_Font = out.Font;
    ApplyLook();
    // Runs after ApplyLook has set the new font, and before the widths are read below, so that
    // they already fit the headings.
    m_pHeader->FitHeadings();
    std::vector<int> widths;
    for (int visual = 0; visual < 8; ++visual) {
        const int type = header->logicalIndex(visual);
        // A hidden column goes in as 0, in the same visual order as the ticks in out.Shown.
        widths.push_back(m_pGrid->isColumnHidden(type) ? 0 : m_pGrid->columnWidth(type));
    }
    widths = WidthsOfTicks(widths, out.Shown);
    for (int visual = 0; visual < 8; ++visual) {
        const int type = header->logicalIndex(visual);
        const int w = widths[static_cast<std::size_t>(visual)];
        // A width of 0 hides the column and is not set as its width.
        m_pGrid->setColumnHidden(type, w == 0);
        if (w > 0)
            m_pGrid->setColumnWidth(type, w);
    }
    // The smallest quantity may have changed, so the rows are filtered again, not just redrawn.
    m_Rows.ApplyFilter();
    Repaint();
}

// Gives the remembered record only while it is visible, so commands do not act on one that the
// filters have hidden.
const CMdxInfo* CImbMonFrame::FocusRecord() const { return RowOf(m_pFocus) >= 0 ? m_pFocus : nullptr; }

void CImbMonFrame::SendLinkedSymbol()
{
    const CMdxInfo* info = FocusRecord();
    // Needs a visible focus record with a symbol and a link group above 0; otherwise nothing is
    // sent.
    if (info != nullptr && !info->Symbol.empty() && m_nLinkGroup > 0)
        m_Shell.BroadcastLinkedSymbol(*this, info->Symbol, m_nLinkGroup);
}

void CImbMonFrame::OnHotkeyAction(const CHotKeyRow& row)
{
    // Two actions concern this window's link group and are handled here; all others go to the
    // shell.
    if (row.Action == 27)
        SendLinkedSymbol();
    else if (row.Action == 30)
        m_Shell.NotifyLinkGroup(*this);
    else
        m_Shell.RunGlobalHotkeyAction(*this, row);
}

void CImbMonFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    // The same choice of text as in SetLinkedSymbol, but without a test of the group; the symbol
    // is not broadcast here either.
    const std::string s = text1.find(".O") != std::string::npos ? text2 : text1;
    m_pSymbol->setCurrentText(QString::fromStdString(m_Shell.Root(s)));
    ApplySymbol(false);
}

std::string CImbMonFrame::CopyText() const
{
    // Takes the cells as they are displayed, so the copied numbers have the grid's format.
    return SelectedRowsText(*m_pGrid, 8, static_cast<std::size_t>(m_pModel->rowCount()), [this](int row, int column) {
        return m_pModel->data(m_pModel->index(row, column), Qt::DisplayRole).toString().toStdString();
    });
}

void CImbMonFrame::Copy()
{
    const std::string text = CopyText();
    // With no text to copy, the clipboard keeps what it had.
    if (!text.empty())
        QApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string CImbMonFrame::DragText() const
{
    std::vector<int> order;
    for (const QModelIndex& i : m_pGrid->selectionModel()->selectedRows())
        order.push_back(i.row());
    // selectedRows promises no order, so the rows are sorted to give the symbols from top to
    // bottom.
    std::sort(order.begin(), order.end());
    std::vector<std::string> symbols;
    for (int r : order)
        if (static_cast<std::size_t>(r) < m_Rows.Visible().size())
            symbols.push_back(m_Rows.Visible()[static_cast<std::size_t>(r)]->Symbol);
    return ImbMonDragText(symbols);
}

bool CImbMonFrame::DropText(const std::string& payload)
{
    const DroppedSymbol d = DecodeDrop(payload);
    // A payload without a symbol is refused before the box or the filter is touched.
    if (d.Symbol.empty())
        return false;
    m_pSymbol->setCurrentText(QString::fromStdString(d.Symbol));
    // A drop counts as the user's own choice, so it is broadcast to the link group.
    ApplySymbol(true);
    m_Shell.QueueLinkEvent(m_nLinkGroup, d.First, d.Second);
    return true;
}

bool CImbMonFrame::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    // Both the box and its field are watched for Backspace, but loss of focus is taken from the
    // box alone, so leaving it applies the symbol once.
    if (watched == m_pSymbol || watched == m_pSymbol->lineEdit()) {
        // Backspace empties the whole symbol before the key reaches the field.
        if (t == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace)
            m_pSymbol->setCurrentText(QString());
        // Leaving the box applies a single symbol (not when its own list opens).
        if (watched == m_pSymbol && t == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason && !m_Rows.MultiSym)
            ApplySymbol(true);
        // The event still goes on, so the key reaches the field after the text has been emptied.
        return CBaseFrame::eventFilter(watched, e);
    }
    if (watched == m_pGrid->viewport() && (t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop)) {
        // The drag enter and drag move events derive from QDropEvent, so the cast holds for all
        // three types.
        auto* d = static_cast<QDropEvent*>(e);
        // The grid's own rows dragged back onto it change nothing.
        if (!d->mimeData()->hasText() || d->source() == m_pGrid)
            return false;
        // Offered as a copy, so the source has no reason to remove its data.
        d->setDropAction(Qt::CopyAction);
        d->accept();
        if (t == QEvent::Drop)
            DropText(d->mimeData()->text().toStdString());
        // True keeps the table from handling the event as well.
        return true;
    }
    return CBaseFrame::eventFilter(watched, e);
}

int CImbMonFrame::PrintTo(QPrinter& printer) const
{
    // The visible rows as a table, in the grid's column order, over as many pages as they take.
    QHeaderView* header = m_pGrid->horizontalHeader();
    QString html = "<table border=1 cellspacing=0 cellpadding=2><tr>";
    // Remembers the printed columns, so that the cells below line up with the headings.
    std::vector<int> types;
    for (int visual = 0; visual < 8; ++visual) {
        const int type = header->logicalIndex(visual);
        if (m_pGrid->isColumnHidden(type) || m_pGrid->columnWidth(type) <= 0)
            continue;
        types.push_back(type);
        // Escaped, because a filter condition in the heading may contain characters such as "<".
        html += "<th>" + HeadingText(type).toHtmlEscaped() + "</th>";
    }
    html += "</tr>";
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        html += "<tr>";
        for (int type : types)
            html += QString("<td align=%1>").arg(type <= 2 ? "left" : "right") +
                    m_pModel->data(m_pModel->index(r, type), Qt::DisplayRole).toString().toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    html += "</table>";
    QTextDocument doc;
    doc.setDefaultFont(m_Font.value_or(m_pGrid->font()));
    doc.setHtml("<h3>" + windowTitle().toHtmlEscaped() + "</h3>" + html);
    doc.print(&printer);
    return doc.pageCount();
}

void CImbMonFrame::SetClickedCell(int row, int type, bool heading)
{
    // The record, not its row: the rows may resort while the menu is open.
    const auto& rows = m_Rows.Visible();
    // A menu command turns the record back into its row with RowOf when it runs.
    m_pClickRecord = row >= 0 && static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)] : nullptr;
    m_nClickType = type;
    m_bClickHeading = heading;
}

ImbMonCommandState CImbMonFrame::CommandState() const
{
    // One snapshot of the window's state, from which the commands' enabled and ticked states are
    // derived.
    ImbMonCommandState st;
    const CMdxInfo* focus = FocusRecord();
    st.FocusRecord = focus != nullptr;
    st.FocusSymbol = focus != nullptr && !focus->Symbol.empty();
    st.LinkGroup = m_nLinkGroup;
    // OnHeading and OnDataCell exclude each other through m_bClickHeading, and both need a column
    // of 0 or more.
    st.OnHeading = m_bClickHeading && m_nClickType >= 0 && m_nClickType < 8;
    st.OnDataCell = !m_bClickHeading && m_pClickRecord != nullptr && m_nClickType >= 0;
    st.ColumnFiltered = m_nClickType >= 0 && m_Filter.Has(m_nClickType);
    st.AnyCondition = !m_Filter.Empty();
    st.SymbolBar = m_bSymbolBar;
    st.MenuBar = !menuBar()->isHidden();
    st.HeaderRow = m_bHeader;
    return st;
}

void CImbMonFrame::AddEntries(QMenu& menu, const std::vector<ImbMonMenuEntry>& entries, bool frameKeys)
{
    const ImbMonCommandState st = CommandState();
    for (const ImbMonMenuEntry& e : entries) {
        // An entry without a command stands for a separator.
        if (e.command == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(MarketText(e.text, e.fallback));
        // The number stays with the action, so UpdateActions can find its command later without
        // the entry list.
        a->setProperty("cmdId", e.command);
        a->setCheckable(ImbMonCheckable(e.command));
        // Copied into the lambda by value, because the entry may be gone when the action is
        // triggered.
        const unsigned id = e.command;
        connect(a, &QAction::triggered, this, [this, id] { RunFrameCommand(id); });
        // Only the menu bar asks for this. A popup doing the same would leave further Ctrl+C
        // actions on the frame, and Qt runs none of several equal shortcuts when they are
        // ambiguous.
        if (frameKeys) {
            if (id == kImbCopy)
                a->setShortcut(QKeySequence::Copy);
            addAction(a);
        }
    }
    UpdateActions(menu, st);
}

void CImbMonFrame::UpdateActions(QMenu& menu) { UpdateActions(menu, CommandState()); }

void CImbMonFrame::UpdateActions(QMenu& menu, const ImbMonCommandState& st)
{
    for (QAction* a : menu.actions()) {
        const unsigned id = a->property("cmdId").toUInt();
        // Separators and submenu titles carry no cmdId, which reads as 0, and are left alone.
        if (id == 0)
            continue;
        a->setEnabled(ImbMonEnabled(id, st));
        if (a->isCheckable())
            a->setChecked(ImbMonChecked(id, st));
    }
}

void CImbMonFrame::AddMenuBarSections(QMenu& menu, bool headingCommands)
{
    bool first = true;
    // Each menu of the bar becomes a submenu, with separators between them but none before the
    // first.
    for (const ImbMonSubmenu& sub : ImbMonMenuBar(headingCommands)) {
        if (!first)
            menu.addSeparator();
        first = false;
        AddEntries(*menu.addMenu(MarketText(sub.title, sub.fallback)), sub.entries, false);
    }
}

QMenu* CImbMonFrame::BuildRowMenu()
{
    // SetClickedCell has to come first, because AddEntries sets the enabled states from the
    // clicked cell. The caller arranges for the menu's deletion.
    auto* menu = new QMenu(this);
    AddEntries(*menu, ImbMonRowMenu(), false);
    // Without the heading row its menu is reached from here.
    if (!m_bHeader) {
        menu->addSeparator();
        AddMenuBarSections(*menu, false);
        m_pDrag->AddWindowItems(*menu);
    }
    return menu;
}

void CImbMonFrame::EditColumn(int type)
{
    // A click beside all columns gives -1, so there is nothing to edit.
    if (type < 0 || type > 7)
        return;
    const CFilterItem* current = m_Filter.Find(type);
    // The dialogs change this copy; the filter is touched only after OK.
    CFilterItem work;
    if (current != nullptr)
        work = *current;
    else
        work.m_nKind = CImbMonFilter::KindOf(type);
    tvl::monitor::ColumnDialogRequest request;
    request.key = type;
    request.columnType = CImbMonFilter::KindOf(type);
    request.listKind = type == 2 ? 13 : 0;
    // The plain column name, without the condition that HeadingText would add.
    request.heading = MarketText(kImbColumns[type].heading, kImbColumns[type].fallback).toStdString();
    request.monitor = true;
    request.existing = current != nullptr;
    bool ok = false;
    // The symbol column has a dialog of its own, which writes straight into the working copy.
    if (type == 1) {
        ok = tvl::monitor::RunSymbolDialog(this, request, work);
    } else {
        tvl::monitor::CTmFilterColumnDlg dialog(this);
        dialog.Condition = work;
        dialog.ColumnType = request.columnType;
        dialog.ListKind = request.listKind;
        dialog.Heading = request.heading;
        // Editing a condition keeps the other windows off, as the program's modal dialogs do.
        ok = (current != nullptr ? m_Shell.RunModal(dialog) : dialog.exec()) == QDialog::Accepted;
        if (ok)
            work = dialog.Condition;
    }
    if (!ok)
        return;
    m_Filter.SetAt(type, work);
    FiltersChanged();
}

void CImbMonFrame::FiltersChanged()
{
    m_Rows.ApplyFilter();
    // The heading text contains the condition, so the header has to read all eight again before
    // they are fitted.
    m_pModel->headerDataChanged(Qt::Horizontal, 0, 7);
    // A heading that grew by its condition ("Market (N)") is not cut.
    m_pHeader->FitHeadings();
    m_pHeader->viewport()->update();
    Repaint();
}

void CImbMonFrame::OpenForFocus(int action)
{
    // Without a visible focus record the command does nothing.
    if (const CMdxInfo* info = FocusRecord())
        m_Shell.OpenFor(action, info->Symbol);
}

// True means the command belongs to this window, even if it was cancelled or had nothing to act
// on; false lets the heading menu pass it to the main window.
bool CImbMonFrame::RunFrameCommand(unsigned id)
{
    switch (id) {
    case kImbLevelOne: OpenForFocus(3); return true;
    case kImbLevelTwo: OpenForFocus(4); return true;
    case kImbTimeSales: OpenForFocus(IImbMonShell::kOpenTimeSales); return true;
    case kImbChartProgram: OpenForFocus(6); return true;
    case kImbStockChart: OpenForFocus(7); return true;
    case kImbSymbolBar:
        m_bSymbolBar = !m_bSymbolBar;
        m_pBar->setVisible(m_bSymbolBar);
        return true;
    // The menu bar's own state is the only record of this choice; WriteSettings reads it from
    // there.
    case kImbMenuBar: menuBar()->setVisible(menuBar()->isHidden()); return true;
    case kImbHeaderRow:
        m_bHeader = !m_bHeader;
        m_pGrid->horizontalHeader()->setVisible(m_bHeader);
        return true;
    case kImbSettings: RunSettingsDialog(); return true;
    case kImbSendLink: SendLinkedSymbol(); return true;
    case kImbLinkNotice: m_Shell.NotifyLinkGroup(*this); return true;
    case kImbEditColumn: EditColumn(m_nClickType); return true;
    case kImbClearColumn:
    case kImbClearAll:
    case kImbOpenFilter:
    case kImbSaveFilter:
    case kImbSaveFilterAs:
    // The clicked record's row is looked up now. If the record has left the grid since the click
    // the row is -1, and the filter by cell does nothing.
    case kImbFilterByCell: RunCommand(id, RowOf(m_pClickRecord), m_nClickType); return true;
    case ID_COPY: Copy(); return true;
    case ID_LINK_WINDOW: m_pKeys->StartLinking(); return true;
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW:
        RunPrint(this, PrintKindOf(id), [this](QPrinter& p) { PrintTo(p); },
                 [this](QDialog& d) { return m_Shell.RunModal(d); });
        return true;
    default: return false;
    }
}

// Withdraws the registration made by Resubscribe, so that alerts are no longer requested for a
// closed window.
void CImbMonFrame::OnClosing() { m_Shell.RegisterAlerts(*this, false); }

} // namespace tvl::marketinfo
