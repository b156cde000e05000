// The market status window: its list model, filter bar wiring, alerts, rebuilds, totals, linking,
// copy, the symbol-list dialog and the window's section.
#include "FrontEnd/Zari/marketinfo/status/MdxFrame.h"
#include "FrontEnd/Zari/frames/WindowPosPlace.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/common/CopyRows.h"
#include "FrontEnd/Zari/marketinfo/common/DragTable.h"
#include "FrontEnd/Zari/marketinfo/common/SectionWriter.h"
#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"
#include "FrontEnd/Zari/marketinfo/core/MarketDrag.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "FrontEnd/Zari/marketinfo/status/MdxSettingsDlg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/marketinfo/status/MdxFilterBar.h"
#include "FrontEnd/Zari/marketinfo/status/MdxShell.h"
#include "gui/controls/HeldDialog.h"
#include "gui/controls/ColumnFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/StatusBar.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace tvl::marketinfo {

namespace {

// One column of the list: the string resource of its heading, the built-in text handed along with
// it, the starting width in pixels and whether the cells align right. A width of 0 means the
// column starts hidden.
struct ColumnDef {
    unsigned heading;
    const char* fallback;
    int width;
    bool right;
};

// The position in this table is the logical column number. CellText, the colour test for columns 4
// and 5 and the saved MdxStatusColumns and MdxStatusWidths all count by it, so a new order here
// would give saved settings to the wrong columns. Side, Qty, Mkt, Clearing, Reference and Paired
// have width 0 and stay hidden until the settings show them.
const ColumnDef kColumns[10] = {
    {2679, "Time", 60, false},   {4541, "Cat", 50, false},    {2619, "Symbol", 60, false},
    {2640, "Description", 450, false}, {2723, "Side", 0, false}, {2724, "Qty", 0, true},
    {6204, "Mkt", 0, false},     {7445, "Clearing", 0, true}, {7443, "Reference", 0, true},
    {7444, "Paired", 0, true},
};

// Two decimals, so 12.5 reads "12.50". snprintf cuts a longer text to fit the buffer and still
// ends it with a null.
std::string PriceText(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

} // namespace

// The shown lines as the list's rows; the side and quantity cells take the buy or sell colour.
class CMdxTableModel : public QAbstractTableModel {
public:
    // The colours are held by reference to the frame's own array, so a colour changed by the
    // settings dialog is used at the next paint without telling the model.
    CMdxTableModel(CMdxFrame& frame, IMdxShell& shell, const std::uint32_t (&colours)[4])
        : QAbstractTableModel(&frame), m_Frame(frame), m_Shell(shell), m_Colours(colours)
    {
    }
    // The count is read live from the frame's lines, and the view learns of a change when Reset
    // runs. Whatever changes the shown lines must therefore be followed by Repaint.
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_Frame.Lines().Shown().size()); }
    int columnCount(const QModelIndex& = {}) const override { return 10; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto& shown = m_Frame.Lines().Shown();
        // The cast turns a negative row into a huge number, so the single size test below covers
        // both ends.
        const auto r = static_cast<std::size_t>(index.row());
        if (r >= shown.size())
            return {};
        const CMdxRow& row = *shown[r];
        const int c = index.column();
        if (role == Qt::BackgroundRole)
            return MarketColour(m_Colours[0]);
        if (role == Qt::ForegroundRole) {
            if (c == 4 || c == 5) {
                // The side is recognised by comparing its text with the string resource. The empty
                // test matters when the resource yields no text: a line without a side would
                // otherwise equal it and take the buy colour.
                if (row.SideText == LoadResString(3565) && !row.SideText.empty())
                    return MarketColour(m_Colours[2]);
                if (row.SideText == LoadResString(3564) && !row.SideText.empty())
                    return MarketColour(m_Colours[3]);
            }
            return MarketColour(m_Colours[1]);
        }
        if (role == Qt::TextAlignmentRole)
            return int((kColumns[c].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        return QString::fromStdString(CellText(row, c));
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 10)
            return {};
        return MarketText(kColumns[section].heading, kColumns[section].fallback);
    }
    std::string CellText(const CMdxRow& row, int c) const
    {
        switch (c) {
        case 0: return row.Item.Time;
        case 1: return row.CategoryCode;
        case 2: return row.Item.Symbol;
        case 3: return row.Description;
        case 4: return row.SideText;
        case 5: {
            // The buy quantity wins, then the sell quantity: BuyQty 0 and SellQty 500 shows 500,
            // and with neither above zero the cell stays blank.
            const int q = row.Item.BuyQty > 0 ? row.Item.BuyQty : row.Item.SellQty > 0 ? row.Item.SellQty : 0;
            return q > 0 ? m_Shell.FormatVolume(q) : std::string();
        }
        case 6: return row.MarketCode;
        // A price of zero or less means there is none to show, so the cell is blank rather than
        // "0.00"; the reference price follows the same rule.
        case 7: return row.Item.ClearingPrice > 0 ? PriceText(row.Item.ClearingPrice) : std::string();
        case 8: return row.Item.ReferencePrice > 0 ? PriceText(row.Item.ReferencePrice) : std::string();
        case 9: return row.Item.PairedQty > 0 ? std::to_string(row.Item.PairedQty) : std::string();
        default: return {};
        }
    }
    void Reset()
    {
        // A full reset makes the view forget its selection and current cell. Call it through
        // Repaint, which puts both back.
        beginResetModel();
        endResetModel();
    }

private:
    CMdxFrame& m_Frame;
    IMdxShell& m_Shell;
    const std::uint32_t (&m_Colours)[4];
};

