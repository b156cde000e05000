// The trade routing and notification decisions.
#include "FrontEnd/Zari/monitor/TradeNotice.h"

#include "FrontEnd/Zari/monitor/MonitorSettings.h"

namespace tvl::monitor {

// Two decisions for a pushed trade, with no state between them: its date against today picks the
// list it goes to, and the settings pick how it is announced.
TradeRoute RouteTrade(const std::string& tradeTime, const std::string& today, const std::string& priorTradeDate,
                      bool pagerAccepts, bool tradesLoaded) {
    const std::string date = tradeTime.substr(0, 8);
    TradeRoute r;
    if (date != today)
        r.prior = date == priorTradeDate && pagerAccepts;
    else
        r.current = tradesLoaded;
    return r;
}

TradeNotice NoticeFor(const MonitorSettings& s, int lvsQty, bool accepted) {
    TradeNotice n;
    if (!accepted)
        return n;
    n.beep = s.TradeBeep;
    if (s.TradeSound) {
        n.sound = lvsQty > 0 ? s.PartialTradeWav : s.TradeWav;
        // An enabled sound without a file name falls back to the beep, even with TradeBeep off.
        if (n.sound.empty())
            n.beep = true;
    }
    n.popup = s.TradePopup;
    return n;
}

} // namespace tvl::monitor
