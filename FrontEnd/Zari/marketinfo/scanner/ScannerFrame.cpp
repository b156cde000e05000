// The scanner window: its grid model over the 150 slots, the snapshot and live hits, the deferred
// redraw, condition colours, menus, double-click actions and the "Scanner-%d" section.
#include "FrontEnd/Zari/marketinfo/scanner/ScannerFrame.h"
#include "FrontEnd/Zari/frames/WindowPosPlace.h"

#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/marketinfo/common/SectionWriter.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerSettingsDlg.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerShell.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "gui/controls/HeldDialog.h"
#include "gui/controls/StatusBar.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include <cstdio>

namespace tvl::marketinfo {

// Keeps a fixed grid of scanner hits filled from two sources, a snapshot reply and live messages,
// which are both copied into ScannerHit and handed to m_Hits. Live traffic just marks the window
// dirty and is drawn on the next slow tick, while a snapshot is drawn at once. Redraw lets m_Hits
// assign rows to slots and then resets the model, which reads cells and colours back through the
// frame. Menu and header-drag commands meet in RunCommand. The constructor builds the grid before
// LoadSettings, which moves its columns, and ApplyLook comes last because it uses the loaded
// colours and font.
const char* const CScannerFrame::kColourKeys[8] = {"SkinBackColor",   "SkinTextColor",  "SkinGridLineColor",
                                                   "Skin52HighColor", "SkinHighColor",  "Skin52LowColor",
                                                   "SkinLowColor",    "SkinLastSzColor"};
// Same order as the keys: background, text, grid lines, then the colours of conditions 1 to 5. The
// red byte is the lowest, so 0x74C159 is red 0x59, green 0xC1, blue 0x74, the "89 193 116" that
// LoadSettings has as default text.
const std::uint32_t CScannerFrame::kColourDefaults[8] = {0x5C5C5C, 0x000000, 0x2D2D2D, 0x74C159,
                                                         0xAFDCA0, 0x7070E9, 0xB4B4F3, 0xB4ECF1};

namespace {

// A heading of 0 means there is no text number, and the fallback is shown as it stands.
struct ScanColumn {
    unsigned heading;
    const char* fallback;
    int width;
};
// The position in this table is the column id used by the model and by the saved "Columns" list,
// so reordering the rows would change the meaning of saved settings.
const ScanColumn kScanColumns[4] = {{2679, "Time", 70}, {2619, "Symbol", 60}, {5012, "Value", 60}, {0, "Trigger", 90}};

QString ScanHeading(int id)
{
    const ScanColumn& c = kScanColumns[id];
    return c.heading ? MarketText(c.heading, c.fallback) : QString::fromLatin1(c.fallback);
}

struct ScanCommand {
    unsigned id;
    unsigned text;
    const char* fallback;
};
const ScanCommand kScanCommands[] = {
    {CScannerFrame::ID_SETTINGS, 0, "Settings..."},          {CScannerFrame::ID_SYMBOL_LIST, 0, "Symbol List..."},
    {CScannerFrame::ID_COPY, 0, "Copy"},                     {CScannerFrame::ID_SEND_LINK, 0, "Send Symbol to Link Group"},
    {CScannerFrame::ID_LINK_NOTICE, 0, "Link Group Notice"}, {CScannerFrame::ID_MENU_BAR, 0, "Menu Bar"},
    {CScannerFrame::ID_HEADER_ROW, 0, "Heading Row"},        {CScannerFrame::ID_SCROLL, 0, "Scroll Bars"},
    {CScannerFrame::ID_LINK_WINDOW, 0, "Link Window"}};

// An id without a row in the table gives an empty text, so a command added to a menu list needs a
// row there too or its entry is blank.
const char* ScanCommandText(unsigned id)
{
    for (const ScanCommand& c : kScanCommands)
        if (c.id == id)
            return c.fallback;
    return "";
}

// A 0 in these lists makes a separator.
const std::vector<unsigned> kViewMenu = {CScannerFrame::ID_SETTINGS, CScannerFrame::ID_SYMBOL_LIST, 0,
                                         CScannerFrame::ID_COPY, 0, CScannerFrame::ID_SEND_LINK,
                                         CScannerFrame::ID_LINK_NOTICE};
const std::vector<unsigned> kFrameMenu = {CScannerFrame::ID_MENU_BAR, CScannerFrame::ID_HEADER_ROW,
                                          CScannerFrame::ID_SCROLL, 0, CScannerFrame::ID_LINK_WINDOW};

} // namespace

// The 150 slots as grid rows; logical columns are the column ids.
class CScannerModel : public QAbstractTableModel {
public:
    explicit CScannerModel(CScannerFrame& frame) : QAbstractTableModel(&frame), m_Frame(frame) {}
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(CScannerHits::kSlots); }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto r = static_cast<std::size_t>(index.row());
        // The grid keeps its full row count however few hits there are; an empty slot is a null
        // pointer and gives a blank line in the view's own colours.
        const ScannerRow* row = r < CScannerHits::kSlots ? m_Frame.Hits().Slots()[r] : nullptr;
        if (row == nullptr)
            return {};
        switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(CScannerHits::CellText(*row, index.column()));
        // Colours are worked out when the view asks, so a change of settings needs no update of
        // the rows themselves.
        case Qt::BackgroundRole: return MarketColour(m_Frame.LineBack(*row));
        case Qt::ForegroundRole: return MarketColour(m_Frame.LineText(*row));
        case Qt::TextAlignmentRole:
            return int((index.column() == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= 4)
            return {};
        if (role == Qt::DisplayRole)
            return ScanHeading(section);
        if (role == Qt::TextAlignmentRole)
            return int((section == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return {};
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    CScannerFrame& m_Frame;
};

namespace {
// The grid's scroll bars and wheel follow ShowScroll.
class CScanWheel : public QObject {
public:
    // Holds a reference to the frame's flag, not a copy, so switching the scroll bars takes effect
    // without installing the filter again.
    CScanWheel(QObject* parent, const bool& on) : QObject(parent), m_On(on) {}
    // Returning true swallows the event. Without this the wheel would still move the grid while
    // its scroll bars are hidden.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Wheel && !m_On; }

private:
    const bool& m_On;
};
} // namespace

CScannerFrame::CScannerFrame(IScannerShell& shell, int sectionNumber)
    : CSectionFrame("Scanner", [this](bool asTemplate) { WriteSettings(asTemplate); }),
      m_Shell(shell)
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x1;
    m_nMailPane = 1;
    setObjectName("scannerFrame");
    m_strSection = "Scanner-" + std::to_string(sectionNumber);
    // A new window starts from the template the last one closed left.
    const std::string file = m_Shell.SettingsFile();
    // Applies to a numbered window whose section is still empty: number 3 without a "Scanner-3"
    // section gets each key of the template's "Scanner-0" copied in. This must happen before
    // LoadSettings reads the section.
    if (sectionNumber > 0 && GetPrivateProfileSection(m_strSection.c_str(), file.c_str()).empty())
        for (const auto& [key, value] : GetPrivateProfileSection("Scanner-0", m_Shell.TemplateFile().c_str()))
            WritePrivateProfileString(m_strSection.c_str(), key.c_str(), value.c_str(), file.c_str());
    m_Hits.FormatPrice = [this](double p) { return m_Shell.FormatPrice(p); };
    m_Hits.FormatQty = [this](int q) { return m_Shell.FormatQty(q); };
    m_Hits.FormatTime = [this](const std::string& t) { return m_Shell.FormatTime(t); };

    m_pGrid = new QTableView(this);
    SetCtrlId(m_pGrid, 2252);
    m_pModel = new CScannerModel(*this);
    m_pGrid->setModel(m_pModel);
    m_pGrid->setSelectionMode(QAbstractItemView::NoSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setFocusPolicy(Qt::StrongFocus);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->verticalHeader()->setDefaultSectionSize(18);
    m_pGrid->horizontalHeader()->setSectionsMovable(true);
    m_pGrid->horizontalHeader()->setSectionsClickable(false);
    m_pGrid->horizontalHeader()->setHighlightSections(false);
    // Wheel events reach the viewport and not the table view itself, so the filter sits there.
    m_pGrid->viewport()->installEventFilter(new CScanWheel(this, m_bScroll));
    m_pGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The row is set before the menu is built because FillMenu asks CommandEnabled, which
        // needs the current symbol. A click below the rows gives -1 and clears it.
        SetCurrentRow(m_pGrid->indexAt(p).isValid() ? m_pGrid->indexAt(p).row() : -1);
        QMenu* menu = BuildRowMenu();
        // Each right click builds a new menu as a child of the frame; without this they would pile
        // up until the window closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_pGrid->viewport()->mapToGlobal(p));
    });
    connect(m_pGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { DoubleClickRow(i.row()); });
    setCentralWidget(m_pGrid);

    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);

