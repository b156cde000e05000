// The order-rule notices.
#include "FrontEnd/Zari/dialogs/RuleDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/dialogs/OrderLines.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tvl::dialogs {

namespace {
// Builds the order-rule dialogs and runs them modally for the order checks. The constructors lay
// out labels and buttons under numeric control ids, through which later steps find them again. An
// entry point creates a dialog on the stack, sets its public switches or texts and runs it;
// showEvent then copies those members into the labels. Whatever is to be displayed must therefore
// be set before the dialog is shown. The dialogs keep only a pointer to the order, which has to
// outlive them.
QDialogButtonBox* OkCancel(QDialog* d, bool cancel)
{
    // The explicit StandardButtons conversion gives both arms of the conditional the same type.
    auto* buttons = new QDialogButtonBox(cancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                : QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok),
                                         d);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), IDOK);
    // Without Cancel the button lookup would yield null, so its id is set only when the button
    // exists.
    if (cancel)
        SetCtrlId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return buttons;
}

QLabel* BoldLine(QWidget* parent, int id)
{
    QLabel* l = TextLabel(parent, id);
    // Word wrap is off so that the order line stays on one line.
    l->setWordWrap(false);
    MakeBold(l);
    return l;
}

// Adapts the resource lookup to the callback the text builders take, which keeps those builders
// free of resource access.
TextFn Library()
{
    return [](unsigned id) { return ResTextStd(id); };
}
} // namespace

// ---- exposure ----

CExposureLmtDlg::CExposureLmtDlg(const COrderMsg* order, double amount, double limit, QWidget* parent)
    : QDialog(parent), m_pOrder(order), m_dAmount(amount), m_dLimit(limit)
{
    setProperty("templateId", 165);
    // Kept in a member because ShowLimitTexts replaces the window title and falls back to this
    // caption when the builder supplies none.
    m_strTemplateCaption = tr("Exposure Limit");
    setWindowTitle(m_strTemplateCaption);
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, QStyle::SP_MessageBoxWarning), 0, 0, 4, 1);
    grid->addWidget(TextLabel(this, 1075, tr("The order would exceed an exposure limit.")), 0, 1, 1, 2);
    grid->addWidget(BoldLine(this, 1051), 1, 1, 1, 2);
    grid->addWidget(TextLabel(this, 2078, tr("Exposure:")), 2, 1);
    grid->addWidget(TextLabel(this, 2076), 2, 2);
    grid->addWidget(TextLabel(this, 2079, tr("Limit:")), 3, 1);
    grid->addWidget(TextLabel(this, 2077), 3, 2);
    grid->addWidget(TextLabel(this, 2082, tr("The order was not sent.")), 4, 1, 1, 2);
    grid->addWidget(OkCancel(this, false), 5, 0, 1, 3);
    // Without an order the bold line stays empty.
    if (m_pOrder)
        FindCtrlAs<QLabel>(this, 1051)->setText(Q(OrderLine(*m_pOrder, m_pOrder->Acct, m_pOrder->Dest)));
    // The switches are still false here, so this first fill uses the defaults; showEvent repeats
    // it once the caller has set them. It must follow the creation of the labels it looks up.
    ShowLimitTexts();
}

void CExposureLmtDlg::ShowLimitTexts()
{
    // A missing order is treated as instrument 'E', which gets the full set of texts. For other
    // instruments only the two amounts change.
    const ExposureTexts t = BuildExposureTexts(m_pOrder ? m_pOrder->Instrument : 'E',
                                               {m_bSymbolLimit, m_bKindA, m_bKindB, m_bAltWording}, m_dAmount,
                                               m_dLimit, Library());
    auto set = [this](int id, const std::string& text) {
        // Skipping empty texts is what leaves the constructor's wording in place.
        if (!text.empty())
            FindCtrlAs<QLabel>(this, id)->setText(Q(text));
    };
    set(1075, t.Heading);
    set(2082, t.Explanation);
    set(2078, t.Label);
    set(2076, t.Amount);
    set(2077, t.Limit);
    setWindowTitle(t.Caption.empty() ? m_strTemplateCaption : Q(t.Caption));
}

void CExposureLmtDlg::showEvent(QShowEvent* e)
{
    // Texts go in before centring, since their length can change the size of the dialog.
    ShowLimitTexts();
    CentreOver(this, ConfirmOwner());
    QDialog::showEvent(e);
}

// ---- open sell ----

COpenSellConfirmDlg::COpenSellConfirmDlg(const COrderMsg* order, QWidget* parent) : QDialog(parent), m_pOrder(order)
{
    setProperty("templateId", 229);
    setWindowTitle(tr("Open Sell Orders"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, QStyle::SP_MessageBoxInformation), 0, 0, 2, 1);
    grid->addWidget(TextLabel(this, 1083, tr("There are open sell orders for this symbol. Send the order?")), 0, 1);
    grid->addWidget(BoldLine(this, 1051), 1, 1);
    grid->addWidget(OkCancel(this, true), 2, 0, 1, 2);
    if (m_pOrder)
        FindCtrlAs<QLabel>(this, 1051)->setText(Q(OrderLine(*m_pOrder, m_pOrder->Dest, m_pOrder->ExecBroker)));
}

