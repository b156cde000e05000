// The book of brokers window: the symbol and broker boxes over the twelve-column grid, the book
// request and the print subscription, the 1, 5 and 20 s calls, copy, export, drag and drop, the
// menus and the "BookOfBrokers-%d" section.
#include "FrontEnd/Zari/marketinfo/bob/BobFrame.h"

#include "gui/skin/Skin.h"
#include "platform/core/SafeOpen.h"
#include "FrontEnd/Zari/frames/WindowPosPlace.h"

#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"
#include "FrontEnd/Zari/marketinfo/bob/BobSettingsDlg.h"
#include "FrontEnd/Zari/marketinfo/bob/BobShell.h"
#include "FrontEnd/Zari/marketinfo/common/DragTable.h"
#include "FrontEnd/Zari/frames/HeaderDrag.h"
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/core/MarketDrag.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "gui/controls/HeldDialog.h"
#include "gui/controls/EditCombos.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/SortArrow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace tvl::marketinfo {

namespace {

// One entry per column kind: the resource number of the heading, the text that stands in when that
// resource is absent, and whether heading and cells are aligned left.
struct BobColumnText {
    unsigned heading;
    const char* fallback;
    bool left;
};
// The position in this table is the column kind, and the kind is also the model's logical column.
// The layout code relies on kinds 0, 1 and 2 being Symbol, Broker and Code, and saved layouts
// store these numbers, so reordering the entries would change what old settings mean.
const BobColumnText kBobColumns[CBobRows::kKinds] = {
    {3519, "Symbol", true},    {5721, "Broker", true},      {7429, "Code", false},   {6687, "Buys", false},
    {6685, "Bought", false},   {6688, "Avg Buy", false},    {6689, "Sells", false},  {6686, "Sold", false},
    {6690, "Avg Sell", false}, {6691, "Net Vol", false},    {6692, "Net Value", false}, {2840, "Volume", false}};

// There is no range check here: callers pass a kind from 0 to kKinds - 1.
QString BobHeading(int kind) { return MarketText(kBobColumns[kind].heading, kBobColumns[kind].fallback); }

// Ties a command number to the resource number and the fallback of its menu text.
struct BobCommand {
    unsigned id;
    unsigned text;
    const char* fallback;
};
const BobCommand kBobCommands[] = {
    {CBOBFrame::ID_SETTINGS, 63950, "Settings..."},          {CBOBFrame::ID_BROKER_CODES, 63951, "Broker Codes..."},
    {CBOBFrame::ID_LOOKUP, 63952, "Find Broker..."},         {CBOBFrame::ID_COPY, 63953, "Copy"},
    {CBOBFrame::ID_SELECT_ALL, 63954, "Select All"},         {CBOBFrame::ID_EXPORT_ALL, 63955, "Export All..."},
    {CBOBFrame::ID_EXPORT_SELECTION, 63956, "Export Selection..."}, {CBOBFrame::ID_MENU_BAR, 63957, "Menu Bar"},
    {CBOBFrame::ID_LINK_WINDOW, 63958, "Link Window"}};

// The View menu and the grid's context menu are both built from this list; FillItems turns each 0
// into a separator.
const std::vector<unsigned> kBobMenu = {CBOBFrame::ID_SETTINGS, CBOBFrame::ID_BROKER_CODES, CBOBFrame::ID_LOOKUP, 0,
                                        CBOBFrame::ID_COPY, CBOBFrame::ID_SELECT_ALL, 0, CBOBFrame::ID_EXPORT_ALL,
                                        CBOBFrame::ID_EXPORT_SELECTION, 0, CBOBFrame::ID_MENU_BAR,
                                        CBOBFrame::ID_LINK_WINDOW};

// A linear search; a number that is not in the table gives an empty text.
QString BobCommandText(unsigned id)
{
    for (const BobCommand& c : kBobCommands)
        if (c.id == id)
            return MarketText(c.text, c.fallback);
    return {};
}

constexpr unsigned kBobTimers = 0x2 | 0x8 | 0x40; // the 1, 5 and 20 s calls

} // namespace

