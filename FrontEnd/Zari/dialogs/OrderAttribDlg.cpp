// The order attributes dialog.
#include "FrontEnd/Zari/dialogs/OrderAttribDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/dialogs/ServerClock.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/controls/TvlEdit.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>

namespace tvl::dialogs {

namespace {

// Creates a control under its parent, which owns it, and gives it the id by which FindCtrl later
// finds it for enabling and focus.
template <class T>
T* Ctl(QWidget* parent, int id)
{
    auto* w = new T(parent);
    SetCtrlId(w, id);
    return w;
}

// A combo's text set as a combo string: the first entry that begins with it, else the edit text.
void SetComboString(QComboBox* combo, const std::string& text)
{
    const QString t = Q(text);
    for (int i = 0; i < combo->count(); ++i) {
        // Every string starts with an empty one, so without the isEmpty test an empty text would
        // select the first entry.
        if (!t.isEmpty() && combo->itemText(i).startsWith(t)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    // The order matters: setting index -1 clears the edit line of an editable combo, so the text
    // has to follow it.
    combo->setCurrentIndex(-1);
    combo->setEditText(t);
}

QString DoubleText(double v)
{
    // Fifteen digits print 0.1 as "0.1"; seventeen would show 0.10000000000000001.
    return Q(Format("%.15g", v));
}

// A decimal text read back; false when it is no number.
bool ReadDouble(const QString& text, double& out)
{
    const std::string s = text.trimmed().toStdString();
    // A blank field counts as 0 and is no error.
    if (s.empty()) {
        out = 0.0;
        return true;
    }
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole text must be used up, so "1.5x" fails, and isfinite turns away "inf" and "nan",
    // which strtod accepts.
    return end && *end == 0 && std::isfinite(out);
}

QDateTime FromServerTime(std::int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t);
}

} // namespace

COrderAttribDlg::COrderAttribDlg(QWidget* owner, int* rqX, int* rqY, OrderAttribEnv env)
    : QDialog(owner), m_pRqX(rqX), m_pRqY(rqY), m_Env(std::move(env))
{
    setProperty("templateId", 191);
    setWindowTitle(ResText(kIdsAttribCaption));
    // Both times start at the server's present time. AskOrderAttribs picks these values up before
    // it overwrites the fields with the presets.
    m_Fields.LocateTime = m_Fields.RcvdTime = ServerNow();
    BuildControls();
}

// Creates the controls, their ids and their connections only. The field values and the peg types
// arrive in Start, once the caller has set m_Fields.
void COrderAttribDlg::BuildControls()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto addRow = [&](int labelId, const QString& label, QWidget* field) {
        grid->addWidget(TextLabel(this, labelId, label), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    // The inner handler runs long after this function has returned, so it holds the field pointer
    // and the step by value.
    auto spinFor = [&](int id, auto* field, auto step) {
        return FieldWithSpin(this, field, id, [field, step](int delta) { step(field, delta); });
    };
    // Only the sign of delta counts: a delta of 3 still makes one step up.
    auto qtyStep = [](CQtyEdit* e, int delta) { e->IncrementQty(delta > 0 ? 1 : -1, 100, 100); };
    auto amtStep = [](CDoubleEdit* e, int delta) { e->IncrementAmt(delta > 0 ? 1 : -1); };

    m_pDisplay = Ctl<CQtyEdit>(this, 1307);
    m_pDisplay->SetIncAmt(m_Env.QtyInc);
    m_pDisplay->SetMinAmt(0);
    addRow(1293, tr("Display Qty"), spinFor(1155, m_pDisplay, qtyStep));
    m_pMinQty = Ctl<CQtyCombo>(this, 1387);
    m_pMinQty->addItem(ResText(kIdsAllOrNone));
    addRow(1353, tr("Min Qty"), m_pMinQty);
    m_pDiscretion = Ctl<CDoubleEdit>(this, 1355);
    m_pDiscretion->SetNegative(false);
    m_pDiscretion->SetPrecision(6);
    m_pDiscretion->SetIncAmt(m_Env.PriceInc);
    addRow(1354, tr("Discretion"), spinFor(1362, m_pDiscretion, amtStep));
    m_pPegType = Ctl<CTvlCombo>(this, 1457);
    addRow(1432, tr("Peg Type"), m_pPegType);
    m_pPegOffset = Ctl<CDoubleEdit>(this, 1366);
    // The peg offset may be negative, unlike the discretion and the two trail amounts.
    m_pPegOffset->SetNegative(true);
    m_pPegOffset->SetPrecision(6);
    m_pPegOffset->SetIncAmt(m_Env.PriceInc);
    addRow(1433, tr("Peg Offset"), spinFor(1367, m_pPegOffset, amtStep));
    m_pPegPrice = Ctl<CPriceEdit>(this, 1357);
    m_pPegPrice->SetPrecision(6);
    m_pPegPrice->SetIncAmt(m_Env.PriceInc);
    addRow(1356, tr("Peg Limit"), spinFor(1363, m_pPegPrice, [](CPriceEdit* e, int delta) {
               e->IncrementPrice(delta > 0 ? 1 : -1, true, false, true);
           }));
    m_pTrail = Ctl<QCheckBox>(this, 1842);
    m_pTrail->setText(tr("Trailing Stop"));
    grid->addWidget(m_pTrail, row++, 0, 1, 2);
    m_pTrailAmt = Ctl<CDoubleEdit>(this, 1359);
    m_pTrailInc = Ctl<CDoubleEdit>(this, 1360);
    for (CDoubleEdit* e : {m_pTrailAmt, m_pTrailInc}) {
        e->SetNegative(false);
        e->SetPrecision(6);
        e->SetIncAmt(m_Env.PriceInc);
    }
    addRow(1436, tr("Trail Amount"), spinFor(1364, m_pTrailAmt, amtStep));
    // The trail increment has no label of its own and sits in the field column under the trail
    // amount.
    grid->addWidget(spinFor(1365, m_pTrailInc, amtStep), row++, 1);
    m_pLocateBroker = Ctl<CTvlCombo>(this, 1458);
    m_pLocateBroker->addItem(Q(m_Env.DefLocateBroker));
    addRow(1687, ResText(6100), m_pLocateBroker);
    m_pLocateQty = Ctl<CQtyEdit>(this, 1608);
    m_pLocateQty->SetIncAmt(m_Env.QtyInc);
    m_pLocateQty->SetMinAmt(0);
    addRow(2239, ResText(6095), spinFor(1256, m_pLocateQty, qtyStep));
    m_pLocateTime = Ctl<QDateTimeEdit>(this, 2094);
    m_pLocateTime->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
    addRow(2240, ResText(6097), m_pLocateTime);
    m_pRcvd = Ctl<QCheckBox>(this, 1752);
    m_pRcvd->setText(tr("Order Received"));
    m_pRcvdTime = Ctl<QDateTimeEdit>(this, 2093);
    m_pRcvdTime->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
    grid->addWidget(m_pRcvd, row, 0);
    grid->addWidget(m_pRcvdTime, row++, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    // OK passes through TryAccept, so a failed number or check leaves the dialog open with the
    // entries in place.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (TryAccept())
            QDialog::done(IDOK);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, row, 0, 1, 2);

    // Enabling follows the switches at once.
    connect(m_pTrail, &QCheckBox::toggled, this, [this] { RecomputeEnabling(); });
    connect(m_pRcvd, &QCheckBox::toggled, this, [this] { RecomputeEnabling(); });
    // activated comes only from a choice by the user, so filling the combo in PushFields does not
    // replace the preset peg offset.
    connect(m_pPegType, qOverload<int>(&QComboBox::activated), this, [this] { OnPegTypeChange(); });
}

void COrderAttribDlg::Start()
{
    // Both showEvent and TryAccept call this. A second run would add the peg types again and
    // overwrite what the user has typed.
    if (m_bStarted)
        return;
    m_bStarted = true;
    if (m_Env.RealDest) {
        const std::string real = m_Env.RealDest(m_Fields.Destination);
        // The replaced destination is what Enabling and OnPegTypeChange work with, and what the
        // caller gets back, so this comes before both.
        if (!real.empty() && real != m_Fields.Destination)
            m_Fields.Destination = real;
    }
    adjustSize();
    // A missing position pointer counts as -1. When AttribDialogPlace gives no place, the dialog
    // is centred over its owner.
    if (auto place = AttribDialogPlace(m_pRqX ? *m_pRqX : -1, m_pRqY ? *m_pRqY : -1))
        move(place->first, place->second);
    else
        CentreOver(this, OwnerOf(this));
    // The entries must be there before PushFields, which selects the one that begins with the
    // preset peg type.
    if (m_Fields.Pegged)
        for (unsigned id : kIdsPegTypes)
            m_pPegType->addItem(ResText(id));
    PushFields();
    // Enabling reads the two check boxes, so they must already hold the values set by PushFields.
    const OrderAttribEnabling e = Enabling();
    for (QWidget* w : {FindCtrl(this, 1355), FindCtrl(this, 1362)})
        w->setEnabled(e.Discretion);
    // Each list pairs the fields with their spin buttons. These groups are set once here;
    // RecomputeEnabling later touches only the trail and received-time controls.
    for (int id : {1457, 1366, 1367, 1357, 1363})
        FindCtrl(this, id)->setEnabled(e.Peg);
    for (int id : {1458, 1608, 2094})
        FindCtrl(this, id)->setEnabled(e.Locate);
    RecomputeEnabling();
}

OrderAttribEnabling COrderAttribDlg::Enabling() const
{
    // Takes the switches from the live check boxes, because m_Fields does not follow them until
    // PullFields runs.
    return AttribEnabling(m_Fields, m_Env.LocateFeature, m_pTrail->isChecked(), m_pRcvd->isChecked());
}

void COrderAttribDlg::RecomputeEnabling()
{
    const OrderAttribEnabling e = Enabling();
    m_pTrail->setEnabled(e.TrailSwitch);
    for (int id : {1359, 1360, 1364, 1365})
        FindCtrl(this, id)->setEnabled(e.TrailFields);
    m_pRcvdTime->setEnabled(e.RcvdTime);
}

void COrderAttribDlg::PushFields()
{
    const OrderAttribFields& f = m_Fields;
    m_pDisplay->setText(QString::number(f.DisplayQty));
    SetComboString(m_pMinQty, f.MinQtyText);
    m_pDiscretion->setText(DoubleText(f.Discretion));
    m_pPegPrice->setText(DoubleText(f.PegPrice));
    m_pPegOffset->setText(DoubleText(f.PegOffset));
    SetComboString(m_pPegType, f.PegTypeText);
    // A change of the box here fires toggled and so already runs RecomputeEnabling.
    m_pTrail->setChecked(f.AutoTrailingStop);
    m_pTrailAmt->setText(DoubleText(f.TrailAmt));
    m_pTrailInc->setText(DoubleText(f.TrailInc));
    // Set as plain text and not matched with the list, so a broker that is only the beginning of
    // the default entry stays as given.
    m_pLocateBroker->setEditText(Q(f.LocateBroker));
    m_pLocateQty->setText(QString::number(f.LocateQty));
    m_pLocateTime->setDateTime(FromServerTime(f.LocateTime));
    m_pRcvd->setChecked(f.RcvdTimeOn);
    m_pRcvdTime->setDateTime(FromServerTime(f.RcvdTime));
}

bool COrderAttribDlg::PullFields()
{
    // Works on a copy that replaces m_Fields only at the end, so an unreadable number leaves the
    // earlier values whole.
    OrderAttribFields f = m_Fields;
    f.DisplayQty = m_pDisplay->QtyToNum(m_pDisplay->text());
    f.MinQtyText = m_pMinQty->currentText().toStdString();
    // The pointers lead into the local copy f. The order of the pairs decides which bad field is
    // reported first.
    const std::pair<CTvlEdit*, double*> numbers[] = {{m_pDiscretion, &f.Discretion},
                                                     {m_pPegPrice, &f.PegPrice},
                                                     {m_pPegOffset, &f.PegOffset},
                                                     {m_pTrailAmt, &f.TrailAmt},
                                                     {m_pTrailInc, &f.TrailInc}};
    for (const auto& [edit, value] : numbers) {
        if (!ReadDouble(edit->text(), *value)) {
            XMessageBox(this, "Please enter a number.", std::string(), MB_OK | MB_ICONWARNING);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    f.PegTypeText = m_pPegType->currentText().toStdString();
    f.AutoTrailingStop = m_pTrail->isChecked();
    f.LocateBroker = m_pLocateBroker->currentText().toStdString();
    f.LocateQty = m_pLocateQty->QtyToNum(m_pLocateQty->text());
    f.LocateTime = m_pLocateTime->dateTime().toSecsSinceEpoch();
    f.RcvdTimeOn = m_pRcvd->isChecked();
    f.RcvdTime = m_pRcvdTime->dateTime().toSecsSinceEpoch();
    m_Fields = f;
    return true;
}

void COrderAttribDlg::OnPegTypeChange()
{
    // When PegOffsetForChoice has no text for the choice, the offset the user sees stays as it is.
    if (auto text = PegOffsetForChoice(m_Fields.Pegged, m_Fields.Destination, m_pPegType->currentText().toStdString(),
                                       ResTextStd(kIdsPegSecondType)))
        m_pPegOffset->setText(Q(*text));
}

bool COrderAttribDlg::TryAccept()
{
    // If the dialog was never shown, this fills the controls first; otherwise PullFields would
    // read empty controls over the presets.
    Start();
    if (!PullFields())
        return false;
    // The checks see the values just pulled, so after a failure m_Fields already holds the
    // rejected entries while the user corrects them.
    if (auto failure = CheckAttribs(m_Fields, Enabling(), ResTextStd(kIdsDisplayExempt))) {
        XMessageBox(this, ResTextStd(failure->TextId), ResTextStd(kIdsAttribCaption), MB_OK | MB_ICONWARNING);
        if (QWidget* w = FindCtrl(this, failure->FocusId))
            w->setFocus();
        return false;
    }
    // MinQty is derived from the text only after all checks pass, so it can be relied on only when
    // this returns true. The all-or-none text is passed in the same language as the combo's entry.
    m_Fields.MinQty = MinQtyFromText(m_Fields.MinQtyText, ResTextStd(kIdsAllOrNone));
    return true;
}

void COrderAttribDlg::SavePosition()
{
    // Both pointers are needed; with either one null nothing is stored. The frame's corner is
    // taken because move in Start places the frame too, so reopening does not shift the window by
    // its border.
    if (m_pRqX && m_pRqY) {
        *m_pRqX = frameGeometry().left();
        *m_pRqY = frameGeometry().top();
    }
}

void COrderAttribDlg::done(int r)
{
    // QDialog::reject ends here through the virtual call, so Cancel stores the position as well,
    // while the window is still up.
    SavePosition();
    QDialog::done(r);
}

void COrderAttribDlg::showEvent(QShowEvent* e)
{
    // Placing and filling come before the base call, so the window is ready when it appears.
    Start();
    QDialog::showEvent(e);
}

void COrderAttribDlg::closeEvent(QCloseEvent* e)
{
    SavePosition();
    QDialog::closeEvent(e);
}

std::optional<OrderAttribFields> AskOrderAttribs(tvl::frames::CFrameList* frames, QWidget* owner, int* rqX, int* rqY,
                                                 const OrderAttribEnv& env, const OrderAttribFields& presets)
{
    COrderAttribDlg dlg(owner, rqX, rqY, env);
    // These are the times set by the constructor, kept because the next assignment replaces the
    // whole record.
    const std::int64_t locate = dlg.m_Fields.LocateTime, rcvd = dlg.m_Fields.RcvdTime;
    dlg.m_Fields = presets;
    // A preset time of 0 means none was given, so the present time stands in; any other value is
    // kept.
    if (dlg.m_Fields.LocateTime == 0)
        dlg.m_Fields.LocateTime = locate;
    if (dlg.m_Fields.RcvdTime == 0)
        dlg.m_Fields.RcvdTime = rcvd;
    // Any result but IDOK gives no fields. The presets were copied, so the caller's record is
    // unchanged either way.
    if (RunModal(frames, &dlg) != IDOK)
        return std::nullopt;
    return dlg.m_Fields;
}

} // namespace tvl::dialogs
