// The alert pop-ups: three rows of a label and a bold value, and the two check boxes of OK.
#include "FrontEnd/Zari/alerts/ui/AlertTriggeredDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "platform/ui/CtrlId.h"

using tvl::alerts::AlertText;

namespace {

// Label and value controls of the three rows.
constexpr int kLabelIds[3] = {1094, 1095, 1096};
// Row i pairs kLabelIds[i] with kValueIds[i]: the middle row is label 1095 and value 1098.
constexpr int kValueIds[3] = {1097, 1098, 1099};

// Fills the caller's two arrays, which must have room for three entries each. The labels have dlg
// as their parent, so Qt deletes them with the dialog. Texts and visibility are left to the
// caller.
void BuildRows(QDialog* dlg, QGridLayout* grid, QLabel* labels[3], QLabel* values[3]) {
    for (int i = 0; i < 3; ++i) {
        labels[i] = new QLabel(dlg);
        values[i] = new QLabel(dlg);
        QFont bold = values[i]->font();
        bold.setBold(true);
        values[i]->setFont(bold);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values[i]->setMinimumWidth(90);
        SetCtrlId(labels[i], kLabelIds[i]);
        SetCtrlId(values[i], kValueIds[i]);
        grid->addWidget(labels[i], i, 0);
        grid->addWidget(values[i], i, 1);
    }
}

} // namespace

// The dialog has no parent. BuildRows has to run before ShowValues at the end, because Refresh
// writes through m_Labels and m_Values, which are null until then.
CAlertTriggeredDlg::CAlertTriggeredDlg(CAlert& alert, const CQuoteInfo* quote, const CSpreadInfo* spread)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint), m_Alert(alert) {
    // With no parent to delete it, the dialog is freed by closing. A pointer kept elsewhere must
    // be dropped when closing is emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing the pop-up does not take the keyboard focus, so a trigger does not catch the keys
    // the trader is typing into another window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    SetCtrlId(this, 190);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    BuildRows(this, grid, m_Labels, m_Values);
    layout->addLayout(grid);
    m_CloseNow = new QCheckBox(QString::fromStdString(tvl::alerts::ControlLabel(1001)), this);
    m_SwitchOff = new QCheckBox(QString::fromStdString(tvl::alerts::ControlLabel(1002)), this);
    SetCtrlId(m_CloseNow, 1001);
    SetCtrlId(m_SwitchOff, 1002);
    layout->addWidget(m_CloseNow);
    layout->addWidget(m_SwitchOff);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromStdString(AlertText(2650)), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString::fromStdString(AlertText(2612)), QDialogButtonBox::RejectRole);
    SetCtrlId(ok, 1);
    SetCtrlId(cancel, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAlertTriggeredDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAlertTriggeredDlg::reject);
    layout->addWidget(buttons);
    setWindowTitle(QString::fromStdString(tvl::alerts::CPopupRows::Caption(alert, quote, AlertText(2661))));
    ShowValues(quote, spread);
}

void CAlertTriggeredDlg::ShowValues(const CQuoteInfo* quote, const CSpreadInfo* spread) {
    m_Rows.ShowValues(m_Alert, quote, spread);
    Refresh();
}

// Brings the labels in line with the current state of m_Rows, so it follows each change of the
// history. A row with LabelId 0 gets an empty label, and a row may be hidden for one trigger and
// shown for the next.
void CAlertTriggeredDlg::Refresh() {
    for (int i = 0; i < 3; ++i) {
        const tvl::alerts::PopupRow& r = m_Rows.Rows[i];
        m_Labels[i]->setText(r.LabelId != 0 ? QString::fromStdString(AlertText(r.LabelId)) : QString());
        m_Values[i]->setText(QString::fromStdString(r.Shown()));
        m_Labels[i]->setVisible(r.Visible);
        m_Values[i]->setVisible(r.Visible);
    }
}

// Goes back to the values of the trigger before. The callers take false to mean that nothing is
// left to show and then call Finish.
bool CAlertTriggeredDlg::PopValues() {
    const bool more = m_Rows.PopValues();
    Refresh();
    return more;
}

// Ends the pop-up whatever history is left. The signal goes out before the dialog is hidden, while
// frameGeometry is still the place on the screen, and m_bFinished keeps it to one emission even if
// a late close event leads here again.
void CAlertTriggeredDlg::Finish() {
    if (!m_bFinished) {
        m_bFinished = true;
        emit closing(this, frameGeometry());
    }
    // The base's reject is named on purpose: the override would see m_bFinished set, call Finish
    // again and never come to an end. As the dialog has WA_DeleteOnClose, this call also has it
    // deleted.
    QDialog::reject();
}

// With both boxes clear OK works like Esc: after three triggers the first two clicks step back and
// the third closes. A checked m_CloseNow ends the test before PopValues, so the older triggers are
// skipped at once.
void CAlertTriggeredDlg::accept() {
    if (m_SwitchOff->isChecked()) {
        // Active changes before the signal, so a receiver already reads the new state.
        m_Alert.Active = false;
        emit alertSwitchedOff(&m_Alert);
    }
    if (m_CloseNow->isChecked() || !PopValues())
        Finish();
}

// Testing m_bFinished first keeps a call that comes after the end from popping values again.
void CAlertTriggeredDlg::reject() {
    // Esc steps back one trigger; the pop-up goes after the oldest
    if (m_bFinished || !PopValues())
        Finish();
}

// The base ignores the event if the dialog is still visible after reject, so the close box leaves
// the pop-up open while older triggers remain.
void CAlertTriggeredDlg::closeEvent(QCloseEvent* event) {
    // the close box steps back like Esc (the dialog's close runs reject)
    QDialog::closeEvent(event);
}

// Shows one trigger and keeps neither alert nor msg: the texts are copied into the labels here, so
// both references need to live only as long as this constructor.
CScannerTriggeredDlg::CScannerTriggeredDlg(const CAlert& alert, const CAlert2Msg& msg)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetCtrlId(this, 222);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Local arrays are enough, as the rows are filled once and not refreshed later; the labels
    // themselves belong to the dialog.
    QLabel* labels[3];
    QLabel* values[3];
    BuildRows(this, grid, labels, values);
    layout->addLayout(grid);
    const tvl::alerts::CPopupRows rows = tvl::alerts::ScannerRows(alert, msg);
    for (int i = 0; i < 3; ++i) {
        const tvl::alerts::PopupRow& r = rows.Rows[i];
        if (r.LabelId != 0)
            labels[i]->setText(QString::fromStdString(AlertText(r.LabelId)));
        values[i]->setText(QString::fromStdString(r.Shown()));
        labels[i]->setVisible(r.Visible);
        values[i]->setVisible(r.Visible);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromStdString(AlertText(2650)), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString::fromStdString(AlertText(2612)), QDialogButtonBox::RejectRole);
    SetCtrlId(ok, 1);
    SetCtrlId(cancel, 2);
    // There is no history to step through, so OK and Cancel both close the pop-up, and closing
    // deletes it.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    setWindowTitle(QString::fromStdString(tvl::alerts::ScannerCaption(alert, msg)));
}