// The rows of the current mode as grid rows; logical columns are the column kinds.
class CBobModel : public QAbstractTableModel {
public:
    // The model holds no rows of its own and reads the frame's on each call. The frame is also its
    // Qt parent, which deletes it.
    explicit CBobModel(CBOBFrame& frame) : QAbstractTableModel(&frame), m_Frame(frame) {}
    // This follows the live list, so it can differ from what the view was last told. The frame
    // keeps that earlier count in m_nShownRows and resets the model when the two disagree.
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_Frame.Rows().List().size()); }
    int columnCount(const QModelIndex& = {}) const override { return CBobRows::kKinds; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto& list = m_Frame.Rows().List();
        // The view may still ask for a row it knew before the list became shorter, so the row is
        // checked against the current size.
        if (index.row() < 0 || static_cast<std::size_t>(index.row()) >= list.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(CBobRows::CellText(*list[static_cast<std::size_t>(index.row())], index.column(),
                                                             m_Frame.CellFormats()));
        case Qt::TextAlignmentRole:
            return int((kBobColumns[index.column()].left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= CBobRows::kKinds)
            return {};
        if (role == Qt::DisplayRole)
            return BobHeading(section);
        if (role == Qt::TextAlignmentRole)
            return int((kBobColumns[section].left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        return {};
    }
    // A reset makes the view drop its selection. Where the selection has to survive,
    // ResetKeepingSelection wraps this call.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    CBOBFrame& m_Frame;
};

CBOBFrame::CBOBFrame(IBobShell& shell, int sectionNumber) : m_Shell(shell)
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= kBobTimers;
    setObjectName("bobFrame");
    m_strSection = "BookOfBrokers-" + std::to_string(sectionNumber);
    // The row store gets its outside knowledge through these callbacks. They capture the frame, so
    // they may run only while the frame exists.
    m_Rows.BrokerName = [this](const std::string& symbol, const std::string& code) {
        return m_Shell.BrokerName(symbol, code);
    };
    m_Rows.ClassOf = [this](const std::string& symbol) {
        std::string root, cls;
        m_Shell.SplitSymbol(symbol, root, cls);
        // Just the first letter of the class is handed on; an empty class stays empty.
        return cls.substr(0, 1);
    };
    m_Formats.Money = [this](double v) { return m_Shell.FormatMoney(v); };
    m_Formats.Qty = [this](std::int64_t v) { return m_Shell.FormatQty(v); };
    m_Formats.Volume = [this](std::int64_t v) { return m_Shell.FormatVolume(v); };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* band = new QWidget(central);
    band->setFixedHeight(40);
    auto* boxes = new QHBoxLayout(band);
    boxes->setContentsMargins(4, 4, 4, 4);
    m_pSymbol = new CSymbolCombo(band);
    SetCtrlId(m_pSymbol, 1008);
    // Enter must not add the typed text to the list by itself. The history grows in OnReply, once
    // a symbol's book has been answered.
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pBroker = new QLineEdit(band);
    SetCtrlId(m_pBroker, 2300);
    m_pBroker->setMaximumWidth(70);
    m_pName = new QLabel(band);
    SetCtrlId(m_pName, 1001);
    boxes->addWidget(m_pSymbol, 2);
    boxes->addWidget(m_pBroker, 1);
    boxes->addWidget(m_pName, 3);
    layout->addWidget(band);
    // The symbol box takes the keys of its field and hands them on past the field's own filters:
    // both are watched.
    for (QWidget* w : {static_cast<QWidget*>(m_pSymbol->lineEdit()), static_cast<QWidget*>(m_pBroker),
                       static_cast<QWidget*>(m_pSymbol)})
        w->installEventFilter(this);
    // This signal comes from a choice by the user, not from setEditText, so LoadSymbol can set the
    // text without starting itself again.
    connect(m_pSymbol, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        LoadSymbol(m_pSymbol->itemText(i).toStdString());
    });
    // Unlike the signal above, this one also fires when code sets the text, so the colour follows
    // typing and loading alike.
    connect(m_pSymbol->lineEdit(), &QLineEdit::textChanged, this, [this] { UpdateSymbolColour(); });

    m_pGrid = new CDragTable(central);
    SetCtrlId(m_pGrid, 1688);
    // What a drag carries depends on the mode: the selected cells as text in symbol mode, the
    // symbols of the selected rows in broker mode. An empty string results when the selection
    // names no symbol.
    m_pGrid->DragText = [this] {
        if (m_Rows.SymbolMode)
            return SelectionText();
        std::vector<std::string> symbols;
        const auto& list = m_Rows.List();
        for (const QModelIndex& i : m_pGrid->selectionModel()->selectedIndexes())
            if (i.column() == 0 && static_cast<std::size_t>(i.row()) < list.size())
                symbols.push_back(list[static_cast<std::size_t>(i.row())]->Symbol);
        if (symbols.empty())
            for (const QModelIndex& i : m_pGrid->selectionModel()->selectedRows())
                if (static_cast<std::size_t>(i.row()) < list.size())
                    symbols.push_back(list[static_cast<std::size_t>(i.row())]->Symbol);
        return symbols.empty() ? std::string() : MdxDragText(symbols);
    };
    m_pModel = new CBobModel(*this);
    m_pGrid->setModel(m_pModel);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setDragEnabled(true);
    m_pGrid->setWordWrap(false);
    m_pGrid->setTextElideMode(Qt::ElideRight);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->verticalHeader()->setDefaultSectionSize(18);
    m_pGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* header = m_pGrid->horizontalHeader();
    // Moving a heading changes its visual position while the logical index stays the column kind.
    // Sorting, cell text and saved widths can therefore go on using the kind.
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    tvlgui::ShowSortArrow(header, m_nSortKind, m_bAscending); // none until a heading is clicked
    // A heading click sorts; it does not select the column's cells.
    disconnect(header, &QHeaderView::sectionPressed, m_pGrid, nullptr);
    disconnect(header, &QHeaderView::sectionEntered, m_pGrid, nullptr);
    // A second click on the same heading turns the order round, and another heading starts
    // ascending. Clicking kinds 3, 3 and 5 in turn gives ascending, descending, ascending.
    connect(header, &QHeaderView::sectionClicked, this, [this](int kind) {
        m_bAscending = kind == m_nSortKind ? !m_bAscending : true;
        m_nSortKind = kind;
        tvlgui::ShowSortArrow(m_pGrid->horizontalHeader(), kind, m_bAscending);
        SortRows();
    });
    connect(header, &QHeaderView::sectionMoved, this, [this] { m_bDirty = true; });
    connect(m_pGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { DoubleClickRow(i.row()); });
    m_pGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup returns at once, so the menu lives on the heap and deletes itself when it closes.
    connect(m_pGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        auto* menu = new QMenu(this);
        FillMenu(*menu);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_pGrid->viewport()->mapToGlobal(p));
    });
    layout->addWidget(m_pGrid, 1);
    setCentralWidget(central);
    setAcceptDrops(true);
    // With drops refused by the grid, one over it goes up to the window, where dropEvent handles
    // it as it does elsewhere in the frame.
    m_pGrid->setAcceptDrops(false);

    QMenu* view = menuBar()->addMenu(MarketText(2613, "View"));
    // Filling a menu asks CommandEnabled, which looks at the grid's selection and the rows, so the
    // grid must exist by now.
    FillMenu(*view);
    // The actions are added to the window as well, so their shortcuts do not hang on the menu bar
    // being visible.
    for (QAction* a : view->actions())
        addAction(a);
    // Selection, rows and menu bar change after the menu was filled, so the states are worked out
    // afresh each time it opens. Separators have no cmdId, read as 0, and are passed over.
    connect(view, &QMenu::aboutToShow, this, [this, view] {
        for (QAction* a : view->actions())
            if (const unsigned id = a->property("cmdId").toUInt()) {
                a->setEnabled(CommandEnabled(id));
                if (id == ID_MENU_BAR)
                    a->setChecked(!menuBar()->isHidden());
            }
    });
    // A right-button drag on the heading row moves the window; a click there opens the window menu.
    auto* drag = new CHeaderDrag(*this, *m_pGrid->horizontalHeader(), {}, [this](unsigned id) {
        // RunCommand answers false for numbers that are not this window's own, and those go on to
        // the main window's commands.
        if (!RunCommand(id))
            m_Shell.MainCommand(id);
    });
    drag->FillSections = [this](QMenu& menu) {
        FillMenu(*menu.addMenu(MarketText(2613, "View")));
        menu.addSeparator();
        FillItems(*menu.addMenu(MarketText(2614, "Settings")), {ID_SETTINGS, ID_BROKER_CODES, 0, ID_MENU_BAR});
    };
    m_pHeaderDrag = drag;
    // The form stands in for the caption as the heading row does: a right-button drag moves the
    // window, a release where it was pressed opens the window menu.
    band->installEventFilter(this);
    // A row with action 30 hands the current text of the symbol box to the link group, even if
    // that text has not been loaded yet. Rows with other actions go to the shell.
    m_pKeys = new CMarketKeys(*this, [this] { return m_Shell.HotKeys(); }, [this](const CHotKeyRow& row) {
        if (row.Action == 30)
            m_Shell.NotifyLinkGroup(*this, m_pSymbol->currentText().toStdString());
        else
            m_Shell.RunGlobalHotkeyAction(*this, row);
    });

    // The settings come after the grid is built because the stored column layout is applied to its
    // header at once. They come before the lines below because those use the title, menu, colour
    // and font values just read.
    LoadSettings();
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_bMenu);
    ApplyLook();
}

