// The settings load reads every key in the old order with its default; a bad value costs only that
// value, and the savers leave alone what no load has read.
#include "addons/Bundlex/core/BasketSettings.h"

#include "addons/Bundlex/core/BasketIniText.h"
#include "addons/shared/AddonError.h"
#include "platform/core/Paths.h"

#include <ctime>

namespace tvl::bundlex {

using addons::AddonError;

// Loads the basket window's settings from the ini file into Settings, the window and the two index
// maps, and writes them back. Typed readers fall back to a default or the current value on bad
// text: unreadable text goes to Unreadable, while other faults are gathered into one message
// during a load. The load applies each group to the window as it goes and marks it in loaded_, and
// the group savers write only marked groups. The basket number is kept per day beside its date, so
// the date check has to come before the number is read.
std::string BasketIniPath() { return tvl::MapPathAbsolute(".\\basket.ini"); }
std::string TvlLastIniPath() { return tvl::MapPathAbsolute(".\\$TvlLast.ini"); }

// Uses the local calendar day, so the basket day changes at local midnight. The result is eight
// digits, such as "20240305", and is compared as text with the stored CurDate.
std::string TodayYmd() {
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &now);
    return buf;
}

BasketSettingsFile::BasketSettingsFile(BasketWindowParts& window, IndexMaps& maps, BasketMessages& messages)
    : window_(window), maps_(maps), messages_(messages) {}

// ini_ keeps its properties between calls, so all four are set each time. Path matters most,
// because ReadInt and ReadLong can leave it pointing at another file.
std::string BasketSettingsFile::Read(const char* section, const std::string& key, const std::string& def) {
    ini_.Path = BasketIniPath();
    ini_.Section = section;
    ini_.Key = key;
    ini_.Default = def;
    return ini_.Value();
}

void BasketSettingsFile::Write(const char* section, const std::string& key, const std::string& value) {
    ini_.Path = BasketIniPath();
    ini_.Section = section;
    ini_.Key = key;
    ini_.SetValue(value);
}

// Only records the text; the load's message does not include these entries, which stay in
// Unreadable until the next load clears it.
void BasketSettingsFile::Unconverted(const char* section, const std::string& key, const std::string& text) {
    Unreadable.push_back(std::string("[") + section + "] " + key + "=" + text);
}

// While a load runs, faults_ points at its list and the line waits for the common message. Outside
// a load the fault is shown at once in a box of its own.
void BasketSettingsFile::Fault(int number, const std::string& description) {
    const std::string line = AddonError(number, description).Text();
    if (faults_)
        faults_->push_back(line);
    else
        messages_.Show(std::string(kSettingsErrorText) + "\n" + line, kSettingsErrorTitle);
}

// Text that is no number and a number that does not fit are told apart: "abc" is recorded as
// unreadable, while 40000 exceeds 16 bits and is reported as an overflow. Both return the default,
// or 0 if the default itself cannot be read. A null file means the basket ini.
std::int16_t BasketSettingsFile::ReadInt(const char* section, const char* key, const char* def, const char* file) {
    ini_.Path = file ? file : BasketIniPath();
    ini_.Section = section;
    ini_.Key = key;
    ini_.Default = def;
    const std::string text = ini_.Value();
    const std::int16_t fallback = addons::StrictInt(def, kFileNumbers).value_or(0);
    const auto v = addons::StrictNumber(text, kFileNumbers);
    if (!v) {
        Unconverted(section, key, text);
        return fallback;
    }
    const auto i = addons::ToInt(*v);
    if (!i) {
        Fault(addons::kErrOverflow, std::string("Overflow: [") + section + "] " + key + "=" + text);
        return fallback;
    }
    return *i;
}

// Works like ReadInt with a 32-bit range, which the volume threshold of 1000000 and the negative
// colour defaults need.
std::int32_t BasketSettingsFile::ReadLong(const char* section, const char* key, const char* def, const char* file) {
    ini_.Path = file ? file : BasketIniPath();
    ini_.Section = section;
    ini_.Key = key;
    ini_.Default = def;
    const std::string text = ini_.Value();
    const std::int32_t fallback = addons::StrictLong(def, kFileNumbers).value_or(0);
    const auto v = addons::StrictNumber(text, kFileNumbers);
    if (!v) {
        Unconverted(section, key, text);
        return fallback;
    }
    const auto i = addons::ToLong(*v);
    if (!i) {
        Fault(addons::kErrOverflow, std::string("Overflow: [") + section + "] " + key + "=" + text);
        return fallback;
    }
    return *i;
}

