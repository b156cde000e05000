// The add/edit alert dialog's controls, their enabling, the read-back sentence and OK.
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "FrontEnd/Zari/records/AlertTexts.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

using namespace tvl::alerts;

namespace {

// Edits one alert through AlertForm, the shape in which the dialog's state travels. SetForm writes
// a form to the controls and Form reads one back; the enabling, the preview sentence and OK all
// work from what Form returns. A change in a connected control runs UpdateEnabling and then
// UpdatePreview. In add mode accept hands the alert to the services and clears the dialog for the
// next one, in edit mode it closes the dialog. The wave file's full path is kept apart in
// m_strWavFile, which SetForm does not set, so the code that calls SetForm does.
QString T(int id) { return QString::fromStdString(AlertText(id)); }

QComboBox* List(QWidget* parent, int ctrl, std::initializer_list<QString> items, bool editable = false) {
    auto* box = new QComboBox(parent);
    tvlgui::SetComboEditable(box, editable);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumWidth(80);  // the skin's arrow takes more than the contents leave
    for (const QString& s : items)
        box->addItem(s);
    SetCtrlId(box, ctrl);
    return box;
}

// Cuts after the last slash of either kind: "C:\sounds\ding.wav" gives "ding.wav", and a path
// without a slash comes back whole.
std::string NamePart(const std::string& path) {
    const auto at = path.find_last_of("\\/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The message box drops the two characters a record line cannot hold.
class CMessageEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->text() == "~" || e->text() == "|")
            return;
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

CAddEditAlertDlg::CAddEditAlertDlg(QWidget* parent, bool addMode, Services services, const AlertForm& form)
    : QDialog(parent), m_bAdd(addMode), m_S(std::move(services)) {
    setWindowTitle(T(addMode ? 2647 : 2649));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_Symbol = List(this, kCtlSymbol, {}, true);
    m_Symbol->lineEdit()->setMaxLength(50);
    // "~" ends a field of the alert's record line: refused as typed
    m_Symbol->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression("[^~]*"), this));
    m_Message = new CMessageEdit(this);
    m_Message->setMaxLength(255);
    m_Message->setMinimumWidth(180);
    SetCtrlId(m_Message, kCtlMessage);
    grid->addWidget(new QLabel(T(2619), this), 0, 0);
    grid->addWidget(m_Symbol, 0, 1, 1, 2);
    grid->addWidget(new QLabel(T(2622), this), 0, 3);
    grid->addWidget(m_Message, 0, 4, 1, 2);
    static constexpr int kIds[2][4] = {{kCtlField1, kCtlOp1, kCtlValue1, kCtlUnit1},
                                       {kCtlField2, kCtlOp2, kCtlValue2, kCtlUnit2}};
    // Limits typing to an optional minus, digits and up to six decimals: "-12.5" and ".25" pass, a
    // seventh decimal is refused. An event picked from the list still shows, because a validator
    // does not block text set by the program.
    auto* numbers = new QRegularExpressionValidator(QRegularExpression("-?\\d*(\\.\\d{0,6})?"), this);
    for (int i = 0; i < 2; ++i) {
        m_Field[i] = List(this, kIds[i][0], {T(6551), T(6552), T(2633)});
        m_Op[i] = List(this, kIds[i][1], {">=", "<=", T(6553), T(6554), T(6555)});
        m_Value[i] = List(this, kIds[i][2], {T(2643), T(2644), T(2645), T(2646)}, true);
        m_Value[i]->lineEdit()->setValidator(numbers);
        // Otherwise Enter would add the typed number to the list, and Form would then find it
        // there and take it for a picked event.
        m_Value[i]->setInsertPolicy(QComboBox::NoInsert);
        m_Unit[i] = List(this, kIds[i][3], {T(2652)});
    }
    m_Second = new QCheckBox(QString::fromStdString(ControlLabel(kCtlSecond)), this);
    SetCtrlId(m_Second, kCtlSecond);
    m_Join = List(this, kCtlJoin, {T(6557), T(6558)});
    // row 1 the first condition, row 2 the second condition's switch and join, row 3 the second
    grid->addWidget(m_Second, 2, 0);
    grid->addWidget(m_Join, 2, 1);
    for (int i = 0; i < 2; ++i) {
        const int r = i == 0 ? 1 : 3;
        grid->addWidget(m_Field[i], r, 1);
        grid->addWidget(m_Op[i], r, 2);
        grid->addWidget(m_Value[i], r, 3);
        grid->addWidget(m_Unit[i], r, 4);
    }
    layout->addLayout(grid);

