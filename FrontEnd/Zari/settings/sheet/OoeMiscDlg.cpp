// The options choices dialog's lists, its OK check and the hand-back of the five selections.
#include "FrontEnd/Zari/settings/sheet/OoeMiscDlg.h"

#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "FrontEnd/Zari/settings/sheet/PageBinding.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QVBoxLayout>

using namespace tvl::sheet;
using Model = COoeMiscModel;

// Shows five drop-down lists and carries their selected indices between the controls and the
// public model member. The constructor builds the lists empty, OnInitDialog fills them and selects
// from the model, and accept copies the selections back. A caller therefore sets the model and
// runs OnInitDialog before exec, then reads the model after OK.
COoeMiscDlg::COoeMiscDlg(QWidget* parent) : QDialog(parent)
{
    auto* form = new QFormLayout;
    const char* const labels[Model::kLists] = {"Position", "Opening orders", "Closing orders", "Covered", "Spreads"};
    for (int i = 0; i < Model::kLists; ++i) {
        m_lists[i] = MakeList(Model::kCtrl[i], {});
        form->addRow(PageLabel(labels[i]), m_lists[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    WithId(buttons->button(QDialogButtonBox::Ok), 1);
    WithId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &COoeMiscDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COoeMiscDlg::reject);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(buttons);
}

void COoeMiscDlg::OnInitDialog()
{
    for (int i = 0; i < Model::kLists; ++i) {
        m_lists[i]->clear();
        for (int id : Model::ItemIds(i))
            m_lists[i]->addItem(Res(id));
        // An index past the end of the list becomes -1, no choice: with two items, index 2 gives
        // -1. accept then refuses OK until an item is picked.
        m_lists[i]->setCurrentIndex(model.selected[i] < m_lists[i]->count() ? model.selected[i] : -1);
    }
}

void COoeMiscDlg::accept()
{
    for (int i = 0; i < Model::kLists; ++i)
        model.selected[i] = m_lists[i]->currentIndex();
    // Validate reads the model, so the selections are copied first. A refusal returns before
    // QDialog::accept, which keeps the dialog open.
    if (const PageCheck c = model.Validate()) {
        WarnAndFocus(this, LoadResString(static_cast<unsigned>(c.textId)), c.captionId, c.focusCtrl);
        return;
    }
    QDialog::accept();
}
