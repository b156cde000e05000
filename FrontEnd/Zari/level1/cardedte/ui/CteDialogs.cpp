// Add, Delete, Clear all, Import, Export and OK of the list editor; the five boxes of the defaults.
#include "FrontEnd/Zari/level1/cardedte/ui/CteDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "FrontEnd/Zari/level1/cardedte/core/CteListFile.h"
#include "FrontEnd/Zari/dialogs/KeypadDlgs.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/QtyEdit.h"
#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

namespace {
using l1ui::Ctrl;
using l1ui::Res;
// Without autoDefault, Enter in the name field does not press one of these buttons. The control id
// doubles as the id of the text.
QPushButton* Button(QWidget* parent, int id, const char* english)
{
    auto* b = Ctrl<QPushButton>(parent, id);
    b->setText(Res(id, english));
    b->setAutoDefault(false);
    return b;
}
// Puts the path in place of the first "%s": for "a.dat" the English text becomes "Cannot open the
// file a.dat." A text without the mark comes back unchanged.
std::string Format2935(const std::string& path)
{
    std::string t = GuiResText(2935, "Cannot open the file %s.");
    const std::size_t at = t.find("%s");
    return at == std::string::npos ? t : t.replace(at, 2, path);
}
} // namespace

// The editor works on a copy of the list in m_Model; the kind's file changes only when OnSave
// writes it. The kind chooses the title and the file, while all else is the same for symbols and
// contras.
CCteListDlg::CCteListDlg(int kind, WarnFn warn, AskFn ask, QWidget* parent)
    : QDialog(parent), m_nKind(kind), m_Warn(std::move(warn)), m_Ask(std::move(ask))
{
    setWindowTitle(kind == 1 ? Res(4912, "Add Symbols") : Res(4913, "Edit Contras"));
    m_pName = Ctrl<QLineEdit>(this, 1308);
    m_pList = Ctrl<CCheckListBox>(this, 1653);
    auto* keypad = Button(this, 1992, "Keypad");
    m_pAdd = Button(this, 1090, "Add");
    m_pDelete = Button(this, 1651, "Delete");
    m_pClear = Button(this, 1654, "Clear All");
    auto* import = Button(this, 1645, "Import...");
    auto* exportButton = Button(this, 1647, "Export...");
    auto* ok = Button(this, 1993, "OK");
    auto* cancel = Button(this, 2, "Cancel");
    auto* g = new QGridLayout(this);
    g->addWidget(m_pName, 0, 0);
    g->addWidget(keypad, 0, 1);
    g->addWidget(m_pAdd, 0, 2);
    g->addWidget(m_pList, 1, 0, 5, 2);
    g->addWidget(m_pDelete, 1, 2);
    g->addWidget(m_pClear, 2, 2);
    g->addWidget(import, 3, 2);
    g->addWidget(exportButton, 4, 2);
    g->addWidget(ok, 6, 1);
    g->addWidget(cancel, 6, 2);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pClear, &QPushButton::clicked, this, [this] { OnClearAll(); });
    // OK goes through OnSave and not through accept, which this class overrides to do nothing.
    connect(ok, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The on-screen keypad over this dialog's rectangle; its typed text is added on OK.
    OpenKeypad = [this](std::string& typed) {
        const QRect r = frameGeometry();
        tvl::dialogs::CKeypadDlg dlg(r.left(), r.top(), r.right(), r.bottom(), this);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        typed = dlg.m_strText;
        return true;
    };
    connect(keypad, &QPushButton::clicked, this, [this] {
        std::string typed;
        if (OpenKeypad && OpenKeypad(typed)) {
            m_pName->setText(QString::fromStdString(typed));
            // Takes the same way as the Add button, so a duplicate or a comma typed on the keypad
            // gives the same warning.
            OnAdd();
        }
    });
    connect(import, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QString(), Res(4918, "names.dat"), Res(2754, "*.dat"));
        // A cancelled file dialog returns an empty path, which must not replace the list with
        // nothing.
        if (!path.isEmpty())
            Import(path.toStdString());
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QString(), Res(4918, "names.dat"), Res(2754, "*.dat"));
        if (!path.isEmpty())
            Export(path.toStdString());
    });
    connect(m_pName, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    const std::string path = cte::ListPath(kind);
    if (!path.empty())
        m_Model.Entries = cte::ReadList(path);
    Show();
}

// Rebuilds the list box from the model, so rows and entries share the same index, on which Pull
// relies. Ticks not pulled beforehand are lost.
void CCteListDlg::Show()
{
    m_pList->ResetContent();
    for (const CCteListEntry& e : m_Model.Entries) {
        const int i = m_pList->AddString(QString::fromStdString(e.Name));
        m_pList->SetCheck(i, e.Favourite);
    }
    UpdateButtons();
}

// The ticks and the selection as the trader left them.
void CCteListDlg::Pull()
{
    for (int i = 0; i < m_pList->GetCount() && i < static_cast<int>(m_Model.Entries.size()); ++i)
        m_Model.Entries[static_cast<std::size_t>(i)].Favourite = m_pList->GetCheck(i);
    m_Model.Selected = m_pList->currentRow();
}

