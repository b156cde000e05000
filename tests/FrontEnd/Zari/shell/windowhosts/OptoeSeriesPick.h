// The live tests' way of choosing a series in the options order window as a trader does: the
// underlying typed, then the first monthly expiry, its first strike and the call picked with the keys.
#pragma once
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "msg/orders/OrderUpdateItem.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QComboBox>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <string>

namespace tvltest {

// The series in use once its book has an ask; empty when the underlying brought no expiries.
inline std::string PickFirstMonthlyCall(tvl::optoe::COptionsOeFrame* ooe, const char* underlying = "IBM")
{
    tvl::optoe::COptionsOeView* view = ooe->View();
    TypeSymbol(view->SymbolBox(), underlying);
    if (!PumpLive([&] { return view->ExpiryBox()->count() >= 2; }))
        return {};
    auto next = [](QComboBox* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
    };
    for (int i = 0; i < view->ExpiryBox()->count(); ++i) {
        next(view->ExpiryBox());
        if (PumpLive([&] { return view->StrikeBox()->count() > 2; }, 500))
            break;
    }
    next(view->StrikeBox());
    next(view->PutCallBox());
    PumpLive([&] { return !ooe->m_strCurrentSeries.empty() && !view->Book().Asks().empty(); });
    return ooe->m_strCurrentSeries;
}

// The series of the first expiry the test server lists for an underlying (the third Friday of next
// month, as its option lists have it): a series named by a fixed date drops out of the lists once
// its month comes.
inline std::string NextMonthlySeries(const std::string& root, char putCall, long strikeThousandths)
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_mon += 1;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    std::mktime(&tm);  // the month and year normalised, and the first's weekday found
    tm.tm_mday = 1 + (5 - tm.tm_wday + 7) % 7 + 14;
    std::mktime(&tm);
    char text[64];
    std::snprintf(text, sizeof text, "%s %02d%02d%02d%c%08ld", root.c_str(), tm.tm_year % 100, tm.tm_mon + 1,
                  tm.tm_mday, putCall, strikeThousandths);
    return text;
}

// The cache's option order of the series with the side and quantity the server reported; null
// until the server has told of it.
inline const COrderUpdateItem* OptionOrderOf(CGlobal& global, const std::string& series, char side, int qty)
{
    tvl::cache::OrderMap* map = global.ClientCache()->GetOrderMap('O');
    if (map == nullptr)
        return nullptr;
    for (const auto& [key, o] : *map)
        if (o && o->Sym == series && o->Side == side && o->Qty == qty)
            return o.get();
    return nullptr;
}

} // namespace tvltest
