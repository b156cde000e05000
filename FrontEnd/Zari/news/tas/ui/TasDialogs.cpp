// The market-centre, exception-list and symbol-list dialogs of the time and sales window.
#include "FrontEnd/Zari/news/tas/ui/TasDialogs.h"

#include "FrontEnd/Zari/news/tas/TasSettingsFile.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasShell.h"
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
std::string TasText(int id) { return LoadResString(static_cast<unsigned>(id)); }

QPushButton* Button(QWidget* parent, const QString& text, int id)
{
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    SetCtrlId(b, id);
    return b;
}
} // namespace

// ---- market centres ----

CTasMarketsDlg::CTasMarketsDlg(const std::string& marketList, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Market Centers"));
    auto* layout = new QGridLayout(this);
    m_pList = new QListWidget(this);
    SetCtrlId(m_pList, kList);
    for (const std::string& e : MarketCentreEntries()) {
        auto* item = new QListWidgetItem(QString::fromStdString(e), m_pList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(marketList.find(e[0]) != std::string::npos ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(m_pList, 0, 0, 3, 1);
    QPushButton* none = Button(this, tr("Clear All"), kNone);
    QPushButton* all = Button(this, tr("Select All"), kAll);
    layout->addWidget(all, 0, 1);
    layout->addWidget(none, 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 3, 0, 1, 2);
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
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
    m_strList.clear();
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->checkState() == Qt::Checked)
            m_strList += m_pList->item(i)->text().toStdString()[0];
    QDialog::accept();
}

// ---- exception list ----

CTasExceptionListDlg::CTasExceptionListDlg(const std::vector<int>& conditions, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Exception List"));
    auto* layout = new QGridLayout(this);
    m_pEdit = new QLineEdit(this);
    SetCtrlId(m_pEdit, kEdit);
    m_pListBox = new QListWidget(this);
    SetCtrlId(m_pListBox, kList);
    QPushButton* add = Button(this, tr("Add"), kAdd);
    QPushButton* remove = Button(this, tr("Remove"), kRemove);
    QPushButton* clear = Button(this, tr("Clear"), kClear);
    layout->addWidget(m_pEdit, 0, 0);
    layout->addWidget(add, 0, 1);
    layout->addWidget(m_pListBox, 1, 0, 3, 1);
    layout->addWidget(remove, 1, 1);
    layout->addWidget(clear, 2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 4, 0, 1, 2);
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

CTasSymbolListDlg::CTasSymbolListDlg(CTasFrame& frame, QWidget* parent) : QDialog(parent), m_Frame(frame)
{
    setWindowTitle(QString::fromStdString(TasText(4790)));
    auto* layout = new QGridLayout(this);
    m_pEntry = new QLineEdit(this);
    SetCtrlId(m_pEntry, kEntry);
    m_pList = new QListWidget(this);
    SetCtrlId(m_pList, kList);
    m_pAdd = Button(this, tr("Add"), kAdd);
    m_pRemove = Button(this, tr("Remove"), kRemove);
    m_pClear = Button(this, tr("Clear"), kClear);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(m_pEntry, 0, 0);
    layout->addWidget(m_pAdd, 0, 1);
    layout->addWidget(m_pList, 1, 0, 3, 1);
    layout->addWidget(m_pRemove, 1, 1);
    layout->addWidget(m_pClear, 2, 1);
    layout->addWidget(close, 4, 0, 1, 2);
    connect(m_pAdd, &QPushButton::clicked, this, &CTasSymbolListDlg::AddEntry);
    connect(m_pRemove, &QPushButton::clicked, this, &CTasSymbolListDlg::RemoveSelected);
    connect(m_pClear, &QPushButton::clicked, this, &CTasSymbolListDlg::ClearAll);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pEntry, &QLineEdit::textChanged, this, &CTasSymbolListDlg::UpdateStates);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CTasSymbolListDlg::UpdateStates);
    FillList();
}

void CTasSymbolListDlg::UpdateStates()
{
    m_pAdd->setEnabled(!Trim(m_pEntry->text().toStdString()).empty());
    m_pRemove->setEnabled(m_pList->currentRow() >= 0);
    m_pClear->setEnabled(m_pList->count() > 0);
}

void CTasSymbolListDlg::FillList()
{
    m_pList->clear();
    for (const std::string& s : m_Frame.View()->Model().ListedSymbols())
        m_pList->addItem(QString::fromStdString(s));
    UpdateStates();
}

void CTasSymbolListDlg::AddEntry()
{
    const std::string text = Trim(m_pEntry->text().toStdString());
    if (text.empty())
        return;
    std::vector<std::string> lines;
    for (int i = 0; i < m_pList->count(); ++i)
        lines.push_back(m_pList->item(i)->text().toStdString());
    if (lines.size() >= static_cast<std::size_t>(kMaxListSymbols)) {
        XMessageBox(this, TasText(7389), TasText(4912), MB_OK | MB_ICONWARNING);
        return;
    }
    if (ListHolds(lines, text)) {
        XMessageBox(this, TasText(6198), TasText(4912), MB_OK | MB_ICONWARNING);
        return;
    }
    m_Frame.SymbolBar()->SymbolBox()->setCurrentText(QString::fromStdString(text));
    m_Frame.AddListSymbol();
    m_pList->addItem(QString::fromStdString(text));
    m_pEntry->selectAll();
    UpdateStates();
}

void CTasSymbolListDlg::RemoveSelected()
{
    const int row = m_pList->currentRow();
    if (row < 0)
        return;
    m_Frame.RemoveListSymbol(m_pList->item(row)->text().toStdString());
    delete m_pList->takeItem(row);
    UpdateStates();
}

void CTasSymbolListDlg::ClearAll()
{
    if (XMessageBox(this, TasText(6199), TasText(6200), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_Frame.ClearListSymbols(false);
    m_pList->clear();
    UpdateStates();
}

void CTasSymbolListDlg::keyPressEvent(QKeyEvent* e)
{
    // Enter adds the typed symbol; the dialog stays open.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        AddEntry();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace tvl::tas