CBOBFrame::~CBOBFrame()
{
    // The grid and the model are Qt children, deleted by the base class after m_Rows is already
    // gone. Detaching the model first keeps the grid from reading rows through it during that
    // time.
    m_pGrid->setModel(nullptr);
    m_Rows.Clear();
}

QTableView* CBOBFrame::Grid() const { return m_pGrid; }

void CBOBFrame::FillMenu(QMenu& menu) { FillItems(menu, kBobMenu); }

// Builds menu items from command numbers. The number is kept as the cmdId property so that the
// View menu can find it again when it refreshes its states.
void CBOBFrame::FillItems(QMenu& menu, const std::vector<unsigned>& ids)
{
    for (unsigned id : ids) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(BobCommandText(id));
        a->setProperty("cmdId", id);
        a->setCheckable(id == ID_MENU_BAR);
        if (id == ID_MENU_BAR)
            a->setChecked(!menuBar()->isHidden());
        if (id == ID_COPY)
            a->setShortcut(QKeySequence::Copy);
        if (id == ID_SELECT_ALL)
            a->setShortcut(QKeySequence::SelectAll);
        // This is the state at filling time. That suits the context menu, which is built anew for
        // each click; the View menu renews it on opening.
        a->setEnabled(CommandEnabled(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
}

// Strips spaces and tabs at both ends. For two spaces, ABC and a tab, the first kept position is 2
// and the last is 4, so 3 characters are taken from position 2. A blank text gives an empty
// string.
std::string CBOBFrame::Trimmed(const std::string& s) const
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

void CBOBFrame::StartUp()
{
    m_pSymbol->SetAutoComplete(m_Shell.AutoComplete());
    UpdateSymbolColour();
    CBaseFrame::SetCaption(m_Shell.TraderId());
    m_pSymbol->setFocus();
    // The saved symbol is reopened just for a window with a numbered section of its own. Section 0
    // holds the defaults for new windows, which start without a symbol, and a symbol that is
    // already loaded is left alone.
    if (m_strRoot.empty() && m_strSection.find("-0") == std::string::npos) {
        const std::string saved = GetPrivateProfileString(m_strSection.c_str(), "Symbol", "",
                                                          SectionFile(m_strSection, m_Shell.SettingsFile(),
                                                                      m_Shell.TemplateFile()).c_str());
        if (!saved.empty()) {
            // At most 255 characters of the stored text are used.
            LoadSymbol(saved.substr(0, 255));
            m_pSymbol->setFocus();
        }
    }
}

// Asks for the book of a symbol or of a broker. A blank text sends nothing and leaves the state as
// it was; otherwise prints are ignored from here until the reply has arrived.
void CBOBFrame::RequestBook(bool forSymbol, const std::string& text)
{
    const std::string t = Trimmed(text);
    if (t.empty())
        return;
    // OnSubscribedData drops prints while this is false, so they are not added to rows that the
    // coming snapshot will set.
    m_bReply = false;
    CQuoteRqstMsg rqst;
    rqst.MsgType = static_cast<std::int32_t>(MsgTypes::BookOfBrokersRqstMsg);
    rqst.Object = "-QUOTES.BR-";
    rqst.SourceThreadId = static_cast<int>(GetIdentity());
    if (forSymbol) {
        std::string root, cls;
        m_Shell.SplitSymbol(t, root, cls);
        // A symbol the shell cannot split is asked for as typed.
        if (root.empty())
            root = t;
        rqst.SpecialInst = 32;
        // The symbol request registers. The broker request does not set this and is sent again by
        // the 20 s call instead.
        rqst.Registering = true;
        rqst.SymList.push_back(root);
        // SubscribeTrades takes its symbol from here, so in symbol mode the request must go before
        // the subscription.
        m_strRoot = root;
    } else {
        rqst.SpecialInst = 64;
        rqst.SymList.push_back(t);
    }
    m_Shell.SendBookRequest(*this, rqst, rqst.Object);
}

// Replaces the set of symbols whose prints the window receives, or drops it when on is false.
// Symbol mode needs the one loaded root; broker mode needs the root of each symbol in the rows, so
// it can work only after a reply has filled them.
void CBOBFrame::SubscribeTrades(bool on)
{
    std::vector<std::string> roots;
    if (on) {
        if (m_Rows.SymbolMode) {
            if (!m_strRoot.empty())
                roots.push_back(m_strRoot);
        } else {
            for (const std::string& s : m_Rows.Symbols()) {
                std::string root, cls;
                m_Shell.SplitSymbol(s, root, cls);
                roots.push_back(root.empty() ? s : root);
            }
        }
    }
    // The earlier subscription goes first: the window keeps one set of prints at a time.
    if (!m_Printed.empty())
        m_Shell.SubscribePrints(*this, m_Printed, false);
    // The list is kept exactly as subscribed. The later cancellation then matches it, even if the
    // root, the mode or the rows have changed in between.
    m_Printed = roots;
    if (!roots.empty())
        m_Shell.SubscribePrints(*this, roots, true);
}

// Both load methods call this before they switch the mode, so that no prints of the old book reach
// the new one.
void CBOBFrame::ClearRows()
{
    SubscribeTrades(false);
    // m_Shown holds plain pointers to the rows, so it must be emptied together with them.
    // Otherwise ResetKeepingSelection would compare new rows with pointers to discarded ones.
    m_Shown.clear();
    m_nShownRows = 0;
    m_Rows.Clear();
    m_pModel->Reset();
}

// Switches to symbol mode and loads the given symbol, or the text of the box when the argument is
// empty. With a blank box the window ends up with no symbol, no request and no prints.
void CBOBFrame::LoadSymbol(const std::string& symbol)
{
    // DoubleClickRow passes a reference into a row that ClearRows below discards. The argument may
    // therefore be used only up to that call; afterwards the text is read from the box.
    if (!symbol.empty())
        m_pSymbol->setEditText(QString::fromStdString(symbol));
    m_pGrid->clearSelection();
    // The layout is read before the mode changes and applied after it. ApplyColumnLayout saves the
    // widths of the columns that now disappear and shows those of the new mode.
    std::array<ColumnLayout, 12> layout = ReadColumnLayout();
    ClearRows();
    m_Rows.SymbolMode = true;
    m_pBroker->clear();
    m_pName->clear();
    ApplyColumnLayout(layout);
    const std::string text = Trimmed(m_pSymbol->currentText().toStdString());
    m_strRoot.clear();
    if (!text.empty()) {
        std::string root, cls;
        m_Shell.SplitSymbol(text, root, cls);
        // The rows keep the full trimmed symbol with its class, while the request and the prints
        // use the root.
        m_Rows.Symbol = text;
        // The book request records the root; the prints follow it.
        RequestBook(true, text);
        SubscribeTrades(true);
    }
    // Link groups start at 1; with 0 or less the symbol stays in this window.
    if (m_nLinkGroup > 0 && !text.empty())
        m_Shell.BroadcastLinkedSymbol(*this, text, m_nLinkGroup);
    UpdateSymbolColour();
}

void CBOBFrame::UpdateSymbolColour()
{
    // A typed symbol that is not the one loaded stands out until it is loaded.
    const std::string loaded = m_strRoot.empty() ? std::string() : m_Rows.Symbol;
    // The box text is compared untrimmed: ABC followed by a space differs from a loaded ABC and
    // stands out.
    const std::uint32_t colour = GetSkinColor(m_pSymbol->currentText().toStdString() == loaded ? 5 : 13);
    // This runs on each keystroke, and setting a style sheet is costly, so it is done only when
    // the colour really changes.
    if (colour == m_nSymbolColour)
        return;
    m_nSymbolColour = colour;
    m_pSymbol->lineEdit()->setStyleSheet(QString("QLineEdit { background-color: %1; }").arg(MarketColour(colour).name()));
}

// Switches to broker mode and asks for the book of the code in the broker box. Unlike LoadSymbol
// it subscribes to no prints, because the symbols become known with the reply.
void CBOBFrame::LoadBroker()
{
    m_pGrid->clearSelection();
    std::array<ColumnLayout, 12> layout = ReadColumnLayout();
    ClearRows();
    m_Rows.SymbolMode = false;
    // Lets the first reply for this broker start the prints.
    m_bBrokerSubscribed = false;
    m_pSymbol->setEditText(QString());
    m_strRoot.clear();
    ApplyColumnLayout(layout);
    const std::string code = Trimmed(m_pBroker->text().toStdString());
    m_Rows.BrokerCode = code;
    m_pBroker->setFocus();
    // In this mode no symbol is at hand for the name lookup, so a fixed one is passed with the
    // code.
    m_pName->setText(QString::fromStdString(m_Shell.BrokerName("XXX.BR", code)));
    if (!code.empty())
        RequestBook(false, code);
    // Emptying the box above already ran the colour check, but while the old root was still set.
    // This second check sees the final state.
    UpdateSymbolColour();
}

// Takes in a book snapshot: converts the quote items to rows, opens the way for prints, and sorts
// and shows the result. Null and messages of another type are ignored.
void CBOBFrame::OnReply(CBaseMsg* msg)
{
    auto* reply = msg != nullptr && msg->MsgType == static_cast<int>(MsgTypes::BookOfBrokersRplyMsg)
                      ? dynamic_cast<CQuoteRplyMsg*>(msg)
                      : nullptr;
    if (reply == nullptr)
        return;
    m_bReply = true;
    std::vector<BobReplyItem> items;
    for (int i = 0; i < reply->QuoteItemList.GetCount(); ++i) {
        const CQuoteItem* q = reply->QuoteItemList.At(static_cast<std::size_t>(i));
        BobReplyItem it;
        it.Symbol = q->Sym;
        // The reply carries book figures in the fields of a quote: the broker code comes in the
        // name field, and the two broker code fields hold the bought and sold values as text.
        it.Code = q->BidBrokerName;
        it.BuyCount = q->TicketsBot;
        it.SellCount = q->TicketsSld;
        it.BuyValueText = q->BidBrokerCode;
        it.SellValueText = q->AskBrokerCode;
        it.BuyAverage = q->BidPrice;
        it.SellAverage = q->AskPrice;
        // Negative sizes count as 0 on both sides, so a size of -5 adds nothing to the volume.
        it.BuyVolume = q->BidSize < 0 ? 0 : q->BidSize;
        it.SellVolume = q->AskSize < 0 ? 0 : q->AskSize;
        it.Flags = static_cast<std::uint8_t>(q->Flags);
        items.push_back(std::move(it));
    }
    m_Rows.ApplyReply(items);
    // Done once per loaded broker. The replies to the 20 s requests find the flag set and do not
    // subscribe again.
    if (!m_Rows.SymbolMode && !m_bBrokerSubscribed) {
        m_bBrokerSubscribed = true;
        SubscribeTrades(true);
    }
    // Also needed when no sort is chosen, since SortRows is what resets the model to the new rows.
    SortRows();
    m_pGrid->scrollToTop();
    // The symbol enters the history only now, so a typed text that got no reply is not remembered.
    if (m_Rows.SymbolMode)
        m_pSymbol->AddStringToHistory();
}

void CBOBFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    auto* q = msg != nullptr && msg->MsgType == static_cast<int>(MsgTypes::QuoteMsg) ? dynamic_cast<CQuoteMsg*>(msg) : nullptr;
    if (q == nullptr)
        return;
    // Prints count only for an entitled trader, after the snapshot, and when the server marks them.
    if (!(q->QuoteEntitlement0 == 127 || m_Shell.Entitled(q->QuoteEntitlement0)) || !m_bReply || (q->TradeFlags & 1) == 0)
        return;
    BobTrade t;
    t.Symbol = q->Sym;
    t.Buyer = q->BidBrokerCode;
    t.Seller = q->AskBrokerCode;
    t.Size = q->LastSize < 0 ? 0 : q->LastSize;
    t.Price = q->LastPrice;
    // The print changes just the rows and a flag. However many arrive within a second, the 1 s
    // call draws them once.
    if (m_Rows.AddTrade(t))
        m_bDirty = true;
}

void CBOBFrame::OnTimer1s()
{
    if (!m_bDirty)
        return;
    m_bDirty = false;
    Redraw();
}

// Prints alter the figures in place and can make the chosen order out of date. Sorting every 5 s
// instead of at each print keeps the rows from jumping about; in broker mode the order is renewed
// with each reply.
void CBOBFrame::OnTimer5s()
{
    if (m_Rows.SymbolMode && !m_strRoot.empty())
        SortRows();
}

// The code comes from the rows, not from the broker box, so a code that is only half typed is not
// asked for.
void CBOBFrame::OnTimer20s()
{
    if (!m_Rows.SymbolMode && !m_Rows.BrokerCode.empty())
        RequestBook(false, m_Rows.BrokerCode);
}

// Chooses the cheaper way to show changed figures. With an unchanged number of rows the view just
// repaints, which keeps selection and scroll position; a new number needs a reset.
void CBOBFrame::Redraw()
{
    const int rows = static_cast<int>(m_Rows.List().size());
    // An empty list goes the reset way too, since the last row's index below would be -1.
    if (rows != m_nShownRows || rows == 0) {
        ResetKeepingSelection();
        return;
    }
    emit m_pModel->dataChanged(m_pModel->index(0, 0), m_pModel->index(rows - 1, CBobRows::kKinds - 1));
}

// Works on the assumption that a row keeps its address while the list is sorted. With rows A and B
// shown and A selected, a sort to B, A finds A at position 1 and selects it there.
void CBOBFrame::ResetKeepingSelection()
{
    // The selection is by row and column: it follows its rows through a sort or new rows.
    std::vector<std::pair<const BobRow*, int>> kept;
    const auto& list = m_Rows.List();
    if (m_pGrid->selectionModel())
        for (const QModelIndex& i : m_pGrid->selectionModel()->selectedIndexes())
            if (i.row() < m_nShownRows && static_cast<std::size_t>(i.row()) < m_Shown.size())
                kept.emplace_back(m_Shown[static_cast<std::size_t>(i.row())], i.column());
    m_pModel->Reset();
    m_Shown.assign(list.begin(), list.end());
    m_nShownRows = static_cast<int>(list.size());
    if (kept.empty())
        return;
    QItemSelection selection;
    for (const auto& [row, column] : kept) {
        const auto it = std::find(m_Shown.begin(), m_Shown.end(), row);
        // A row that has left the list simply loses its selection.
        if (it == m_Shown.end())
            continue;
        const QModelIndex at = m_pModel->index(static_cast<int>(it - m_Shown.begin()), column);
        selection.select(at, at);
    }
    m_pGrid->selectionModel()->select(selection, QItemSelectionModel::Select);
}

// A negative sort kind means that no heading was clicked yet, and the rows keep the order of the
// list. The view is reset in both cases.
void CBOBFrame::SortRows()
{
    if (m_nSortKind >= 0)
        m_Rows.Sort(m_nSortKind, m_bAscending);
    ResetKeepingSelection();
}

void CBOBFrame::Resubscribe() { LoadSymbol(m_pSymbol->currentText().toStdString()); }

// Takes over a symbol sent by another window of the same link group; a group of 0 or less never
// matches.
void CBOBFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    if (group != m_nLinkGroup || group <= 0)
        return;
    // A symbol containing .O gives way to the second text when there is one: ABC.O with ABC loads
    // ABC, and ABC.O with an empty second text loads as it is.
    LoadSymbol(symbol.find(".O") != std::string::npos && !text2.empty() ? text2 : symbol);
}