// Only the number 1 means on, so 2 or -1 reads as off. Unreadable text is recorded and the default
// decides instead.
bool BasketSettingsFile::ReadFlag(const char* section, const char* key, const char* def) {
    const std::string text = Read(section, key, def);
    auto v = addons::StrictNumber(text, kFileNumbers);
    if (!v) {
        Unconverted(section, key, text);
        v = addons::StrictNumber(def, kFileNumbers);
    }
    return v && *v == 1;
}

// The current value serves as the default, so a missing key leaves a column width as it is, and so
// does unreadable text.
float BasketSettingsFile::ReadSingle(const char* section, const std::string& key, float current) {
    const std::string text = Read(section, key, SingleText(current));
    const auto v = addons::StrictNumber(text, kFileNumbers);
    if (!v) {
        Unconverted(section, key, text);
        return current;
    }
    return float(*v);
}

// Fills one of the two maps from a single "List" value of name and value pairs. Divisors must be
// numbers, while index types are kept as text.
void BasketSettingsFile::ReadNamedList(const char* section, bool divisors) {
    std::vector<std::string> faults;
    const std::vector<NamedEntry> entries = SplitNamedList(Read(section, "List", ""), faults);
    for (const std::string& f : faults)
        Fault(addons::kErrInvalidArgument, std::string("[") + section + "] List: the entry \"" + f + "\" has no \"_\"");
    // The table is emptied first, so a reload drops baskets that are no longer in the list and old
    // entries do not count as duplicates.
    if (divisors)
        maps_.DivisorTable.clear();
    else
        maps_.IndexTypeTable.clear();
    for (const NamedEntry& e : entries) {
        const bool twice = divisors ? maps_.DivisorTable.count(e.name) : maps_.IndexTypeTable.count(e.name);
        // The first entry of a name wins: with "Tech_2,Tech_3," the divisor stays 2 and the second
        // entry is reported.
        if (twice) {
            Fault(addons::kErrKeyExists,
                  std::string("[") + section + "] List: the basket \"" + e.name + "\" has two entries");
            continue;
        }
        if (!divisors) {
            maps_.IndexTypeTable.emplace(e.name, e.value);
            continue;
        }
        const auto v = addons::StrictNumber(e.value, kFileNumbers);
        // An unreadable divisor is not stored, so the basket has no entry in the table and a later
        // entry of the same name is still accepted.
        if (!v) {
            Unconverted(section, "List", e.name + "_" + e.value);
            continue;
        }
        maps_.DivisorTable.emplace(e.name, *v);
    }
}

// A missing date reads as "00000000" and so starts a new day as well. Only the file is changed
// here; the number in Settings has to be read or set by the caller afterwards.
void BasketSettingsFile::CheckDay(const std::string& today) {
    if (Read("Sequence", "CurDate", "00000000") != today) {
        Write("Sequence", "CurDate", today);
        Write("Sequence", "BasketNum", "1");
    }
}

void BasketSettingsFile::LoadSettingsFromIni() { LoadSettingsFromIni(TodayYmd()); }

