// The algo order line's controls and list fillers; each filler keeps the text shown before when
// the new list still holds it.
#include "FrontEnd/Zari/algo/ui/AlgoView.h"

#include "FrontEnd/Zari/algo/ui/AlgoFrameServices.h"
#include "FrontEnd/Zari/records/AlgoStrat.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/window/AlgoOrderLists.h"
#include "FrontEnd/Zari/algo/window/AlgoSymbolRules.h"
#include "gui/format/CodeText.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QMouseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGridLayout>
#include <QIntValidator>
#include <QValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <cstdint>

namespace {
// Builds the order line and keeps its lists in step: a destination decides the strategies, and a
// strategy decides the TIFs, the price types and the parameter panel. The boxes themselves hold
// the current values, so a filler reads the shown text before it clears a list. User actions leave
// through callbacks that are tested before use, so the owner may set only those it needs.
// InitControls has to run before ApplyDefaults, which looks its values up in lists already filled.
// Symbols also come and go by drag and drop.
QComboBox* MakeCombo(QWidget* parent, int id, bool editable)
{
    auto* c = new QComboBox(parent);
    tvlgui::SetComboEditable(c, editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    SetCtrlId(c, id);
    return c;
}

std::vector<std::string> ItemsOf(const QComboBox* c)
{
    std::vector<std::string> v;
    for (int i = 0; i < c->count(); ++i)
        v.push_back(c->itemText(i).toStdString());
    return v;
}

void Refill(QComboBox* c, const std::vector<std::string>& items, const std::string& keep)
{
    // Listeners to the box hear nothing of the passing states while it is emptied and filled.
    const QSignalBlocker quiet(c);
    c->clear();
    for (const std::string& s : items)
        c->addItem(QString::fromStdString(s));
    const int at = AlgoFindWhole(items, keep);
    if (c->isEditable() && at < 0)
        c->setEditText(QString::fromStdString(keep));
    // Qt makes the first item added to an empty box current, so the index is set even without a
    // match: -1 leaves a fixed list blank instead of on an entry nobody chose.
    c->setCurrentIndex(at);
}

// Refuses the record separators as they are typed.
class CSeparatorGuard final : public QValidator {
public:
    using QValidator::QValidator;
    // Never answers Intermediate: a change is taken or refused at once, so a paste holding a
    // refused character is dropped whole.
    State validate(QString& input, int&) const override
    {
        return AlgoTypedTextAllowed(input.toStdString()) ? Acceptable : Invalid;
    }
};

QString Label(int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); }
} // namespace