    auto* notify = new QHBoxLayout;
    m_Popup = new QCheckBox(T(2640), this);
    m_Beep = new QCheckBox(T(2641), this);
    m_Sound = new QCheckBox(T(2642), this);
    SetCtrlId(m_Popup, kCtlPopup);
    SetCtrlId(m_Beep, kCtlBeep);
    SetCtrlId(m_Sound, kCtlSound);
    m_WavName = new QLabel(this);
    SetCtrlId(m_WavName, kCtlWavName);
    auto* choose = new QPushButton("...", this);
    SetCtrlId(choose, kCtlChooseWav);
    for (QWidget* w : std::initializer_list<QWidget*>{m_Popup, m_Beep, m_Sound, m_WavName, choose})
        notify->addWidget(w);
    layout->addLayout(notify);
    auto* options = new QHBoxLayout;
    m_OpenLog = new QCheckBox(QString::fromStdString(ControlLabel(kCtlOpenLog)), this);
    m_Once = new QCheckBox(QString::fromStdString(ControlLabel(kCtlOnce)), this);
    SetCtrlId(m_OpenLog, kCtlOpenLog);
    SetCtrlId(m_Once, kCtlOnce);
    auto* defaults = new QPushButton(QString::fromStdString(ControlLabel(kCtlSaveDefaults)), this);
    SetCtrlId(defaults, kCtlSaveDefaults);
    options->addWidget(m_OpenLog);
    options->addWidget(m_Once);
    options->addStretch();
    options->addWidget(defaults);
    layout->addLayout(options);
    m_Preview = new QLabel(this);
    m_Preview->setFrameShape(QFrame::StyledPanel);
    m_Preview->setWordWrap(true);
    m_Preview->setMinimumHeight(40);
    SetCtrlId(m_Preview, kCtlPreview);
    layout->addWidget(m_Preview);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(T(addMode ? 2648 : 2650), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(T(addMode ? 2612 : 2651), QDialogButtonBox::RejectRole);
    SetCtrlId(ok, 1);
    SetCtrlId(cancel, 2);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAddEditAlertDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAddEditAlertDlg::reject);
    layout->addWidget(buttons);

    connect(choose, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), "Wave (*.wav)");
        if (!file.isEmpty()) {
            m_strWavFile = file.toStdString();
            m_WavName->setText(QString::fromStdString(NamePart(m_strWavFile)));
        }
    });
    // Saving defaults without any notification needs a Yes first; on another answer nothing is
    // stored. The new defaults go into m_S as well as to the callback, so ResetForNext already
    // uses them for the next alert entered in this dialog.
    connect(defaults, &QPushButton::clicked, this, [this] {
        if (!m_Popup->isChecked() && !m_Beep->isChecked() && !m_Sound->isChecked() &&
            XMessageBox(this, AlertText(2660), AlertText(2661), MB_YESNO | MB_ICONQUESTION) != IDYES) {
            m_Popup->setFocus();
            return;
        }
        m_S.DefPopup = m_Popup->isChecked();
        m_S.DefBeep = m_Beep->isChecked();
        m_S.DefSound = m_Sound->isChecked();
        m_S.DefWavFile = m_strWavFile;
        if (m_S.SaveDefaults)
            m_S.SaveDefaults(m_S.DefPopup, m_S.DefBeep, m_S.DefSound, m_S.DefWavFile);
        XMessageBox(this, AlertText(2662), AlertText(2623), MB_OK | MB_ICONINFORMATION);
    });
    // Connected only now because a signal runs both updates, and these read controls from all over
    // the dialog. They also run while the form is being filled below, so both have to cope with a
    // half-filled form.
    for (QComboBox* b : {m_Symbol, m_Field[0], m_Field[1], m_Op[0], m_Op[1], m_Value[0], m_Value[1], m_Unit[0],
                         m_Unit[1], m_Join})
        connect(b, &QComboBox::currentTextChanged, this, [this] { UpdateEnabling(); UpdatePreview(); });
    for (QCheckBox* c : {m_Second, m_Popup, m_Beep, m_Sound, m_OpenLog, m_Once})
        connect(c, &QCheckBox::toggled, this, [this] { UpdateEnabling(); UpdatePreview(); });

    // Adding to an empty combo box selects the first entry, which would show as the symbol; the
    // SetForm that follows in either mode clears it.
    for (const std::string& s : m_S.SymbolList)
        m_Symbol->addItem(QString::fromStdString(s));
    if (addMode) {
        ResetForNext();
    } else {
        SetForm(form);
        m_strWavFile = form.WavFile;
        m_WavName->setText(QString::fromStdString(NamePart(form.WavFile)));
    }
    // The signals fire only on a change, so a form equal to the controls' first state would leave
    // the enabling and the preview undone without these calls.
    UpdateEnabling();
    UpdatePreview();
    if (m_S.SendScannerRequest)
        m_S.SendScannerRequest();
}

