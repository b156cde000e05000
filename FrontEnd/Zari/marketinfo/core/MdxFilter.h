// The market status window's filters and line order, free of Qt: which categories and markets it
// shows, its time window and symbol set, the tests for live alerts, cached records and lines, and
// the comparison of two lines by a column.
#pragma once
#include "FrontEnd/Zari/marketinfo/core/MdxRow.h"

#include <set>
#include <string>

class CMdxInfo;

namespace tvl::marketinfo {

struct MdxFilter {
    bool DelayHalt = true, Indication = true, MarketImbalance = true, TrdDes = true;
    bool InfoImbalance = false, SecurityInfo = false;
    bool NYSE = true, Nasdaq = true, AMEX = true, Bovespa = false, TMX = false, Arca = false;
    bool StartOn = false, EndOn = false;
    std::string StartTime = "060000", EndTime = "180000"; // HHMMSS
    std::set<std::string> Symbols;                         // roots; empty: every symbol
};

// What the filter reads of a live alert.
struct AlertFacts {
    std::uint8_t Category[2] = {0, 0}; // as the line keeps them (MdxItem::Category)
    bool Nasdaq = false, Bovespa = false, Tmx = false, Arca = false;
    std::string MarketCode, Time, Symbol;
};

// The time of day of a six-digit time or a 14-digit date-time, "HHMMSS"; the text itself otherwise.
std::string TimeOfDay(const std::string& text);

// True drops the alert, skips the record or hides the line.
bool IsAlertFiltered(const MdxFilter& f, const AlertFacts& a);
bool IsInfoFiltered(const MdxFilter& f, const CMdxInfo& info);
bool IsRowFiltered(const MdxFilter& f, const CMdxRow& row);

// Negative, 0 or positive by the column (0 time, then market code, then item number; 1-4, 6
// texts; 5 the shown quantity; 7-9 prices and paired quantity); a strict weak order.
int CompareMdxRows(const CMdxRow& a, const CMdxRow& b, int column);

} // namespace tvl::marketinfo