// In broker mode the Broker column is hidden, so the rows need no new names.
void CBOBFrame::OnBrokerCodesChanged()
{
    if (!m_Rows.SymbolMode)
        return;
    m_Rows.RefreshBrokerNames();
    m_pModel->Reset();
}

// Crosses over between the modes: a broker's row opens that broker's book, a symbol's row opens
// that symbol's.
void CBOBFrame::DoubleClickRow(int row)
{
    const auto& list = m_Rows.List();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size())
        return;
    const BobRow& r = *list[static_cast<std::size_t>(row)];
    if (m_Rows.SymbolMode) {
        // The code is copied into the box first, because LoadBroker discards the row that r refers
        // to.
        m_pBroker->setText(QString::fromStdString(r.BrokerCode));
        m_pGrid->clearSelection();
        LoadBroker();
    } else {
        LoadSymbol(r.Symbol);
    }
}

// Lists the columns from left to right as they stand on screen, with a width of 0 for a hidden
// one. ApplyColumnLayout takes the same form back.
std::array<CBOBFrame::ColumnLayout, 12> CBOBFrame::ReadColumnLayout() const
{
    std::array<ColumnLayout, 12> out;
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (int v = 0; v < CBobRows::kKinds; ++v) {
        const int kind = header->logicalIndex(v);
        out[static_cast<std::size_t>(v)] = {kind, m_pGrid->isColumnHidden(kind) ? 0 : m_pGrid->columnWidth(kind)};
    }
    return out;
}

