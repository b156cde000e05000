// What the slicing window reads from spandle.ini at start: the day's counters, the entry defaults
// and the quote list's visibility; and what it writes back when a default is missing.
#pragma once
#include "addons/shared/clsIniFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::spandler {

// "spandle.ini" in the working folder the add-on runs in.
std::string SettingsPath();

// A time of day as seconds from midnight, from "8:30:00 AM", "15:00", "15:00:30" (a date before
// it is skipped); none when the text is no time.
std::optional<int> ParseTimeOfDay(std::string_view text);

struct SpandlerDefaults {
    std::string Acct, ListedDest, OtcDest;
    int StartTime = 8 * 3600 + 30 * 60; // seconds from midnight
    int EndTime = 15 * 3600;
    std::int16_t Interval = 10;
    std::string BuyPrice, SellPrice;
    bool IgnoreTotalQty = false;
};

struct SpandlerStartSettings {
    std::int16_t SeqNum = 1;
    std::int16_t ParentSeqNum = 1;
    SpandlerDefaults Defaults;
    bool QuotesShown = true;
    // "<key>: <value>" of every value that did not convert and took its default.
    std::vector<std::string> Unreadable;
};

// Section "Defaults" into defaults: an empty StartTime, EndTime or Interval gets its default written
// back first; a value that does not convert keeps the default and the reading goes on.
void ReadDefaults(addons::clsIniFile& ini, SpandlerDefaults& defaults, std::vector<std::string>& unreadable);

// The start's reading: "Sequence" (a new day writes today, "1" and "1"), "Defaults" and "View".
// The window's place ("Location") is read by the window itself.
SpandlerStartSettings LoadStartSettings(addons::clsIniFile& ini, std::string_view todayShortDate);

} // namespace tvl::spandler
