// Option lists (a quote request with SpecialInst 2): the calls and puts of an underlying for the
// next two monthly expiries at five strikes around its price, priced from the underlying's walk.
#include "testserver/ServerImpl.h"

#include <cstdio>

namespace tvl::testserver {

namespace {

constexpr int kExpiries = 2;
constexpr int kStrikesEachSide = 2;

double StrikeStep(double price) { return price < 25.0 ? 1.0 : price < 200.0 ? 5.0 : 10.0; }

}  // namespace

std::tm TestServer::Impl::ListedOptionExpiry(int monthsAhead) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_mon += monthsAhead;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    std::mktime(&tm);  // normalises the month and year, and finds the weekday of the first
    const int firstFriday = 1 + (5 - tm.tm_wday + 7) % 7;
    tm.tm_mday = firstFriday + 14;
    std::mktime(&tm);
    return tm;
}

std::string TestServer::Impl::OptionSymbol(const std::string& underlying, const std::tm& expiry, char putCall,
                                           double strike) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %02d%02d%02d%c%08ld", underlying.c_str(), expiry.tm_year % 100,
                  expiry.tm_mon + 1, expiry.tm_mday, putCall, std::lround(strike * 1000.0));
    return buf;
}

// A Brazilian series: the stock's four letters, the month's letter (A-L calls, M-X puts), the
// strike and the market ("PETRA165.BR").
std::string TestServer::Impl::BmfSeriesSymbol(const std::string& underlying, const std::tm& expiry, char putCall,
                                              double strike) {
    const char month = static_cast<char>((putCall == 'C' ? 'A' : 'M') + expiry.tm_mon % 12);
    return underlying.substr(0, 4) + month + std::to_string(std::lround(strike)) + ".BR";
}

void TestServer::Impl::AddOptionList(CQuoteRplyMsg& reply, const SyntheticQuote& q) {
    reply.Underlying = q.Sym;
    const double step = StrikeStep(q.LastPrice);
    const double atm = std::round(q.LastPrice / step) * step;
    const double volatility = ServerVolatilityOf(q.Sym);
    for (int e = 1; e <= kExpiries; ++e) {
        const std::tm expiry = ListedOptionExpiry(e);
        char maturity[16];
        std::strftime(maturity, sizeof maturity, "%Y%m%d", &expiry);
        for (int k = -kStrikesEachSide; k <= kStrikesEachSide; ++k) {
            const double strike = atm + k * step;
            if (strike <= 0)
                continue;
            for (char pc : {'C', 'P'}) {
                // Priced as its quotes are (PricedSeries), by the days left to its expiry.
                const double mid = SeriesMid(q.LastPrice, strike, pc, DaysTo(maturity));
                auto* item = new CQuoteItem;
                item->Instrument = 'O';
                item->Sym = IsBrokerSymbol(q.Sym) ? BmfSeriesSymbol(q.Sym, expiry, pc, strike)
                                                  : OptionSymbol(q.Sym, expiry, pc, strike);
                item->Market = 'O';
                item->QuoteType = 'S';
                item->SetUnderlying(q.Sym);
                item->Maturity = maturity;
                item->StrikePrice = strike;
                item->PutCall = pc;
                item->AuxDouble8 = volatility;  // the underlying's server volatility
                item->BidPrice = std::max(0.0, mid - 0.05);
                item->AskPrice = mid + 0.05;
                item->LastPrice = mid;
                item->BidSize = item->AskSize = 10;
                item->UpdateTime = TimeText("%H%M%S");
                item->SetPriceFlag(0);
                item->SetPriceFlag(1);
                item->SetPriceFlag(2);
                reply.AddQuoteItem(item);
            }
        }
    }
}

}  // namespace tvl::testserver
