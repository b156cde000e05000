// The Level 1 frame: symbol loading, quote replies and pushes, defaults, sends, bars and title.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QSignalBlocker>
#include <QCursor>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "FrontEnd/Zari/level1/core/L1BorrowStatus.h"
#include "FrontEnd/Zari/level1/core/L1FieldSteps.h"
#include "FrontEnd/Zari/level1/core/L1PushedQuote.h"
#include "FrontEnd/Zari/level1/core/L1HotkeySend.h"
#include "FrontEnd/Zari/level1/core/L1MarketAlert.h"
#include "FrontEnd/Zari/level1/core/L1QuoteReply.h"
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "FrontEnd/Zari/level1/core/L1StatusColours.h"
#include "FrontEnd/Zari/level1/core/L1SymbolColours.h"
#include "gui/skin/Skin.h"
#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"
#include "FrontEnd/Zari/level1/ui/L1FrameMenu.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/L1SymbolLook.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrameHost.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"

namespace {
void ShowStatus(CL1StatusBar* bar, const std::optional<tvl::core::StatusLine>& line)
{
    if (!line)
        return;
    const std::uint32_t c = line->colour; // 0x00BBGGRR
    bar->SetMessage(QString::fromStdString(line->text), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
}
} // namespace

CLevelOneFrame::CLevelOneFrame(const CL1FrameServices& services, const CL1Opener* opener, QWidget* parent)
    : CBaseFrame(parent), m_Services(services), m_Format(services.QuoteFormat)
{
    SetWindowKind(kWindowKind);
    if (m_Services.ReadStation)
        m_Services.ReadStation(m_Services);
    if (opener) {
        m_Opener = *opener;
        m_bHasOpener = true;
        m_bOpenedWithValues = true;
    }
    m_Settings.Section = "OrderEntry-" + std::to_string(std::max(0, m_Services.WindowNumber));
    if (!m_Services.SettingsFile.empty()) {
        LoadL1Settings(m_Settings, m_Services.SettingsFile.c_str(), true, 0xFFFFFFFF, m_Services.GlobalDefaults);
        // The window's own section keeps its quantity and price defaults in the current keys from
        // now on (an older section read its old ones just now).
        WriteL1Settings(m_Settings, m_Services.SettingsFile.c_str(), false, true);
    } else
        ApplyL1ResetFlags(m_Settings.Defaults, m_Services.GlobalDefaults, 0xFFFFFFFF);
    TakeGlobalOnlyDefaults();

    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    m_pQuoteBar = new CL1QuoteBar(central);
    m_pView = new CLevelOneView(central);
    m_pStatus = new CL1StatusBar(central);
    v->addWidget(m_pQuoteBar);
    v->addWidget(m_pView);
    // The extended form is built when it is first shown or reached (MakeViewEx), between the
    // plain form and the status bar: most windows never show it.
    v->addWidget(m_pStatus);
    m_pFormLayout = v;
    setCentralWidget(central);
    ApplySymbolCompletion();
    if (!m_Services.SettingsFile.empty())
        m_pQuoteBar->Hilite = ReadL1HiliteSettings(tvl::quotelists::kSwDefIni); // the template lives there
    m_pQuoteBar->SetupColumns(m_Settings);
    m_pQuoteBar->setVisible(m_Settings.ShowQuote);
    m_pStatus->setVisible(m_Settings.ControlBars[3] != 0);
    ShowMenuBar(m_Settings.ControlBars[1] != 0);
    // A window saved without its title bar comes back without it.
    if (m_Settings.ControlBars[0] == 0)
        setWindowFlag(Qt::FramelessWindowHint, true);
    PlaceFromSettings();
    Form().UpdateSideColors();
    // The symbol box takes its looks' sheet before it shows, with none of them chosen yet.
    l1ui::ShowSymbolLook(m_pView->SymbolBox(), "");
    setStyleSheet("CLevelOneFrame { background: rgb(24,24,24); }");

    m_pHost = std::make_unique<Host>(*this, *m_Services.App);
    m_pRules = std::make_unique<CL1OrderRules>(m_Settings.Defaults, *m_Services.Context);
    m_pSender = std::make_unique<CL1OrderSender>(*m_pView, *m_pHost, *m_Services.Gate, m_Settings.Defaults);
    if (m_bHasOpener)
        m_pSender->Opener = &m_Opener;
    m_pHotkeys = std::make_unique<CL1HotkeySender>(*m_pSender, *m_pRules, *m_pView, *m_pHost, *m_Services.Gate);

    connect(m_pView, &CLevelOneView::sendPressed, this, [this] { OnSend(); });
    connect(m_pView, &CLevelOneView::symbolEntered, this, [this](const QString& s) { OnSymbolEnter(s.toStdString()); });
    connect(m_pView, &CLevelOneView::accountEdited, this, [this] { OnAcctSymbolChanged(true); });
    if (auto* sym = qobject_cast<QComboBox*>(m_pView->GetControl(L1Field::Symbol))) {
        connect(sym, &QComboBox::editTextChanged, this, [this] { UpdateSymbolColours(); });
        WatchSymbolHistory(sym);
    }
    connect(m_pView, &CLevelOneView::sideChanged, this, [this](const QString& s) {
        OnSideChanged(s.toStdString(), false);
        Form().UpdateSideColors();
    });
    ConnectPlainForm();
    connect(m_pQuoteBar, &CL1QuoteBar::cellPicked, this, [this](int c) { OnQuoteCellPicked(c); });
    connect(m_pQuoteBar, &CL1QuoteBar::iconSlotPicked, this, [this](int slot) { OnIconSlotPicked(slot); });
    connect(m_pStatus, &CL1StatusBar::mailDoubleClicked, this, [this] {
        if (m_Services.OpenMail)
            m_Services.OpenMail();
    });
    connect(m_pStatus, &CL1StatusBar::positionClicked, this,
            [this] { Form().SetText(L1Field::Qty, std::to_string(std::abs(m_nPosition))); });
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The quote bar's table is built at the trader's first reach: its parts take the keys and the
    // right drag as every other part does.
    connect(m_pQuoteBar, &CL1QuoteBar::tableBuilt, this, [this](QWidget* table) {
        table->installEventFilter(this);
        for (QWidget* w : table->findChildren<QWidget*>())
            w->installEventFilter(this);
    });
    UpdateTitle();
}

void CLevelOneFrame::StartUp()
{
    // The window's own switches from its section; the shell's window commands toggle them from here on.
    SetLinkGroup(m_Settings.LinkGroup);
    m_bFocusWnd = m_Settings.FocusWnd != 0;
    m_bTabStop = m_Settings.Tabstop != 0;
    // The snapping switches the shell's window snapping reads, as the window left them.
    m_bSnapParent = m_Settings.SnapParent != 0;
    m_nSnapGroup = m_Settings.SnapGroup;
    m_nSnapSide = m_Settings.SnapSide;
    if (m_Settings.Topmost && !m_bTopmost) {
        m_bTopmost = true;
        SetTopmost();
    }
    UpdateIcon();
    FillDestCombo();
    FillAcctCombo();
    if (m_pReplaceOrder) {
        SwitchView(true);
        LoadReplaceOrder();
    } else if (m_pEditedOrder) {
        SwitchView(true);
        LoadEditedOrder();
    } else {
        // A window saved in its extended form comes back in it, at the size it was saved with.
        if (m_Settings.OpenEx) {
            SwitchView(true);
            PlaceFromSettings(); // the switch fits the form; the saved place stands
        }
        const std::string start = m_bHasOpener && !m_Opener.Symbol.empty() ? m_Opener.Symbol : m_Settings.Symbol;
        if (!start.empty())
            ChangeSymbol(start);
        ApplyTabOrder();
    }
    if (m_bHasOpener && m_Opener.CentreMouse) {
        // Effective where the platform lets programs place the pointer (X11 and XWayland).
        m_SavedCursor = QCursor::pos();
        m_bMouseCentred = true;
        QWidget* send = m_pView->GetControl(11);
        QCursor::setPos(send->mapToGlobal(send->rect().center()));
    }
    if (m_Settings.QuickOeMode && !m_bQuickOe)
        ToggleQuickOe();
}

CLevelOneFrame::~CLevelOneFrame()
{
    m_pHotkeys.reset();
    m_pExtHotkeys.reset();
    if (m_bMouseCentred)
        QCursor::setPos(m_SavedCursor);
    if (!m_Row.Symbol.empty() && m_Services.RequestQuote)
        m_Services.RequestQuote(m_Row.Symbol, false);
}

std::string CLevelOneFrame::Root() const
{
    std::string root, cls;
    m_pHost->SplitSymbol(m_Row.Symbol, root, cls);
    return root;
}

std::string CLevelOneFrame::LinkSymbol() const { return m_Row.Symbol; }

void CLevelOneFrame::ChangeSymbol(const std::string& symbol)
{
    if (!m_Row.Symbol.empty() && m_Services.RequestQuote)
        m_Services.RequestQuote(m_Row.Symbol, false);
    m_Row.Clear();
    m_Pending.Clear(); // work waiting for another symbol's reply ends here
    m_bKeepLoadedOrder = false;
    m_Row.Symbol = tvlgui::Trim(symbol);
    m_bSymbolChanged = true;
    m_nPosition = 0;
    m_bEtb = m_bTpp = false;
    m_pStatus->ResetIndicators();
    Form().SetText(L1Field::Symbol, m_Row.Symbol);
    FillDestCombo(m_Row.Symbol);
    FillStopTypeCombo(m_Row.Symbol); // the Japan-only entry follows the symbol
    if (m_Row.Symbol.empty()) {
        // An emptied window (Clear, or the send's after-action) starts the next order afresh: no
        // account, destination or side, and in the extended form none of its own choices either.
        if (m_bExtended && m_pViewEx)
            m_pViewEx->ResetFields();
        Form().SetText(L1Field::Qty, "0");
        Form().SetText(L1Field::Price, "");
        Form().Select(L1Field::Side, "");
        Form().Select(L1Field::Acct, "");
        Form().Select(L1Field::Dest, "");
        Form().UpdateSideColors();
    } else if (m_Services.RequestQuote) {
        m_Services.RequestQuote(m_Row.Symbol, true);
    }
    UpdateTitle();
    UpdateSymbolColours();
    RepaintQuote();
}

void CLevelOneFrame::OnQuoteReply(const CQuoteInfo* item)
{
    const std::string* sym = item ? &item->Sym : nullptr;
    const L1Work work = m_Pending.OnReply(sym, m_Row.Symbol);
    if (!item || item->Sym != m_Row.Symbol)
        return;
    if (m_Liveness.FreshQuote(m_pStatus->Text(kL1StatusIds[0]).toStdString()))
        m_pStatus->SetMessage(QString(), Qt::black);
    const bool hotkeyWaiting = work == L1Work::HotkeyLoad || work == L1Work::HotkeySend;
    m_Quote = *item;
    m_Quote.ComputeDerivedValues();
    m_Row.Quote = &m_Quote;
    m_Row.ChangeDir = m_Quote.NetChange > 0 ? 'U' : m_Quote.NetChange < 0 ? 'D' : '?';
    m_Row.News = m_Quote.NewsFlag(); // the row's copy; a click on the news icon clears it
    UpdateRowExtras();
    Form().SetText(L1Field::Symbol, item->Sym);
    AddSymbolToHistory();
    if (m_bKeepLoadedOrder)
        m_bKeepLoadedOrder = false; // an order loaded into the form keeps its fields
    else if (!hotkeyWaiting && m_Settings.Defaults.SymAcctChg == 0)
        ApplySymbolDefaults();
    else if (!hotkeyWaiting)
        OnAcctSymbolChanged(true); // the trader keeps the fields: only the account's position is refreshed
    UpdateTitle();
    SetFieldSteps();
    UpdateSymbolColours();
    RepaintQuote();
    if (work == L1Work::None)
        return;
    if (RunPendingWork)
        RunPendingWork(work);
    else
        DoPendingWork(work);
}

// The quoted symbol goes on top of the symbol list, once (compared without case); a text that
// starts with a lower-case letter is no symbol and stays out.
void CLevelOneFrame::AddSymbolToHistory()
{
    auto* combo = qobject_cast<QComboBox*>(FieldControl(L1Field::Symbol));
    if (!combo)
        return;
    const QString text = combo->currentText();
    if (text.isEmpty() || text.at(0).isLower())
        return;
    const QSignalBlocker quiet(combo);
    const int old = combo->findText(text, Qt::MatchFixedString);
    if (old >= 0)
        combo->removeItem(old);
    combo->insertItem(0, text);
    combo->setCurrentIndex(0);
}

void CLevelOneFrame::OnReply(CBaseMsg* msg)
{
    CQuoteInfo info;
    const L1ReplyQuote got = ReadL1ReplyQuote(msg, info);
    if (got == L1ReplyQuote::Unknown) {
        // No prices to show: the row stays empty and the message line says why.
        OnQuoteReply(nullptr);
        if (info.Sym == Root())
            m_pStatus->SetMessage(QString::fromStdString(GuiResText(5741, "The symbol is not valid.")), Qt::red);
        return;
    }
    if (got != L1ReplyQuote::NotQuote)
        OnQuoteReply(got == L1ReplyQuote::Item ? &info : nullptr);
}

void CLevelOneFrame::OnQuotePush(const CQuoteInfo& u)
{
    CL1QuotePush push;
    if (u.LastPrice > 0 && u.LastPrice != m_Quote.LastPrice)
        push.Changed |= 0x1u;
    if (u.BidPrice != m_Quote.BidPrice)
        push.Changed |= 0x2u;
    if (u.AskPrice != m_Quote.AskPrice)
        push.Changed |= 0x4u;
    OnQuotePush(u, push);
}

void CLevelOneFrame::OnQuotePush(const CQuoteInfo& u, const CL1QuotePush& push)
{
    if (!m_Row.Quote || u.Sym != m_Quote.Sym)
        return;
    const CL1PushSteps steps = L1PushSteps(push);
    if (!steps.Apply)
        return;
    const CL1HiliteSettings& h = m_pQuoteBar->Hilite;
    const int ticks = L1HiliteTicks(m_Row.MarksOn || h.FiniteHilite, h.HiliteDuration, 3);
    if (steps.Last || steps.Volume) {
        // The bar's tick strip follows the direction of each trade against the one before.
        const double last = m_Quote.LastPrice;
        if (u.LastPrice != last)
            m_Row.PrevLastTick = u.LastPrice > last ? 'U' : 'D';
        m_Row.PrevLast = last;
        m_Row.PrevLastSize = m_Quote.LastSize;
        m_Row.PushLastTick(m_Row.PrevLastTick);
        m_Row.Marks[CSwRow::kLast] = ticks;
    }
    if (steps.Bid)
        m_Row.Marks[CSwRow::kBid] = ticks;
    if (steps.Ask)
        m_Row.Marks[CSwRow::kAsk] = ticks;
    m_Quote = u;
    m_Quote.ComputeDerivedValues();
    if (steps.Last)
        m_Row.ChangeDir = m_Quote.NetChange > 0 ? 'U' : m_Quote.NetChange < 0 ? 'D' : '?';
    m_Row.News = m_Quote.NewsFlag(); // the row's copy; a click on the news icon clears it
    // The price field follows the market when the window asks for a numeric price that updates.
    if (m_Settings.UpdatePrice && m_Settings.Defaults.PriceAsNum)
        OnSideChanged("", true);
    m_bRedraw = true;
}

void CLevelOneFrame::Resubscribe()
{
    m_bSymbolChanged = false;
}

void CLevelOneFrame::OnQuotesNotLive()
{
    if (m_Row.Symbol.empty())
        return;
    ShowStatus(m_pStatus, m_Liveness.LinkDropped());
}

void CLevelOneFrame::OnSlowTick()
{
    if (!m_bRedraw || !m_pQuoteBar->isVisible())
        return;
    m_bRedraw = false;
    RepaintQuote();
}

void CLevelOneFrame::RepaintQuote()
{
    ++m_nRepaints;
    // The quote's own price format may carry more decimals than the trader's precision.
    m_Format.PriceDecimals = QuotePriceDecimals(m_Row.Quote ? m_Row.Quote->PriceDisplay : 14, m_Format.Precision);
    m_pQuoteBar->Repaint(m_Row, m_Format);
}

void CLevelOneFrame::OnPriceAlert(void* alert)
{
    const auto* a = static_cast<const CAlert*>(alert);
    if (!a || m_Row.Symbol.empty() || a->Symbol != m_Row.Symbol)
        return;
    m_Row.Alert = true;
    if (m_pQuoteBar->Hilite.HiliteAlerts)
        m_Row.Marks[CSwRow::kAlert] = 5;
    m_bRedraw = true;
}

void CLevelOneFrame::OnTimer1s()
{
    if (L1HiliteTick(m_Row, m_pQuoteBar->Hilite))
        m_bRedraw = true;
}

void CLevelOneFrame::OnBlink()
{
    // Every window blinks in the frame list's phase, which StopBlink turns off.
    const tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    m_bBlink = list ? list->m_bBlinkPhase : !m_bBlink;
    m_pStatus->UpdateMailIcon(m_bBlink);
}

void CLevelOneFrame::OnLogMsg(const std::string& text, char kind, unsigned flags)
{
    if (m_Row.Quote)
        ShowStatus(m_pStatus, tvl::core::LogStatusLine(m_Quote.Sym, text, kind, (flags & 1) != 0, l1::kL1StatusText));
}

void CLevelOneFrame::OnOrderUpdate(const std::string& sym, const std::string& text, char kind)
{
    if (sym == m_Quote.Sym)
        ShowStatus(m_pStatus, tvl::core::OrderStatusLine(text, kind, l1::kL1StatusText));
}

void CLevelOneFrame::OnTradeUpdate(const std::string& sym, const std::string& text, char kind, char side)
{
    if (sym == m_Quote.Sym)
        ShowStatus(m_pStatus, tvl::core::TradeStatusLine(text, kind, kind, side, l1::kL1TradeColours, l1::kL1StatusText));
}

void CLevelOneFrame::OnPositionMsg(const std::string& root, const std::string& acct, int position)
{
    if (root == Root() && acct == m_strAcct && position != m_nPosition) {
        m_nPosition = position;
        if (m_Settings.Defaults.PosChg == 0)
            ApplyPositionDefaults(true);
    }
    m_pStatus->PaintPosition(m_nPosition);
}

void CLevelOneFrame::RequestBorrowStatus()
{
    m_bEtb = false;
    m_pStatus->SetIndicators(m_bEtb, L1ShortSaleRestricted(m_Row), m_bTpp);
    const std::string text = L1BorrowRequestText(m_strAcct, Root());
    if (!text.empty() && m_Services.SendBorrowRequest)
        m_Services.SendBorrowRequest(text, m_strAcct);
}

void CLevelOneFrame::OnBorrowReply(const std::string& text)
{
    const CL1BorrowAnswer a = ParseL1BorrowReply(text, m_strAcct, Root());
    OnBorrowStatus(a.Etb, a.Tpp);
}

void CLevelOneFrame::OnBorrowStatus(bool etb, bool tpp)
{
    m_bEtb = etb;
    m_bTpp = tpp;
    SetFieldSteps();
    m_pStatus->SetIndicators(etb, L1ShortSaleRestricted(m_Row), tpp);
}

int CLevelOneFrame::OnSend()
{
    const CL1KeyOptions& k = m_Services.KeyOptions;
    CL1OrderSender& sender = m_bExtended && m_pExtSender ? *m_pExtSender : *m_pSender;
    sender.Quote = m_Row.Quote;
    sender.AutoTstp = k.AutoTstp;
    sender.TrailAmt = k.TrailAmt;
    sender.TrailInc = k.TrailInc;
    return sender.OnSend();
}

void CLevelOneFrame::ApplySymbolDefaults()
{
    if (!m_bSymbolChanged)
        return;
    const std::string symbol = tvlgui::Trim(Form().Text(L1Field::Symbol));
    const CL1Opener* opener = m_bOpenedWithValues ? &m_Opener : nullptr;
    const std::string dest = m_pRules->DefaultDest(symbol, m_Row.Quote, opener);
    Form().SelectListed(L1Field::Dest, dest);
    std::string root, cls;
    m_pHost->SplitSymbol(symbol, root, cls);
    Form().SetText(L1Field::Acct, m_pRules->DefaultAcct(symbol, root, dest, opener));
    // The extended form's own defaults follow the symbol and its destination as well: a window
    // that opens in that form has no others.
    if (m_bExtended && m_pViewEx)
        m_pViewEx->ApplySymbolExtras(opener ? opener->Tif : std::string());
    SelectAcctCommission();
    // A symbol's defaults choose the side and quantity from the position.
    m_bSideDefaults = true;
    OnAcctSymbolChanged(true);
    m_bSideDefaults = false;
    if (!m_bOpenedWithValues)
        OnSideChanged("", true);
    m_bOpenedWithValues = false;
}

void CLevelOneFrame::OnAcctSymbolChanged(bool user, const std::string& acct)
{
    m_strAcct = tvlgui::Trim(acct.empty() ? Form().Text(L1Field::Acct) : acct);
    UpdateTitle();
    // The position of the account now in the field, from the cache: the pushes only tell changes.
    m_nPosition = m_Services.PositionOf ? m_Services.PositionOf(Root(), m_strAcct, m_Row.Quote ? m_Row.Quote->Instrument : 'E') : 0;
    m_pStatus->PaintPosition(m_nPosition);
    if (m_bOpenedWithValues && !m_Opener.Side.empty()) {
        Form().Select(L1Field::Side, m_Opener.Side);
        Form().UpdateSideColors();
        // The opener's side brings its quantity (or the side's default) and its price.
        OnSideChanged(m_Opener.Side, false, true);
    } else if (user && m_bClearPending) {
        ApplyPositionDefaults(false);
    } else if (m_bSideDefaults) {
        ApplyPositionDefaults(true);
    }
    // Otherwise (the trader picked another account) the ticket as typed stays.
    m_bClearPending = false;
    RequestBorrowStatus();
}

void CLevelOneFrame::ApplyPositionDefaults(bool selectSide)
{
    if (!m_bSymbolChanged)
        return;
    const CL1SideQty sq = m_pRules->PositionDefaults(m_Row.Symbol, m_nPosition);
    Form().SetText(L1Field::Qty, std::to_string(sq.Qty));
    if (selectSide) {
        Form().Select(L1Field::Side, sq.Side);
        Form().UpdateSideColors();
    }
    OnSideChanged(sq.Side, true);
}

void CLevelOneFrame::OnSideChanged(const std::string& sideIn, bool keepQty, bool useOpener)
{
    if (!m_bSymbolChanged)
        return;
    const std::string side = sideIn.empty() ? Form().Text(L1Field::Side) : sideIn;
    if (!keepQty)
        Form().SetText(L1Field::Qty, std::to_string(m_pRules->DefaultQty(side, m_Row.Symbol, m_nPosition, useOpener,
                                                                         m_bHasOpener ? &m_Opener : nullptr)));
    if (!m_Settings.Defaults.PriceDef)
        return;
    CL1DefaultPrice p = m_pRules->DefaultPrice(side, m_Row.Quote, m_bOpenedWithValues ? &m_Opener : nullptr);
    Form().SetText(L1Field::Price, PriceAsShown(p.Text));
    // The side's default stop type: the extended form shows it at once; the plain form cannot, so
    // the window goes over to the extended one once this key or reply is done, and shows it there.
    const int stop = p.NeedsExtendedForm ? p.StopCode : 0;
    const auto stopText = [](int code) {
        return code == 1 ? GuiResText(2823, "STP") : code == 2 ? GuiResText(2824, "S-STP") : std::string();
    };
    if (m_bExtended && m_pViewEx) {
        m_pViewEx->SetStopType(stopText(stop));
    } else if (stop != 0) {
        QMetaObject::invokeMethod(this, [this, text = stopText(stop)] {
            SwitchView(true);
            if (m_bExtended && m_pViewEx)
                m_pViewEx->SetStopType(text);
        }, Qt::QueuedConnection);
    }
}

std::string CLevelOneFrame::PriceAsShown(const std::string& text) const
{
    // A window that asks for prices as numbers shows what the expression comes to now.
    if (m_Settings.Defaults.PriceAsNum && m_Row.Quote && m_Services.PriceTextToNumber && !text.empty() &&
        L1HasNoPriceKeyword(text))
        return DoubleToString(m_Services.PriceTextToNumber(text, m_Row.Quote), false);
    return text;
}

void CLevelOneFrame::UpdateTitle()
{
    CL1TitleParts t;
    t.Symbol = m_Row.Quote ? m_Row.Symbol : std::string();
    t.Description = m_Row.Quote ? m_Quote.CompanyName : std::string();
    t.Account = m_strAcct;
    t.AcctInTitle = m_Services.AcctInTitle;
    t.SymOnLeft = m_Services.SymOnLeft;
    t.LinkGroup = GetLinkGroup();
    SetCaption(L1Title(t));
}

void CLevelOneFrame::OnIconSlotPicked(int slot)
{
    if (!m_Row.Quote)
        return;
    // A manager's alerts are not the trader's: the alert icon is left as it is, mark and all.
    const int alertSlot = m_Row.News ? 1 : 0;
    if (m_Row.Alert && slot == alertSlot && m_Services.ManagerMode && m_Services.ManagerMode())
        return;
    const L1IconClick click = L1ClickIconSlot(m_Row, slot);
    if (click == L1IconClick::None)
        return;
    m_bRedraw = true;
    if (click == L1IconClick::News)
        Keys().OpenNews(m_Row.Symbol);
    else if (click == L1IconClick::Alerts)
        Keys().OpenAlerts();
    else
        Keys().OpenImbalances(m_Row.Symbol);
}

void CLevelOneFrame::OnQuoteCellPicked(int column)
{
    if (!m_Row.Quote)
        return;
    if (column == 1) {
        Form().SetText(L1Field::Price, QuoteToString(L1ShownLast(m_Row), false, m_Format.PriceDecimals, 0, false, false));
    } else if (column == 3) {
        Form().SetText(L1Field::Price, QuoteToString(m_Quote.BidPrice, false, m_Format.PriceDecimals, 0, false, false));
        Form().Select(L1Field::Side, m_nPosition >= 1 ? l1::SellWord() : l1::ShortWord());
        Form().UpdateSideColors();
    } else if (column == 4) {
        Form().SetText(L1Field::Price, QuoteToString(m_Quote.AskPrice, false, m_Format.PriceDecimals, 0, false, false));
        Form().Select(L1Field::Side, l1::BuyWord());
        Form().UpdateSideColors();
    }
    m_bRedraw = true;
}

// WindowPos: the whole place once WindowPosSaved says so, else (older files) the corner only; a
// new window while another Level 1 is open is placed by the system.
void CLevelOneFrame::PlaceFromSettings()
{
    const CL1WindowSettings& s = m_Settings;
    if (s.WindowPosCount < 2)
        return;
    const bool moveToo = !(s.IsTemplate() && !m_Services.NoOtherWindow);
    const tvl::frames::WindowPlace place{s.WindowPos[0], s.WindowPos[1], s.WindowPos[2], s.WindowPos[3]};
    if (s.WindowPosSaved && s.WindowPosCount == 4 && place.Width() > 0 && place.Height() > 0)
        PlaceWindow(place, moveToo);
    else if (moveToo)
        move(place.left, place.top);
}

void CLevelOneFrame::SaveSettings(int number)
{
    if (m_Services.SettingsFile.empty())
        return;
    if (number > 0)
        m_Settings.Section = "OrderEntry-" + std::to_string(number);
    m_pQuoteBar->SaveColumnState(m_Settings);
    m_Settings.LinkGroup = GetLinkGroup();
    m_Settings.FocusWnd = m_bFocusWnd ? 1 : 0;
    m_Settings.Tabstop = m_bTabStop ? 1 : 0;
    m_Settings.Topmost = m_bTopmost ? 1 : 0;
    m_Settings.SnapParent = m_bSnapParent ? 1 : 0;
    m_Settings.SnapGroup = m_nSnapGroup;
    m_Settings.SnapSide = m_nSnapSide;
    m_Settings.QuickOeMode = m_bQuickOe ? 1 : 0;
    m_Settings.OpenEx = m_bExtended;
    m_Settings.Symbol = m_Row.Symbol;
    m_Settings.ShowQuote = m_pQuoteBar->isVisible() || !isVisible();
    // The bars as the window has them now: title bar, menu, (unused), status bar.
    m_Settings.ControlBars = {windowFlags().testFlag(Qt::FramelessWindowHint) ? 0 : 1, m_Settings.ControlBars[1], 0,
                              m_pStatus->isHidden() ? 0 : 1};
    const char* file = m_Services.SettingsFile.c_str();
    WriteL1Settings(m_Settings, file, false, false);
    WriteL1Settings(m_Settings, file, true, false);
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
}

void CLevelOneFrame::SaveWindowPos()
{
    if (m_Services.SettingsFile.empty())
        return;
    const tvl::frames::WindowPlace r = WindowPlaceNow();
    m_Settings.WindowPos[0] = r.left;
    m_Settings.WindowPos[1] = r.top;
    m_Settings.WindowPos[2] = r.right;
    m_Settings.WindowPos[3] = r.bottom;
    SaveL1WindowPos(m_Settings, m_Services.SettingsFile.c_str());
}

void CLevelOneFrame::FillDestCombo(const std::string& symbol)
{
    auto* box = qobject_cast<QComboBox*>(FieldControl(L1Field::Dest));
    if (box == nullptr || (!m_Services.DestinationNames && !m_Services.DestinationsFor))
        return;
    const QString kept = box->currentText();
    const std::string sym = symbol.empty() ? tvlgui::Trim(SymbolFieldText()) : symbol;
    box->clear();
    for (const std::string& name : m_Services.DestinationsFor ? m_Services.DestinationsFor(sym) : m_Services.DestinationNames())
        box->addItem(QString::fromStdString(name));
    box->setCurrentIndex(box->findText(kept, Qt::MatchExactly));
}

void CLevelOneFrame::OnPropDestList()
{
    FillDestCombo();
    ApplySymbolDefaults();
}

void CLevelOneFrame::OnQuoteDescription(void* quote)
{
    const auto* q = static_cast<const CQuoteInfo*>(quote);
    if (q && !q->Sym.empty() && q->Sym == m_Row.Symbol && m_Services.RequestQuote)
        m_Services.RequestQuote(m_Row.Symbol, true);
}

void CLevelOneFrame::TakeGlobalOnlyDefaults()
{
    CL1OrderOptions& o = m_Settings.Defaults;
    const CL1OrderOptions& g = m_Services.GlobalDefaults;
    o.RoundUp = g.RoundUp;
    o.QtyPerSym = g.QtyPerSym;
    o.AcctByPos = g.AcctByPos;
    o.AfterAction = g.AfterAction;
    o.AfterFocus = g.AfterFocus;
    o.PosChg = g.PosChg;
    o.SymAcctChg = g.SymAcctChg;
    o.BuyPricePre = g.BuyPricePre;
    o.SellPricePre = g.SellPricePre;
    o.BuyIncPre = g.BuyIncPre;
    o.SellIncPre = g.SellIncPre;
    o.BuyStpPre = g.BuyStpPre;
    o.SellStpPre = g.SellStpPre;
}

void CLevelOneFrame::OnSettingsChanged(int resetFlags, int)
{
    if (m_Services.ReadGlobals) {
        m_Services.ReadGlobals(m_Services);
        TakeGlobalOnlyDefaults();
    }
    LoadL1Settings(m_Settings, m_Services.SettingsFile.c_str(), false, static_cast<unsigned>(resetFlags),
                   m_Services.GlobalDefaults);
    ApplyTabOrder();
    ApplySymbolCompletion();
    Form().UpdateSideColors();
    FillDestCombo();
    FillPriceCombo();
    FillStopTypeCombo(); // the enabled stop types may have changed with the settings
    FillTifCombo();
    if (!m_Row.Symbol.empty() && m_Services.RequestQuote) {
        m_Services.RequestQuote(m_Row.Symbol, false);
        m_nPosition = 0;
        m_Services.RequestQuote(m_Row.Symbol, true);
    }
}

void CLevelOneFrame::OnColumnSettings()
{
    m_pQuoteBar->SaveColumnState(m_Settings);
    QStringList titles;
    for (int c = 0; c < kL1QuoteColumns; ++c)
        titles << CL1QuoteBar::ColumnTitle(c);
    CL1Settings dlg(titles, m_Settings, this);
    if (dlg.exec() == QDialog::Accepted)
        ApplyColumnChoice(dlg.Checks());
}

void CLevelOneFrame::ApplyColumnChoice(const bool (&checked)[kL1QuoteColumns])
{
    m_pQuoteBar->SaveColumnState(m_Settings);
    ApplyL1ColumnChoice(m_Settings, checked);
    m_pQuoteBar->SetupColumns(m_Settings);
    SaveSettings(0);
}

void CLevelOneFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    if (group != GetLinkGroup())
        return;
    ChangeSymbol(symbol.find(".O") != std::string::npos ? text2 : symbol);
}

