// The fundamental data window: symbol bar, the eleven-line table, request and reply matching, pushed
// cells, linking, drops, settings and the settings dialog.
#include "FrontEnd/Zari/quotelists/ui/FunDataFrame.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/WindowPlace.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchServices.h"
#include "gui/controls/ColourButton.h"
#include "gui/format/ResText.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/skin/ComboPopups.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"

#include <algorithm>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tvl::quotelists {

namespace {

// Shows one symbol's fundamental data in a fixed table and keeps it current. A symbol typed,
// picked, dropped or sent by a linked window goes through SetSymbol, which cancels the old quote
// and requests the new one. The reply is matched against the requested root and supplies the quote
// record that cells are drawn from; later pushes refill only the rows they touch. The look object
// holds colours, widths, column order and bars, and is applied, edited by the settings dialog and
// saved as a whole.
QColor Q(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

} // namespace

// Builds the window without requesting a quote: the given symbol waits in m_strPending until
// StartUp. The look is loaded first because the widgets are set up from it.
CFunDataFrame::CFunDataFrame(IStockWatchServices& services, int number, const std::string& symbol, QWidget* parent)
    : CBaseFrame(parent), m_Services(services), m_strPending(Trim(symbol))
{
    SetWindowKind(125);
    setObjectName("FunDataFrame");
    m_strSection = ::Format("FunData-%d", number);
    m_Services.SetFrame(this);
    m_Look.Load(File(m_strSection), m_strSection);
    m_nLinkGroup = m_Look.LinkGroup;
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_pBar = new QWidget(central);
    auto* barLay = new QHBoxLayout(m_pBar);
    barLay->setContentsMargins(4, 2, 4, 2);
    m_pCombo = new QComboBox(m_pBar);
    // Has to come before the lineEdit() calls below, since a combo box that is not editable has no
    // line edit.
    tvlgui::SetComboEditable(m_pCombo, true);
    // Enter adds nothing to the list by itself; OnReply inserts a symbol once its quote has been
    // found.
    m_pCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pCombo->setMinimumWidth(110);
    SetCtrlId(m_pCombo, 1008);
    m_pCompany = new QLabel(m_pBar);
    SetCtrlId(m_pCompany, 1009);
    barLay->addWidget(m_pCombo);
    barLay->addWidget(m_pCompany, 1);
    connect(m_pCombo->lineEdit(), &QLineEdit::returnPressed, this, [this] { SetSymbol(m_pCombo->currentText().toStdString(), true); });
    connect(m_pCombo, &QComboBox::activated, this, [this](int i) { SetSymbol(m_pCombo->itemText(i).toStdString(), true); });
    connect(m_pCombo, &QComboBox::editTextChanged, this, [this] { UpdateBarColour(); });
    m_pCombo->installEventFilter(this);
    m_pCombo->lineEdit()->installEventFilter(this);
    m_pBar->setAutoFillBackground(true);
    lay->addWidget(m_pBar);
    m_pTable = new QTableWidget(kFunRows, kFunColumns, central);
    m_pTable->setObjectName("FunDataList");
    m_pTable->installEventFilter(this);
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setWordWrap(false);
    m_pTable->horizontalHeader()->setSectionsMovable(true);
    // The table leaves drops to its parents, so the frame's own drag handlers receive them.
    m_pTable->setAcceptDrops(false);
    const std::string item = m_Services.ResText(5011, "Item"), value = m_Services.ResText(5012, "Value");
    m_pTable->setHorizontalHeaderLabels({"", QString::fromStdString(item), QString::fromStdString(value),
                                         QString::fromStdString(item), QString::fromStdString(value), ""});
    // Every cell gets an item now, because FillRow uses the items without checking for null.
    for (int r = 0; r < kFunRows; ++r)
        for (int c = 0; c < kFunColumns; ++c)
            m_pTable->setItem(r, c, new QTableWidgetItem);
    lay->addWidget(m_pTable, 1);
    setCentralWidget(central);

    auto* bar = new CTvlStatusBar(this);
    bar->SetPanes({-1, 15});
    AttachStatusBar(bar);
    setStatusBar(bar);
    m_nMailPane = 1;
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(m_Services.ResText(2614, "Settings")));
    auto add = [&](unsigned id, const char* english) {
        QAction* a = menu->addAction(QString::fromStdString(m_Services.ResText(int(id), english)));
        a->setData(int(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    add(ID_SETTINGS, "Properties...");
    add(ID_SYMBOL_BAR, "Symbol Bar");
    add(ID_HEADER, "Headers");
    add(ID_SHOW_MENU, "Menu Bar");
    // Needs the table, the menu and the status bar to exist, as it shows, hides or styles each of
    // them.
    ApplyLook();
    const std::string pos = GetPrivateProfileString(m_strSection.c_str(), "WindowPos", "", File(m_strSection).c_str());
    if (const auto place = tvl::frames::ParseWindowPos(pos))
        PlaceWindow(*place, m_strSection.find("-0") == std::string::npos);
    else {
        resize(420, 300);
        // With no stored place the window may grow to fit its table until it is given another
        // size.
        m_bFitsTable = true;
    }
    Fill();
    UpdateBarColour();
}

void CFunDataFrame::UpdateBarColour()
{
    // Any difference from the subscribed symbol counts as pending and turns the bar blue. An empty
    // box with nothing subscribed compares equal and stays dark.
    const bool pending = m_pCombo->currentText().trimmed().toStdString() != FullSymbol();
    QPalette p = m_pBar->palette();
    p.setColor(QPalette::Window, pending ? QColor(0, 114, 198) : QColor(24, 24, 24));
    m_pBar->setPalette(p);
}

bool CFunDataFrame::eventFilter(QObject* watched, QEvent* e)
{
    // The window keys come first wherever the focus is: Escape ends linking, Ctrl+Tab and the
    // Ctrl arrows move on to another window.
    if (e->type() == QEvent::KeyPress && (watched == m_pTable || watched == m_pCombo || watched == m_pCombo->lineEdit())) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (tvl::frames::SwitchWindowByKey(*this, *k))
            return true;
        // Outside linking mode Escape is not taken and goes on to the control.
        if (k->key() == Qt::Key_Escape)
            if (tvl::frames::CFrameList* frames = tvl::frames::GetFrameList(); frames && frames->m_bLinkingMode) {
                CancelLinking();
                return true;
            }
    }
    // A symbol typed and left (another control clicked) is taken as Enter takes it; the box's own
    // list taking the focus is no leaving, and a window on its way out subscribes nothing more. The
    // box hands its focus events on to its edit: the box's own is the one told.
    if (watched == m_pCombo && e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
        !m_bClosing && isVisible())
        SetSymbol(m_pCombo->currentText().toStdString(), true);
    if (watched == m_pCombo->lineEdit()) {
        // Backspace empties the box for the next symbol.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
            m_pCombo->lineEdit()->clear();
            // Taking the event stops the edit from handling Backspace itself after the clear.
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, e);
}

std::string CFunDataFrame::File(const std::string& section) const
{
    // Only number 0 gives a section with "-0" in it: "FunData-0" matches, "FunData-10" does not.
    // That section lives in the defaults file, the others in the user's settings file.
    return section.find("-0") != std::string::npos ? std::string(kSwDefIni) : m_Services.SettingsFile();
}

std::string CFunDataFrame::FullSymbol() const
{
    // Empty means nothing is subscribed, and Subscribe ignores an empty symbol, so callers may
    // pass this on without a check. A missing class is handed over as '*'.
    return m_strRoot.empty() ? std::string() : m_Services.JoinSymbol(m_strRoot, m_strClass.empty() ? '*' : m_strClass[0]);
}

std::string CFunDataFrame::CellText(int row, int column) const
{
    const QTableWidgetItem* i = m_pTable->item(row, column);
    return i ? i->text().toStdString() : std::string();
}

// Applies the whole look again, so column widths go back to the stored or default ones. A caller
// that wants columns grown to their values must call Fill afterwards.
void CFunDataFrame::ApplyLook()
{
    m_pBar->setVisible(m_Look.ShowSymbolBar);
    m_pTable->horizontalHeader()->setVisible(m_Look.ShowHeader);
    statusBar()->setVisible(m_Look.ShowStatus);
    menuBar()->setVisible(m_Look.ShowMenu);
    m_pTable->setShowGrid(m_Look.GridLines);
    m_pTable->setStyleSheet(QString("QTableWidget { background: %1; gridline-color: %2; }")
                                .arg(Q(m_Look.BackColor).name(), Q(m_Look.GridColor).name()));
    SwFontSpec fs;
    SwParseFont(m_Look.Font, fs);
    QFont f(QString::fromStdString(fs.Face), fs.Points);
    f.setBold(fs.Bold);
    f.setItalic(fs.Italic);
    m_pTable->setFont(f);
    // A label column at its default width opens wide enough for its longest item name: the
    // default was measured for a smaller font, and "52-Week High" came out as "52-Wee...".
    const QFontMetrics metrics(f);
    auto res = [this](int id) { return m_Services.ResText(id, ""); };
    for (int c = 0; c < kFunColumns; ++c) {
        // The look stores five widths; the sixth, untitled column has a fixed 70.
        int w = c < 5 ? m_Look.Width(c) : 70;
        // A negative stored width means none was set, and only then is the column widened. A label
        // 88 pixels wide asks for 100.
        if ((c == 1 || c == 3) && m_Look.Widths[c] < 0)
            for (int r = 0; r < kFunRows; ++r)
                w = std::max(w, metrics.horizontalAdvance(QString::fromStdString(FunDataLabel(r, c, res))) + 12);
        m_pTable->setColumnWidth(c, w);
    }
    QHeaderView* h = m_pTable->horizontalHeader();
    // Places are settled from left to right, each move pulling a column forward, so the places
    // already set are not disturbed.
    for (int v = 0; v < 5; ++v) {
        const int from = h->visualIndex(m_Look.Columns[v]);
        if (from != v)
            h->moveSection(from, v);
    }
    m_pTable->setColumnHidden(0, m_Look.Width(0) <= 0);
}

FunDataFormat CFunDataFrame::Format() const
{
    FunDataFormat f;
    // Precision is read at each call, so a changed setting shows at the next fill without being
    // stored here.
    f.appDecimals = m_Services.AppPrecision();
    f.decimals = QuotePriceDecimals(m_pQuote ? m_pQuote->PriceDisplay : 14, f.appDecimals);
    f.permitted = m_bPermitted;
    f.bidAskPermitted = m_bBidAsk;
    return f;
}

// Rewrites text, colours and alignment of one row from the current record and look. It leaves
// widths alone, so a push does not make columns jump.
void CFunDataFrame::FillRow(int row)
{
    const FunDataFormat f = Format();
    auto res = [this](int id) { return m_Services.ResText(id, ""); };
    for (int c = 0; c < kFunColumns; ++c) {
        QTableWidgetItem* item = m_pTable->item(row, c);
        const bool label = c == 1 || c == 3;
        // m_pQuote may be null here, between a symbol change and its reply, and the value is asked
        // for all the same.
        const std::string text = label ? FunDataLabel(row, c, res) : FunDataValue(m_pQuote, row, c, f, res);
        item->setText(QString::fromStdString(text));
        std::uint32_t colour = label ? m_Look.TextColor : m_Look.ValueColor;
        // The change cell is coloured by sign, zero counting as positive. Without a record it
        // keeps the plain value colour.
        if (row == 1 && c == 4 && m_pQuote)
            colour = FunDataChange(*m_pQuote) >= 0 ? m_Look.PosColor : m_Look.NegColor;
        item->setForeground(Q(colour));
        item->setBackground(Q(m_Look.BackColor));
        item->setTextAlignment(Qt::AlignVCenter | (c == 2 || c == 4 ? Qt::AlignRight : Qt::AlignLeft));
    }
}

void CFunDataFrame::Fill()
{
    for (int r = 0; r < kFunRows; ++r)
        FillRow(r);
    // A value column at its default width grows to its longest value ("2,500,000,000", a date, the
    // description), so no value is cut; a width the trader set stays.
    const QFontMetrics metrics(m_pTable->font());
    for (int c : {2, 4}) {
        if (m_Look.Widths[static_cast<std::size_t>(c)] >= 0)
            continue;
        // Starts from the present width, so the column only grows from one fill to the next until
        // ApplyLook resets it.
        int w = m_pTable->columnWidth(c);
        for (int r = 0; r < kFunRows; ++r)
            if (const QTableWidgetItem* item = m_pTable->item(r, c))
                w = std::max(w, metrics.horizontalAdvance(item->text()) + 12);
        m_pTable->setColumnWidth(c, w);
    }
    FitToTable();
}

void CFunDataFrame::FitToTable()
{
    if (!m_bFitsTable)
        return;
    // The size set by the last fit is remembered; any other size now means the window was resized
    // since, and fitting ends for good. The first call has no valid size to compare and goes on.
    if (m_FittedSize.isValid() && size() != m_FittedSize) {
        m_bFitsTable = false; // the trader gave it a size of its own
        return;
    }
    const int frame = 2 * m_pTable->frameWidth();
    const QHeaderView* columns = m_pTable->horizontalHeader();
    int w = columns->length() + frame;
    int h = m_pTable->verticalHeader()->length() + frame + (columns->isVisibleTo(this) ? columns->sizeHint().height() : 0);
    // isVisibleTo asks whether a bar would show with the window, so the height is right even in
    // the constructor, before the window is on screen.
    for (QWidget* bar : {static_cast<QWidget*>(m_pBar), static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(statusBar())})
        if (bar->isVisibleTo(this))
            h += bar->sizeHint().height();
    // Grows only: a window larger than its table is not shrunk.
    resize(std::max(width(), w), std::max(height(), h));
    m_FittedSize = size();
}

bool CFunDataFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SETTINGS: {
        CFunDataSettings dlg(m_Look, this);
        // A cancelled sheet still counts as a handled command; the look is untouched because only
        // Store writes to it.
        if (!m_Services.RunSheet(dlg))
            return true;
        dlg.Store(m_Look);
        ApplyLook();
        // New colours and fonts reach the cells through their items, so a full fill has to follow
        // ApplyLook.
        Fill();
        return true;
    }
    case ID_SYMBOL_BAR: m_Look.ShowSymbolBar = !m_Look.ShowSymbolBar; ApplyLook(); return true;
    case ID_HEADER: m_Look.ShowHeader = !m_Look.ShowHeader; ApplyLook(); return true;
    case ID_SHOW_MENU: menuBar()->setVisible(!menuBar()->isVisible()); return true;
    default: return OnFrameCommand(id);
    }
}

