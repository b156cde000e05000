// The profile form's widgets: the state control follows the country, the checks report through a
// warning box and focus the control at fault, and the required mode ignores Esc and the close box.
#include "FrontEnd/Zari/dialogs/ProfileDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "gui/controls/TvlEdit.h"
#include "msg/station/StationMaintMsgs.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tvl::dialogs {

// Shows a trader's profile for editing and lets OK through only when CheckProfile accepts it.
// RunProfileDlg sets the stored profile and the required flag, calls Start to fill the controls,
// runs the form, and on OK sends the accepted values. Two state controls share one row, and the
// country decides which is visible; reading, writing and focusing the state all go through that
// visibility. In required mode Cancel, reject and closeEvent are all blocked, leaving a successful
// accept as the way out.
CProfileDlg::CProfileDlg(QWidget* parent) : QDialog(parent)
{
    SetCtrlId(this, 684);
    setWindowTitle(QStringLiteral("Profile"));
    auto make = [this](int id) {
        auto* e = new CTvlEdit(this);
        SetCtrlId(e, id);
        e->setMaxLength(50);
        return e;
    };
    m_name = make(1670);
    m_email = make(1004);
    m_city = make(1005);
    m_stateText = make(1006);
    // This lifts the limit of 50 set by make, so longer text can be typed; CheckProfile does the
    // cutting.
    m_stateText->setMaxLength(32767); // cut to 50 on OK
    m_country = new QComboBox(this);
    SetCtrlId(m_country, 1007);
    m_stateCodes = new QComboBox(this);
    SetCtrlId(m_stateCodes, 1008);
    auto* icon = IconLabel(this, 1088, QStyle::SP_DesktopIcon);
    icon->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(48, 48));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), m_name);
    form->addRow(QStringLiteral("E-mail"), m_email);
    form->addRow(QStringLiteral("City"), m_city);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_stateCodes);
    stateRow->addWidget(m_stateText);
    form->addRow(QStringLiteral("State"), stateRow);
    form->addRow(QStringLiteral("Country"), m_country);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    m_cancel = box->button(QDialogButtonBox::Cancel);
    SetCtrlId(m_cancel, IDCANCEL);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(form);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &CProfileDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CProfileDlg::reject);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // list in Start does not run OnCountryChosen.
    connect(m_country, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnCountryChosen(); });
}

// Both m_profile and m_bRequired must be set before this call, since later changes to them are not
// carried into the controls.
void CProfileDlg::Start()
{
    if (m_bRequired) {
        m_cancel->setEnabled(false);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
    m_country->clear();
    for (const std::string& c : ProfileCountries())
        m_country->addItem(Q(c));
    // A stored country that is not in the list, compared in full and with case, gives index -1.
    // The box is then blank and OK asks for a country.
    m_country->setCurrentIndex(m_country->findText(Q(m_profile.Country), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    m_name->setText(Q(m_profile.Name));
    m_email->setText(Q(m_profile.Email));
    m_city->setText(Q(m_profile.City));
    m_stateCodes->clear();
    for (const std::string& s : ProfileStateCodes())
        m_stateCodes->addItem(Q(s));
    ShowStateFor(m_profile.Country, m_profile.State);
    // The size must be settled first because the centring below uses width() and height().
    adjustSize();
    // The form opens in the middle of the screen under the mouse. If no screen contains the
    // cursor, its position is left alone.
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect work = screen->availableGeometry();
        move((work.left() + work.right()) / 2 - width() / 2, (work.top() + work.bottom()) / 2 - height() / 2);
    }
}

void CProfileDlg::ShowStateFor(const std::string& country, const std::string& state)
{
    // Exactly one of the two controls is shown, which VisibleState relies on.
    const bool codes = UsesStateCodes(country);
    m_stateCodes->setVisible(codes);
    m_stateText->setVisible(!codes);
    if (codes)
        m_stateCodes->setCurrentIndex(m_stateCodes->findText(Q(state), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    else
        m_stateText->setText(Q(state));
}

std::string CProfileDlg::VisibleState() const
{
    // isVisibleTo asks whether the control would show along with the dialog, so the answer is
    // right even before the dialog itself is on screen.
    return (m_stateCodes->isVisibleTo(this) ? m_stateCodes->currentText() : m_stateText->text()).toStdString();
}

void CProfileDlg::OnCountryChosen()
{
    // The state is read as an argument, before the controls are switched, so it carries over. A
    // typed "NY" selects NY when the country becomes United States, while a text that is no code
    // leaves the list without a selection.
    ShowStateFor(m_country->currentText().toStdString(), VisibleState());
}

void CProfileDlg::accept()
{
    // The checks work on a copy because CheckProfile trims it in place; m_profile stays unchanged
    // until everything passes.
    TraderProfile p{m_name->text().toStdString(), m_email->text().toStdString(), m_city->text().toStdString(),
                    VisibleState(), m_country->currentText().toStdString()};
    const ProfileProblem problem = CheckProfile(p);
    if (!problem.text.empty()) {
        XMessageBox(this, problem.text, "Profile", MB_OK | MB_ICONWARNING);
        // A control id of 0 stands for the state, whose control depends on the country.
        if (problem.ctrlId)
            FindCtrl(this, problem.ctrlId)->setFocus();
        else
            (m_stateCodes->isVisibleTo(this) ? static_cast<QWidget*>(m_stateCodes) : m_stateText)->setFocus();
        return;
    }
    m_profile = p;
    QDialog::accept();
}

void CProfileDlg::reject()
{
    // Esc ends up here too, so disabling the Cancel button alone would not hold the form open.
    if (!m_bRequired)
        QDialog::reject();
}

void CProfileDlg::closeEvent(QCloseEvent* e)
{
    if (m_bRequired) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

int RunProfileDlg(tvl::frames::CFrameList* frames, QWidget* owner, const TraderProfile& stored, bool required,
                  const std::function<void(CStationMaintRqstMsg&)>& send, const std::string& station,
                  const std::string& pid, const std::string& host, const std::string& ip)
{
    CProfileDlg dlg(owner);
    dlg.m_profile = stored;
    dlg.m_bRequired = required;
    dlg.Start();
    const int result = RunModal(frames, &dlg);
    if (result == IDOK && send) {
        CStationMaintRqstMsg rq;
        // The request is filled from the dialog's profile, which accept has replaced with the
        // trimmed values, and not from `stored`.
        FillProfileRequest(rq, dlg.m_profile, station, pid, host, ip);
        send(rq);
    }
    return result;
}

} // namespace tvl::dialogs
