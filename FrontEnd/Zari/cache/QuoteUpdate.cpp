// A streamed quote message applied to the cache's quote record: the trade with its tick and the
// day's open, bid and ask, the day's and 52-week high and low, sizes and volume.
#include <cmath>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

// Presence bits of the record: the first price byte, the traded value and the further values of
// the second, and the mark price of the third.
constexpr int kLastBit = 0, kBidBit = 1, kAskBit = 2, kOpenBit = 3, kHighBit = 4, kLowBit = 5;
constexpr int kTradedValueBit = 10, kFurther1Bit = 11, kMarkBit = 16;
constexpr int kStateUseClose = 59;
// The message's extended-hours trade (its close bit): a trade only with pre- and post-market trades on.
constexpr std::uint16_t kExtendedLast = CQuoteMsg::kClose;
// The message's mark price.
constexpr std::uint16_t kMark = CQuoteMsg::kAuxPrice1;

// A '?' tick is resolved against the stored price: up, down, or the stored tick when equal.
char ResolveTick(char tick, double price, double stored, char storedTick) {
    if (tick != '?')
        return tick;
    if (price > stored + 1e-10)
        return 'U';
    if (price < stored - 1e-10)
        return 'D';
    return storedTick;
}

double Pct(double diff, double base) { return base != 0.0 ? diff * 100.0 / base : 0.0; }

} // namespace

