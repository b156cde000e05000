// The options chain's list request (source "$"): besides the monthly expiries, a series that
// expired yesterday (the window drops it) and one that expires today (the window keeps it).
#include "testserver/ServerImpl.h"

#include <cmath>

namespace tvl::testserver {

void TestServer::Impl::AddChainExpiries(CQuoteRplyMsg& reply, const SyntheticQuote& q) {
    const double step = q.LastPrice < 25.0 ? 1.0 : q.LastPrice < 200.0 ? 5.0 : 10.0;
    const double strike = std::round(q.LastPrice / step) * step;
    if (strike <= 0)
        return;
    for (int days : {-1, 0}) {
        const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
        std::tm expiry{};
        localtime_r(&t, &expiry);
        for (char pc : {'C', 'P'}) {
            auto* item = new CQuoteItem;
            item->Instrument = 'O';
            item->Sym = OptionSymbol(q.Sym, expiry, pc, strike);
            item->Market = 'O';
            item->QuoteType = 'S';
            item->SetUnderlying(q.Sym);
            item->Maturity = DayText(days);
            item->StrikePrice = strike;
            item->PutCall = pc;
            item->AuxDouble8 = ServerVolatilityOf(q.Sym);
            item->BidPrice = 0.05;
            item->AskPrice = 0.15;
            item->LastPrice = 0.10;
            item->BidSize = item->AskSize = 10;
            item->UpdateTime = TimeText("%H%M%S");
            item->SetPriceFlag(0);
            item->SetPriceFlag(1);
            item->SetPriceFlag(2);
            reply.AddQuoteItem(item);
        }
    }
}

}  // namespace tvl::testserver