// Runs on each change of the name or the current row and after every rebuild. CanAdd belongs to
// the model, so the button follows the model's own rule for names.
void CCteListDlg::UpdateButtons()
{
    m_pAdd->setEnabled(m_Model.CanAdd(m_pName->text().toStdString()));
    m_pDelete->setEnabled(m_pList->currentRow() >= 0);
    m_pClear->setEnabled(m_pList->GetCount() > 0);
}

void CCteListDlg::OnAdd()
{
    // The ticks are saved first, because a successful add rebuilds the list from the model.
    Pull();
    switch (m_Model.Add(m_pName->text().toStdString())) {
    case CCteListModel::AddResult::Added:
        Show();
        // The added name stays selected, so the next one can be typed over it.
        m_pName->selectAll();
        break;
    case CCteListModel::AddResult::Duplicate:
        if (m_Warn)
            m_Warn(GuiResText(4914, "The entry is already in the list."), 4915);
        break;
    case CCteListModel::AddResult::HasComma:
        if (m_Warn)
            m_Warn("A name cannot contain a comma.", 4915);
        break;
    case CCteListModel::AddResult::Nothing: break;
    }
}

void CCteListDlg::OnDelete()
{
    // Pull hands the current row to the model, whose Delete takes no argument and has only
    // Selected to go by.
    Pull();
    m_Model.Delete();
    Show();
}

void CCteListDlg::OnClearAll()
{
    // Without an Ask callback the list is cleared with no question. Like the other edits this
    // reaches the file only on OK, so Cancel still brings the old list back.
    if (m_Ask && !m_Ask(GuiResText(4916, "Remove all entries?"), 4917))
        return;
    m_Model.Clear();
    Show();
}

// Shared by OK and Export, so both write the ticks as they stand now. A failure is reported with
// the path and returned, leaving the list in the dialog.
bool CCteListDlg::SaveTo(const std::string& path)
{
    Pull();
    if (cte::WriteList(path, m_Model.Entries))
        return true;
    if (m_Warn)
        m_Warn(Format2935(path), 415);
    return false;
}

void CCteListDlg::OnSave()
{
    // The qualified call is needed: the class's own accept is empty and would leave the dialog
    // open.
    if (SaveTo(cte::ListPath(m_nKind)))
        QDialog::accept();
}

// Replaces the whole list and does not merge. The old selection is dropped because its row number
// would point into a different list.
void CCteListDlg::Import(const std::string& path)
{
    m_Model.Entries = cte::ReadList(path);
    m_Model.Selected = -1;
    Show();
}

// Writes a copy to the chosen path; the dialog stays open and the kind's own file is not involved.
bool CCteListDlg::Export(const std::string& path) { return SaveTo(path); }

// Offers the current acronyms and accounts from the caller and reads both name lists from their
// files. Nothing is written back here; the caller takes the values with TakeInto after OK.
CCteSettings::CCteSettings(const CCteWindowSettings& s, const std::vector<std::string>& acronyms,
                           const std::vector<std::string>& accounts, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(Res(33144, "Defaults"));
    m_pQty = Ctrl<CQtyEdit>(this, 1584);
    auto combo = [this](int id) {
        auto* c = Ctrl<QComboBox>(this, id);
        tvlgui::SetComboEditable(c, true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    m_pSym = combo(1008);
    m_pContra = combo(1610);
    m_pAck = combo(1009);
    m_pAcct = combo(1587);
    for (const std::string& a : accounts)
        if (!a.empty())
            m_pAcct->addItem(QString::fromStdString(a));
    for (const std::string& a : acronyms)
        m_pAck->addItem(QString::fromStdString(a));
    for (const CCteListEntry& e : cte::ReadList(cte::ListPath(1)))
        m_pSym->addItem(QString::fromStdString(e.Name));
    for (const CCteListEntry& e : cte::ReadList(cte::ListPath(2)))
        m_pContra->addItem(QString::fromStdString(e.Name));
    // The defaults go in after the items, because the first item added to an empty combo box would
    // overwrite the edit text.
    m_pQty->setText(QString::fromStdString(s.DefQty));
    m_pSym->setEditText(QString::fromStdString(s.DefSym));
    m_pContra->setEditText(QString::fromStdString(s.DefContra));
    m_pAck->setEditText(QString::fromStdString(s.DefAck));
    m_pAcct->setEditText(QString::fromStdString(s.DefAcct));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    auto* f = new QFormLayout(this);
    f->addRow(Res(1584, "Quantity"), m_pQty);
    f->addRow(Res(1008, "Symbol"), m_pSym);
    f->addRow(Res(1610, "Contra"), m_pContra);
    f->addRow(Res(1009, "Acronym"), m_pAck);
    f->addRow(Res(1587, "Account"), m_pAcct);
    f->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Copies the texts as they stand, without trimming or checks. Commas in the quantity are kept too;
// the form's Card removes them when it reads the box.
void CCteSettings::TakeInto(CCteWindowSettings& s) const
{
    s.DefQty = m_pQty->text().toStdString();
    s.DefSym = m_pSym->currentText().toStdString();
    s.DefContra = m_pContra->currentText().toStdString();
    s.DefAck = m_pAck->currentText().toStdString();
    s.DefAcct = m_pAcct->currentText().toStdString();
}
