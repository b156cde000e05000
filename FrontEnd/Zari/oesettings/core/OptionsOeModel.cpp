// The options page's value table (in write order) and rules.
#include "FrontEnd/Zari/oesettings/core/OptionsOeModel.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

namespace {
using S = CGlobalSettings;
constexpr const char* kOoe = "OES-Ooe";

// Local short name for the GUI library's trim, used on the texts that Leave receives.
std::string Trim(const std::string& s)
{
    return tvlgui::Trim(s);
}

// Marks a field by a null label, distinct from the empty label the builders use by default.
// Section, key and member stay set, so the walker loads and saves it like the others.
OesField Hidden(OesField f)
{
    f.label = nullptr;
    return f;
}

// The row order is the order in which SaveTo writes the keys. Each control id must stay unique,
// because the values are kept in a map by id and two rows with one id would share a value.
std::vector<OesField> OptionsFields()
{
    return {
        Num(2262, kOoe, "DefQty", &S::OoeDefQty, 1, "Default quantity"),
        Hidden(Chk(4602, kOoe, "UsePosAsDefQty", &S::UsePosAsDefQty, false)),
        Chk(1835, kOoe, "ClickUsePrice", &S::ClickUsePrice, false, "Click fills the price"),
        Chk(1845, kOoe, "ClickUseDest", &S::ClickUseDest, false, "Click fills the destination"),
        Idx(1482, kOoe, "RouteType", &S::OoeRouteType, 0, {4571, 4572}, "Route type"),
        Chk(1752, kOoe, "ClickUseQty", &S::ClickUseQty, false, "Click fills the quantity"),
        Chk(2165, kOoe, "ClickUseQtyClicked", &S::ClickUseQtyClicked, false, "Quantity of the clicked line"),
        Chk(2034, kOoe, "IncludeOrders", &S::IncludeOrders, false, "Include orders"),
        Chk(2008, kOoe, "HiliteOrders", &S::HiliteOrders, false, "Highlight orders"),
        Clr(2014, kOoe, "OrderBack", &S::OrderBack, 0x008000, "Order background"),
        Clr(2015, kOoe, "OrderText", &S::OrderText, 0xFFFFFF, "Order text"),
        Chk(2166, kOoe, "HiliteBorder", &S::HiliteBorder, false, "Highlight border"),
        Clr(2016, kOoe, "HiliteBorderClr", &S::HiliteBorderClr, 0xFF0000, "Border colour"),
        Chk(2163, kOoe, "SortAlphabetical", &S::SortAlphabetical, false, "Sort alphabetically"),
        Chk(1621, kOoe, "ExchCode", &S::ExchCode, false, "Exchange code"),
        Chk(1027, kOoe, "SellOnLeft", &S::SellOnLeft, false, "Sell on the left"),
        Chk(2190, kOoe, "ExchView", &S::ExchView, false, "Exchange view"),
        Chk(2168, kOoe, "OpenTas", &S::OpenTas, false, "Open time and sales"),
        Chk(1464, kOoe, "AutoLink", &S::OoeAutoLink, false, "Link the opened windows"),
        Chk(2169, kOoe, "PrefillOpenClose", &S::PrefillOpenClose, true, "Prefill open/close"),
        Chk(2274, kOoe, "ShowZeroBid", &S::ShowZeroBid, true, "Show zero bids"),
        Chk(2275, kOoe, "ShowZeroAsk", &S::ShowZeroAsk, true, "Show zero asks"),
        Idx(1994, kOoe, "ButtonHilite", &S::ButtonHilite, 3, {3486, 2681, 4605}, "Button highlighting"),
        Txt(1262, kOoe, "Covered", &S::Covered, "", "Covered"),
        Txt(1628, kOoe, "JoinTake", &S::JoinTake, "", "Join or take"),
        Chk(1255, kOoe, "PriceDef", &S::OoePriceDef, false, "Price defaults"),
        Hidden(Txt(501, kOoe, "BuyPrice", &S::OoeBuyPrice, "")),
        Hidden(Dbl(5010, kOoe, "BuyInc", &S::OoeBuyInc, 0)),
        Hidden(Txt(502, kOoe, "SellPrice", &S::OoeSellPrice, "")),
        Hidden(Dbl(5020, kOoe, "SellInc", &S::OoeSellInc, 0)),
        Idx(1258, kOoe, "BuyStp", &S::OoeBuyStp, 0, {}, "Buy stop"),
        Idx(1259, kOoe, "SellStp", &S::OoeSellStp, 0, {}, "Sell stop"),
        Hidden(Num(1456, kOoe, "ClearAction", &S::OoeClearAction, 1)),
        Hidden(Num(1451, kOoe, "AfterAction", &S::OoeAfterAction, 2)),
        Hidden(Num(1453, kOoe, "AfterFocus", &S::OoeAfterFocus, 0)),
        Hidden(Num(1454, kOoe, "PosChg", &S::OoePosChg, 1)),
        Hidden(Num(1455, kOoe, "SymAcctChg", &S::OoeSymAcctChg, 0)),
    };
}
} // namespace

