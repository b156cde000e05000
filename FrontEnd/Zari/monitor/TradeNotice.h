// Where a pushed trade goes (today's trades or the prior-date list) and how it is announced
// (beep, sound file, popup), decided without a window.
#pragma once
#include <string>

namespace tvl::monitor {

struct MonitorSettings;

struct TradeRoute {
    bool current = false;  // apply to today's trades
    bool prior = false;    // apply to the prior-date trades
};
// tradeTime: the trade's TradeTime; pagerAccepts: the prior-date pager accepts its record id.
TradeRoute RouteTrade(const std::string& tradeTime, const std::string& today, const std::string& priorTradeDate,
                      bool pagerAccepts, bool tradesLoaded);

struct TradeNotice {
    bool beep = false;
    std::string sound;  // a file to play; empty when none
    bool popup = false;
};
// accepted: the column filter and the visibility rule accept the trade. Earlier days notify too.
TradeNotice NoticeFor(const MonitorSettings& s, int lvsQty, bool accepted);

} // namespace tvl::monitor
