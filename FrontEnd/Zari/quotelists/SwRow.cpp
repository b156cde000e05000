// The quote row's counters, tick history and indication codes.
#include "FrontEnd/Zari/quotelists/SwRow.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"

// Keeps a quote row's display state: trades push tick marks and start highlight counts, a
// timer-like Tick counts them down, and alert bytes set the indication codes. IsHilited joins the
// counts with the lasting flags and codes.
void CSwRow::Clear()
{
    *this = CSwRow();
}

void CSwRow::OnLast(double price, int size, int hiliteTicks)
{
    if (Quote) {
        // The record must still hold the previous trade here, since the new price is compared with
        // it. An equal price keeps the last mark.
        const double last = Quote->LastPrice;
        LastTick = price > last ? 'U' : price < last ? 'D' : LastTick;
        PrevLastPrice = last;
        PrevLastSize = Quote->LastSize;
    }
    // Runs from the oldest slot down so that no colour is overwritten before it is copied.
    for (std::size_t i = TickColors.size() - 1; i > 0; --i)
        TickColors[i] = TickColors[i - 1];
    TickColors[0] = LastTick == 'U' ? 1u : LastTick == 'D' ? 2u : 0u;
    Hilite[kLast] = hiliteTicks;
    (void)size;
}

bool CSwRow::Tick()
{
    bool any = false;
    for (int& c : Hilite) {
        if (c > 0)
            --c;
        any = any || c > 0;
    }
    return any;
}

bool CSwRow::IsHilited() const
{
    for (int c : Hilite)
        if (c > 0)
            return true;
    const bool quoteNews = Quote && Quote->NewsFlag();
    return News || Alert || quoteNews || ImbalanceSide || OpeningInd || DayCode || ThirdInd;
}

void CSwRow::ApplyAlert2(unsigned char imbalance, unsigned char opening, unsigned char day, unsigned char third)
{
    // Only the low three bits count: 0x0B gives 3.
    ImbalanceSide = imbalance & 7;
    OpeningInd = opening & 7;
    DayCode = day & 7;
    ThirdInd = third & 7;
    MarksSeen = true;
}
