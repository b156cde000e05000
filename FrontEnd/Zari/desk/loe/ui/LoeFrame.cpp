// The prepared-order list frame: opening, routing, keys, saving and closing.
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"

#include "FrontEnd/Zari/desk/loe/ui/LoeView.h"
#include "msg/base/BaseMsg.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

CLoeFrame::CLoeFrame(std::shared_ptr<CLoeServices> services, int number, std::string side,
                     std::vector<std::string> symbols, QWidget* parent)
    : CBaseFrame(parent), m_services(std::move(services)), m_startSide(std::move(side)),
      m_startSymbols(std::move(symbols))
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x1;
    m_strSection = "Loe-" + std::to_string(number);
    m_pView = new CLoeView(*this, m_services, this);
    setCentralWidget(m_pView);
    auto text = [this](unsigned id, const char* def) {
        const std::string t = m_services->Text ? m_services->Text(id) : std::string();
        return QString::fromStdString(t.empty() ? def : t);
    };
    QMenu* settings = menuBar()->addMenu(text(2614, "Settings"));
    settings->addAction(text(ID_COLUMNS, "Columns..."), this, [this] { m_pView->OpenColumnSettings(); })
        ->setProperty("command", ID_COLUMNS);
    settings->addAction(text(ID_TOGGLE_MENU, "Menu Bar"), this, [this] { ToggleMenu(); })
        ->setProperty("command", ID_TOGGLE_MENU);
    QMenu* commands = menuBar()->addMenu(text(2613, "Commands"));
    commands->addAction(text(2616, "Close Window"), this, [this] { close(); })->setProperty("command", 32893u);

    resize(282, 402);
    m_pView->LoadSettings(true);
    const tvl::loe::CLoeWindowState& st = m_pView->State();
    // A window saved with its own place comes back there; a new one opens where the shell puts it.
    const std::string pos = GetPrivateProfileString(m_strSection.c_str(), "WindowPos", "",
                                                    m_services->Files.Of(m_strSection).c_str());
    int r[4];
    if (std::sscanf(pos.substr(0, 80).c_str(), "%d %d %d %d", &r[0], &r[1], &r[2], &r[3]) == 4 && r[2] > r[0] &&
        r[3] > r[1]) {
        resize(r[2] - r[0], r[3] - r[1]);
        if (!tvl::loe::IsTemplateSection(m_strSection))
            move(r[0], r[1]);
    }
    if (!st.ControlBars[0])
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(st.ControlBars[1] != 0);
    m_bTopmost = st.Topmost;
    m_bTabStop = st.Tabstop;
    m_bFocusWnd = st.FocusWnd;
    m_bSnapParent = st.SnapParent;
    m_nSnapGroup = st.SnapGroup;
    m_nSnapSide = st.SnapSide;
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

CLoeFrame::~CLoeFrame()
{
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, false);
}

void CLoeFrame::StartUp()
{
    Initialize(m_startSide, m_startSymbols);
    raise();
}

void CLoeFrame::Initialize(const std::string& side, const std::vector<std::string>& symbols)
{
    SetCaption(m_services->Trader);
    m_pView->SetContents(side, symbols, true);
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, true);
}

bool CLoeFrame::HasCaption() const { return !windowFlags().testFlag(Qt::FramelessWindowHint); }
bool CLoeFrame::HasMenu() const { return menuBar()->isVisible(); }

void CLoeFrame::ToggleMenu() { menuBar()->setVisible(!menuBar()->isVisible()); }

void CLoeFrame::SaveWindowPos(const std::string&)
{
    int pos[4];
    FrameRectInto(pos);
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %d %d", pos[0], pos[1], pos[2] + m_nWidthCorrection,
                  pos[3] + m_nHeightCorrection);
    // The place goes to the window's own section and to the template together.
    for (const std::string& sec : {m_strSection, std::string(tvl::loe::kLoeTemplate)})
        WritePrivateProfileString(sec.c_str(), "WindowPos", text, m_services->Files.Of(sec).c_str());
}

void CLoeFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg:
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg); q && q->Level != 2 && m_services->Prices.Permitted &&
                                                     (q->QuoteEntitlement0 == 127 ||
                                                      m_services->Prices.Permitted(q->QuoteEntitlement0)))
            m_pView->OnQuote(q->Sym);
        break;
    case MsgTypes::OrderUpdateMsg:
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg))
            m_pView->RemoveSentOrder(u->RecordId, u->Status, u->Acct);
        break;
    case MsgTypes::StationConfigMsg:
        m_pView->RequestQuotes(true);
        m_pView->FillDestinations();
        break;
    case MsgTypes::Alert2Msg:
        if (auto* a = dynamic_cast<CAlert2Msg*>(msg);
            a && (a->QuoteEntitlement0 == 127 ||
                  (m_services->Prices.Permitted && m_services->Prices.Permitted(a->QuoteEntitlement0)))) {
            std::string root = a->Sym.substr(0, a->Sym.find('.'));
            m_pView->OnAlert(root);
        }
        break;
    default: break;
    }
}