// Only builds and wires the controls; the lists stay empty until InitControls. The services are
// kept by reference and must outlive the view.
CAlgoView::CAlgoView(const CAlgoFrameServices& services, QWidget* parent) : QWidget(parent), m_Services(services)
{
    m_pSymbol = MakeCombo(this, 1008, true);
    m_pAcct = MakeCombo(this, 1160, true);
    m_pSide = MakeCombo(this, 1306, false);
    m_pDest = MakeCombo(this, 1162, false);
    m_pStrategy = MakeCombo(this, 1163, false);
    m_pTif = MakeCombo(this, 1217, false);
    m_pPrice = MakeCombo(this, 1310, true);
    // Only an editable box has a line edit, so this loop may name just the boxes made with true
    // above.
    for (QComboBox* c : {m_pSymbol, m_pAcct, m_pPrice})
        c->lineEdit()->setValidator(new CSeparatorGuard(c));
    m_pQty = new QLineEdit(this);
    SetCtrlId(m_pQty, 1307);
    // Typing is held to 0 through 99999999, but an empty field can still occur, so Qty() may
    // return an empty string.
    m_pQty->setValidator(new QIntValidator(0, 99999999, m_pQty));
    m_pSend = new QPushButton(Label(1593, "Send"), this);
    SetCtrlId(m_pSend, 1002);
    m_pSend->setAutoDefault(true);  // its own Enter, when the window leaves the key to it, sends
    connect(m_pSend, &QPushButton::clicked, this, [this] {
        if (SendRequested)
            SendRequested();
    });
    m_pChange = new QLabel(this);
    SetCtrlId(m_pChange, 1265);
    m_pChange->setStyleSheet("color: rgb(88,184,254);");
    m_pPanelSlot = new QWidget(this);
    SetCtrlId(m_pPanelSlot, 1022);
    // ShowStrategyPanel adds the panel to this layout, so the slot needs one before the first
    // strategy is shown.
    auto* slotLayout = new QVBoxLayout(m_pPanelSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    grid->addWidget(m_pSymbol, 0, 0);
    grid->addWidget(m_pAcct, 0, 1);
    grid->addWidget(m_pSide, 0, 2);
    grid->addWidget(m_pQty, 0, 3);
    grid->addWidget(m_pSend, 0, 4);
    grid->addWidget(m_pDest, 1, 0);
    grid->addWidget(m_pStrategy, 1, 1);
    grid->addWidget(m_pTif, 1, 2);
    grid->addWidget(m_pPrice, 1, 3);
    grid->addWidget(m_pChange, 1, 4);
    grid->addWidget(m_pPanelSlot, 2, 0, 1, 5);
    grid->setRowStretch(2, 1);
    for (int c : {0, 1, 2})
        grid->setColumnStretch(c, 2);
    grid->setColumnStretch(3, 1);
    m_pSide->setMinimumContentsLength(8);
    m_pSide->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setStyleSheet("QWidget { background: rgb(24,24,24); color: rgb(230,230,230); }"
                  "QComboBox, QLineEdit { background: rgb(45,45,45); }");

    setAcceptDrops(true);
    connect(m_pSymbol->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        m_strTaken = Symbol();
        if (SymbolTaken)
            SymbolTaken(Symbol());
    });
    connect(m_pSymbol, qOverload<int>(&QComboBox::activated), this, [this](int) {
        m_strTaken = Symbol();
        if (SymbolTaken)
            SymbolTaken(Symbol());
    });
    // Mouse events over the text go to the inner line edit, not to the combo box, so the drag
    // filter has to sit there.
    m_pSymbol->lineEdit()->installEventFilter(this);
    // The account is taken when its edit is finished or an item is chosen, not at every key.
    connect(m_pAcct->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (AccountTaken)
            AccountTaken();
    });
    connect(m_pAcct, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (AccountTaken)
            AccountTaken();
    });
    // currentIndexChanged also fires when code moves the index, so SelectSide reports a changed
    // side too. The destination and strategy boxes below use activated, which only the user
    // triggers.
    connect(m_pSide, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        if (SideChanged)
            SideChanged();
    });
    connect(m_pDest, qOverload<int>(&QComboBox::activated), this, [this](int) {
        const std::string before = FillStrategies(Destination());
        ShowStrategyPanel(Destination(), before);
    });
    connect(m_pStrategy, qOverload<int>(&QComboBox::activated), this,
            [this](int) { ShowStrategyPanel(Destination(), Strategy()); });
}

void CAlgoView::InitControls()
{
    {
        // The first item added becomes current, so 'B' ends up selected; the blocker keeps
        // SideChanged from running for it.
        const QSignalBlocker quiet(m_pSide);
        m_pSide->clear();
        // The code travels as item data, which SideCode and SelectSide use, so the shown wording
        // can change freely.
        for (char code : {'B', 'S', 'T'})
            m_pSide->addItem(QString::fromStdString(TvlGuiOrderSideCodeToString(code)), QChar(code));
    }
    FillAccounts();
    FillDestinations();
    // An empty strategy means the one in the box. The strategy list is not filled here; it waits
    // for a destination.
    FillPriceTypes("");
    FillTifs("");
}

void CAlgoView::FillAccounts()
{
    const std::string keep = Account();
    Refill(m_pAcct, m_Services.Accounts ? m_Services.Accounts() : std::vector<std::string>{}, keep);
    // Moving an editable box to index -1 empties its text, so a typed account that the list lacks
    // is written back after the refill.
    if (m_pAcct->currentIndex() < 0)
        m_pAcct->setEditText(QString::fromStdString(keep));
}

void CAlgoView::FillDestinations()
{
    const std::vector<CAlgoDestEntry> all = m_Services.Destinations ? m_Services.Destinations() : std::vector<CAlgoDestEntry>{};
    // The refill also drops an item added by ShowSwipe; unless the new list has SWIPE itself,
    // ShowSwipe must be called again.
    Refill(m_pDest, AlgoBrokerDestinations(all), Destination());
}

// Repeating a call changes nothing: the lookup prevents a second SWIPE and skips removing one that
// isn't there.
void CAlgoView::ShowSwipe(bool on)
{
    const int at = m_pDest->findText("SWIPE");
    if (on && at < 0)
        m_pDest->addItem("SWIPE");
    else if (!on && at >= 0)
        m_pDest->removeItem(at);
}