void CLevelOneFrame::OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol)
{
    if (!m_bFocusWnd)
        return;
    raise();
    activateWindow();
    m_pReturnTo = fromWindow;
    // A local program that sent the symbol is the one to return to; otherwise the sending window.
    m_pReturnWindow = fromSatellite ? fromSatellite : static_cast<void*>(fromWindow);
    // With quick entry switched on by a symbol's arrival, the symbol comes in as quick mode loads
    // it (its price field ready); an empty one only switches the mode on.
    const bool quick = m_Services.KeyOptions.AutoEnable && !m_bQuickOe;
    if (!symbol.empty()) {
        Form().SetText(L1Field::Symbol, symbol);
        if (quick)
            ToggleQuickOe();
        else
            ChangeSymbol(symbol, true);
    } else if (quick) {
        ToggleQuickOe();
    }
}

void CLevelOneFrame::OnLinkCycleTimer()
{
    if (!BroadcastLinkedSymbol) {
        CBaseFrame::OnLinkCycleTimer(); // through the frame list
        return;
    }
    if (isActiveWindow() && !m_Row.Symbol.empty())
        BroadcastLinkedSymbol(m_Row.Symbol, GetLinkGroup());
}

void CLevelOneFrame::CloseWindow()
{
    // The quote is given up now, while the application that takes the request is surely there:
    // the window itself is deleted later by the event loop, which may run after a shutdown that
    // closed every window has ended the application.
    if (!m_Row.Symbol.empty() && m_Services.RequestQuote)
        m_Services.RequestQuote(m_Row.Symbol, false);
    m_Services.RequestQuote = nullptr;
    m_bSaveTemplate = false;
    close();
}

