// Exchange-rule, locate and thirty-second rule notices.
#include "FrontEnd/Zari/dialogs/ExchangeRuleDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/dialogs/OrderLines.h"
#include "FrontEnd/Zari/dialogs/ServerClock.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/QtyEdit.h"
#include "gui/controls/TvlStatic.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolkitTexts.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tvl::dialogs {

// ---- exchange rule and locate ----

CNysePlusCfrmDlg::CNysePlusCfrmDlg(const COrderMsg* order, QWidget* parent, bool locateEntitled,
                                   std::string defLocateBroker)
    : QDialog(parent), m_pOrder(order), m_bEntitled(locateEntitled), m_strDefLocateBroker(std::move(defLocateBroker))
{
    setProperty("templateId", 161);
    setWindowTitle(tr("Exchange Rule"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, QStyle::SP_MessageBoxWarning), 0, 0, 3, 1);
    grid->addWidget(TextLabel(this, 1265, tr("The exchange refused the order under its trading rules.")), 0, 1, 1, 2);
    QLabel* line = TextLabel(this, 1051);
    line->setWordWrap(false);
    MakeBold(line);
    grid->addWidget(line, 1, 1, 1, 2);
    grid->addWidget(TextLabel(this, 1687, ResText(6100)), 2, 1);
    m_pBroker = new CTvlCombo(this);
    SetCtrlId(m_pBroker, 1458);
    grid->addWidget(m_pBroker, 2, 2);
    grid->addWidget(TextLabel(this, 2239, ResText(6095)), 3, 1);
    auto* qtyBox = new QWidget(this);
    auto* h = new QHBoxLayout(qtyBox);
    h->setContentsMargins(0, 0, 0, 0);
    m_pQty = new CQtyEdit(qtyBox);
    SetCtrlId(m_pQty, 1608);
    m_pQty->SetMinAmt(0);
    auto* spin = new CSpinButtons(qtyBox, 1256);
    spin->SetRange(CSpinButtons::kLow, CSpinButtons::kHigh); // either way from the middle
    spin->SetPos(CSpinButtons::kMiddle);
    // Only the direction of a spin step matters; the quantity itself is kept in the edit field,
    // not in the spin position.
    connect(spin, &CSpinButtons::deltaPos, this, [this](int d) { m_pQty->IncrementQty(d > 0 ? 1 : -1, 100, 100); });
    h->addWidget(m_pQty, 1);
    h->addWidget(spin);
    grid->addWidget(qtyBox, 3, 2);
    grid->addWidget(TextLabel(this, 2240, ResText(6097)), 4, 1);
    m_pTime = new QDateTimeEdit(this);
    SetCtrlId(m_pTime, 2094);
    m_pTime->setDisplayFormat("HH:mm:ss");
    grid->addWidget(m_pTime, 4, 2);
    grid->addWidget(TextLabel(this, 1054, tr("Send the order again without the rule check?")), 5, 1, 1, 2);
    auto* ok = Button(this, IDOK, StandardButtonText(IDOK));
    auto* cancel = Button(this, IDCANCEL, StandardButtonText(IDCANCEL));
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    grid->addLayout(row, 6, 0, 1, 3);
    // The click goes through TryAccept so that a missing broker keeps the dialog open. IDOK is the
    // one result the callers take as consent; reject ends with 0, which they treat as a refusal.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (TryAccept())
            done(IDOK);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the controls from the public members. This cannot happen in the constructor, because
// callers set m_bLocate and the locate values after construction. It runs from showEvent or
// TryAccept, whichever comes first.
void CNysePlusCfrmDlg::Start()
{
    if (m_bStarted)
        return;
    // A second run would overwrite what the trader has typed, for instance when the dialog is
    // shown again or OK is pressed.
    m_bStarted = true;
    if (m_pOrder)
        FindCtrlAs<QLabel>(this, 1051)->setText(Q(OrderLine(*m_pOrder, m_pOrder->Acct, m_pOrder->Dest)));
    auto* ok = FindCtrlAs<QPushButton>(this, IDOK);
    auto* cancel = FindCtrlAs<QPushButton>(this, IDCANCEL);
    if (m_bLocate) {
        // Without the entitlement the fields and their labels are locked, but OK stays enabled, so
        // the preset details can still be confirmed.
        if (!m_bEntitled)
            for (int id : {1458, 1608, 2094, 1687, 2239, 2240})
                FindCtrl(this, id)->setEnabled(false);
        m_pBroker->clear();
        m_pBroker->addItem(Q(m_strDefLocateBroker));
        setWindowTitle(ResText(kIdsLocateCaption));
        FindCtrlAs<QLabel>(this, 1265)->setText(ResText(kIdsLocateExplain));
        FindCtrlAs<QLabel>(this, 1054)->setText(ResText(kIdsLocateQuestion));
        ok->setText(ResText(kIdsLocateOk));
        // In locate mode the default moves to Cancel, so a stray Enter does not confirm the
        // locate.
        ok->setDefault(false);
        cancel->setDefault(true);
    } else {
        FindCtrl(this, 1687)->hide();
        m_pBroker->hide();
        if (m_pOrder && !ExchangeRuleCanResend(*m_pOrder)) {
            // A replace can only be cancelled.
            FindCtrl(this, 1054)->setEnabled(false);
            ok->setEnabled(false);
        }
    }
    // An empty broker and a zero time both mean that the order carried none. They fall back to the
    // default broker and the server's current time; a zero quantity is shown as it is.
    if (m_strLocateBroker.empty())
        m_strLocateBroker = m_strDefLocateBroker;
    if (m_nLocateTime == 0)
        m_nLocateTime = ServerNow();
    m_pBroker->setEditText(Q(m_strLocateBroker));
    m_pQty->setText(QString::number(m_nLocateQty));
    m_pTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_nLocateTime));
}