// The old strategy is read first because the refill blanks the box when dest doesn't offer it; the
// return value is then the only copy left.
std::string CAlgoView::FillStrategies(const std::string& dest)
{
    const std::string before = Strategy();
    Refill(m_pStrategy, AlgoStrategiesFor(dest), before);
    return before;
}

std::vector<std::string> CAlgoView::PriceTypes(const std::string& strategy) const
{
    return AlgoPriceTypesFor(strategy.empty() ? Strategy() : strategy, GuiResText(2879, "MKT"),
                             GuiResText(3063, "MKT CLO"), m_Services.PriceTypeEnabled);
}

void CAlgoView::AddPriceToHistory()
{
    const std::vector<std::string> types = PriceTypes("");
    m_PriceHistory.Add(Price(), types);
    // Clearing the box also clears its text, so the price is saved here and restored by SetPrice
    // once the list is rebuilt.
    const std::string keep = Price();
    const QSignalBlocker quiet(m_pPrice);
    m_pPrice->clear();
    for (const std::string& t : m_PriceHistory.ListWith(types))
        m_pPrice->addItem(QString::fromStdString(t));
    SetPrice(keep);
}

void CAlgoView::FillPriceTypes(const std::string& strategy)
{
    const std::string keep = Price();
    // Earlier prices come from m_PriceHistory, not from the box, so they survive a change of
    // strategy.
    const std::vector<std::string> types = m_PriceHistory.ListWith(PriceTypes(strategy));
    const QSignalBlocker quiet(m_pPrice);
    m_pPrice->clear();
    for (const std::string& t : types)
        m_pPrice->addItem(QString::fromStdString(t));
    const int at = AlgoFindWhole(types, keep);
    // The index goes first, since -1 wipes the edit text. With 12.34 typed and not listed, the box
    // is blanked here and gets 12.34 back below.
    m_pPrice->setCurrentIndex(at);
    if (at < 0)
        m_pPrice->setEditText(QString::fromStdString(keep));
}

void CAlgoView::FillTifs(const std::string& strategy)
{
    const std::string s = strategy.empty() ? Strategy() : strategy;
    Refill(m_pTif, AlgoTifsFor(s, m_Services.OrderMode, m_Services.TifEnabled, GuiResText(3064, "CLO")), Tif());
}

// Refreshes the lists on every call but rebuilds the panel only for a different destination or
// strategy. Panel() is null afterwards when the pair has no model.
void CAlgoView::ShowStrategyPanel(const std::string& dest, const std::string& strategy)
{
    FillTifs(strategy);
    m_pPrice->setEnabled(true);
    FillPriceTypes(strategy);
    // Keeping a matching panel preserves the parameters already entered in it.
    if (m_pPanel && m_pPanel->Model().Dest() == dest && m_pPanel->Model().Strategy() == strategy)
        return;
    delete m_pPanel;
    // Cleared at once because the return below, taken when there is no model, would otherwise
    // leave Panel() pointing at the deleted widget.
    m_pPanel = nullptr;
    auto model = CAlgoPanelModel::Make(dest, strategy, ChangingOrder && ChangingOrder());
    if (!model)
        return;
    CAlgoStrat fromOrder;
    // While an order is being changed its own parameters win; the strategy's defaults serve when
    // there is no such order or it yields none.
    if (ChangingOrder && ChangingOrder() && ChangedOrderParams && ChangedOrderParams(fromOrder))
        model->Load(fromOrder);
    else if (m_Services.AlgoStrat)
        if (const CAlgoStrat* defaults = m_Services.AlgoStrat(dest, strategy))
            model->Load(*defaults);
    // The model gets its values and the window's price before the panel is built on it.
    model->SetWindowPrice(Price(), GuiResText(2879, "MKT"));
    // The panel takes over the model, and the slot owns the panel as its parent until the delete
    // above.
    m_pPanel = new CAlgoPanel(std::move(model), m_pPanelSlot);
    m_pPanelSlot->layout()->addWidget(m_pPanel);
    // A child created under a parent that is already visible stays hidden until it is shown.
    m_pPanel->show();
    if (PanelShown)
        PanelShown(m_pPanel);
}

