// The stop-type list of the Level 1 extended form: the station's market code, the trader's enabled
// price types and the station's stop-type bits decide which entries it offers, in a fixed order.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct CL1StopTypeRights {
    char MarketCode = 0;     // 'L': no plain stop
    unsigned Features = 0;   // 0x100 the second stop types (with ServerStop), 0x10000 trailing stops
    bool ServerStop = false; // the login's second stop-type switch
    bool Japan = false;      // a Japanese symbol also offers its off-exchange entry
};

// Market code 'L': 2824 (with Features 0x100 and the switch), then 2681. Otherwise 2823, 2712 and
// 3064 each when the enabled list holds its text (an empty list enables all), 2824 and 2713 with
// Features 0x100 and the switch, 2714 with Features 0x10000, then 2681. A Japanese symbol gets the
// off-exchange entry in the place of 2681, which follows it. text gives a resource text.
std::vector<std::string> L1StopTypeChoices(const CL1StopTypeRights& r, const std::vector<std::string>& enabled,
                                           const std::function<std::string(int)>& text);
// The text of the Japan-only off-exchange stop-type entry.
const char* L1OffExchangeStopText();
