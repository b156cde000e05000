// The futures page's value table and rules.
#include "FrontEnd/Zari/oesettings/core/FoeModel.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace {
using S = CGlobalSettings;
// Binds each control id of the futures page to a CGlobalSettings member, a key in this section and
// a default, and passes the table to COesFormModel, whose loading and defaults the overrides
// extend. They add what the table does not express: the quantity at opening, two boxes cleared in
// manager mode and the check for missing choices. These rules address values by control id, so an
// id changed in the table must change in them too. ManagerMode has to be set before OnShow or
// SetDefaults runs, since both act on it at that moment.
constexpr const char* kFoe = "OES-Foe";

std::vector<OesField> FoeFields()
{
    return {
        Idx(1573, kFoe, "LeftClick", &S::LeftClick, 1, {5710, 5711, 5712}, "Left click"),
        Idx(1578, kFoe, "LastSzDisplay", &S::LastSzDisplay, 1, {5713, 5714, 5715}, "Last size"),
        Chk(1574, kFoe, "DomeConfirm", &S::DomeConfirm, false, "Confirm ladder orders"),
        Chk(1577, kFoe, "CursorClick", &S::CursorClick, true, "Click moves the cursor"),
        Chk(1575, kFoe, "DisplayOrders", &S::DisplayOrders, false, "Display own orders"),
        Chk(1576, kFoe, "MineCxl", &S::MineCxl, true, "Cancel own orders"),
        Chk(1026, kFoe, "PriceRecenter", &S::PriceRecenter, true, "Recentre on price"),
        Chk(1022, kFoe, "RClickCursor", &S::RClickCursor, false, "Right click moves the cursor"),
        Num(2262, kFoe, "DefQty", &S::FoeDefQty, 10, "Default quantity"),
        Idx(1451, kFoe, "AfterAction", &S::FoeAfterAction, 3, {4556, 7434, 4559, 4599}, "After an order"),
        Idx(1453, kFoe, "AfterFocus", &S::FoeAfterFocus, 0, {4562, 4561}, "Focus after an order"),
        Idx(1454, kFoe, "PosChg", &S::FoePosChg, 1, {7435, 4559}, "On position change"),
        Idx(1455, kFoe, "SymAcctChg", &S::FoeSymAcctChg, 0, {4564, 4559}, "On symbol or account change"),
    };
}
} // namespace

CFoeModel::CFoeModel() : COesFormModel(FoeFields()) {}

void CFoeModel::LoadFrom(const CGlobalSettings& s)
{
    // Has to run first, because the opening quantity is read from the value this call loads.
    COesFormModel::LoadFrom(s);
    m_openingQty = Int(2262);
}

void CFoeModel::OnShow()
{
    if (ManagerMode) {
        SetInt(1575, 0);
        SetInt(1576, 0);
    }
}

bool CFoeModel::Enabled(int ctrl) const
{
    return !(ManagerMode && (ctrl == 1575 || ctrl == 1576));
}

OesCheckFailure CFoeModel::Validate()
{
    return FirstMissingChoice(*this, {{1451, 4567}, {1453, 4568}, {1454, 4569}, {1455, 4570}}, 4573);
}

void CFoeModel::SetDefaults()
{
    COesFormModel::SetDefaults();
    // The table's default for 1576 is on, so a reset in manager mode has to be followed by this to
    // put it back to 0.
    OnShow();
}

std::string CFoeModel::QtyText() const
{
    return Int(2262) < 1 ? HkText(4602) : Format("%d", Int(2262));
}

void CFoeModel::SetQtyText(const std::string& text)
{
    SetInt(2262, tvl::Atoi(text)); // leading blanks are skipped, trailing ones end the number
}