    QMenu* view = menuBar()->addMenu(MarketText(2613, "View"));
    FillMenu(*view, kViewMenu);
    QMenu* frameMenu = menuBar()->addMenu(MarketText(2614, "Frame"));
    FillMenu(*frameMenu, kFrameMenu);
    for (QMenu* m : {view, frameMenu}) {
        // The menu bar's commands are the frame's too, so their keys work with it hidden.
        for (QAction* a : m->actions())
            addAction(a);
        // Enabled states and ticks are read again at each opening, since the current symbol, the
        // link group and the bars can change after the menu was filled. Separators have no cmdId
        // and are passed over.
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            for (QAction* a : m->actions())
                if (const unsigned id = a->property("cmdId").toUInt()) {
                    a->setEnabled(CommandEnabled(id));
                    if (a->isCheckable())
                        a->setChecked(id == ID_MENU_BAR ? !menuBar()->isHidden() : id == ID_HEADER_ROW ? m_bHeader : m_bScroll);
                }
        });
    }

    // RunCommand returns false for an id it does not know, and that id is then passed on to the
    // main window.
    m_pDrag = new CHeaderDrag(*this, *m_pGrid->horizontalHeader(), {}, [this](unsigned id) {
        if (!RunCommand(id))
            m_Shell.MainCommand(id);
    });
    m_pDrag->FillSections = [this](QMenu& menu) {
        FillMenu(*menu.addMenu(MarketText(2613, "View")), kViewMenu);
        menu.addSeparator();
        FillMenu(*menu.addMenu(MarketText(2614, "Frame")), kFrameMenu);
    };
    m_pKeys = new CMarketKeys(*this, [this] { return m_Shell.HotKeys(); }, [this](const CHotKeyRow& row) {
        if (row.Action == 30)
            m_Shell.NotifyLinkGroup(*this);
        else
            m_Shell.RunGlobalHotkeyAction(*this, row);
    });

    // Must follow the creation of the grid and its model, because column moves and widths are
    // applied to the live header. The bars and the look below then use the loaded values.
    LoadSettings();
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
    status->setVisible(m_bStatus);
    ApplyLook();
}