void CQuoteInfo::UpdateFromQuote(CQuoteMsg& m, const UpdateOptions& o) {
    bool lastChanged = false, openChanged = false, highChanged = false, lowChanged = false, volumeChanged = false;
    // 1. The marks the quote alerts compare against.
    Changed = true;
    OldHigh = HighPrice;
    OldLow = LowPrice;
    Old52High = _52WeekHigh;
    Old52Low = _52WeekLow;

    // 2.-3. Times, market and price format; each side's exchange with its time.
    if (m.UpdateTime.empty())
        m.UpdateTime = o.NowText;
    UpdateTime = m.UpdateTime;
    Market = m.Market;
    PriceDisplay = m.PriceDisplay;
    if (m.LastExch != 0)
        LastExch = m.LastExch;
    if (m.BidExch != 0) {
        BidExch = m.BidExch;
        BidTime = m.UpdateTime;
    }
    if (m.AskExch != 0) {
        AskExch = m.AskExch;
        AskTime = m.UpdateTime;
    }

    // 4. The mark price the message carries.
    if (m.PriceFlags & kMark) {
        MarkPrice = m.AuxPrice1;
        AuxPrice1 = m.AuxPrice1;
        SetPriceFlag(kMarkBit);
    }

    // 5. The trade: a regular one, or an extended-hours one when those count.
    const bool regular = (m.PriceFlags & CQuoteMsg::kLast) != 0;
    const bool extended = !regular && (m.PriceFlags & kExtendedLast) != 0 && o.PrePostTrades;
    if (regular || extended) {
        if (!(m.PriceFlags & kMark)) {
            MarkPrice = 0.0;
            SetPriceFlag(kMarkBit, false);
        }
        if (o.UseClosePrice && StateCode() == kStateUseClose) {
            // the close stands as the last price in this state: the trade does not move it
        } else {
            const char tick = ResolveTick(m.LastTick, m.LastPrice, LastPrice, LastTick);
            PrevLastPrice = LastPrice;
            PrevLastTick = LastTick;
            LastPrice = m.LastPrice;
            LastTick = tick;
            NetChange = LastPrice - ClosePrice;
            NetChangePct = Pct(NetChange, ClosePrice);
            if (regular && OpenPrice == 0.0 && !(m.PriceFlags & CQuoteMsg::kOpen)) {
                m.OpenPrice = m.LastPrice;
                m.PriceFlags |= CQuoteMsg::kOpen;
            }
            lastChanged = true;
        }
    }
    // 6. The trade's size: the regular one, else the extended-hours one when those trades count.
    const int lastSize = m.LastSize >= 0 ? m.LastSize : (o.PrePostTrades ? m.SecondSize() : -1);
    if (lastSize >= 0) {
        if (m.LastTick == '?')
            m.LastTick = LastTick;
        PrevLastSize = LastSize;
        LastSize = lastSize;
    }
    // 7. The traded value.
    if (m.PriceFlags & CQuoteMsg::kTradedValue) {
        TradedValue = m.TradedValue;
        volumeChanged = true;
    }
    // 8.-9. Bid and ask; an ask of 99999 stands for none.
    if (m.PriceFlags & CQuoteMsg::kBid) {
        BidTick = ResolveTick(m.BidTick, m.BidPrice, BidPrice, BidTick);
        BidPrice = m.BidPrice;
    }
    if (m.BidSize >= 0)
        BidSize = m.BidSize;
    if (m.PriceFlags & CQuoteMsg::kAsk) {
        AskTick = ResolveTick(m.AskTick, m.AskPrice, AskPrice, AskTick);
        AskPrice = m.AskPrice == 99999.0 ? 0.0 : m.AskPrice;
    }
    if (m.AskSize >= 0)
        AskSize = m.AskSize;
    // 10.-11. The day's high and low only widen, and carry the 52-week marks with them; a value
    // that does not widen them is unmarked in the message.
    if (m.PriceFlags & CQuoteMsg::kHigh) {
        if (m.HighPrice > HighPrice || HighPrice == 0.0) {
            HighPrice = m.HighPrice;
            highChanged = true;
            if (HighPrice > _52WeekHigh)
                _52WeekHigh = HighPrice;
        } else {
            m.PriceFlags &= static_cast<std::uint16_t>(~CQuoteMsg::kHigh);
        }
    }
    if (m.PriceFlags & CQuoteMsg::kLow) {
        if (m.LowPrice < LowPrice || LowPrice == 0.0) {
            LowPrice = m.LowPrice;
            lowChanged = true;
            if (LowPrice < _52WeekLow)
                _52WeekLow = LowPrice;
        } else {
            m.PriceFlags &= static_cast<std::uint16_t>(~CQuoteMsg::kLow);
        }
    }
    // 12. The open and the gap to the close.
    if (m.PriceFlags & CQuoteMsg::kOpen) {
        OpenPrice = m.OpenPrice;
        SetPriceFlag(kOpenBit);
        Gap = OpenPrice - ClosePrice;
        GapPct = Pct(Gap, ClosePrice);
        openChanged = true;
    }
    // 13. The volume.
    if (m.CumVolume >= 0) {
        CumVolume = m.CumVolume;
        volumeChanged = true;
    }
    // 14. The further values and the state.
    if (m.PriceFlags & CQuoteMsg::kAuxDouble1)
        AuxDouble1 = m.AuxDouble1;
    if (m.PriceFlags & CQuoteMsg::kAuxDouble2)
        AuxDouble2 = m.AuxDouble2;
    if (m.PriceFlags & CQuoteMsg::kAuxDouble3)
        AuxDouble3 = m.AuxDouble3;
    if (m.AuxShort1 >= 0)
        AuxShort1 = m.AuxShort1;
    if (m.AuxInt2 >= 0)
        SetQuoteCondition(m.AuxInt2);
    if (m.AuxInt11 > 0)
        SetTradingState(m.AuxInt11);
    if (lastChanged)
        SetPriceFlag(kLastBit);

    // 15. The derived values.
    Mid = (BidPrice + AskPrice) * 0.5;
    Spread = AskPrice - BidPrice;
    MarkOrLast = MarkPrice > 0 ? MarkPrice : LastPrice;
    BidCopy = BidPrice;
    AskCopy = AskPrice;
    if (volumeChanged)
        Vwap = CumVolume > 0 ? TradedValue / CumVolume : 0.0;
    if ((lastChanged || openChanged) && OpenPrice != 0.0) {
        ChgOpen = LastPrice - OpenPrice;
        ChgOpenPct = Pct(ChgOpen, OpenPrice);
    }
    if ((lastChanged || highChanged) && HighPrice != 0.0) {
        ChgHigh = LastPrice - HighPrice;
        ChgHighPct = Pct(ChgHigh, HighPrice);
    }
    if ((lastChanged || lowChanged) && LowPrice != 0.0) {
        ChgLow = LastPrice - LowPrice;
        ChgLowPct = Pct(ChgLow, LowPrice);
    }

    // 16. A record made from the message takes its identity and its presence bits as well.
    if (!o.Identity)
        return;
    Sym = m.Sym;
    Instrument = m.Instrument != 0 ? m.Instrument : Instrument;
    LastTradeSide = m.LastTradeSide;
    QuoteEntitlement0 = m.QuoteEntitlement0;
    struct Bit { std::uint16_t msg; int record; };
    static constexpr Bit kBits[] = {{CQuoteMsg::kLast, kLastBit},           {CQuoteMsg::kBid, kBidBit},
                                    {CQuoteMsg::kAsk, kAskBit},             {CQuoteMsg::kOpen, kOpenBit},
                                    {CQuoteMsg::kHigh, kHighBit},           {CQuoteMsg::kLow, kLowBit},
                                    {CQuoteMsg::kTradedValue, kTradedValueBit}, {CQuoteMsg::kAuxDouble1, kFurther1Bit},
                                    {CQuoteMsg::kAuxDouble2, kFurther1Bit + 1}, {CQuoteMsg::kAuxDouble3, kFurther1Bit + 2},
                                    {kMark, kMarkBit}};
    for (const Bit& b : kBits)
        SetPriceFlag(b.record, (m.PriceFlags & b.msg) != 0);
}