void CAddEditAlertDlg::SetForm(const AlertForm& f) {
    // Index first, text second: going to index -1 empties the edit line, so the other order would
    // lose the symbol. The value boxes below follow the same rule.
    m_Symbol->setCurrentIndex(-1);
    m_Symbol->setEditText(QString::fromStdString(f.Symbol));
    m_Message->setText(QString::fromStdString(f.Message));
    const FormCondition* c[2] = {&f.First, &f.Other};
    for (int i = 0; i < 2; ++i) {
        m_Field[i]->setCurrentIndex(c[i]->Field);
        m_Op[i]->setCurrentIndex(c[i]->Operator);
        // PickedEvent 1 selects the second event of the list; -1 with the text "5" leaves no entry
        // selected and shows "5".
        if (c[i]->PickedEvent >= 0) {
            m_Value[i]->setCurrentIndex(c[i]->PickedEvent);
        } else {
            m_Value[i]->setCurrentIndex(-1);
            m_Value[i]->setEditText(QString::fromStdString(c[i]->ValueText));
        }
        m_Unit[i]->setCurrentIndex(c[i]->Unit);
    }
    m_Second->setChecked(f.Second);
    m_Join->setCurrentIndex(f.JoinIndex);
    m_Popup->setChecked(f.Popup);
    m_Beep->setChecked(f.Beep);
    m_Sound->setChecked(f.Sound);
    m_OpenLog->setChecked(f.OpenLog);
    m_Once->setChecked(f.Once);
}

// Reads the controls whether they are enabled or not: f.Other is filled even while the second
// condition is off, so f.Second tells whether it counts.
AlertForm CAddEditAlertDlg::Form() const {
    AlertForm f;
    f.Symbol = m_Symbol->currentText().toStdString();
    f.Message = m_Message->text().toStdString();
    FormCondition* c[2] = {&f.First, &f.Other};
    for (int i = 0; i < 2; ++i) {
        c[i]->Field = m_Field[i]->currentIndex();
        c[i]->Operator = m_Op[i]->currentIndex();
        c[i]->ValueText = m_Value[i]->currentText().toStdString();
        // a value picked from the event list shows that entry's text exactly
        const int picked = m_Value[i]->findText(m_Value[i]->currentText(), Qt::MatchExactly);
        // The text decides and not currentIndex, which can still point at an entry the trader has
        // typed over. The text of the third event gives 2; "5" or an empty box gives -1.
        c[i]->PickedEvent = picked >= 0 && !m_Value[i]->currentText().isEmpty() ? picked : -1;
        c[i]->Unit = m_Unit[i]->currentIndex();
    }
    f.Second = m_Second->isChecked();
    f.JoinIndex = m_Join->currentIndex();
    f.Popup = m_Popup->isChecked();
    f.Beep = m_Beep->isChecked();
    f.Sound = m_Sound->isChecked();
    f.WavFile = m_strWavFile;
    f.OpenLog = m_OpenLog->isChecked();
    f.Once = m_Once->isChecked();
    return f;
}