// The view and the model are child objects, destroyed after the frame's own members. Detaching the
// model here keeps the view from asking for rows once m_Hits is gone.
CScannerFrame::~CScannerFrame() { m_pGrid->setModel(nullptr); }

void CScannerFrame::FillMenu(QMenu& menu, const std::vector<unsigned>& ids)
{
    for (unsigned id : ids) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromLatin1(ScanCommandText(id)));
        a->setProperty("cmdId", id);
        a->setCheckable(id == ID_MENU_BAR || id == ID_HEADER_ROW || id == ID_SCROLL);
        if (a->isCheckable())
            a->setChecked(id == ID_MENU_BAR ? !menuBar()->isHidden() : id == ID_HEADER_ROW ? m_bHeader : m_bScroll);
        a->setEnabled(CommandEnabled(id));
        if (id == ID_COPY)
            a->setShortcut(QKeySequence::Copy);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
}

// The menu is created for one use; the caller sets how it is disposed of.
QMenu* CScannerFrame::BuildRowMenu()
{
    auto* menu = new QMenu(this);
    FillMenu(*menu, kViewMenu);
    return menu;
}

// Conditions 1 to 5 map to m_Colours[3] to m_Colours[7], so condition 1 takes Skin52HighColor and
// condition 5 SkinLastSzColor. A value outside that range takes the plain background. With
// ColorText on, the background stays plain for each row.
std::uint32_t CScannerFrame::LineBack(const ScannerRow& r) const
{
    const std::uint32_t condition = r.Condition >= 1 && r.Condition <= 5 ? m_Colours[2 + r.Condition] : m_Colours[0];
    return m_bColorText ? m_Colours[0] : condition;
}

