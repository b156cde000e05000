// The events only store values and mark them; the paint writes only marked cells, at most five
// times a second, so a busy symbol costs the list nothing between ticks.
#include "addons/Bundlex/core/QuoteDisplay.h"

#include "addons/Bundlex/core/BasketCalc.h"
#include "addons/shared/VbText.h"

#include <cmath>

namespace tvl::bundlex {

namespace {
// Must run after the last, open or close price changes. With a last price of 51 and a close of 50
// the net change is 1 and the percent change 2. A base price of 0 gives 0 percent and avoids the
// division.
void Derive(Quote& q) {
    q.m_fNetChange = q.m_fLastPrice - q.m_fClosePrice;
    q.m_fPercentChange = q.m_fClosePrice != 0 ? (q.m_fLastPrice - q.m_fClosePrice) / q.m_fClosePrice * 100 : 0;
    q.m_fOpenChange = q.m_fLastPrice - q.m_fOpenPrice;
    q.m_fPctOpenChange = q.m_fOpenPrice != 0 ? (q.m_fLastPrice - q.m_fOpenPrice) / q.m_fOpenPrice * 100 : 0;
}
// A value of -1 stands for none here and becomes 0. It is a template because prices are doubles
// and sizes are whole numbers.
template <class T>
void NoneIsZero(T& v) {
    if (v == -1)
        v = 0;
}
// Works on the absolute value, so the sign is not counted as a digit. In 1234567 a separator goes
// before the digits with 6 and 3 left, giving 1,234,567 where the locale uses a comma. The empty
// test avoids a lone minus sign when formatting yields no digits.
std::string Grouped(double v) {
    const auto& loc = BasketLocale();
    std::string digits = addons::FormatNumber(std::fabs(v), "#", {});
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += loc.thousands;
        out += digits[i];
    }
    return v < 0 && !out.empty() ? "-" + out : out;
}
} // namespace

// The values are taken by copy so that the -1 markers can be replaced in place. The three price
// maps are filled before the look-up, so they also learn symbols that no row shows.
void QuoteDisplay::OnSnap(QuoteRows& quoteRows, QuoteSnapValues r) {
    for (double* v : {&r.high, &r.low, &r.open, &r.ask, &r.close, &r.bid, &r.last})
        NoneIsZero(*v);
    for (std::int32_t* v : {&r.askSize, &r.bidSize, &r.cumVolume, &r.lastSize})
        NoneIsZero(*v);
    g_cBidPrices[r.symbol] = r.bid;
    g_cAskPrices[r.symbol] = r.ask;
    // Without a last price the close stands in, but only in this map; the quote itself keeps 0.
    // The test needs the clean-up above, since a raw -1 would count as a price.
    g_cLastPrices[r.symbol] = r.last != 0 ? r.last : r.close;
    const auto it = quoteRows.find(r.symbol);
    if (it == quoteRows.end())
        return;
    for (Quote& q : it->second) {
        q.m_strCompanyName = r.companyName;
        q.m_strCusip = r.cusip;
        q.m_strExch = r.exch;
        q.m_strSymbol = r.symbol;
        q.m_f52WeekHigh = r.high52;
        q.m_f52WeekLow = r.low52;
        q.m_fAskPrice = r.ask;
        q.m_fBidPrice = r.bid;
        q.m_fClosePrice = r.close;
        q.m_fHighPrice = r.high;
        q.m_fLastPrice = r.last;
        q.m_fLowPrice = r.low;
        q.m_fOpenPrice = r.open;
        q.m_fVwap = r.vwap;
        q.m_nAskSize = r.askSize;
        q.m_nAvgVolume = r.avgVolume;
        q.m_nBidSize = r.bidSize;
        q.m_nCumVolume = r.cumVolume;
        q.m_nLastSize = r.lastSize;
        q.m_nSharesOutstanding = r.sharesOutstanding;
        // The changes are derived once all prices are in and before everything is marked for
        // painting, so Paint finds finished values.
        Derive(q);
        q.UpdateAll(true);
    }
}