void CLevelOneFrame::SaveAndClose(int number)
{
    SaveSettings(number);
    m_bClosing = true;
    m_bSaveTemplate = false;
    close();
}

void CLevelOneFrame::closeEvent(QCloseEvent* e)
{
    if (!m_bClosing && m_bSaveTemplate && !m_Services.SettingsFile.empty()) {
        m_bSaveTemplate = false;
        m_Settings.Section = "OrderEntry-0";
        SaveSettings(0);
    }
    m_bClosing = true;
    CBaseFrame::closeEvent(e);
}

bool CLevelOneFrame::event(QEvent* e)
{
    const bool done = CBaseFrame::event(e);
    if (e->type() == QEvent::LayoutRequest) {
        // The window cannot be made taller or shorter: it always ends just below its form (and
        // the status bar when shown), whichever form shows; only its width is the trader's.
        const int h = sizeHint().height();
        if (h > 0 && (minimumHeight() != h || maximumHeight() != h)) {
            setMinimumHeight(h);
            setMaximumHeight(h);
        }
    }
    return done;
}

void CLevelOneFrame::WatchSymbolHistory(QComboBox* symbol)
{
    // A symbol picked from the field's list is taken at once.
    connect(symbol, &QComboBox::activated, this, [this, symbol](int index) {
        if (index < 0)
            return;
        const QString text = symbol->itemText(index);
        symbol->setEditText(text);
        m_pAfterSymbol = nullptr;
        EnterSymbol(text.toStdString());
    });
}

