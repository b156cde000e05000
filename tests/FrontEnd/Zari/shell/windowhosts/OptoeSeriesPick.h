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