COptionsOeModel::COptionsOeModel() : COesFormModel(OptionsFields()) {}

// Rebuilds the list from scratch, so repeated calls do not pile up entries. Positions depend on
// the station: 'L' with the second stop gives {0, 2824}, so 2824 is at index 1, while another type
// gives {0, 2823, 2824} and puts it at index 2.
void COptionsOeModel::SetStation(char stationType, bool secondStop)
{
    StopEntries = {0};
    if (stationType != 'L')
        StopEntries.push_back(2823);
    if (secondStop)
        StopEntries.push_back(2824);
}

// The base walker has to run first: the index shift overwrites the value it loaded, and PriceText
// reads the price and offset it filled in.
void COptionsOeModel::LoadFrom(const CGlobalSettings& s)
{
    COesFormModel::LoadFrom(s);
    SetInt(1994, s.ButtonHilite - 1); // the combo shows the index, the store 1 to 3
    // Starts the shown texts from the stored prices, so Enabled can judge the stop combos before
    // the trader types anything.
    ShownPrice[0] = PriceText(false);
    ShownPrice[1] = PriceText(true);
    Routes.clear();
    for (const auto& [key, route] : s.m_mapOoeRoutes)
        Routes.emplace_back(key, route);
}

// The method is const and the page may stay open, so the shift back to the store's numbering is
// made on a copy. A combo index of 2 is saved as 3, while this model keeps 2.
void COptionsOeModel::SaveTo(CGlobalSettings& s) const
{
    COptionsOeModel copy(*this);
    copy.SetInt(1994, Int(1994) + 1);
    // The qualified call runs the base walker; a plain SaveTo would dispatch to this override
    // again and never end. It also has to precede the RouteType write below, since the walker
    // writes that key itself and would replace the -1.
    copy.COesFormModel::SaveTo(s);
    // The store keeps the chosen route type; the file holds -1 while clicks do not fill the destination.
    if (!Check(1845))
        WritePrivateProfileString("OES-Ooe", "RouteType", "-1", tvl::settings::kLastIni);
    // A null key removes the whole section. Without this, routes deleted on the page would remain
    // in the file, as the loop below just writes the current rows.
    WritePrivateProfileString("OES-OoeRoutes", nullptr, nullptr, tvl::settings::kLastIni);
    s.m_mapOoeRoutes.clear();
    // The store's map receives each row, the file just the rows with both a source and a target.
    for (const auto& [key, route] : Routes) {
        s.m_mapOoeRoutes.Set(key, route);
        if (!key.empty() && !route.empty())
            WritePrivateProfileString("OES-OoeRoutes", key.c_str(), route.c_str(), tvl::settings::kLastIni);
    }
}