void CAlgoView::FocusControl(int id)
{
    // The panel's ids come first: its minimum quantity shares its id with the send button.
    if (m_pPanel && m_pPanel->Control(id)) {
        m_pPanel->FocusControl(id);
        return;
    }
    // An id found neither in the panel nor here leaves the focus alone. Text is selected so that
    // the next key replaces it.
    if (QWidget* w = FindCtrl(this, id)) {
        w->setFocus();
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->selectAll();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
}

// The order matters: the price and TIF are set before ShowStrategyPanel, which refills both lists
// around the shown values and passes the price to a new panel.
void CAlgoView::ApplyDefaults(const CAlgoDefaults& d)
{
    m_pQty->setText(QString::number(d.Qty));
    m_pAcct->setEditText(QString::fromStdString(d.Acct));
    SetPrice(d.Price);
    m_pDest->setCurrentIndex(-1);
    // Blanked so that FillStrategies below doesn't carry the previous strategy over into the new
    // list.
    m_pStrategy->setCurrentIndex(-1);
    m_pTif->setCurrentIndex(-1);
    m_pTif->setCurrentIndex(AlgoFindPrefix(ItemsOf(m_pTif), d.Tif));
    m_pDest->setCurrentIndex(AlgoFindPrefix(ItemsOf(m_pDest), d.Dest));
    // Setting an index from code doesn't emit activated, so the work of the destination and
    // strategy handlers is done here by hand.
    FillStrategies(Destination());
    m_pStrategy->setCurrentIndex(AlgoFindWhole(ItemsOf(m_pStrategy), d.Strategy));
    ShowStrategyPanel(Destination(), Strategy());
    m_pDest->setFocus();
}

// Callers get the trimmed, upper-case form whatever the field shows: " abc " is returned as "ABC".
std::string CAlgoView::Symbol() const { return m_pSymbol->currentText().trimmed().toUpper().toStdString(); }
// Doesn't call SymbolTaken, but counts the symbol as taken, which the field needs before it can be
// dragged from.
void CAlgoView::SetSymbol(const std::string& s)
{
    const QSignalBlocker quiet(m_pSymbol);
    m_pSymbol->setEditText(QString::fromStdString(s));
    m_strTaken = Symbol();
}
std::string CAlgoView::Account() const { return m_pAcct->currentText().trimmed().toStdString(); }
std::string CAlgoView::Destination() const { return m_pDest->currentText().toStdString(); }
std::string CAlgoView::Strategy() const { return m_pStrategy->currentText().toStdString(); }
std::string CAlgoView::Tif() const { return m_pTif->currentText().toStdString(); }
std::string CAlgoView::Price() const { return m_pPrice->currentText().toStdString(); }
// A listed price is selected; any other is written as free text, after the index, because -1
// empties the field.
void CAlgoView::SetPrice(const std::string& s)
{
    const int at = m_pPrice->findText(QString::fromStdString(s));
    m_pPrice->setCurrentIndex(at);
    if (at < 0)
        m_pPrice->setEditText(QString::fromStdString(s));
}
std::string CAlgoView::Qty() const { return m_pQty->text().toStdString(); }
void CAlgoView::SetQty(const std::string& s) { m_pQty->setText(QString::fromStdString(s)); }

// Returns 0 when no side is selected.
char CAlgoView::SideCode() const
{
    const QVariant v = m_pSide->currentData();
    return v.isValid() ? static_cast<char>(v.toChar().toLatin1()) : 0;
}

// A code that isn't in the list gives index -1, which blanks the box and makes SideCode return 0.
void CAlgoView::SelectSide(char code) { m_pSide->setCurrentIndex(m_pSide->findData(QChar(code))); }

void CAlgoView::AddSymbolToHistory()
{
    const QString text = m_pSymbol->currentText().trimmed();
    if (text.isEmpty())
        return;
    const QSignalBlocker quiet(m_pSymbol);
    // MatchFixedString ignores case, so with ABC and XYZ listed, typing xyz leaves xyz, ABC: the
    // old entry goes and the new spelling stays on top.
    const int old = m_pSymbol->findText(text, Qt::MatchFixedString);
    if (old >= 0)
        m_pSymbol->removeItem(old);
    m_pSymbol->insertItem(0, text);
    m_pSymbol->setCurrentIndex(0);
}

void CAlgoView::SetChangeLabel(const std::string& text) { m_pChange->setText(QString::fromStdString(text)); }

// Quantity, price and TIF are not touched. Disabling the symbol box also stops drags from it and
// symbol drops onto the line.
void CAlgoView::EnableOrderIdentity(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(m_pStrategy), static_cast<QWidget*>(m_pSide),
                       static_cast<QWidget*>(m_pSymbol), static_cast<QWidget*>(m_pAcct), static_cast<QWidget*>(m_pDest)})
        w->setEnabled(on);
}

