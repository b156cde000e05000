// One quote row: a symbol, the cache's quote record once a reply arrived, the permission flags,
// highlight counters, tick marks and indication codes that the quote displays draw from.
#pragma once
#include <array>
#include <string>

class CQuoteInfo;

class CSwRow {
public:
    enum Counter { kLast, kBid, kAsk, kHigh, kLow, kAlert, kCounters };

    std::string Symbol;
    CQuoteInfo* Quote = nullptr; // the cache's record; not owned
    bool Entitled = true, Entitled2 = true;
    bool TimedHilite = false;
    std::array<int, kCounters> Hilite{};
    char LastTick = '?';
    char NetChangeMark = '?', OpenChangeMark = '?';
    std::array<unsigned, 10> TickColors{};
    std::array<std::array<unsigned, 10>, 2> TickHistory{};
    int PrevLastSize = 0;
    double PrevLastPrice = 0.0;
    const void* Linked = nullptr; // the shell's linked record, not owned
    bool News = false, Alert = false;
    int ImbalanceSide = 0, OpeningInd = 0, DayCode = 0, ThirdInd = 0; // 3-bit codes
    bool MarksSeen = false;
    bool DisplayFlag = false;
    double AcctValue1 = 0.0, AcctValue2 = 0.0;

    // Back to an empty row; both permission flags set.
    void Clear();
    // The highlight counts of a pushed change (the last trade moves the tick history).
    void OnLast(double price, int size, int hiliteTicks);
    void OnBid(int hiliteTicks) { Hilite[kBid] = hiliteTicks; }
    void OnAsk(int hiliteTicks) { Hilite[kAsk] = hiliteTicks; }
    void OnPriceAlert() { Hilite[kAlert] = 5; }
    // Counts every highlight down by one tick; answers whether any is still on.
    bool Tick();
    bool IsHilited() const;
    // Sets the indication codes from an alert's flag bytes (imbalance, opening, day, third).
    void ApplyAlert2(unsigned char imbalance, unsigned char opening, unsigned char day, unsigned char third);
};
