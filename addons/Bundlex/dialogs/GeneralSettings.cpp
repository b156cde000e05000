// The flag texts belong to the main window and change as the ticks do; only OK writes the file, and
// it refuses a reserve quantity the main window could not read back.
#include "addons/Bundlex/dialogs/GeneralSettings.h"

#include "addons/Bundlex/core/BasketIniText.h"
#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/shared/VbText.h"

namespace tvl::bundlex {

// Moves the general settings between basket.ini, the settings object shared with the main window
// and the values behind the dialog's controls. Load comes first, since it sizes the tick lists and
// fills the values. Ticks and rounding then change the shared settings at once, while colours,
// confirmations, reserve and decimals stay in the model until Ok writes them. A name's place in
// its array is the place of its character in the flag text, so reordering the names would change
// what saved flags mean.
const char* const kItemsColsNames[20] = {"Symbol", "Bid", "Ask", "Last", "Basket Qty", "Total Qty", "Destination",
                                         "Mod", "TIF", "Volume", "Change", "%Change", "Open", "High", "Low",
                                         "OpenChg", "%OpenChg", "Close", "VWAP", "Price"};
const char* const kInfoColsNames[13] = {"Basket Number", "Basket", "Time", "Total Orders", "Open Orders",
                                        "Total Qty", "Open Qty", "Filled Qty", "Total $ Bot", "Total $ Sld",
                                        "% Filled", "Index", "Side"};
const char* const kButtonsNames[21] = {"Buy Bid", "Buy Ask", "Buy Last", "Buy MKT", "Buy MOO", "Buy MOC",
                                       "Sell Bid", "Sell Ask", "Sell Last", "Sell MKT", "Sell MOO", "Sell MOC",
                                       "Shrt Bid", "Shrt Ask", "Shrt Last", "Shrt MKT", "Shrt MOO", "Shrt MOC",
                                       "Buy", "Sell", "Short"};

namespace {

const char* const kColourKeys[3] = {"BuyButtonColor", "SellButtonColor", "ShortButtonColor"};

// Keeps the three check box states 0, 1 and 2; "3", "-1" or text that is no number gives 0.
int CheckState(const std::string& text) {
    const auto v = addons::StrictLong(text, kFileNumbers);
    return v && *v >= 0 && *v <= 2 ? *v : 0;
}

// These lengths must agree with the name arrays and with the sizes and loop bounds in Load.
std::size_t Count(FlagList list) { return list == FlagList::Items ? 20 : list == FlagList::Info ? 13 : 21; }

} // namespace

std::string GeneralSettingsModel::Read(const char* section, const char* key, const char* def) {
    // ini_ serves every read and write, so path, section, key and default are set anew each time;
    // one left from the last call would address the wrong entry.
    ini_.Path = BasketIniPath();
    ini_.Section = section;
    ini_.Key = key;
    ini_.Default = def;
    return ini_.Value();
}

void GeneralSettingsModel::Write(const char* section, const char* key, const std::string& value) {
    ini_.Path = BasketIniPath();
    ini_.Section = section;
    ini_.Key = key;
    ini_.SetValue(value);
}

std::string& GeneralSettingsModel::FlagText(FlagList list) {
    return list == FlagList::Items ? s_.BasketItemsCols : list == FlagList::Info ? s_.BasketInfoCols : s_.Buttons;
}
const std::string& GeneralSettingsModel::Flags(FlagList list) const {
    return list == FlagList::Items ? s_.BasketItemsCols : list == FlagList::Info ? s_.BasketInfoCols : s_.Buttons;
}
std::vector<bool>& GeneralSettingsModel::Ticks(FlagList list) {
    return list == FlagList::Items ? itemTicks : list == FlagList::Info ? infoTicks : buttonTicks;
}

void GeneralSettingsModel::Load(const BasketWindowParts& window) {
    // Toggle returns at once while this is set, so a call arriving during the load cannot flip a
    // flag.
    loading_ = true;
    itemTicks.assign(20, false);
    infoTicks.assign(13, false);
    buttonTicks.assign(21, false);
    for (int n = 1; n <= 20; ++n) {
        const std::string c = GetCharAt(s_.BasketItemsCols, static_cast<std::int16_t>(n));
        if (c == "1") {
            itemTicks[n - 1] = true;
        } else if (c == "0" && window.StockColumnWidth(n) > 0) {
            // A column flagged "0" that still has a width counts as shown: if column 1 has a
            // width, a text starting "01" becomes "11". This changes the shared text only; the
            // file follows at Ok.
            s_.BasketItemsCols = SetCharAt(s_.BasketItemsCols, static_cast<std::int16_t>(n), "1");
            itemTicks[n - 1] = true;
        }
    }
    for (int n = 1; n <= 13; ++n) {
        const std::string c = GetCharAt(s_.BasketInfoCols, static_cast<std::int16_t>(n));
        if (c == "1") {
            infoTicks[n - 1] = true;
        } else if (c == "0" && window.BasketColumnWidth(n) > 0) {
            s_.BasketInfoCols = SetCharAt(s_.BasketInfoCols, static_cast<std::int16_t>(n), "1");
            infoTicks[n - 1] = true;
        }
    }
    for (int n = 1; n <= 21; ++n)
        buttonTicks[n - 1] = GetCharAt(s_.Buttons, static_cast<std::int16_t>(n)) == "1";
    loading_ = false;
    for (int i = 0; i < 3; ++i) {
        const auto v = addons::StrictLong(Read("Color", kColourKeys[i], "-2147483633"), kFileNumbers);
        // An unreadable colour becomes the button face, the same value as the default passed to
        // Read.
        colours[i] = v ? *v : kButtonFace;
    }
    const std::string r = Read("Rounding", "ShareRounding", "1");
    // Only these exact texts match: "10" gives option 1, while "50" gives -1, which selects
    // nothing and leaves g_nRound as it was.
    SetRound(r == "1" ? 0 : r == "10" ? 1 : r == "100" ? 2 : -1);
    confirm = {CheckState(Read("Confirmation", "BeforeSending", "0")),
               CheckState(Read("Confirmation", "BeforeCancel", "0")),
               CheckState(Read("Confirmation", "BeforeChange", "0"))};
    display = CheckState(Read("BasketInfo", "Display", "1"));
    showAll = CheckState(Read("BasketInfo", "ShowAll", "0"));
    basketButtons = CheckState(Read("DisplaySettings", "BasketButtons", "1"));
    reserve = CheckState(Read("Reserve", "Enabled", "0"));
    reserveText = Read("Reserve", "Quantity", "1000");
    // The option is the number of decimals less 2, so 3 decimals give option 1; a number outside 2
    // to 4 selects none.
    decimals = s_.NumDecimals >= 2 && s_.NumDecimals <= 4 ? s_.NumDecimals - 2 : -1;
}

// Flips the flag character and the tick separately, so they stay in step only if they agreed
// before, as they do after Load. The tick lists are empty until Load or a select or clear sizes
// them.
void GeneralSettingsModel::Toggle(FlagList list, int n) {
    if (selectingAll_ || loading_ || n < 1 || n > static_cast<int>(Count(list)))
        return;
    std::string& flags = FlagText(list);
    const std::int16_t at = static_cast<std::int16_t>(n);
    // A text too short to hold item n is lengthened first: with 5 characters and n = 8 it is
    // padded to 8, so that there is a character to replace.
    if (static_cast<int>(flags.size()) < n)
        flags = PadFlags(flags, static_cast<std::size_t>(n));
    flags = SetCharAt(flags, at, GetCharAt(flags, at) == "1" ? "0" : "1");
    Ticks(list)[n - 1] = !Ticks(list)[n - 1];
}

void GeneralSettingsModel::SelectAll(FlagList list) {
    // The info list is refused unless display is exactly 1; the greyed state 2 blocks it as 0
    // does.
    if (!ListEnabled(list))
        return;
    selectingAll_ = true;
    Ticks(list).assign(Count(list), true);
    // The text is replaced as a whole, so one that was too short or too long ends up with the
    // list's exact length.
    FlagText(list) = std::string(Count(list), '1');
    selectingAll_ = false;
}

void GeneralSettingsModel::ClearAll(FlagList list) {
    if (!ListEnabled(list))
        return;
    Ticks(list).assign(Count(list), false);
    FlagText(list) = std::string(Count(list), '0');
}

void GeneralSettingsModel::SetRound(int option) {
    round = option;
    // Option 1 puts 10 into the shared settings straight away, without waiting for Ok; -1 records
    // that none is chosen and keeps the unit in force.
    if (option >= 0 && option <= 2)
        s_.g_nRound = option == 0 ? 1 : option == 1 ? 10 : 100;
}

void GeneralSettingsModel::ChooseColour(int i, std::int32_t chosen) {
    if (i < 0 || i > 2)
        return;
    if (chosen != 0) {
        colours[i] = chosen;
        return;
    }
    // For 0 the file is read again, which drops a colour picked earlier but not yet saved.
    const auto v = addons::StrictLong(Read("Color", kColourKeys[i], "-2147483633"), kFileNumbers);
    colours[i] = v ? *v : kButtonFace;
}

std::string GeneralSettingsModel::ReserveRefusal() const {
    // "2.5" is refused because it rounds to 2 and so differs from itself rounded; "-1" fails the
    // sign test, and the last test refuses what ToLong cannot hold.
    const auto q = addons::StrictNumber(reserveText, kFileNumbers);
    if (!q || *q < 0 || *q != addons::RoundHalfEven(*q) || !addons::ToLong(*q))
        return kTextBadReserve;
    return {};
}

std::string GeneralSettingsModel::Ok() {
    // The check stands before the first write, so a refusal leaves the file untouched. It applies
    // even when the reserve is switched off.
    if (std::string refused = ReserveRefusal(); !refused.empty())
        return refused;
    const auto flag = [](int v) { return std::to_string(v); };
    Write("ColumnDisplay", "BasketItemsCols", s_.BasketItemsCols);
    Write("ColumnDisplay", "BasketInfoCols", s_.BasketInfoCols);
    Write("ButtonsDisplay", "Buttons", s_.Buttons);
    Write("Color", "ColorOrderButtons", "1");
    for (int i = 0; i < 3; ++i)
        Write("Color", kColourKeys[i], std::to_string(colours[i]));
    // Written from the shared unit rather than from round, so with no option chosen the unit in
    // force is stored.
    Write("Rounding", "ShareRounding", std::to_string(s_.g_nRound));
    Write("Confirmation", "BeforeSending", flag(confirm[0]));
    Write("Confirmation", "BeforeCancel", flag(confirm[1]));
    Write("Confirmation", "BeforeChange", flag(confirm[2]));
    Write("BasketInfo", "Display", flag(display));
    Write("BasketInfo", "ShowAll", flag(showAll));
    Write("DisplaySettings", "BasketButtons", flag(basketButtons));
    Write("Reserve", "Enabled", flag(reserve));
    Write("Reserve", "Quantity", reserveText);
    // Option 1 is stored as "3"; with none chosen an empty text is written.
    Write("Decimals", "NumDecimals", decimals >= 0 ? std::to_string(decimals + 2) : std::string());
    return {};
}

} // namespace tvl::bundlex