void CLoeFrame::OnReply(CBaseMsg* msg)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::OrderMsg:
        if (auto* o = dynamic_cast<COrderMsg*>(msg); o && o->IsRejectReason(MsgRejectReasons::TenSecRule))
            m_pView->AddSentOrder(o->RecordId, o->Acct, o->Sym);
        break;
    case MsgTypes::QuoteRplyMsg:
        if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg)) {
            std::vector<std::string> symbols;
            for (CQuoteItem* i = r->GetFirstQuoteItem(); i; i = r->GetNextQuoteItem())
                symbols.push_back(i->Sym);
            m_pView->OnQuoteReply(symbols);
        }
        break;
    case MsgTypes::AckMsg:
        if (auto* a = dynamic_cast<CAckMsg*>(msg))
            m_pView->AddSentOrder(a->OrderRecordId, a->Acct, a->Sym);
        break;
    default: break;
    }
}

void CLoeFrame::CloseWindow()
{
    m_bSaveTemplate = false;
    close();
}

void CLoeFrame::SaveAndClose(int number)
{
    m_bSaving = true;
    m_strSection = "Loe-" + std::to_string(number);
    m_pView->SaveSettings(false);
    m_pView->SaveSettings(true);
    m_bSaveTemplate = false;
    m_bSaving = false;
    close();
}

void CLoeFrame::SaveSettings(int number)
{
    m_strSection = "Loe-" + std::to_string(number);
    m_pView->SaveSettings(false);
    m_pView->SaveSettings(true);
}

void CLoeFrame::OnSettingsChanged(int, int)
{
    m_pView->FillDestinations();
    m_pView->LoadSettings(false);
}

void CLoeFrame::Resubscribe() { m_pView->RequestQuotes(true); }
void CLoeFrame::OnSlowTick() { m_pView->RefreshDirtyRows(); }
void CLoeFrame::OnPropDestList() { m_pView->FillDestinations(); }
void CLoeFrame::OnAcctReply() { m_pView->FillAccounts(); }

void CLoeFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaving) {
        e->ignore();
        return;
    }
    // The trader's close makes this window's look the template of the next new one.
    if (m_bSaveTemplate) {
        m_strSection = tvl::loe::kLoeTemplate;
        m_pView->SaveSettings(false);
    }
    m_pView->RequestQuotes(false);
    CBaseFrame::closeEvent(e);
}

bool CLoeFrame::OnArrowKey(int key, Qt::KeyboardModifiers mods)
{
    const int k = (mods & Qt::ShiftModifier) ? 1 : (mods & Qt::ControlModifier) ? 2 : (mods & Qt::AltModifier) ? 3 : 0;
    const std::size_t i = static_cast<std::size_t>(k);
    switch (key) {
    case Qt::Key_Left: m_pView->NudgeQuantity(-m_services->QtyIncs[i]); return true;
    case Qt::Key_Right: m_pView->NudgeQuantity(m_services->QtyIncs[i]); return true;
    case Qt::Key_Up: m_pView->NudgePrice(m_services->PriceIncs[i]); return true;
    case Qt::Key_Down: m_pView->NudgePrice(-m_services->PriceIncs[i]); return true;
    default: return false;
    }
}

bool CLoeFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != focusWidget())
        return CBaseFrame::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->key() == Qt::Key_Escape && m_bLinkPending) {
        CancelLinking();
        return true;
    }
    if (!e->isAutoRepeat() && m_pView->TakesArrows(qobject_cast<QWidget*>(watched)) && OnArrowKey(e->key(), e->modifiers()))
        return true;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        // The keypad's Enter sends with TransmitKey, Ctrl+Enter always, the main Enter with EnterXmit.
        const bool keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
        bool send = false;
        if (e->modifiers() & Qt::ControlModifier)
            send = true;
        else if (keypad)
            send = m_services->TransmitKey;
        else
            send = m_services->EnterXmit;
        if (send)
            m_pView->SendCheckedRows();
        return true;
    }
    if ((e->modifiers() & Qt::ControlModifier) && m_services->ActivateNextWindow) {
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Right) {
            m_services->ActivateNextWindow(this, false);
            return true;
        }
        if (e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Left) {
            m_services->ActivateNextWindow(this, true);
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}
