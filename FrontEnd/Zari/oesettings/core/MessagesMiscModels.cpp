// Value tables (in write order) and rules of the confirmations and miscellaneous pages.
#include "FrontEnd/Zari/oesettings/core/MessagesMiscModels.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"

namespace {
using S = CGlobalSettings;
// Defines the fields of the confirmations page and the miscellaneous page and the rules that go
// beyond plain fields. On the confirmations page, thresholds and units are usable only while their
// check is ticked. The miscellaneous page also carries the swipe and multi lists, which are copied
// from the settings maps into rows for editing and written back by SaveAll. That method fills the
// settings object before it calls the object's own save and rebuild methods.
constexpr const char* kMisc = "OES-Misc";
// Shared by all six unit combos, so a change in its order affects the meaning of every stored
// unit. Position 0, the currency entry, is the default.
const std::vector<int> kUnits = {kCurrencyEntry, 3510};

// The section, default, entries and label are the same for each unit; only the control, key and
// member differ.
OesField Unit(int ctrl, const char* key, int S::*m)
{
    return Idx(ctrl, kMisc, key, m, 0, kUnits, "Unit");
}

// Control ids are unique only within one page. Here 2165 is the hotkey repeat box, while in
// MiscFields it is the time and sales link, so an id must be looked up in the model of its own
// page.
std::vector<OesField> MessagesFields()
{
    return {
        Chk(1300, kMisc, "OrderConfirm", &S::OrderConfirm, false, "Confirm orders"),
        Chk(1301, kMisc, "CxlConfirm", &S::CxlConfirm, false, "Confirm cancels"),
        Chk(1302, kMisc, "StatusConfirm", &S::StatusConfirm, false, "Confirm status requests"),
        Chk(1306, kMisc, "PriceWarnConfirm", &S::PriceWarnConfirm, true, "Equity price check"),
        Chk(1492, kMisc, "LastPriceConfirm", &S::LastPriceConfirm, false, "Equity last-price check"),
        Chk(1307, kMisc, "PriceWarnConfirmOpt", &S::PriceWarnConfirmOpt, true, "Option price check"),
        Chk(1021, kMisc, "PriceWarnSpread", &S::PriceWarnSpread, false, "Option spread check"),
        Chk(1493, kMisc, "LastPriceConfirmOpt", &S::LastPriceConfirmOpt, false, "Option last-price check"),
        Chk(1470, kMisc, "CxlBox", &S::CxlBox, true, "Cancel message box"),
        Chk(1291, kMisc, "OpenSellsBox", &S::OpenSellsBox, false, "Open-sells message box"),
        Chk(1304, kMisc, "MultiCxlConfirm", &S::MultiCxlConfirm, true, "Confirm multiple cancels"),
        Chk(1303, kMisc, "MultiCoverConfirm", &S::MultiCoverConfirm, true, "Confirm multiple covers"),
        Chk(1947, kMisc, "TradeMaintCfrm", &S::TradeMaintCfrm, true, "Confirm trade maintenance"),
        Chk(2165, kMisc, "HkRepeatBox", &S::HkRepeatBox, true, "Hotkey repeat message box"),
        Chk(2167, kMisc, "EnableMultOverCfrm", &S::EnableMultOverCfrm, false, "Multiplier override confirmation"),
        Chk(2166, kMisc, "EnableDeltaOverCfrm", &S::EnableDeltaOverCfrm, false, "Delta override confirmation"),
        Dbl(1423, kMisc, "BelowBid", &S::BelowBid, 0, "Below the bid by"),
        Dbl(1424, kMisc, "AboveAsk", &S::AboveAsk, 0, "Above the ask by"),
        Dbl(1432, kMisc, "AwayFromLast", &S::AwayFromLast, 0, "Away from the last by"),
        Dbl(1425, kMisc, "BelowBidOpt", &S::BelowBidOpt, 0, "Option below the bid by"),
        Dbl(1426, kMisc, "AboveAskOpt", &S::AboveAskOpt, 0, "Option above the ask by"),
        Dbl(1435, kMisc, "AwayFromLastOpt", &S::AwayFromLastOpt, 0, "Option away from the last by"),
        Dbl(2268, kMisc, "MultOverCfrm", &S::MultOverCfrm, 0, "Multiplier threshold"),
        Dbl(2269, kMisc, "DeltaOverCfrm", &S::DeltaOverCfrm, 0, "Delta threshold"),
        Unit(1262, "BidUnit", &S::BidUnit),
        Unit(1263, "AskUnit", &S::AskUnit),
        Unit(1264, "LastUnit", &S::LastUnit),
        Unit(1265, "BidUnitOpt", &S::BidUnitOpt),
        Unit(1266, "AskUnitOpt", &S::AskUnitOpt),
        Unit(1267, "LastUnitOpt", &S::LastUnitOpt),
    };
}

// Not all of these go to the same section: SoftLmt is kept in "OES-General" and TextTips in
// "OES-LevelTwo".
std::vector<OesField> MiscFields()
{
    return {
        Chk(1485, kMisc, "RoundUp", &S::RoundUp, false, "Round up"),
        Num(1337, "OES-General", "SoftLmt", &S::SoftLmt, 10000, "Soft limit"),
        Chk(1523, kMisc, "DisableSimLinking", &S::DisableSimLinking, false, "Disable linking of simulated windows"),
        Chk(1662, kMisc, "SwipeBox", &S::SwipeBox, false, "Swipe message box"),
        Chk(1667, kMisc, "AcctInTitle", &S::AcctInTitle, false, "Account in the window title"),
        Chk(1621, kMisc, "SwipeSuppress", &S::SwipeSuppress, true, "Suppress swipe messages"),
        Chk(1672, kMisc, "DayToExt", &S::DayToExt, false, "Day orders to extended hours"),
        Chk(1613, kMisc, "AhRoundLots", &S::AhRoundLots, true, "After-hours round lots"),
        Num(1363, kMisc, "PosDeltaTol", &S::PosDeltaTol, 100, "Position delta tolerance"),
        Chk(2165, kMisc, "TasLinkOptionsSym", &S::TasLinkOptionsSym, false, "Link time and sales to the option"),
        Idx(1058, kMisc, "OcoPartFill", &S::OcoPartFill, 0, {4579, 4580}, "OCO partial fills"),
        Chk(2166, kMisc, "SubPennyAdjust", &S::SubPennyAdjust, false, "Sub-penny adjustment"),
        Chk(2247, kMisc, "CxlAllByTrader", &S::CxlAllByTrader, false, "Cancel all by trader"),
        Chk(1947, "OES-LevelTwo", "TextTips", &S::TextTips, true, "Text tool tips"),
    };
}

void CopyIn(ListMapRows& rows, const CGlobalSettings::ListMap& map)
{
    // Replaces the rows entirely, so loading again drops unsaved edits and does not double the
    // entries.
    rows.clear();
    for (const auto& [key, list] : map)
        rows.emplace_back(key, list);
}

void CopyOut(CGlobalSettings::ListMap& map, const ListMapRows& rows)
{
    // Emptied first, so that lists deleted on the page disappear from the settings as well.
    map.clear();
    for (const auto& [key, list] : rows)
        map.Set(key, list);
}
} // namespace

