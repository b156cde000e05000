// Enabling and the field reactions of the extended order form.
#include "FrontEnd/Zari/level1/core/L1ExtEnabling.h"

#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"

namespace {
// Types, sides and times in force are compared by display text, so values must be passed as the
// form shows them.
std::string T(int id, const char* english) { return GuiResText(id, english); }
} // namespace

bool L1TakesSecondPrice(const std::string& t)
{
    return t == T(2712, "STP LMT") || t == T(2713, "S-STP LMT") || t == T(2714, "T-STP");
}

bool L1KeepsStopType(const std::string& t)
{
    return t == T(2823, "STP") || t == T(2824, "S-STP") || t == T(2712, "STP LMT") || t == T(2713, "S-STP LMT") ||
           t == T(2714, "T-STP");
}

// One such character anywhere is enough: "10.5" passes, "MKT" does not.
bool L1PriceHasPriceChars(const std::string& price)
{
    return price.find_first_of("(.0123456789)") != std::string::npos;
}

// Works out the whole state from the values without changing them; the L1ExtOn... functions do the
// clearing.
CL1ExtEnabling L1ExtEnablingFor(const CL1ExtValues& v, const CL1ExtDefaults& d)
{
    CL1ExtEnabling e;
    const bool swipe = tvlgui::Trim(v.Dest) == "SWIPE";
    const bool trail = v.StopType == T(2714, "T-STP");
    // A stop type already chosen stays open to change, whatever the price holds.
    e.StopType = !swipe && (L1PriceHasPriceChars(v.Price) || L1KeepsStopType(v.StopType));
    e.StopLimit = !swipe && L1TakesSecondPrice(v.StopType);
    e.StopLimitLabel = swipe ? 2897 : trail ? 2911 : 2782;
    // SWIPE comes first, then the trailing stop, then the other stop types.
    e.PriceLabel = swipe ? 2624 : trail ? 2909 : L1KeepsStopType(v.StopType) ? 2783 : 2624;
    e.TrailLabel = trail ? 2910 : 2911;
    e.GoodTilDate = v.Tif == T(5720, "GTD");
    const std::string side = tvlgui::Trim(v.Side);
    const bool plainSide = side != T(2906, "BUY-") && side != T(2907, "SELL+") && side != T(2908, "SSHRT EX");
    // True only while everything listed here is at its default; a single ticked Box1149 makes it
    // false.
    e.StandardLayout = v.Tif == d.Tif && v.Currency == d.Currency && v.ExecBroker == d.ExecBroker && plainSide &&
                       (v.StopType.empty() || v.StopType == T(2701, "NONE")) && tvlgui::Trim(v.StopLimit).empty() &&
                       !v.Box1149 && !v.Box1150 && !v.Box1004 && !v.Box1005 && v.Box1140 == d.AonPreset;
    return e;
}

void L1ExtOnDestChosen(CL1ExtValues& v)
{
    if (v.Dest == "SWIPE") {
        v.StopType.clear();
        v.StopLimit.clear();
    }
}

// Changing from "STP LMT" to "STP" drops the second price, which would otherwise remain in a
// closed field.
void L1ExtOnStopTypeChosen(CL1ExtValues& v)
{
    if (!L1TakesSecondPrice(v.StopType))
        v.StopLimit.clear();
}

void L1ExtOnPriceChosen(CL1ExtValues& v)
{
    // For "MKT" the second price goes in any case, but a type such as "STP" stays while "NONE" is
    // cleared.
    if (!L1PriceHasPriceChars(v.Price)) {
        if (!L1KeepsStopType(v.StopType))
            v.StopType.clear();
        v.StopLimit.clear();
    }
}
