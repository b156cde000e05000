// The live bar's arithmetic: values from a reply's item or a tick, and the bar's time window.
#include "FrontEnd/Zari/chart/core/BarItem.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/chart/ChartItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

#include <climits>
#include <cstdint>

namespace {

// Percent change against the previous close of the record; 0 without a usable close.
double PercentOf(double price, const CQuoteInfo* quote) {
    if (quote == nullptr || quote->ClosePrice == 0.0)
        return 0.0;
    const double x = quote->ClosePrice;
    return (price - x) / x * 100.0;
}

std::int64_t Span(int length, bool inDays) {
    return static_cast<std::int64_t>(length) * (inDays ? 86400 : 60);
}

}  // namespace

void CBarItem::FromChartItem(const CChartItem& item, int length, bool inDays, bool percent, const CQuoteInfo* quote) {
    if (percent) {
        High = PercentOf(item.High, quote);
        Low = PercentOf(item.Low, quote);
        Open = PercentOf(item.Open, quote);
        Close = PercentOf(item.Close, quote);
    } else {
        High = item.High;
        Low = item.Low;
        Open = item.Open;
        Close = item.Close;
    }
    Volume = item.Volume;
    Number = item.BarValue;
    Id = item.BarText;
    DateTime = item.Time;

    std::string text = DateTime;
    if (text.size() == 4)
        text = DateNow() + text;
    if (text.size() < 14)
        text.append(14 - text.size(), '0');
    Start = ToDateTimeCTime(text).GetTime();
    End = Start + Span(length, inDays);
}

std::int64_t CBarItem::SetTimeWindow(std::int64_t time, int length, bool inDays) {
    if (length <= 0)
        length = 1;  // a zero length would never end the alignment below (and divided by zero)
    if (!inDays) {
        std::tm fields = LocalFields(time);
        time -= fields.tm_sec;  // a minute bar starts on a whole minute
        fields = LocalFields(time);
        int minute = fields.tm_min;
        while (minute % length != 0) {
            time -= 60;
            minute = LocalFields(time).tm_min;
        }
    }
    DateTime = ToDateTimeString(CTime(time));
    Start = time;
    End = time + Span(length, inDays);
    return End;
}

int CBarItem::ApplyTick(const CQuoteMsg& quote, bool first, bool percent, const CQuoteInfo* quoteRecord, bool altSize) {
    const double v = percent ? PercentOf(quote.LastPrice, quoteRecord) : quote.LastPrice;
    if (first) {
        High = Low = Open = Close = v;
    } else {
        if (v > High)
            High = v;
        if (v < Low)
            Low = v;
        Close = v;
    }
    int size = quote.LastSize;
    if (size < 0 && altSize)
        size = quote.SecondSize();
    if (size < 0)
        return size;
    // A day or month bar of a heavily traded symbol can pass the 32-bit range: it stays at the top.
    const std::int64_t sum = static_cast<std::int64_t>(Volume) + size;
    Volume = sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
    return size;
}