// The counterpart of LineBack: the condition colours either the text or the background, not both.
// Condition 4 with ColorText on gives m_Colours[6] on m_Colours[0]; with it off, m_Colours[1] on
// m_Colours[6].
std::uint32_t CScannerFrame::LineText(const ScannerRow& r) const
{
    const std::uint32_t condition = r.Condition >= 1 && r.Condition <= 5 ? m_Colours[2 + r.Condition] : m_Colours[1];
    return m_bColorText ? condition : m_Colours[1];
}

void CScannerFrame::LoadSettings()
{
    const std::string& sec = m_strSection;
    const std::string file = SectionFile(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    const auto num = [&](const char* key, int def) { return GetPrivateProfileInt(sec.c_str(), key, def, file.c_str()); };
    const auto text = [&](const char* key) { return GetPrivateProfileString(sec.c_str(), key, "", file.c_str()); };
    // "Scanner-10" does not match, as its number starts with 1; just the section numbered 0 does.
    const bool templ = sec.find("-0") != std::string::npos;
    // Link, snap, topmost and symbol list belong to one window. WriteSettings leaves them out of
    // the template under the same test, so both places must change together.
    if (!templ) {
        ReadLinkTabAndSnap(num);
        m_bTopmost = num("Topmost", 0) != 0;
        if (m_bTopmost)
            SetTopmost();
        for (const std::string& s : CScannerHits::ParseSymbolList(text("SymbolList").substr(0, 4096)))
            m_Hits.Symbols.insert(s);
    }
    m_bHeader = num("ShowHeader", 1) != 0;
    m_bScroll = num("ShowScroll", 0) != 0;
    m_bColorText = num("ColorText", 0) != 0;
    m_Hits.Show.High52 = num("52High", 1) != 0;
    m_Hits.Show.High = num("High", 1) != 0;
    m_Hits.Show.Low = num("Low", 1) != 0;
    m_Hits.Show.Low52 = num("52Low", 1) != 0;
    m_Hits.Show.LastSz = num("LastSz", 0) != 0;
    m_Hits.Show.MultiSym = num("MultiSym", 0) != 0;
    m_nDoubleClk = num("DoubleClkAct", 0);
    static const char* const kDefaultTexts[8] = {"92 92 92",    "0 0 0",       "45 45 45",    "89 193 116",
                                                 "160 220 175", "233 112 112", "243 180 180", "241 236 180"};
    for (int i = 0; i < 8; ++i)
        m_Colours[i] = ReadMarketColour(sec, kColourKeys[i], kDefaultTexts[i], file);
    m_bGridLines = num("SkinGridLines", 1) != 0;
    tvl::settings::LogFont font;
    // Falls back to the application font, so m_Font holds a value from here on.
    m_Font = m_Shell.ReadFont(sec, "", font) ? FontOfLog(font) : QApplication::font();

    const std::string bars = text("ControlBars");
    // One "ControlBars" text takes precedence over the three separate keys. "1,0,0,1" shows the
    // title and status bar and hides the menu; the third number is not used. Numbers missing at
    // the end stay 0, which hides their bar.
    if (!bars.empty()) {
        int v[4] = {0, 0, 0, 0};
        std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
        m_bShowTitle = v[0] != 0, m_bMenu = v[1] != 0, m_bStatus = v[3] != 0;
    } else {
        m_bShowTitle = num("ShowTitle", 1) != 0, m_bMenu = num("ShowMenu", 1) != 0, m_bStatus = num("ShowStatus", 0) != 0;
    }

    std::vector<int> order, widths;
    AppendInts(text("Columns"), order);
    AppendInts(text("ColWidths"), widths);
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (int id = 0; id < 4; ++id)
        m_pGrid->setColumnWidth(id, kScanColumns[id].width);
    int visual = 0;
    // Each listed id moves to the next free place from the left. With "3,1" the ids go from
    // 0,1,2,3 to 3,0,1,2 and then to 3,1,0,2, so unlisted columns follow in their former order.
    for (std::size_t i = 0; i < order.size() && visual < 4; ++i) {
        const int id = order[i];
        // Skips ids out of range and repeated ids: a column already placed sits left of the next
        // free place.
        if (id < 0 || id > 3 || header->visualIndex(id) < visual)
            continue;
        header->moveSection(header->visualIndex(id), visual++);
    }
    // Widths are stored by place on screen, not by column id, so this has to run after the moves.
    // In "70,0,60,90" the 0 hides the second column from the left; a negative number leaves the
    // default width.
    for (std::size_t v = 0; v < widths.size() && v < 4; ++v) {
        const int id = header->logicalIndex(static_cast<int>(v));
        if (widths[v] >= 0) {
            m_pGrid->setColumnHidden(id, widths[v] == 0);
            if (widths[v] > 0)
                m_pGrid->setColumnWidth(id, widths[v]);
        }
    }
    // Can be true just for section 0 with another window open; a numbered window uses its saved
    // place.
    const bool keepSystemPlace = templ && m_Shell.OtherWindowOpen();
    tvl::frames::PlaceByWindowPos(*this, text("WindowPos"), !keepSystemPlace, 305, 600);
}

// The place goes both to the window's own section and to the template's "Scanner-0", from which a
// new numbered window copies its first settings.
void CScannerFrame::SaveWindowPos()
{
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    CSectionWriter(m_strSection, m_Shell.SettingsFile(), m_Shell.TemplateFile())("WindowPos", pos);
    WritePrivateProfileString("Scanner-0", "WindowPos", pos.c_str(), m_Shell.TemplateFile().c_str());
}

void CScannerFrame::WriteSettings(bool toTemplate)
{
    std::string sec;
    // SectionToSave decides which section is written; when it returns false nothing is saved.
    if (!CSectionWriter::SectionToSave(m_strSection, "Scanner", toTemplate, sec))
        return;
    const CSectionWriter write(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    const auto flag = [&](const char* key, bool on) { write(key, on ? "1" : "0"); };
    // The order must match the reader in LoadSettings, with a fixed 0 in the third place that it
    // ignores. isHidden is asked because isVisible would also be false when just the window around
    // the bar is not showing. The menu state comes from the widget, since ID_MENU_BAR switches
    // that and not m_bMenu.
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(!menuBar()->isHidden()) + ",0," +
                             std::to_string(GetStatusBar() && !GetStatusBar()->isHidden()));
    flag("ShowHeader", m_bHeader);
    flag("ShowScroll", m_bScroll);
    flag("ColorText", m_bColorText);
    flag("52High", m_Hits.Show.High52);
    flag("High", m_Hits.Show.High);
    flag("Low", m_Hits.Show.Low);
    flag("52Low", m_Hits.Show.Low52);
    flag("LastSz", m_Hits.Show.LastSz);
    flag("MultiSym", m_Hits.Show.MultiSym);
    write("DoubleClkAct", std::to_string(m_nDoubleClk));
    for (int i = 0; i < 8; ++i)
        write(kColourKeys[i], MarketColourText(m_Colours[i]));
    flag("SkinGridLines", m_bGridLines);
    if (sec.find("-0") == std::string::npos) {
        write("LinkGroup", std::to_string(m_nLinkGroup));
        write("Tabstop", std::to_string(m_bTabStop));
        write("Topmost", std::to_string(m_bTopmost));
        write("SnapParent", std::to_string(m_bSnapParent));
        write("SnapGroup", std::to_string(m_nSnapGroup));
        write("SnapSide", std::to_string(m_nSnapSide));
        write("SymbolList", CScannerHits::SymbolListText(m_Hits.Symbols));
    }
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    if (m_Font)
        m_Shell.WriteFont(sec, "", LogOfFont(*m_Font));
    // Counterpart of the column part of LoadSettings, which expects widths in screen order.
    WriteVisualColumns(write, *m_pGrid, 4, "Columns", "ColWidths");
}

void CScannerFrame::ApplyLook()
{
    m_pGrid->setStyleSheet(QString("QTableView { background-color: %1; color: %2; gridline-color: %3; }")
                               .arg(MarketColour(m_Colours[0]).name(), MarketColour(m_Colours[1]).name(),
                                    MarketColour(m_Colours[2]).name()));
    m_pGrid->setShowGrid(m_bGridLines);
    const Qt::ScrollBarPolicy bars = m_bScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_pGrid->setHorizontalScrollBarPolicy(bars);
    m_pGrid->setVerticalScrollBarPolicy(bars);
    if (m_Font) {
        m_pGrid->setFont(*m_Font);
        QFont bold = *m_Font;
        bold.setBold(true);
        m_pGrid->horizontalHeader()->setFont(bold);
        // Row height follows the font: a font 14 pixels high gives rows of 18, and a header of 18
        // * 1.44 = 25.92, cut to 25.
        const int height = QFontMetrics(*m_Font).height() + 4;
        m_pGrid->verticalHeader()->setDefaultSectionSize(height);
        m_pGrid->horizontalHeader()->setFixedHeight(static_cast<int>(height * 1.44));
    }
    m_pGrid->horizontalHeader()->setVisible(m_bHeader);
}

void CScannerFrame::UpdateTitle()
{
    const QString kind = m_Hits.Show.MultiSym ? MarketText(4790, "Symbol List") : MarketText(4789, "Scanner");
    CBaseFrame::SetCaption(m_Shell.TraderId() + " - " + kind.toStdString());
}

void CScannerFrame::StartUp()
{
    UpdateTitle();
    Subscribe();
}

// Old rows are blanked and the empty grid drawn before the request goes out, so hits that come
// with the new subscription do not mix with earlier ones. It serves the first start, Resubscribe
// and a type-60 message alike.
void CScannerFrame::Subscribe()
{
    m_Hits.Blank();
    Redraw();
    m_Shell.Subscribe(*this, true);
}

void CScannerFrame::Resubscribe() { Subscribe(); }

void CScannerFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (msg == nullptr)
        return;
    // The message is not drawn here; a burst of hits costs one redraw at the next OnSlowTick.
    m_bDirty = true;
    if (msg->MsgType == 60) {
        Subscribe();
        return;
    }
    // The cast guards against a message whose type number and class disagree; such a message is
    // dropped like any other type.
    auto* hit = msg->MsgType == 186 ? dynamic_cast<CScannerMsg*>(msg) : nullptr;
    if (hit == nullptr)
        return;
    ScannerHit h;
    h.Sym = hit->Sym;
    h.Entitlement = hit->QuoteEntitlement0;
    h.Instrument = hit->Instrument;
    h.Flags = hit->HighLowFlags;
    h.High = hit->HighPrice;
    h.Low = hit->LowPrice;
    h.High52 = hit->High52Week;
    h.Low52 = hit->Low52Week;
    h.Time = hit->Time;
    h.LastSize = hit->LastSize;
    // A hit that OnLive turns down must not reach the link group below.
    if (!m_Hits.OnLive(h, m_Shell.Entitled(h.Entitlement)))
        return;
    // In this mode each accepted live hit becomes the current symbol and is sent on without a
    // click, provided the window is in a link group.
    if (m_Shell.Stress()) {
        m_strCurrent = h.Sym;
        SendLinkedSymbol();
    }
}

