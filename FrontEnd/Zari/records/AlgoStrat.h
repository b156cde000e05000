// CAlgoStrat: the default parameters of one broker algorithm (one destination and strategy), held
// by the cache and written as a run of "tag=value~" fields under the record's own local tags.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "utility/convert/CTime.h"

class CAlgoStrat {
public:
    CAlgoStrat();
    CAlgoStrat(const CAlgoStrat&) = default;
    CAlgoStrat& operator=(const CAlgoStrat&) = default;
    ~CAlgoStrat() = default;

    // Start 09:30:00 and end 16:00:00 today; every number, flag and text cleared.
    void SetDefaults();
    // Fills the fields named in the text; the others keep their values. Reading stops at the end or
    // at the first malformed field. Always true.
    bool Decode(std::string_view text);
    // The text form: set times, non-zero whole numbers, every real, non-empty texts, every flag.
    std::string Encode() const;

    // Times: only the time of day counts; the zero time is "not set".
    CTime StartTime, EndTime;

    std::int32_t MinPctVolume = 0, MaxPctVolume = 0;
    std::int32_t Display = 0;  // negative: the order quantity
    std::int32_t MinCrossQty = 0, MinQty = 0, Fix6019 = 0, OrderCompletion = 0;
    std::int32_t Fix9310 = 0, Fix9311 = 0, Fix9313 = 0, Fix9144 = 0, Fix9116 = 0, Fix9117 = 0;

    bool Flag78 = false, Flag79 = false, Flag80 = false, Flag83 = false, Flag92 = false, Flag93 = false,
         Flag84 = false, Flag85 = false;

    double TargetPctVolume = 0, PctPerSlice = 0, SizeLow = 0, SizeMax = 0, PegDiff = 0, Discretion = 0,
           SpeedPrice = 0, SpeedTarget = 0, GetDonePrice = 0, Fix6035 = 0, MaxLowPctDeviation = 0,
           MaxHighPctDeviation = 0, Fix6028 = 0, Fix6040 = 0, Fix6039 = 0, Fix9146 = 0;

    std::string Text23, User, Urgency, Scaling, CrossLmtPrice, Mode, Text77, ExecBroker, Settlement, Text53,
        Text54, Text91, Fix6033, Fix6022, Fix6027, Fix6029, Fix6021, Fix6137, Fix6037, Fix9312, Fix9145;
};