// Sets order first, then widths and visibility. Of the first three kinds, symbol mode shows 1 and
// 2 and broker mode shows 0, whatever widths are passed.
void CBOBFrame::ApplyColumnLayout(const std::array<ColumnLayout, 12>& columns)
{
    QHeaderView* header = m_pGrid->horizontalHeader();
    int visual = 0;
    for (const ColumnLayout& c : columns) {
        // A kind already placed sits left of the next free position and is skipped, so duplicates
        // do no harm. For 2, 0, 2 the kinds 2 and 0 take positions 0 and 1, and the second 2,
        // found at position 0, is passed over. Kinds not listed end up behind the others.
        if (c.Kind < 0 || c.Kind >= CBobRows::kKinds || header->visualIndex(c.Kind) < visual)
            continue;
        header->moveSection(header->visualIndex(c.Kind), visual++);
    }
    for (const ColumnLayout& c : columns) {
        if (c.Kind < 0 || c.Kind >= CBobRows::kKinds)
            continue;
        int width = c.Width;
        if (c.Kind <= 2) {
            // A hidden column arrives with width 0, which must not overwrite the width remembered
            // for its return. If Symbol arrives with 90 on a change to symbol mode, 90 is stored
            // and the column is hidden; Broker arrives with 0 and gets its stored width back, or
            // 70 if none was stored.
            int& saved = m_Saved[c.Kind];
            if (width > 0)
                saved = width;
            if (saved < 0 || saved == 0)
                saved = 70;
            const bool shown = m_Rows.SymbolMode ? c.Kind != 0 : c.Kind == 0;
            width = shown ? saved : 0;
        }
        // For the kinds above 2, a width of 0 is how a layout says that the column is hidden.
        m_pGrid->setColumnHidden(c.Kind, width <= 0);
        if (width > 0)
            m_pGrid->setColumnWidth(c.Kind, width);
    }
}

