// The rules of the options order-entry choices dialog without a window: five lists with their items
// and selected indices, and the check on OK that names the first list without a choice.
#pragma once
#include "FrontEnd/Zari/settings/sheet/PageRules.h"

#include <vector>

namespace tvl::sheet {

class COoeMiscModel {
public:
    static constexpr int kLists = 5;
    // Control ids in the order of the check on OK.
    static constexpr int kCtrl[kLists] = {1456, 1451, 1453, 1454, 1455};
    static std::vector<int> ItemIds(int index);

    // The selected index of each list (in kCtrl order), -1 for none.
    int selected[kLists] = {-1, -1, -1, -1, -1};

    // The caller's five values (first to fifth) and the lists they belong to.
    void SetCallerValues(const int (&values)[5]);
    void GetCallerValues(int (&values)[5]) const;

    PageCheck Validate() const;
};

} // namespace tvl::sheet