void CScannerFrame::OnReply(CBaseMsg* msg)
{
    m_bDirty = true;
    auto* reply = msg != nullptr && msg->MsgType == 104 ? dynamic_cast<CScannerRplyMsg*>(msg) : nullptr;
    if (reply == nullptr)
        return;
    for (int i = 0; i < reply->ScannerItemList.GetCount(); ++i) {
        const CScannerItem* it = reply->ScannerItemList.At(static_cast<std::size_t>(i));
        ScannerHit h;
        h.Sym = it->Sym;
        h.Entitlement = it->QuoteEntitlement0;
        h.Instrument = it->Instrument;
        h.Flags = it->HighLowFlags;
        h.High = it->HighPrice;
        h.Low = it->LowPrice;
        h.High52 = it->High52Week;
        h.Low52 = it->Low52Week;
        h.Time = it->Time;
        h.LastSize = it->LastSize;
        // Entitlement 127 is let through without asking the shell; for other values the shell
        // decides, and OnSnapshot receives the answer along with the hit.
        m_Hits.OnSnapshot(h, h.Entitlement == 127 || m_Shell.Entitled(h.Entitlement));
    }
    Redraw();
    m_pGrid->scrollToTop();
}

void CScannerFrame::OnSlowTick()
{
    if (!m_bDirty)
        return;
    m_bDirty = false;
    Redraw();
}

