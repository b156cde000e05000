// The confirmation dialog over the global object's frame list and quote cache.
#include "FrontEnd/Zari/shell/windowhosts/OrderConfirm.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"
#include "FrontEnd/Zari/ordersend/Exposure.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::windowhosts {

bool RunOrderConfirm(CGlobal& global, COrderMsg& order, QWidget* parent, const std::string& extra)
{
    // A market order is valued at the side's price of the quote the cache holds.
    const tvl::dialogs::QuotePriceFn quotePrice = [&global](const COrderMsg& o) {
        CBaseCache* cache = global.ClientCache();
        if (!cache)
            return 0.0;
        auto* slot = cache->m_mapQuotes.Find(cache->GetCacheSymbol(o.Sym, o.Instrument ? o.Instrument : 'E'));
        const CQuoteInfo* q = slot ? slot->get() : nullptr;
        if (!q)
            return 0.0;
        const bool buy = o.Side == 'B' || o.Side == 'C' || o.Side == 'M';
        return tvl::ordersend::ValuationPrice(0, 0, buy, q->BidPrice, q->AskPrice, q->LastPrice, q->ClosePrice);
    };
    return tvl::dialogs::ConfirmOrder(&global.Frames(), order, parent, extra, quotePrice);
}

} // namespace tvl::windowhosts