// Moving the window with the right button on any of its parts; a press and release in place
// opens the window menu instead.
bool CLevelOneFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if ((t == QEvent::KeyPress || t == QEvent::KeyRelease) && PreTranslateKey(static_cast<QKeyEvent*>(event), watched))
        return true;
    if (t == QEvent::KeyPress && StepFieldByArrow(static_cast<QKeyEvent*>(event), watched))
        return true;
    // Leaving the shown form's symbol field takes the symbol typed there (not when a list or the
    // completion pops up over it, nor while the forms are being switched).
    if (t == QEvent::FocusOut && !m_bSwitchingForms && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        auto* symbol = qobject_cast<QComboBox*>(FieldControl(L1Field::Symbol));
        if (symbol && (watched == symbol || watched == symbol->lineEdit())) {
            m_pAfterSymbol = nullptr;
            EnterSymbol("");
        }
    }
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint global = e->globalPosition().toPoint();
        const auto inPlace = [](const QPoint& d) { return d.manhattanLength() <= 4; };
        const CL1RightDrag::Step step = m_RightDrag.OnMouse(this, e, inPlace);
        if (step == CL1RightDrag::Step::Click)
            ShowContextMenu(global);
        if (step != CL1RightDrag::Step::None)
            return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CLevelOneFrame::UpdateSymbolColours()
{
    QWidget* field = FieldControl(L1Field::Symbol);
    if (!field)
        return;
    const bool loaded = tvlgui::Trim(Form().Text(L1Field::Symbol)) == m_Row.Symbol;
    const auto skin = [](int i) {
        const std::uint32_t bgr = GetSkinColor(i); // 0x00BBGGRR
        return static_cast<unsigned>(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
    };
    const CL1Colours c = L1SymbolColours(m_bQuickOe, loaded, skin);
    if (c.Window == m_SymbolWindowColour && field->property("l1SymbolText").toUInt() == c.Text)
        return;
    m_SymbolWindowColour = c.Window;
    field->setProperty("l1SymbolText", c.Text);
    l1ui::ShowSymbolLook(field, m_bQuickOe ? "quick" : loaded ? "loaded" : "typed");
}

void CLevelOneFrame::SetFieldSteps()
{
    const std::string symbol = m_Row.Symbol;
    std::function<double(double)> step;
    if (m_Services.SymbolPriceStep && !symbol.empty())
        step = [this, &symbol](double def) { return m_Services.SymbolPriceStep(symbol, def); };
    const int unit = symbol.empty() ? 0 : m_Services.Context->SymbolTradingUnit(symbol);
    m_Steps = MoeFieldSteps(m_Services.Steps, step, unit);
    if (m_bTpp)
        m_Steps.Basic = 0.05;
    ApplyPriceEditSteps();
}

bool CLevelOneFrame::StepFieldByArrow(QKeyEvent* e, QObject* watched)
{
    if ((e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) ||
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int dir = e->key() == Qt::Key_Up ? 1 : -1;
    const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
    auto* w = qobject_cast<QWidget*>(watched);
    const auto in = [w](QWidget* field) { return w && field && (w == field || field->isAncestorOf(w)); };
    const L1Focus kind = in(FieldControl(L1Field::Price)) ? L1Focus::Price
                       : in(FieldControl(L1Field::Qty))   ? L1Focus::Qty
                                                          : L1Focus::Other;
    switch (kind) {
    case L1Focus::Price: {
        if (!BeforePriceStep())
            return true;
        const double inc = shift && m_Steps.Shift > 0 ? m_Steps.Shift : m_Steps.Basic;
        const std::string next = L1StepPrice(Form().Text(L1Field::Price), dir, inc > 0 ? inc : 0.01);
        // A number never steps below the field's minimum price.
        char* end = nullptr;
        const double v = std::strtod(next.c_str(), &end);
        if (end && *end == '\0' && !next.empty() && v < m_Steps.MinPrice)
            return true;
        Form().SetText(L1Field::Price, next);
        return true;
    }
    case L1Focus::Qty: {
        const int qty = std::atoi(Form().Text(L1Field::Qty).c_str());
        const int step = m_Steps.QtyStep > 0 ? m_Steps.QtyStep : 100;
        Form().SetText(L1Field::Qty, std::to_string(std::max(m_Steps.QtyMin, qty + dir * step)));
        return true;
    }
    default: return false;
    }
}

void CLevelOneFrame::ShowContextMenu(const QPoint& at)
{
    delete m_pMenu;
    m_pMenu = new QMenu(this);
    AddMenu376Popups(m_pMenu);
    m_pMenu->addSeparator();
    AddL1FrameMenu(m_pMenu, this, false, [this] {
        if (m_Services.ExitApplication)
            m_Services.ExitApplication();
    });
    m_pMenu->popup(at);
}

CBaseFrame* CreateLevelOneFrame(const CL1FrameServices& services, const CL1Opener* opener, QWidget* parent)
{
    return new CLevelOneFrame(services, opener, parent);
}
