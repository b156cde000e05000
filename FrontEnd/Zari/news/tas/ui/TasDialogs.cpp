// The market-centre, exception-list and symbol-list dialogs of the time and sales window.
#include "FrontEnd/Zari/news/tas/ui/TasDialogs.h"

#include "FrontEnd/Zari/news/tas/TasSettingsFile.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasShell.h"
#include "FrontEnd/Zari/news/tas/ui/TasTexts.h"
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"
#include "gui/controls/EditCombos.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::tas {

namespace {
// Builds three dialogs that edit lists of the time and sales window and differ in when an edit
// counts. The market dialog collects its letters on OK, the exception dialog changes its own
// vectors with each button press, and the symbol dialog forwards each edit to CTasFrame, which
// subscribes or unsubscribes at once. The list rules themselves come from TasSettingsFile. In the
// exception dialog the list box rows and m_Entries must stay index for index alike.
std::string TasText(int id) { return LoadResString(static_cast<unsigned>(id)); }

QPushButton* Button(QWidget* parent, const QString& text, int id)
{
    auto* b = new QPushButton(text, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit field
    // could then press one of them.
    b->setAutoDefault(false);
    SetCtrlId(b, id);
    return b;
}
} // namespace

// ---- market centres ----

CTasMarketsDlg::CTasMarketsDlg(const std::string& marketList, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(TasRes(64600, "Market Centers"));
    auto* layout = new QGridLayout(this);
    m_pList = new QListWidget(this);
    SetCtrlId(m_pList, kList);
    for (const std::string& e : MarketCentreEntries()) {
        auto* item = new QListWidgetItem(QString::fromStdString(e), m_pList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The entry's first letter decides the tick; letters of marketList with no entry get no
        // row and so vanish on OK.
        item->setCheckState(marketList.find(e[0]) != std::string::npos ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(m_pList, 0, 0, 3, 1);
    QPushButton* none = Button(this, TasRes(64601, "Clear All"), kNone);
    QPushButton* all = Button(this, TasRes(64602, "Select All"), kAll);
    layout->addWidget(all, 0, 1);
    layout->addWidget(none, 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 3, 0, 1, 2);
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
    // accept is virtual, so this reaches the override that fills m_strList.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CTasMarketsDlg::SetAll(bool checked)
{
    for (int i = 0; i < m_pList->count(); ++i)
        m_pList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CTasMarketsDlg::accept()
{
    // The result is built here and nowhere else, so after Cancel MarketList() is empty and not the
    // list passed in. Rows follow the table, which gives the letters in table order.
    m_strList.clear();
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->checkState() == Qt::Checked)
            m_strList += m_pList->item(i)->text().toStdString()[0];
    QDialog::accept();
}

// ---- exception list ----

CTasExceptionListDlg::CTasExceptionListDlg(const std::vector<int>& conditions, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(TasRes(64603, "Exception List"));
    auto* layout = new QGridLayout(this);
    m_pEdit = new QLineEdit(this);
    SetCtrlId(m_pEdit, kEdit);
    m_pListBox = new QListWidget(this);
    SetCtrlId(m_pListBox, kList);
    QPushButton* add = Button(this, TasRes(64604, "Add"), kAdd);
    QPushButton* remove = Button(this, TasRes(64605, "Remove"), kRemove);
    QPushButton* clear = Button(this, TasRes(64606, "Clear"), kClear);
    layout->addWidget(m_pEdit, 0, 0);
    layout->addWidget(add, 0, 1);
    layout->addWidget(m_pListBox, 1, 0, 3, 1);
    layout->addWidget(remove, 1, 1);
    layout->addWidget(clear, 2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 4, 0, 1, 2);
    // The numbers are entered in three places in the same order, so a list box row can serve as
    // index into m_Entries.
    for (int c : conditions) {
        m_Entries.push_back(std::to_string(c));
        m_List.push_back(c);
        m_pListBox->addItem(QString::number(c));
    }
    connect(add, &QPushButton::clicked, this, &CTasExceptionListDlg::AddTyped);
    connect(m_pEdit, &QLineEdit::returnPressed, this, &CTasExceptionListDlg::AddTyped);
    connect(remove, &QPushButton::clicked, this, &CTasExceptionListDlg::RemoveSelected);
    connect(clear, &QPushButton::clicked, this, &CTasExceptionListDlg::ClearAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CTasExceptionListDlg::AddTyped()
{
    bool duplicate = false;
    // Empty input falls through both branches without a message. After success the typed text is
    // selected, so the next number replaces it.
    if (AddException(m_Entries, m_List, m_pEdit->text().toStdString(), duplicate)) {
        m_pListBox->addItem(QString::fromStdString(m_Entries.back()));
        m_pEdit->selectAll();
    } else if (duplicate) {
        XMessageBox(this, TasText(6019), TasText(6020), MB_OK | MB_ICONWARNING);
    }
}

void CTasExceptionListDlg::RemoveSelected()
{
    const int row = m_pListBox->currentRow();
    if (row < 0)
        return;
    // row indexes m_Entries as well, so both must lose the same position. takeItem hands the item
    // over to the caller, hence the delete.
    RemoveException(m_Entries, m_List, static_cast<std::size_t>(row));
    delete m_pListBox->takeItem(row);
}

void CTasExceptionListDlg::ClearAll()
{
    if (XMessageBox(this, TasText(6021), TasText(6022), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_Entries.clear();
    m_List.clear();
    m_pListBox->clear();
}

// ---- symbol list ----

CTasSymbolListDlg::CTasSymbolListDlg(CTasFrame& frame, QWidget* parent)
    : CNameListDialog(*this,
                      {kEntry, kList, kAdd, kRemove, kClear, 4790, 6198, 4912, 6199, 6200, 7389,
                       static_cast<std::size_t>(kMaxListSymbols), true},
                      parent),
      CTasSymbolListOwner(frame)
{
    // Filled in the body because CTasSymbolListOwner is constructed after CNameListDialog; during
    // that base's constructor the owner reference points to an object not yet built.
    FillList();
}

std::vector<std::string> CTasSymbolListOwner::ListedNames() const { return m_Frame.View()->Model().ListedSymbols(); }

void CTasSymbolListOwner::AddListedName(const std::string& name)
{
    // AddListSymbol takes its symbol from the box, so the name must be put there first. Its limit
    // and duplicate checks then apply to names from the dialog too.
    m_Frame.SymbolBar()->SymbolBox()->setCurrentText(QString::fromStdString(name));
    m_Frame.AddListSymbol();
}

void CTasSymbolListOwner::RemoveListedName(const std::string& name) { m_Frame.RemoveListSymbol(name); }

// false skips the frame's own question.
void CTasSymbolListOwner::ClearListedNames() { m_Frame.ClearListSymbols(false); }

} // namespace tvl::tas
