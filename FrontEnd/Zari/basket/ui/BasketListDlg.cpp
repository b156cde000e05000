// The start-up basket list dialog: one full path a line; a file chosen twice stays twice (the
// second opening is refused at start-up as already open).
#include "FrontEnd/Zari/basket/ui/BasketListDlg.h"
#include "FrontEnd/Zari/basket/BasketFile.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "platform/core/Paths.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

namespace tvl::basket {
namespace {

// The dialog edits a copy of the caller's path list: the constructor fills the list widget from
// it, the buttons change the widget alone, and accept writes the rows back through the m_List
// reference. Adding goes through the replaceable ChooseFiles function, then a check on each path.
// Because m_List is a reference, the caller's vector must outlive the dialog.
QString T(int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); }

} // namespace

CBasketListDlg::CBasketListDlg(std::vector<std::string>& list, QWidget* parent) : QDialog(parent), m_List(list)
{
    setObjectName("basketListDlg");
    SetCtrlId(this, IDD);
    setWindowTitle(T(IDD).isEmpty() ? T(33239) : T(IDD));
    auto* grid = new QGridLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName("list");
    SetCtrlId(m_pList, IDC_LIST);
    for (const std::string& p : list)
        m_pList->addItem(QString::fromStdString(p));
    // The list spans rows 0 to 3 beside the three buttons in rows 0 to 2, so the OK and Cancel box
    // has to start at row 4.
    grid->addWidget(m_pList, 0, 0, 4, 1);
    int row = 0;
    for (auto [id, text, slot] : {std::tuple{IDC_ADD, "Add...", &CBasketListDlg::OnAdd},
                                  std::tuple{IDC_REMOVE, "Remove", &CBasketListDlg::OnRemove},
                                  std::tuple{IDC_CLEAR, "Clear", &CBasketListDlg::OnClear}}) {
        auto* b = new QPushButton(tr(text), this);
        SetCtrlId(b, id);
        connect(b, &QPushButton::clicked, this, slot);
        grid->addWidget(b, row++, 1);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    connect(box, &QDialogButtonBox::accepted, this, &CBasketListDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CBasketListDlg::reject);
    grid->addWidget(box, 4, 0, 1, 2);
    ChooseFiles = [this] {
        // The basket folder, where the window keeps its baskets.
        const std::string folder = MapPath(LoadResString(2764));
        // The error code overload keeps a failed folder creation from throwing; the file dialog
        // still opens.
        std::error_code ec;
        if (!folder.empty())
            std::filesystem::create_directories(folder, ec);
        QFileDialog d(this, {}, QString::fromStdString(folder), tvl::dialogs::FileDialogFilter(LoadResString(2754)));
        d.setFileMode(QFileDialog::ExistingFiles);
        d.setOption(QFileDialog::ReadOnly, false);
        d.setDefaultSuffix(T(2755).remove('.'));
        std::vector<std::string> files;
        // Cancelling leaves the vector empty, so OnAdd then adds nothing.
        if (d.exec() == QDialog::Accepted)
            for (const QString& f : d.selectedFiles())
                files.push_back(f.toStdString());
        return files;
    };
}

// Paths are judged one by one: with three chosen and a comma in the second, the first and third
// are added and a warning names the second.
void CBasketListDlg::OnAdd()
{
    if (!ChooseFiles)
        return;
    // StartupBaskets is a comma-separated list: a path with a comma would come back split.
    for (const std::string& f : ChooseFiles())
        if (FitsPathList(f))
            m_pList->addItem(QString::fromStdString(f));
        else
            XMessageBox(this, tvl::FormatResText(LoadResString(61906), {f}), LoadResString(511), MB_OK | MB_ICONWARNING);
}

void CBasketListDlg::OnRemove()
{
    // Qt can keep a current item that is not selected, so both are checked. takeItem hands
    // ownership to the caller, hence the delete.
    if (QListWidgetItem* item = m_pList->currentItem(); item && item->isSelected())
        delete m_pList->takeItem(m_pList->row(item));
}

void CBasketListDlg::OnClear() { m_pList->clear(); }

void CBasketListDlg::accept()
{
    // The rows are copied in display order before the base accept closes the dialog, so a caller
    // returning from exec already sees the new list.
    m_List.clear();
    for (int i = 0; i < m_pList->count(); ++i)
        m_List.push_back(m_pList->item(i)->text().toStdString());
    QDialog::accept();
}

} // namespace tvl::basket