// An update may carry only some fields: a value of 0 or less means no news and leaves the stored
// one alone. Unlike OnSnap, a symbol without rows changes nothing, not even the price maps.
void QuoteDisplay::OnUpdate(QuoteRows& quoteRows, const QuoteUpdateValues& r) {
    const auto it = quoteRows.find(r.symbol);
    if (it == quoteRows.end())
        return;
    for (Quote& q : it->second) {
        if (r.bid > 0) {
            q.m_fBidPrice = r.bid;
            q.m_bUpdateBid = true;
            g_cBidPrices[r.symbol] = r.bid;
        }
        if (r.ask > 0) {
            q.m_fAskPrice = r.ask;
            q.m_bUpdateAsk = true;
            g_cAskPrices[r.symbol] = r.ask;
        }
        if (r.open > 0) {
            q.m_fOpenPrice = r.open;
            q.m_bUpdateOpen = true;
        }
        if (r.last > 0) {
            q.m_fLastPrice = r.last;
            q.m_bUpdateLast = true;
            g_cLastPrices[r.symbol] = r.last;
        }
        if (r.high > 0) {
            q.m_fHighPrice = r.high;
            q.m_bUpdateHigh = true;
        }
        if (r.low > 0) {
            q.m_fLowPrice = r.low;
            q.m_bUpdateLow = true;
        }
        if (r.cumVolume > 0) {
            q.m_nCumVolume = r.cumVolume;
            q.m_bUpdateVol = true;
        }
        if (r.vwap > 0) {
            q.m_fVwap = r.vwap;
            q.m_bUpdateVwap = true;
        }
        // The marks stay set until Paint clears them, so this may also run for an event that
        // brought neither price. It then recomputes the same values.
        if (q.m_bUpdateLast || q.m_bUpdateOpen) {
            Derive(q);
            q.m_bUpdateChange = q.m_bUpdateOpenChg = q.m_bUpdatePctChg = q.m_bUpdatePctOpenChg = true;
        }
    }
}

// Two, three and four decimals give a fixed width, so 12.5 with three becomes 12.500 where the
// locale uses a point. Other settings show as many digits as the value needs.
std::string FormatQuotePrice(double v, std::int16_t numDecimals) {
    switch (numDecimals) {
    case 2: return addons::FormatNumber(v, "#0.00", BasketLocale());
    case 3: return addons::FormatNumber(v, "#0.000", BasketLocale());
    case 4: return addons::FormatNumber(v, "#0.0000", BasketLocale());
    default: return addons::ShortestDecimal(v);
    }
}

std::string FormatVolume(std::int32_t volume, const QuotePaintSettings& s) {
    if (volume < 1)
        return "0";
    // The short form needs both the setting and a volume above the threshold; a volume equal to it
    // is written in full. With a threshold of 100000, 2500000 becomes 2,500k where the locale
    // groups with a comma.
    if (s.volThousands == 1 && volume > s.volThreshold)
        return Grouped(volume / 1000.0) + "k";
    return Grouped(volume);
}

// Returns the number of cells written, so 0 means the list did not change. It clears marks in
// quoteRows, although the display object itself stays const.
int QuoteDisplay::Paint(QuoteRows& quoteRows, StockRows& rows, const QuotePaintSettings& s) const {
    int written = 0;
    for (auto& [sym, quotes] : quoteRows)
        for (Quote& q : quotes) {
            // Rows count from 1. A quote whose row is not in the list is skipped before its marks
            // are cleared, so its values stay pending.
            if (q.m_nRow < 1 || q.m_nRow > static_cast<std::int32_t>(rows.size()))
                continue;
            auto& cells = rows[q.m_nRow - 1].cells;
            const auto put = [&](bool flag, int col, double v) {
                if (!flag)
                    return;
                cells[col] = FormatQuotePrice(v, s.numDecimals);
                ++written;
            };
            put(q.m_bUpdateBid, kColBid, q.m_fBidPrice);
            put(q.m_bUpdateAsk, kColAsk, q.m_fAskPrice);
            put(q.m_bUpdateLast, kColLast, q.m_fLastPrice);
            put(q.m_bUpdateChange, kColChange, q.m_fNetChange);
            put(q.m_bUpdatePctChg, kColPctChange, q.m_fPercentChange);
            put(q.m_bUpdateOpen, kColOpen, q.m_fOpenPrice);
            put(q.m_bUpdateHigh, kColHigh, q.m_fHighPrice);
            put(q.m_bUpdateLow, kColLow, q.m_fLowPrice);
            put(q.m_bUpdateOpenChg, kColOpenChg, q.m_fOpenChange);
            put(q.m_bUpdatePctOpenChg, kColPctOpenChg, q.m_fPctOpenChange);
            put(q.m_bUpdateClose, kColClose, q.m_fClosePrice);
            put(q.m_bUpdateVwap, kColVwap, q.m_fVwap);
            put(q.m_bUpdateImportPrice, kColPrice, q.m_fImportPrice);
            // Volume does not go through put because it is grouped or shortened, not shown with
            // price decimals.
            if (q.m_bUpdateVol) {
                cells[kColVolume] = FormatVolume(q.m_nCumVolume, s);
                ++written;
            }
            // Clearing the marks is what limits the next paint to values that arrived since this
            // one.
            q.UpdateAll(false);
        }
    return written;
}

} // namespace tvl::bundlex