// Gathers the visible columns in screen order, the text of all their cells and a map of what is
// selected. BobSelectionText makes the result from these; copy, export and the symbol mode drag
// share it.
std::string CBOBFrame::SelectionText() const
{
    std::vector<BobColumn> shown;
    std::vector<int> kinds;
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (int v = 0; v < CBobRows::kKinds; ++v) {
        const int kind = header->logicalIndex(v);
        if (!m_pGrid->isColumnHidden(kind) && m_pGrid->columnWidth(kind) > 0) {
            shown.push_back({kind, BobHeading(kind).toStdString()});
            // shown and kinds grow together, so position k means the same column in the headings,
            // the cells and the selection map.
            kinds.push_back(kind);
        }
    }
    const auto& list = m_Rows.List();
    std::vector<std::vector<std::string>> cells(list.size());
    std::vector<std::vector<bool>> selected(list.size(), std::vector<bool>(kinds.size(), false));
    const QItemSelectionModel* sel = m_pGrid->selectionModel();
    for (std::size_t r = 0; r < list.size(); ++r)
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            cells[r].push_back(CBobRows::CellText(*list[r], kinds[k], m_Formats, true));
            selected[r][k] = sel->isSelected(m_pModel->index(static_cast<int>(r), kinds[k]));
        }
    return BobSelectionText(shown, cells, selected);
}

// Writes the current selection, so a caller that wants all rows must select them first. Returns
// false, after a message, if the file cannot be opened.
bool CBOBFrame::ExportToFile(const std::string& path)
{
    tvl::EnsureUserFile(path);
    // Binary mode, because the bytes already contain their line breaks in two-byte characters, and
    // a translation of line ends would shift everything after them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string caption = MarketText(63960, "Book of Brokers").toStdString();
    if (!out) {
        const std::string text = LoadResString(3749);
        XMessageBox(this, text.empty() ? "The file could not be created." : text, caption, MB_OK | MB_ICONWARNING);
        return false;
    }
    const std::string bytes = BobExportBytes(SelectionText());
    // Each row ends at its line break: the progress window steps once a row as the rows are written.
    std::vector<std::size_t> ends;
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    const std::string lineEnd("\r\0\n\0", 4);
    // Only a match at an even offset starts on a character boundary. In the bytes 41 0D 00 0A 00
    // the pattern appears at offset 1, but there it straddles neighbouring characters and is not a
    // line break.
    for (std::size_t at = bytes.find(lineEnd); at != std::string::npos; at = bytes.find(lineEnd, at + 2))
        if (at % 2 == 0)
            ends.push_back(at + lineEnd.size());
    // The null text for the cancel button leaves the button out, so the export runs to its end.
    QProgressDialog progress(MarketText(3747, "Exporting..."), QString(), 0, 100000, this);
    progress.setWindowTitle(MarketText(3897, "Export"));
    progress.setMinimumDuration(0);
    progress.setValue(0);
    std::size_t from = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        out.write(bytes.data() + from, static_cast<std::streamsize>(ends[i] - from));
        from = ends[i];
        // The share of rows written, scaled to 100000: with 4 rows the steps are 25000, 50000,
        // 75000 and 100000.
        progress.setValue(static_cast<int>(100000.0 * static_cast<double>(i + 1) / static_cast<double>(ends.size())));
    }
    // Writes what follows the last line break, or the whole text if it has none.
    out.write(bytes.data() + from, static_cast<std::streamsize>(bytes.size() - from));
    out.close();
    progress.reset();
    const std::string done = LoadResString(3748);
    XMessageBox(this, done.empty() ? "The export is complete." : done, caption, MB_OK | MB_ICONINFORMATION);
    return true;
}

bool CBOBFrame::CommandEnabled(unsigned id) const
{
    switch (id) {
    case ID_COPY:
    case ID_EXPORT_SELECTION: return m_pGrid->selectionModel() && m_pGrid->selectionModel()->hasSelection();
    case ID_EXPORT_ALL: return !m_Rows.List().empty();
    default: return true;
    }
}

// The result tells whether the number belongs to this window, not whether anything was done: a
// cancelled dialog or a disabled export also returns true.
bool CBOBFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SETTINGS: RunSettingsDialog(); return true;
    case ID_BROKER_CODES: m_Shell.RunBrokerCodeList(*this); return true;
    case ID_LOOKUP: {
        CHeldDialog<tvl::dialogs::CBrokerCodeLookupDlg> dialog(this);
        if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) == QDialog::Accepted) {
            m_pBroker->setText(QString::fromStdString(dialog->Code()));
            LoadBroker();
        }
        return true;
    }
    case ID_COPY:
        // Asked again here because the state shown in a menu may be older than the selection.
        if (CommandEnabled(ID_COPY))
            QApplication::clipboard()->setText(QString::fromStdString(SelectionText()));
        return true;
    case ID_SELECT_ALL: m_pGrid->selectAll(); return true;
    case ID_EXPORT_ALL:
    case ID_EXPORT_SELECTION: {
        if (!CommandEnabled(id))
            return true;
        const std::string path = m_Shell.ChooseExportFile(*this);
        if (path.empty())
            return true;
        // ExportToFile writes the selection, so everything is selected for a full export. This
        // waits until a file is chosen, so that cancelling leaves the trader's selection alone.
        if (id == ID_EXPORT_ALL)
            m_pGrid->selectAll();
        ExportToFile(path);
        return true;
    }
    // isHidden tells whether the bar itself was switched off, whereas isVisible would also be
    // false while the window is not on screen.
    case ID_MENU_BAR: menuBar()->setVisible(menuBar()->isHidden()); return true;
    case ID_LINK_WINDOW: m_pKeys->StartLinking(); return true;
    default: return false;
    }
}

