// The two lists follow the model; a drag in the shown list only changes the order. An empty bar is
// refused with a warning and the dialog stays.
#include "FrontEnd/Zari/optoe/ui/OoeGreekBarDlg.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::optoe {

namespace {
// Shows a model of the greeks bar in two lists and passes the clicks back to it. The model does
// not hear of drags, so TakeOrder copies the shown list's order into it before each add, remove or
// OK. Refill then redraws both lists from the model. The caller's slots are held by reference, so
// they must outlive the dialog, and they are passed for storing only on OK.
QString Res(int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); }
template <class W>
W* WithId(W* w, int id)
{
    // The id is kept as a dynamic property, and the pointer comes back so that creating and
    // tagging fit in one expression.
    w->setProperty("ctrlId", id);
    return w;
}
} // namespace

COoeGreekBarDlg::COoeGreekBarDlg(std::array<int, 7>& greekSlots, QWidget* parent)
    : QDialog(parent), m_Slots(greekSlots), m_Model(greekSlots)
{
    setProperty("ctrlId", 524);
    setWindowTitle(Res(63606));
    auto* grid = new QGridLayout(this);
    m_pHidden = WithId(new QListWidget(this), 2138);
    m_pShown = WithId(new QListWidget(this), 2096);
    m_pShown->setDragDropMode(QAbstractItemView::InternalMove);
    m_pAdd = WithId(new QPushButton(Res(1090), this), 1090);
    m_pRemove = WithId(new QPushButton(Res(1092), this), 1092);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pAdd);
    buttons->addWidget(m_pRemove);
    buttons->addStretch();
    grid->addWidget(m_pHidden, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(m_pShown, 0, 2);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(box, 1, 0, 1, 3);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Without TakeOrder first, Refill would redraw the model's older order and undo the trader's
    // drags.
    auto add = [this] {
        TakeOrder();
        if (m_Model.Add(m_pHidden->currentRow()))
            Refill();
    };
    // Here the order also decides which greek is meant: after C is dragged to the top of A, B, C,
    // row 0 is C in the list but still A in the model until TakeOrder runs.
    auto remove = [this] {
        TakeOrder();
        if (m_Model.Remove(m_pShown->currentRow()))
            Refill();
    };
    connect(m_pAdd, &QPushButton::clicked, this, add);
    connect(m_pHidden, &QListWidget::itemDoubleClicked, this, add);
    connect(m_pRemove, &QPushButton::clicked, this, remove);
    connect(m_pShown, &QListWidget::itemDoubleClicked, this, remove);
    connect(m_pHidden, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_pShown, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    Refill();
}

void COoeGreekBarDlg::Refill()
{
    for (auto [list, types] : {std::pair{m_pHidden, &m_Model.Hidden()}, std::pair{m_pShown, &m_Model.Shown()}}) {
        list->clear();
        for (int t : *types) {
            auto* item = new QListWidgetItem(Res(COoeGreekBarModel::NameId(t)), list);
            // The type number travels with the item, so TakeOrder can read it back wherever the
            // row was dragged.
            item->setData(Qt::UserRole, t);
        }
    }
    // Rebuilding drops the current rows, so the buttons are set again from the finished lists.
    UpdateButtons();
}

void COoeGreekBarDlg::UpdateButtons()
{
    m_pAdd->setEnabled(m_Model.CanAdd(m_pHidden->currentRow()));
    m_pRemove->setEnabled(m_Model.CanRemove(m_pShown->currentRow()));
}

void COoeGreekBarDlg::TakeOrder()
{
    std::vector<int> order;
    for (int i = 0; i < m_pShown->count(); ++i)
        order.push_back(m_pShown->item(i)->data(Qt::UserRole).toInt());
    m_Model.SetShownOrder(std::move(order));
}

void COoeGreekBarDlg::accept()
{
    TakeOrder();
    if (!m_Model.Apply(m_Slots)) {
        XMessageBox(this, LoadResString(6293), LoadResString(6294), MB_OK | MB_ICONWARNING);
        m_pHidden->setFocus();
        // Returning before the base accept keeps the dialog open.
        return;
    }
    QDialog::accept();
}

} // namespace tvl::optoe
