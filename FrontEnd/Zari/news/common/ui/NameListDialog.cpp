// The list dialog: the list box mirrors the owner's names; every change goes to the owner first.
#include "FrontEnd/Zari/news/common/ui/NameListDialog.h"

#include "FrontEnd/Zari/news/common/NameList.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tvl::news {

namespace {

// Auto-default is turned off so that the dialog does not treat these buttons as candidates for
// Enter, which is meant to add the entry.
QPushButton* ListButton(QWidget* parent, const QString& text, int id) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    SetCtrlId(b, id);
    return b;
}

} // namespace

// The setup is copied but the owner is held by reference, so the owner must outlive the dialog. No
// names are read here: the list stays empty until FillList is called.
CNameListDialog::CNameListDialog(INameListOwner& owner, const NameListDialogSetup& setup, QWidget* parent)
    : QDialog(parent), m_Owner(owner), m_Setup(setup) {
    setWindowTitle(QString::fromStdString(LoadResString(setup.Caption)));
    auto* layout = new QGridLayout(this);
    m_pEntry = new QLineEdit(this);
    SetCtrlId(m_pEntry, setup.Entry);
    m_pList = new QListWidget(this);
    SetCtrlId(m_pList, setup.List);
    m_pAdd = ListButton(this, tr("Add"), setup.Add);
    m_pRemove = ListButton(this, tr("Remove"), setup.Remove);
    m_pClear = ListButton(this, tr("Remove All"), setup.Clear);
    // Close and Cancel both end in reject, OK in accept. Changes have reached the owner by then,
    // so Cancel takes nothing back here.
    auto* close = new QDialogButtonBox(setup.OkCancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                      : QDialogButtonBox::Close,
                                       this);
    layout->addWidget(m_pEntry, 0, 0);
    layout->addWidget(m_pAdd, 0, 1);
    layout->addWidget(m_pList, 1, 0, 3, 1);
    layout->addWidget(m_pRemove, 1, 1);
    layout->addWidget(m_pClear, 2, 1);
    layout->addWidget(close, 4, 0, 1, 2);
    connect(m_pAdd, &QPushButton::clicked, this, &CNameListDialog::AddEntry);
    connect(m_pRemove, &QPushButton::clicked, this, &CNameListDialog::RemoveSelected);
    connect(m_pClear, &QPushButton::clicked, this, &CNameListDialog::ClearAll);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(close, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pEntry, &QLineEdit::textChanged, this, &CNameListDialog::UpdateStates);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CNameListDialog::UpdateStates);
    // Nothing has been typed or listed yet, so this first call disables all three buttons.
    UpdateStates();
}

// The entry is judged after trimming, so typing only blanks leaves Add disabled. A current row of
// -1 means that no line is chosen.
void CNameListDialog::UpdateStates() {
    m_pAdd->setEnabled(!TrimName(m_pEntry->text().toStdString()).empty());
    m_pRemove->setEnabled(m_pList->currentRow() >= 0);
    m_pClear->setEnabled(m_pList->count() > 0);
}

void CNameListDialog::FillList() {
    m_pList->clear();
    // Empty names are skipped, so the box can show fewer lines than the owner returns.
    for (const std::string& s : m_Owner.ListedNames())
        if (!s.empty())
            m_pList->addItem(QString::fromStdString(s));
    // The connected signals report the entry's text and the current row, not the number of lines,
    // so Remove All needs this call.
    UpdateStates();
}

void CNameListDialog::AddEntry() {
    const std::string text = TrimName(m_pEntry->text().toStdString());
    std::vector<std::string> lines;
    for (int i = 0; i < m_pList->count(); ++i)
        lines.push_back(m_pList->item(i)->text().toStdString());
    // The check runs against the lines shown, not the owner's names, so the limit counts only what
    // the box holds.
    switch (CheckNameListAdd(lines, text, m_Setup.Max, m_Setup.Caseless)) {
    case NameListAdd::Empty:
        // Enter gets here even while Add is disabled, so a blank entry is dropped without a
        // message.
        return;
    case NameListAdd::Duplicate:
        XMessageBox(this, LoadResString(m_Setup.Duplicate), LoadResString(m_Setup.DuplicateCaption),
                    MB_OK | MB_ICONWARNING);
        return;
    case NameListAdd::Full:
        XMessageBox(this, LoadResString(m_Setup.Full), LoadResString(m_Setup.DuplicateCaption), MB_OK | MB_ICONWARNING);
        return;
    case NameListAdd::Add:
        break;
    }
    // The owner returns no result, so the line is added whatever it did with the name.
    m_Owner.AddListedName(text);
    m_pList->addItem(QString::fromStdString(text));
    // The text stays but is selected, so typing the next name replaces it.
    m_pEntry->selectAll();
    UpdateStates();
}

void CNameListDialog::RemoveSelected() {
    const int row = m_pList->currentRow();
    if (row < 0)
        return;
    // The owner removes by text, not by row, and must be told while the item still exists.
    m_Owner.RemoveListedName(m_pList->item(row)->text().toStdString());
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_pList->takeItem(row);
    UpdateStates();
}

void CNameListDialog::ClearAll() {
    // Any answer but Yes leaves both the owner and the box untouched.
    if (XMessageBox(this, LoadResString(m_Setup.ClearText), LoadResString(m_Setup.ClearCaption),
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_Owner.ClearListedNames();
    m_pList->clear();
    UpdateStates();
}

void CNameListDialog::keyPressEvent(QKeyEvent* e) {
    // Enter stops here, since QDialog would use it to click a default button. Other keys go on, so
    // Escape still closes the dialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        AddEntry();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace tvl::news
