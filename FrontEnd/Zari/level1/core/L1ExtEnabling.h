// What the extended form enables and shows, recomputed from its values after every change: the
// stop type and second price, their labels, the good-till date, and whether the plain form can
// take the order back.
#pragma once
#include <string>

#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"

// What the rules compare the values with: the destination's defaults and the station's bits.
struct CL1ExtDefaults {
    std::string Tif, Currency, ExecBroker;
    bool AonPreset = false; // the destination record's all-or-none preset is -1
};

struct CL1ExtEnabling {
    bool StopType = false;
    bool StopLimit = false;
    // Each price field's label says what it sends: the price is the stop of the stop types and the
    // trail amount of a trailing stop; the second price the limit of a stop limit, the increment
    // of a trailing stop.
    int PriceLabel = 2624;     // above 1310: Price, Stop Price (2783) or Trail Amount (2909)
    int StopLimitLabel = 2782; // 1224: Limit Price, Trail Increment (2911) or Swipe Price (2897)
    int TrailLabel = 2911;     // 1228
    bool GoodTilDate = false;
    bool StandardLayout = false; // command 32785
};

// The stop types that take the second price.
bool L1TakesSecondPrice(const std::string& stopType);
// Whether a price text holds a number or a price base: one of "(", the decimal point, a digit, ")".
bool L1PriceHasPriceChars(const std::string& price);
// The stop types (STP, S-STP, STP LMT, S-STP LMT, T-STP) that need a stop price or trail amount:
// a keyword price does not clear them, the send refuses them instead.
bool L1KeepsStopType(const std::string& stopType);

CL1ExtEnabling L1ExtEnablingFor(const CL1ExtValues& v, const CL1ExtDefaults& d);

// What a change of one field does to the others (the choice handlers of the form).
void L1ExtOnDestChosen(CL1ExtValues& v);
void L1ExtOnStopTypeChosen(CL1ExtValues& v);
void L1ExtOnPriceChosen(CL1ExtValues& v);
