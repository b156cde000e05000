// Every value is converted strictly in the user's locale; one that does not convert takes its
// default and the reading goes on, so a first start still applies the later sections.
#include "addons/Spandler/core/SpandlerSettings.h"

#include "addons/shared/VbText.h"
#include "platform/core/Paths.h"

#include <cctype>

namespace tvl::spandler {

using addons::clsIniFile;

// Reads the slicing window's start settings from an ini file and turns their text into typed
// values. LoadStartSettings drives the reading: it settles the day's two counters, hands the same
// ini object to ReadDefaults, then reads the view flag. The ini object carries a current Section
// and Key between calls, so each group sets its Section before the first Read. Text that does not
// convert leaves the struct's initial value in place and adds a "key: value" line to one shared
// list.
std::string SettingsPath() { return tvl::MapPathAbsolute(".\\spandle.ini"); }

// Strips blanks, then the AM/PM mark, then any leading date, and reads what is left as one- or
// two-digit groups split by colons. "3:00:00 PM" gives 15 * 3600 = 54000; "15" alone has no
// minutes and gives none.
std::optional<int> ParseTimeOfDay(std::string_view text) {
    std::string t = std::string(text);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    std::size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::nullopt;
    t = t.substr(b);
    int ampm = 0; // 1 AM, 2 PM
    auto endsWith = [&](const char* s) {
        const std::string e(s);
        if (t.size() < e.size())
            return false;
        for (std::size_t i = 0; i < e.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(t[t.size() - e.size() + i])) != e[i])
                return false;
        return true;
    };
    if (endsWith("AM") || endsWith("PM")) {
        ampm = endsWith("AM") ? 1 : 2;
        // The mark must go before the search for the last blank below; otherwise "8:30:00 AM"
        // would leave "AM" as the supposed time.
        t.resize(t.size() - 2);
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
    }
    // A date before the time: the last blank-separated word is the time.
    if (const std::size_t sp = t.rfind(' '); sp != std::string::npos)
        t = t.substr(sp + 1);
    int parts[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (i <= t.size() && n < 3) {
        std::size_t j = i;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])))
            ++j;
        // An empty group, as in "8::30" or "15:", and a group of three or more digits are refused,
        // which also keeps stoi within range.
        if (j == i || j - i > 2)
            return std::nullopt;
        parts[n++] = std::stoi(t.substr(i, j - i));
        if (j == t.size())
            break;
        if (t[j] != ':')
            return std::nullopt;
        i = j + 1;
    }
    if (n < 2 || i > t.size())
        return std::nullopt;
    int h = parts[0];
    if (ampm) {
        if (h < 1 || h > 12)
            return std::nullopt;
        // The remainder maps hour 12 to 0 before the afternoon's 12 is added: 12 AM becomes 0, 12
        // PM becomes 12 and 3 PM becomes 15.
        h = (h % 12) + (ampm == 2 ? 12 : 0);
    }
    if (h > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return h * 3600 + parts[1] * 60 + parts[2];
}

namespace {

std::string Read(clsIniFile& ini, const char* key) {
    ini.Key = key;
    return ini.Value();
}

// An empty value gets the default text written back, and is then read again.
std::string ReadOrWrite(clsIniFile& ini, const char* key, const char* fallback) {
    std::string v = Read(ini, key);
    if (v.empty()) {
        ini.SetValue(fallback);
        v = Read(ini, key);
    }
    return v;
}

// Accepts true and false in any letter case, or a number, where anything but 0 is true; other text
// gives none, so the caller can keep its default.
std::optional<bool> ReadBool(std::string_view v) {
    std::string t(v);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
    for (char& c : t)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true")
        return true;
    if (t == "false")
        return false;
    if (const auto n = addons::StrictNumber(t))
        return *n != 0;
    return std::nullopt;
}

} // namespace

// Only the two times and the interval go through ReadOrWrite; the other keys are read as they
// stand, and an empty one is not written back.
void ReadDefaults(clsIniFile& ini, SpandlerDefaults& d, std::vector<std::string>& unreadable) {
    ini.Section = "Defaults";
    ini.Default.clear();
    auto note = [&](const char* key, const std::string& v) { unreadable.push_back(std::string(key) + ": " + v); };
    d.Acct = Read(ini, "Acct");
    d.ListedDest = Read(ini, "ListedDest");
    d.OtcDest = Read(ini, "OtcDest");
    const std::string start = ReadOrWrite(ini, "StartTime", "8:30:00 AM");
    if (const auto s = ParseTimeOfDay(start))
        d.StartTime = *s;
    else
        note("StartTime", start);
    const std::string end = ReadOrWrite(ini, "EndTime", "3:00:00 PM");
    if (const auto e = ParseTimeOfDay(end))
        d.EndTime = *e;
    else
        note("EndTime", end);
    const std::string inter = ReadOrWrite(ini, "Interval", "10");
    if (const auto i = addons::StrictInt(inter))
        d.Interval = *i;
    else
        note("Interval", inter);
    d.BuyPrice = Read(ini, "BuyPrice");
    d.SellPrice = Read(ini, "SellPrice");
    const std::string ignore = Read(ini, "IgnoreTotalQty");
    if (const auto b = ReadBool(ignore))
        d.IgnoreTotalQty = *b;
    else
        note("IgnoreTotalQty", ignore);
}

SpandlerStartSettings LoadStartSettings(clsIniFile& ini, std::string_view today) {
    SpandlerStartSettings out;
    ini.Path = SettingsPath();
    ini.Default.clear();
    ini.Section = "Sequence";
    // The dates are compared as text, so a stored date written in another format also counts as a
    // new day and restarts both counters at 1.
    if (Read(ini, "CurDate") != today) {
        ini.Key = "CurDate";
        ini.SetValue(today);
        ini.Key = "SeqNum";
        ini.SetValue("1");
        ini.Key = "ParentSeqNum";
        ini.SetValue("1");
        out.SeqNum = out.ParentSeqNum = 1;
    } else {
        for (auto [key, counter] : {std::pair{"SeqNum", &out.SeqNum}, std::pair{"ParentSeqNum", &out.ParentSeqNum}}) {
            const std::string v = Read(ini, key);
            if (const auto n = addons::StrictInt(v))
                *counter = *n;
            else
                out.Unreadable.push_back(std::string(key) + ": " + v);
        }
    }
    ReadDefaults(ini, out.Defaults, out.Unreadable);
    ini.Section = "View";
    const std::string quotes = Read(ini, "Quotes");
    if (const auto q = addons::StrictNumber(quotes))
        out.QuotesShown = *q == 1;
    else
        out.Unreadable.push_back("Quotes: " + quotes);
    return out;
}

} // namespace tvl::spandler
