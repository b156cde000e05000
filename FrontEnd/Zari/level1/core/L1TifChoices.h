// The time-in-force list of the Level 1 extended form: the station's market code and the trader's
// enabled TIF texts decide which entries it offers, in a fixed order.
#pragma once
#include <string>
#include <vector>

// Market code 'L': "DAY" alone. Otherwise each of DAY, OPG, IOC, GTC, GTX, EXT, NOW and FOK that the
// enabled list holds, then the good-till-date text when it is offered and enabled. An empty enabled
// list (nothing configured) enables every entry.
std::vector<std::string> L1TifChoices(char marketCode, const std::vector<std::string>& enabled, bool gtdOffered,
                                      const std::string& gtdText);
