// The price-type page: three check lists of price choices, stop types and times in force; its rules
// live in CPriceTypesModel.
#pragma once
#include "FrontEnd/Zari/settings/sheet/PriceTypesModel.h"
#include "gui/controls/TreePropSheet.h"

class CCheckListBox;

class CPriceTypesPg : public CTreePropPage {
    Q_OBJECT
public:
    CPriceTypesPg(tvl::sheet::CPriceTypesModel& model, const tvl::sheet::PriceTypeFlags& flags,
                  QWidget* parent = nullptr);
    void OnInitDialog() override;
    bool OnKillActive() override;
    CCheckListBox* List(int which) const { return m_lists[which]; }

private:
    tvl::sheet::CPriceTypesModel& m;
    tvl::sheet::PriceTypeFlags m_flags;
    CCheckListBox* m_lists[tvl::sheet::CPriceTypesModel::kLists];
};