void CFunDataFrame::StartUp()
{
    m_pCombo->setFocus();
    Resubscribe();
    SetCaption(std::string());
}

// Chooses what to request: after an answer the current symbol again, before one the symbol given
// at construction, else the one stored in the look. Only the given symbol is passed on to the link
// group.
void CFunDataFrame::Resubscribe()
{
    if (m_bAnswered) {
        Subscribe(FullSymbol(), true);
        return;
    }
    if (!m_strPending.empty()) {
        // Copied before the clear because SetSymbol takes a reference and would read an emptied
        // string as a request to use the box's text.
        const std::string s = m_strPending;
        m_strPending.clear();
        SetSymbol(s, true);
    } else if (!m_Look.Symbol.empty()) {
        SetSymbol(m_Look.Symbol, false);
    }
}

// Switches the window to another symbol. An empty argument means the text now in the box.
void CFunDataFrame::SetSymbol(const std::string& given, bool tellGroup)
{
    const std::string text = Trim(given.empty() ? m_pCombo->currentText().toStdString() : given);
    // The symbol already subscribed is refused, so leaving the box after Enter does not request it
    // twice.
    if (text.empty() || text == FullSymbol() || text.find('~') != std::string::npos)
        return;
    // The old record is dropped before Fill, so the old symbol's values do not stand under the new
    // one while the reply is awaited.
    m_pQuote = nullptr;
    m_bAnswered = false;
    m_strCompany.clear();
    m_pCompany->clear();
    Fill();
    // The cancel has to come first: Subscribe with on false clears the root, class and requested
    // symbol, and would wipe those of the new request.
    if (!m_strRoot.empty())
        Subscribe(FullSymbol(), false);
    Subscribe(text, true);
    m_Look.Symbol = text;
    m_pCombo->setEditText(QString::fromStdString(text));
    // Needed besides the edit signal, which stays silent when the text is the same and only the
    // subscribed symbol has changed.
    UpdateBarColour();
    // Symbols that came from the group arrive with tellGroup false, which stops them being sent
    // round again. Groups below 1 are not linked.
    if (tellGroup && m_nLinkGroup >= 1)
        if (auto* list = tvl::frames::GetFrameList())
            list->BroadcastLinkedSymbol(text, "", m_nLinkGroup, nullptr, this, 0, 0, 0);
}