// Passes the colours, the font and the columns to the dialog and, when it is accepted, applies the
// result and stores it at once.
void CBOBFrame::RunSettingsDialog()
{
    BobSettingsData d;
    d.Back = m_Back;
    d.Text = m_Text;
    d.Font = m_Font;
    d.DefaultFont = QApplication::font();
    for (const ColumnLayout& c : ReadColumnLayout()) {
        d.Kinds.push_back(c.Kind);
        d.Headings.push_back(BobHeading(c.Kind));
        // A column that the mode hides has width 0 now, so the dialog is offered its remembered
        // width instead.
        d.Widths.push_back(c.Kind <= 2 ? std::max(m_Saved[c.Kind], m_pGrid->columnWidth(c.Kind)) : c.Width);
    }
    CHeldDialog<CBobSettingsDlg> dialog(d, this);
    if (dialog.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    const BobSettingsData& out = dialog->Data();
    m_Back = out.Back;
    m_Text = out.Text;
    if (out.Font)
        m_Font = out.Font;
    std::array<ColumnLayout, 12> layout = ReadColumnLayout();
    // The widths come back by position, in the screen order in which they were handed over.
    for (std::size_t i = 0; i < layout.size() && i < out.Widths.size(); ++i)
        layout[i].Width = out.Widths[i];
    ApplyColumnLayout(layout);
    ApplyLook();
    WriteSettings(m_strSection);
}

void CBOBFrame::ApplyLook()
{
    m_pGrid->setStyleSheet(QString("QTableView { background-color: %1; color: %2; gridline-color: #2d2d2d; }"
                                   "QHeaderView::section { background-color: #181818; color: #e6e6e6; }")
                               .arg(MarketColour(m_Back).name(), MarketColour(m_Text).name()));
    centralWidget()->setStyleSheet("QWidget { background-color: #2d2d2d; }"
                                   "QComboBox, QLineEdit, QLabel { background-color: #181818; color: #e6e6e6; }");
    // A font sets the heights too: one 16 pixels high gives rows of 20 and a heading row of 28,
    // from 20 times 1.44 cut to a whole number.
    if (m_Font) {
        m_pGrid->setFont(*m_Font);
        m_pGrid->horizontalHeader()->setFont(*m_Font);
        const int height = QFontMetrics(*m_Font).height() + 4;
        m_pGrid->verticalHeader()->setDefaultSectionSize(height);
        m_pGrid->horizontalHeader()->setFixedHeight(static_cast<int>(height * 1.44));
    }
}

// Reads the window's section and applies it. Missing or unusable entries fall back to defaults one
// by one, so a short or damaged section still gives a full layout.
void CBOBFrame::LoadSettings()
{
    const std::string& sec = m_strSection;
    const std::string file = SectionFile(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    const auto text = [&](const char* key) { return GetPrivateProfileString(sec.c_str(), key, "", file.c_str()); };
    m_Back = ReadMarketColour(sec, "SkinBackColor", "24 24 24", file);
    m_Text = ReadMarketColour(sec, "SkinTextColor", "230 230 230", file);
    const int group = GetPrivateProfileInt(sec.c_str(), "LinkGroup", 0, file.c_str());
    if (group > 0)
        SetLinkGroup(group);
    tvl::settings::LogFont font;
    m_Font = m_Shell.ReadFont(sec, "", font) ? FontOfLog(font) : QApplication::font();
    int bars[4] = {1, 1, 0, 1};
    const std::string barText = text("ControlBars");
    // Fields missing from the text keep their defaults: a stored 0 alone hides the title and
    // leaves the menu bar shown. Only the first two values are used below.
    if (!barText.empty())
        std::sscanf(barText.c_str(), "%d,%d,%d,%d", &bars[0], &bars[1], &bars[2], &bars[3]);
    m_bShowTitle = bars[0] != 0;
    m_bMenu = bars[1] != 0;

    // Reads numbers separated by commas, treating several commas in a row as one, and stops at the
    // first thing that is not a number. The text 0,2,,5 gives 0, 2 and 5.
    const auto ints = [](const std::string& s, std::vector<int>& out) {
        int x = 0, n = 0;
        for (const char* p = s.c_str(); std::sscanf(p, "%d%n", &x, &n) == 1; p += n) {
            out.push_back(x);
            while (*(p + n) == ',')
                ++n;
        }
    };
    std::vector<int> order, widths;
    ints(text("Columns"), order);
    ints(text("ColWidths"), widths);
    std::array<ColumnLayout, 12> layout;
    for (int i = 0; i < CBobRows::kKinds; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // A missing or out-of-range kind is replaced by the position itself. A duplicate this
        // creates is skipped by ApplyColumnLayout.
        layout[u].Kind = u < order.size() && order[u] >= 0 && order[u] < CBobRows::kKinds ? order[u] : i;
        layout[u].Width = u < widths.size() ? widths[u] : 60;
    }
    ApplyColumnLayout(layout);

    const bool keepSystemPlace = sec.find("-0") != std::string::npos && m_Shell.OtherWindowOpen();
    tvl::frames::PlaceByWindowPos(*this, text("WindowPos"), !keepSystemPlace, 380, 455);
}

void CBOBFrame::WritePlace(const std::string& sec)
{
    WritePrivateProfileString(sec.c_str(), "WindowPos", tvl::frames::FormatWindowPos(WindowPlaceNow()).c_str(),
                              SectionFile(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile()).c_str());
}

void CBOBFrame::SaveWindowPos() { WritePlace(m_strSection); }

// Writes what LoadSettings reads, into the section named by the caller.
void CBOBFrame::WriteSettings(const std::string& sec)
{
    const std::string file = SectionFile(sec, m_Shell.SettingsFile(), m_Shell.TemplateFile());
    const auto write = [&](const char* key, const std::string& value) {
        WritePrivateProfileString(sec.c_str(), key, value.c_str(), file.c_str());
    };
    write("SkinBackColor", MarketColourText(m_Back));
    write("SkinTextColor", MarketColourText(m_Text));
    write("LinkGroup", std::to_string(m_nLinkGroup));
    // Title and menu bar are live values and the last two are constant: a window with a title and
    // a hidden menu bar stores 1,0,0,1.
    write("ControlBars", std::to_string(m_bShowTitle) + "," + std::to_string(!menuBar()->isHidden()) + ",0,1");
    // The normal place, also while maximised or minimised: a save then must not lose it.
    WritePlace(sec);
    // In broker mode nothing is written, so a symbol stored earlier stays in the section.
    if (m_Rows.SymbolMode && !m_Rows.Symbol.empty())
        write("Symbol", m_Rows.Symbol);
    if (m_Font)
        m_Shell.WriteFont(sec, "", LogOfFont(*m_Font));
    // Both lists follow the screen order, so the entry at one position in each describes the same
    // column.
    std::string order, widths;
    for (const ColumnLayout& c : ReadColumnLayout()) {
        int width = c.Width;
        // A column the mode hides keeps the width it has in the other mode.
        if (c.Kind <= 2 && width == 0 && m_Saved[c.Kind] > 0)
            width = m_Saved[c.Kind];
        order += (order.empty() ? "" : ",") + std::to_string(c.Kind);
        widths += (widths.empty() ? "" : ",") + std::to_string(width);
    }
    write("Columns", order);
    write("ColWidths", widths);
}

// The window takes over the numbered section, so later saves go there as well.
void CBOBFrame::SaveSettings(int number)
{
    m_strSection = "BookOfBrokers-" + std::to_string(number);
    WriteSettings(m_strSection);
}

// While the guard is set, closeEvent refuses to close the window in the middle of saving. It must
// be lifted before close is called, or that call would be refused too.
void CBOBFrame::SaveAndClose(int number)
{
    m_bGuard = true;
    SaveSettings(number);
    m_bGuard = false;
    // Otherwise closeEvent would write the settings a second time, into section 0.
    m_bSaveOnClose = false;
    close();
}

// Closes without saving, leaving both the window's own section and the defaults as they are.
void CBOBFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

void CBOBFrame::closeEvent(QCloseEvent* e)
{
    if (m_bGuard) {
        e->ignore();
        return;
    }
    // The window the trader closes leaves its settings as the next one's defaults.
    if (m_bSaveOnClose) {
        m_strSection = "BookOfBrokers-0";
        WriteSettings(m_strSection);
    }
    // The prints are cancelled on every path that really closes, with or without saving.
    SubscribeTrades(false);
    CBaseFrame::closeEvent(e);
}

// Returns true for the events it has used up. Left-button presses are left to others.
bool CBOBFrame::FormMouse(QMouseEvent* m)
{
    const QPoint global = m->globalPosition().toPoint();
    switch (m->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::RightButton)
            return false;
        m_bFormMove = true;
        // Small movements still count as a click: for a press at 100,100 the square runs from 97
        // to 103 both ways. Inside it the window stays put, and a release there opens the menu.
        m_Still = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
        // Keeping the distance from the frame's corner to the pointer lets the window follow
        // without jumping to the pointer.
        m_MoveOffset = global - frameGeometry().topLeft();
        return true;
    case QEvent::MouseMove:
        if (!m_bFormMove)
            return false;
        if (!m_Still.contains(global))
            move(global - m_MoveOffset);
        return true;
    case QEvent::MouseButtonRelease:
        if (m->button() != Qt::RightButton || !m_bFormMove)
            return false;
        m_bFormMove = false;
        if (m_Still.contains(global) && m_pHeaderDrag) {
            QMenu* menu = m_pHeaderDrag->BuildMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(global);
        }
        return true;
    default: return false;
    }
}

bool CBOBFrame::SymbolBoxMouse(QMouseEvent* m)
{
    // A press still edits; a move past the drag distance with the button held carries the symbol.
    if (m->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        m_SymbolPress = m->position().toPoint();
        m_bSymbolPress = true;
        return false;
    }
    if (m->type() == QEvent::MouseButtonRelease)
        m_bSymbolPress = false;
    if (m->type() != QEvent::MouseMove || !m_bSymbolPress || !(m->buttons() & Qt::LeftButton) ||
        (m->position().toPoint() - m_SymbolPress).manhattanLength() < QApplication::startDragDistance())
        return false;
    // Cleared before the drag starts: exec runs its own event loop, and the field may not see the
    // release that ends the drag.
    m_bSymbolPress = false;
    const std::string symbol = Trimmed(m_pSymbol->currentText().toStdString());
    // With nothing to carry, the move goes on to the field as usual.
    if (symbol.empty())
        return false;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(MdxDragText({symbol})));
    auto* drag = new QDrag(m_pSymbol);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    return true;
}

