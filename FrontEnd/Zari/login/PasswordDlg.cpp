// The one-field password dialog.
#include "FrontEnd/Zari/login/PasswordDlg.h"

#include "FrontEnd/Zari/login/DialogParts.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a single masked field whose text reaches m_strText only in the click handler of the
// button that AddOkCancel returns, so leaving the dialog any other way stores nothing.
CPasswordDlg::CPasswordDlg(QWidget* parent) : QDialog(parent), m_pText(new CTvlEdit(this))
{
    setWindowTitle(QString::fromStdString(LoadResString(6592)));
    SetCtrlId(m_pText, kIdcText);
    m_pText->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(QString::fromStdString(LoadResString(6592)), m_pText);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    connect(tvl::login::AddOkCancel(this, layout), &QPushButton::clicked, this, [this] {
        // The copy comes before accept(), so a caller that sees the dialog end finds Text()
        // filled.
        m_strText = m_pText->text().toStdString();
        accept();
    });
    m_pText->setFocus();
}