void CFunDataFrame::Subscribe(const std::string& given, bool on)
{
    const std::string text = Trim(given);
    if (text.empty())
        return;
    std::string root, cls;
    m_Services.SplitSymbol(text, root, cls);
    CQuoteRqstMsg rqst;
    FunDataRequest(rqst, root, cls, on, m_Services.SpecialInstruction());
    // The state is set before the request goes out, so a reply finds the root it is matched
    // against.
    if (on) {
        m_strRoot = root;
        // A "*" class is kept as an empty string; FullSymbol and the record lookups turn it back
        // into '*'.
        m_strClass = cls == "*" ? std::string() : cls.substr(0, 1);
        m_strRequested = root;
    } else {
        m_strRoot.clear();
        m_strClass.clear();
        m_strRequested.clear();
    }
    m_Services.RequestQuote(rqst, true);
    // No symbol part until the reply names the company: the title bar shows the window's kind.
    SetCaption(std::string());
}

// Takes a type 15 quote reply, ties the window to the cached record and fills the table. It stops
// early when the first item is for another symbol, such as a late reply to an earlier request, or
// when no record is found.
void CFunDataFrame::OnReply(CBaseMsg* msg)
{
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg);
    if (!reply || msg->MsgType != 15)
        return;
    m_bAnswered = true;
    const CQuoteItem* item = reply->GetFirstQuoteItem();
    if (!item || item->Sym != m_strRequested)
        return;
    m_pQuote = m_Services.FindQuote(item->Sym, m_strClass.empty() ? '*' : m_strClass[0]);
    if (!m_pQuote)
        return;
    m_strCompany = reply->CompanyName.empty() ? item->CompanyName : reply->CompanyName;
    // IsPermitted takes this by reference and may change it. Entitlement 127 skips that call and
    // grants both permissions.
    bool second = true;
    m_bPermitted = item->QuoteEntitlement0 == 127 || m_Services.IsPermitted(item->QuoteEntitlement0, second);
    m_bBidAsk = item->QuoteEntitlement0 == 127 ? true : second;
    const std::string full = FullSymbol();
    ShowSymbolCaption();
    // Puts the joined form of the symbol in the box, so it equals FullSymbol and the bar leaves
    // its pending colour.
    m_pCombo->setEditText(QString::fromStdString(full));
    // Each symbol is listed once, newest on top; one that starts with a lower-case letter is left
    // out.
    if (m_pCombo->findText(QString::fromStdString(full)) < 0 && !full.empty() && !std::islower(static_cast<unsigned char>(full[0])))
        m_pCombo->insertItem(0, QString::fromStdString(full));
    m_pCompany->setText(QString::fromStdString(m_strCompany));
    UpdateBarColour();
    Fill();
}

void CFunDataFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    if (msg->MsgType == 60) {
        // Taken before the cancel, which clears the parts FullSymbol is built from.
        const std::string sym = FullSymbol();
        Subscribe(sym, false);
        Subscribe(sym, true);
        return;
    }
    auto* q = dynamic_cast<CQuoteMsg*>(msg);
    // The requested symbol is empty after a cancel, so pushes still on their way are dropped.
    if (!q || msg->MsgType != 13 || q->Sym != m_strRequested || m_strRequested.empty())
        return;
    bool second = true;
    // A push without permission changes no cell. The second answer is not used here.
    if (q->QuoteEntitlement0 != 127 && !m_Services.IsPermitted(int(q->QuoteEntitlement0), second))
        return;
    if (!m_pQuote)
        m_pQuote = m_Services.FindQuote(m_strRequested, m_strClass.empty() ? '*' : m_strClass[0]);
    // The flags and sizes only choose the rows; the values come from the record, not from the
    // message.
    for (int row : FunDataPushRows(q->PriceFlags, q->CumVolume, q->BidSize, q->AskSize, false))
        FillRow(row);
    m_bDirty = true;
}

void CFunDataFrame::ShowSymbolCaption()
{
    const std::string full = FullSymbol();
    // With SymbolFirst on, the title reads "[ABC] Name", otherwise "Name [ABC]".
    SetCaption(m_Services.SymbolFirst() ? "[" + full + "] " + m_strCompany : m_strCompany + " [" + full + "]");
}

