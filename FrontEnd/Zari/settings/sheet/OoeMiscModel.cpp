// The options choices: items per list, the caller's order of the five values, and the OK check.
#include "FrontEnd/Zari/settings/sheet/OoeMiscModel.h"

namespace tvl::sheet {

namespace {
// The caller's value (0 first .. 4 fifth) that each list shows, in kCtrl order.
constexpr int kCallerIndex[COoeMiscModel::kLists] = {2, 0, 1, 4, 3};
constexpr int kMissing[COoeMiscModel::kLists] = {4565, 4567, 4568, 4569, 4570};
} // namespace

std::vector<int> COoeMiscModel::ItemIds(int index)
{
    switch (index) {
    case 0: return {4556, 4599};
    case 1: return {4556, 4558, 4559, 4599};
    case 2: return {4600, 4561};
    case 3: return {4601, 4559};
    case 4: return {4564, 4559};
    default: return {};
    }
}

void COoeMiscModel::SetCallerValues(const int (&values)[5])
{
    for (int i = 0; i < kLists; ++i)
        selected[i] = values[kCallerIndex[i]];
}

void COoeMiscModel::GetCallerValues(int (&values)[5]) const
{
    for (int i = 0; i < kLists; ++i)
        values[kCallerIndex[i]] = selected[i];
}

PageCheck COoeMiscModel::Validate() const
{
    for (int i = 0; i < kLists; ++i)
        if (selected[i] < 0)
            return {kMissing[i], {}, 4607, kCtrl[i]};
    return {};
}

} // namespace tvl::sheet
