// The Level 1 and Level 2 pages' value tables (in the order their keys are written) and rules.
#include "FrontEnd/Zari/oesettings/core/LevelPageModels.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"

namespace {
using S = CGlobalSettings;
// Describes the Level 1 and Level 2 pages as field tables and adds what the shared form model does
// not cover. Loading runs the base model first and then fills the tab order and, for Level 2, the
// route switch and the custom routes; saving goes the other way into both the settings object and
// the ini file. Five Level 2 choices have no control on the page and are edited in a separate
// dialog, whose combos are listed at the end.
constexpr const char* kL1 = "OES-LevelOne";
constexpr const char* kL2 = "OES-LevelTwo";

// The stored number of a choice is its position in the braces, so the order of the resource ids
// must not change. AfterAction defaults to 1, which is entry 4558.
std::vector<OesField> LevelOneFields()
{
    return {
        Idx(1456, kL1, "ClearAction", &S::L1ClearAction, 0, {4556, 4557}, "Clear action"),
        Idx(1451, kL1, "AfterAction", &S::L1AfterAction, 1, {4556, 4558, 4559, 4557}, "After an order"),
        Idx(1453, kL1, "AfterFocus", &S::L1AfterFocus, 0, {4560, 4561, 4562}, "Focus after an order"),
        Idx(1454, kL1, "PosChg", &S::L1PosChg, 1, {4563, 4559}, "On position change"),
        Idx(1455, kL1, "SymAcctChg", &S::L1SymAcctChg, 0, {4564, 4559}, "On symbol or account change"),
        Chk(1463, kL1, "OpenTasChart", &S::L1OpenTasChart, false, "Open time and sales and chart"),
        Chk(1464, kL1, "AutoLink", &S::L1AutoLink, false, "Link the opened windows"),
        Chk(2313, kL1, "ColorCtrls", &S::ColorCtrls, true, "Coloured controls"),
    };
}

// Works on its own copy of the field and returns it, so it can wrap an Idx call directly in the
// table.
OesField Hidden(OesField f)
{
    f.label = nullptr; // held for the after-send dialog, no control on the page
    return f;
}

// The choice lists are not interchangeable with Level 1's: AfterFocus has three entries there and
// two here, in another order, so position 0 means 4560 on one page and 4562 on the other.
std::vector<OesField> LevelTwoFields()
{
    // Has no section, key or member because it is not stored by itself. LoadFrom derives it from
    // the sign of L2RouteType, and SaveTo folds it back into that value.
    OesField routeOn = Chk(1481, nullptr, nullptr, nullptr, false, "Route type");
    return {
        Hidden(Idx(1456, kL2, "ClearAction", &S::L2ClearAction, 1, {4556, 4557})),
        Hidden(Idx(1451, kL2, "AfterAction", &S::L2AfterAction, 3, {4556, 4558, 4559, 4557})),
        Hidden(Idx(1453, kL2, "AfterFocus", &S::L2AfterFocus, 0, {4562, 4561})),
        Hidden(Idx(1454, kL2, "PosChg", &S::L2PosChg, 0, {4563, 4559})),
        Hidden(Idx(1455, kL2, "SymAcctChg", &S::L2SymAcctChg, 0, {4564, 4559})),
        Idx(1779, kL2, "DoubleClickAct", &S::DoubleClickAct, 0, {2681, 6490}, "Double click"),
        Chk(1463, kL2, "OpenTasChart", &S::L2OpenTasChart, false, "Open time and sales and chart"),
        Chk(1464, kL2, "AutoLink", &S::L2AutoLink, false, "Link the opened windows"),
        routeOn,
        Idx(1482, kL2, "RouteType", &S::L2RouteType, 0, {4571, 4572}, ""),
        Chk(1486, kL2, "DisableButtons", &S::DisableButtons, false, "Disable buttons"),
        Chk(1487, kL2, "DisablePrices", &S::DisablePrices, false, "Disable prices"),
        Chk(1283, kL2, "LeftAlignVol", &S::LeftAlignVol, false, "Left-aligned volume"),
        Chk(1825, kL2, "PctChange", &S::PctChange, false, "Percent change"),
        Chk(1488, kL2, "DisableSides", &S::DisableSides, false, "Disable sides"),
        Chk(1019, kL2, "DisableQty", &S::DisableQty, false, "Disable quantity"),
        Chk(1020, kL2, "L1Click", &S::L1Click, false, "Level 1 click"),
        Chk(1274, kL2, "LevelTwoBBO", &S::LevelTwoBBO, false, "Best bid and offer line"),
        Chk(1669, kL2, "PriceByDest", &S::PriceByDest, false, "Price by destination"),
        Chk(1671, kL2, "RmvWhenOpen", &S::RmvWhenOpen, false, "Remove when open"),
        Chk(1275, kL2, "BboWithBooks", &S::BboWithBooks, false, "Best bid and offer with books"),
        Chk(1289, kL2, "RoundBidAskPrice", &S::RoundBidAskPrice, false, "Round bid and ask price"),
        Chk(1290, kL2, "DisplayOpenBidAsk", &S::DisplayOpenBidAsk, false, "Display opening bid and ask"),
        Chk(1294, kL2, "RoundMixedLots", &S::RoundMixedLots, false, "Round mixed lots"),
        Chk(1826, kL2, "ExemptBtn", &S::ExemptBtn, false, "Exempt button"),
        Chk(1029, kL2, "BuyOnLeft", &S::BuyOnLeft, false, "Buy on the left"),
        Chk(1094, kL2, "SizeHundreds", &S::L2SizeHundreds, false, "Sizes in hundreds"),
        Chk(2165, kL2, "TraderOrders", &S::TraderOrders, false, "Trader orders"),
        Txt(2081, kL2, "BookPrefix", &S::BookPrefix, "", "Book prefix"),
        Txt(1051, kL2, "BookSuffix", &S::BookSuffix, "", "Book suffix"),
        Clr(1298, kL2, "MdxBack", &S::MdxBack, 0x000000, "MDX background"),
        Clr(1299, kL2, "MdxText", &S::MdxText, 0x00FFFF, "MDX text"),
        Clr(1300, kL2, "BestBack", &S::BestBack, 0x804000, "Best background"),
        Clr(1301, kL2, "BestText", &S::BestText, 0xFFFFFF, "Best text"),
    };
}

void WriteTabOrder(const char* section, const taborder::Pairs& pairs, int (&store)[CGlobalSettings::kTabPairs][2])
{
    // The store's array is sized by kTabPairs but the loop runs to kPairs, so kTabPairs must not
    // be the smaller of the two.
    for (int i = 0; i < taborder::kPairs; ++i) {
        store[i][0] = pairs[static_cast<std::size_t>(i)][0];
        store[i][1] = pairs[static_cast<std::size_t>(i)][1];
    }
    WritePrivateProfileString(section, "TabOrder", taborder::Format(pairs).c_str(), tvl::settings::kLastIni);
}

taborder::Pairs ReadTabOrder(const int (&store)[CGlobalSettings::kTabPairs][2])
{
    taborder::Pairs p = taborder::Empty();
    for (int i = 0; i < taborder::kPairs; ++i)
        p[static_cast<std::size_t>(i)] = {store[i][0], store[i][1]};
    return p;
}
} // namespace