void COpenSellConfirmDlg::Start()
{
    // Without the switch or without an order, the title and question from the constructor stay.
    if (m_bExplain && m_pOrder) {
        const OpenSellTexts t = BuildOpenSellTexts(*m_pOrder, true, Library());
        setWindowTitle(Q(t.Caption));
        FindCtrlAs<QLabel>(this, 1083)->setText(Q(t.Explanation));
    }
}

void COpenSellConfirmDlg::showEvent(QShowEvent* e)
{
    Start();
    CentreOver(this, ConfirmOwner());
    QDialog::showEvent(e);
}

// ---- position rules ----

CPosRulesDlg::CPosRulesDlg(bool strict, QWidget* parent) : QDialog(parent), m_bStrict(strict)
{
    // The strict form has only OK, as there is nothing to decide; the asking form adds Cancel.
    setProperty("templateId", strict ? 220 : 221);
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, QStyle::SP_MessageBoxWarning), 0, 0, 2, 1);
    grid->addWidget(TextLabel(this, 1265), 0, 1);
    grid->addWidget(BoldLine(this, 1051), 1, 1);
    grid->addWidget(OkCancel(this, !strict), 2, 0, 1, 2);
}

// Copies the three public strings into the title and labels, so a change made after the dialog is
// shown has no effect until Start runs again.
void CPosRulesDlg::Start()
{
    setWindowTitle(Q(m_strCaption));
    FindCtrlAs<QLabel>(this, 1265)->setText(Q(m_strMessage));
    FindCtrlAs<QLabel>(this, 1051)->setText(Q(m_strOrderLine));
    // The strict form has no Cancel button, so the lookup below is valid only for the asking form.
    if (!m_bStrict) {
        // Cancel stays the focused and default button, so Enter and Esc refuse.
        auto* cancel = FindCtrlAs<QPushButton>(this, IDCANCEL);
        auto* ok = FindCtrlAs<QPushButton>(this, IDOK);
        ok->setDefault(false);
        // An auto-default button takes over as default when it gets the focus; switching this off
        // keeps Enter on Cancel even after tabbing to OK.
        ok->setAutoDefault(false);
        cancel->setDefault(true);
        cancel->setFocus();
    }
}

void CPosRulesDlg::showEvent(QShowEvent* e)
{
    Start();
    CentreOver(this, ConfirmOwner());
    QDialog::showEvent(e);
}

// ---- entry points ----

void ShowExposureLimit(tvl::frames::CFrameList* frames, const ConfirmTarget& target, const COrderMsg& order,
                       double amount, double limit, const ExposureSwitches& switches)
{
    // Returns before a dialog is built, so nothing is shown.
    if (!target.Owner())
        return;
    RunForTarget(target, [&] {
        CExposureLmtDlg dlg(&order, amount, limit, target.Owner());
        // These assignments come after the constructor has already filled the labels once; the
        // refresh in showEvent makes them visible.
        dlg.m_bSymbolLimit = switches.SymbolLimit;
        dlg.m_bKindA = switches.KindA;
        dlg.m_bKindB = switches.KindB;
        dlg.m_bAltWording = switches.AltWording;
        return RunModal(frames, &dlg);
    });
}

bool ConfirmOpenSell(tvl::frames::CFrameList* frames, const ConfirmTarget& target, const COrderMsg& order,
                     bool explain)
{
    // Any result other than IDOK, Cancel and Esc included, counts as a refusal.
    return RunForTarget(target, [&] {
               COpenSellConfirmDlg dlg(&order, target.Owner());
               dlg.m_bExplain = explain;
               return RunModal(frames, &dlg);
           }) == IDOK;
}

int ShowPosRuleStep(tvl::frames::CFrameList* frames, const ConfirmTarget& target, const COrderMsg& order,
                    const std::string& familyName, bool strict, const RejectWarningSettings& warning,
                    bool rejectBox)
{
    const PosRuleTexts t = BuildPosRuleTexts(order, familyName, Library());
    // Shared by both forms through their base class. The strings are set before RunModal because
    // the labels take them over when the dialog is shown.
    auto run = [&](CPosRulesDlg& dlg) {
        dlg.m_strMessage = t.Message;
        dlg.m_strOrderLine = t.OrderLine;
        dlg.m_strCaption = t.Caption;
        return RunForTarget(target, [&] { return RunModal(frames, &dlg); });
    };
    if (strict) {
        // Comes before the box test, so the warning is given even when no refusal box is wanted.
        PlayRejectWarning(warning);
        // With no dialog shown the result is 0, which a caller testing for IDOK reads as a
        // refusal.
        if (!rejectBox)
            return 0;
        CPosRulesStrictDlg dlg(target.Owner());
        return run(dlg);
    }
    CPosRulesConfirmDlg dlg(target.Owner());
    return run(dlg);
}

} // namespace tvl::dialogs