// Copies the controls back into the public members, where ConfirmNysePlusOrder picks them up after
// the modal run. Members set by a caller are therefore replaced on every attempt to accept.
void CNysePlusCfrmDlg::Pull()
{
    m_strLocateBroker = m_pBroker->currentText().toStdString();
    m_nLocateQty = m_pQty->QtyToNum(m_pQty->text());
    m_nLocateTime = m_pTime->dateTime().toSecsSinceEpoch();
}

bool CNysePlusCfrmDlg::TryAccept()
{
    // Start must come before Pull: if the dialog was never shown, the controls would still be
    // empty and Pull would wipe the caller's values.
    Start();
    Pull();
    // The plain rule notice hides the broker field, so an empty broker blocks OK only in locate
    // mode.
    if (!m_bLocate || !m_strLocateBroker.empty())
        return true;
    XMessageBox(this, ResTextStd(kIdsNoBrokerText), ResTextStd(kIdsNoBrokerCaption), MB_OK | MB_ICONWARNING);
    m_pBroker->setFocus();
    return false;
}

void CNysePlusCfrmDlg::showEvent(QShowEvent* e)
{
    // Start changes texts and hides controls, so it has to precede CentreOver, which sizes the
    // dialog to its contents.
    Start();
    CentreOver(this, ConfirmOwner());
    QDialog::showEvent(e);
}

// ---- thirty-second rule ----

CNysePlus30SecDlg::CNysePlus30SecDlg(const COrderMsg* order, const std::string& startDateTime, QWidget* parent)
    : QDialog(parent), m_pOrder(order), m_nStart(ThirtySecondStart(startDateTime))
{
    setProperty("templateId", 162);
    setWindowTitle(tr("30 Second Rule"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, QStyle::SP_MessageBoxWarning), 0, 0, 3, 1);
    QLabel* line = TextLabel(this, 1051);
    line->setWordWrap(false);
    MakeBold(line);
    grid->addWidget(line, 0, 1, 1, 2);
    grid->addWidget(TextLabel(this, 1054, tr("Seconds until the order may be sent again:")), 1, 1);
    m_pSeconds = new CTvlStatic(this);
    SetCtrlId(m_pSeconds, 1055);
    MakeBold(m_pSeconds);
    m_pSeconds->SetTextColor(88 | (184 << 8) | (254u << 16));
    const QColor face = palette().color(QPalette::Button);
    // The background is packed in the same order as the text colour above, red in the lowest byte,
    // so the number blends into the dialog's button colour.
    m_pSeconds->SetBkgrndColor(face.red() | (face.green() << 8) | (static_cast<unsigned>(face.blue()) << 16));
    m_pSeconds->setMinimumWidth(40);
    grid->addWidget(m_pSeconds, 1, 2);
    m_pSendWhenDue = Button(this, 1052, tr("Send"));
    auto* now = Button(this, 1053, tr("Send Now"));
    auto* cancel = Button(this, IDCANCEL, StandardButtonText(IDCANCEL));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pSendWhenDue);
    row->addWidget(now);
    row->addWidget(cancel);
    grid->addLayout(row, 2, 0, 1, 3);
    // The two send buttons end with their own codes, 100 here and 101 below, so that
    // PrepareThirtySecondResend can tell them apart. Cancel ends with 0 and matches neither.
    connect(m_pSendWhenDue, &QPushButton::clicked, this, [this] { done(kResultSendWhenDue); });
    connect(now, &QPushButton::clicked, this, [this] { done(kResultSendNow); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (m_pOrder)
        line->setText(Q(OrderLineWithDest(*m_pOrder)));
    // Sets the number and the button state right away; the timer is only started in showEvent.
    UpdateCountdown();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &CNysePlus30SecDlg::UpdateCountdown);
}