// The base class receives a callback into this object before the members below exist, so it must
// not be run until construction has finished. The constructor builds the controls, then loads the
// settings into them; the symbol filter and the alerts wait for StartUp.
CMdxFrame::CMdxFrame(IMdxShell& shell, int sectionNumber, std::string openingSymbol)
    : CSectionFrame("MdxStatus", [this](bool asTemplate) { SaveFrameSettings(asTemplate); }),
      m_Shell(shell), m_strOpening(std::move(openingSymbol))
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x4;
    m_nMailPane = 5;
    setObjectName("mdxFrame");
    // Must be known before LoadSettings, which uses it when placing a window opened on the
    // template section.
    m_bOther = m_Shell.OtherWindowOpen();
    m_strSection = "MdxStatus-" + std::to_string(sectionNumber);
    const std::string file = m_Shell.SettingsFile();
    // The first window starts from the defaults: "MdxStatus-0" is copied into a missing "MdxStatus-1".
    if (m_strSection == "MdxStatus-1" && GetPrivateProfileSection("MdxStatus-1", file.c_str()).empty())
        for (const auto& [key, value] : GetPrivateProfileSection("MdxStatus-0", m_Shell.TemplateFile().c_str()))
            WritePrivateProfileString("MdxStatus-1", key.c_str(), value.c_str(), file.c_str());

    // The lines get their entitlement test, texts and volume format as callbacks; they have to be
    // in place before the first Rebuild.
    m_Lines.Entitled = [this](int id) { return m_Shell.Entitled(id); };
    m_Lines.Texts.text = [](unsigned id) { return LoadResString(id); };
    m_Lines.Texts.volume = [this](int v) { return m_Shell.FormatVolume(v); };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar works on the same filter object as the lines, by reference. A change made in the bar
    // needs no copying back, but values loaded from the profile reach its controls only when
    // ShowValues is called.
    m_pBar = new CMdxFilterBar(m_Lines.Filter, central);
    auto* list = new CDragTable(central);
    list->DragText = [this] { return DragText(); };
    list->BackTab = [this] { m_pBar->SymbolBox()->setFocus(Qt::BacktabFocusReason); };
    m_pList = list;
    m_pModel = new CMdxTableModel(*this, m_Shell, m_Colours);
    m_pList->setModel(m_pModel);
    // setModel has just created this selection model; setting another model later would create a
    // new one and lose both connections. Both signals are needed because the current cell can move
    // without the selection changing, and the reverse.
    connect(m_pList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { TrackSelection(); });
    connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TrackSelection(); });
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setShowGrid(false);
    m_pList->verticalHeader()->hide();
    m_pList->verticalHeader()->setDefaultSectionSize(18);
    m_pList->horizontalHeader()->setSectionsMovable(true);
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->horizontalHeader()->setSectionsClickable(true);
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_Lines.ClickHeading(column);
        Repaint();
    });
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        QAction* copy = menu.addAction(MarketText(6205, "Copy"));
        copy->setEnabled(m_pList->selectionModel()->hasSelection());
        // exec returns null when the menu is dismissed, which never equals the copy action, so the
        // clipboard is then left alone.
        if (menu.exec(m_pList->viewport()->mapToGlobal(p)) == copy)
            QApplication::clipboard()->setText(QString::fromStdString(BuildCopyText()));
    });
    layout->addWidget(m_pBar);
    layout->addWidget(m_pList, 1);
    setCentralWidget(central);

    auto* status = new CTvlStatusBar(this);
    // Pane 0 takes the remaining width, and panes 1 to 4 hold the totals that UpdateStatusTotals
    // writes, so the order here and there must agree.
    status->SetPanes({-1, 110, 110, 110, 110, 15});
    // Buy totals sit in panes 1 and 3, sell totals in 2 and 4. From the low byte up, 0xFEB858 is
    // 88, 184, 254 and 0x4848FF is 255, 72, 72: the default buy and sell colours of the list.
    // These are fixed and do not follow the colours chosen in the settings.
    status->SetTextColor(1, 0xFEB858), status->SetTextColor(3, 0xFEB858);
    status->SetTextColor(2, 0x4848FF), status->SetTextColor(4, 0x4848FF);
    AttachStatusBar(status);
    setStatusBar(status);

    auto* view = menuBar()->addMenu(MarketText(64762, "&View"));
    view->addAction(MarketText(64763, "Settings..."), this, [this] { RunSettingsDialog(); })->setProperty("cmdId", ID_SETTINGS);
    QAction* copy = view->addAction(MarketText(6205, "Copy"), QKeySequence::Copy, this,
                                    [this] { QApplication::clipboard()->setText(QString::fromStdString(BuildCopyText())); });
    copy->setProperty("cmdId", ID_COPY);
    // m_pKeys is created further down; the lambda reads the member when the command is chosen, so
    // the order does no harm.
    view->addAction(MarketText(64764, "Link Window"), this, [this] { m_pKeys->StartLinking(); })->setProperty("cmdId", ID_LINK_WINDOW);
    view->addAction(MarketText(32853, "Send Symbol to All Windows"), this, [this] {
            m_Shell.NotifyLinkGroup(*this, m_pBar->SymbolBox()->currentText().toStdString());
        })->setProperty("cmdId", ID_SEND_LINK);
    // The frame holds them too, so Ctrl+C copies with the menu bar hidden.
    addActions(view->actions());

    new CHeaderDrag(*this, *m_pList->horizontalHeader(),
                    {{6205, "Copy", ID_COPY}, {0, "Settings...", ID_SETTINGS}, {0, "Link Window", ID_LINK_WINDOW},
                     {32853, "Send Symbol to All Windows", ID_SEND_LINK}},
                    [this](unsigned id) {
                        // The window's own commands are handled here and every other id goes on to
                        // the main window. The menu bar is toggled by isHidden, which tells
                        // whether it was itself hidden, not whether the window happens to be on
                        // screen.
                        if (id == ID_COPY)
                            QApplication::clipboard()->setText(QString::fromStdString(BuildCopyText()));
                        else if (id == ID_SETTINGS)
                            RunSettingsDialog();
                        else if (id == ID_LINK_WINDOW)
                            m_pKeys->StartLinking();
                        else if (id == ID_SEND_LINK)
                            m_Shell.NotifyLinkGroup(*this, m_pBar->SymbolBox()->currentText().toStdString());
                        else if (id == ID_MENU_BAR)
                            menuBar()->setVisible(menuBar()->isHidden());
                        else
                            m_Shell.MainCommand(id);
                    });

    m_pBar->OnFilterChanged = [this] { Rebuild(true, ""); };
    // A symbol from the box is the one case that is broadcast to the link group; the other callers
    // of SetSymbolFilter pass false for that.
    m_pBar->OnSymbol = [this](const std::string& s) { SetSymbolFilter(s, true, false); };
    m_pBar->OnMultiSym = [this](bool on) {
        // The box's symbol stays through the switch: it joins the stored set, or is shown alone.
        const std::string symbol = m_pBar->SymbolBox()->currentText().trimmed().toUpper().toStdString();
        // The flag must change before SetSymbolFilter runs, since that method replaces the symbol
        // when it is off and adds to the set when it is on. With "AA,BB," stored and CC in the
        // box, switching on leaves AA, BB and CC; switching off again leaves CC alone.
        m_bMultiSym = on;
        if (on) {
            LoadSymbolList();
        } else {
            // The set is saved before it is cleared, otherwise switching back on would find an
            // empty list.
            SaveSymbolList();
            m_Lines.Filter.Symbols.clear();
            m_pBar->SymbolBox()->clear();
        }
        // Forced, because the set has changed even when the symbol is empty or was already in the
        // loaded list, and in those cases nothing would be added and no rebuild would follow.
        SetSymbolFilter(symbol, false, true);
        // Clearing and refilling the box has changed its edit text, so the symbol is put back and
        // selected, ready to be typed over.
        m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(symbol));
        m_pBar->SymbolBox()->setFocus();
        m_pBar->SymbolBox()->lineEdit()->selectAll();
    };
    m_pBar->OnSymbolList = [this] { RunSymbolListDialog(); };

    m_pKeys = new CMarketKeys(*this, [this] { return m_Shell.HotKeys(); },
                              [this](const CHotKeyRow& row) { OnHotkeyAction(row); });

    // The order matters: LoadSettings sets the font, the widths and the list of default-width
    // columns, ApplyFont puts the font on the list, and only then can FitDefaultWidths measure.
    // The frameless flag is set while the window is not yet shown, as Qt hides a visible window
    // when its flags change.
    LoadSettings();
    ApplyFont();
    FitDefaultWidths();
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
    status->setVisible(m_bShowStatus);
    ApplyColours();
}

