// Which parts of the Level 1 quote row a pushed quote refreshes: the quote's change bits, its
// volume and bid and ask fields, read against the station's quote sources and the settings.
#pragma once

struct CL1QuotePush {
    unsigned Changed = 0;       // the quote's change bits (last 0x1, bid 0x2, ask 0x4, 0x8, 0x10, 0x20, close 0x40)
    int Source = 127;           // the quote's source number; 127 is always taken
    bool SourcePermitted = true; // the station permits that source
    bool PrePostTrades = false; // [General] PrePostTrades: a closing trade counts as a last trade
    int Volume = -1, ExtVolume = -1; // below 0: not in this quote
    double Bid = -1.0, Ask = -1.0;   // below 0: not in this quote
};

struct CL1PushSteps {
    bool Apply = false;
    bool Last = false, Volume = false, Bid = false, Ask = false, Sizes = false, SecondTick = false;
};

CL1PushSteps L1PushSteps(const CL1QuotePush& q);

// Highlight ticks of a refreshed value: the timed duration when the row keeps timed highlights
// and a duration is set, else the given count; sizes never stay under 5.
int L1HiliteTicks(bool timed, int duration, int otherwise, bool size = false);
