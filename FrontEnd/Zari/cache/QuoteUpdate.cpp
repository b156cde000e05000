// A streamed quote message applied to the cache's quote record: the trade with its tick and the
// day's open, bid and ask, the day's and 52-week high and low, sizes and volume.
#include <cmath>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

// Presence bits of the record's first price byte.
constexpr int kLastBit = 0, kOpenBit = 3;
constexpr int kStateUseClose = 59;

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
    Changed = true;
    OldHigh = HighPrice;
    OldLow = LowPrice;
    Old52High = _52WeekHigh;
    Old52Low = _52WeekLow;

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

    const bool regular = (m.PriceFlags & CQuoteMsg::kLast) != 0;
    if (regular) {
        if (o.UseClosePrice && AuxShort1 == kStateUseClose) {
            // the close stands as the last price in this state: the trade does not move it
        } else {
            const char tick = ResolveTick(m.LastTick, m.LastPrice, LastPrice, LastTick);
            PrevLastPrice = LastPrice;
            PrevLastTick = LastTick;
            LastPrice = m.LastPrice;
            LastTick = tick;
            NetChange = LastPrice - ClosePrice;
            NetChangePct = Pct(NetChange, ClosePrice);
            if (OpenPrice == 0.0 && !(m.PriceFlags & CQuoteMsg::kOpen)) {
                m.OpenPrice = m.LastPrice;
                m.PriceFlags |= CQuoteMsg::kOpen;
            }
            lastChanged = true;
        }
    }
    if (m.LastSize >= 0) {
        if (m.LastTick == '?')
            m.LastTick = LastTick;
        PrevLastSize = LastSize;
        LastSize = m.LastSize;
    }
    if (m.PriceFlags & CQuoteMsg::kTradedValue) {
        TradedValue = m.TradedValue;
        volumeChanged = true;
    }
    if (m.PriceFlags & CQuoteMsg::kBid) {
        BidTick = ResolveTick(m.BidTick, m.BidPrice, BidPrice, BidTick);
        BidPrice = m.BidPrice;
    }
    if (m.BidSize >= 0)
        BidSize = m.BidSize;
    if (m.PriceFlags & CQuoteMsg::kAsk) {
        AskTick = ResolveTick(m.AskTick, m.AskPrice, AskPrice, AskTick);
        AskPrice = m.AskPrice == 99999.0 ? 0.0 : m.AskPrice;  // 99999 stands for no ask
    }
    if (m.AskSize >= 0)
        AskSize = m.AskSize;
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
            if (_52WeekLow == 0.0 || LowPrice < _52WeekLow)
                _52WeekLow = LowPrice;
        } else {
            m.PriceFlags &= static_cast<std::uint16_t>(~CQuoteMsg::kLow);
        }
    }
    if (m.PriceFlags & CQuoteMsg::kOpen) {
        OpenPrice = m.OpenPrice;
        SetPriceFlag(kOpenBit);
        Gap = OpenPrice - ClosePrice;
        GapPct = Pct(Gap, ClosePrice);
        openChanged = true;
    }
    if (m.CumVolume >= 0) {
        CumVolume = m.CumVolume;
        volumeChanged = true;
    }
    if (m.AuxShort1 >= 0)
        AuxShort1 = m.AuxShort1;
    if (lastChanged)
        SetPriceFlag(kLastBit);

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
}