CLevelOneModel::CLevelOneModel() : COesFormModel(LevelOneFields()) {}

void CLevelOneModel::LoadFrom(const CGlobalSettings& s)
{
    COesFormModel::LoadFrom(s);
    TabOrder = ReadTabOrder(s.m_aLevelOneTabOrder);
}

void CLevelOneModel::SaveTo(CGlobalSettings& s) const
{
    COesFormModel::SaveTo(s);
    WriteTabOrder("OES-LevelOne", TabOrder, s.m_aLevelOneTabOrder);
}

void CLevelOneModel::SetDefaults()
{
    // The base defaults come first; the tab order is not one of the table's fields and is set
    // separately.
    COesFormModel::SetDefaults();
    TabOrder = taborder::Parse(taborder::kLevelOneDefault, taborder::kLevelOne);
    // Brings 1464 into line with 1463 after the defaults, just as a click would.
    OnClick(1463);
}

void CLevelOneModel::OnClick(int ctrl)
{
    if (ctrl == 1463)
        SetInt(1464, Int(1463));
}

bool CLevelOneModel::Enabled(int ctrl) const
{
    return ctrl != 1464 || Check(1463);
}

OesCheckFailure CLevelOneModel::Validate()
{
    // Pairs each combo with the id of its own message; 4566 is common to all five.
    return FirstMissingChoice(*this, {{1456, 4565}, {1451, 4567}, {1453, 4568}, {1454, 4569}, {1455, 4570}}, 4566);
}

CLevelTwoModel::CLevelTwoModel() : COesFormModel(LevelTwoFields()) {}

const std::vector<int>& CLevelTwoModel::MiscCtrls()
{
    // The same order as LevelTwoMiscFields, not that of the page's field table.
    static const std::vector<int> ids = {1451, 1453, 1456, 1455, 1454};
    return ids;
}