void CNysePlus30SecDlg::UpdateCountdown()
{
    // The remainder is worked out afresh from the server clock on each tick instead of being
    // decremented, so late or missed ticks add no error. A start of 0, from a short date-time
    // text, counts as long expired and enables the button at once.
    const Countdown c = CountdownAt(m_nStart, ServerNow());
    m_pSeconds->SetText(Q(c.Text));
    m_pSendWhenDue->setEnabled(c.SendEnabled);
}

QString CNysePlus30SecDlg::SecondsText() const
{
    return m_pSeconds->GetText();
}

void CNysePlus30SecDlg::showEvent(QShowEvent* e)
{
    CentreOver(this, ConfirmOwner());
    // Time may have passed since construction, and the first tick comes a full second after the
    // timer starts.
    UpdateCountdown();
    m_pTimer->start();
    QDialog::showEvent(e);
}

// ---- entry points ----

bool HandleExchangeRuleReject(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                              const Resubmit& resubmit)
{
    // The dialog lives inside the callback, so it is already destroyed when RunForTarget raises
    // the sending window or notifies the satellite.
    const int result = RunForTarget(target, [&] {
        CNysePlusCfrmDlg dlg(&order, target.Owner());
        return RunModal(frames, &dlg);
    });
    if (result != IDOK)
        return false;
    // The order must be prepared before the callback gets it, or it would go out with the rule
    // check and the old reject reason still on it.
    PrepareExchangeRuleResend(order);
    if (resubmit)
        resubmit(order);
    return true;
}

bool HandleThirtySecondReject(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                              const std::string& openerDateTime, const Resubmit& resubmit)
{
    if (openerDateTime.empty())
        return false;
    const int result = RunForTarget(target, [&] {
        CNysePlus30SecDlg dlg(&order, openerDateTime, target.Owner());
        return RunModal(frames, &dlg);
    });
    // This call both judges the result and changes the order; after a cancel it returns false with
    // the order untouched.
    if (!PrepareThirtySecondResend(order, result))
        return false;
    if (resubmit)
        resubmit(order);
    return true;
}

bool HandleHardToBorrowReject(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                              bool entitled, const std::string& defLocateBroker, const Resubmit& resubmit)
{
    // A confirmed form always leaves a broker on the order, so a further reject of the resent
    // order does not open the form again.
    if (!order.LocateBroker.empty() || !entitled)
        return false;
    // On success the locate details are already in the order, and only the reject state is left to
    // clear. Any negative result means that nothing was written.
    if (ConfirmNysePlusOrder(frames, target, order, entitled, defLocateBroker) < 0)
        return false;
    order.ClearRejectReason();
    order.RealDest.clear();
    if (resubmit)
        resubmit(order);
    return true;
}

int ConfirmNysePlusOrder(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                         bool entitled, const std::string& defLocateBroker)
{
    // A satellite's order is still asked about when there is no main window: the dialog then has
    // no parent and is centred on the primary screen.
    if (!target.Owner() && !target.FromSatellite)
        return -17;
    LocateAnswer answer;
    const int result = RunForTarget(target, [&] {
        CNysePlusCfrmDlg dlg(&order, target.Owner(), entitled, defLocateBroker);
        // These members must be set before the modal run, since Start reads them only once. A
        // LocateTimeOf result of 0 makes Start use the server time.
        dlg.m_bLocate = true;
        dlg.m_strLocateBroker = order.LocateBroker;
        dlg.m_nLocateQty = order.LocateQty;
        dlg.m_nLocateTime = LocateTimeOf(order);
        const int r = RunModal(frames, &dlg);
        // The values are copied out while the dialog still exists. They are taken after a cancel
        // too, but reach the order only when the result is IDOK.
        answer = {dlg.m_strLocateBroker, dlg.m_nLocateQty, dlg.m_nLocateTime};
        return r;
    });
    if (result != IDOK)
        return -17;
    ApplyLocate(order, answer);
    return 0;
}

} // namespace tvl::dialogs