// Slots are assigned first because the reset makes the view read them again at once.
void CScannerFrame::Redraw()
{
    m_Hits.AssignRows();
    m_pModel->Reset();
}

// The texts are rebuilt before the reset so that the view picks up the new formatting; rows keep
// their slots.
void CScannerFrame::OnSettingsChanged(int, int)
{
    m_Hits.RefreshTexts();
    m_pModel->Reset();
    m_pGrid->scrollToTop();
}

// Keeps the symbol rather than the row number, since a later redraw can put another hit in that
// row. An empty slot or a row out of range clears it, which also disables the link command.
void CScannerFrame::SetCurrentRow(int row)
{
    const ScannerRow* r = row >= 0 && row < static_cast<int>(CScannerHits::kSlots) ? m_Hits.Slots()[static_cast<std::size_t>(row)] : nullptr;
    m_strCurrent = r ? r->Item.Sym : std::string();
}

void CScannerFrame::SendLinkedSymbol()
{
    if (m_nLinkGroup > 0 && !m_strCurrent.empty())
        m_Shell.BroadcastLinkedSymbol(*this, m_strCurrent, m_nLinkGroup);
}

void CScannerFrame::DoubleClickRow(int row)
{
    const ScannerRow* r = row >= 0 && row < static_cast<int>(CScannerHits::kSlots) ? m_Hits.Slots()[static_cast<std::size_t>(row)] : nullptr;
    if (r == nullptr)
        return;
    // Action 1 sends the row's symbol to the link group, 2 gives the link group notice, and 3 to 8
    // go to the shell with their number to choose what opens. Other values, including the default
    // 0, do nothing.
    switch (m_nDoubleClk) {
    case 1:
        m_strCurrent = r->Item.Sym;
        SendLinkedSymbol();
        break;
    case 2: m_Shell.NotifyLinkGroup(*this); break;
    case 3: case 4: case 5: case 6: case 7: case 8: m_Shell.OpenFor(m_nDoubleClk, r->Item.Sym, r->Item.Instrument); break;
    default: break;
    }
}