void CFunDataFrame::OnSettingsChanged(int, int)
{
    Fill();
    // Before a record is found the title bar shows the window's kind, so the caption is left as it
    // is.
    if (m_pQuote)
        ShowSymbolCaption();
}

void CFunDataFrame::OnSlowTick()
{
    if (!m_bDirty)
        return;
    // However many pushes came since the last tick, they end in one repaint request here.
    m_bDirty = false;
    m_pTable->viewport()->update();
}

void CFunDataFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // A window in no group has a number below 1, so the second test stops two unlinked windows
    // from matching each other.
    if (group != m_nLinkGroup || group < 1)
        return;
    // A symbol that contains ".O" gives way to the second text when there is one.
    const std::string sym = symbol.find(".O") != std::string::npos && !text2.empty() ? text2 : symbol;
    // False keeps the window from broadcasting back what the group has just sent.
    SetSymbol(sym, false);
}

bool CFunDataFrame::DropText(const std::string& text)
{
    CDragAndDropInfo info;
    // Plain text holding a symbol is read as a one-symbol payload.
    if (!info.DecodeFixString(text) || (info.m_lstFirst.empty() && info.m_lstSecond.empty()))
        if (!info.DecodeFixString("1=" + Trim(text) + "~"))
            return false;
    // The first list wins; the second is used only when the first gives no symbol.
    std::string sym = !info.m_lstFirst.empty() ? info.m_lstFirst.front() : std::string();
    if (sym.empty() && !info.m_lstSecond.empty())
        sym = info.m_lstSecond.front();
    // An empty symbol must not reach SetSymbol, which would take the box's text in its place.
    if (Trim(sym).empty())
        return false;
    SetSymbol(sym, true);
    return true;
}

