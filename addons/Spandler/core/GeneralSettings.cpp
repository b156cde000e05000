// The dialog never sets the file class's Default, so a missing key reads empty; only the two
// times are filled in, as every reader of the file does.
#include "addons/Spandler/core/GeneralSettings.h"

#include "addons/Spandler/core/SpandlerSettings.h"
#include "addons/shared/VbText.h"

#include <cstdio>

namespace tvl::spandler {

std::string TimeOfDayAmPm(int s) {
    // The second remainder brings negative values into the day, so -1 becomes 86399 and reads
    // "11:59:59 PM".
    s = ((s % 86400) + 86400) % 86400;
    const int h = s / 3600;
    char buf[24];
    // Hours 0 and 12 both show as 12: 0 seconds give "12:00:00 AM" and 45000 give "12:30:00 PM".
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", h % 12 == 0 ? 12 : h % 12, s / 60 % 60, s % 60,
                  h < 12 ? "AM" : "PM");
    return buf;
}

void GeneralSettings::Load(addons::clsIniFile& ini) {
    ini.Path = SettingsPath();
    ini.Section = "Defaults";
    ini.Default.clear();
    // Leaves ini.Key on the key it read, which the time reader below relies on when it writes a
    // default.
    auto read = [&](const char* key) {
        ini.Key = key;
        return ini.Value();
    };
    // An empty time gets its default written to the file and is then read again. A text that is
    // present but unreadable stays in the file, and only the field takes the fallback.
    auto time = [&](const char* key, const char* def, int fallback) {
        if (read(key).empty())
            ini.SetValue(def);
        return ParseTimeOfDay(read(key)).value_or(fallback);
    };
    Acct = read("Acct");
    ListedDest = read("ListedDest");
    OtcDest = read("OtcDest");
    StartTime = time("StartTime", "8:30:00 AM", 8 * 3600 + 1800);
    EndTime = time("EndTime", "3:00:00 PM", 15 * 3600);
    Interval = read("Interval");
    BuyPrice = read("BuyPrice");
    SellPrice = read("SellPrice");
    // Only the number 1 switches this on; an empty value counts as off.
    IgnoreTotalQty = addons::Val(read("IgnoreTotalQty")) == 1;
}

void GeneralSettings::Save(addons::clsIniFile& ini) const {
    ini.Path = SettingsPath();
    ini.Section = "Defaults";
    // The times go out in the AM/PM form that Load's defaults also use, and the flag as "1" or
    // "0", matching Load's test for 1.
    const std::pair<const char*, std::string> keys[] = {
        {"Acct", Acct},           {"ListedDest", ListedDest},          {"OtcDest", OtcDest},
        {"StartTime", TimeOfDayAmPm(StartTime)}, {"EndTime", TimeOfDayAmPm(EndTime)}, {"Interval", Interval},
        {"BuyPrice", BuyPrice},   {"SellPrice", SellPrice},            {"IgnoreTotalQty", IgnoreTotalQty ? "1" : "0"}};
    for (const auto& [k, v] : keys) {
        ini.Key = k;
        ini.SetValue(v);
    }
}

void GeneralSettings::SetLists(std::vector<std::string> accountList, std::vector<std::string> destinationList) {
    accounts = std::move(accountList);
    destinations = std::move(destinationList);
    // The choices are separate copies, so removing a name from a list does not take it out of the
    // drop-downs.
    accountChoices = accounts;
    destinationChoices = destinations;
}

// Duplicates are not checked, so adding a name twice lists it twice.
void GeneralSettings::AddAccount(const std::string& name) {
    accounts.push_back(name);
    accountChoices.push_back(name);
}

void GeneralSettings::AddDestination(const std::string& name) {
    destinations.push_back(name);
    destinationChoices.push_back(name);
}

void GeneralSettings::RemoveAt(std::vector<std::string>& list, int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index >= 0 && std::size_t(index) < list.size())
        list.erase(list.begin() + index);
}

} // namespace tvl::spandler
