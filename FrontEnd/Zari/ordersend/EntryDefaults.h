// The per-order values an entry window deposits for one send, and the defaults of a destination
// that a new order takes before the checks.
#pragma once
#include <cstdint>
#include <string>

namespace tvl::ordersend {

struct EntryExtras {
    bool Present = false;
    int Display = -2;  // -2 none, -1 the full quantity
    int MinQty = -2;   // -2 none, -1 all or none
    double PegDiff = 0;
    double Discretion = 0;
    double PegLimit = 0;
    char PegLetter = 0;
    std::string LocateBroker;
    int LocateQty = 0;
    std::int64_t LocateTime = 0;
    bool AutoTrailingStop = false;
    double TrailAmt = 0;
    double TrailInc = 0;
    bool RcvdTimePresent = false;
    std::int64_t RcvdTime = 0;
};

// The order defaults of a destination record.
struct DestDefaults {
    int MinQty = 0;
    int Display = -1;
    bool Work = false;
    char PegLetter = 0;
    double PegDiff = 0;
    std::string PegPriceText;
    double PegOffset = 0;
    double Discretion = 0;
    bool DiscretionOn = false;
    bool Participate = false;
};

} // namespace tvl::ordersend