void CAddEditAlertDlg::UpdateEnabling() {
    const bool second = m_Second->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_Join, m_Field[1], m_Op[1], m_Value[1]})
        w->setEnabled(second);
    const AlertForm f = Form();
    // The unit goes with a typed value under the operators at positions 2 and 3 of the list, so
    // those positions must not shift. Operator 2 with "5" enables it; operator 2 with a picked
    // event, or operator 0 with "5", does not.
    auto typedChange = [](const FormCondition& c) { return (c.Operator == 2 || c.Operator == 3) && c.PickedEvent < 0; };
    m_Unit[0]->setEnabled(typedChange(f.First));
    m_Unit[1]->setEnabled(second && typedChange(f.Other));
    if (QWidget* choose = FindCtrl(this, kCtlChooseWav))
        choose->setEnabled(m_Sound->isChecked());
}

void CAddEditAlertDlg::UpdatePreview() {
    // One action can raise several signals, so the label is touched only when the sentence
    // differs.
    const QString text = QString::fromStdString(PreviewText(Form()));
    if (m_Preview->text() != text)
        m_Preview->setText(text);
}

// Can run while the trader is typing, so the symbol text is saved first and put back at the end:
// adding to an empty list selects the new entry and would overwrite it. A name is listed in square
// brackets, "Gaps" as "[Gaps]"; empty names and those already listed are skipped, so a repeated
// call adds nothing twice.
void CAddEditAlertDlg::FillScannerNames(const std::vector<std::string>& names) {
    const QString current = m_Symbol->currentText();
    for (const std::string& n : names) {
        const QString entry = QString::fromStdString("[" + n + "]");
        if (!n.empty() && m_Symbol->findText(entry, Qt::MatchExactly) < 0)
            m_Symbol->addItem(entry);
    }
    const int at = m_Symbol->findText(current, Qt::MatchExactly);
    if (at >= 0) {
        m_Symbol->setCurrentIndex(at);
    } else {
        m_Symbol->setCurrentIndex(-1);
        m_Symbol->setEditText(current);
        m_Symbol->lineEdit()->selectAll();
    }
}

// Starts from a default AlertForm and takes only the notifications and the wave file from the
// saved defaults, so nothing typed for the last alert carries over.
void CAddEditAlertDlg::ResetForNext() {
    AlertForm f;
    f.Popup = m_S.DefPopup;
    f.Beep = m_S.DefBeep;
    f.Sound = m_S.DefSound;
    SetForm(f);
    m_strWavFile = m_S.DefWavFile;
    m_WavName->setText(QString::fromStdString(NamePart(m_strWavFile)));
    m_Symbol->setFocus();
}

bool CAddEditAlertDlg::Warn(int textId, int focusCtrl) {
    XMessageBox(this, AlertText(textId), AlertText(2661), MB_OK | MB_ICONWARNING);
    if (QWidget* w = FindCtrl(this, focusCtrl))
        w->setFocus();
    return false;
}

// An error stops with a warning, then a form without notification may ask for a Yes; either way
// back leaves the dialog open with its contents. m_Check keeps the outcome, which MakeAlert needs
// along with the form.
void CAddEditAlertDlg::accept() {
    const AlertForm f = Form();
    m_Check = CheckForm(f, m_S.DefPopup || m_S.DefBeep || m_S.DefSound, m_S.IsSpread);
    if (m_Check.ErrorId != 0) {
        Warn(m_Check.ErrorId, m_Check.FocusCtrl);
        return;
    }
    if (m_Check.AskNoNotify &&
        XMessageBox(this, AlertText(2660), AlertText(2661), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        m_Popup->setFocus();
        return;
    }
    // Edit mode stores nothing itself: it closes as accepted, with the controls and m_Check still
    // holding the result.
    if (!m_bAdd) {
        QDialog::accept();
        return;
    }
    // The id is drawn only after the checks have passed, so a refused form uses none up; without
    // the callback it is 1.
    CAlert alert = MakeAlert(f, m_Check, m_S.NextAlertId ? m_S.NextAlertId() : 1);
    if (m_S.AddAlert)
        m_S.AddAlert(alert);
    ResetForNext();
}
