// The pushed quote's steps, in the order the frame applies them.
#include "FrontEnd/Zari/level1/core/L1PushedQuote.h"

#include <algorithm>

// Turns one pushed quote into refresh flags; a quote whose source is neither 127 nor permitted
// leaves them all false.
CL1PushSteps L1PushSteps(const CL1QuotePush& q)
{
    CL1PushSteps s;
    s.Apply = q.Source == 127 || q.SourcePermitted;
    if (!s.Apply)
        return s;
    s.Last = (q.Changed & 0x1u) != 0 || (q.PrePostTrades && (q.Changed & 0x40u) != 0);
    s.Volume = q.Volume >= 0 || (q.PrePostTrades && q.ExtVolume >= 0);
    s.Bid = (q.Changed & 0x2u) != 0 || q.Bid >= 0;
    s.Ask = (q.Changed & 0x4u) != 0 || q.Ask >= 0;
    s.Sizes = (q.Changed & 0x30u) != 0;
    // Uses s.Last, so it must stay after the line that sets it.
    s.SecondTick = (q.Changed & 0x8u) != 0 || s.Last;
    return s;
}

int L1HiliteTicks(bool timed, int duration, int otherwise, bool size)
{
    if (!timed || duration <= 0)
        return otherwise;
    // Only the timed duration is raised: a size with duration 3 gets 5.
    return size ? std::max(duration, 5) : duration;
}
