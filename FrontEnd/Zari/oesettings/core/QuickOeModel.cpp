// The quick order-entry page's value table, destination rows and write-back.
#include "FrontEnd/Zari/oesettings/core/QuickOeModel.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"

namespace {
using S = CGlobalSettings;
constexpr const char* kQ = "OES-QuickOE";
} // namespace

// These five values go through the shared walker. The destination keys are not in the table, as
// they form one composed text that SaveTo handles itself.
CQuickOeModel::CQuickOeModel()
    : COesFormModel({
          Chk(1538, kQ, "AutoEnable", &S::AutoEnable, false, "Enable automatically"),
          Chk(1542, kQ, "ExactQty", &S::ExactQty, false, "Exact quantities"),
          Chk(1543, kQ, "ShiftThousands", &S::ShiftThousands, false, "Shift for thousands"),
          Chk(1544, kQ, "AltDisplayQty", &S::AltDisplayQty, false, "Alternative quantity display"),
          Idx(1296, kQ, "QtyUnits", &S::QtyUnits, 0, {4609, 4610, 4611}, "Quantity units"),
      })
{
}

// Copies the store's map into plain rows, since Load takes pairs, and lets the stored destination
// list set the order. Calling it again discards unsaved edits to the keys.
void CQuickOeModel::OpenFrom(const CGlobalSettings& s)
{
    RouteRows map;
    for (const auto& [key, dest] : s.m_mapQuickOeDests)
        map.emplace_back(key, dest);
    Keys.Load(s.m_lstQuickOeDests, map);
    Opened = true;
}

void CQuickOeModel::SaveTo(CGlobalSettings& s) const
{
    COesFormModel::SaveTo(s);
    if (!Opened)
        return; // a page never shown leaves the stored map alone
    // The file is written first because the reload takes no rows from here; in the reverse order
    // the store would not see the new text.
    WritePrivateProfileString(kQ, "DestMap", Keys.Compose().c_str(), tvl::settings::kLastIni);
    s.LoadQuickOeDestMap();
}

// Units 0, 1 and 2 give 4616, 4617 and 4618. Any other index, such as -1 for no choice, falls back
// to 4616.
int CQuickOeModel::UnitLabel1567() const
{
    const int u = Int(1296);
    return u == 1 ? 4617 : u == 2 ? 4618 : 4616;
}