CMdxFrame::~CMdxFrame()
{
    // The children go after this frame's members: the symbol box, losing its focus then, would end
    // its editing into a frame half gone.
    if (m_pBar) {
        m_pBar->OnFilterChanged = nullptr;
        m_pBar->OnSymbol = nullptr;
        m_pBar->OnMultiSym = nullptr;
        m_pBar->OnSymbolList = nullptr;
    }
}

// Reads the window's section into the filter, colours, font, columns and place. It needs the list
// and its model to exist already, because the column widths and order are applied at once. The
// symbols are left to StartUp.
void CMdxFrame::LoadSettings()
{
    const std::string& sec = m_strSection;
    const std::string file = SectionFile(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    const auto num = [&](const char* key, int def) { return GetPrivateProfileInt(sec.c_str(), key, def, file.c_str()); };
    const auto text = [&](const char* key, const char* def) { return GetPrivateProfileString(sec.c_str(), key, def, file.c_str()); };
    MdxFilter& f = m_Lines.Filter;
    f.DelayHalt = num("DelayHalt", 1) != 0;
    f.Indication = num("Indication", 1) != 0;
    f.MarketImbalance = num("MarketImbalance", 1) != 0;
    f.TrdDes = num("TrdDes", 1) != 0;
    f.InfoImbalance = num("InfoImbalance", 0) != 0;
    f.SecurityInfo = num("SecurityInfo", 0) != 0;
    f.NYSE = num("NYSE", 1) != 0;
    // A section without an AMEX entry follows the NYSE setting just read, so this line must stay
    // below it.
    f.AMEX = num("AMEX", f.NYSE ? 1 : 0) != 0;
    f.Nasdaq = num("Nasdaq", 1) != 0;
    f.Bovespa = num("Bovespa", 0) != 0;
    f.TMX = num("TMX", 0) != 0;
    f.Arca = num("Arca", 0) != 0;
    int startOn = 0, endOn = 0;
    char start[32] = "060000", end[32] = "180000";
    const std::string times = text("Times", "0,0,060000,180000");
    // The two switches count only when both were read; otherwise both are off. A short entry keeps
    // the preset times for what is missing: "1,0,093000" gives start on, 093000, and the end time
    // stays 180000. The limit of 30 characters leaves room in the 32-byte buffers.
    if (std::sscanf(times.c_str(), "%d,%d,%30[^,],%30s", &startOn, &endOn, start, end) < 2)
        startOn = endOn = 0;
    f.StartOn = startOn != 0, f.EndOn = endOn != 0;
    f.StartTime = start, f.EndTime = end;
    m_bMultiSym = num("MultiSym", 0) != 0;
    m_Lines.LiveSort = num("LiveSort", 0) != 0;
    // The places in this array are fixed: 0 background, 1 text, 2 buy, 3 sell. The table model,
    // the settings dialog and SaveFrameSettings rely on them.
    m_Colours[0] = ReadMarketColour(sec, "SkinMdxStatusBack", "24 24 24", file);
    m_Colours[1] = ReadMarketColour(sec, "SkinMdxStatusText", "230 230 230", file);
    m_Colours[2] = ReadMarketColour(sec, "SkinMdxStatusBuy", "88 184 254", file);
    m_Colours[3] = ReadMarketColour(sec, "SkinMdxStatusSell", "255 72 72", file);
    m_nHot = ReadMarketColour(sec, "SkinHotBack", "96 96 0", file);
    tvl::settings::LogFont font;
    m_Font = m_Shell.ReadFont(sec, "MdxStatus", font) ? FontOfLog(font) : QApplication::font();
    // True for the template section MdxStatus-0. A section such as MdxStatus-10 does not match, as
    // its dash is followed by 1. Link group, tab stop and snap settings belong to one window, so
    // the template does not supply them.
    const bool templ = sec.find("-0") != std::string::npos;
    if (!templ) {
        ReadLinkTabAndSnap(num);
    }
    // Column order and widths: missing or negative entries take the defaults.
    std::vector<int> widths;
    {
        const std::string w = text("MdxStatusWidths", "");
        int v = 0, n = 0;
        // %n gives the number of characters read, which moves the pointer to the next number; the
        // loop ends at the first text that is not a number.
        for (const char* p = w.c_str(); std::sscanf(p, "%d%n", &v, &n) == 1; p += n)
            widths.push_back(v);
    }
    m_DefaultWidths.clear();
    for (int c = 0; c < 10; ++c) {
        // A saved 0 is a valid value and hides the column, while a missing or negative entry takes
        // the default and is noted for FitDefaultWidths. With "60 0 -1", column 0 is 60 wide,
        // column 1 is hidden, and columns 2 to 9 use their defaults.
        const bool saved = c < static_cast<int>(widths.size()) && widths[static_cast<std::size_t>(c)] >= 0;
        if (!saved)
            m_DefaultWidths.push_back(c);
        const int w = saved ? widths[static_cast<std::size_t>(c)] : kColumns[c].width;
        m_pList->setColumnWidth(c, w);
        m_pList->setColumnHidden(c, w == 0);
    }
    tvlgui::GrowColumnsToFit(m_pList, 10, false);
    {
        const std::string order = text("MdxStatusColumns", "");
        int v = 0, n = 0, visual = 0;
        // The nth number is the logical column to stand at visual place n. Moving from left to
        // right keeps the places already filled: "3 0" first brings column 3 to the front, giving
        // 3 0 1 2, and then finds column 0 already second. A number out of range is skipped but
        // still uses up its place.
        for (const char* p = order.c_str(); visual < 10 && std::sscanf(p, "%d%n", &v, &n) == 1; p += n, ++visual)
            if (v >= 0 && v < 10)
                m_pList->horizontalHeader()->moveSection(m_pList->horizontalHeader()->visualIndex(v), visual);
    }
    tvl::frames::PlaceByWindowPos(*this, text("WindowPos", ""), !templ || !m_bOther, 650, 400);
    const std::string bars = text("ControlBars", "");
    int v[4] = {1, 1, 0, 0};
    // ControlBars holds title, menu, an unused third value and status bar. One number is enough to
    // accept it, the rest keeping the presets: "0" hides the title, shows the menu and hides the
    // status bar. With no usable entry the three separate keys decide.
    if (!bars.empty() && std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]) >= 1) {
        m_bShowTitle = v[0] != 0, m_bMenu = v[1] != 0, m_bShowStatus = v[3] != 0;
    } else {
        m_bShowTitle = num("ShowTitle", 1) != 0;
        m_bMenu = num("ShowMenu", 1) != 0;
        m_bShowStatus = num("ShowStatus", 0) != 0;
    }
}