void COptionsOeModel::OnShow()
{
    // With the basket hidden, 2034 is disabled and cannot be unticked by hand, so both order
    // switches are cleared on showing.
    if (HidesBasket) {
        SetInt(2034, 0);
        SetInt(2008, 0);
    }
}

// Ticking or unticking 2168 carries the same state to 1464. Afterwards 1464 can be changed by
// itself, but just while 2168 is ticked.
void COptionsOeModel::OnClick(int ctrl)
{
    if (ctrl == 2168)
        SetInt(1464, Int(2168));
}

// Depends on the current values alone, so it has to be asked again after a change. Controls not
// listed are always enabled.
bool COptionsOeModel::Enabled(int ctrl) const
{
    switch (ctrl) {
    case 1464: return Check(2168);
    case 2165: return Check(1752);
    case 2034: return !HidesBasket;
    case 2008: return Check(2034);
    case 2014:
    // Both switches are tested because 2008 keeps its value when 2034 is unticked; testing 2008
    // alone would leave the colours enabled under a disabled box.
    case 2015: return Check(2034) && Check(2008);
    case 2016: return Check(2166);
    case 1482: return Check(1845);
    // Index 1 is the second route type, entry 4572. With index 0, or with no choice (-1), the
    // control stays disabled.
    case 1474: return Check(1845) && Int(1482) == 1;
    case 501:
    case 502: return Check(1255);
    // The stop choice follows the text now in the price field, looking for an opening parenthesis.
    // ShownPrice must therefore be updated as the trader types; Leave does not do it.
    case 1258: return Check(1255) && ShownPrice[0].find('(') != std::string::npos;
    case 1259: return Check(1255) && ShownPrice[1].find('(') != std::string::npos;
    default: return true;
    }
}

// The position entry takes precedence over the number, which stays stored in 2262. Leave
// recognises the same text when it is handed back.
std::string COptionsOeModel::QtyText() const
{
    return Check(4602) ? HkText(4602) : Format("%d", Int(2262));
}

// The base text and its offset are kept under separate ids, 501 with 5010 for buy and 502 with
// 5020 for sell, and are joined just for display.
std::string COptionsOeModel::PriceText(bool sell) const
{
    return PriceAndIncToStr(Text(sell ? 502 : 501), Dbl(sell ? 5020 : 5010));
}

// Works in steps and stores as it goes: the quantity is kept even when a later check fails, and a
// good buy price even when the sell price is empty. Each failure carries the message id, the
// caption id and the control concerned.
OesCheckFailure COptionsOeModel::Leave(const std::string& qtyText, const std::string& buyText,
                                       const std::string& sellText)
{
    const std::string qty = Trim(qtyText);
    // The quantity combo yields either the position entry's text or a number. On the position
    // entry 2262 is left alone, so the last number survives.
    if (qty == HkText(4602)) {
        SetInt(4602, 1);
    } else {
        SetInt(4602, 0);
        SetInt(2262, tvl::Atoi(qty));
    }
    if (Int(1994) < 0)
        return {4608, 4607, 1994};
    // A route type is demanded just while clicks fill the destination, the same condition under
    // which Enabled opens the combo.
    if (Check(1845) && Int(1482) < 0)
        return {4574, 4573, 1482};
    // With price defaults off the price texts are not examined, and the earlier bases and offsets
    // stay as they were.
    if (!Check(1255))
        return {};
    const std::string buy = Trim(buyText);
    if (buy.empty())
        return {2832, 4532, 501};
    std::string base;
    double off = 0;
    // Splits the typed text into the base and the offset, the reverse of the joining in PriceText.
    ParsePriceStr(buy, base, off);
    SetText(501, base);
    SetDbl(5010, off);
    const std::string sell = Trim(sellText);
    if (sell.empty())
        return {2833, 4532, 502};
    ParsePriceStr(sell, base, off);
    SetText(502, base);
    SetDbl(5020, off);
    return {};
}
