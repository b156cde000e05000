// Loading, reset, checks and storing of a Level 1 window's order defaults.
#include "FrontEnd/Zari/level1/core/L1OeSettingsModel.h"

#include <cstdlib>

#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"

namespace {
// Carries a window's order defaults through its settings dialog. LoadFrom or ResetTo fills the
// editable fields, Validate checks them and splits the texts into values, and StoreTo writes them
// to the options. StoreTo relies on a passed Validate, since AddQty and the price bases and
// offsets are set only there. Signs in the stored quantities carry meaning, which SetClose and
// SetAdd unpack and the later steps restore.
std::string T(int id, const char* english) { return GuiResText(id, english); }
std::string Unlimited() { return T(2819, "Unlimited"); }
// A decimal integer; anything else reads as 0.
int ReadInt(const std::string& text)
{
    // The whole text must be a number: "100x" and "" both give 0, which Validate refuses as below
    // 1.
    const std::string t = tvlgui::Trim(text);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    return t.empty() || *end != '\0' ? 0 : static_cast<int>(v);
}
} // namespace

void CL1OeSettingsModel::SetStopEntries(char marketCode, bool serverStop)
{
    m_stops = {0};
    // List positions shift with the station: market 'L' with a server stop gives {0, 2}, so code 2
    // sits at index 1. Go through StopIndexOf and StopCodeOf rather than using an index as a code.
    if (marketCode != 'L')
        m_stops.push_back(1);
    if (serverStop)
        m_stops.push_back(2);
}

std::vector<std::string> CL1OeSettingsModel::StopEntryTexts() const
{
    std::vector<std::string> out;
    for (int c : m_stops)
        out.push_back(c == 0 ? std::string() : c == 1 ? T(2823, "STP") : T(2824, "S-STP"));
    return out;
}

int CL1OeSettingsModel::StopIndexOf(int code) const
{
    for (std::size_t i = 0; i < m_stops.size(); ++i)
        if (m_stops[i] == code)
            return static_cast<int>(i);
    return -1;
}

int CL1OeSettingsModel::StopCodeOf(int index) const
{
    // An index outside the list, such as -1, reads as no stop.
    return index >= 0 && index < static_cast<int>(m_stops.size()) ? m_stops[static_cast<std::size_t>(index)] : 0;
}

void CL1OeSettingsModel::SetClose(int q)
{
    // A positive value is a percentage, zero or less a fixed quantity: 50 means 50 percent, -200 a
    // fixed 200. Zero becomes a fixed 0, which Validate refuses.
    CloseKind = q <= 0 ? 1 : 0;
    CloseQty = q <= 0 ? -q : q;
}

void CL1OeSettingsModel::SetAdd(int q) { AddText = q < 0 ? Unlimited() : std::to_string(q); }

void CL1OeSettingsModel::LoadFrom(const CL1OrderOptions& o, bool updatePrice)
{
    OpenQty = o.QtyToOpen < 0 ? 1000 : o.QtyToOpen;
    SetAdd(o.QtyToInc);
    SetClose(o.QtyToClose);
    ActionText = o.QtyIsClose ? T(5509, "Yes") : T(5704, "No");
    FlatText = o.FlatPrice;
    BuyStopCode = o.BuyStp;
    SellStopCode = o.SellStp;
    PriceAsNum = o.PriceAsNum;
    PriceDef = o.PriceDef;
    UpdatePrice = updatePrice;
    BuyPriceText = PriceAndIncToStr(o.BuyPrice, o.BuyInc);
    SellPriceText = PriceAndIncToStr(o.SellPrice, o.SellInc);
    ListedBroker = o.DefListed;
    OtherBroker = o.DefOtc;
    DefAcct = o.DefAcct;
    DefDest = o.DefDest;
}

void CL1OeSettingsModel::ResetTo(const CL1OrderOptions& g)
{
    OpenQty = g.QtyToOpen;
    SetClose(g.QtyToClose);
    SetAdd(g.QtyToInc);
    ActionText = g.QtyIsClose ? T(5509, "Yes") : T(5704, "No");
    UpdatePrice = false;
    BuyStopCode = g.BuyStp;
    SellStopCode = g.SellStp;
    PriceAsNum = g.PriceAsNum;
    PriceDef = g.PriceDef;
    FlatText = g.FlatPrice;
    BuyPriceText = PriceAndIncToStr(g.BuyPrice, g.BuyInc);
    SellPriceText = PriceAndIncToStr(g.SellPrice, g.SellInc);
    // Brokers, account and destination do not come from the global options.
    ListedBroker.clear();
    OtherBroker.clear();
    DefAcct = DefDest = "*";
}

CL1OeSettingsCheck CL1OeSettingsModel::Validate()
{
    if (OpenQty <= 0)
        return {2825, 1243};
    // A CloseKind of -1 is held to the fixed-quantity rule as well.
    if (CloseKind != 0 && CloseQty < 1)
        return {2828, 1246};
    if (CloseKind == 0 && (CloseQty < 1 || CloseQty > 100))
        return {2827, 1246};
    const bool unlimited = AddText == Unlimited();
    if (!unlimited && ReadInt(AddText) < 1)
        return {2829, 1245};
    if (tvlgui::Trim(ActionText).empty())
        return {2830, 1247};
    if (tvlgui::Trim(FlatText).empty())
        return {2831, 1244};
    const std::string buy = tvlgui::Trim(BuyPriceText), sell = tvlgui::Trim(SellPriceText);
    if (buy.empty())
        return {2832, 501};
    if (sell.empty())
        return {2833, 502};
    // Reached only when all checks have passed, so a refusal leaves the earlier parsed values
    // untouched.
    AddQty = unlimited ? -1 : ReadInt(AddText);
    ParsePriceStr(buy, BuyPrice, BuyInc);
    ParsePriceStr(sell, SellPrice, SellInc);
    return {};
}

void CL1OeSettingsModel::StoreTo(CL1OrderOptions& o, bool& updatePrice) const
{
    o.QtyToOpen = OpenQty;
    // Undoes SetClose: a fixed 200 goes back as -200.
    o.QtyToClose = CloseKind == 0 ? CloseQty : -CloseQty;
    o.QtyToInc = AddQty;
    // Compared with the same resource text that LoadFrom and ResetTo put in; any other wording
    // stores false.
    o.QtyIsClose = ActionText == T(5509, "Yes");
    o.BuyStp = BuyStopCode;
    o.SellStp = SellStopCode;
    o.PriceAsNum = PriceAsNum;
    o.PriceDef = PriceDef;
    updatePrice = UpdatePrice;
    o.FlatPrice = FlatText;
    o.BuyPrice = BuyPrice;
    o.BuyInc = BuyInc;
    o.SellPrice = SellPrice;
    o.SellInc = SellInc;
    o.DefListed = ListedBroker;
    o.DefOtc = OtherBroker;
    o.DefAcct = DefAcct;
    o.DefDest = DefDest;
}

bool CL1OeSettingsModel::StopEnabled(bool buy) const
{
    return PriceDef && (buy ? BuyPriceText : SellPriceText).find('(') != std::string::npos;
}