void CMdxFrame::ApplyColours()
{
    // The style sheet colours the list itself, including the area below the last row; the cells
    // take their colours from the model, which is why a repaint follows.
    m_pList->setStyleSheet(QString("QTableView { background-color: %1; color: %2; }")
                               .arg(MarketColour(m_Colours[0]).name(), MarketColour(m_Colours[1]).name()));
    Repaint();
}

void CMdxFrame::WritePlace(const std::string& sec)
{
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    // The place goes to the window's own section and also to MdxStatus-0, so the template holds
    // the place saved last. Each target is looked up separately because the two may live in
    // different files.
    for (const std::string& target : {sec, std::string("MdxStatus-0")})
        WritePrivateProfileString(target.c_str(), "WindowPos", pos.c_str(),
                                  SectionFile(target, m_Shell.SettingsFile(), m_Shell.TemplateFile()).c_str());
}

void CMdxFrame::SaveWindowPos() { WritePlace(m_strSection); }

void CMdxFrame::LoadSymbolList()
{
    m_Lines.Filter.Symbols.clear();
    m_pBar->SymbolBox()->clear();
    const std::string file = SectionFile(m_strSection, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    const std::string list = GetPrivateProfileString(m_strSection.c_str(), "SymbolList", "", file.c_str()).substr(0, 4096);
    std::size_t from = 0;
    // A symbol counts only when a comma follows it, which is how SaveSymbolList writes the list.
    // This also drops a symbol cut in half by the 4096-character limit. An empty piece ends the
    // list.
    for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1) {
        const std::string piece = list.substr(from, comma - from);
        if (piece.empty())
            break;
        const std::string root = m_Shell.Root(piece);
        // The set decides on duplicates: a root already present is not added to the box a second
        // time, so box and filter keep the same symbols.
        if (!root.empty() && m_Lines.Filter.Symbols.insert(root).second)
            m_pBar->SymbolBox()->addItem(QString::fromStdString(root));
    }
}