std::string CScannerFrame::CopyText() const
{
    std::vector<int> columns;
    QHeaderView* header = m_pGrid->horizontalHeader();
    // Walks the columns from left to right as they stand on screen and leaves out hidden ones:
    // with the order 3,1,0,2 and column 0 hidden, the copy has 3,1,2.
    for (int v = 0; v < 4; ++v) {
        const int id = header->logicalIndex(v);
        if (!m_pGrid->isColumnHidden(id) && m_pGrid->columnWidth(id) > 0)
            columns.push_back(id);
    }
    return m_Hits.CopyText(columns);
}

bool CScannerFrame::CommandEnabled(unsigned id) const
{
    switch (id) {
    case ID_SYMBOL_LIST: return m_Hits.Show.MultiSym;
    case ID_SEND_LINK: return m_nLinkGroup > 0 && !m_strCurrent.empty();
    default: return true;
    }
}

// The result says whether the id is known here, not whether anything was done. ID_SYMBOL_LIST
// returns true even when MultiSym is off, so the header menu does not pass it to the main window.
bool CScannerFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SETTINGS: RunSettingsDialog(); return true;
    case ID_SYMBOL_LIST:
        if (m_Hits.Show.MultiSym)
            RunSymbolListDialog();
        return true;
    case ID_COPY: QApplication::clipboard()->setText(QString::fromStdString(CopyText())); return true;
    case ID_SEND_LINK: SendLinkedSymbol(); return true;
    case ID_LINK_NOTICE: m_Shell.NotifyLinkGroup(*this); return true;
    case ID_MENU_BAR: menuBar()->setVisible(menuBar()->isHidden()); return true;
    case ID_HEADER_ROW:
        m_bHeader = !m_bHeader;
        m_pGrid->horizontalHeader()->setVisible(m_bHeader);
        return true;
    case ID_SCROLL:
        m_bScroll = !m_bScroll;
        // Sets the scroll bar policies anew; the wheel filter needs no call because it reads the
        // flag itself.
        ApplyLook();
        return true;
    case ID_LINK_WINDOW: m_pKeys->StartLinking(); return true;
    default: return false;
    }
}

