// The general settings page's lists, enabling rules, defaults and leave checks, in the page's order.
#include "FrontEnd/Zari/settings/sheet/GsGeneralModel.h"

namespace tvl::sheet {

namespace {
// The closing price's own word: the text the window menus use for their Close command reads
// "shut" in some languages.
constexpr int kClosingPriceText = 64750;
constexpr const char* kGen = "General";
constexpr int kCaption = 3623;
} // namespace

// The page's two transfers and SetDefaults all walk this table, so a check or index row added here
// is shown, read back and reset with no further code. UnrealPrice (list 1060) and ExitTime are
// left out because their stored form differs from what the control holds; CGsGeneralPg converts
// them by hand.
const std::vector<Bind>& CGsGeneralModel::Binds()
{
    using K = BindKind;
    static const std::vector<Bind> binds = {
        {1136, kGen, "UseClosePrice", K::Check}, {1062, kGen, "UnrealOpt", K::Index},
        {2111, kGen, "OppDailyPnl", K::Index},   {1058, kGen, "SymAutoComplete", K::Check},
        {1061, kGen, "SymOnLeft", K::Check},     {2326, kGen, "BringToFront", K::Check},
        {1262, kGen, "ClickDrag", K::Index},     {1263, kGen, "RowHilite", K::Index},
        {1264, kGen, "OeWnd", K::Index},         {1265, kGen, "AvgPricePrec", K::Text},
        {1947, kGen, "UnrealNoQuote", K::Check}, {1790, "PositionSummary-0", "RealTime", K::Check},
        {1068, "Zari", "Decimals", K::Check},    {1834, kGen, "ExitConfirm", K::Check},
        {2270, kGen, "ExitCfrmCond", K::Index},  {2165, kGen, "SaveExitLayout", K::Check},
        {2166, kGen, "AutoExit", K::Check},      {2333, kGen, "ClassicMode", K::Check},
        {2303, kGen, "Language", K::Index},      {2310, kGen, "CountryCode", K::Text},
        {1339, kGen, "Delimiter", K::Text},
    };
    return binds;
}

// An item's position in its list is the index the values hold, so reordering ids changes the
// meaning of settings already saved. A control without a list here gives an empty vector.
std::vector<int> CGsGeneralModel::ItemIds(int ctrl)
{
    switch (ctrl) {
    case 1060: return {3613, 3478};
    case 1062: return {3613, 3614};
    case 2111: return {kClosingPriceText, 3615};
    case 1262: return {5169, 5170};
    case 1263: return {3502, 6250};
    case 1264: return {376, 3621};
    case 2270: return {3617, 3618, 3619, 3620};
    default: return {};
    }
}

// 376 stays first either way, so index 0 means the same item with and without the switch.
std::vector<int> CGsGeneralModel::OeWndItems() const
{
    return listOe ? std::vector<int>{376, 3621} : std::vector<int>{376};
}

// Both separators count, so a path written with backslashes is cut on every platform:
// "C:\layouts\day.x" gives "day.x". A path with no separator comes back whole, and one that ends
// in a separator gives an empty string.
std::string CGsGeneralModel::FileNamePart(const std::string& path)
{
    const auto at = path.find_last_of("\\/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

void CGsGeneralModel::SetDefaults()
{
    for (const Bind& b : Binds()) {
        const std::string key = b.key;
        // The user's language and country code survive Defaults. ExitTime survives too, as it has
        // no row in the table and is not set below.
        if (key == "Language" || key == "CountryCode")
            continue;
        // Text rows match neither branch and keep their value, which is why the precision and the
        // delimiter are set by name further down.
        if (b.kind == BindKind::Check)
            values.Set(b.section, b.key, false);
        else if (b.kind == BindKind::Index)
            values.Set(b.section, b.key, 0);
    }
    // Index 1 is stored as 2; being other than 0, it leaves the close-price check enabled.
    SetUnrealPriceIndex(1);
    // The true and nonzero defaults must follow the loop, which has just set these same keys to 0
    // or false.
    values.Set(kGen, "UnrealOpt", 1);
    values.Set(kGen, "ExitConfirm", true);
    values.Set(kGen, "AvgPricePrec", std::string("4"));
    values.Set(kGen, "Delimiter", std::string(","));
    values.Set("Zari", "Decimals", true);
    useStartingLayout = false;
    startingLayout.clear();
}

// The first rule that fails decides the message and the control to focus, so the order of the
// tests is the order in which the user meets them. An empty PageCheck means the page may be left.
PageCheck CGsGeneralModel::Validate() const
{
    // A negative index stands for a list with nothing chosen.
    auto none = [&](const char* key) { return values.Int(kGen, key) < 0; };
    if (useStartingLayout && startingLayout.empty())
        return {3622, {}, kCaption, 1071};
    if (none("ClickDrag")) return {3624, {}, kCaption, 1262};
    if (none("RowHilite")) return {3625, {}, kCaption, 1263};
    if (none("OeWnd")) return {3626, {}, kCaption, 1264};
    if (values.Text(kGen, "AvgPricePrec").empty()) return {3627, {}, kCaption, 1265};
    if (none("OppDailyPnl")) return {3628, {}, kCaption, 2111};
    if (none("UnrealOpt")) return {3629, {}, kCaption, 1062};
    // A stored UnrealPrice of 0 gives index -1 and fails here; 1 and 2 give 0 and 1 and pass.
    if (UnrealPriceIndex() < 0) return {3630, {}, kCaption, 1060};
    // The condition list is disabled while exit confirmation is off, so a missing choice matters
    // only when it is on.
    if (values.Bool(kGen, "ExitConfirm") && none("ExitCfrmCond")) return {3631, {}, kCaption, 2270};
    const std::string d = values.Text(kGen, "Delimiter");
    if (d.empty())
        return {0, "Please enter a delimiter.", kCaption, 1339};
    if (d == "~" || d == "=")
        return {0, "Delimiter cannot be '~' or '='.", kCaption, 1339};
    return {};
}

} // namespace tvl::sheet