void CMdxFrame::SaveSymbolList()
{
    const CSectionWriter write(m_strSection, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    std::string list;
    for (const std::string& s : m_Lines.Filter.Symbols)
        list += s + ",";
    write("SymbolList", list);
    // The first symbol is stored as well, because StartUp reads this key rather than the list when
    // MultiSym is off.
    write("Symbol", FirstSymbol());
}

void CMdxFrame::SaveFrameSettings(bool templ)
{
    std::string sec;
    // The section to write is chosen here and returned in sec; it can differ from the window's own
    // section, so everything below must write to sec. When the choice fails nothing is saved.
    if (!CSectionWriter::SectionToSave(m_strSection, "MdxStatus", templ, sec))
        return;
    const CSectionWriter write(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    // isHidden is asked instead of isVisible, since the bars of a window that is itself off screen
    // are not visible and would be saved as switched off.
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(!menuBar()->isHidden()) + ",0," +
                             std::to_string(GetStatusBar() && !GetStatusBar()->isHidden()));
    const MdxFilter& f = m_Lines.Filter;
    const std::pair<const char*, bool> flags[] = {
        {"DelayHalt", f.DelayHalt}, {"Indication", f.Indication}, {"MarketImbalance", f.MarketImbalance},
        {"TrdDes", f.TrdDes},       {"InfoImbalance", f.InfoImbalance}, {"SecurityInfo", f.SecurityInfo},
        {"NYSE", f.NYSE},           {"AMEX", f.AMEX},           {"Nasdaq", f.Nasdaq},
        {"Bovespa", f.Bovespa},     {"TMX", f.TMX},             {"Arca", f.Arca},
    };
    for (const auto& [key, on] : flags)
        write(key, on ? "1" : "0");
    // Written in the form LoadSettings scans, for example "1,0,093000,180000".
    write("Times", std::to_string(f.StartOn) + "," + std::to_string(f.EndOn) + "," + f.StartTime + "," + f.EndTime);
    // The normal place, also while maximised or minimised: a save then must not lose it.
    WritePlace(sec);
    write("SkinMdxStatusBack", MarketColourText(m_Colours[0]));
    write("SkinMdxStatusText", MarketColourText(m_Colours[1]));
    write("SkinMdxStatusBuy", MarketColourText(m_Colours[2]));
    write("SkinMdxStatusSell", MarketColourText(m_Colours[3]));
    write("SkinHotBack", MarketColourText(m_nHot));
    m_Shell.WriteFont(sec, "MdxStatus", LogOfFont(m_Font));
    write("MultiSym", m_bMultiSym ? "1" : "0");
    write("LiveSort", m_Lines.LiveSort ? "1" : "0");
    std::string order, widths;
    // The order is written as the logical column at each visual place, while the widths run by
    // logical column with 0 for a hidden one. LoadSettings reads them the same way, so the two
    // loops must not be merged or swapped.
    for (int visual = 0; visual < 10; ++visual)
        order += (visual ? " " : "") + std::to_string(m_pList->horizontalHeader()->logicalIndex(visual));
    for (int c = 0; c < 10; ++c)
        widths += (c ? " " : "") + std::to_string(m_pList->isColumnHidden(c) ? 0 : m_pList->columnWidth(c));
    write("MdxStatusColumns", order);
    write("MdxStatusWidths", widths);
    if (sec.find("-0") == std::string::npos) {
        write("LinkGroup", std::to_string(m_nLinkGroup));
        write("SnapGroup", std::to_string(m_nSnapGroup));
        write("SnapSide", std::to_string(m_nSnapSide));
        write("Tabstop", std::to_string(m_bTabStop));
        write("Topmost", std::to_string(m_bTopmost));
        write("SnapParent", std::to_string(m_bSnapParent));
    }
    // SaveSymbolList is not used here because it writes to the window's own section, while this
    // save may be going to another one.
    std::string list;
    for (const std::string& s : m_Lines.Filter.Symbols)
        list += s + ",";
    write("SymbolList", list);
    write("Symbol", FirstSymbol());
}

void CMdxFrame::FitDefaultWidths()
{
    // A default width never cuts its heading nor the short texts of the lines shown (an option's
    // symbol, "IBM 270115C00185000", had read "IBM …"); saved widths are the trader's, and the long
    // description keeps its own width. The lines' cells are measured as the list's delegate sizes
    // them: font, margins and the skin's padding.
    QStyleOptionViewItem opt;
    opt.initFrom(m_pList->viewport());
    opt.widget = m_pList;
    QAbstractItemDelegate* cells = m_pList->itemDelegate();
    // At most 200 rows are measured, as this runs at every Repaint and asks the delegate for each
    // cell of the default-width columns.
    const int rows = std::min(m_pModel->rowCount(), 200);
    for (int c : m_DefaultWidths) {
        if (m_pList->isColumnHidden(c))
            continue;
        // Measuring starts from the present width, so a column can grow here but does not shrink
        // when its long texts have gone.
        int width = std::max(m_pList->columnWidth(c), m_pList->horizontalHeader()->sectionSizeHint(c));
        if (c != 3)
            for (int r = 0; r < rows; ++r)
                width = std::max(width, cells->sizeHint(opt, m_pModel->index(r, c)).width());
        if (width != m_pList->columnWidth(c))
            m_pList->setColumnWidth(c, width);
    }
}

// Runs after construction: fills the bar, chooses the symbols and then registers for alerts. The
// timer is tied to this frame, so it does not fire once the frame is destroyed.
void CMdxFrame::StartUp()
{
    // Once shown the headings have their final font.
    QTimer::singleShot(0, this, [this] { FitDefaultWidths(); });
    m_pBar->ShowValues(m_bMultiSym);
    m_pBar->SymbolBox()->SetAutoComplete(m_Shell.AutoComplete());
    m_pBar->ShownSymbol = [this] { return FirstSymbol(); };
    m_pBar->SymbolBox()->setFocus();
    // The opening symbol, else the saved list (MultiSym) or symbol.
    const std::string file = SectionFile(m_strSection, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    std::string symbol = m_strOpening;
    // An opening symbol takes precedence, and the saved list is then not loaded even with MultiSym
    // on. After LoadSymbolList the symbol stays empty, so the step below is skipped and the
    // rebuild in Resubscribe brings in the lines.
    if (symbol.empty() && m_bMultiSym) {
        LoadSymbolList();
    } else if (symbol.empty()) {
        symbol = GetPrivateProfileString(m_strSection.c_str(), "Symbol", "", file.c_str()).substr(0, 255);
    }
    if (!symbol.empty()) {
        m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(symbol));
        SetSymbolFilter(symbol, false, false);
    }
    Resubscribe();
    UpdateTitle();
    UpdateStatusTotals();
}

// Registers for alerts and then rebuilds from the shell's records, so the list does not depend on
// what it held before. OnClosing ends the registration.
void CMdxFrame::Resubscribe()
{
    m_Shell.RegisterAlerts(*this, true);
    Rebuild(true, "");
}

void CMdxFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (msg == nullptr)
        return;
    // This message type rebuilds the whole list at once. An alert is merely added to the lines and
    // appears when OnTimer2s next finds a change, so a burst of alerts costs one repaint.
    if (msg->MsgType == 60) {
        Rebuild(true, "");
        return;
    }
    if (auto* a = dynamic_cast<CAlert2Msg*>(msg))
        m_Lines.AddAlert(*a); // drawn on the next tick
}

