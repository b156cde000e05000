// The price-type page's three check lists and their transfer.
#include "FrontEnd/Zari/settings/sheet/PriceTypesPg.h"

#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "gui/controls/CheckListBox.h"

#include <QGridLayout>
#include <QLabel>

using namespace tvl::sheet;
using Model = CPriceTypesModel;

// Shows the price, stop and time-in-force items as three check lists and moves their check marks
// to and from the model. OnInitDialog fills the lists from the login's flags and marks the stored
// items; OnKillActive writes the checked rows back to the model, not to the store.
CPriceTypesPg::CPriceTypesPg(Model& model, const PriceTypeFlags& flags, QWidget* parent)
    : CTreePropPage(QStringLiteral("Order Entry::Price Types"), parent), m(model), m_flags(flags)
{
    auto* grid = new QGridLayout(this);
    const char* const titles[Model::kLists] = {"Price types", "Stop types", "Times in force"};
    for (int i = 0; i < Model::kLists; ++i) {
        m_lists[i] = WithId(new CCheckListBox, Model::kCtrl[i]);
        grid->addWidget(new QLabel(PageLabel(titles[i])), 0, i);
        grid->addWidget(m_lists[i], 1, i);
    }
}

void CPriceTypesPg::OnInitDialog()
{
    for (int i = 0; i < Model::kLists; ++i) {
        const auto list = static_cast<Model::List>(i);
        // Emptied first, so a second run does not add the items twice.
        m_lists[i]->ResetContent();
        for (const std::string& item : Model::Items(list, m_flags)) {
            const int at = m_lists[i]->AddString(Q(item));
            m_lists[i]->SetCheck(at, m.IsChecked(list, item));
        }
    }
}

bool CPriceTypesPg::OnKillActive()
{
    for (int i = 0; i < Model::kLists; ++i) {
        const auto list = static_cast<Model::List>(i);
        std::vector<std::string> items;
        std::vector<bool> checked;
        // Text and check mark are read from the same row, so they stay paired whatever order the
        // control holds its rows in.
        for (int r = 0; r < m_lists[i]->GetCount(); ++r) {
            items.push_back(S(m_lists[i]->GetText(r)));
            checked.push_back(m_lists[i]->GetCheck(r));
        }
        m.SetChecked(list, items, checked);
    }
    // No combination is refused, not even an empty list, so the page can always be left.
    return true;
}
