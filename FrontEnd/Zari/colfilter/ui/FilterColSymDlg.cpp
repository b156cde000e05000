// Controls, list editing and input checks of the symbol condition dialog.
#include "FrontEnd/Zari/colfilter/ui/FilterColSymDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"
#include "gui/controls/TextEdits.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

namespace tvl::monitor {
namespace {
// Edits the condition of a symbol column, either as one text pattern or as a list of symbols built
// by hand. The caller fills Condition, ColumnType and Heading before exec, whose first call runs
// Init to copy them into the controls. ShowControls and UpdateButtons then keep the controls in
// step with the chosen radio button, and accept checks the input and writes Condition back.
QString Res(int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); }
void Warn(QWidget* owner, int id) { XMessageBox(owner, LoadResString(static_cast<unsigned>(id)), LoadResString(3777), MB_ICONWARNING); }
} // namespace

CFilterColSymDlg::CFilterColSymDlg(QWidget* parent) : QDialog(parent) {
    auto* top = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    radioValue_ = new QRadioButton(Res(3771), this);
    radioText_ = new QRadioButton(Res(3774), this);
    radioList_ = new QRadioButton(Res(3773), this);
    SetCtrlId(radioValue_, 1339);
    SetCtrlId(radioText_, 1340);
    SetCtrlId(radioList_, 1341);
    // The buttons share one parent, so Qt keeps at most one of them checked. The clicked signal
    // comes from the user and not from setChecked, so code that checks a button must call
    // ShowControls itself.
    for (QRadioButton* r : {radioValue_, radioText_, radioList_}) {
        radios->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { ShowControls(); });
    }
    top->addLayout(radios);
    group_ = new QGroupBox(this);
    SetCtrlId(group_, 1332);
    auto* grid = new QGridLayout(group_);
    edit_ = new CFilterEdit(group_);
    SetCtrlId(edit_, 1335);
    list_ = new QListWidget(group_);
    SetCtrlId(list_, 1653);
    // Lets eventFilter see key presses before the list handles them.
    list_->installEventFilter(this);
    add_ = new QPushButton(Res(3771), group_);
    delete_ = new QPushButton(group_);
    clear_ = new QPushButton(Res(6413), group_);
    add_->setText(QStringLiteral("+"));
    delete_->setText(QStringLiteral("-"));
    SetCtrlId(add_, 1090);
    SetCtrlId(delete_, 1092);
    SetCtrlId(clear_, 1562);
    grid->addWidget(edit_, 0, 0);
    grid->addWidget(add_, 0, 1);
    grid->addWidget(list_, 1, 0, 3, 1);
    grid->addWidget(delete_, 1, 1);
    grid->addWidget(clear_, 2, 1);
    top->addWidget(group_);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    SetCtrlId(hint_, 1338);
    top->addWidget(hint_);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(box);
    connect(add_, &QPushButton::clicked, this, &CFilterColSymDlg::OnAdd);
    connect(delete_, &QPushButton::clicked, this, &CFilterColSymDlg::OnDelete);
    connect(clear_, &QPushButton::clicked, this, &CFilterColSymDlg::OnClear);
    connect(edit_, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
}

void CFilterColSymDlg::Init() {
    initialised_ = true;
    setWindowTitle(Res(3770) + QString::fromStdString(Heading));
    edit_->SetSymbolMode(true);
    edit_->setText(QString::fromStdString(Condition.m_strPattern));
    // A kind other than 1 or 3, such as that of a new condition, starts on the text button. Kind 1
    // picks the value button only for a moment, as ShowControls moves on to text.
    QRadioButton* checked = Condition.m_nKind == 1 ? radioValue_ : Condition.m_nKind == 3 ? radioList_ : radioText_;
    radioValue_->setEnabled(false);
    radioText_->setEnabled(ColumnType == 2 || ColumnType == 3);
    radioList_->setEnabled(ColumnType == 3);
    if (ColumnType == 3)
        for (const std::string& v : Condition.Values())
            if (!v.empty())
                list_->addItem(QString::fromStdString(v));
    checked->setChecked(true);
    ShowControls();
}