// The dialog edits a copy of the settings, so cancelling leaves the window as it was. Accepted
// values change the running window and reach the file when WriteSettings next runs.
void CScannerFrame::RunSettingsDialog()
{
    ScannerSettingsData d;
    std::copy(std::begin(m_Colours), std::end(m_Colours), d.Colours);
    d.ColorText = m_bColorText;
    d.GridLines = m_bGridLines;
    d.High52 = m_Hits.Show.High52, d.High = m_Hits.Show.High, d.Low = m_Hits.Show.Low;
    d.Low52 = m_Hits.Show.Low52, d.LastSz = m_Hits.Show.LastSz, d.MultiSym = m_Hits.Show.MultiSym;
    d.DoubleClkAct = m_nDoubleClk;
    d.Font = m_Font;
    QHeaderView* header = m_pGrid->horizontalHeader();
    std::vector<int> widths;
    for (int v = 0; v < 4; ++v) {
        const int id = header->logicalIndex(v);
        d.Headings.push_back(ScanHeading(id));
        // Headings, ticks and widths are gathered in screen order and share one index. A hidden
        // column counts as width 0, whatever width it had before.
        widths.push_back(m_pGrid->isColumnHidden(id) ? 0 : m_pGrid->columnWidth(id));
        d.Shown.push_back(widths.back() > 0);
    }
    CHeldDialog<CScannerSettingsDlg> dialog(d, this);
    if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    const ScannerSettingsData& out = dialog->Data();
    std::copy(std::begin(out.Colours), std::end(out.Colours), m_Colours);
    m_bColorText = out.ColorText;
    m_bGridLines = out.GridLines;
    m_Hits.Show.High52 = out.High52, m_Hits.Show.High = out.High, m_Hits.Show.Low = out.Low;
    m_Hits.Show.Low52 = out.Low52, m_Hits.Show.LastSz = out.LastSz, m_Hits.Show.MultiSym = out.MultiSym;
    m_nDoubleClk = out.DoubleClkAct;
    if (out.Font && m_Font)
        m_Font = out.Font;
    // Turns the ticks back into widths in the same screen order; the loop below hides a column
    // with 0 and gives the others their width.
    widths = WidthsOfTicks(widths, out.Shown);
    for (int v = 0; v < 4; ++v) {
        const int id = header->logicalIndex(v);
        const int w = widths[static_cast<std::size_t>(v)];
        m_pGrid->setColumnHidden(id, w == 0);
        if (w > 0)
            m_pGrid->setColumnWidth(id, w);
    }
    ApplyLook();
    // Rows are assigned again because the Show choices may have changed, and the title follows
    // because MultiSym selects its wording.
    Redraw();
    UpdateTitle();
}

void CScannerFrame::RunSymbolListDialog()
{
    const std::vector<std::string> symbols(m_Hits.Symbols.begin(), m_Hits.Symbols.end());
    CHeldDialog<CSymbolListDlg> dialog(symbols, SymbolListRulesOf(695, m_Shell), this);
    if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    // The accepted list replaces the old one as a whole, so symbols removed in the dialog
    // disappear here too.
    m_Hits.Symbols.clear();
    for (const std::string& s : dialog->Symbols())
        m_Hits.Symbols.insert(s);
    Redraw();
}

} // namespace tvl::marketinfo
