// The shared OK/Cancel row, blank-as-zero edits and refusal of the position dialogs.
#include "FrontEnd/Zari/positions/dialogparts/PosDialogParts.h"

#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tvl::positions {

QDialogButtonBox* OkCancelBox(QDialog* dlg, bool cancelId)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    if (cancelId)
        SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    QObject::connect(box, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return box;
}

QHBoxLayout* RightAligned(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

void ZeroIfEmpty(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* e : edits)
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
}

void WarnAndFocus(QWidget* dlg, const std::string& text, const std::string& caption, int focusId)
{
    XMessageBox(dlg, text, caption, MB_OK | MB_ICONWARNING);
    if (QWidget* w = FindCtrl(dlg, focusId))
        w->setFocus();
}

namespace {
std::function<int(QDialog&)>& PosDialogRunner()
{
    static std::function<int(QDialog&)> runner;
    return runner;
}
} // namespace

bool RunPosDialog(QDialog& dlg)
{
    if (PosDialogRunner())
        return PosDialogRunner()(dlg) == IDOK;
    return dlg.exec() == QDialog::Accepted;
}

void SetPosDialogRunner(std::function<int(QDialog&)> runner) { PosDialogRunner() = std::move(runner); }

} // namespace tvl::positions
