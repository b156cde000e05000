// The layout order dialog: one item per button, its slot as the item's data, dragged into order.
#include "FrontEnd/Zari/shell/windows/LayoutOrderDlg.h"

#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "gui/controls/TvlButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::windows {

// Shows the bar's buttons as rows that can be dragged, and on OK hands the resulting slot order to
// the bar's model. Each row carries its original slot number, so captions may repeat without
// confusing the order. Free slots have no button and get no row. Nothing in the bar changes until
// accept runs, which is why Cancel needs no undo.
CLayoutOrderDlg::CLayoutOrderDlg(CLayoutsBar& bar, QWidget* parent) : QDialog(parent), m_Bar(bar)
{
    setObjectName("layoutOrderDlg");
    SetCtrlId(this, IDD);
    setWindowTitle("Layout Button Order");
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    SetCtrlId(m_pList, IDC_LIST);
    m_pList->setDragDropMode(QAbstractItemView::InternalMove);
    m_pList->setDefaultDropAction(Qt::MoveAction);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    for (int n = 0; n < CLayoutsBarModel::kSlots; ++n)
        if (CTvlButton* b = m_Bar.Button(n)) {
            auto* item = new QListWidgetItem(b->text(), m_pList);
            item->setData(Qt::UserRole, n);
        }
    resize(260, 300);
}

void CLayoutOrderDlg::accept()
{
    std::vector<int> order;
    for (int i = 0; i < m_pList->count(); ++i)
        order.push_back(m_pList->item(i)->data(Qt::UserRole).toInt());
    // With A, B and C in slots 0 to 2, dragging C to the top gives {2, 0, 1}, and C moves to slot
    // 0. The model must change first, because BuildButtons reads the paths from it.
    m_Bar.Model().Order(order);
    m_Bar.BuildButtons();
    QDialog::accept();
}

} // namespace tvl::windows