void CMdxFrame::OnTimer2s()
{
    if (m_Lines.OnTick()) {
        Repaint();
        UpdateStatusTotals();
    }
}

// The value must point to a std::string with the market code, as the cast cannot check it. Null is
// accepted and becomes an empty code.
int CMdxFrame::OnMdxUpdate(void* value)
{
    const auto* code = static_cast<const std::string*>(value);
    Rebuild(false, code ? *code : std::string());
    return 0;
}

// The company name is kept for the caption, where UpdateTitle uses it while a single symbol is
// filtered.
void CMdxFrame::OnReply(CBaseMsg* msg)
{
    if (auto* q = dynamic_cast<CQuoteRplyMsg*>(msg)) {
        m_strCompany = q->CompanyName;
        UpdateTitle();
    }
}

// The one route by which the lines are made anew from the records. The lines must be rebuilt
// before Repaint, since the model reads them directly.
void CMdxFrame::Rebuild(bool blank, const std::string& market)
{
    m_Lines.Rebuild(m_Shell.Records(), blank, market);
    Repaint();
    UpdateStatusTotals();
    UpdateTitle();
    // With the cursor in the symbol box its text is selected again, so the next symbol typed
    // replaces the present one.
    if (m_pBar->SymbolBox()->lineEdit()->hasFocus())
        m_pBar->SymbolBox()->lineEdit()->selectAll();
}