void BasketSettingsFile::LoadSettingsFromIni(const std::string& today) {
    Unreadable.clear();
    std::vector<std::string> faults;
    // Points at a local list, so it must be cleared again before this call returns.
    faults_ = &faults;
    BasketSettings& s = Settings;
    try {
        const std::string last = TvlLastIniPath();
        // These two values come from the other ini file; the reads after them go back to the
        // basket ini because each one sets the path anew.
        s.VolThousands = ReadInt("General", "VolThousands", "1", last.c_str());
        s.VolThreshold = ReadLong("General", "VolThreshold", "1000000", last.c_str());

        std::int16_t* const flags[] = {&s.Install4010, &s.Install4011, &s.Install4013, &s.Install4016,
                                       &s.Install5010};
        const char* const keys[] = {"4010", "4011", "4013", "4016", "5010"};
        for (int i = 0; i < 5; ++i) {
            // A mark that is there but no number counts as done: running a step twice would move
            // the columns of a file that already has the new ones.
            const std::string mark = Read("Install", keys[i], "0");
            *flags[i] = addons::StrictNumber(mark, kFileNumbers) || mark.empty() ? ReadInt("Install", keys[i], "0") : 1;
            // The mark stays 0 while UpgradeSettings runs and becomes 1 only afterwards. The steps
            // come before the column groups are read, so the reads below see the upgraded file.
            if (*flags[i] == 0) {
                UpgradeSettings();
                *flags[i] = 1;
            }
        }

        for (int n = 1; n <= kStockColumns; ++n)
            window_.SetStockColumnWidth(
                n, ReadSingle("StockColumnWidths", "column" + std::to_string(n), float(window_.StockColumnWidth(n))));
        for (int n = 1; n <= kBasketColumns; ++n)
            window_.SetBasketColumnWidth(n, ReadSingle("BasketColumnWidths", "column" + std::to_string(n),
                                                       float(window_.BasketColumnWidth(n))));
        // Set only after every width was read. If the window throws earlier, the flag is not set
        // here, and SaveColumnWidths does not replace the file's widths with a half-loaded state.
        loaded_.widths = true;

        s.BasketItemsCols = PadFlags(Read("ColumnDisplay", "BasketItemsCols", std::string(kStockColumns, '1')),
                                     kStockColumns);
        s.BasketInfoCols = PadFlags(Read("ColumnDisplay", "BasketInfoCols", std::string(kBasketColumns, '1')),
                                    kBasketColumns);
        loaded_.displayFlags = true;
        // Needs both the widths and the flags, so it follows the two groups: it hides or shows
        // columns by comparing one with the other.
        ApplyColumnVisibility();

        s.Moo = ReadInt("OptionalButtons", "MOO", "0");
        s.Moc = ReadInt("OptionalButtons", "MOC", "0");
        // The default for the buttons is built from Moo and Moc, so those two must be read first.
        s.Buttons = PadFlags(Read("ButtonsDisplay", "Buttons", DefaultButtons(s.Moo, s.Moc)), kOrderButtons);
        loaded_.buttons = true;
        window_.ApplyButtonsDisplay(s.Buttons);

        s.ItemsPositions =
            SplitPositions(Read("ColumnPositions", "ItemsPositions", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,"),
                           21);
        s.InfoPositions = SplitPositions(Read("ColumnPositions", "InfoPositions", "1,2,3,4,5,6,7,8,9,10,11,12,13"), 0);
        std::vector<int> stock = ColumnPositions(s.ItemsPositions, kStockColumns);
        std::vector<int> basket = ColumnPositions(s.InfoPositions, kBasketColumns);
        // Each list must give every column a place of its own; a repeated place such as 1,2,2 is
        // reported and that list alone is reset to 1, 2, 3 and so on. The reset touches the
        // working list, not the positions held in Settings.
        for (auto [list, key] : {std::pair{&stock, "ItemsPositions"}, std::pair{&basket, "InfoPositions"}})
            if (!IsColumnOrder(*list)) {
                Fault(addons::kErrInvalidArgument, std::string("[ColumnPositions] ") + key +
                                                       " does not give every column one place; the designed order is used");
                for (std::size_t i = 0; i < list->size(); ++i)
                    (*list)[i] = int(i) + 1;
            }
        loaded_.positions = true;
        window_.ApplyColumnOrder(stock, basket);

        s.ColorOrderButtons = ReadFlag("Color", "ColorOrderButtons", "1");
        s.BuyButtonColor = ReadLong("Color", "BuyButtonColor", "-2147483633");
        s.SellButtonColor = ReadLong("Color", "SellButtonColor", "-2147483633");
        s.ShortButtonColor = ReadLong("Color", "ShortButtonColor", "-2147483633");
        window_.ColourOrderButtons(s.ColorOrderButtons, s.BuyButtonColor, s.SellButtonColor, s.ShortButtonColor);

        s.g_nRound = ReadInt("Rounding", "ShareRounding", "1");
        s.BeforeSending = ReadFlag("Confirmation", "BeforeSending", "0");
        s.BeforeCancel = ReadFlag("Confirmation", "BeforeCancel", "0");
        s.BeforeChange = ReadFlag("Confirmation", "BeforeChange", "0");

        // Must precede the read of BasketNum: on a new day it writes 1 to the file, and the read
        // below then picks that up instead of yesterday's number.
        CheckDay(today);
        s.g_nTradeSeq = ReadInt("Sequence", "SeqNum", "1");
        s.g_nBasketSeq = ReadLong("Sequence", "BasketNum", "1");

        s.BasketButtons = ReadInt("DisplaySettings", "BasketButtons", "1");
        window_.ShowBasketButtons(s.BasketButtons);
        s.BasketInfoDisplay = ReadFlag("BasketInfo", "Display", "1");
        window_.ShowBasketInfo(s.BasketInfoDisplay);
        s.ShowAll = ReadInt("BasketInfo", "ShowAll", "0");

        s.ReserveQuantity = ReadLong("Reserve", "Quantity", "100");
        s.ReserveEnabled = ReadFlag("Reserve", "Enabled", "0");
        // An empty text tells the panel that the reserve is off; the quantity itself stays in
        // Settings.
        window_.SetReservePanel(s.ReserveEnabled ? std::to_string(s.ReserveQuantity) : std::string());

        s.NumDecimals = ReadInt("Decimals", "NumDecimals", "2");

        ReadNamedList("Divisors", true);
        loaded_.divisors = true;
        ReadNamedList("IndexTypes", false);
        loaded_.indexTypes = true;
    } catch (const AddonError& e) {
        // A failure of the window's own parts ends the load; what it did not reach keeps its value.
        faults.push_back(e.Text());
    }
    faults_ = nullptr;
    // All faults of the load are shown in one box, one per line, after everything that could be
    // read has been applied.
    if (!faults.empty()) {
        std::string text = kSettingsErrorText;
        for (const std::string& f : faults)
            text += "\n" + f;
        messages_.Show(text, kSettingsErrorTitle);
    }
}

// Does nothing until a load has read the widths, since the window's designed widths would
// otherwise overwrite the stored ones. Hidden columns are saved with their width of 0.
void BasketSettingsFile::SaveColumnWidths() {
    if (!loaded_.widths)
        return;
    for (int n = 1; n <= kStockColumns; ++n)
        Write("StockColumnWidths", "column" + std::to_string(n), SingleText(float(window_.StockColumnWidth(n))));
    for (int n = 1; n <= kBasketColumns; ++n)
        Write("BasketColumnWidths", "column" + std::to_string(n), SingleText(float(window_.BasketColumnWidth(n))));
}

// Takes the positions from the window, not from Settings, so columns the trader has moved are
// saved where they now stand.
void BasketSettingsFile::SaveColumnPositions() {
    if (!loaded_.positions)
        return;
    std::vector<int> stock, basket;
    for (int n = 1; n <= kStockColumns; ++n)
        stock.push_back(window_.StockColumnPosition(n));
    for (int n = 1; n <= kBasketColumns; ++n)
        basket.push_back(window_.BasketColumnPosition(n));
    Write("ColumnPositions", "ItemsPositions", FormatPositions(stock));
    Write("ColumnPositions", "InfoPositions", FormatPositions(basket));
}

void BasketSettingsFile::SaveButtonsDisplay() {
    if (loaded_.buttons)
        Write("ButtonsDisplay", "Buttons", Settings.Buttons);
}

void BasketSettingsFile::SaveColumnDisplay() {
    if (!loaded_.displayFlags)
        return;
    Write("ColumnDisplay", "BasketItemsCols", Settings.BasketItemsCols);
    Write("ColumnDisplay", "BasketInfoCols", Settings.BasketInfoCols);
}

// Rebuilds the whole list from the saved baskets, so a map entry whose basket is no longer saved
// drops out of the file. A basket "Tech" with divisor 2.5 adds "Tech_2.5,", the form ReadNamedList
// takes apart.
void BasketSettingsFile::SaveDivisors() {
    if (!loaded_.divisors)
        return;
    std::string list;
    for (const std::string& name : window_.SavedBasketNames())
        list += name + "_" + DoubleText(GetDivisor(maps_, name)) + ",";
    Write("Divisors", "List", list);
}

// Follows the same rule as SaveDivisors: one entry per saved basket, and nothing is written before
// the list was loaded.
void BasketSettingsFile::SaveIndexTypes() {
    if (!loaded_.indexTypes)
        return;
    std::string list;
    for (const std::string& name : window_.SavedBasketNames())
        list += name + "_" + GetIndexType(maps_, name) + ",";
    Write("IndexTypes", "List", list);
}

// Each saver tests its own loaded_ mark, so after a load that broke off only the groups that were
// reached are written.
void BasketSettingsFile::SaveAll() {
    SaveColumnWidths();
    SaveColumnPositions();
    SaveButtonsDisplay();
    SaveColumnDisplay();
    SaveDivisors();
    SaveIndexTypes();
}

// Derives the flags from the widths on screen: widths 900, 0 and 600 give "101". Only Settings
// changes; SaveColumnDisplay is what writes the strings.
void BasketSettingsFile::UpdateColumnDiplayStrings() {
    std::string items, info;
    for (int n = 1; n <= kStockColumns; ++n)
        items += window_.StockColumnWidth(n) > 0 ? '1' : '0';
    for (int n = 1; n <= kBasketColumns; ++n)
        info += window_.BasketColumnWidth(n) > 0 ? '1' : '0';
    Settings.BasketItemsCols = items;
    Settings.BasketInfoCols = info;
}

// The display strings are refreshed in Settings but not written to the file here.
void BasketSettingsFile::SaveBeforeSettingsDialog() {
    SaveColumnWidths();
    SaveColumnPositions();
    SaveButtonsDisplay();
    UpdateColumnDiplayStrings();
}

// A flag of 0 hides a visible column and a flag of 1 gives a hidden one a standard width, since
// its former width was lost when it became 0. Columns that already agree with their flag keep the
// width the trader chose. Nothing happens while Loading is set.
void BasketSettingsFile::ApplyColumnVisibility() {
    if (Loading)
        return;
    for (int n = 1; n <= kStockColumns; ++n) {
        const std::string f = GetCharAt(Settings.BasketItemsCols, std::int16_t(n));
        const double w = window_.StockColumnWidth(n);
        if (f == "0" && w > 0)
            window_.SetStockColumnWidth(n, 0);
        else if (f == "1" && w == 0)
            window_.SetStockColumnWidth(n, 900);
    }
    for (int n = 1; n <= kBasketColumns; ++n) {
        const std::string f = GetCharAt(Settings.BasketInfoCols, std::int16_t(n));
        const double w = window_.BasketColumnWidth(n);
        if (f == "0" && w > 0)
            window_.SetBasketColumnWidth(n, 0);
        else if (f == "1" && w == 0)
            window_.SetBasketColumnWidth(n, 1000);
    }
}

void BasketSettingsFile::SaveBasketNum(std::int32_t n) { Write("Sequence", "BasketNum", std::to_string(n)); }

// Tests the date itself because CheckDay does not tell whether the day changed. On the same day
// the running number is left alone; on a new one file and Settings both start at 1, and a second
// call then returns early.
void BasketSettingsFile::StartBasketDay(const std::string& today) {
    if (Read("Sequence", "CurDate", "00000000") == today)
        return;
    CheckDay(today);
    Settings.g_nBasketSeq = 1;
}

// Advances the number in Settings and stores it at once, so a restart on the same day goes on from
// there. A value below 1, which the file could hold, and 99999 both lead to 1. SendBasket advances
// the variable it is given as well, so passing it this same field and then calling here would step
// twice.
void BasketSettingsFile::BasketSent() {
    Settings.g_nBasketSeq = Settings.g_nBasketSeq >= 99999 || Settings.g_nBasketSeq < 1 ? 1 : Settings.g_nBasketSeq + 1;
    SaveBasketNum(Settings.g_nBasketSeq);
}

} // namespace tvl::bundlex