// Only the first run loads the controls. A later exec on the same dialog shows them as they were
// left, even if Condition was changed in between.
int CFilterColSymDlg::exec() {
    if (!initialised_)
        Init();
    return QDialog::exec();
}

// The edit box serves both modes: it holds the pattern in text mode and the next symbol to add in
// list mode.
void CFilterColSymDlg::ShowControls() {
    const bool listMode = radioList_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(add_), static_cast<QWidget*>(delete_), static_cast<QWidget*>(clear_),
                       static_cast<QWidget*>(list_)})
        w->setVisible(listMode);
    edit_->setVisible(true);
    if (listMode) {
        group_->setTitle(Res(3773));
        hint_->setVisible(false);
    } else {
        radioText_->setChecked(true);  // the value button is never left checked
        group_->setTitle(Res(3774));
        hint_->setVisible(true);
        hint_->setText(Res(6409) + Res(6410));
    }
    UpdateButtons();
}

// Must run after the list's content changes too, since adding an item does not by itself signal a
// new selection and the clear button depends on the count.
void CFilterColSymDlg::UpdateButtons() {
    add_->setEnabled(radioList_->isChecked() && !edit_->text().trimmed().isEmpty());
    delete_->setEnabled(!list_->selectedItems().isEmpty());
    clear_->setEnabled(list_->count() > 0);
}

// Checks the mode and the text again although the button is disabled in those cases, because the
// method is public and can be called directly.
void CFilterColSymDlg::OnAdd() {
    if (!radioList_->isChecked())
        return;
    const QString text = edit_->text().trimmed();
    if (text.isEmpty()) {
        Warn(this, 2664);
        edit_->setFocus();
        return;
    }
    // Duplicates are found without regard to case: with "ABC" in the list, "abc" is refused and
    // left selected for retyping.
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) {
            Warn(this, 6411);
            edit_->selectAll();
            edit_->setFocus();
            return;
        }
    list_->addItem(text);
    edit_->clear();
    edit_->setFocus();
    UpdateButtons();
}

void CFilterColSymDlg::OnDelete() {
    // Deleting a QListWidgetItem also takes it out of its list. With no current item the pointer
    // is null and the delete does nothing.
    delete list_->currentItem();
    UpdateButtons();
}

void CFilterColSymDlg::OnClear() {
    if (list_->count() == 0)
        return;
    if (XMessageBox(this, LoadResString(6412), LoadResString(6413), MB_YESNO | MB_ICONQUESTION) == IDYES)
        list_->clear();
    UpdateButtons();
}

// Returning true consumes the Delete key, so the list does not process it as well.
bool CFilterColSymDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnDelete();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Builds a fresh item, so apart from the operator nothing of the old condition is carried over
// unless a control holds it. The list's symbols are stored in text mode too. A failed check
// returns before QDialog::accept, which keeps the dialog open.
void CFilterColSymDlg::accept() {
    CFilterItem result;
    result.m_nKind = radioList_->isChecked() ? 3 : 2;
    result.m_nOperator = Condition.m_nOperator;
    result.m_strPattern = edit_->text().trimmed().toStdString();
    for (int i = 0; i < list_->count(); ++i)
        result.AddValue(list_->item(i)->text().toStdString());
    if (result.m_nKind == 2 && result.m_strPattern.empty()) {
        Warn(this, 3776);
        edit_->setFocus();
        return;
    }
    if (result.m_nKind == 2 && !PatternFitsFile(result.m_strPattern)) {
        XMessageBox(this, "A filter text cannot hold a comma.", LoadResString(3777), MB_ICONWARNING);
        edit_->setFocus();
        return;
    }
    if (result.m_nKind == 3 && result.Values().empty()) {
        Warn(this, 6414);
        edit_->setFocus();
        return;
    }
    // Assigned only after the checks have passed, so a refused input or Cancel leaves the caller's
    // condition as it was.
    Condition = result;
    QDialog::accept();
}

} // namespace tvl::monitor