void CFunDataFrame::dragEnterEvent(QDragEnterEvent* e)
{
    // Any text is let in here; whether it holds a symbol is decided at the drop.
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CFunDataFrame::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->hasText() && DropText(e->mimeData()->text().toStdString()))
        e->acceptProposedAction();
}

void CFunDataFrame::SaveSettings(int number)
{
    // The window takes on the section of the given number, and the place saved at the end goes
    // there too.
    m_strSection = ::Format("FunData-%d", number);
    QHeaderView* h = m_pTable->horizontalHeader();
    for (int v = 0; v < 5; ++v)
        m_Look.Columns[v] = std::min(4, h->logicalIndex(v));
    for (int c = 0; c < 5; ++c)
        m_Look.Widths[c] = m_pTable->columnWidth(c);
    m_Look.LinkGroup = m_nLinkGroup;
    // The menu command switches the bar itself and not the look, so its state is read back here.
    m_Look.ShowMenu = menuBar()->isVisible();
    m_Look.ShowStatus = statusBar()->isVisible();
    m_Look.Save(File(m_strSection), m_strSection, false);
    m_Look.Save(kSwDefIni, m_strSection, true);
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
}

void CFunDataFrame::SaveWindowPos()
{
    // Writes under m_strSection, so a new number has to be set before this is called.
    WritePrivateProfileString(m_strSection.c_str(), "WindowPos", tvl::frames::FormatWindowPos(WindowPlaceNow()).c_str(),
                              File(m_strSection).c_str());
}

void CFunDataFrame::SaveAndClose(int number)
{
    SaveSettings(number);
    // Cleared before close() so that closeEvent neither writes the template nor cancels the quote
    // a second time.
    m_bSaveTemplate = false;
    m_bClosingAfterSave = true;
    Subscribe(FullSymbol(), false);
    close();
}

void CFunDataFrame::CloseWindow()
{
    // Closes without saving: neither the window's own section nor the template is written.
    m_bSaveTemplate = false;
    Subscribe(FullSymbol(), false);
    close();
}

void CFunDataFrame::closeEvent(QCloseEvent* e)
{
    // Set first, since the box can lose its focus while the window closes and would otherwise
    // subscribe its text.
    m_bClosing = true;
    if (m_bSaveTemplate) {
        // The close box keeps the look as the template for the next window.
        m_Look.Save(kSwDefIni, "FunData-0", false);
        // Cleared at once, so a second close event does not save the template again.
        m_bSaveTemplate = false;
        Subscribe(FullSymbol(), false);
    }
    CBaseFrame::closeEvent(e);
}

