// The Darvas box and add-indicator dialogs: a two-decimal percentage, and a required choice.
#include "FrontEnd/Zari/chart/ui/ChartStudyDlgs.h"
#include "gui/format/ResText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "gui/controls/DoubleEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

namespace tvl::chart {

namespace {
// Asks for a percentage in one dialog and for an indicator in the other, and keeps each answer in
// members that change in accept. Both constructors fill a form and close it with this shared
// button row, whose signal reaches the accept override by virtual dispatch. After Cancel the
// getters still return the starting values.
void AddOkCancel(QDialog* d, QFormLayout* form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    form->addRow(buttons);
}
}  // namespace

CDarvasBoxDlg::CDarvasBoxDlg(QWidget* parent, double percent) : QDialog(parent), m_dPercent(percent) {
    SetCtrlId(this, 567);
    setWindowTitle(QString::fromStdString(GuiResText(64786, "Darvas Box")));
    auto* form = new QFormLayout(this);
    m_pEdit = new CDoubleEdit(this);
    SetCtrlId(m_pEdit, 2223);
    m_pEdit->SetPrecision(2);
    m_pEdit->SetValue(percent);
    form->addRow(QString::fromStdString(GuiResText(64787, "Percent")), m_pEdit);
    AddOkCancel(this, form);
}

void CDarvasBoxDlg::accept() {
    m_dPercent = m_pEdit->GetValue();
    QDialog::accept();
}

CAddStudyDlg::CAddStudyDlg(QWidget* parent, const std::map<int, std::string>& studies) : QDialog(parent) {
    SetCtrlId(this, 568);
    setWindowTitle(QStringLiteral("Add Indicator"));
    auto* form = new QFormLayout(this);
    m_pCombo = new QComboBox(this);
    SetCtrlId(m_pCombo, 1006);
    // The indicator's id rides along as item data, so accept takes name and id from the same row
    // and does not depend on unique names.
    for (const auto& [type, name] : studies)
        m_pCombo->addItem(QString::fromStdString(name), type);
    // An empty map gives index -1, the case accept refuses.
    m_pCombo->setCurrentIndex(m_pCombo->count() > 0 ? 0 : -1);
    form->addRow(QString::fromStdString(GuiResText(64788, "Indicator")), m_pCombo);
    AddOkCancel(this, form);
}

// Returning before the base call keeps the dialog open; the members are set before it because it
// emits accepted.
void CAddStudyDlg::accept() {
    if (m_pCombo->currentIndex() < 0) {
        XMessageBox(this, "Please select an indicator.", "Add Indicator", MB_OK | MB_ICONWARNING);
        m_pCombo->setFocus();
        return;
    }
    m_strName = m_pCombo->currentText().toStdString();
    m_nType = m_pCombo->currentData().toInt();
    QDialog::accept();
}

}  // namespace tvl::chart
