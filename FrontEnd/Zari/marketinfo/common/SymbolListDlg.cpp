// The market information windows' symbol-list dialog.
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"

#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/core/CheckedFormat.h"
#include "FrontEnd/Zari/marketinfo/core/SymbolFile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::marketinfo {

namespace {

// The file chooser's filter from the language's "name|pattern|name|pattern||" text.
QString SymbolFileFilter()
{
    // Skipping empty parts drops the closing "||". The fallback text leaves four parts, of which
    // the loop keeps parts 0 and 2, the names.
    const QStringList parts = MarketText(6203, "List files (*.lst)|*.lst|All files (*.*)|*.*||").split('|', Qt::SkipEmptyParts);
    QStringList names;
    for (int i = 0; i < parts.size(); i += 2)
        names << parts[i];
    // Qt takes the pattern from the brackets in each name, giving "List files (*.lst);;All files
    // (*.*)"; that is why the separate pattern parts can be left out.
    return names.join(";;");
}

} // namespace

// Builds the controls as children of the dialog, so Qt deletes them with it. The list is filled
// from a copy of the symbols, and nothing flows back to the caller until it asks Symbols().
CSymbolListDlg::CSymbolListDlg(const std::vector<std::string>& symbols, SymbolListRules rules, QWidget* parent)
    : QDialog(parent), m_Rules(std::move(rules))
{
    setWindowTitle(MarketText(4790, "Symbol List"));
    setObjectName("symbolListDlg");
    auto* layout = new QVBoxLayout(this);
    m_pEdit = new QLineEdit(this);
    SetCtrlId(m_pEdit, 1308);
    m_pList = new QListWidget(this);
    SetCtrlId(m_pList, 1653);
    for (const std::string& s : symbols)
        if (!s.empty())
            m_pList->addItem(QString::fromStdString(s));
    auto* buttons = new QHBoxLayout;
    const auto button = [&](int id, const char* label) {
        auto* b = new QPushButton(tr(label), this);
        SetCtrlId(b, id);
        buttons->addWidget(b);
        return b;
    };
    m_pAdd = button(1090, "Add");
    m_pRemove = button(1651, "Remove");
    m_pClear = button(1654, "Clear");
    QPushButton* load = button(1645, "Load...");
    QPushButton* save = button(1647, "Save...");
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pEdit, &QLineEdit::returnPressed, this, [this] { OnAdd(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] {
        // Deleting an item also takes it out of the list widget, and deleting a null current item
        // does nothing. The buttons are set afterwards so that they see the new count.
        delete m_pList->currentItem();
        UpdateButtons();
    });
    connect(m_pClear, &QPushButton::clicked, this, [this] {
        if (XMessageBox(this, LoadResString(6199), LoadResString(6200), MB_YESNO | MB_ICONQUESTION) == IDYES)
            m_pList->clear();
        UpdateButtons();
    });
    connect(load, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, {}, MarketText(6202, "List.lst"), SymbolFileFilter());
        // A cancelled chooser gives an empty path, and the list stays as it was.
        if (!path.isEmpty())
            LoadFile(path.toStdString());
    });
    connect(save, &QPushButton::clicked, this, [this] {
        // A chooser object is used here, not the static call of the load button, because the
        // default suffix has to be set: a name typed without an extension then gets one.
        QFileDialog chooser(this, {}, MarketText(6202, "List.lst"), SymbolFileFilter());
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        chooser.setDefaultSuffix(MarketText(6201, "lst"));
        if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
            SaveFile(chooser.selectedFiles().front().toStdString());
    });
    connect(m_pEdit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_pEdit);
    layout->addWidget(m_pList);
    layout->addLayout(buttons);
    layout->addWidget(box);
    // The list was filled before its signals were connected, so the buttons need this first call
    // to match the contents.
    UpdateButtons();
}

// Must run after a change that the connected signals do not report, such as an item added without
// becoming current. Add uses the same trimming as OnAdd, so text of blanks alone leaves it
// disabled.
void CSymbolListDlg::UpdateButtons()
{
    m_pAdd->setEnabled(!m_pEdit->text().trimmed().isEmpty());
    m_pRemove->setEnabled(m_pList->currentItem() != nullptr);
    m_pClear->setEnabled(m_pList->count() > 0);
}

// Both the owner of the dialog and SaveFile take the list from here, so a saved file holds the
// same symbols as an accepted dialog.
std::vector<std::string> CSymbolListDlg::Symbols() const
{
    std::vector<std::string> out;
    for (int i = 0; i < m_pList->count(); ++i)
        if (!m_pList->item(i)->text().isEmpty())
            out.push_back(m_pList->item(i)->text().toStdString());
    return out;
}

void CSymbolListDlg::OnAdd()
{
    const QString s = m_pEdit->text().trimmed();
    // The return key in the edit comes here even while the Add button is disabled, so blank text
    // has to be stopped again.
    if (s.isEmpty())
        return;
    // With "IBM" in the list, "ibm" is refused. The edit keeps its text then, so that it can be
    // corrected.
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->text().compare(s, Qt::CaseInsensitive) == 0) {
            XMessageBox(this, MarketText(6198, "That symbol is already in the list.").toStdString(),
                        MarketText(4912, "Add Symbols").toStdString(), MB_OK | MB_ICONWARNING);
            return;
        }
    m_pList->addItem(s);
    // The added text stays selected, so typing the next symbol replaces it.
    m_pEdit->selectAll();
    UpdateButtons();
}

// Shared by load and save. The path fills the placeholder of text 2935; FormatChecked shows that
// text unformatted if its placeholders do not match one text argument.
void CSymbolListDlg::FileWarning(const std::string& path)
{
    XMessageBox(this, FormatChecked(2935, LoadResString(2935), {path}), LoadResString(m_Rules.FileErrorCaption),
                MB_OK | MB_ICONWARNING);
}

bool CSymbolListDlg::LoadFile(const std::string& path)
{
    if (path.empty())
        return false;
    // Reading goes into a local list first, so a file that cannot be read leaves the shown symbols
    // untouched.
    std::vector<std::string> symbols;
    if (!LoadSymbolFile(path, m_Rules.Root, m_Rules.IsSpread, symbols)) {
        FileWarning(path);
        return false;
    }
    m_pList->clear();
    // Unlike OnAdd, this does not look for repeats, so a symbol that LoadSymbolFile returns twice
    // is shown twice.
    for (const std::string& s : symbols)
        if (!s.empty())
            m_pList->addItem(QString::fromStdString(s));
    UpdateButtons();
    return true;
}

bool CSymbolListDlg::SaveFile(const std::string& path)
{
    if (WriteSymbolFile(path, Symbols()))
        return true;
    FileWarning(path);
    return false;
}

} // namespace tvl::marketinfo