void CAlgoView::SetSymbolColours(bool current)
{
    // A typed symbol that is not yet the window's quoted one stands out until it is taken.
    m_pSymbol->setStyleSheet(current ? "QComboBox { background: rgb(24,24,24); color: rgb(230,230,230); }"
                                     : "QComboBox { background: rgb(0,114,198); color: rgb(255,255,255); }");
}

void CAlgoView::SetSideColours(char side)
{
    // With control colouring switched off, side 0 is looked up instead of the real one.
    const AlgoSideColours c = AlgoSideColoursOf(m_Services.ColorCtrls ? side : 0);
    // Colours are packed as 0xRRGGBB with a zero top byte: 0x0072C6 becomes rgb(0,114,198).
    auto css = [](const char* cls, std::uint32_t back, std::uint32_t text) {
        return QString("%1 { background: rgb(%2,%3,%4); color: rgb(%5,%6,%7); }")
            .arg(cls)
            .arg(back >> 16).arg((back >> 8) & 0xFF).arg(back & 0xFF)
            .arg(text >> 16).arg((text >> 8) & 0xFF).arg(text & 0xFF);
    };
    m_pSide->setStyleSheet(css("QComboBox", c.Side, c.Text));
    m_pSend->setStyleSheet(css("QPushButton", c.Send, c.Text));
}

bool CAlgoView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pSymbol->lineEdit())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        // A drag needs a symbol that was already taken as well as text in the field, so a first,
        // unfinished entry can't be dragged.
        m_bDragArmed =
            m->button() == Qt::LeftButton && m_pSymbol->isEnabled() && !m_strTaken.empty() && !Symbol().empty();
        m_DragFrom = m->position().toPoint();
        break;  // the press still places the caret
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a limit of 10, moving from (5,5) to (12,9)
        // counts 7 + 4 = 11 and starts the drag.
        if (!m_bDragArmed || !(m->buttons() & Qt::LeftButton) ||
            (m->position().toPoint() - m_DragFrom).manhattanLength() < QApplication::startDragDistance())
            break;
        // Disarmed before exec, which runs its own event loop until the drop; the release that
        // ends the drag may never reach this filter.
        m_bDragArmed = false;
        CDragAndDropInfo info;
        info.m_lstFirst.push_back(Symbol());
        m_strLastDrag = info.IncodeFixString();
        auto* mime = new QMimeData;
        mime->setText(QString::fromStdString(m_strLastDrag));
        auto* drag = new QDrag(this);
        // The drag owns the mime data from here on, and Qt disposes of the drag itself.
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
        return true;  // the drag selects no text
    }
    case QEvent::MouseButtonRelease: m_bDragArmed = false; break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void CAlgoView::dragEnterEvent(QDragEnterEvent* e)
{
    // Any text may enter; DropText decides later whether it holds something usable.
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CAlgoView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CAlgoView::dropEvent(QDropEvent* e)
{
    e->acceptProposedAction();
    DropText(e->mimeData()->text().toStdString());
}

void CAlgoView::DropText(const std::string& text)
{
    // Matches only at the very start of the text. Desk text goes to the owner whole and leaves the
    // symbol unchanged.
    if (text.rfind("_TVL~", 0) == 0) {
        if (DeskDropped)
            DeskDropped(text);
        return;
    }
    CDragAndDropInfo info;
    info.DecodeFixString(text);
    // The second list's first entry wins unless it is missing or empty: {"ABC"} with {""} gives
    // ABC, with {"XYZ"} gives XYZ.
    const std::string symbol = !info.m_lstSecond.empty() && !info.m_lstSecond.front().empty() ? info.m_lstSecond.front()
                               : !info.m_lstFirst.empty()                                     ? info.m_lstFirst.front()
                                                                                              : std::string();
    if (symbol.empty() || !m_pSymbol->isEnabled())
        return;
    // SetSymbol is silent, so the owner learns of the new symbol through SymbolDropped.
    SetSymbol(symbol);
    if (SymbolDropped)
        SymbolDropped(symbol);
    m_pSide->setFocus();
}