void CMdxFrame::Repaint()
{
    // New lines push the old ones down: the selection and the focus follow their lines.
    m_bRestoring = true;
    m_pModel->Reset();
    QItemSelectionModel* selection = m_pList->selectionModel();
    for (const CMdxRow* line : m_SelectedLines)
        if (const int row = RowOfLine(line); row >= 0)
            selection->select(m_pModel->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the focus without touching the selection just restored.
    if (const int row = RowOfLine(m_pFocusLine); row >= 0)
        selection->setCurrentIndex(m_pModel->index(row, 0), QItemSelectionModel::NoUpdate);
    m_bRestoring = false;
    FitDefaultWidths();
}

// Finds a line by its address alone and does not read it. It returns -1 for null or for a line no
// longer shown, which Repaint takes as nothing to restore.
int CMdxFrame::RowOfLine(const CMdxRow* line) const
{
    if (line == nullptr)
        return -1;
    const auto& shown = m_Lines.Shown();
    const auto it = std::find(shown.begin(), shown.end(), line);
    return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

// Remembers the focused and selected lines by pointer instead of row number, because row numbers
// change when lines are added or sorted. Rows past the end of the shown lines are left out.
void CMdxFrame::TrackSelection()
{
    if (m_bRestoring)
        return;
    const auto& shown = m_Lines.Shown();
    const QModelIndex current = m_pList->currentIndex();
    m_pFocusLine = current.isValid() && static_cast<std::size_t>(current.row()) < shown.size()
                       ? shown[static_cast<std::size_t>(current.row())] : nullptr;
    m_SelectedLines.clear();
    for (const QModelIndex& i : m_pList->selectionModel()->selectedRows())
        if (static_cast<std::size_t>(i.row()) < shown.size())
            m_SelectedLines.push_back(shown[static_cast<std::size_t>(i.row())]);
}

std::string CMdxFrame::FirstSymbol() const
{
    return m_Lines.Filter.Symbols.empty() ? std::string() : *m_Lines.Filter.Symbols.begin();
}

// With MultiSym off a different symbol replaces the filter; with it on the symbol joins the set,
// with no broadcast and no company request. With AA filtered and MultiSym off, BB clears the set,
// asks for the company name, is inserted and causes a rebuild. Passing BB again inserts nothing,
// so without force just the title is refreshed.
void CMdxFrame::SetSymbolFilter(const std::string& symbol, bool broadcast, bool force)
{
    if (!m_bMultiSym && FirstSymbol() != symbol) {
        m_Lines.Filter.Symbols.clear();
        // A link group of 0 or less means the window is not linked, and nothing is sent.
        if (broadcast && m_nLinkGroup >= 1)
            m_Shell.BroadcastLinkedSymbol(*this, symbol, m_nLinkGroup);
        if (!symbol.empty())
            m_Shell.RequestCompanyName(*this, symbol);
    }
    bool added = false;
    if (!symbol.empty()) {
        const std::string root = m_Shell.Root(symbol);
        added = m_Lines.Filter.Symbols.insert(root).second;
        if (added && m_pBar->SymbolBox()->findText(QString::fromStdString(root)) < 0)
            m_pBar->SymbolBox()->addItem(QString::fromStdString(root));
    }
    if (added || force)
        Rebuild(true, "");
    UpdateTitle();
}

void CMdxFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // Symbols from other link groups are ignored. For a symbol containing ".O" the second text is
    // used instead. The filter is set without broadcasting, so a linked symbol is not sent round
    // the group again.
    if (group != m_nLinkGroup)
        return;
    const std::string s = symbol.find(".O") != std::string::npos ? text2 : symbol;
    const std::string root = m_Shell.Root(s);
    m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(root));
    SetSymbolFilter(root, false, false);
}

void CMdxFrame::OnSettingsChanged(int, int)
{
    m_pBar->SymbolBox()->SetAutoComplete(m_Shell.AutoComplete());
    Repaint();
    UpdateStatusTotals();
}

void CMdxFrame::UpdateTitle()
{
    m_pBar->UpdateSymbolColour();
    // The caption has three forms: "Symbol List" for filtered symbols with MultiSym on, the
    // company name for a single symbol, and "Market Status" with no symbol.
    if (!FirstSymbol().empty())
        SetCaption(m_bMultiSym ? MarketText(4790, "Symbol List").toStdString() : m_strCompany);
    else
        SetCaption(MarketText(4789, "Market Status").toStdString());
}

void CMdxFrame::UpdateStatusTotals()
{
    CTvlStatusBar* status = GetStatusBar();
    if (status == nullptr)
        return;
    // The totals come from all the shell's records, narrowed by the symbols alone. The category,
    // market and time filters are not passed in, so the panes can count more than the list shows.
    const MdxTotals t = CMdxLines::Totals(m_Shell.Records(), m_Lines.Filter.Symbols);
    const auto pane = [&](int n, unsigned id, const char* fallback, long long v) {
        const std::string format = LoadResString(id);
        // FormatVolume takes an int, so a larger total is capped: 3,000,000,000 is shown as
        // 2,147,483,647 instead of wrapping to a negative number.
        const std::string volume = m_Shell.FormatVolume(static_cast<int>(std::min<long long>(v, 0x7FFFFFFF)));
        QString text = MarketText(id, fallback);
        // A resource text with %s has the volume put in its place; without one, the built-in text
        // with its %1 is used, so the number always appears.
        status->SetPaneText(n, format.find("%s") != std::string::npos ? text.replace("%s", QString::fromStdString(volume))
                                                                       : QString(fallback).arg(QString::fromStdString(volume)));
    };
    pane(1, 4791, "Info Buy %1", t.IntradayBuy);
    pane(2, 4792, "Info Sell %1", t.IntradaySell);
    pane(3, 4793, "Buy %1", t.MarketBuy);
    pane(4, 4794, "Sell %1", t.MarketSell);
    status->update();
}