// ---- settings dialog ----

CFunDataSettings::CFunDataSettings(const CFunDataLook& look, QWidget* parent) : QDialog(parent), m_Font(look.Font)
{
    setObjectName("FunDataSettings");
    setWindowTitle(QString::fromStdString(GuiResText(32892, "Properties")).remove('&').remove("..."));
    auto* grid = new QGridLayout(this);
    // The ids, names and colours run in parallel: entry i of each belongs to the same button, and
    // Store relies on the same order.
    const int ids[6] = {1022, 1014, 1016, 1015, 1013, 1012};
    const char* names[6] = {"Background", "Labels", "Values", "Grid", "Positive change", "Negative change"};
    const std::uint32_t colours[6] = {look.BackColor, look.TextColor, look.ValueColor, look.GridColor, look.PosColor,
                                      look.NegColor};
    for (int i = 0; i < 6; ++i) {
        m_pColours[i] = new CColourButton(this, ids[i]);
        m_pColours[i]->SetColour(colours[i]);
        grid->addWidget(new QLabel(names[i]), i, 0);
        grid->addWidget(m_pColours[i], i, 1);
    }
    m_pGrid = new QCheckBox("Grid lines");
    SetCtrlId(m_pGrid, 1010);
    m_pGrid->setChecked(look.GridLines);
    m_pHeader = new QCheckBox("Column header");
    SetCtrlId(m_pHeader, 1011);
    m_pHeader->setChecked(look.ShowHeader);
    grid->addWidget(m_pGrid, 6, 0, 1, 2);
    grid->addWidget(m_pHeader, 7, 0, 1, 2);
    m_pFontText = new QLabel;
    SetCtrlId(m_pFontText, 1035);
    // Rebuilds the font line from m_Font, so each handler that changes m_Font calls it afterwards.
    auto describe = [this] {
        SwFontSpec fs;
        SwParseFont(m_Font, fs);
        std::string text = ::Format(GuiResText(2603, "%s, %d pt").c_str(), fs.Face.c_str(), fs.Points);
        if (fs.Bold)
            text += GuiResText(2601, " Bold");
        if (fs.Italic)
            text += GuiResText(2602, " Italic");
        m_pFontText->setText(QString::fromStdString(text));
    };
    describe();
    auto* choose = new QPushButton("Font...");
    SetCtrlId(choose, 1034);
    auto* standard = new QPushButton("Default font");
    SetCtrlId(standard, 1278);
    grid->addWidget(m_pFontText, 8, 0, 1, 2);
    grid->addWidget(choose, 9, 0);
    grid->addWidget(standard, 9, 1);
    connect(choose, &QPushButton::clicked, this, [this, describe] {
        SwFontSpec fs;
        SwParseFont(m_Font, fs);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, QFont(QString::fromStdString(fs.Face), fs.Points), this);
        // A cancelled font choice leaves m_Font and its description as they were.
        if (ok) {
            // The first four fields are face, points, bold and italic, the rest fixed: a bold
            // 10-point face starts "Face,10,1,0". pointSize() is -1 for a font sized in pixels,
            // hence the floor of 1.
            m_Font = ::Format("%s,%d,%d,%d,0,0,0,0,0,1,3,2,1,34", f.family().toStdString().c_str(),
                              std::max(1, f.pointSize()), f.bold() ? 1 : 0, f.italic() ? 1 : 0);
            describe();
        }
    });
    connect(standard, &QPushButton::clicked, this, [this, describe] {
        // Changes only the dialog's copy; the look gets it through Store after OK.
        m_Font = kSwDefaultFont;
        describe();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 10, 0, 1, 2);
}

void CFunDataSettings::Store(CFunDataLook& look) const
{
    // Must list the colours in the constructor's order, or a button's colour would land in another
    // field.
    std::uint32_t* c[6] = {&look.BackColor, &look.TextColor, &look.ValueColor, &look.GridColor, &look.PosColor,
                           &look.NegColor};
    for (int i = 0; i < 6; ++i)
        *c[i] = m_pColours[i]->GetColour();
    // Look fields without a control here, such as widths and column order, keep their values.
    look.GridLines = m_pGrid->isChecked();
    look.ShowHeader = m_pHeader->isChecked();
    look.Font = m_Font;
}

} // namespace tvl::quotelists