bool CBOBFrame::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        // The text field gets the drag check; the symbol and broker boxes are kept out of
        // FormMouse, so that a right-button press on them does not start moving the window.
        if (watched == m_pSymbol->lineEdit() && SymbolBoxMouse(m))
            return true;
        if (watched != m_pSymbol->lineEdit() && watched != m_pSymbol && watched != m_pBroker && FormMouse(m))
            return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Repeats from a held key are ignored, so one press sends one request.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
            if (watched == m_pSymbol->lineEdit() || watched == m_pSymbol) {
                LoadSymbol(m_pSymbol->currentText().toStdString());
                // Using up the key keeps the box's own handling of Enter from acting on the same
                // press.
                return true;
            }
            if (watched == m_pBroker) {
                LoadBroker();
                return true;
            }
        }
    }
    return CBaseFrame::eventFilter(watched, e);
}

// The selection is cleared even when the dropped text yields no symbol; in that case the loaded
// book stays.
void CBOBFrame::DropPayload(const std::string& payload)
{
    m_pGrid->clearSelection();
    const DroppedSymbol d = DecodeDrop(payload);
    if (!d.Symbol.empty())
        LoadSymbol(d.Symbol);
}

void CBOBFrame::dragEnterEvent(QDragEnterEvent* e)
{
    // Any text is accepted at this point. Whether it names a symbol is found out at the drop.
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CBOBFrame::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    DropPayload(e->mimeData()->text().toStdString());
    e->acceptProposedAction();
}

} // namespace tvl::marketinfo