std::string CMdxFrame::BuildCopyText() const
{
    // Uses the same CellText as the display, so the copied text matches the cells.
    return SelectedRowsText(*m_pList, 10, m_Lines.Shown().size(), [this](int row, int column) {
        return m_pModel->CellText(*m_Lines.Shown()[static_cast<std::size_t>(row)], column);
    });
}

void CMdxFrame::RunSymbolListDialog()
{
    // The dialog works on a copy, so cancelling leaves the filter as it was. On acceptance the set
    // and the box are replaced together; symbols with no root and duplicates drop out. The profile
    // is not written here.
    std::vector<std::string> symbols(m_Lines.Filter.Symbols.begin(), m_Lines.Filter.Symbols.end());
    CHeldDialog<CSymbolListDlg> dialog(symbols, SymbolListRulesOf(361, m_Shell), this);
    if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    m_Lines.Filter.Symbols.clear();
    m_pBar->SymbolBox()->clear();
    for (const std::string& s : dialog->Symbols()) {
        const std::string root = m_Shell.Root(s);
        if (!root.empty() && m_Lines.Filter.Symbols.insert(root).second)
            m_pBar->SymbolBox()->addItem(QString::fromStdString(root));
    }
    Rebuild(true, "");
}

void CMdxFrame::RunSettingsDialog()
{
    MdxSettingsData data;
    std::copy(std::begin(m_Colours), std::end(m_Colours), data.Colours);
    data.LiveSort = m_Lines.LiveSort;
    data.Font = m_Font;
    data.DefaultFont = QApplication::font();
    for (int c = 0; c < 10; ++c) {
        data.Headings.push_back(MarketText(kColumns[c].heading, kColumns[c].fallback));
        // A column counts as ticked when it is neither hidden nor of zero width.
        data.Ticks.push_back(!m_pList->isColumnHidden(c) && m_pList->columnWidth(c) > 0);
    }
    CHeldDialog<CMdxSettingsDlg> dialog(data, this);
    if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    const MdxSettingsData& out = dialog->Data();
    std::copy(std::begin(out.Colours), std::end(out.Colours), m_Colours);
    m_Lines.LiveSort = out.LiveSort;
    m_Font = out.Font;
    ApplyFont();
    ApplyColours();
    std::vector<int> widths;
    // A hidden column goes in as 0, the same convention as in the saved widths, and a 0 coming
    // back from WidthsOfTicks hides the column.
    for (int c = 0; c < 10; ++c)
        widths.push_back(m_pList->isColumnHidden(c) ? 0 : m_pList->columnWidth(c));
    widths = WidthsOfTicks(widths, out.Ticks);
    for (int c = 0; c < 10; ++c) {
        const int w = widths[static_cast<std::size_t>(c)];
        m_pList->setColumnHidden(c, w == 0);
        if (w > 0)
            m_pList->setColumnWidth(c, w);
    }
    tvlgui::GrowColumnsToFit(m_pList, 10, false);
    // Live sorting may have just been switched on, so the last chosen order is applied at once. A
    // negative SortColumn means no heading has been chosen. The Repaint below is needed although
    // ApplyColours has already done one, because the sort changes the rows.
    if (m_Lines.LiveSort && m_Lines.SortColumn >= 0)
        m_Lines.Sort(m_Lines.SortColumn, m_Lines.Ascending);
    Repaint();
    UpdateStatusTotals();
}

void CMdxFrame::ApplyFont()
{
    m_pList->setFont(m_Font);
    m_pList->horizontalHeader()->setFont(m_Font);
    // The row height follows the font with 4 pixels to spare: a font 14 high gives rows of 18.
    // This replaces the height set in the constructor.
    m_pList->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_Font).height() + 4);
}

void CMdxFrame::OnHotkeyAction(const CHotKeyRow& row)
{
    // Action 30 does the same as the Send Symbol to All Windows command; every other action is
    // left to the shell.
    if (row.Action == 30)
        m_Shell.NotifyLinkGroup(*this, m_pBar->SymbolBox()->currentText().toStdString());
    else
        m_Shell.RunGlobalHotkeyAction(*this, row);
}

void CMdxFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    // The same choice of text as in SetLinkedSymbol, but without a group test, and again without
    // broadcasting.
    const std::string s = text1.find(".O") != std::string::npos ? text2 : text1;
    const std::string root = m_Shell.Root(s);
    m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(root));
    SetSymbolFilter(root, false, false);
}

std::string CMdxFrame::DragText() const
{
    std::vector<int> order;
    for (const QModelIndex& i : m_pList->selectionModel()->selectedRows())
        order.push_back(i.row());
    // The selection model does not promise rows in screen order, so they are sorted to drag the
    // symbols from top to bottom.
    std::sort(order.begin(), order.end());
    std::vector<std::string> symbols;
    for (int r : order)
        if (static_cast<std::size_t>(r) < m_Lines.Shown().size())
            symbols.push_back(m_Lines.Shown()[static_cast<std::size_t>(r)]->Item.Symbol);
    return MdxDragText(symbols);
}

void CMdxFrame::OnClosing() { m_Shell.RegisterAlerts(*this, false); }

} // namespace tvl::marketinfo
