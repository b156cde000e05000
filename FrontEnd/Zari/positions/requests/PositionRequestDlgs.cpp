// The widgets of the locate, opening-position and exercise dialogs, and the commands that run them
// and send what OK leaves behind.
#include "FrontEnd/Zari/positions/requests/PositionRequestDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/dialogparts/PosDialogParts.h"
#include "gui/controls/DoubleEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using tvl::dialogs::Q;
using tvl::dialogs::ResText;
using tvl::dialogs::ResTextStd;

namespace tvl::positions {

namespace {

// Lets the user enter a locate, an opening position or an exercise, and sends the resulting
// request. Each Run command first requires the order connection, fills a start entry from the row
// when editing, and runs its dialog. The dialog's accept reads the widgets into a fresh value, has
// the matching Check function judge it, and stores it in the public member only when it passes.
// The command then builds the message from that member and hands it to StampAndSend. The locate
// and opening dialogs keep a reference to the context, so it must outlive them.
const TextLoader kLoad = [](int id) { return ResTextStd(static_cast<unsigned>(id)); };

// Returns the widget with its own type, so a new control can get its id and be stored in a typed
// member in one expression.
template <class W>
W* Ctrl(QWidget*, int id, W* w)
{
    SetCtrlId(w, id);
    return w;
}

void AddButtons(QDialog* dlg, QFormLayout* form) { form->addRow(OkCancelBox(dlg)); }

// Fills the account list with the window's accounts and selects the entry's account, else the
// current one (exact match).
void FillAccountList(QComboBox* list, const PositionRequestContext& ctx, const std::string& select)
{
    // Emptied first so that a second fill does not list the accounts twice.
    list->clear();
    for (const std::string& a : ctx.accounts)
        list->addItem(Q(a));
    // An account that is not in the list gives index -1, which clears the selection the first
    // addItem made. The current text is then empty and OK is refused for want of an account,
    // instead of quietly using the first one.
    list->setCurrentIndex(list->findText(Q(select.empty() ? ctx.currentAcct : select), Qt::MatchExactly));
}

// The entry's account (a list while adding, a read-only edit otherwise) and its symbol, which
// only a new entry may change.
void KeyEdits(QDialog* dlg, const std::string& acct, const std::string& sym,
              bool addMode, QComboBox*& list, QLineEdit*& acctEdit, QLineEdit*& symEdit)
{
    // Both account widgets are made in either mode; the caller puts one into its form and hides
    // the other.
    list = Ctrl(dlg, 1160, new QComboBox(dlg));
    acctEdit = Ctrl(dlg, 1001, new QLineEdit(Q(acct), dlg));
    acctEdit->setReadOnly(true);
    symEdit = Ctrl(dlg, 1308, new QLineEdit(Q(sym), dlg));
    symEdit->setReadOnly(!addMode);
}

// A refusal shows its warning and moves the focus; a question answered No keeps the dialog too.
bool Passes(QDialog* dlg, const EntryCheck& check, QWidget* focus)
{
    // A text id takes precedence over a question. A check with neither, as a default EntryCheck
    // is, passes.
    if (check.textId) {
        XMessageBox(dlg, ResTextStd(check.textId), ResTextStd(check.captionId), MB_OK | MB_ICONWARNING);
        if (focus)
            focus->setFocus();
        return false;
    }
    // Anything but Yes counts as a refusal, so closing the question without an answer keeps the
    // dialog open.
    if (check.ask && XMessageBox(dlg, check.question, ResTextStd(check.captionId), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        if (focus)
            focus->setFocus();
        return false;
    }
    return true;
}

} // namespace

// ------------------------------------------------------------------ locate

CAddEditConversionDlg::CAddEditConversionDlg(QWidget* parent, bool addMode, const PositionRequestContext& ctx,
                                             const LocateEntry& start)
    : QDialog(parent), m_entry(start), m_bAddMode(addMode), m_ctx(ctx)
{
    SetCtrlId(this, 258);
    setWindowTitle(ResText(addMode ? 6369 : 6370));
    auto* form = new QFormLayout(this);
    KeyEdits(this, start.acct, start.sym, addMode, m_acctList, m_acct, m_sym);
    FillAccounts();
    m_qty = Ctrl(this, 1756, new QLineEdit(QString::number(start.locate), this));
    // The upper limit of nine digits fits an int, so the conversion in accept does not overflow.
    m_qty->setValidator(new QIntValidator(0, 999999999, m_qty));
    m_broker = Ctrl(this, 1757, new QLineEdit(Q(start.broker), this));
    // The cast gives both branches of the conditional one common type. The widget left out is also
    // a child of the dialog, so without the hide that follows it would show outside the layout.
    form->addRow(QStringLiteral("Account"), addMode ? static_cast<QWidget*>(m_acctList) : m_acct);
    (addMode ? static_cast<QWidget*>(m_acct) : m_acctList)->hide();
    QLabel* symLabel = tvl::dialogs::TextLabel(this, 2178, ResText(6093));
    symLabel->setBuddy(m_sym);
    form->addRow(symLabel, m_sym);
    form->addRow(QStringLiteral("Locate quantity"), m_qty);
    QLabel* brokerLabel = tvl::dialogs::TextLabel(this, 1687, ResText(6100));
    brokerLabel->setBuddy(m_broker);
    form->addRow(brokerLabel, m_broker);
    AddButtons(this, form);
    // When editing, account and symbol are fixed, so typing starts at the quantity and replaces
    // the old one.
    if (!addMode) {
        m_qty->setFocus();
        m_qty->selectAll();
    }
}

// Relies on m_entry being initialised already: when adding with an empty start account, the
// window's current account is selected.
void CAddEditConversionDlg::FillAccounts() { FillAccountList(m_acctList, m_ctx, m_entry.acct); }

QWidget* CAddEditConversionDlg::Focus(EntryFocus f) const
{
    return f == EntryFocus::Symbol ? static_cast<QWidget*>(m_sym) : m_acctList;
}

void CAddEditConversionDlg::accept()
{
    // Collected in a local so that a refused OK leaves m_entry as it was.
    LocateEntry e;
    e.acct = (m_bAddMode ? m_acctList->currentText() : m_acct->text()).toStdString();
    e.sym = m_sym->text().toStdString();
    // An empty field converts to 0, and CheckLocate accepts a quantity of 0.
    e.locate = m_qty->text().toInt();
    e.broker = m_broker->text().toStdString();
    // The check trims account and symbol inside e itself, so the entry stored below is the trimmed
    // one. The broker is kept as typed.
    const EntryCheck check = CheckLocate(e, m_bAddMode, m_ctx.rows, kLoad);
    if (!Passes(this, check, Focus(check.focus)))
        return;
    m_entry = e;
    QDialog::accept();
}

// ------------------------------------------------------------------ opening position

CAdjOpgPosDlg::CAdjOpgPosDlg(QWidget* parent, bool addMode, const PositionRequestContext& ctx, const OpeningEntry& start)
    : QDialog(parent), m_entry(start), m_bAddMode(addMode), m_ctx(ctx)
{
    SetCtrlId(this, 254);
    setWindowTitle(ResText(addMode ? 6373 : 6374));
    auto* form = new QFormLayout(this);
    KeyEdits(this, start.acct, start.sym, addMode, m_acctList, m_acct, m_sym);
    FillAccounts();
    m_instList = Ctrl(this, 2072, new QComboBox(this));
    for (int id : OpeningInstrumentTextIds())
        m_instList->addItem(ResText(static_cast<unsigned>(id)));
    // A new entry with no instrument text ends with nothing selected, so CheckOpening makes the
    // user choose one.
    m_instList->setCurrentIndex(m_instList->findText(Q(start.instrumentText), Qt::MatchExactly));
    // When editing, the instrument is shown here as text and not through the list, so a row whose
    // instrument is not among the four offered can still be edited.
    m_instShown = Ctrl(this, 1757, new QLineEdit(Q(start.instrumentText), this));
    m_instShown->setReadOnly(true);
    m_qty = Ctrl(this, 1758, new CDoubleEdit(this));
    m_qty->SetPrecision(0);
    // Opening positions may be below zero; CheckOpening only distinguishes zero from the rest.
    m_qty->SetNegative(true);
    m_qty->SetValue(start.qty);
    m_price = Ctrl(this, 1755, new CDoubleEdit(this));
    m_price->SetPrecision(8);
    m_price->SetValue(start.closePrice);
    form->addRow(QStringLiteral("Account"), addMode ? static_cast<QWidget*>(m_acctList) : m_acct);
    form->addRow(QStringLiteral("Symbol"), m_sym);
    form->addRow(QStringLiteral("Instrument"), addMode ? static_cast<QWidget*>(m_instList) : m_instShown);
    (addMode ? static_cast<QWidget*>(m_acct) : m_acctList)->hide();
    (addMode ? static_cast<QWidget*>(m_instShown) : m_instList)->hide();
    form->addRow(QStringLiteral("Opening position"), m_qty);
    form->addRow(QStringLiteral("Closing price"), m_price);
    AddButtons(this, form);
    if (!addMode) {
        m_qty->setFocus();
        m_qty->selectAll();
    }
}

void CAdjOpgPosDlg::FillAccounts() { FillAccountList(m_acctList, m_ctx, m_entry.acct); }

QWidget* CAdjOpgPosDlg::Focus(EntryFocus f) const
{
    // Account, None and Quantity all end at the account list.
    switch (f) {
    case EntryFocus::Symbol: return m_sym;
    case EntryFocus::Instrument: return m_instList;
    case EntryFocus::Price: return m_price;
    default: return m_acctList;
    }
}

void CAdjOpgPosDlg::accept()
{
    OpeningEntry e;
    e.acct = (m_bAddMode ? m_acctList->currentText() : m_acct->text()).toStdString();
    e.sym = m_sym->text().toStdString();
    // Must come from the widget visible in this mode, since the hidden list may have no selection
    // for an instrument it does not offer.
    e.instrumentText = (m_bAddMode ? m_instList->currentText() : m_instShown->text()).toStdString();
    e.qty = static_cast<int>(m_qty->GetValue());
    e.closePrice = m_price->GetValue();
    const EntryCheck check = CheckOpening(e, m_bAddMode, m_ctx.rows, kLoad);
    if (!Passes(this, check, Focus(check.focus)))
        return;
    m_entry = e;
    QDialog::accept();
}

// ------------------------------------------------------------------ exercise

CPsExerciseDlg::CPsExerciseDlg(QWidget* parent, int qty, int maximum) : QDialog(parent), m_nQty(qty), m_nMax(maximum)
{
    SetCtrlId(this, 553);
    setWindowTitle(ResText(6480));
    auto* form = new QFormLayout(this);
    m_edit = Ctrl(this, 2081, new QLineEdit(QString::number(qty), this));
    // Negative numbers can be typed on purpose of the range; CheckExercise then answers them with
    // a message.
    m_edit->setValidator(new QIntValidator(-999999999, 999999999, m_edit));
    form->addRow(ResText(6480), m_edit);
    AddButtons(this, form);
    m_edit->setFocus();
    m_edit->selectAll();
}

void CPsExerciseDlg::accept()
{
    const int qty = m_edit->text().toInt();
    // The result is the id of the warning text, and 0 means the quantity is fine. On a refusal
    // m_nQty keeps its former value.
    if (const int text = CheckExercise(qty, m_nMax)) {
        XMessageBox(this, ResTextStd(text), ResTextStd(6480), MB_OK | MB_ICONWARNING);
        m_edit->setFocus();
        return;
    }
    m_nQty = qty;
    QDialog::accept();
}

// ------------------------------------------------------------------ commands

int RunLocateCommand(QWidget* owner, const PositionRequestContext& ctx, bool addMode, const PositionKey* row)
{
    // Tested before the dialog opens so that nobody fills in an entry that cannot be sent.
    // StampAndSend tests again, because the connection may drop while the dialog is up.
    if (!ctx.sender || !ctx.sender->HasOrderConnection())
        return IDCANCEL;
    LocateEntry start;
    if (!addMode && row)
        start = LocateEntry{row->acct, row->sym, row->locate, row->locateBroker};
    CAddEditConversionDlg dlg(owner, addMode, ctx, start);
    if (!RunPosDialog(dlg))
        return IDCANCEL;
    // An edit keeps the row's instrument, while an add looks it up by the account chosen in the
    // dialog. When it stays 0, BuildLocateRequest leaves the message's own instrument alone.
    char instrument = 0;
    if (!addMode && row)
        instrument = row->instrument;
    else if (ctx.accountInstrument)
        instrument = ctx.accountInstrument(dlg.m_entry.acct);
    // The source stamp is passed empty because StampAndSend fills host name and address just
    // before sending.
    CBulletMaintRqstMsg msg = BuildLocateRequest(dlg.m_entry, instrument, ctx.sender->TraderId(), {});
    return StampAndSend(*ctx.sender, msg, ctx.ownerThreadId) ? IDOK : IDCANCEL;
}

int RunOpeningCommand(QWidget* owner, const PositionRequestContext& ctx, bool addMode, const PositionKey* row)
{
    if (!ctx.sender || !ctx.sender->HasOrderConnection())
        return IDCANCEL;
    OpeningEntry start;
    if (!addMode && row)
        start = OpeningEntry{row->acct, row->sym, InstrumentCodeToString(row->instrument, kLoad), row->openingPosition,
                             row->closePrice};
    CAdjOpgPosDlg dlg(owner, addMode, ctx, start);
    if (!RunPosDialog(dlg))
        return IDCANCEL;
    // The entry carries the instrument as text, so it is turned back into its character with the
    // same loader that supplied the dialog's texts.
    COpeningPositionMaintRqstMsg msg = BuildOpeningRequest(
        dlg.m_entry, InstrumentStringToCode(dlg.m_entry.instrumentText, kLoad), ctx.sender->TraderId(), {});
    return StampAndSend(*ctx.sender, msg, ctx.ownerThreadId) ? IDOK : IDCANCEL;
}

int RunExerciseCommand(QWidget* owner, const PositionRequestContext& ctx, ExerciseInput input, int position)
{
    // The position is also the dialog's maximum, so with 0 or less no quantity could pass.
    if (!ctx.sender || !ctx.sender->HasOrderConnection() || position <= 0)
        return IDCANCEL;
    // Starts with the whole position, which is also the most that may be exercised.
    CPsExerciseDlg dlg(owner, position, position);
    if (!RunPosDialog(dlg))
        return IDCANCEL;
    input.qty = dlg.m_nQty;
    input.originPid = ctx.sender->ManagerMode() ? ctx.sender->OriginId() : ctx.sender->TraderId();
    // Read after the dialog closes, so both legs carry the time of the confirmation and not of the
    // opening.
    input.serverTime = ctx.sender->ServerTimeStamp();
    auto [option, under] = BuildExerciseRequests(input, {});
    const bool sent = StampAndSend(*ctx.sender, option, ctx.ownerThreadId);
    // The underlying leg goes out only once the option leg was sent, and IDOK needs both.
    return sent && StampAndSend(*ctx.sender, under, ctx.ownerThreadId) ? IDOK : IDCANCEL;
}

} // namespace tvl::positions