void CLevelTwoModel::LoadFrom(const CGlobalSettings& s)
{
    COesFormModel::LoadFrom(s);
    // A negative stored route type means the switch is off. A stored 1 gives 1481 = 1 and 1482 =
    // 1; a stored -1 gives 1481 = 0 and no choice in 1482.
    SetInt(1481, s.L2RouteType >= 0 ? 1 : 0);
    SetInt(1482, s.L2RouteType >= 0 ? s.L2RouteType : -1);
    TabOrder = ReadTabOrder(s.m_aLevelTwoTabOrder);
    // Cleared first so that loading again does not add the routes a second time. Pairs with an
    // empty side are left out.
    Routes.clear();
    for (const auto& [source, target] : s.m_mapRoutes)
        if (!source.empty() && !target.empty())
            Routes.emplace_back(source, target);
}

void CLevelTwoModel::SaveTo(CGlobalSettings& s) const
{
    // The method is const and the page must keep its choice, so the -1 for a switched-off route
    // goes into a copy. With 1481 unticked and 1482 at 1, the store gets -1 while this model still
    // holds 1.
    CLevelTwoModel copy(*this);
    copy.SetInt(1482, Check(1481) ? Int(1482) : -1);
    // The qualified name calls the base version; a plain copy.SaveTo would enter this method again
    // without end.
    copy.COesFormModel::SaveTo(s);
    // A null key removes the whole section. Without this, routes deleted or renamed on the page
    // would remain in the file.
    WritePrivateProfileString("OES-Routes", nullptr, nullptr, tvl::settings::kLastIni);
    s.m_mapRoutes.clear();
    for (const auto& [source, target] : Routes) {
        s.m_mapRoutes.Set(source, target);
        // An empty source cannot serve as a key, and an empty target gives no route, so only
        // complete rows reach the file.
        if (!source.empty() && !target.empty())
            WritePrivateProfileString("OES-Routes", source.c_str(), target.c_str(), tvl::settings::kLastIni);
    }
    WriteTabOrder("OES-LevelTwo", TabOrder, s.m_aLevelTwoTabOrder);
}

void CLevelTwoModel::OnClick(int ctrl)
{
    if (ctrl == 1463)
        SetInt(1464, Int(1463));
}

bool CLevelTwoModel::Enabled(int ctrl) const
{
    // Ticking 1020 locks the route switch and the buttons, prices, sides and quantity choices that
    // share this condition.
    const bool l1Click = Check(1020);
    switch (ctrl) {
    case 1481:
    case 1488:
    case 1487:
    case 1019: return !l1Click;
    case 1482: return Check(1481) && !l1Click;
    // Needs the second route type (position 1, entry 4572) as well as the route switch.
    case 1474: return Check(1481) && Int(1482) == 1 && !l1Click;
    case 1464: return Check(1463);
    case 1275:
    case 1669: return Check(1274);
    case 1671:
    case 1298:
    case 1299: return Check(1290);
    default: return true;
    }
}

OesCheckFailure CLevelTwoModel::Validate()
{
    // A negative position means that nothing is chosen; 0 is a valid first entry.
    if (Int(1779) < 0)
        return {6259, 4573, 1779};
    // The route type is required only while its switch is on, because LoadFrom leaves it at -1
    // when the switch is off.
    if (Check(1481) && Int(1482) < 0)
        return {4574, 4573, 1482};
    return {};
}

OesCheckFailure CheckLevelTwoMisc(const COesFormModel& values)
{
    // Takes any form model holding these five ids, so the dialog's values can be checked before
    // they are taken over. The message ids match those of Level 1, apart from the common last one.
    return FirstMissingChoice(values, {{1456, 4565}, {1451, 4567}, {1453, 4568}, {1454, 4569}, {1455, 4570}}, 4573);
}

const std::vector<OesField>& LevelTwoMiscFields()
{
    // No section, key or member: these entries only describe the combos. Each list must keep the
    // same order as the hidden field with the same id in LevelTwoFields, or a position would
    // select another action.
    static const std::vector<OesField> fields = {
        Idx(1451, nullptr, nullptr, nullptr, 0, {4556, 4558, 4559, 4557}, "After an order is sent"),
        Idx(1453, nullptr, nullptr, nullptr, 0, {4562, 4561}, "Focus after an order"),
        Idx(1456, nullptr, nullptr, nullptr, 0, {4556, 4557}, "Clear action"),
        Idx(1455, nullptr, nullptr, nullptr, 0, {4564, 4559}, "On symbol or account change"),
        Idx(1454, nullptr, nullptr, nullptr, 0, {4563, 4559}, "On position change"),
    };
    return fields;
}
