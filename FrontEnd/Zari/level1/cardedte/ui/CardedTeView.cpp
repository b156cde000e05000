// Controls, keypads, side colours, quotes, the send and the lists of the carded trade entry form.
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeView.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/level1/cardedte/core/CteListFile.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CteDialogs.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "gui/controls/PopupText.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/controls/TvlEdit.h"
#include "gui/format/NumberFormat.h"
#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "platform/ui/CtrlId.h"

namespace {
using l1ui::Ctrl;
using l1ui::Res;
// Typed names stay possible beside the listed ones. NoInsert keeps Enter from adding the typed
// text as an item, so the drop-down holds just what the form loaded.
QComboBox* Combo(QWidget* parent, int id)
{
    auto* c = Ctrl<QComboBox>(parent, id);
    tvlgui::SetComboEditable(c, true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
// A small lost-focus watcher for the symbol box.
class FocusOutFilter : public QObject {
public:
    // The parent owns the filter, so one object can watch both the box and its edit field and goes
    // away with the view. The callback runs on every focus loss, whatever its reason, so it must
    // stand repeated calls.
    FocusOutFilter(QObject* parent, std::function<void()> onLeave) : QObject(parent), m_fn(std::move(onLeave)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            m_fn();
        // The base class returns false, so the watched widget still handles its own focus loss.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_fn;
};
// The sent notice's text and the destination name of a hand-entered trade; the destination is
// looked up by its fixed English name, never by a translated text.
constexpr const char* kTradeEntryDest = "DOT";
} // namespace

// The services are copied, so later changes reach the form only through TakeServices. The settings
// are held by reference: they must outlive the view, and both a send and the defaults dialog write
// into them. Lists are filled before ResetEntry, which puts the defaults into the boxes and may
// already ask for the default symbol's quote.
CCardedTeView::CCardedTeView(const CCteFrameServices& services, CCteWindowSettings& settings, QWidget* parent)
    : QWidget(parent), m_Services(services), m_Settings(settings)
{
    m_pSide = Ctrl<CTvlEdit>(this, 1679);
    auto* bot = Ctrl<QPushButton>(this, 1684);
    bot->setText(Res(3791, "BOT"));
    auto* sld = Ctrl<QPushButton>(this, 1685);
    sld->setText(Res(3792, "SLD"));
    m_pQty = Ctrl<CQtyEdit>(this, 1584);
    m_pSymbol = Combo(this, 1008);
    m_pSymFav = Ctrl<QListWidget>(this, 1682);
    m_pPrice = Ctrl<CPriceEdit>(this, 1586);
    m_pPrice->SetDecimal(true);
    m_pQty->SetIncAmt(services.QtyInc);
    m_pPrice->SetIncAmt(services.PriceInc);
    m_pPrice->SetIncAmtLR(services.PriceIncLR);
    m_pPrice->SetShiftIncAmt(services.PriceIncShift);
    m_pPrice->SetShiftIncAmtLR(services.PriceIncLRShift);
    m_pContra = Combo(this, 1610);
    m_pContraFav = Ctrl<QListWidget>(this, 1683);
    m_pAcronym = Combo(this, 1009);
    m_pAcct = Combo(this, 1587);
    m_pSend = Ctrl<QPushButton>(this, 1593);
    m_pSend->setText(Res(4971, "Send"));
    auto* clear = Ctrl<QPushButton>(this, 1592);
    clear->setText(Res(4600, "Clear"));
    for (QListWidget* l : {m_pSymFav, m_pContraFav})
        l->setMaximumHeight(70);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(3);
    // The labels in the display language: the words the Level 1 form's fields carry.
    auto label = [this](int id, const char* english) { return new QLabel(Res(id, english), this); };
    g->addWidget(label(2620, "Side"), 0, 0);
    g->addWidget(m_pSide, 0, 1);
    g->addWidget(bot, 0, 2);
    g->addWidget(sld, 0, 3);
    g->addWidget(label(2724, "Quantity"), 1, 0);
    g->addWidget(m_pQty, 1, 1, 1, 3);
    g->addWidget(label(2619, "Symbol"), 2, 0);
    g->addWidget(m_pSymbol, 2, 1, 1, 3);
    g->addWidget(m_pSymFav, 3, 1, 1, 3);
    g->addWidget(label(2624, "Price"), 4, 0);
    g->addWidget(m_pPrice, 4, 1, 1, 3);
    g->addWidget(label(61720, "Contra"), 5, 0);
    g->addWidget(m_pContra, 5, 1, 1, 3);
    g->addWidget(m_pContraFav, 6, 1, 1, 3);
    g->addWidget(label(1009, "Acronym"), 7, 0);
    g->addWidget(m_pAcronym, 7, 1, 1, 3);
    g->addWidget(label(2729, "Account"), 8, 0);
    g->addWidget(m_pAcct, 8, 1, 1, 3);
    g->addWidget(clear, 9, 2);
    g->addWidget(m_pSend, 9, 3);

    // The two keypads beside the fields.
    auto* qtyPad = new QGridLayout;
    const std::pair<int, const char*> qtyKeys[] = {{1168, "7"}, {1169, "8"}, {1170, "9"}, {1171, "4"}, {1172, "5"},
        {1173, "6"}, {1174, "1"}, {1175, "2"}, {1176, "3"}, {1177, "0"}, {1178, "00"}, {1179, "000"},
        {1022, "<"}, {1127, "C"}};
    const std::pair<int, const char*> priceKeys[] = {{1181, "7"}, {1182, "8"}, {1183, "9"}, {1184, "4"}, {1185, "5"},
        {1186, "6"}, {1191, "1"}, {1192, "2"}, {1193, "3"}, {1187, "0"}, {1180, "."}, {1023, "<"}, {1128, "C"}};
    // Keys fill rows of three in array order. Counting from 0, the quantity pad's "C" is key 13
    // and lands in row 13 / 3 = 4, column 13 % 3 = 1. The same lambda serves both arrays although
    // their lengths differ.
    auto addPad = [this](QGridLayout* pad, const auto& keys) {
        int i = 0;
        for (const auto& [id, text] : keys) {
            auto* b = Ctrl<QPushButton>(this, id);
            b->setText(text);
            // A click must leave the focus in the field being edited. If it moved from the symbol
            // box, the filter would run OnSymbolChanged.
            b->setFocusPolicy(Qt::NoFocus);
            // Every key as wide as the widest, "000", so that its text shows whole.
            b->setFixedSize(std::max(30, b->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 22), 22);
            pad->addWidget(b, i / 3, i % 3);
            // The init capture makes a plain copy, because a structured binding cannot be captured
            // by its name before C++20.
            connect(b, &QPushButton::clicked, this, [this, id = id] { OnKeypad(id); });
            ++i;
        }
    };
    addPad(qtyPad, qtyKeys);
    auto* pricePad = new QGridLayout;
    addPad(pricePad, priceKeys);
    // The two spins: a pair of small buttons each, up steps by +1 and down by -1.
    auto spin = [this](int id, std::function<void(int)> step) {
        auto* box = new QWidget(this);
        SetCtrlId(box, id);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        for (int d : {1, -1}) {
            auto* b = new QPushButton(d > 0 ? "+" : "-", box);
            // Each button's id is derived from the spin's: 1155 gives 11551 for up and 11552 for
            // down.
            SetCtrlId(b, id * 10 + (d > 0 ? 1 : 2));
            b->setFixedSize(18, 11);
            b->setFocusPolicy(Qt::NoFocus);
            v->addWidget(b);
            connect(b, &QPushButton::clicked, this, [step, d] { step(d); });
        }
        return box;
    };
    g->addWidget(spin(1155, [this](int d) { OnQtySpin(d); }), 1, 5);
    g->addWidget(spin(1597, [this](int d) { OnPriceSpin(d); }), 4, 5);
    g->addLayout(qtyPad, 0, 4, 4, 1);
    g->addLayout(pricePad, 4, 4, 5, 1);

    connect(bot, &QPushButton::clicked, this, [this] { OnBought(); });
    connect(sld, &QPushButton::clicked, this, [this] { OnSold(); });
    connect(m_pSend, &QPushButton::clicked, this, [this] { OnSendClicked(); });
    connect(clear, &QPushButton::clicked, this, [this] { ResetEntry(); });
    // Typing, the two side buttons and a reset all change this text, so one signal keeps the
    // colour in step with it.
    connect(m_pSide, &QLineEdit::textChanged, this, [this] { UpdateSideColour(); });
    // The box holds the focus and hands its focus events to its edit field directly, past any
    // filter there: the box itself is watched (a second call on the same symbol does nothing).
    auto* leave = new FocusOutFilter(this, [this] { OnSymbolChanged(); });
    m_pSymbol->installEventFilter(leave);
    m_pSymbol->lineEdit()->installEventFilter(leave);
    // The activated signal comes only from a choice by the user, not from setEditText. Moving the
    // focus on to the price makes the symbol box lose it, which asks for the quote.
    connect(m_pSymbol, qOverload<int>(&QComboBox::activated), this, [this](int) { m_pPrice->setFocus(); });
    connect(m_pSymFav, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        m_pSymbol->setEditText(it->text());
        m_pSymbol->setFocus();
        m_pPrice->setFocus(); // leaving the symbol box asks for the quote
        // The direct call covers the case where no focus loss was delivered. If the filter has
        // already run, the symbol equals m_strSymbol and nothing is asked twice.
        OnSymbolChanged();
    });
    connect(m_pContraFav, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { m_pContra->setEditText(it->text()); });

    // Adding the first item to an empty combo box makes it current and shows its text. The reset
    // at the end replaces that text with the default.
    FillAccounts();
    for (const std::string& a : m_Settings.Acronyms)
        m_pAcronym->addItem(QString::fromStdString(a));
    LoadList(1);
    LoadList(2);
    m_pNotice = new CPopupText(this);
    m_pNotice->setText(Res(4910, "Trade sent."));
    m_pNotice->SetHideTimer(3000);
    ResetEntry();
}

// Gives back the quote still held for the current symbol. The service copy is a member, so it is
// still alive here.
CCardedTeView::~CCardedTeView() { UnsubscribeAll(); }

// Can be called repeatedly: once the symbol is cleared, a further call finds nothing to give back.
void CCardedTeView::UnsubscribeAll()
{
    if (!m_strSymbol.empty() && m_Services.Unsubscribe)
        m_Services.Unsubscribe(m_strSymbol);
    // Forgetting the symbol also makes the next OnSymbolChanged treat the same text as new.
    m_strSymbol.clear();
}

// Defined here because turning a QLineEdit pointer into a QWidget pointer needs the full class,
// which the header only forward-declares.
QWidget* CCardedTeView::SideBox() const { return m_pSide; }

// Refills from the accounts the service returns at this moment. Without that service the list is
// left empty, and an account can still be typed.
void CCardedTeView::FillAccounts()
{
    m_pAcct->clear();
    if (m_Services.Accounts)
        for (const std::string& a : m_Services.Accounts())
            if (!a.empty())
                m_pAcct->addItem(QString::fromStdString(a));
}

// Kind 1 is the symbol list and kind 2 the contra list; another kind leaves the form as it is.
// Every name goes into the drop-down, and a favourite goes into the click list as well.
void CCardedTeView::LoadList(int kind)
{
    QComboBox* box = kind == 1 ? m_pSymbol : kind == 2 ? m_pContra : nullptr;
    QListWidget* fav = kind == 1 ? m_pSymFav : m_pContraFav;
    if (!box)
        return;
    box->clear();
    fav->clear();
    for (const CCteListEntry& e : cte::ReadList(cte::ListPath(kind))) {
        box->addItem(QString::fromStdString(e.Name));
        if (e.Favourite)
            fav->addItem(QString::fromStdString(e.Name));
    }
    // The first added item would otherwise stay in the edit field as if the trader had chosen it.
    box->setEditText("");
}

// Takes a snapshot of the fields as text. Nothing is checked or trimmed here; OnSendClicked does
// both on its own copy.
CCteCard CCardedTeView::Card() const
{
    CCteCard c;
    c.Side = m_pSide->text().toStdString();
    // Drops the thousands separators, so "1,000" goes into the card as "1000".
    c.Qty = m_pQty->text().remove(',').toStdString();
    c.Symbol = m_pSymbol->currentText().toStdString();
    c.Price = m_pPrice->text().toStdString();
    c.Contra = m_pContra->currentText().toStdString();
    c.Acronym = m_pAcronym->currentText().toStdString();
    c.Acct = m_pAcct->currentText().toStdString();
    return c;
}

// Keeps the order of the drop-down, which is also the order saved in the settings after a send.
std::vector<std::string> CCardedTeView::Acronyms() const
{
    std::vector<std::string> out;
    for (int i = 0; i < m_pAcronym->count(); ++i)
        out.push_back(m_pAcronym->itemText(i).toStdString());
    return out;
}

// Runs at start, on Clear and after a successful send. Defaults are read from the settings each
// time, so a change made in the defaults dialog shows up at the next reset.
void CCardedTeView::ResetEntry()
{
    m_pSide->setText("");
    m_pQty->setText(QString::fromStdString(m_Settings.DefQty));
    m_pSymbol->setEditText(QString::fromStdString(m_Settings.DefSym));
    m_pPrice->setText("");
    m_pContra->setEditText(QString::fromStdString(m_Settings.DefContra));
    m_pAcronym->setEditText(QString::fromStdString(m_Settings.DefAck));
    m_pAcct->setEditText(QString::fromStdString(m_Settings.DefAcct));
    // Must come before OnSymbolChanged. With the old symbol still stored, an unchanged default
    // symbol would return early there, and the price just cleared would get no new quote.
    UnsubscribeAll();
    OnSymbolChanged();
    UpdateSideColour();
}

// Keeps at most one symbol subscribed: the old one is given back before the new one is stored and
// requested. An emptied box ends the subscription, clears the price and asks for nothing.
void CCardedTeView::OnSymbolChanged()
{
    const std::string symbol = tvlgui::Trim(m_pSymbol->currentText().toStdString());
    // Leaving the box on the symbol already asked for keeps a typed price.
    if (symbol == m_strSymbol && !symbol.empty())
        return;
    if (!m_strSymbol.empty() && m_Services.Unsubscribe)
        m_Services.Unsubscribe(m_strSymbol); // the symbol left behind
    // Stored before the request, because OnQuoteReply compares replies with it and must accept one
    // that arrives during the call.
    m_strSymbol = symbol;
    m_pPrice->setText("");
    if (!symbol.empty() && m_Services.RequestQuote)
        m_Services.RequestQuote(symbol, true);
}

void CCardedTeView::OnQuoteReply(const CQuoteItem* item)
{
    // A late reply for a symbol already left must not put its price on the new one.
    if (!item || item->Sym != m_strSymbol)
        return;
    if (m_Services.IsPermitted && !m_Services.IsPermitted(item->QuoteEntitlement0))
        return;
    // The last price wins if positive, otherwise the close. With last 0 and close 12.5 the box
    // gets 12.5; with neither above 0 it keeps its text.
    const double price = item->LastPrice > 0 ? item->LastPrice : item->ClosePrice > 0 ? item->ClosePrice : 0.0;
    if (price <= 0)
        return;
    // The quote's own price format decides the decimals: a five-decimal price keeps all five.
    const std::string text = m_Services.FormatPrice
                                 ? m_Services.FormatPrice(price, item->PriceDisplay)
                                 : QuoteToString(price, false, QuotePriceDecimals(item->PriceDisplay, 2), 0, false, true);
    m_pPrice->setText(QString::fromStdString(text));
    // With the price selected, the trader's next keystroke replaces it instead of adding to it.
    if (m_pPrice->hasFocus())
        m_pPrice->selectAll();
}

void CCardedTeView::OnBought()
{
    m_pSide->setText(Res(3791, "BOT"));
    UpdateSideColour();
}

void CCardedTeView::OnSold()
{
    m_pSide->setText(Res(3792, "SLD"));
    UpdateSideColour();
}

// A text that SideColour does not recognise removes the style sheet, so the box returns to its
// normal look, and SideBackground reports 0.
void CCardedTeView::UpdateSideColour()
{
    unsigned bg = 0;
    m_bSideColoured = cte::SideColour(m_pSide->text().toStdString(), bg);
    m_crSide = m_bSideColoured ? bg : 0;
    // The colour holds red in bits 16 to 23, green in 8 to 15 and blue in the lowest eight:
    // 0x0000C0 becomes rgb(0,0,192).
    m_pSide->setStyleSheet(m_bSideColoured ? QString("QLineEdit { background: rgb(%1,%2,%3); color: white; }")
                                                 .arg((bg >> 16) & 0xFF).arg((bg >> 8) & 0xFF).arg(bg & 0xFF)
                                           : QString());
}

// The control id alone decides which field changes, not the focus. The rules work on the whole
// text and return the new one; an id of neither pad does nothing.
void CCardedTeView::OnKeypad(int id)
{
    if (cte::IsQtyKeypad(id))
        m_pQty->setText(QString::fromStdString(cte::QtyKeypad(id, m_pQty->text().toStdString())));
    else if (cte::IsPriceKeypad(id))
        m_pPrice->setText(QString::fromStdString(cte::PriceKeypad(id, m_pPrice->text().toStdString())));
}

void CCardedTeView::OnQtySpin(int delta) { m_pQty->IncrementQty(delta, 100, 100); }

void CCardedTeView::OnPriceSpin(int delta) { m_pPrice->IncrementPrice(delta, true, false, true); }

void CCardedTeView::Focus(CteField f)
{
    // The casts give the branches a common type, since the different edit classes do not convert
    // to one another. A field not named here falls through to the acronym box.
    QWidget* w = f == CteField::Side ? static_cast<QWidget*>(m_pSide) : f == CteField::Qty ? m_pQty
                 : f == CteField::Symbol ? static_cast<QWidget*>(m_pSymbol) : f == CteField::Price ? m_pPrice
                 : f == CteField::Acct ? static_cast<QWidget*>(m_pAcct) : f == CteField::Contra ? m_pContra
                                                                                  : m_pAcronym;
    w->setFocus();
}

// Checks, asks, builds and sends, in that order. Each early return leaves the fields as typed, so
// the trader can correct the card or try again.
void CCardedTeView::OnSendClicked()
{
    CCteCard card = Card();
    card.Trim();
    const CCteCheck check = cte::CheckCard(card);
    if (check.MessageId) {
        // The message ids start at 4421 and index this table: 4422 - 4421 = 1 gives "Please enter
        // a symbol." A new id in CheckCard needs its text here at the matching place.
        const char* english[] = {"Please enter the side of the trade.", "Please enter a symbol.",
                                 "The quantity must be greater than 0.", "", "Please enter a price greater than 0.",
                                 "Please enter an account."};
        if (m_Services.Warn)
            m_Services.Warn(GuiResText(check.MessageId, english[check.MessageId - 4421]), 3038);
        Focus(check.Field);
        return;
    }
    // When confirmation is required, a missing Ask service counts as a refusal and nothing is
    // sent.
    if (m_Services.TradeMaintCfrm && !(m_Services.Ask && m_Services.Ask(GuiResText(4911, "Send trade?"), 3038)))
        return;
    CTradeMaintRqstMsg request;
    // Without a classifier the instrument is taken as 'E'. It is needed first, because the
    // destination lookup depends on it as well as on the name.
    const char instrument = m_Services.ClassifyInstrument ? m_Services.ClassifyInstrument(card.Symbol) : 'E';
    const std::string dest =
        m_Services.DestinationIdForName ? m_Services.DestinationIdForName(kTradeEntryDest, instrument) : kTradeEntryDest;
    cte::BuildRequest(card, m_Services.Now ? m_Services.Now() : std::string(), dest, instrument, request);
    // Replies come back to this window.
    if (auto* frame = qobject_cast<CBaseFrame*>(window()))
        request.SourceThreadId = static_cast<std::int32_t>(frame->GetIdentity());
    if (!m_Services.SendToServer || !m_Services.SendToServer(request)) {
        // Without the order connection the card stays for a later send.
        if (m_Services.Warn)
            m_Services.Warn("Not connected to the order server: the trade was not sent.", 3038);
        return;
    }
    // The notice stands left of Send with a gap of 4 pixels. With Send at x 200, y 300 and a
    // notice 80 wide, it goes to x 116, y 304.
    const QPoint sendTopLeft = m_pSend->geometry().topLeft();
    m_pNotice->Create(m_pNotice->text(), this, QPoint(sendTopLeft.x() - 4 - m_pNotice->sizeHint().width(),
                                                     sendTopLeft.y() + 4));
    m_pNotice->ShowDelayed(0);
    std::vector<std::string> acronyms = Acronyms();
    // The acronym just used moves to the head of the list, and the new order is kept in the
    // settings for the next form.
    cte::MoveToTop(acronyms, card.Acronym);
    m_pAcronym->clear();
    for (const std::string& a : acronyms)
        m_pAcronym->addItem(QString::fromStdString(a));
    m_Settings.Acronyms = acronyms;
    // Comes last, because refilling the acronym box has put its first item in the edit field, and
    // the reset replaces it with the default.
    ResetEntry();
}

void CCardedTeView::OnEditList(int kind)
{
    CCteListDlg dlg(kind, m_Services.Warn, m_Services.Ask, this);
    // Called before exec, which does not return until the dialog is closed.
    if (DialogOpened)
        DialogOpened(&dlg);
    // The dialog has written the file by the time it is accepted, so the boxes are simply read
    // again from it. After a cancel the form stays untouched.
    if (dlg.exec() == QDialog::Accepted)
        LoadList(kind);
}

// The dialog works on its own fields, and the settings change only on OK. The open card is not
// touched.
void CCardedTeView::OnDefaults()
{
    CCteSettings dlg(m_Settings, Acronyms(), m_Services.Accounts ? m_Services.Accounts() : std::vector<std::string>{},
                     this);
    if (DialogOpened)
        DialogOpened(&dlg);
    if (dlg.exec() == QDialog::Accepted)
        dlg.TakeInto(m_Settings);
}
