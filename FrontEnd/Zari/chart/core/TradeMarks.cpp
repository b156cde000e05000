// Execution marks: bar starts in local minutes, kinds, values and texts.
#include "FrontEnd/Zari/chart/core/TradeMarks.h"

#include <cstdio>
#include <ctime>

#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeParse.h"

namespace tvl::chart {

bool TradeBarStart(const std::string& tradeTime, int interval, std::int64_t& barStart) {
    const std::string text = (tradeTime.size() > 12 ? tradeTime.substr(0, 12) : tradeTime) + "00";
    const CTime t = ToDateTimeCTime(text);
    if (t.IsZero())
        return false;
    std::int64_t at = t.GetTime();
    if (interval < 1)
        interval = 1;
    // Back a minute at a time until the local minute starts a bar (at most a day's worth).
    for (int guard = 0; guard < 1440; ++guard) {
        const std::time_t now = static_cast<std::time_t>(at);
        std::tm local{};
        localtime_r(&now, &local);
        if (local.tm_min % interval == 0)
            break;
        at -= 60;
    }
    barStart = at;
    return true;
}

int TradeMarkKind(char side) { return side == 'B' || side == 'C' || side == 'M' ? 1 : 2; }

double TradeMarkValue(double price, bool percent, double previousClose) {
    if (!percent)
        return price;
    return previousClose == 0.0 ? 0.0 : (price - previousClose) / previousClose * 100.0;
}

std::string TradeMarkText(int qty, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d @ %.2lf", qty, value);
    return buf;
}

}  // namespace tvl::chart