CMessagesModel::CMessagesModel() : COesFormModel(MessagesFields()) {}

bool CMessagesModel::Enabled(int ctrl) const
{
    // Each check governs its own limits and units: 1306 the equity bid and ask, 1492 the equity
    // last price, 1307 the option bid and ask, 1493 the option last price. The two override
    // confirmations each govern one threshold.
    switch (ctrl) {
    case 1423:
    case 1424:
    case 1262:
    case 1263: return Check(1306);
    case 1432:
    case 1264: return Check(1492);
    case 1425:
    case 1426:
    case 1265:
    case 1266:
    // The option spread check is itself a tick box, but it depends on the option price check.
    case 1021: return Check(1307);
    case 1435:
    case 1267: return Check(1493);
    case 2268: return Check(2167);
    case 2269: return Check(2166);
    default: return true;
    }
}

CMiscOesModel::CMiscOesModel() : COesFormModel(MiscFields()) {}

void CMiscOesModel::LoadFrom(const CGlobalSettings& s)
{
    COesFormModel::LoadFrom(s);
    // The lists and the two default names are not in the field table, so the base load does not
    // bring them in.
    CopyIn(Lists.swipe, s.m_mapSwipeLists);
    CopyIn(Lists.multi, s.m_mapMultiLists);
    CopyIn(Lists.optMulti, s.m_mapOptMultiLists);
    Lists.defSwipe = s.DefSwipe;
    Lists.defSwipeOpt = s.DefSwipeOpt;
}

bool CMiscOesModel::SaveAll(CGlobalSettings& s) const
{
    // Must be read before SaveTo overwrites the stored tolerance; afterwards the two would be
    // equal. With 100 stored and 150 on the page the result is true.
    const bool tolChanged = s.PosDeltaTol != Int(1363);
    COesFormModel::SaveTo(s);
    s.DefSwipe = Lists.defSwipe;
    s.DefSwipeOpt = Lists.defSwipeOpt;
    // SaveSetting is given only a section and a key, not a value, so the members have to be
    // assigned first.
    s.SaveSetting("OES-Misc", "DefSwipe");
    s.SaveSetting("OES-Misc", "DefSwipeOpt");
    // All three maps are refilled before the calls below, which take no arguments and therefore
    // depend on what the settings object holds by then.
    CopyOut(s.m_mapSwipeLists, Lists.swipe);
    CopyOut(s.m_mapMultiLists, Lists.multi);
    CopyOut(s.m_mapOptMultiLists, Lists.optMulti);
    s.SaveSwipeLists();
    s.SaveMultiLists();
    // Comes last, once the maps and both default names have their new values.
    s.RebuildSwipeDestMaps();
    // Reports only a change of the position delta tolerance, not whether saving succeeded.
    return tolChanged;
}

void CMiscOesModel::SetDefaults()
{
    COesFormModel::SetDefaults();
    // Empties the lists in the model only; the settings maps keep theirs until SaveAll.
    Lists.swipe.clear();
    Lists.multi.clear();
    Lists.optMulti.clear();
}

OesCheckFailure CMiscOesModel::Validate()
{
    // Zero is refused along with negatives, so 1 is the smallest limit accepted. The checks run in
    // order and only the first failure is returned, with the control it concerns.
    if (Int(1337) <= 0)
        return {4581, 4535, 1337};
    if (Int(1363) <= 0)
        return {4582, 4535, 1363};
    // Here 0 is valid, being the first entry; only a missing choice is negative.
    if (Int(1058) < 0)
        return {4583, 4535, 1058};
    return {};
}
